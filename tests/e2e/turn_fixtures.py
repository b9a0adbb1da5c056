"""Two crafted turns of player 2 and the changes report between them, as
derived from the report's layout by hand: shared by the end-to-end tests,
the Windows tests and tests/compare-turn-reports."""
from game_files import base_record, planet_record, ship_record

PLAYER = 2
NAMES = {1: "Aldor", 2: "Brisk", 3: "Corvo", 4: "Dunmore", 5: "Eshar"}

# Player 2's planets in turn 9 and turn 10. Aldor stays and moves in many
# figures, Brisk goes to player 4, Corvo comes from nobody, Dunmore goes from
# player 5 to player 6, Eshar is seen for the first time. A freighter of hull
# 3 stays, the warship of hull 5 is lost, one of hull 7 is built, and a
# starbase at Aldor. Every part costs nothing (write_game).
TURN_9 = {
    "planets": [
        planet_record(owner=2, planetId=1, colonistClans=1000, megacredits=50, supplies=20, mines=10,
                      factories=20, defensePosts=5, minedFuel=100, minedTritanium=10, minedDuranium=20,
                      minedMolybdenum=30, groundFuel=500, groundTritanium=600, groundDuranium=700,
                      groundMolybdenum=800, colonistHappiness=70),
        planet_record(owner=2, planetId=2, colonistClans=500),
        planet_record(owner=0, planetId=3),
        planet_record(owner=5, planetId=4),
    ],
    "ships": [ship_record(shipId=1, owner=2, hullType=3),
              ship_record(shipId=2, owner=2, hullType=5, beamType=1, beamCount=1)],
}
TURN_10 = {
    "planets": [
        planet_record(owner=2, planetId=1, colonistClans=1100, megacredits=80, supplies=15, mines=12,
                      factories=20, defensePosts=7, minedFuel=90, minedTritanium=10, minedDuranium=25,
                      minedMolybdenum=30, groundFuel=500, groundTritanium=590, groundDuranium=695,
                      groundMolybdenum=800, colonistTax=10, colonistHappiness=68),
        planet_record(owner=4, planetId=2),
        planet_record(owner=2, planetId=3, colonistClans=50),
        planet_record(owner=6, planetId=4),
        planet_record(owner=0, planetId=5),
    ],
    "ships": [ship_record(shipId=1, owner=2, hullType=3),
              ship_record(shipId=3, owner=2, hullType=7, beamType=1, beamCount=2)],
    "bases": [base_record(1, 2)],
}

# Derived from the layout by hand. The totals: turn 9 scores Aldor's
# 5 x 10 + 4 x 20 + 11 x 5 = 185 industry, 20 supplies, 50 MC and 3 x 60
# minerals, 435 in all, 185 used (42.5 %, 43), growth 20 factories (4.6 %,
# 5); turn 10 scores 217 industry, the base's 3486, 15 supplies, 80 MC and
# 3 x 65 minerals, 3993, 3703 used (92.7 %, 93), growth 20 factories and
# 1100 clans x 10 % = 11 income (0.8 %, 1).
EXPECTED_CHANGES = (
    b"turn :  10    changes since turn :   9\r\n"
    b"\r\n"
    b"Planets gained :\r\n"
    b" ID Name             from\r\n"
    b"  3 Corvo            nobody\r\n"
    b"\r\n"
    b"Planets lost :\r\n"
    b" ID Name             to\r\n"
    b"  2 Brisk            player 4\r\n"
    b"\r\n"
    b"Planets that changed hands :\r\n"
    b" ID Name             from        to\r\n"
    b"  4 Dunmore          player 5    player 6\r\n"
    b"\r\n"
    b"Newly scanned planets :\r\n"
    b" ID Name             owner\r\n"
    b"  5 Eshar            nobody\r\n"
    b"\r\n"
    b"Own planets :\r\n"
    b" ID Name             what                           old         new        diff\r\n"
    b"  1 Aldor            colonist clans                1000        1100        +100\r\n"
    b"                     megacredits                     50          80         +30\r\n"
    b"                     supplies                        20          15          -5\r\n"
    b"                     mines                           10          12          +2\r\n"
    b"                     defense posts                    5           7          +2\r\n"
    b"                     fuel mined                     100          90         -10\r\n"
    b"                     duranium mined                  20          25          +5\r\n"
    b"                     tritanium in ground            600         590         -10\r\n"
    b"                     duranium in ground             700         695          -5\r\n"
    b"                     colonist tax                     0          10         +10\r\n"
    b"                     colonist happiness              70          68          -2\r\n"
    b"\r\n"
    b"Totals and scores :\r\n"
    b"                     what                           old         new        diff\r\n"
    b"                     fuel mined                     100          90         -10\r\n"
    b"                     tritanium mined                 10          10           0\r\n"
    b"                     duranium mined                  20          25          +5\r\n"
    b"                     molybdenum mined                30          30           0\r\n"
    b"                     fuel in ground                 500         500           0\r\n"
    b"                     tritanium in ground            600         590         -10\r\n"
    b"                     duranium in ground             700         695          -5\r\n"
    b"                     molybdenum in ground           800         800           0\r\n"
    b"                     fuel production                  0           0           0\r\n"
    b"                     tritanium production             0           0           0\r\n"
    b"                     duranium production              0           0           0\r\n"
    b"                     molybdenum production            0           0           0\r\n"
    b"                     warships                         1           1           0\r\n"
    b"                     freighters                       1           1           0\r\n"
    b"                     freighter cargo                  0           0           0\r\n"
    b"                     planets                          2           2           0\r\n"
    b"                     colonized planets                0           0           0\r\n"
    b"                     planets with natives             0           0           0\r\n"
    b"                     starbases                        0           1          +1\r\n"
    b"                     supplies                        20          15          -5\r\n"
    b"                     factories                       20          20           0\r\n"
    b"                     mines                           10          12          +2\r\n"
    b"                     defense posts                    5           7          +2\r\n"
    b"                     native quality                   0           0           0\r\n"
    b"                     income                           0          11         +11\r\n"
    b"                     megacredits                     50          80         +30\r\n"
    b"                     colonist clans                1500        1150        -350\r\n"
    b"                     planet score                   185         217         +32\r\n"
    b"                     base score                       0        3486       +3486\r\n"
    b"                     warship score                    0           0           0\r\n"
    b"                     freighter score                  0           0           0\r\n"
    b"                     total score                    435        3993       +3558\r\n"
    b"                     used score                     185        3703       +3518\r\n"
    b"                     efficiency (%)                  43          93         +50\r\n"
    b"                     growth                          20          31         +11\r\n"
    b"                     growth (%)                       5           1          -4\r\n"
    b"\r\n"
    b"Ships built :\r\n"
    b"count hull\r\n"
    b"    1 hull 7\r\n"
    b"\r\n"
    b"Ships lost :\r\n"
    b"count hull\r\n"
    b"    1 hull 5\r\n"
    b"\r\n"
    b"Starbases built :\r\n"
    b" ID Name\r\n"
    b"  1 Aldor\r\n"
    b"\r\n"
    b"Starbases lost : none\r\n"
    b"\r\n"
)

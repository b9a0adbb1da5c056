"""Planet listings end to end: each layout written to a file, byte for byte."""
import unittest

from game_files import planet_record, base_record, write_game
from harness import PLAYER_PROMPT, REPORT_MENU_END, GameDirTestCase, Session, list_to_file

# The header pieces of each layout: line 1 after "turn :" and the turn field,
# and line 2.
HEADERS = {
    1: (
        ['                                              N    T    D    M    N ',
         '       T        D        M            tax                             happy'],
        ['ID base Name          M   F   D    MC  Supp. T  FC   Min. mined           ',
         ' Minerals in Ground',
         '                 clans   happy  Natives                     tax']),
    2: (
        ['                                 max.pop.     happy    income   safetax              growth(%)',
         '                   tax      +-happy       cr'],
        [' ID Name                MC  Supp. T  clans        growth(%)  tax      +-happy    natives',
         ' max.pop.                     happy    income     safetax']),
    3: (
        [],
        ['ID base Name         M   F   D    MC  Supp. T  FC  clans  natives         tax']),
    4: (
        ['     max(k)  income    +-          pop(k)    tax    happy   safetax'],
        [' ID  T   clans       tax   happy     natives     max(k)   income  +-happ     cr']),
    5: (
        ['              N    T    D    M     N        T        D        M'],
        [' ID   M max   F max      (mined)                (in ground)']),
    6: (
        ['                                              N    T    D    M    N ',
         '       T        D        M                      happy'],
        ['ID base Name          M   F   D    MC  Supp. T  FC   Min. mined           ',
         ' Minerals in Ground',
         '                cl happ Natives                     tax']),
}


def header(layout, turn=42):
    first, second = HEADERS[layout]
    return ("turn :" + "%4d" % turn + "".join(first) + "\r\n" + "".join(second) + "\r\n").encode()


# Player 3 owns planet 42 (starbase, natives of race 6) and sees planet 7 of
# player 5. Player 5 owns planet 12 (planet A of the economy layouts) and sees
# planet 13 (the same planet without natives).
PLANET_42 = planet_record(
    owner=3, planetId=42, friendlyCode="abc", mines=123, factories=45, defensePosts=6,
    minedFuel=1234, minedTritanium=56, minedDuranium=7, minedMolybdenum=0,
    groundFuel=1500, groundTritanium=250, groundDuranium=30000, groundMolybdenum=4,
    densityFuel=50, densityTritanium=5, densityDuranium=100, densityMolybdenum=12,
    colonistClans=5432, supplies=789, megacredits=12345, colonistTax=7, nativeTax=3,
    colonistHappiness=95, nativeHappiness=88, nativeGovernment=6, nativeClans=34567,
    nativeRace=6, temperatureCode=37)
PLANET_7 = planet_record(
    owner=5, planetId=7, minedFuel=10, minedTritanium=20, minedDuranium=30, minedMolybdenum=40,
    nativeRace=3, nativeGovernment=2, temperatureCode=105)
PLANET_A = dict(friendlyCode="xyz", megacredits=300, supplies=40, temperatureCode=50,
                colonistClans=5000, colonistTax=10, colonistHappiness=80)
PLANET_12 = planet_record(owner=5, planetId=12, nativeClans=20000, nativeRace=6,
                          nativeGovernment=6, nativeTax=5, nativeHappiness=90, **PLANET_A)
PLANET_13 = planet_record(owner=3, planetId=13, **PLANET_A)

NAMES = {42: "Cassiopeia Nova", 7: "Rigel", 12: "Aldebaran", 13: "Aldebaran"}

# Rows spelled column by column from the layouts. Planet 42's duranium density
# 100 is stored as 99 when the file is loaded.
ROWS_OF_PLAYER_3 = {
    1: (" 42" " B " "Cassiopeia No" " 123" "  45" "   6" " 12345" "   789" " 63" " abc" "|"
        " 1234" "   56" "    7" "    0" "|"
        " 1500(50)" "  250( 5)" "30000(99)" "    4(12)" "|"
        "  5432" "  7" "  95" "|"
        "   34567" "     Ins." "    Mon." "  88" "  3" "%",
        "  7" "   " "Rigel        " "   0" "   0" "   0" "     0" "     0" " -5" "    " "|"
        "   10" "   20" "   30" "   40" "|"
        "    0( 0)" "    0( 0)" "    0( 0)" "    0( 0)" "|"
        "     0" "  0" "   0" "|"),
    3: (" 42" " B " "Cassiopeia N" " 123" "  45" "   6" " 12345" "   789" " 63" " abc" "|"
        "  5432" "|"
        "  34567" " " "Ins" " " "Mon." "  3" "%",
        "  7" "   " "Rigel       " "   0" "   0" "   0" "     0" "     0" " -5" "    " "|"
        "     0" "|"),
    5: (" 42" " 123" " 272" "  45" " 173" "|"
        " 1234" "   56" "    7" "    0" "|"
        " 1500(50)" "  250( 5)" "30000(99)" "    4(12)",
        "  7" "   0" "   0" "   0" "   0" "|"
        "   10" "   20" "   30" "   40" "|"
        "    0( 0)" "    0( 0)" "    0( 0)" "    0( 0)"),
    6: (" 42" " B " "Cassiopeia No" " 123" "  45" "   6" " 12345" "   789" " 63" " abc" "|"
        "1234" "  56" "   7" "   0" "|"
        " 1500(50)" "  250( 5)" "30000(99)" "    4(12)" "|"
        "  5432" "  95" "|"
        " 3.5" " Ins" " Mon" " 88",
        "  7" "   " "Rigel        " "   0" "   0" "   0" "     0" "     0" " -5" "    " "|"
        "  10" "  20" "  30" "  40" "|"
        "    0( 0)" "    0( 0)" "    0( 0)" "    0( 0)" "|"
        "     0" "   0" "|"),
}

ALTERNATIVE_START = " " "Aldebaran      " " " "   300" "    40" " 50" "|" "  5000" " 100000" "  "
ALTERNATIVE_COLONISTS = "  80" "  10" "%" "    50" "    1" "  12" "|"
ECONOMY_COLONISTS = " 50" "|" "  5000" " 100.0" " 10" "   50" "  80" " " "  1" "| "
ROWS_OF_PLAYER_5 = {
    2: (" 12" + ALTERNATIVE_START + "1.67" + ALTERNATIVE_COLONISTS + "   20000" "  156000" "  " "2.00"
        "    Ins." "    Mon." "  90" "  5" "%" "   240" "    2" "    8" "   384",
        # In the scanned section the growth columns show 0.00.
        " 13" + ALTERNATIVE_START + "0.00" + ALTERNATIVE_COLONISTS),
    4: (" 12" + ECONOMY_COLONISTS + "Ins" " " "Mon." "  20" " 156" "  5" "%" "  240" "  90" "   2"
        "   8" "  384",
        " 13" + ECONOMY_COLONISTS),
}


def listing(layout, own_row, scanned_row):
    return (header(layout) + own_row.encode() + b"\r\n" + b"\r\nScanned planets :\r\n"
            + scanned_row.encode() + b"\r\n" + b"\r\n")


class ListingFileTest(GameDirTestCase):
    def setUp(self):
        super().setUp()
        write_game(self.dir, NAMES, {
            3: {"planets": [PLANET_42, PLANET_7], "bases": [base_record(42, 3)]},
            5: {"planets": [PLANET_12, PLANET_13]},
        })

    def write_listings(self, player, layouts):
        s = Session([self.dir])
        s.expect(PLAYER_PROMPT)
        s.send(str(player))
        s.expect(REPORT_MENU_END)
        for layout in layouts:
            list_to_file(s, layout, "layout%d.txt" % layout)
        s.send("0")
        s.expect(PLAYER_PROMPT)
        s.send("0")
        self.assertEqual(s.wait_exit(), 0)

    def test_inventory_layouts(self):
        self.write_listings(3, ROWS_OF_PLAYER_3)
        for layout, (own, scanned) in ROWS_OF_PLAYER_3.items():
            self.assertEqual(self.read_bytes("layout%d.txt" % layout), listing(layout, own, scanned),
                             "layout %d" % layout)

    def test_economy_layouts(self):
        self.write_listings(5, ROWS_OF_PLAYER_5)
        for layout, (own, scanned) in ROWS_OF_PLAYER_5.items():
            self.assertEqual(self.read_bytes("layout%d.txt" % layout), listing(layout, own, scanned),
                             "layout %d" % layout)

    def test_masked_planets_show_no_private_fields(self):
        # Started inside the game directory with the switch word as argument.
        s = Session(["zephyr"], cwd=self.dir)
        s.expect(PLAYER_PROMPT)
        s.send("5")
        s.expect(REPORT_MENU_END)
        list_to_file(s, 3, "masked.txt")
        s.send("00")
        self.assertEqual(s.wait_exit(), 0)
        own = (" 12" "   " "Aldebaran   " "   0" "   0" "   0" "   300" "    40" " 50" " xyz" "|"
               "  5000" "|" "  20000" " " "Ins" " " "Mon." "  5" "%")
        # Planet 13 belongs to player 3: friendly code, clans, money, supplies and
        # taxes are blanked.
        scanned = (" 13" "   " "Aldebaran   " "   0" "   0" "   0" "     0" "     0" " 50" "    " "|"
                   "     0" "|")
        self.assertEqual(self.read_bytes("masked.txt"), listing(3, own, scanned))


if __name__ == "__main__":
    unittest.main()

"""Planet listings end to end: each layout written to a file, byte for byte."""
import unittest

from game_files import planet_record, base_record, write_game
from harness import PLAYER_PROMPT, REPORT_MENU_END, GameDirTestCase, Session, golden, list_to_file

# The test planets of tests/goldens.h, in files: player 3 owns planet 42
# (starbase, natives of race 6) and sees planet 7 of player 5. Player 5 owns
# planet 12 (planet A of the economy layouts) and sees planet 13 (the same
# planet without natives).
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

LAYOUTS = {1: "complete", 2: "alternative", 3: "short", 4: "economy", 5: "minerals", 6: "condensed"}
# The goldens of each listing (tests/goldens.h): its own row and its scanned
# row. Planet 42's duranium density is stored as 100 and read as 99.
ROWS_OF_PLAYER_3 = {layout: ("row %s 42" % LAYOUTS[layout], "row %s 7" % LAYOUTS[layout])
                    for layout in (1, 3, 5, 6)}
ROWS_OF_PLAYER_5 = {2: ("row alternative 12", "row alternative 13 scanned"),
                    4: ("row economy 12", "row economy 13")}


def listing(layout, own_row, scanned_row):
    """The bytes of a listing file with one own and one scanned planet."""
    return (golden("header %s" % LAYOUTS[layout]) + golden(own_row) + b"\r\n"
            + b"\r\nScanned planets :\r\n" + golden(scanned_row) + b"\r\n" + b"\r\n")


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
        # Planet 13 belongs to player 3: its private fields are blanked.
        self.assertEqual(self.read_bytes("masked.txt"),
                         listing(3, "row short 12", "row short 13 masked"))


if __name__ == "__main__":
    unittest.main()

"""The analysis report (key 7 of the report menu), end to end."""
import os
import struct
import subprocess
import unittest

import pexpect

from game_files import planet_record, record_file, write_game
from harness import (ANALYSIS_PROMPT, FILE_NAME_PROMPT, INIT_PRINTER_LINE, IO_PROBLEM,
                     STARLEDGER, GameDirTestCase, Session, golden, keep_only_player,
                     make_sample_game, screen_text, session_env)
from printer_fixture import TEXT_JOB, start_print_service


# -- a small empire of player 3, written field by field --------------------

def hull_record(megacredits, minerals, engines, cargo):
    record = bytearray(60)
    struct.pack_into("<3h", record, 34, *minerals)
    struct.pack_into("<h", record, 44, engines)
    struct.pack_into("<h", record, 50, cargo)
    struct.pack_into("<h", record, 58, megacredits)
    return bytes(record)


def component_record(size, megacredits, minerals):
    """An engine (66 bytes) or beam (36 bytes) record."""
    record = bytearray(size)
    struct.pack_into("<4h", record, 20, megacredits, *minerals)
    return bytes(record)


def torp_record(torpedo_cost, launcher_megacredits, launcher_minerals):
    record = bytearray(38)
    struct.pack_into("<5h", record, 20, torpedo_cost, launcher_megacredits, *launcher_minerals)
    return bytes(record)


SHIP_FIELDS = {  # name: offset of a signed 16-bit field
    "shipId": 0, "owner": 2, "engineType": 17, "hullType": 19, "beamType": 21, "beamCount": 23,
    "fighterBays": 25, "torpedoType": 27, "ammunition": 29, "launcherCount": 31,
    "cargoClans": 43, "cargoFuel": 65, "cargoTritanium": 67, "cargoDuranium": 69,
    "cargoMolybdenum": 71, "cargoSupplies": 73, "shipMegacredits": 105,
}
CARGO_BLOCKS = (75, 89)  # fuel, tritanium, duranium, molybdenum, clans, supplies


def ship_record(block1=(0,) * 6, block2=(0,) * 6, **fields):
    record = bytearray(107)
    for name, value in fields.items():
        struct.pack_into("<h", record, SHIP_FIELDS[name], value)
    struct.pack_into("<6h", record, CARGO_BLOCKS[0], *block1)
    struct.pack_into("<6h", record, CARGO_BLOCKS[1], *block2)
    return bytes(record)


def starbase_record(planetId, owner, techLevels, defense, fighters, engines=(), torpedoes=()):
    record = bytearray(156)
    struct.pack_into("<3h", record, 0, planetId, owner, defense)
    struct.pack_into("<4h", record, 8, *techLevels)
    for engine_type, count in engines:
        struct.pack_into("<h", record, 16 + 2 * (engine_type - 1), count)
    for torpedo_type, count in torpedoes:
        struct.pack_into("<h", record, 114 + 2 * (torpedo_type - 1), count)
    struct.pack_into("<h", record, 134, fighters)
    return bytes(record)


def minerals(prefix, fuel, tritanium, duranium, molybdenum):
    return {prefix + "Fuel": fuel, prefix + "Tritanium": tritanium,
            prefix + "Duranium": duranium, prefix + "Molybdenum": molybdenum}


def write_small_empire(directory):
    """Player 3 alone at turn 42: two planets, a freighter, a warship and a
    starbase (a planet, a ship and the base of player 4 stand beside them)."""
    colony = dict(owner=3, planetId=1, mines=40, factories=26, defensePosts=10,
                  colonistClans=1000, supplies=200, megacredits=500, colonistTax=10,
                  **minerals("mined", 100, 200, 300, 400), **minerals("ground", 2000, 500, 1500, 1000),
                  **minerals("density", 50, 20, 35, 90))
    natives = dict(owner=3, planetId=5, mines=100, factories=120, colonistClans=150,
                   supplies=30, megacredits=70, buildBaseFlag=1, nativeGovernment=5,
                   nativeClans=40000, nativeRace=1, nativeTax=5,
                   **minerals("mined", 7, 0, 0, 3), **minerals("ground", 500, 3000, 10, 2000),
                   **minerals("density", 10, 55, 99, 25))
    foreign = dict(colony, owner=4, planetId=9)
    write_game(directory, {1: "Colony", 5: "Natives", 9: "Foreign"},
               {3: {"planets": [planet_record(**colony), planet_record(**natives),
                                planet_record(**foreign)]}}, turn=42)

    def write(name, data):
        with open(os.path.join(directory, name), "wb") as f:
            f.write(data)

    write("hullspec.dat", hull_record(100, (10, 20, 30), 2, 60) + bytes(104 * 60))
    write("engspec.dat", component_record(66, 50, (1, 5, 10)) + bytes(8 * 66))
    write("beamspec.dat", component_record(36, 4, (2, 0, 0)) + bytes(9 * 36))
    write("torpspec.dat", torp_record(15, 7, (1, 1, 1)) + bytes(9 * 38))
    freighter = dict(shipId=1, owner=3, hullType=1, engineType=1, cargoClans=10,
                     cargoSupplies=5, shipMegacredits=100, cargoFuel=20, cargoTritanium=1,
                     cargoDuranium=2, cargoMolybdenum=3)
    warship = dict(shipId=2, owner=3, hullType=2, beamType=1, beamCount=2, torpedoType=1,
                   launcherCount=1, ammunition=10)
    write("ship3.dat", record_file([ship_record(block2=(1,) * 6, **freighter),
                                    ship_record(**warship),
                                    ship_record(**dict(freighter, shipId=3, owner=4))]))
    write("bdata3.dat", record_file([
        starbase_record(1, 3, (1, 2, 1, 3), 20, 10, engines=[(1, 2)], torpedoes=[(1, 5)]),
        starbase_record(9, 4, (10, 10, 10, 10), 0, 0)]))


# Its page: tests/goldens.h, which works it out from the layouts.
SMALL_EMPIRE_PAGE = "page small empire"


class AnalysisTestCase(GameDirTestCase):
    def start(self, env=None):
        s = Session([self.dir], env=env)
        s.expect(INIT_PRINTER_LINE)
        return s

    def report_to_file(self, s, name):
        """Key 7 to the file `name`; returns what the console showed from the
        prompt to the menu drawn again."""
        s.send("7")
        s.expect(ANALYSIS_PROMPT)
        s.send("xF")
        s.expect(FILE_NAME_PROMPT)
        s.sendline(name)
        s.expect(INIT_PRINTER_LINE)
        return screen_text(s.output.split(ANALYSIS_PROMPT.encode())[-1])

    def failed_report_to_file(self, s, name):
        """As report_to_file for a name that cannot take the page: the line
        "i/o problem !" stays on the screen, below the typed name, until a key
        is pressed (a special key counts as one); then the menu is drawn."""
        s.send("7")
        s.expect(ANALYSIS_PROMPT)
        s.send("f")
        s.expect(FILE_NAME_PROMPT)
        s.sendline(name)
        s.expect(IO_PROBLEM)
        lines = [line for line in s.screen() if line]
        # The menu was not drawn again: its clear screen would have taken these.
        self.assertEqual(lines[-2:], [FILE_NAME_PROMPT + name, IO_PROBLEM])
        s.send("\x1b[A")
        s.expect(INIT_PRINTER_LINE)
        return screen_text(s.output.split(ANALYSIS_PROMPT.encode())[-1])

    def leave(self, s):
        s.send("0")
        self.assertEqual(s.wait_exit(), 0)


class SmallEmpireTest(AnalysisTestCase):
    def setUp(self):
        super().setUp()
        write_small_empire(self.dir)

    def test_file_holds_the_page(self):
        s = self.start()
        shown = self.report_to_file(s, "page.txt")
        self.leave(s)
        # A relative name is taken in the current directory, the game's.
        self.assertEqual(self.read_bytes("page.txt"), golden(SMALL_EMPIRE_PAGE))
        self.assertNotIn(IO_PROBLEM.encode(), shown)

    def test_screen_shows_the_page_and_waits_for_a_key(self):
        s = self.start()
        s.send("7")
        s.expect(ANALYSIS_PROMPT)
        s.send("s")
        s.expect(b"(5%)\r\r\n\r\r\n\r\r\n")
        shown = screen_text(s.output.split(ANALYSIS_PROMPT.encode())[-1])
        self.assertEqual(shown, b"\r\n" + b"\r\n" + golden(SMALL_EMPIRE_PAGE))
        # Nothing more until a key is pressed.
        self.assertEqual(
            s.child.expect_exact([INIT_PRINTER_LINE.encode(), pexpect.TIMEOUT], timeout=0.5), 1)
        s.send("k")
        s.expect(INIT_PRINTER_LINE)
        self.leave(s)

    def test_name_of_40_characters_is_cut_to_30(self):
        s = self.start()
        self.report_to_file(s, "n" * 30 + "x" * 10)
        self.leave(s)
        self.assertEqual(self.read_bytes("n" * 30), golden(SMALL_EMPIRE_PAGE))
        self.assertFalse([name for name in os.listdir(self.dir) if "x" in name])

    def test_missing_directory_gives_io_problem_and_the_menu(self):
        s = self.start()
        shown = self.failed_report_to_file(s, "nowhere/page.txt")
        # Nothing of the page, not even its empty line, before the message.
        self.assertIn(b"Name:nowhere/page.txt\r\n" + IO_PROBLEM.encode() + b"\r\n", shown)
        self.assertNotIn(b"Turn", shown)
        self.leave(s)
        self.assertFalse(os.path.exists(self.path("nowhere")))

    def test_full_disk_gives_io_problem_and_the_menu(self):
        s = self.start()
        shown = self.failed_report_to_file(s, "/dev/full")
        self.assertIn(b"Name:/dev/full\r\n\r\n" + IO_PROBLEM.encode() + b"\r\n", shown)
        # The program goes on: a second report to a good file works.
        shown = self.report_to_file(s, "again.txt")
        self.assertNotIn(IO_PROBLEM.encode(), shown)
        self.leave(s)
        self.assertEqual(self.read_bytes("again.txt"), golden(SMALL_EMPIRE_PAGE))

    def test_piped_keys_go_on_at_once_after_io_problem(self):
        # No key wait where nobody reads the screen: the next key is the menu's.
        keys = b"7fnowhere/page.txt\n" b"7fagain.txt\n" b"0"
        result = subprocess.run([STARLEDGER, self.dir], input=keys, stdout=subprocess.PIPE,
                                env=session_env(), timeout=20)
        self.assertEqual(result.returncode, 0)
        self.assertEqual(result.stdout.count(IO_PROBLEM.encode()), 1)
        self.assertEqual(self.read_bytes("again.txt"), golden(SMALL_EMPIRE_PAGE))


class PrinterTest(AnalysisTestCase):
    """The page to a private print service: one text job (test_printing.py
    has the printer that is off)."""

    def setUp(self):
        super().setUp()
        write_small_empire(self.dir)
        self.printer = start_print_service(self)

    def test_page_is_one_text_job(self):
        s = self.start(env=self.printer.env)
        s.send("7")
        s.expect(ANALYSIS_PROMPT)
        s.send("p")
        shown = screen_text(s.expect(INIT_PRINTER_LINE))
        self.assertNotIn(IO_PROBLEM.encode(), shown)
        self.leave(s)
        self.assertEqual(self.printer.wait_for_jobs(1), [(TEXT_JOB, golden(SMALL_EMPIRE_PAGE))])


# -- the sample game: the figures that are plain sums of the files ----------

def read_records(path, size):
    with open(path, "rb") as f:
        data = f.read()
    (count,) = struct.unpack_from("<h", data, 0)
    return [data[2 + i * size:2 + (i + 1) * size] for i in range(count)]


def s16(record, offset):
    return struct.unpack_from("<h", record, offset)[0]


def s32(record, offset):
    return struct.unpack_from("<i", record, offset)[0]


def field(value, width):
    return str(value).rjust(width).encode()


class SampleGameTest(AnalysisTestCase):
    """Player 1 of the sample game alone: the lines whose figures are plain
    sums and counts over its files, worked out here from the records."""

    player = 1

    def setUp(self):
        super().setUp()
        make_sample_game(self.dir)
        keep_only_player(self.dir, self.player)

    def expected_lines(self):
        p = self.player
        planets = {}
        for r in read_records(self.path("pdata%d.dat" % p), 85):
            if 1 <= s16(r, 2) <= 500:
                planets[s16(r, 2)] = r  # a later record of an id replaces an earlier one
        own = [r for r in planets.values() if s16(r, 0) == p]
        ships = {}
        for r in read_records(self.path("ship%d.dat" % p), 107):
            if s16(r, 2) != 0 and 1 <= s16(r, 0) <= 500:
                ships[s16(r, 0)] = r
        own_ships = [r for r in ships.values() if s16(r, 2) == p]
        bases = {}
        for r in read_records(self.path("bdata%d.dat" % p), 156):
            if s16(r, 2) != 0 and 1 <= s16(r, 0) <= 500:
                bases[s16(r, 0)] = r
        with open(self.path("hullspec.dat"), "rb") as f:
            hulls = f.read()
        with open(self.path("gen%d.dat" % p), "rb") as f:
            turn = s16(f.read(), 153)

        def cargo(r, ship_offset, block_index):
            return (s16(r, ship_offset) + s16(r, CARGO_BLOCKS[0] + 2 * block_index)
                    + s16(r, CARGO_BLOCKS[1] + 2 * block_index))

        count = len(own)
        self.assertGreater(count, 0, "player 1 of the sample game owns planets")
        mined = [sum(s32(r, 13 + 4 * k) for r in own) + sum(cargo(r, 65 + 2 * k, k) for r in own_ships)
                 for k in range(4)]
        ground = [sum(s32(r, 41 + 4 * k) for r in own) for k in range(4)]
        densities = []
        for k in range(4):
            rich = [s16(r, 57 + 2 * k) for r in own if s32(r, 41 + 4 * k) > 1000]
            # The loader reads a density of 100 as 99.
            densities.append(int(sum(99 if d == 100 else d for d in rich) / max(len(rich), 1)))
        supplies = sum(s32(r, 33) for r in own) + sum(cargo(r, 73, 5) for r in own_ships)
        megacredits = sum(s32(r, 37) for r in own) + sum(s16(r, 105) for r in own_ships)
        clans = sum(s32(r, 29) for r in own) + sum(cargo(r, 43, 4) for r in own_ships)
        mines, factories, defense = (sum(s16(r, o) for r in own) for o in (7, 9, 11))
        freighters = [r for r in own_ships if s16(r, 31) == 0 and s16(r, 23) == 0 and s16(r, 25) == 0]
        capacity = sum(s16(hulls, (s16(r, 19) - 1) * 60 + 50) for r in freighters)

        def avg(total):
            return int(total / count)  # toward zero

        def mineral_line(label, sums):
            return (label + b"".join(field(v, 8) for v in sums) + field(avg(sums[0]), 9)
                    + b"".join(field(avg(v), 6) for v in sums[1:]))

        return {
            2: mineral_line(b"mined       : ", mined),
            3: mineral_line(b"in ground   : ", ground),
            5: b"resources   : " + field(densities[0], 8) + b"%"
               + b"".join(field(d, 5) + b"%" for d in densities[1:]),
            7: b"Turn      :" + field(turn, 7),
            8: b"Warships  :" + field(len(own_ships) - len(freighters), 7) + b"   Freighters:"
               + field(len(freighters), 7) + b"  cargo   :" + field(capacity, 7),
            10: b"supplies  :" + field(supplies, 7) + b"   #fact.   : " + field(factories, 7)
                + b"  #mines  :" + field(mines, 7) + b"   #defense : " + field(defense, 6),
            11: b"avg. supp.:" + field(avg(supplies), 7) + b"   avg fact : " + field(avg(factories), 7)
                + b"  avg min :" + field(avg(mines), 7) + b"   avg def. : " + field(avg(defense), 6),
            "natives": sum(1 for r in own if s32(r, 75) != 0),
            "bases": sum(1 for r in bases.values() if s16(r, 2) == p),
            "planets": count,
            "credits": megacredits,
            "clans": clans,
        }

    def test_sums_and_counts_of_the_page(self):
        s = self.start()
        self.report_to_file(s, "sample.txt")
        self.leave(s)
        page = self.read_bytes("sample.txt")
        self.assertTrue(page.endswith(b"\r\n\r\n\r\n"))
        lines = page.split(b"\r\n")[:18]
        self.assertEqual(len(page.split(b"\r\n")), 19)
        expected = self.expected_lines()
        for number in (2, 3, 5, 7, 8, 10, 11):
            self.assertEqual(lines[number - 1], expected[number], "line %d" % number)
        line9, line12 = lines[8], lines[11]
        self.assertEqual(line9[13:18], field(expected["planets"], 5))
        self.assertEqual(line9[50:57], field(expected["natives"], 7))
        self.assertEqual(line9[70:77], field(expected["bases"], 7))
        self.assertEqual(line12[50:57], field(expected["credits"], 7))
        self.assertEqual(line12[71:], field(expected["clans"], 6))


if __name__ == "__main__":
    unittest.main()

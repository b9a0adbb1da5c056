"""The data export end to end: every listing figure in planets.csv is the one
the listing files print for that planet, every field the record's bytes as
loaded (masked where the masking blanks them), the CSV parses with Python's
csv module, the JSON with jq and says the same, and the game's code page 437
names come out as UTF-8."""
import csv
import io
import json
import os
import shutil
import struct
import subprocess
import unittest
import xml.etree.ElementTree as ElementTree
import zipfile

from game_files import PLANET_FIELDS
from harness import (SAMPLE_PASSWORDS, SAMPLE_PLAYERS, STARLEDGER, GameDirTestCase,
                     make_sample_game, player_key, session_env)

RUN_TIMEOUT = 60
# history: a row for each recorded turn and the current one (here the current
# one alone: each test's history is empty).
DATA_FILES = ("planets", "ships", "bases", "empire", "history")
MINERALS = ("Fuel", "Tritanium", "Duranium", "Molybdenum")

# planets.csv's record columns and the PlanetRecord field each holds.
RECORD_COLUMNS = {
    "owner": "owner", "mines": "mines", "factories": "factories",
    "defense_posts": "defensePosts", "colonist_clans": "colonistClans", "supplies": "supplies",
    "megacredits": "megacredits", "colonist_tax": "colonistTax", "native_tax": "nativeTax",
    "colonist_happiness": "colonistHappiness", "native_happiness": "nativeHappiness",
    "native_clans": "nativeClans", "build_base": "buildBaseFlag",
}
for _mineral in MINERALS:
    RECORD_COLUMNS["mined_" + _mineral.lower()] = "mined" + _mineral
    RECORD_COLUMNS["ground_" + _mineral.lower()] = "ground" + _mineral
    RECORD_COLUMNS["density_" + _mineral.lower()] = "density" + _mineral
# The fields the masking blanks on another player's planet (besides the
# friendly code, which becomes three blanks).
MASKED_FIELDS = {"mines", "factories", "defensePosts", "colonistClans", "supplies", "megacredits",
                 "colonistTax", "nativeTax", "colonistHappiness", "nativeHappiness"}
RACES = ["none", "Hum.", "Bov.", "Rept.", "Avian", "Amor.", "Ins.", "Amph.", "Ghip.", "Sil."]
GOVERNMENTS = ["none", "Anarchy", "Pre-Tr.", "E-Tr.", "Tribal", "Feudal", "Mon.", "Repres.",
               "Part.", "Unity"]


def run(args, cwd, env=None):
    return subprocess.run([STARLEDGER, *args], cwd=cwd, env=env or session_env(),
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          timeout=RUN_TIMEOUT)


def password_options(directory, player):
    """--password-file with the player's password, written into `directory`."""
    if player not in SAMPLE_PASSWORDS:
        return []
    name = os.path.join(directory, "password%d" % player)
    with open(os.open(name, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o600), "w") as f:
        f.write(SAMPLE_PASSWORDS[player] + "\n")
    return ["--password-file", name]


def game_arguments(game, game_argument, options):
    """The options and the game: the masking switch word goes first."""
    if game_argument == "zephyr":
        return [game_argument, *options]
    return [*options, game_argument or game]


def read_bytes(path):
    with open(path, "rb") as f:
        return f.read()


def read_csv(path):
    with open(path, newline="", encoding="utf-8") as f:
        return list(csv.DictReader(f, strict=True))


def planet_records(game, player):
    """The records of pdataN.dat by planet id, each a dict of its fields as the
    program loads them: a density of exactly 100 is kept as 99."""
    with open(os.path.join(game, "pdata%d.dat" % player), "rb") as f:
        data = f.read()
    (count,) = struct.unpack_from("<h", data, 0)
    records = {}
    for i in range(count):
        raw = data[2 + 85 * i:2 + 85 * (i + 1)]
        fields = {name: struct.unpack_from(fmt, raw, offset)[0]
                  for name, (offset, fmt) in PLANET_FIELDS.items()}
        for mineral in MINERALS:
            if fields["density" + mineral] == 100:
                fields["density" + mineral] = 99
        fields["friendlyCode"] = raw[4:7]
        records[fields["planetId"]] = fields
    return records


def masked(fields, player):
    """`fields` as the masking leaves a planet shown to `player`."""
    if fields["owner"] == player:
        return fields
    fields = dict(fields)
    for name in MASKED_FIELDS:
        fields[name] = 0
    fields["friendlyCode"] = b"   "
    return fields


# The listings' columns, by the widths of their layouts, between the bars
# that cut each row into parts: (layout, part) -> [(column, width) or None
# for text the figures skip]. A value that fits its width stands in it.
def slices(widths, text):
    values, at = {}, 0
    for name, width in widths:
        if name:
            values[name] = text[at:at + width]
        at += width
    return values, at


ALTERNATIVE_COLONISTS = [("colonist_clans", 6), ("max_colonist_clans", 7), (None, 2),
                         ("colonist_growth_hundredths", 4), ("colonist_happiness", 4),
                         ("colonist_tax", 4), (None, 1), ("colonist_income", 6),
                         ("colonist_happiness_change", 5), ("safe_colonist_tax", 4)]
ALTERNATIVE_NATIVES = [("native_clans", 8), ("max_native_clans", 8), (None, 2),
                       ("native_growth_hundredths", 4), ("native_race", 8),
                       ("native_government", 8), ("native_happiness", 4), ("native_tax", 3),
                       (None, 1), ("native_income", 6), ("native_happiness_change", 5),
                       ("safe_native_tax", 5), ("native_safe_income", 6)]
ECONOMY_COLONISTS = [("colonist_clans", 6), ("colonist_limit_hundreds", 6), ("colonist_tax", 3),
                     ("colonist_income", 5), ("colonist_happiness", 4), (None, 1),
                     ("colonist_happiness_change", 3)]
ECONOMY_NATIVES = [(None, 1), (None, 3), (None, 1), (None, 4), ("natives_thousands", 4),
                   ("native_limit_thousands", 4), ("native_tax", 3), (None, 1),
                   ("native_income", 5), ("native_happiness", 4), ("native_happiness_change", 4),
                   ("safe_native_tax", 4), ("native_safe_income", 5)]
MINERALS_START = [("id", 3), ("mines", 4), ("max_mines", 4), ("factories", 4),
                  ("max_factories", 4)]
CONDENSED_NATIVES = [("natives_thousands_tenths", 4), (None, 4), (None, 4),
                     ("native_happiness", 3)]


def listing_rows(path):
    """The planet rows of a listing file (after its two header lines), as
    text, without the caption and empty lines."""
    with open(path, "rb") as f:
        lines = f.read().decode("cp437").split("\r\n")
    return [line for line in lines[2:] if line and line != "Scanned planets :"]


def listing_figures(folder):
    """planet id -> {column: the text the listings print for it}."""
    figures = {}

    def take(planet_id, widths, text, expected_length):
        values, length = slices(widths, text)
        assert len(text) == length == expected_length, (planet_id, text)
        figures.setdefault(planet_id, {}).update(values)

    for row in listing_rows(os.path.join(folder, "listing2.txt")):
        parts = row.split("|")
        planet_id = int(row[:3])
        take(planet_id, ALTERNATIVE_COLONISTS, parts[1], 43)
        if parts[2]:
            take(planet_id, ALTERNATIVE_NATIVES, parts[2], 68)
    for row in listing_rows(os.path.join(folder, "listing4.txt")):
        parts = row.split("|")
        planet_id = int(row[:3])
        take(planet_id, [("temperature", 3)], parts[0][3:], 3)
        take(planet_id, ECONOMY_COLONISTS, parts[1], 28)
        if parts[2] != " ":
            take(planet_id, ECONOMY_NATIVES, parts[2], 43)
    for row in listing_rows(os.path.join(folder, "listing5.txt")):
        take(int(row[:3]), MINERALS_START, row.split("|")[0], 19)
    for row in listing_rows(os.path.join(folder, "listing6.txt")):
        parts = row.split("|")
        if parts[4]:
            take(int(row[:3]), CONDENSED_NATIVES, parts[4], 15)
    return figures


ODS = {"table": "urn:oasis:names:tc:opendocument:xmlns:table:1.0",
       "office": "urn:oasis:names:tc:opendocument:xmlns:office:1.0",
       "text": "urn:oasis:names:tc:opendocument:xmlns:text:1.0"}


def spreadsheet_rows(ods):
    """The rows of the first sheet of an ODS file, each a list of cells
    (value type, text); trailing empty cells dropped."""
    with zipfile.ZipFile(ods) as archive:
        root = ElementTree.fromstring(archive.read("content.xml"))
    rows = []
    for row in root.find(".//table:table", ODS).findall("table:table-row", ODS):
        cells = []
        for cell in row.findall("table:table-cell", ODS):
            repeated = int(cell.get("{%s}number-columns-repeated" % ODS["table"], "1"))
            kind = cell.get("{%s}value-type" % ODS["office"])
            text = "".join(p.text or "" for p in cell.findall("text:p", ODS))
            cells += [(kind, text)] * min(repeated, 1000)
        while cells and cells[-1] == (None, ""):
            cells.pop()
        rows.append(cells)
    return rows


def shown_digits(text):
    """A listing field as the whole number of its digits: " 1.67" -> 167."""
    return int(text.replace(".", ""))


class ExportTest(GameDirTestCase):

    def make_game(self, name, *options):
        game = self.path(name)
        make_sample_game(game, *options)
        return game

    def export(self, game, player, folder, *extra, cwd=None, game_argument=None):
        args = game_arguments(game, game_argument,
                              ["--player", player_key(player), *password_options(self.dir, player),
                               "--export", folder, *extra])
        result = run(args, cwd or self.dir)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stdout + result.stderr, b"")

    def listings(self, game, player, folder, cwd=None, game_argument=None):
        args = game_arguments(game, game_argument,
                              ["--player", player_key(player), *password_options(self.dir, player),
                               "--report", "1,2,3,4,5,6,7", "--show-all", "--output", folder])
        result = run(args, cwd or self.dir)
        self.assertEqual(result.returncode, 0, result.stderr)

    def check_listing_figures(self, planets, folder):
        printed = listing_figures(folder)
        self.assertEqual(set(printed), {int(row["id"]) for row in planets})
        for row in planets:
            for column, text in printed[int(row["id"])].items():
                if column in ("native_race", "native_government"):
                    expected = row[column][:len(text.strip())]
                    self.assertEqual(text.strip(), expected, (row["id"], column))
                elif column.endswith(("hundredths", "hundreds", "tenths")):
                    self.assertEqual(shown_digits(text), int(row[column]), (row["id"], column))
                else:
                    self.assertEqual(int(text), int(row[column]), (row["id"], column))

    def check_record_fields(self, planets, records, player):
        self.assertEqual([int(row["id"]) for row in planets], sorted(records))
        for row in planets:
            fields = records[int(row["id"])]
            for column, field in RECORD_COLUMNS.items():
                self.assertEqual(int(row[column]), fields[field], (row["id"], column))
            self.assertEqual(row["friendly_code"], fields["friendlyCode"].decode("cp437"))
            self.assertEqual(row["own"], "1" if fields["owner"] == player else "0")
            self.assertEqual(row["temperature"], str(100 - fields["temperatureCode"]))
            self.assertEqual(row["native_race"], RACES[fields["nativeRace"]])
            self.assertEqual(row["native_government"], GOVERNMENTS[fields["nativeGovernment"]])
            natives = ["max_native_clans", "native_income", "natives_thousands"]
            for column in natives:
                self.assertEqual(row[column] == "", fields["nativeClans"] == 0, (row["id"], column))

    def test_every_listing_figure_and_field_of_every_player_and_record_count(self):
        for name, options, players in (("sample", (), SAMPLE_PLAYERS),
                                       ("records500", ("--records", "500"), SAMPLE_PLAYERS)):
            game = self.make_game(name, *options)
            for player in players:
                with self.subTest(game=name, player=player):
                    out = self.path("%s-%d" % (name, player))
                    self.export(game, player, out + "/data")
                    self.listings(game, player, out + "/listings")
                    planets = read_csv(out + "/data/planets.csv")
                    self.check_listing_figures(planets, out + "/listings")
                    self.check_record_fields(planets, planet_records(game, player), player)

    def test_player_2_has_122_planets_with_their_owners(self):
        game = self.make_game("sample")
        self.export(game, 2, self.path("out"))
        self.assertEqual(sorted(os.listdir(self.path("out"))),
                         sorted(name + ".csv" for name in DATA_FILES))
        planets = read_csv(self.path("out", "planets.csv"))
        self.assertEqual(len(planets), 122)
        owners = {int(row["owner"]) for row in planets if row["own"] == "0"}
        self.assertIn(0, owners)
        self.assertGreater(len(owners), 5)
        self.assertEqual(sum(row["own"] == "1" for row in planets), 22)

    def test_a_masked_run_exports_the_masked_values(self):
        game = self.make_game("sample")
        self.export(game, 2, self.path("masked"), cwd=game, game_argument="zephyr")
        self.listings(game, 2, self.path("masked-listings"), cwd=game, game_argument="zephyr")
        planets = read_csv(self.path("masked", "planets.csv"))
        records = {planet_id: masked(fields, 2)
                   for planet_id, fields in planet_records(game, 2).items()}
        self.check_record_fields(planets, records, 2)
        self.check_listing_figures(planets, self.path("masked-listings"))
        foreign = [row for row in planets if row["own"] == "0"]
        self.assertTrue(all(row["friendly_code"] == "   " for row in foreign))
        self.assertTrue(all(row["megacredits"] == "0" for row in foreign))

    def test_json_parses_with_jq_and_says_what_the_csv_says(self):
        game = self.make_game("sample")
        self.export(game, 2, self.path("csv"))
        self.export(game, 2, self.path("json"), "--format", "json")
        self.assertEqual(sorted(os.listdir(self.path("json"))),
                         sorted(name + ".json" for name in DATA_FILES))
        for name in DATA_FILES:
            with self.subTest(file=name):
                lines = subprocess.run(["jq", "-c", ".[]", self.path("json", name + ".json")],
                                       check=True, stdout=subprocess.PIPE).stdout
                objects = [json.loads(line) for line in lines.decode("utf-8").splitlines()]
                rows = read_csv(self.path("csv", name + ".csv"))
                self.assertEqual(len(objects), len(rows))
                for obj, row in zip(objects, rows):
                    self.assertEqual(list(obj), list(row))
                    for column, text in row.items():
                        value = obj[column]
                        if value is None:
                            self.assertEqual(text, "", column)
                        elif isinstance(value, int):
                            self.assertEqual(str(value), text, column)
                        else:
                            self.assertEqual(value, text, column)

    def test_csv_is_rfc_4180_with_cr_lf_and_plain_integers(self):
        game = self.make_game("sample")
        self.export(game, 2, self.path("out"))
        for name in DATA_FILES:
            with self.subTest(file=name):
                data = open(self.path("out", name + ".csv"), "rb").read()
                self.assertTrue(data.endswith(b"\r\n"))
                self.assertNotIn(b"\n", data.replace(b"\r\n", b""))
                rows = list(csv.reader(io.StringIO(data.decode("utf-8"), newline=""), strict=True))
                self.assertTrue(all(len(row) == len(rows[0]) for row in rows))
                header = rows[0]
                self.assertEqual(len(set(header)), len(header))
        empire = read_csv(self.path("out", "empire.csv"))
        self.assertEqual(len(empire), 1)
        self.assertEqual(empire[0]["turn"], "42")

    def test_utf_8_encoding_ends_the_lines_in_lf_and_changes_nothing_else(self):
        game = self.make_game("sample")
        for fmt, suffix in (("csv", ".csv"), ("json", ".json")):
            with self.subTest(format=fmt):
                self.export(game, 2, self.path("lf-" + fmt), "--format", fmt, "--encoding", "utf-8")
                self.export(game, 2, self.path("default-" + fmt), "--format", fmt)
                for name in DATA_FILES:
                    lf = read_bytes(self.path("lf-" + fmt, name + suffix))
                    default = read_bytes(self.path("default-" + fmt, name + suffix))
                    self.assertNotIn(b"\r", lf, name)
                    self.assertTrue(lf.endswith(b"\n"), name)
                    self.assertEqual(lf, default.replace(b"\r\n", b"\n"), name)

    def test_a_spreadsheet_reads_every_figure_as_a_number_in_its_own_column(self):
        soffice = shutil.which("soffice")
        if soffice is None:
            self.skipTest("LibreOffice's soffice is not installed (optional: "
                          "scripts/install-deps office); the csv module and jq still read the files")
        game = self.make_game("sample")
        self.export(game, 2, self.path("out"))
        for name in DATA_FILES:
            with self.subTest(file=name):
                rows = read_csv(self.path("out", name + ".csv"))
                # As the import dialog is set: comma, double quote, UTF-8 (76),
                # and the text columns as Text (format 2), so that a friendly
                # code such as 2E9 stays a code.
                text_columns = [i + 1 for i, column in enumerate(rows[0])
                                if any(not row[column].lstrip("-").isdigit() and row[column]
                                       for row in rows)]
                formats = "/".join("%d/2" % i for i in text_columns)
                subprocess.run([soffice, "--headless", "--infilter=CSV:44,34,76,1," + formats,
                                "--convert-to", "ods", "--outdir", self.path("ods"),
                                self.path("out", name + ".csv")],
                               env={**session_env(), "HOME": self.path("office")}, check=True,
                               capture_output=True, timeout=RUN_TIMEOUT)
                sheet = spreadsheet_rows(self.path("ods", name + ".ods"))
                self.assertEqual([text for _, text in sheet[0]], list(rows[0]))
                self.assertEqual(len(sheet), len(rows) + 1)
                for cells, row in zip(sheet[1:], rows):
                    values = list(row.values())
                    cells += [(None, "")] * (len(values) - len(cells))
                    for number, ((kind, text), value) in enumerate(zip(cells, values), 1):
                        if number in text_columns:
                            self.assertEqual((kind or "string", text), ("string", value))
                        elif value:
                            self.assertEqual((kind, text), ("float", value))

    def test_every_code_page_437_letter_of_a_name_comes_out_in_utf_8(self):
        game = self.make_game("sample")
        names = bytearray(open(os.path.join(game, "planet.nm"), "rb").read())
        # Planets in the players' files get the bytes 0x80..0xFF, 16 a name,
        # and the last five bytes of the record (which no listing shows) hold
        # letters too; one name needs quoting in CSV.
        present = sorted(set().union(*(planet_records(game, p) for p in SAMPLE_PLAYERS)))
        letters = bytes(range(0x80, 0x100))
        records = [letters[i:i + 16] + b"Zz  " for i in range(0, len(letters), 16)]
        records.append(b'Quoted, "name" and \xE9')
        chosen = dict(zip(present, records))
        for planet_id, record in chosen.items():
            names[20 * (planet_id - 1):20 * planet_id] = record
        with open(os.path.join(game, "planet.nm"), "wb") as f:
            f.write(names)
        seen = {}
        for player in SAMPLE_PLAYERS:
            self.export(game, player, self.path("out%d" % player))
            for row in read_csv(self.path("out%d" % player, "planets.csv")):
                seen[int(row["id"])] = row["name"]
        for planet_id, record in chosen.items():
            self.assertEqual(seen.get(planet_id), record.decode("cp437").rstrip(" "), planet_id)

    def test_failures_are_one_line_and_a_status(self):
        game = self.make_game("sample")
        with open(self.path("file"), "w") as f:
            f.write("x")
        cases = [
            (["--player", "1", "--export", self.path("file", "sub"), game], 73,
             b"starledger: " + self.path("file", "sub").encode()),
            (["--player", "2", "--export", self.path("x"), game], 77,
             b"starledger: player 2: has a password"),
            (["--player", "1", "--format", "xml", "--export", self.path("x"), game], 64,
             b"starledger: --format takes csv or json"),
            (["--player", "1", "--format", "json", "--report", "7", "--output", self.path("y"),
              game], 64, b"starledger: --format is the format of --export DIR"),
            (["--player", "1", "--export", self.path("x"), "--output", self.path("y"), game], 64,
             b"starledger: --output and --printer say where reports go"),
        ]
        for args, status, line in cases:
            with self.subTest(args=args):
                env = session_env()
                env.pop("STARLEDGER_PASSWORD", None)
                result = run(args, self.dir, env)
                self.assertEqual(result.returncode, status, result.stderr)
                self.assertTrue(result.stderr.startswith(line), result.stderr)
                self.assertEqual(result.stderr.count(b"\n"), 1)
        self.assertFalse(os.path.exists(self.path("x")))

    def test_the_game_directory_is_never_written(self):
        game = self.make_game("sample")
        before = {name: open(os.path.join(game, name), "rb").read() for name in os.listdir(game)}
        self.export(game, 2, game)
        result = run(["--player", "2", *password_options(self.dir, 2), "--export",
                      os.path.join(game, "pdata2.dat"), game], self.dir)
        self.assertNotEqual(result.returncode, 0)
        for name, data in before.items():
            self.assertEqual(open(os.path.join(game, name), "rb").read(), data, name)


if __name__ == "__main__":
    unittest.main()

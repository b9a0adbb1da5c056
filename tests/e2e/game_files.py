"""Writes small game directories for the end-to-end tests, field by field.

Offsets follow the game's record layouts; every number is little-endian.
"""
import os
import struct

PLANET_FIELDS = {  # name: (offset, struct format)
    "owner": (0, "<h"), "planetId": (2, "<h"), "mines": (7, "<h"), "factories": (9, "<h"),
    "defensePosts": (11, "<h"), "minedFuel": (13, "<i"), "minedTritanium": (17, "<i"),
    "minedDuranium": (21, "<i"), "minedMolybdenum": (25, "<i"), "colonistClans": (29, "<i"),
    "supplies": (33, "<i"), "megacredits": (37, "<i"), "groundFuel": (41, "<i"),
    "groundTritanium": (45, "<i"), "groundDuranium": (49, "<i"), "groundMolybdenum": (53, "<i"),
    "densityFuel": (57, "<h"), "densityTritanium": (59, "<h"), "densityDuranium": (61, "<h"),
    "densityMolybdenum": (63, "<h"), "colonistTax": (65, "<h"), "nativeTax": (67, "<h"),
    "colonistHappiness": (69, "<h"), "nativeHappiness": (71, "<h"), "nativeGovernment": (73, "<h"),
    "nativeClans": (75, "<i"), "nativeRace": (79, "<h"), "temperatureCode": (81, "<h"),
    "buildBaseFlag": (83, "<h"),
}


def planet_record(friendlyCode="   ", **fields):
    record = bytearray(85)
    record[4:7] = friendlyCode.encode("latin-1")
    for name, value in fields.items():
        offset, fmt = PLANET_FIELDS[name]
        struct.pack_into(fmt, record, offset, value)
    return bytes(record)


def base_record(planetId, owner):
    record = bytearray(156)
    struct.pack_into("<hh", record, 0, planetId, owner)
    return bytes(record)


SHIP_FIELDS = {  # name: offset of an s16
    "shipId": 0, "owner": 2, "engineType": 17, "hullType": 19, "beamType": 21, "beamCount": 23,
    "fighterBays": 25, "torpedoType": 27, "ammunition": 29, "launcherCount": 31,
}


def ship_record(**fields):
    record = bytearray(107)
    for name, value in fields.items():
        struct.pack_into("<h", record, SHIP_FIELDS[name], value)
    return bytes(record)


def record_file(records):
    return struct.pack("<h", len(records)) + b"".join(records)


def gen_record(turn):
    """A general record of a player without a password."""
    record = bytearray(157)
    # p[i] = b[i] - b[21-i] + 32: with blanks in the second half, the first
    # half holds the password itself.
    record[108:118] = b"OPENACCESS"
    record[118:128] = b" " * 10
    struct.pack_into("<h", record, 153, turn)
    return bytes(record)


def write_game(directory, names, players, turn=42):
    """Writes spec files (all costs 0), planet.nm with `names` {id: name} and
    each player's files: players = {n: {"planets": [...], "bases": [...],
    "ships": [...]}}."""
    def write(name, data):
        with open(os.path.join(directory, name), "wb") as f:
            f.write(data)

    for name, size in (("hullspec.dat", 105 * 60), ("beamspec.dat", 10 * 36),
                       ("torpspec.dat", 10 * 38), ("engspec.dat", 9 * 66), ("truehull.dat", 440)):
        write(name, bytes(size))
    planet_nm = bytearray(b" " * 20 * 500)
    for planet_id, name in names.items():
        planet_nm[(planet_id - 1) * 20:(planet_id - 1) * 20 + len(name)] = name.encode("latin-1")
    write("planet.nm", bytes(planet_nm))
    for n, files in players.items():
        write("pdata%d.dat" % n, record_file(files.get("planets", [])))
        write("bdata%d.dat" % n, record_file(files.get("bases", [])))
        write("ship%d.dat" % n, record_file(files.get("ships", [])))
        write("gen%d.dat" % n, gen_record(turn))

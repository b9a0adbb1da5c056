/*
 * Holds a compile-time table that replaces a sine calculation with an array read. ClimateFactor in
 * planet_economy.cpp indexes it with a planet's temperature code after checking that the code lies
 * in 0 to 100, and sends other codes to ClimateSineOfCode, so both routes must follow the same
 * formula and rounding. The entries are built through ExtendedConstant, which makes the same bits
 * a long double or a SoftExtended, whichever the build uses for Extended. A change to kPi, to the
 * order of operations in ClimateSineOfCode or to RoundToReal6 therefore calls for new entries
 * here.
 */
#pragma once
// The climate factor's sine of each temperature code the game stores, 0 to
// 100: RoundToReal6(sin(code * pi / 100)) as its x87 bits, worked out by the
// formula once and kept here (climate_sines_test.cpp checks every entry
// against ClimateSineOfCode and, on x87, against the C library's sine). The
// formula costs a software sine a code: two percent of a session on the
// maker's default game (docs/performance.md).

#include <array>

#include "economy/constants.h"

// The index is the temperature code itself, so the order matters and operator[] checks no range: a
// caller has to. Entry 50 is exactly 1 (significand 0x8000000000000000, exponent 0x3fff) and entry
// 25 is 0.7071068. The low 24 bits of each significand are zero, since Real6 keeps 40 of the 64.
// Codes 1 to 49 return mirrored as 99 to 51, but the ends differ: entry 0 is zero, while entry 100
// is about 1.7e-19, because 100 * kPi / 100, rounded at each step, ends just below pi.
inline constexpr std::array<Extended, 101> kClimateSines = {
    ExtendedConstant(0x0000000000000000, 0x0000), ExtendedConstant(0x80a8916fbb000000, 0x3ffa),
    ExtendedConstant(0x809850df05000000, 0x3ffb), ExtendedConstant(0xc0bbdbffe1000000, 0x3ffb),
    ExtendedConstant(0x80575aed0b000000, 0x3ffc), ExtendedConstant(0xa0305b3d43000000, 0x3ffc),
    ExtendedConstant(0xbfe0e3281c000000, 0x3ffc), ExtendedConstant(0xdf60f11e91000000, 0x3ffc),
    ExtendedConstant(0xfea88fd0e0000000, 0x3ffc), ExtendedConstant(0x8ed7ec18a0000000, 0x3ffd),
    ExtendedConstant(0x9e3779b97f000000, 0x3ffd), ExtendedConstant(0xad6f0e82bd000000, 0x3ffd),
    ExtendedConstant(0xbc7ad24545000000, 0x3ffd), ExtendedConstant(0xcb56f7e3e7000000, 0x3ffd),
    ExtendedConstant(0xd9ffbe492c000000, 0x3ffd), ExtendedConstant(0xe871715a27000000, 0x3ffd),
    ExtendedConstant(0xf6a86ae5fd000000, 0x3ffd), ExtendedConstant(0x825089c8f5000000, 0x3ffe),
    ExtendedConstant(0x892bf1e0c1000000, 0x3ffe), ExtendedConstant(0x8fe4b23d80000000, 0x3ffe),
    ExtendedConstant(0x96791823ab000000, 0x3ffe), ExtendedConstant(0x9ce77a06ed000000, 0x3ffe),
    ExtendedConstant(0xa32e37f5a8000000, 0x3ffe), ExtendedConstant(0xa94bbc0206000000, 0x3ffe),
    ExtendedConstant(0xaf3e7aa889000000, 0x3ffe), ExtendedConstant(0xb504f333fa000000, 0x3ffe),
    ExtendedConstant(0xba9db01e96000000, 0x3ffe), ExtendedConstant(0xc00747706e000000, 0x3ffe),
    ExtendedConstant(0xc5405b1adb000000, 0x3ffe), ExtendedConstant(0xca479950ed000000, 0x3ffe),
    ExtendedConstant(0xcf1bbcdcc0000000, 0x3ffe), ExtendedConstant(0xd3bb8d71ab000000, 0x3ffe),
    ExtendedConstant(0xd825dffb21000000, 0x3ffe), ExtendedConstant(0xdc5996e846000000, 0x3ffe),
    ExtendedConstant(0xe055a2740e000000, 0x3ffe), ExtendedConstant(0xe41900e9e9000000, 0x3ffe),
    ExtendedConstant(0xe7a2bee6e1000000, 0x3ffe), ExtendedConstant(0xeaf1f79711000000, 0x3ffe),
    ExtendedConstant(0xee05d4ef7b000000, 0x3ffe), ExtendedConstant(0xf0dd8fe418000000, 0x3ffe),
    ExtendedConstant(0xf378709a23000000, 0x3ffe), ExtendedConstant(0xf5d5ce968a000000, 0x3ffe),
    ExtendedConstant(0xf7f510e881000000, 0x3ffe), ExtendedConstant(0xf9d5ae5025000000, 0x3ffe),
    ExtendedConstant(0xfb772d6128000000, 0x3ffe), ExtendedConstant(0xfcd924a17f000000, 0x3ffe),
    ExtendedConstant(0xfdfb3aa407000000, 0x3ffe), ExtendedConstant(0xfedd261f1d000000, 0x3ffe),
    ExtendedConstant(0xff7eadff22000000, 0x3ffe), ExtendedConstant(0xffdfa974e9000000, 0x3ffe),
    ExtendedConstant(0x8000000000000000, 0x3fff), ExtendedConstant(0xffdfa974e9000000, 0x3ffe),
    ExtendedConstant(0xff7eadff22000000, 0x3ffe), ExtendedConstant(0xfedd261f1d000000, 0x3ffe),
    ExtendedConstant(0xfdfb3aa407000000, 0x3ffe), ExtendedConstant(0xfcd924a17f000000, 0x3ffe),
    ExtendedConstant(0xfb772d6128000000, 0x3ffe), ExtendedConstant(0xf9d5ae5025000000, 0x3ffe),
    ExtendedConstant(0xf7f510e881000000, 0x3ffe), ExtendedConstant(0xf5d5ce968a000000, 0x3ffe),
    ExtendedConstant(0xf378709a23000000, 0x3ffe), ExtendedConstant(0xf0dd8fe418000000, 0x3ffe),
    ExtendedConstant(0xee05d4ef7b000000, 0x3ffe), ExtendedConstant(0xeaf1f79711000000, 0x3ffe),
    ExtendedConstant(0xe7a2bee6e1000000, 0x3ffe), ExtendedConstant(0xe41900e9e9000000, 0x3ffe),
    ExtendedConstant(0xe055a2740e000000, 0x3ffe), ExtendedConstant(0xdc5996e846000000, 0x3ffe),
    ExtendedConstant(0xd825dffb21000000, 0x3ffe), ExtendedConstant(0xd3bb8d71ab000000, 0x3ffe),
    ExtendedConstant(0xcf1bbcdcc0000000, 0x3ffe), ExtendedConstant(0xca479950ed000000, 0x3ffe),
    ExtendedConstant(0xc5405b1adb000000, 0x3ffe), ExtendedConstant(0xc00747706e000000, 0x3ffe),
    ExtendedConstant(0xba9db01e96000000, 0x3ffe), ExtendedConstant(0xb504f333fa000000, 0x3ffe),
    ExtendedConstant(0xaf3e7aa889000000, 0x3ffe), ExtendedConstant(0xa94bbc0206000000, 0x3ffe),
    ExtendedConstant(0xa32e37f5a8000000, 0x3ffe), ExtendedConstant(0x9ce77a06ed000000, 0x3ffe),
    ExtendedConstant(0x96791823ab000000, 0x3ffe), ExtendedConstant(0x8fe4b23d80000000, 0x3ffe),
    ExtendedConstant(0x892bf1e0c1000000, 0x3ffe), ExtendedConstant(0x825089c8f5000000, 0x3ffe),
    ExtendedConstant(0xf6a86ae5fd000000, 0x3ffd), ExtendedConstant(0xe871715a27000000, 0x3ffd),
    ExtendedConstant(0xd9ffbe492c000000, 0x3ffd), ExtendedConstant(0xcb56f7e3e7000000, 0x3ffd),
    ExtendedConstant(0xbc7ad24545000000, 0x3ffd), ExtendedConstant(0xad6f0e82bd000000, 0x3ffd),
    ExtendedConstant(0x9e3779b97f000000, 0x3ffd), ExtendedConstant(0x8ed7ec18a0000000, 0x3ffd),
    ExtendedConstant(0xfea88fd0e0000000, 0x3ffc), ExtendedConstant(0xdf60f11e91000000, 0x3ffc),
    ExtendedConstant(0xbfe0e3281c000000, 0x3ffc), ExtendedConstant(0xa0305b3d43000000, 0x3ffc),
    ExtendedConstant(0x80575aed0b000000, 0x3ffc), ExtendedConstant(0xc0bbdbffe1000000, 0x3ffb),
    ExtendedConstant(0x809850df05000000, 0x3ffb), ExtendedConstant(0x80a8916fbb000000, 0x3ffa),
    ExtendedConstant(0xc4c6628b81000000, 0x3fc0),
};

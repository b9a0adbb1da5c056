#pragma once
// The expected report text of the test planets and of the small empire,
// spelled column by column from the layouts and worked out by hand: the one
// copy. The unit tests compare with these; the end-to-end tests get them
// through print_golden (tests/print_golden.cpp), which writes them as they
// stand here.
//
// The test planets, as their records hold them once loaded (the unit tests
// build them in code, the end-to-end tests write them to files):
// - planet 42 "Cassiopeia Nova": a starbase, friendly code "abc", 123 mines,
//   45 factories, 6 defense posts, mined 1234/56/7/0, in the ground
//   1500/250/30000/4 with densities 50/5/99/12 (a file's 100 is loaded as
//   99), 5432 colonist clans at 7 % and happiness 95, 789 supplies, 12345
//   megacredits, 34567 natives of race 6 and government 6 at 3 % and
//   happiness 88, temperature code 37;
// - planet 7 "Rigel": nothing private (friendly code three blanks, 0
//   clans), mined 10/20/30/40, no natives (race 3, government 2),
//   temperature code 105;
// - planet 12 "Aldebaran", "planet A" of the economy layouts: friendly code
//   "xyz", 300 megacredits, 40 supplies, temperature code 50, 5000 colonist
//   clans at 10 % and happiness 80, 20000 natives of race 6 and government 6
//   at 5 % and happiness 90;
// - planet 13 "Aldebaran": planet 12 without natives.
// The small empire: SmallEmpire() in src/analysis/analysis_report_test.cpp
// builds it in code, write_small_empire() in tests/e2e/test_analysis.py
// writes it to files.

#include <string>

// The columns stand as the layouts give them, one literal a field.
// clang-format off
namespace golden {

// The two header lines of each layout at turn 42.
inline const std::string kHeaderComplete =
    "turn :" "  42"
    "                                              N    T    D    M    N "
    "       T        D        M            tax                             happy" "\r\n"
    "ID base Name          M   F   D    MC  Supp. T  FC   Min. mined           "
    " Minerals in Ground"
    "                 clans   happy  Natives                     tax" "\r\n";
inline const std::string kHeaderAlternative =
    "turn :" "  42"
    "                                 max.pop.     happy    income   safetax              growth(%)"
    "                   tax      +-happy       cr" "\r\n"
    " ID Name                MC  Supp. T  clans        growth(%)  tax      +-happy    natives"
    " max.pop.                     happy    income     safetax" "\r\n";
inline const std::string kHeaderShort =
    "turn :" "  42" "\r\n"
    "ID base Name         M   F   D    MC  Supp. T  FC  clans  natives         tax" "\r\n";
inline const std::string kHeaderEconomy =
    "turn :" "  42" "     max(k)  income    +-          pop(k)    tax    happy   safetax" "\r\n"
    " ID  T   clans       tax   happy     natives     max(k)   income  +-happ     cr" "\r\n";
inline const std::string kHeaderMinerals =
    "turn :" "  42" "              N    T    D    M     N        T        D        M" "\r\n"
    " ID   M max   F max      (mined)                (in ground)" "\r\n";
inline const std::string kHeaderCondensed =
    "turn :" "  42"
    "                                              N    T    D    M    N "
    "       T        D        M                      happy" "\r\n"
    "ID base Name          M   F   D    MC  Supp. T  FC   Min. mined           "
    " Minerals in Ground"
    "                cl happ Natives                     tax" "\r\n";

// The rows of the inventory layouts (without their line end); own or
// scanned, a planet's row is the same.
inline const std::string kRowComplete42 =
    " 42" " B " "Cassiopeia No" " 123" "  45" "   6" " 12345" "   789" " 63" " abc" "|"
    " 1234" "   56" "    7" "    0" "|"
    " 1500(50)" "  250( 5)" "30000(99)" "    4(12)" "|"
    "  5432" "  7" "  95" "|"
    "   34567" "     Ins." "    Mon." "  88" "  3" "%";
inline const std::string kRowComplete7 =
    "  7" "   " "Rigel        " "   0" "   0" "   0" "     0" "     0" " -5" "    " "|"
    "   10" "   20" "   30" "   40" "|"
    "    0( 0)" "    0( 0)" "    0( 0)" "    0( 0)" "|"
    "     0" "  0" "   0" "|";
inline const std::string kRowShort42 =
    " 42" " B " "Cassiopeia N" " 123" "  45" "   6" " 12345" "   789" " 63" " abc" "|"
    "  5432" "|"
    "  34567" " " "Ins" " " "Mon." "  3" "%";
inline const std::string kRowShort7 =
    "  7" "   " "Rigel       " "   0" "   0" "   0" "     0" "     0" " -5" "    " "|"
    "     0" "|";
inline const std::string kRowMinerals42 =
    " 42" " 123" " 272" "  45" " 173" "|"
    " 1234" "   56" "    7" "    0" "|"
    " 1500(50)" "  250( 5)" "30000(99)" "    4(12)";
inline const std::string kRowMinerals7 =
    "  7" "   0" "   0" "   0" "   0" "|"
    "   10" "   20" "   30" "   40" "|"
    "    0( 0)" "    0( 0)" "    0( 0)" "    0( 0)";
inline const std::string kRowCondensed42 =
    " 42" " B " "Cassiopeia No" " 123" "  45" "   6" " 12345" "   789" " 63" " abc" "|"
    "1234" "  56" "   7" "   0" "|"
    " 1500(50)" "  250( 5)" "30000(99)" "    4(12)" "|"
    "  5432" "  95" "|"
    " 3.5" " Ins" " Mon" " 88";
inline const std::string kRowCondensed7 =
    "  7" "   " "Rigel        " "   0" "   0" "   0" "     0" "     0" " -5" "    " "|"
    "  10" "  20" "  30" "  40" "|"
    "    0( 0)" "    0( 0)" "    0( 0)" "    0( 0)" "|"
    "     0" "   0" "|";

// The rows of the economy layouts. Among the scanned planets the growth
// columns of the alternative layout show 0.00; the economy layout has none.
inline const std::string kAlternativeStart =
    " " "Aldebaran      " " " "   300" "    40" " 50" "|" "  5000" " 100000" "  ";
inline const std::string kAlternativeColonists = "  80" "  10" "%" "    50" "    1" "  12" "|";
inline const std::string kAlternativeNatives = "   20000" "  156000" "  ";
inline const std::string kAlternativeNativeEnd =
    "    Ins." "    Mon." "  90" "  5" "%" "   240" "    2" "    8" "   384";
inline const std::string kRowAlternative12 =
    " 12" + kAlternativeStart + "1.67" + kAlternativeColonists + kAlternativeNatives + "2.00" +
    kAlternativeNativeEnd;
inline const std::string kRowAlternative12Scanned =
    " 12" + kAlternativeStart + "0.00" + kAlternativeColonists + kAlternativeNatives + "0.00" +
    kAlternativeNativeEnd;
inline const std::string kRowAlternative13 = " 13" + kAlternativeStart + "1.67" + kAlternativeColonists;
inline const std::string kRowAlternative13Scanned = " 13" + kAlternativeStart + "0.00" + kAlternativeColonists;
inline const std::string kEconomyColonists =
    " 50" "|" "  5000" " 100.0" " 10" "   50" "  80" " " "  1" "| ";
inline const std::string kRowEconomy12 =
    " 12" + kEconomyColonists + "Ins" " " "Mon." "  20" " 156" "  5" "%" "  240" "  90" "   2" "   8" "  384";
inline const std::string kRowEconomy13 = " 13" + kEconomyColonists;

// The short layout of a game started with the masking switch word, for
// player 5: its own planet 12 as it is, player 3's planet 13 with friendly
// code, clans, money, supplies and taxes blanked.
inline const std::string kRowShort12 =
    " 12" "   " "Aldebaran   " "   0" "   0" "   0" "   300" "    40" " 50" " xyz" "|"
    "  5000" "|" "  20000" " " "Ins" " " "Mon." "  5" "%";
inline const std::string kRowShort13Masked =
    " 13" "   " "Aldebaran   " "   0" "   0" "   0" "     0" "     0" " 50" "    " "|"
    "     0" "|";

// The analysis page of the small empire of player 3 at turn 42.
// Totals: 2 planets; mined 128/202/303/407 (planets and ships), ground
// 2500/3500/1510/3000, production 30/63/24/61; income 10 + 150 = 160.
// Scores: planets 414 + 980 = 1394, bases 3486 (under construction) + 4346
// = 7832, warships 20 + 16 + 240 = 276, freighters 280 + 2 x 98 = 476,
// storage 196 + 120 = 316. Total 316 + 276 + 476 + 7832 + 1394 + 236
// supplies + 670 MC + 3 x 912 = 13936; used 9978 (efficiency 71.6 -> 72);
// growth 3 x 148 + 146 + 160 = 750 (5.38 %).
inline const std::string kSmallEmpirePage =
    "              " "       N" "       T" "       D" "       M" "         (avg.)" "\r\n"
    "mined       : " "     128" "     202" "     303" "     407" "       64" "   101" "   151" "   203" "\r\n"
    "in ground   : " "    2500" "    3500" "    1510" "    3000" "     1250" "  1750" "   755" "  1500" "\r\n"
    "production  : " "      30" "      63" "      24" "      61" "       15" "    31" "    12" "    30" "\r\n"
    "resources   : " "      50" "%" "   55" "%" "   35" "%" "   25" "%" "\r\n"
    "\r\n"
    "Turn      :" "     42" "\r\n"
    "Warships  :" "      1" "   Freighters:" "      1" "  cargo   :" "     60" "\r\n"
    "planets   :  " "    2" "   colonized:   " "    2" "  natives :" "      1" "   bases    :" "      1" "\r\n"
    "supplies  :" "    236" "   #fact.   : " "    146" "  #mines  :" "    140" "   #defense : " "    10" "\r\n"
    "avg. supp.:" "    118" "   avg fact : " "     73" "  avg min :" "     70" "   avg def. : " "     5" "\r\n"
    "Nat. Qual.:" "    240" "   income   : " "    160" "  credits :" "    670" "   clans    : " "  1161" "\r\n"
    "\r\n"
    "Scores : " "\r\n"
    "planets     :" "   1394" "  bases :" "   7832" "  warships :" "     276" "  freighters :" "    476" "\r\n"
    "Total score :" "  13936" "   used :" "   9978" "  efficiency  :" "  72" "%" "  growth :" "   750" " (" "5"
    "%)" "\r\n"
    "\r\n"
    "\r\n";

}  // namespace golden
// clang-format on

/*
 * Checks which source decides the history's folder when several are given, and when a reason must
 * accompany an empty root. The tests call HistoryPlaceOf with values of their own, so the outcome
 * does not hang on the environment variables of whoever runs them. The start, data and absolute
 * folders are spelled per platform, because what counts as an absolute path differs between them.
 */
#include "history/history_place.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

#ifdef _WIN32
constexpr char kStart[] = "C:\\work";
constexpr char kData[] = "C:\\Users\\ann\\AppData\\Local";
constexpr char kAbsolute[] = "D:\\kept";
#else
constexpr char kStart[] = "/work";
constexpr char kData[] = "/home/ann/.local/share";
constexpr char kAbsolute[] = "/srv/kept";
#endif

TEST(HistoryPlace, TheRulesOfWhereTheHistoryLives) {
  // Built with JoinPath so that the expected text has the separator of the system the test runs
  // on.
  const std::string dataRoot = JoinPath(JoinPath(kData, "starledger"), "history");
  const struct {
    const char* what;
    bool noHistory;
    std::optional<std::string> variable;
    std::string dataFolder;
    std::string root;  // empty: none
    // Tells the two kinds of empty root apart: "off" and --no-history give no reason, while a
    // lacking data folder must give one.
    bool says;         // whether `missing` says why
  } cases[] = {
      {"the data folder", false, std::nullopt, kData, dataRoot, false},
      {"an empty variable counts as none", false, "", kData, dataRoot, false},
      {"the variable's folder", false, kAbsolute, kData, kAbsolute, false},
      {"a relative folder is taken where the program started", false, "hist", kData, JoinPath(kStart, "hist"),
       false},
      {"off", false, "off", kData, "", false},
      {"OFF", false, "OFF", kData, "", false},
      {"--no-history wins over the variable", true, kAbsolute, kData, "", false},
      {"no data folder", false, std::nullopt, "", "", true},
      {"no data folder, but the variable", false, kAbsolute, "", kAbsolute, false},
      {"offs is a folder", false, "offs", kData, JoinPath(kStart, "offs"), false},
#ifdef _WIN32
      {"rooted on the start folder's drive", false, "\\kept", kData, "C:\\kept", false},
      {"a Unix path under Wine", false, "/tmp/kept", kData, "C:/tmp/kept", false},
      {"a drive and no backslash", false, "D:kept", kData, "D:\\kept", false},
#endif
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    HistoryChoice choice;
    choice.noHistory = c.noHistory;
    // The start folder is the same for all cases, so "hist" is expected below kStart.
    HistoryPlace place = HistoryPlaceOf(choice, c.variable, c.dataFolder, kStart);
    EXPECT_EQ(place.root, c.root);
    // Compares only whether there is a reason, not its wording, and prints the reason when the
    // case fails.
    EXPECT_EQ(!place.missing.empty(), c.says) << place.missing;
  }
}

TEST(HistoryPlace, ARelativeFolderWithoutAStartFolderIsMissing) {
  // The data folder is given here, yet the root must stay empty: a variable that cannot be
  // resolved does not fall back to it.
  HistoryPlace place = HistoryPlaceOf({}, "hist", kData, "");
  EXPECT_EQ(place.root, "");
  // The reason has to name the variable, so that the user knows which setting to change.
  EXPECT_NE(place.missing.find("STARLEDGER_HISTORY"), std::string::npos);
}

TEST(HistoryPlace, TheGameNameIsCarried) {
  HistoryChoice choice;
  choice.gameName = "campaign";
  EXPECT_EQ(HistoryPlaceOf(choice, std::nullopt, kData, kStart).gameName, "campaign");
}

}  // namespace

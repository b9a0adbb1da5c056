#include "platform/guarded_files.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/fake/fake_platform.h"
#include "platform/file_output.h"
#include "scratch_dir.h"

namespace {

std::string Contents(const std::string& name) {
  std::ifstream file(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// game/pdata1.dat is guarded; the names are tried from game/, the current
// directory while the reports run.
class GuardedFilesTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetPlatform();
    ASSERT_TRUE(std::filesystem::create_directory(scratch.path + "/game"));
    ASSERT_TRUE(std::filesystem::create_directory(scratch.path + "/out"));
    std::ofstream(game + "/pdata1.dat") << "planets";
    std::ofstream(scratch.path + "/out/other.txt") << "a report";
    inside.emplace(game);
    GuardFiles({".", scratch.path + "/out/missing"}, {"pdata1.dat", "ship1.dat", "gen1.dat"});
  }
  void TearDown() override { GuardFiles({}, {}); }
  static bool Guarded(const std::string& name) {
    std::optional<FileIdentity> file = IdentifyFile(name);
    return file && IsGuardedFile(*file);
  }
  ScratchDir scratch;
  const std::string game = scratch.path + "/game";
  std::optional<InsideDir> inside;
};

TEST_F(GuardedFilesTest, EveryNameOfTheFileIsFound) {
  // Not every system lets anyone make a symbolic link (Windows does not).
  std::error_code noSymlink;
  std::filesystem::create_symlink("../game/pdata1.dat", scratch.path + "/out/link", noSymlink);
  std::filesystem::create_hard_link(game + "/pdata1.dat", scratch.path + "/out/hard");
  struct Case {
    const char* what;
    std::string name;
    bool guarded;
  };
  for (const Case& c : {
           Case{"as named", "pdata1.dat", true},
           Case{"through .", "./pdata1.dat", true},
           Case{"through ..", "../game/pdata1.dat", true},
           Case{"absolute", game + "/pdata1.dat", true},
           Case{"symbolic link", "../out/link", !noSymlink},
           Case{"hard link", "../out/hard", true},
           Case{"another file", "../out/other.txt", false},
           Case{"the directory", ".", false},
       })
    EXPECT_EQ(Guarded(c.name), c.guarded) << c.what;
}

TEST_F(GuardedFilesTest, AGameFileMovedOrMadeAnewIsGuarded) {
  ASSERT_EQ(std::rename("pdata1.dat", "old.dat"), 0);
  std::ofstream("pdata1.dat") << "next turn";
  std::ofstream("gen1.dat") << "a player's file that was not there";
  std::ofstream("notes.txt") << "no game file";
  EXPECT_TRUE(Guarded("pdata1.dat"));
  EXPECT_TRUE(Guarded("old.dat"));  // the file that was read
  EXPECT_TRUE(Guarded("gen1.dat"));
  EXPECT_FALSE(Guarded("notes.txt"));
}

TEST_F(GuardedFilesTest, TheGuardHoldsWhenTheGameDirectoryIsRenamed) {
  inside.reset();
  ASSERT_EQ(std::rename(game.c_str(), (scratch.path + "/moved").c_str()), 0);
  std::ofstream(scratch.path + "/moved/ship1.dat") << "made after the move";
  // A new directory under the old name holds no game file of this run.
  ASSERT_TRUE(std::filesystem::create_directory(game));
  std::ofstream(game + "/pdata1.dat") << "another game";
  EXPECT_TRUE(Guarded(scratch.path + "/moved/pdata1.dat"));
#ifndef _WIN32
  // Wine names a held directory by its path at the open, not by where it
  // moved (Windows itself refuses to rename a program's current directory).
  EXPECT_TRUE(Guarded(scratch.path + "/moved/ship1.dat"));
  EXPECT_FALSE(Guarded(game + "/pdata1.dat"));
#endif
}

TEST_F(GuardedFilesTest, CreationOfAGuardedFileFailsAndLeavesItWhole) {
  OutputFile file;
  EXPECT_EQ(CreateOutputFile("pdata1.dat", file), EACCES);
  EXPECT_EQ(file.handle, -1);
  EXPECT_EQ(Contents("pdata1.dat"), "planets");
  ASSERT_EQ(CreateOutputFile("../out/other.txt", file), 0);
  EXPECT_EQ(CloseOutputFile(file), 0);
  EXPECT_EQ(Contents("../out/other.txt"), "");  // emptied as a report
}

// Writes `text` as a report to `name`: 0 or the creation's error.
int Report(const std::string& name, const std::string& text, OutputFile& file) {
  if (int error = CreateOutputFile(name, file); error != 0) return error;
  if (int error = WriteOutputFile(file.handle, text); error != 0) return error;
  return CloseOutputFile(file);
}

bool Exists(const std::string& name) {
  std::error_code ignored;
  return std::filesystem::symlink_status(name, ignored).type() != std::filesystem::file_type::not_found;
}

TEST_F(GuardedFilesTest, AGameFilesNameInAFolderThatHoldsAGameIsRefusedWhateverItLeadsTo) {
  // The game directory replaced by a copy after the start: the copy's files
  // have identities the guard never saw.
  inside.reset();
  std::filesystem::rename(game, scratch.path + "/game-old");
  std::filesystem::copy(scratch.path + "/game-old", game);
  std::ofstream(scratch.path + "/out/notes.txt") << "notes";
#ifdef _WIN32
  const bool caseCounts = false;
#else
  const bool caseCounts = true;
#endif
  struct Case {
    const char* what;
    std::string name;
    bool refused;
    const char* gameFile = "";  // the game's file the refusal names
  };
  for (const Case& c : {
           Case{"the copy's file", game + "/pdata1.dat", true, "pdata1.dat"},
           Case{"a game file's name not there yet", game + "/gen1.dat", true, "gen1.dat"},
           Case{"another case", game + "/PDATA1.DAT", !caseCounts, "pdata1.dat"},
           Case{"trailing dot", game + "/pdata1.dat.", !caseCounts, "pdata1.dat"},
           Case{"a name that is no game file's", game + "/report.txt", false},
           Case{"a game file's name where no game is", scratch.path + "/out/pdata1.dat", false},
       }) {
    OutputFile file;
    int error = Report(c.name, "a report", file);
    EXPECT_EQ(error, c.refused ? EACCES : 0) << c.what;
    EXPECT_EQ(file.gameFile, c.refused ? std::string(c.gameFile) : "") << c.what;
  }
  EXPECT_EQ(Contents(game + "/pdata1.dat"), "planets");
  EXPECT_FALSE(Exists(game + "/gen1.dat"));
  EXPECT_EQ(Contents(scratch.path + "/out/pdata1.dat"), "a report");
}

TEST_F(GuardedFilesTest, ARefusedNameMakesNoFile) {
  // A game of player 1 alone: pdata3.dat is no file of it, yet its name is
  // the game's, and a file made there would be a player the menu offers.
  GuardFiles({"."}, {"pdata1.dat", "pdata3.dat", "pdata5.dat"});
  std::error_code noSymlink;
  std::filesystem::create_symlink("pdata5.dat", game + "/notes.txt", noSymlink);
  std::vector<std::string> names = {"pdata3.dat"};
  if (!noSymlink) names.push_back("notes.txt");
  for (const std::string& name : names) {
    OutputFile file;
    EXPECT_EQ(CreateOutputFile(name, file), EACCES) << name;
  }
  EXPECT_FALSE(Exists("pdata3.dat"));
  EXPECT_FALSE(Exists("pdata5.dat"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), noSymlink ? 1 : 2);
}

TEST_F(GuardedFilesTest, AReportReplacesTheFileWholeOrNotAtAll) {
  const std::string name = "../out/other.txt";
  OutputFile file;
  ASSERT_EQ(CreateOutputFile(name, file), 0);
  ASSERT_EQ(WriteOutputFile(file.handle, "half a rep"), 0);
  EXPECT_EQ(Contents(name), "a report");  // the earlier file until the close
  AbandonOutputFile(file);
  EXPECT_EQ(Contents(name), "a report");
  ASSERT_EQ(Report(name, "the next report", file), 0);
  EXPECT_EQ(Contents(name), "the next report");
  // Nothing is left beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch.path + "/out"), {}), 1);
}

}  // namespace

#include "platform/guarded_files.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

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

}  // namespace

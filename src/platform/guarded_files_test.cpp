#include "platform/guarded_files.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/fake/fake_platform.h"
#include "scratch_dir.h"

namespace {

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
    GuardFiles({game + "/pdata1.dat"});
    inside.emplace(game);
  }
  void TearDown() override { GuardFiles({}); }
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
           Case{"no file there", "pdata2.dat", false},
           Case{"the directory", ".", false},
       })
    EXPECT_EQ(IsGuardedFile(c.name), c.guarded) << c.what;
}

TEST_F(GuardedFilesTest, AFileMadeAnewUnderAGuardedPathIsGuarded) {
  ASSERT_EQ(std::rename("pdata1.dat", "old.dat"), 0);
  std::ofstream("pdata1.dat") << "next turn";
  EXPECT_TRUE(IsGuardedFile("pdata1.dat"));
  EXPECT_FALSE(IsGuardedFile("old.dat"));
}

}  // namespace

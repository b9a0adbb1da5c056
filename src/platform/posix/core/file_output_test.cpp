/*
 * Runs report writing against the real file system and checks where the bytes end up. Some tests
 * guard files by name and expect Report, which creates, writes and closes one report, to answer
 * EACCES and leave their contents alone. Others look at what a permitted report leaves behind:
 * mode, links, a file written in place, text sent to a terminal. The guard is shared by the whole
 * process, so the fixture empties it after each test.
 */
#include "platform/file_output.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>

#include "platform/fake/fake_platform.h"
#include "platform/file_identity.h"
#include "platform/guarded_files.h"
#include "platform/io_result.h"
#include "platform/text_stream.h"
#include "scratch_dir.h"

namespace {

std::string Contents(const std::string& name) {
  std::ifstream file(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// Follows links, as IdentifyFile does; a name that leads to no file counts as unguarded.
bool Guarded(const std::string& name) {
  std::optional<FileIdentity> file = IdentifyFile(name);
  return file && IsGuardedFile(*file);
}

// Gives the errno of the first step that fails, else 0. The text may lie under a temporary name
// until the close, so contents are checked only afterwards.
int Report(const std::string& name, const std::string& text) {
  OutputFile file;
  if (int error = CreateOutputFile(name, file); error != 0) return error;
  if (int error = WriteOutputFile(file.handle, text); error != 0) return error;
  return CloseOutputFile(file);
}

class FileOutputTest : public testing::Test {
 protected:
  void SetUp() override { ResetPlatform(); }
  void TearDown() override { GuardFiles({}, {}); }
  ScratchDir scratch;
  std::string Path(const std::string& name) const { return scratch.path + "/" + name; }
};

TEST_F(FileOutputTest, TwoFilesOfOneInodeNumberOnTwoDevicesAreTwoFiles) {
  // The roots of pseudo file systems mounted side by side share inode
  // number 1. (A folder below the root: an emulator may show another root.)
  struct Pair {
    const char* folder;
    const char* guarded;
    const char* other;
  };
  // The first pair that fits is tested and ends the test; it fits when both folders exist with
  // equal inode numbers on different devices.
  for (const Pair& pair : {Pair{"/dev", "pts", "shm"}, Pair{"/", "proc", "sys"}}) {
    const std::string guarded = std::string(pair.folder) + "/" + pair.guarded;
    const std::string other = std::string(pair.folder) + "/" + pair.other;
    struct stat a {};
    struct stat b {};
    if (::stat(guarded.c_str(), &a) != 0 || ::stat(other.c_str(), &b) != 0 || a.st_ino != b.st_ino ||
        a.st_dev == b.st_dev)
      continue;
    EXPECT_NE(IdentifyFile(guarded), IdentifyFile(other));
    GuardFiles({pair.folder}, {pair.guarded});
    EXPECT_TRUE(Guarded(guarded)) << guarded;
    // A guard comparing inode numbers alone would take this folder for the guarded one.
    EXPECT_FALSE(Guarded(other)) << other;
    return;
  }
  GTEST_SKIP() << "needs two mounted roots of one inode number (/dev/pts and /dev/shm, or /proc and /sys)";
}

TEST_F(FileOutputTest, AGameFileThatIsALinkGuardsTheLinkAndItsFile) {
  std::filesystem::create_directories(Path("game"));
  std::filesystem::create_directories(Path("real"));
  std::filesystem::create_directories(Path("out/deep"));
  std::ofstream(Path("real/p1.dat")) << "planets";
  std::filesystem::create_symlink("../real/p1.dat", Path("game/pdata1.dat"));
  GuardFiles({Path("game")}, {"pdata1.dat"});
  // Another name of the link itself, whose text leads elsewhere from there.
  ASSERT_EQ(::linkat(AT_FDCWD, Path("game/pdata1.dat").c_str(), AT_FDCWD, Path("out/deep/again").c_str(), 0),
            0);
  // The hard link's text, read from out/deep, leads to out/real/p1.dat, which does not exist, so
  // only the identity of the link itself can refuse that name.
  for (const std::string& name : {Path("game/pdata1.dat"), Path("real/p1.dat"), Path("out/deep/again")})
    EXPECT_EQ(Report(name, "a report"), EACCES) << name;
  EXPECT_EQ(Contents(Path("real/p1.dat")), "planets");
  EXPECT_EQ(std::filesystem::read_symlink(Path("game/pdata1.dat")), "../real/p1.dat");
  EXPECT_FALSE(std::filesystem::exists(Path("out/real")));
  // The file the link leads to replaced where it lies, the link untouched:
  // the new one is the game's now.
  std::ofstream(Path("real/next.dat")) << "next turn";
  // The rename puts another inode under the old name; a guard that kept the inode seen at the
  // start would let the report through.
  std::filesystem::rename(Path("real/next.dat"), Path("real/p1.dat"));
  EXPECT_EQ(Report(Path("real/p1.dat"), "a report"), EACCES);
  EXPECT_EQ(Contents(Path("real/p1.dat")), "next turn");
}

TEST_F(FileOutputTest, AReplacedFileKeepsItsModeAndALinkStaysALink) {
  std::ofstream(Path("report.txt")) << "last week";
  // 0640 differs from the 0644 that a new file gets under the common umask 022, so the check below
  // shows that the mode was copied.
  ASSERT_EQ(::chmod(Path("report.txt").c_str(), 0640), 0);
  std::filesystem::create_symlink("report.txt", Path("latest"));
  ASSERT_EQ(Report(Path("latest"), "this week"), 0);
  EXPECT_EQ(Contents(Path("report.txt")), "this week");
  EXPECT_TRUE(std::filesystem::is_symlink(Path("latest")));
  struct stat info {};
  ASSERT_EQ(::stat(Path("report.txt").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  // A link to a name not there yet makes the file it names.
  std::filesystem::create_symlink("first.txt", Path("dangling"));
  // The first round reads the link and goes on to first.txt; the second finds no entry there and
  // creates it.
  ASSERT_EQ(Report(Path("dangling"), "new"), 0);
  EXPECT_EQ(Contents(Path("first.txt")), "new");
  EXPECT_TRUE(std::filesystem::is_symlink(Path("dangling")));
}

// A folder in which nothing may be made while the object lives: by its mode,
// or for a superuser, whom no mode stops, by the file system's immutable
// flag. `locked` tells whether either held.
struct LockedFolder {
  explicit LockedFolder(const std::string& path) : path(path) {
    if (::geteuid() != 0) {
      locked = ::chmod(path.c_str(), 0555) == 0;
      return;
    }
    int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    int flags = 0;
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
      flags |= FS_IMMUTABLE_FL;
      locked = immutable = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
  }
  // Undoes the lock the way it was made. This must happen before the scratch folder is removed,
  // and does: a local of the test body is destroyed before the fixture's members.
  ~LockedFolder() {
    if (!immutable) {
      ::chmod(path.c_str(), 0755);
      return;
    }
    int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    int flags = 0;
    if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
      flags &= ~FS_IMMUTABLE_FL;
      ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
    }
    if (fd >= 0) ::close(fd);
  }
  LockedFolder(const LockedFolder&) = delete;
  LockedFolder& operator=(const LockedFolder&) = delete;
  std::string path;
  bool locked = false;
  bool immutable = false;
};

TEST_F(FileOutputTest, AFileInAFolderWhereNothingMayBeMadeIsWrittenInPlace) {
  std::filesystem::create_directories(Path("locked"));
  const std::string name = Path("locked/report.txt");
  // 25 characters against the new 9: without the truncation a tail of the old text would remain.
  std::ofstream(name) << "an earlier, longer report";
  ASSERT_EQ(::chmod(name.c_str(), 0666), 0);
  // Locked only once the file exists. Making the temporary file then fails with EACCES or EPERM,
  // which sends CreateBeside to WriteInPlace.
  LockedFolder folder(Path("locked"));
  if (!folder.locked) GTEST_SKIP() << "cannot forbid making files in a folder here";
  EXPECT_EQ(Report(name, "this week"), 0);
  EXPECT_EQ(Contents(name), "this week");
}

TEST_F(FileOutputTest, AFileMadeUnderAGameNameLongAfterTheStartIsGuarded) {
  std::filesystem::create_directories(Path("game"));
  std::ofstream(Path("game/pdata1.dat")) << "planets";
  GuardFiles({Path("game")}, {"pdata1.dat", "gen1.dat"});
  // The directory's stamp settles; the guard then trusts it until it moves.
  std::this_thread::sleep_for(std::chrono::milliseconds(3100));
  // The wait exceeds 3 s because a stamp settles only when the whole seconds differ by more than
  // 2: changed at 10.0 and read at 12.9 gives 2, read at 13.1 gives 3.
  std::ofstream(Path("other.txt")) << "x";
  EXPECT_FALSE(Guarded(Path("other.txt")));
  std::ofstream(Path("game/gen1.dat")) << "made now";
  // The hard link lies outside the game folder under an unguarded name, so only its inode can give
  // it away.
  ASSERT_EQ(::link(Path("game/gen1.dat").c_str(), Path("hard").c_str()), 0);
  EXPECT_TRUE(Guarded(Path("hard")));
  EXPECT_EQ(Report(Path("hard"), "a report"), EACCES);
  EXPECT_EQ(Contents(Path("game/gen1.dat")), "made now");
}

TEST_F(FileOutputTest, ATerminalNamedAsAReportGetsNoControlFromTheGame) {
  int master = ::posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  ASSERT_EQ(::grantpt(master), 0);
  ASSERT_EQ(::unlockpt(master), 0);
  std::string terminal = ::ptsname(master);
  TextStream stream;
  CreateTextFile(stream, terminal);
  ASSERT_EQ(TakeIoResult(), 0);
  EXPECT_TRUE(stream.file.terminal);
  // ESC [6n asks a terminal for its cursor position, which it would send back as if typed.
  WriteLine(stream, "Zeta\x1b[6n");
  Close(stream);
  EXPECT_EQ(TakeIoResult(), 0);
  std::string got(256, '\0');
  ssize_t n = ::read(master, got.data(), got.size());
  ::close(master);
  ASSERT_GT(n, 0);
  got.resize(static_cast<std::size_t>(n));
  EXPECT_EQ(got.find('\x1b'), std::string::npos) << got;
  EXPECT_NE(got.find("Zeta\xe2\x86\x90[6n"), std::string::npos) << got;  // ESC's picture
}

}  // namespace

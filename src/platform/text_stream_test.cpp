#include "platform/text_stream.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <string>

#include "platform/fake/fake_platform.h"
#include "platform/io_result.h"
#include "scratch_dir.h"

namespace {

std::string FileText(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class TextStreamTest : public testing::Test {
 protected:
  void SetUp() override { ResetPlatform(); }
  // Resets again after the test, as a later test without this fixture would otherwise start with
  // the fake's changed settings.
  void TearDown() override { ResetPlatform(); }
  ScratchDir scratch;
};

TEST_F(TextStreamTest, FirstErrorIsHeldAndBlocksEveryStreamUntilTaken) {
  TextStream memory;
  OpenMemoryStream(memory);
  Fake().consoleWriteError = EIO;
  WriteLine(Console(), "lost");
  // With the console working again, only the pending error can stop the writes that follow.
  Fake().consoleWriteError = 0;
  SetIoError(ENOSPC);  // a later error does not replace the first
  WriteLine(memory, "also lost");
  WriteLine(Console(), "lost too");
  EXPECT_EQ(memory.buffer, "");
  EXPECT_EQ(Fake().screen, "");
  EXPECT_EQ(TakeIoResult(), EIO);
  EXPECT_EQ(TakeIoResult(), 0);
  WriteLine(memory, "kept");
  EXPECT_EQ(memory.buffer, "kept\r\n");
}

// The tests that end a child process sit in a *DeathTest suite, labelled
// "death" in CTest.
using TextStreamDeathTest = TextStreamTest;

TEST_F(TextStreamDeathTest, CheckedWriteEndsTheProgramWithTheErrorAsStatus) {
  Fake().consoleWriteError = ENOSPC;
  EXPECT_EXIT(CheckedWriteLine(Console(), "menu"), testing::ExitedWithCode(ENOSPC),
              "I/O error 28 \\(No space left on device\\)");
}

TEST_F(TextStreamDeathTest, UncheckedFailureEndsTheProgramAtTheNextCheckedWrite) {
  TextStream memory;
  OpenMemoryStream(memory);
  Fake().consoleWriteError = EIO;
  WriteLine(Console(), "message");
  Fake().consoleWriteError = 0;
  EXPECT_EXIT(CheckedWrite(memory, "row"), testing::ExitedWithCode(EIO), "I/O error 5");
}

TEST_F(TextStreamTest, FileGetsItsTextAtCloseAndIsEmptiedWhenCreated) {
  std::string name = scratch.path + "/report.txt";
  // The temporary stream closes at the end of this statement, so the old text is on disk before
  // the file is created anew. Its 40 bytes outlast the new 14, so any left over would show in the
  // comparison.
  std::ofstream(name) << "previous report, longer than the new one";
  TextStream file;
  CreateTextFile(file, name);
  ASSERT_EQ(file.kind, StreamKind::File);
  WriteLine(file, "line one");
  Write(file, "\x80\xff");  // 8-bit text passes unchanged
  WriteLine(file);
  Close(file);
  EXPECT_EQ(TakeIoResult(), 0);
  EXPECT_EQ(FileText(name), "line one\r\n\x80\xff\r\n");
  EXPECT_EQ(file.kind, StreamKind::Closed);
}

TEST_F(TextStreamTest, FileThatCannotBeCreatedHoldsItsErrno) {
  TextStream file;
  CreateTextFile(file, scratch.path + "/missing/report.txt");
  EXPECT_EQ(file.kind, StreamKind::Closed);
  EXPECT_EQ(TakeIoResult(), ENOENT);
}

TEST_F(TextStreamTest, FullDiskFailsAtTheWriteOutNotSilently) {
  TextStream file;
  // Linux opens this device normally but fails every write to it with ENOSPC; the row waits in the
  // buffer, so the error appears only at Close.
  CreateTextFile(file, "/dev/full");
  ASSERT_EQ(TakeIoResult(), 0);
  WriteLine(file, "row");
  Close(file);
  EXPECT_EQ(TakeIoResult(), ENOSPC);
}

TEST_F(TextStreamTest, PrinterIsCheckedOnceAJobAndGetsOneJobAtFlushOrClose) {
  TextStream printer;
  OpenPrinterStream(printer, PrintJobKind::Text, {"analysis", 4, 9});
  WriteLine(printer, "probe");
  Fake().printerReady = false;  // no second check within the job
  WriteLine(printer, "row");
  Close(printer);
  ASSERT_EQ(Fake().printerJobs.size(), 1u);
  EXPECT_EQ(Fake().printerJobs[0].bytes, "probe\r\nrow\r\n");
  EXPECT_EQ(Fake().printerJobs[0].description.report, "analysis");
  EXPECT_EQ(Fake().printerJobs[0].description.player, 4);
  EXPECT_EQ(Fake().printerJobs[0].description.turn, 9);
  EXPECT_EQ(TakeIoResult(), 0);

  // A new job checks again: the printer is off now.
  OpenPrinterStream(printer, PrintJobKind::Raw, {});
  Write(printer, "\x1B\x0F");
  EXPECT_EQ(TakeIoResult(), EIO);
  Flush(printer);
  EXPECT_EQ(Fake().printerJobs.size(), 1u);
}

TEST_F(TextStreamTest, RefusedPrinterJobIsAnError) {
  TextStream printer;
  OpenPrinterStream(printer, PrintJobKind::Raw, {});
  Fake().printerSubmitError = EIO;
  Write(printer, "\x1B\x4D");
  Flush(printer);
  EXPECT_EQ(TakeIoResult(), EIO);
}

TEST_F(TextStreamTest, ClosedStreamRefusesWrites) {
  TextStream closed;
  Write(closed, "x");
  EXPECT_EQ(TakeIoResult(), EBADF);
}

TEST(OutOfMemoryDeathTest, ReportsAndEndsWithEnomem) {
  EXPECT_EXIT(OutOfMemory(), testing::ExitedWithCode(ENOMEM), "out of memory");
}

}  // namespace

/*
 * Drives SelectOutputDevice against the fake platform: a test queues key presses and typed lines,
 * makes the call, then checks such things as the returned device, the screen text and what reached
 * the print job or file. Files are real ones in a scratch directory. Cases that end the program
 * run in a child process, so that their exit status can be checked.
 */
#include "output/output_device.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/fake/fake_platform.h"
#include "platform/guarded_files.h"
#include "platform/io_result.h"
#include "scratch_dir.h"

namespace {

const PrintJobDescription kJob = {"listing 4", 2, 42};

class OutputDeviceTest : public testing::Test {
 protected:
  // The fake platform is shared state reached through Fake(), so keys, screen text or printer
  // state left by one test could otherwise reach the next.
  void SetUp() override { ResetPlatform(); }
  ScratchDir scratch;
  // Must stay below `scratch`: members are initialised in declaration order and this one reads its
  // path.
  const std::string dir = scratch.path;
  ReportSink sink;
};

TEST_F(OutputDeviceTest, PromptsDifferByTheDevicesOffered) {
  // "s" is not accepted when the screen is not offered, so the question waits for "P".
  Fake().keys = Keys("sP");
  EXPECT_EQ(SelectOutputDevice(sink, kPrinterOrFile, kJob), OutputDevice::Printer);
  EXPECT_EQ(Fake().screen.rfind("Select output : (P)rinter or (F)ile :\r\n", 0), 0u);

  ResetPlatform();
  Fake().keys = Keys("xs");
  EXPECT_EQ(SelectOutputDevice(sink, kPrinterFileOrScreen, kJob), OutputDevice::Screen);
  EXPECT_EQ(Fake().screen, "Select output : (P)rinter, (F)ile or (S)creen \r\n");
  EXPECT_EQ(sink.stream.kind, StreamKind::Console);
}

TEST_F(OutputDeviceTest, SpecialKeysAreNoAnswerWhateverTheirCode) {
  // Delete's code is the letter S, Down's the letter P.
  Fake().keys = {SpecialKey('S'), SpecialKey('P'), CharacterKey('s')};
  EXPECT_EQ(SelectOutputDevice(sink, kPrinterFileOrScreen, kJob), OutputDevice::Screen);
  // The empty queue shows that both special keys were read and dropped before the "s" counted.
  EXPECT_TRUE(Fake().keys.empty());
}

TEST_F(OutputDeviceTest, PrinterGetsTheProbeLineFirst) {
  Fake().keys = Keys("p");
  SelectOutputDevice(sink, kPrinterFileOrScreen, kJob);
  WriteLine(sink.stream, "row");
  Close(sink.stream);
  ASSERT_EQ(Fake().printerJobs.size(), 1u);
  EXPECT_EQ(Fake().printerJobs[0].bytes, "\r\nrow\r\n");
  EXPECT_EQ(Fake().printerJobs[0].kind, PrintJobKind::Listing);
  EXPECT_EQ(PrintJobTitle(Fake().printerJobs[0].description), "starledger listing 4, player 2, turn 42");
}

TEST_F(OutputDeviceTest, PrinterOffAsksToProceedAndYesKeepsThePrinter) {
  Fake().printerReady = false;
  // "p" picks the printer; at "Proceed ?" the "q" is no answer and "y" goes on.
  Fake().keys = Keys("pqy");
  EXPECT_EQ(SelectOutputDevice(sink, kPrinterFileOrScreen, kJob), OutputDevice::Printer);
  EXPECT_NE(Fake().screen.find("I/O error ! (printer may be turned off)\r\nProceed ?\r\n"),
            std::string::npos);
  // The failed probe's error has been taken, so it cannot be mistaken for a failure of a later
  // write.
  EXPECT_EQ(PendingIoError(), 0);
  // Switched on in the meantime: the listing prints without the failed probe.
  Fake().printerReady = true;
  WriteLine(sink.stream, "header");
  Close(sink.stream);
  ASSERT_EQ(Fake().printerJobs.size(), 1u);
  EXPECT_EQ(Fake().printerJobs[0].bytes, "header\r\n");
}

// The tests that end a child process sit in a *DeathTest suite, labelled
// "death" in CTest.
using OutputDeviceDeathTest = OutputDeviceTest;

TEST_F(OutputDeviceDeathTest, PrinterOffAndNoEndsTheProgramWithStatusZero) {
  Fake().printerReady = false;
  Fake().keys = Keys("pn");
  EXPECT_EXIT(SelectOutputDevice(sink, kPrinterFileOrScreen, kJob), testing::ExitedWithCode(0), "");
}

TEST_F(OutputDeviceTest, FileNameIsAskedAgainWhenEmptyAndTheFileIsEmptied) {
  std::string name = dir + "/report.txt";
  // The temporary stream closes at the end of the statement, so the old text is in the file before
  // it is created anew.
  std::ofstream(name) << "old contents";
  Fake().keys = Keys("f");
  Fake().lines = {"", name};
  EXPECT_EQ(SelectOutputDevice(sink, kPrinterOrFile, kJob), OutputDevice::File);
  EXPECT_EQ(Fake().screen, "Select output : (P)rinter or (F)ile :\r\nName:\r\nName:" + name + "\r\n");
  Close(sink.stream);
  std::ifstream in(name);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "");
  // One limit for each name prompt, the empty answer included.
  EXPECT_EQ(Fake().lineLimits, (std::vector<std::size_t>{79, 79}));
}

TEST_F(OutputDeviceTest, FileThatCannotBeCreatedOffersAnotherTry) {
  Fake().keys = Keys("fy");
  // The first name's directory does not exist, so creation fails; "y" then leads to the second
  // name.
  Fake().lines = {dir + "/missing/report.txt", dir + "/ok.txt"};
  EXPECT_EQ(SelectOutputDevice(sink, kPrinterFileOrScreen, kJob), OutputDevice::File);
  EXPECT_NE(Fake().screen.find("I/O error 2 !\r\nTry again ?\r\nName:"), std::string::npos);
  Close(sink.stream);
  EXPECT_EQ(access((dir + "/ok.txt").c_str(), F_OK), 0);
}

TEST_F(OutputDeviceTest, GameFileIsRefusedAsACreationFailureAndKept) {
  const std::string gameFile = dir + "/gen2.dat";
  std::ofstream(gameFile) << "password";
  GuardFiles({dir}, {"gen2.dat"});
  Fake().keys = Keys("fy");
  Fake().lines = {gameFile, dir + "/ok.txt"};
  EXPECT_EQ(SelectOutputDevice(sink, kPrinterOrFile, kJob), OutputDevice::File);
  EXPECT_NE(Fake().screen.find("Name:" + gameFile + "\r\nI/O error 13 !\r\nTry again ?\r\nName:"),
            std::string::npos);
  Close(sink.stream);
  std::ifstream in(gameFile);
  // The unchanged text shows that the refusal came before the file could be emptied.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "password");
}

TEST_F(OutputDeviceDeathTest, FileThatCannotBeCreatedAndNoEndsTheProgram) {
  Fake().keys = Keys("fn");
  Fake().lines = {dir + "/missing/report.txt"};
  EXPECT_EXIT(SelectOutputDevice(sink, kPrinterFileOrScreen, kJob), testing::ExitedWithCode(0), "");
}

}  // namespace

/*
 * Runs the recorder through RecordPlayerTurn and judges it by the outcome it returns and by what
 * then stands on disk. Each test writes player 2's files into a scratch game folder that is the
 * current directory, records, and compares folder listings or file contents. Time matters: files
 * written a moment ago have no settled fingerprints and are compared by their digests, while files
 * left alone long enough can be matched by fingerprints without being read. Tests of the second
 * path therefore call LetSettle before they record.
 */
#include "history/turn_recording.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <thread>

#include "history/history_test_game.h"
#include "history/recorded_turns.h"
#include "scratch_dir.h"

namespace {

namespace fs = std::filesystem;

// Binary, so that no line ending is translated before a comparison. A file that cannot be opened
// gives an empty string.
std::string FileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteText(const fs::path& path, const std::string& text) {
  // The temporary stream closes at the end of the statement, so the next line of a test already
  // finds the whole text.
  std::ofstream(path, std::ios::binary) << text;
}

// A set, because directory order is unspecified. Names with a leading dot are included, so a
// leftover ".new-" or ".old-" entry makes an exact comparison fail.
std::set<std::string> Names(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

// What a turn recorded from fresh files holds. FINGERPRINTS is absent, so an exact comparison with
// this set suits only files that had not settled when recorded.
const std::set<std::string> kTurnFiles = {"pdata2.dat", "ship2.dat", "bdata2.dat", "gen2.dat", "SHA256SUMS"};

class TurnRecordingTest : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directory(gameDir);
    inside.emplace(gameDir);
    // Only names the history; the recorder makes the folder when it first writes, which lets tests
    // check that a refused run created nothing.
    place = ScratchHistory(historyRoot);
  }
  RecordingOutcome Record() { return RecordPlayerTurn(place, 2); }
  fs::path PlayerFolder() {
    std::string real;
    auto game = CurrentGame(place, real);
    return fs::path(GameFolder(place, *game)) / "player-2";
  }
  ScratchDir scratch;
  // This and historyRoot are built from scratch.path, so `scratch` must be declared before them.
  const std::string gameDir = scratch.path + "/game";
  const std::string historyRoot = scratch.path + "/history";
  std::optional<InsideDir> inside;
  HistoryPlace place;
};

TEST_F(TurnRecordingTest, KeepsTheFourFilesByteForByteWithTheirDigests) {
  WritePlayerTwoTurn(gameDir, 7);
  RecordingOutcome outcome = Record();
  ASSERT_EQ(outcome.result, Recording::Recorded) << outcome.problem;
  EXPECT_EQ(outcome.turn, 7);
  const fs::path turn = PlayerFolder() / "turn-7";
  EXPECT_EQ(fs::path(outcome.folder), turn);
  EXPECT_EQ(Names(turn), kTurnFiles);
  for (const char* name : {"pdata2.dat", "ship2.dat", "bdata2.dat", "gen2.dat"})
    EXPECT_EQ(FileText(turn / name), FileText(fs::path(gameDir) / name)) << name;
  EXPECT_TRUE(IsWholeTurn(turn.string()));
  // The identity file lies two levels above the turn, in the game's folder, and holds the game's
  // key and a newline.
  EXPECT_EQ(FileText(turn.parent_path().parent_path() / "game.txt"),
            "path " + fs::canonical(gameDir).string() + "\n");
}

TEST_F(TurnRecordingTest, TheSameBytesAgainAreNeitherReadNorWritten) {
  WritePlayerTwoTurn(gameDir, 7);
  ASSERT_EQ(Record().result, Recording::Recorded);
  // Spoil the kept copy: were it read or written again, this would show.
  const fs::path kept = PlayerFolder() / "turn-7" / "pdata2.dat";
  WriteText(kept, "spoilt");
  // The kept SHA256SUMS is untouched and still equals the digests of the game's files, which is
  // all this path compares; the kept pdata2.dat is not opened.
  EXPECT_EQ(Record().result, Recording::Kept);
  EXPECT_EQ(FileText(kept), "spoilt");
}

TEST_F(TurnRecordingTest, TheSameTurnWithOtherBytesReplacesTheKeptOne) {
  WritePlayerTwoTurn(gameDir, 7, 100);
  ASSERT_EQ(Record().result, Recording::Recorded);
  WritePlayerTwoTurn(gameDir, 7, 555);  // the host ran the turn again
  // The new folder cannot be renamed onto the filled turn-7 and the digests differ, so the kept
  // turn is moved aside as ".old-7.…", the new one takes its name and the old one is removed.
  RecordingOutcome outcome = Record();
  EXPECT_EQ(outcome.result, Recording::Replaced) << outcome.problem;
  EXPECT_EQ(FileText(PlayerFolder() / "turn-7" / "pdata2.dat"), FileText(fs::path(gameDir) / "pdata2.dat"));
  EXPECT_TRUE(IsWholeTurn((PlayerFolder() / "turn-7").string()));
  // Neither the work folder nor the turn moved aside may remain.
  EXPECT_EQ(Names(PlayerFolder()), std::set<std::string>{"turn-7"});
}

TEST_F(TurnRecordingTest, EachTurnHasAFolderOfItsOwn) {
  for (int turn : {7, 8, 10}) {
    WritePlayerTwoTurn(gameDir, turn, turn * 10);
    ASSERT_EQ(Record().result, Recording::Recorded) << turn;
  }
  EXPECT_EQ(Names(PlayerFolder()), (std::set<std::string>{"turn-7", "turn-8", "turn-10"}));
  EXPECT_EQ(FileText(PlayerFolder() / "turn-8" / "pdata2.dat").size(), 2u + PlanetRecord::kSize);
}

TEST_F(TurnRecordingTest, AGameNameTellsTheGameApartInsteadOfItsFolder) {
  WritePlayerTwoTurn(gameDir, 7);
  place.gameName = "campaign";
  RecordingOutcome outcome = Record();
  ASSERT_EQ(outcome.result, Recording::Recorded);
  // Up from the turn's folder past the player's folder to the game's.
  const fs::path gameFolder = fs::path(outcome.folder).parent_path().parent_path();
  // Nine characters are "campaign" and the dash; what follows the dash is left open here.
  EXPECT_EQ(gameFolder.filename().string().substr(0, 9), "campaign-");
  EXPECT_EQ(FileText(gameFolder / "game.txt"), "name campaign\n");
}

// Windows keeps a folder's files private by the access list of the user's
// profile, which the folder takes from above; its modes say nothing.
#ifndef _WIN32
TEST_F(TurnRecordingTest, FoldersAndFilesAreTheOwnersAlone) {
  WritePlayerTwoTurn(gameDir, 7);
  // With no mask a folder or file gets exactly the mode it was created with, so 0700 and 0600 must
  // come from the recorder itself.
  mode_t previous = umask(0);  // the modes must not rest on the user's umask
  RecordingOutcome outcome = Record();
  // Restored before the first assertion, since a fatal one would leave the whole process without a
  // mask.
  umask(previous);
  ASSERT_EQ(outcome.result, Recording::Recorded);
  auto mode = [](const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(stat(path.c_str(), &info), 0) << path;
    // Drops the file type and keeps the permission bits together with setuid, setgid and sticky.
    return info.st_mode & 07777;
  };
  const fs::path turn = outcome.folder;
  // Climbs from the turn up to and including the history's root, and stops at the scratch folder,
  // which the recorder did not make.
  for (fs::path folder = turn; folder != fs::path(historyRoot).parent_path(); folder = folder.parent_path())
    EXPECT_EQ(mode(folder), 0700u) << folder;
  for (const std::string& name : kTurnFiles) EXPECT_EQ(mode(turn / name), 0600u) << name;
  EXPECT_EQ(mode(turn.parent_path().parent_path() / "game.txt"), 0600u);
}

TEST_F(TurnRecordingTest, AHistoryReachedThroughALinkIntoTheGameIsRefused) {
  WritePlayerTwoTurn(gameDir, 7);
  fs::create_directory(gameDir + "/inside");
  fs::create_directory_symlink(gameDir + "/inside", scratch.path + "/link");
  // As text this path does not begin with the game's folder; only once the link is resolved does
  // it turn out to lie in it.
  place = ScratchHistory(scratch.path + "/link/history");
  RecordingOutcome outcome = Record();
  EXPECT_EQ(outcome.result, Recording::Failed);
  EXPECT_TRUE(fs::is_empty(gameDir + "/inside"));
}
#endif

TEST_F(TurnRecordingTest, NeverWritesInsideTheGameFolder) {
  WritePlayerTwoTurn(gameDir, 7);
  // The game's folder itself, a folder in it that does not exist yet, and a deeper one with a
  // trailing slash: the first is caught by equality, the others by the prefix followed by a
  // separator.
  for (const std::string& root : {gameDir, gameDir + "/history", gameDir + "/a/b/"}) {
    SCOPED_TRACE(root);
    place = ScratchHistory(root);
    RecordingOutcome outcome = Record();
    EXPECT_EQ(outcome.result, Recording::Failed);
    EXPECT_NE(outcome.problem.find("inside the game's folder"), std::string::npos) << outcome.problem;
    // The refusal has to come before any folder is made, or "history" or "a" would show up here.
    EXPECT_EQ(Names(gameDir), (std::set<std::string>{"pdata2.dat", "ship2.dat", "bdata2.dat", "gen2.dat"}));
  }
}

TEST_F(TurnRecordingTest, AFailureLeavesTheEarlierTurnsAsTheyWere) {
  WritePlayerTwoTurn(gameDir, 7);
  ASSERT_EQ(Record().result, Recording::Recorded);
  const fs::path player = PlayerFolder();
  const std::string kept = FileText(player / "turn-7" / "pdata2.dat");
  // A read-only history, and the host ran turn 7 again.
  WritePlayerTwoTurn(gameDir, 7, 999);
  // The folder can still be listed and entered, so the run gets as far as making its work folder
  // and fails there, before the kept turn is touched.
  fs::permissions(player, fs::perms::owner_read | fs::perms::owner_exec);
  RecordingOutcome outcome = Record();
  // Given back before any check, as a fatal assertion or the skip would otherwise leave a folder
  // whose contents cannot be removed.
  fs::permissions(player, fs::perms::owner_all);
  // Permission bits do not stop a privileged user; the recording then succeeds and there is no
  // failure to examine.
  if (outcome.result != Recording::Failed)
    GTEST_SKIP() << "this user writes into a read-only folder (the end-to-end tests mount one)";
  EXPECT_NE(outcome.problem.find(player.string()), std::string::npos) << outcome.problem;
  EXPECT_EQ(FileText(player / "turn-7" / "pdata2.dat"), kept);
  EXPECT_EQ(Names(player), std::set<std::string>{"turn-7"});
}

TEST_F(TurnRecordingTest, AHistoryThatCannotBeMadeIsAFailureWithItsReason) {
  WritePlayerTwoTurn(gameDir, 7);
  WriteText(historyRoot, "a file where the folder belongs");
  RecordingOutcome outcome = Record();
  EXPECT_EQ(outcome.result, Recording::Failed);
  EXPECT_NE(outcome.problem.find(historyRoot), std::string::npos) << outcome.problem;
  // The warning can name turn 7 because the game's files are read before the failure is returned.
  // The 21 characters are the text up to the reason.
  EXPECT_EQ(RecordingWarning(outcome).substr(0, 21), "turn 7 not recorded: ");
}

TEST_F(TurnRecordingTest, AMissingPlayerFileIsAFailure) {
  WritePlayerTwoTurn(gameDir, 7);
  fs::remove(gameDir + "/bdata2.dat");
  RecordingOutcome outcome = Record();
  EXPECT_EQ(outcome.result, Recording::Failed);
  EXPECT_NE(outcome.problem.find("bdata2.dat"), std::string::npos);
  // The four files are read before any folder is made, so an unreadable one leaves no trace of a
  // history.
  EXPECT_FALSE(fs::exists(historyRoot));
}

TEST_F(TurnRecordingTest, NoPlaceRecordsNothingAndSaysWhyOnlyWhenOneWasWanted) {
  WritePlayerTwoTurn(gameDir, 7);
  // An empty root ends the run at once with Off. The reason is copied from place.missing, and
  // while that is empty there is no warning.
  place.root.clear();
  RecordingOutcome off = Record();
  EXPECT_EQ(off.result, Recording::Off);
  EXPECT_EQ(RecordingWarning(off), "");
  place.missing = "no folder";
  EXPECT_EQ(RecordingWarning(Record()), "nothing recorded: no folder");
  EXPECT_FALSE(fs::exists(historyRoot));
}

// What a run killed between moving the kept turn aside and putting the new
// one in its place leaves: the kept turn comes back, whole; a half-removed
// one does not.
TEST_F(TurnRecordingTest, AKilledRunsTurnMovedAsideComesBackWhole) {
  WritePlayerTwoTurn(gameDir, 7);
  ASSERT_EQ(Record().result, Recording::Recorded);
  WritePlayerTwoTurn(gameDir, 9);
  ASSERT_EQ(Record().result, Recording::Recorded);
  const fs::path player = PlayerFolder();
  // Named as the recorder names a turn moved aside: prefix, turn, process number, count. The
  // tidying reads the turn as the text up to the first dot, here 7.
  fs::rename(player / "turn-7", player / ".old-7.99999.1");
  fs::rename(player / "turn-9", player / ".old-9.99999.2");
  // Without its digests turn 9 no longer counts as whole, so it is deleted instead of being
  // renamed back.
  fs::remove(player / ".old-9.99999.2" / "SHA256SUMS");
  WritePlayerTwoTurn(gameDir, 8);
  // Recording any turn of this player tidies the folder first, so turn 8 is enough to bring turn 7
  // back.
  ASSERT_EQ(Record().result, Recording::Recorded);
  EXPECT_EQ(Names(player), (std::set<std::string>{"turn-7", "turn-8"}));
  EXPECT_TRUE(IsWholeTurn((player / "turn-7").string()));
}

// Game files whose last change lies beyond the time within which their
// fingerprints are not trusted.
void LetSettle() { std::this_thread::sleep_for(std::chrono::milliseconds(2200)); }

TEST_F(TurnRecordingTest, FreshFilesAreKeptByTheirDigestsAndGetNoFingerprints) {
  WritePlayerTwoTurn(gameDir, 7);
  ASSERT_EQ(Record().result, Recording::Recorded);
  RecordingOutcome again = Record();
  EXPECT_EQ(again.result, Recording::Kept);
  // Written a moment ago: a rewrite within the time granularity could keep
  // every fact the file system tells.
  EXPECT_FALSE(again.byFingerprints);
  EXPECT_EQ(Names(PlayerFolder() / "turn-7"), kTurnFiles);
}

TEST_F(TurnRecordingTest, SettledFilesAreKeptByFingerprintsThatVouchForTheKeptDigests) {
  WritePlayerTwoTurn(gameDir, 7);
  LetSettle();
  ASSERT_EQ(Record().result, Recording::Recorded);
  const fs::path turn = PlayerFolder() / "turn-7";
  // Asserted first because the rest depends on it: a turn gets this file only when all four game
  // files had settled before they were read.
  ASSERT_TRUE(fs::exists(turn / "FINGERPRINTS"));
  RecordingOutcome again = Record();
  EXPECT_EQ(again.result, Recording::Kept);
  EXPECT_TRUE(again.byFingerprints);
  EXPECT_EQ(again.turn, 7);
  EXPECT_EQ(fs::path(again.folder), turn);
  // Another run's turn in its place (other digests) under the fingerprints
  // of these files: the fingerprints vouch for other digests, so the files
  // are read, and they replace it.
  const std::string keptDigests = FileText(turn / "SHA256SUMS");
  std::string otherDigests = keptDigests;
  // Changes one digit and keeps the length, whatever the digit was: 0 becomes 1, anything else
  // becomes 0.
  otherDigests[0] = otherDigests[0] == '0' ? '1' : '0';
  WriteText(turn / "SHA256SUMS", otherDigests);
  RecordingOutcome replacing = Record();
  EXPECT_EQ(replacing.result, Recording::Replaced);
  EXPECT_FALSE(replacing.byFingerprints);
  EXPECT_EQ(FileText(turn / "SHA256SUMS"), keptDigests);
  // The replacing run stored its own fingerprints with the turn, so the quick path works again.
  EXPECT_TRUE(Record().byFingerprints);
}

TEST_F(TurnRecordingTest, ATurnFoundKeptByItsDigestsGetsTheFingerprintsOnceSettled) {
  WritePlayerTwoTurn(gameDir, 7);
  ASSERT_EQ(Record().result, Recording::Recorded);
  const fs::path turn = PlayerFolder() / "turn-7";
  LetSettle();
  // The fingerprints are settled now, but the turn has none to compare with. The files are read
  // once more, the digests match, and the fingerprints are then put beside them for the next run.
  RecordingOutcome byDigests = Record();
  EXPECT_EQ(byDigests.result, Recording::Kept);
  EXPECT_FALSE(byDigests.byFingerprints);
  EXPECT_TRUE(fs::exists(turn / "FINGERPRINTS"));
  EXPECT_TRUE(Record().byFingerprints);
  // Nothing left beside the turns.
  EXPECT_EQ(Names(PlayerFolder()), std::set<std::string>{"turn-7"});
}

}  // namespace

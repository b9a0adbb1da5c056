#include "history/turn_recording.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>

#include "gamedata/player_layouts.h"
#include "history/recorded_turns.h"
#include "platform/game_files.h"
#include "platform/history_files.h"

namespace {

// Far beyond any game file (the largest holds 32767 records of 156 bytes).
constexpr std::size_t kMostFileBytes = std::size_t{16} << 20;
// Work a run left behind when it was killed; a run takes milliseconds.
constexpr std::int64_t kStaleSeconds = 3600;
// Tries against other runs that record the same turn at the same moment.
constexpr int kAttempts = 4;

constexpr char kNewPrefix[] = ".new-";
constexpr char kOldPrefix[] = ".old-";

// The turn as read from the game's folder.
struct SeenTurn {
  int turn = 0;
  std::array<std::string, 4> names;
  std::array<std::string, 4> bytes;
  std::string digests;
  // The fingerprints taken before the files were read, with these digests
  // (FINGERPRINTS); empty when one of them was not settled.
  std::string fingerprints;
};

std::string ErrorText(int error) { return std::strerror(error); }

std::string Problem(const std::string& path, int error) { return path + ": " + ErrorText(error); }

// The four files' fingerprints, a line "NAME FACTS" each; nothing when one
// cannot be told or is not settled, so that no match is trusted.
std::optional<std::string> SettledFingerprints(int player) {
  std::string text;
  for (PlayerFile file : kRecordedFiles) {
    const std::string name = PlayerFileName(file, player);
    auto fingerprint = FingerprintFile(name);
    if (!fingerprint || !fingerprint->settled) return std::nullopt;
    text += name + " " + fingerprint->facts + "\n";
  }
  return text;
}

// `fingerprints` were taken before the files were read: a file written after
// its fingerprint was taken shows another one at the next run.
std::optional<SeenTurn> ReadSeenTurn(int player, const std::optional<std::string>& fingerprints,
                                     std::string& problem) {
  SeenTurn seen;
  for (std::size_t i = 0; i < kRecordedFiles.size(); ++i) {
    seen.names[i] = PlayerFileName(kRecordedFiles[i], player);
    auto bytes = ReadGameFile(seen.names[i], kMostFileBytes + 1);
    if (!bytes || bytes->size() > kMostFileBytes) {
      problem = "cannot read " + seen.names[i] + " again";
      return std::nullopt;
    }
    seen.bytes[i].assign(bytes->begin(), bytes->end());
  }
  const std::string& gen = seen.bytes[3];
  if (gen.size() < GenRecord::kSize) {
    problem = seen.names[3] + " is too short";
    return std::nullopt;
  }
  GenRecord record;
  std::memcpy(record.bytes.data(), gen.data(), GenRecord::kSize);
  seen.turn = record.turnNumber();
  seen.digests = DigestsText(seen.names, seen.bytes);
  if (fingerprints) seen.fingerprints = *fingerprints + seen.digests;
  return seen;
}

// A name beside the turns that no other run uses: this process's number and
// a count.
std::string WorkName(const std::string& playerFolder, const std::string& prefix) {
  static std::uint64_t made = 0;
  return JoinPath(playerFolder, prefix + std::to_string(ProcessNumber()) + "." + std::to_string(++made));
}

std::string SmallFile(const std::string& path) {
  auto bytes = ReadGameFile(path, 4096);
  if (!bytes) return {};
  return std::string(bytes->begin(), bytes->end());
}

std::string KeptDigests(const std::string& turnFolder) {
  return SmallFile(JoinPath(turnFolder, kDigestsFile));
}

// Whether the turn kept in `turnFolder` has the files of `fingerprints`:
// they are those it kept fingerprints of, and those fingerprints vouch for
// the digests the turn holds (a turn put in its place by another run since
// holds others).
bool FingerprintsMatch(const std::string& turnFolder, const std::string& fingerprints) {
  const std::string kept = SmallFile(JoinPath(turnFolder, kFingerprintsFile));
  if (kept.size() <= fingerprints.size() || !kept.starts_with(fingerprints)) return false;
  return kept.substr(fingerprints.size()) == KeptDigests(turnFolder);
}

// Puts the fingerprints of a turn found kept by its digests beside it, so
// that the next run need not read the files; written beside and renamed over
// the old ones. A failure only costs the next run the reading.
void KeepFingerprints(const std::string& playerFolder, const std::string& turnFolder, const SeenTurn& seen) {
  if (seen.fingerprints.empty() || SmallFile(JoinPath(turnFolder, kFingerprintsFile)) == seen.fingerprints)
    return;
  const std::string scratch = WorkName(playerFolder, kNewPrefix);
  if (WritePrivateFile(scratch, seen.fingerprints) != 0 ||
      RenameOverFile(scratch, JoinPath(turnFolder, kFingerprintsFile)) != 0)
    RemoveFile(scratch);
}

// Removes a folder of the history's own making: files only, then itself
// (or the file of that name: fingerprints a killed run left half-placed).
void RemoveTurnFolder(const std::string& folder) {
  if (!IsFolder(folder)) {
    RemoveFile(folder);
    return;
  }
  if (auto names = FolderEntries(folder))
    for (const std::string& name : *names) RemoveFile(JoinPath(folder, name));
  RemoveEmptyFolder(folder);
}

// What killed runs left in the player's folder: a turn moved aside to be
// replaced comes back when no turn took its place; the rest goes. The latest
// turn recorded, as the listing shows it.
std::optional<int> TidyPlayerFolder(const std::string& playerFolder) {
  auto names = FolderEntries(playerFolder);
  if (!names) return std::nullopt;
  std::optional<int> latest;
  for (const std::string& name : *names) {
    const std::string path = JoinPath(playerFolder, name);
    if (auto recorded = TurnOfFolderName(name)) {
      if (!latest || *recorded > *latest) latest = recorded;
    } else if (name.starts_with(kOldPrefix)) {
      std::string rest = name.substr(std::strlen(kOldPrefix));
      std::optional<int> turn = TurnOfFolderName("turn-" + rest.substr(0, rest.find('.')));
      if (turn && IsWholeTurn(path) && RenameEntry(path, JoinPath(playerFolder, TurnFolderName(*turn))) == 0)
        continue;
      RemoveTurnFolder(path);
    } else if (name.starts_with(kNewPrefix)) {
      auto age = SecondsSinceChanged(path);
      if (age && *age > kStaleSeconds) RemoveTurnFolder(path);
    }
  }
  return latest;
}

// A new folder for the turn to be written, beside the turns.
std::optional<std::string> MakeWorkFolder(const std::string& playerFolder, std::string& problem) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string path = WorkName(playerFolder, kNewPrefix);
    int error = MakePrivateFolder(path);
    if (error == 0) return path;
    if (error != EEXIST) {
      problem = Problem(path, error);
      return std::nullopt;
    }
  }
  problem = playerFolder + ": no free name for a new turn";
  return std::nullopt;
}

// Moves the kept turn aside, under a name that says which turn it is; its
// new name, or nothing (with `error` set; ENOENT: another run moved it).
std::optional<std::string> MoveAside(const std::string& playerFolder, const std::string& turnFolder, int turn,
                                     int& error) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string aside = WorkName(playerFolder, kOldPrefix + std::to_string(turn) + ".");
    error = RenameEntry(turnFolder, aside);
    if (error == 0) return aside;
    if (error != EEXIST) return std::nullopt;
  }
  return std::nullopt;
}

// The turn written whole into a new folder, its digests last.
std::optional<std::string> WriteNewTurn(const std::string& playerFolder, const SeenTurn& seen,
                                        std::string& problem) {
  auto folder = MakeWorkFolder(playerFolder, problem);
  if (!folder) return std::nullopt;
  int error = 0;
  std::string failed;
  for (std::size_t i = 0; i < seen.names.size() && error == 0; ++i) {
    failed = JoinPath(*folder, seen.names[i]);
    error = WritePrivateFile(failed, seen.bytes[i]);
  }
  if (error == 0 && !seen.fingerprints.empty()) {
    failed = JoinPath(*folder, kFingerprintsFile);
    error = WritePrivateFile(failed, seen.fingerprints);
  }
  if (error == 0) {
    failed = JoinPath(*folder, kDigestsFile);
    error = WritePrivateFile(failed, seen.digests);
  }
  if (error == 0) {
    failed = *folder;
    error = SyncFolder(*folder);
  }
  if (error != 0) {
    problem = Problem(failed, error);
    RemoveTurnFolder(*folder);
    return std::nullopt;
  }
  return folder;
}

// Puts the new folder in the turn's place; the turn kept there with other
// bytes is moved aside first and removed once the new one stands.
Recording PlaceNewTurn(const std::string& playerFolder, const std::string& newFolder, const SeenTurn& seen,
                       std::string& problem) {
  const std::string turnFolder = JoinPath(playerFolder, TurnFolderName(seen.turn));
  bool replaced = false;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    int error = RenameEntry(newFolder, turnFolder);
    if (error == 0) {
      SyncFolder(playerFolder);
      return replaced ? Recording::Replaced : Recording::Recorded;
    }
    if (error != EEXIST && error != ENOTEMPTY) {
      problem = Problem(turnFolder, error);
      return Recording::Failed;
    }
    // Another run may have put the same turn there a moment ago.
    if (KeptDigests(turnFolder) == seen.digests) {
      RemoveTurnFolder(newFolder);
      return Recording::Kept;
    }
    auto aside = MoveAside(playerFolder, turnFolder, seen.turn, error);
    if (!aside && error == ENOENT) continue;  // another run moved it aside first
    if (!aside) {
      problem = Problem(turnFolder, error);
      return Recording::Failed;
    }
    replaced = true;
    error = RenameEntry(newFolder, turnFolder);
    if (error == 0) {
      SyncFolder(playerFolder);
      RemoveTurnFolder(*aside);
      return Recording::Replaced;
    }
    // The kept turn goes back unless another run's turn stands there now.
    if (RenameEntry(*aside, turnFolder) != 0) RemoveTurnFolder(*aside);
    if (error != EEXIST && error != ENOTEMPTY) {
      problem = Problem(turnFolder, error);
      return Recording::Failed;
    }
  }
  problem = turnFolder + ": other runs keep replacing it";
  return Recording::Failed;
}

// Whether `inner` is `folder` or lies inside it (both resolved).
bool IsInside(const std::string& inner, const std::string& folder) {
  if (inner == folder) return true;
  if (!inner.starts_with(folder)) return false;
  char next = inner[folder.size()];
  char last = folder.back();
  return next == '/' || next == '\\' || last == '/' || last == '\\';
}

RecordingOutcome Failed(RecordingOutcome outcome, std::string problem) {
  outcome.result = Recording::Failed;
  outcome.problem = std::move(problem);
  return outcome;
}

}  // namespace

RecordingOutcome RecordTurn(const HistoryPlace& place, const GameIdentity& game, const std::string& gamePath,
                            int player) {
  RecordingOutcome outcome;
  if (place.root.empty()) {
    outcome.problem = place.missing;
    return outcome;
  }
  // Taken before a byte is read (see ReadSeenTurn).
  const std::optional<std::string> fingerprints = SettledFingerprints(player);

  // The history is as secret as the game, and never part of it.
  const std::string resolvedRoot = ResolvedPath(place.root);
  std::string misplaced;
  if (resolvedRoot.empty())
    misplaced = place.root + ": cannot be found";
  else if (!gamePath.empty() && IsInside(resolvedRoot, gamePath))
    misplaced = place.root + " lies inside the game's folder";

  // Named as the user named the history, so that a message says it so.
  const std::string gameFolder = GameFolder(place, game);
  const std::string playerFolder = JoinPath(gameFolder, PlayerFolderName(player));
  if (misplaced.empty()) {
    // Put right first what a killed run left (a listing of a small folder).
    std::optional<int> latest = TidyPlayerFolder(playerFolder);
    // The files of the latest turn, unchanged since: nothing to read.
    if (latest && fingerprints) {
      const std::string latestFolder = JoinPath(playerFolder, TurnFolderName(*latest));
      if (FingerprintsMatch(latestFolder, *fingerprints)) {
        outcome.result = Recording::Kept;
        outcome.turn = *latest;
        outcome.folder = latestFolder;
        outcome.byFingerprints = true;
        return outcome;
      }
    }
  }

  std::string problem;
  auto seen = ReadSeenTurn(player, fingerprints, problem);
  if (!seen) return Failed(outcome, problem);
  outcome.turn = seen->turn;
  if (!misplaced.empty()) return Failed(outcome, misplaced);
  const std::string turnFolder = JoinPath(playerFolder, TurnFolderName(seen->turn));
  outcome.folder = turnFolder;
  if (KeptDigests(turnFolder) == seen->digests) {
    KeepFingerprints(playerFolder, turnFolder, *seen);
    outcome.result = Recording::Kept;
    return outcome;
  }
  if (int error = MakePrivateFolders(playerFolder); error != 0)
    return Failed(outcome, Problem(playerFolder, error));
  const std::string identity = JoinPath(gameFolder, kGameIdentityFile);
  if (!IsRegularFile(identity)) {
    // Written beside and renamed, as a turn: whole or not at all.
    std::string scratch =
        JoinPath(gameFolder, std::string(".") + kGameIdentityFile + "." + std::to_string(ProcessNumber()));
    RemoveFile(scratch);
    if (WritePrivateFile(scratch, game.key + "\n") == 0 && RenameEntry(scratch, identity) != 0)
      RemoveFile(scratch);
  }
  auto newFolder = WriteNewTurn(playerFolder, *seen, problem);
  if (!newFolder) return Failed(outcome, problem);
  outcome.result = PlaceNewTurn(playerFolder, *newFolder, *seen, problem);
  if (outcome.result == Recording::Failed) {
    RemoveTurnFolder(*newFolder);
    outcome.problem = problem;
  }
  return outcome;
}

RecordingOutcome RecordPlayerTurn(const HistoryPlace& place, int player) {
  if (place.root.empty()) return RecordTurn(place, {}, {}, player);
  std::string gamePath;
  auto game = CurrentGame(place, gamePath);
  if (!game) {
    RecordingOutcome outcome;
    outcome.result = Recording::Failed;
    outcome.problem = "the game's folder cannot be found by its path";
    return outcome;
  }
  return RecordTurn(place, *game, gamePath, player);
}

std::string RecordingWarning(const RecordingOutcome& outcome) {
  if (outcome.result == Recording::Failed)
    return "turn " + std::to_string(outcome.turn) + " not recorded: " + outcome.problem;
  if (outcome.result == Recording::Off && !outcome.problem.empty())
    return "nothing recorded: " + outcome.problem;
  return "";
}

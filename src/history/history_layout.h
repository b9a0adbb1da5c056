#pragma once
// The history's folders, one per game, player and turn:
//
//   ROOT/LABEL-DIGEST/          a game: LABEL from its folder's name (or the
//                               name given), DIGEST the first 12 hexadecimal
//                               digits of the SHA-256 of its identity
//     game.txt                  the identity: "path REALPATH" or "name NAME"
//     player-N/                 player N (1..11)
//       turn-T/                 turn T, by genN.dat's turnNumber
//         pdataN.dat shipN.dat bdataN.dat genN.dat   the files as read
//         SHA256SUMS            their digests (sha256sum -c checks them),
//                               written last
//         FINGERPRINTS          the game files' fingerprints as they were
//                               when last read, with the digests they were
//                               found to have; only when they were settled
//
// Names beginning with "." are a run's work in progress (a turn being
// written, or one being replaced) and no recorded turn.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "gamedata/file_names.h"

inline constexpr char kGameIdentityFile[] = "game.txt";
inline constexpr char kDigestsFile[] = "SHA256SUMS";
inline constexpr char kFingerprintsFile[] = "FINGERPRINTS";

// A game as the history tells games apart.
struct GameIdentity {
  std::string key;    // "path " + the game folder's real path, or "name " + the name
  std::string label;  // what a person recognises it by
};

GameIdentity GameOfPath(const std::string& realPath);
GameIdentity GameOfName(const std::string& name);

// The game's folder name: its label made safe for every file system, a dash
// and the digest of its key.
std::string GameFolderName(const GameIdentity& game);

std::string PlayerFolderName(int player);
std::string TurnFolderName(int turn);

// The player or turn a folder name stands for; nothing for other names.
std::optional<int> PlayerOfFolderName(std::string_view name);
std::optional<int> TurnOfFolderName(std::string_view name);

// The player's four files in the order they are loaded.
inline constexpr std::array<PlayerFile, 4> kRecordedFiles = {PlayerFile::Planets, PlayerFile::Ships,
                                                             PlayerFile::Bases, PlayerFile::General};

// The digests file of four files: one line "DIGEST  NAME" each, in order.
std::string DigestsText(const std::array<std::string, 4>& names, const std::array<std::string, 4>& bytes);

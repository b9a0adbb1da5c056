/*
 * Finds out why a loader refused a file by reading the file again and judging what comes back. The
 * size a file must have comes from the record layouts and counts, or is 0 where only the file's
 * own count tells it. Files are opened in the current directory while `shownDir` serves the
 * message alone, so both must mean the same folder.
 */
#include "startup/game_file_problem.h"

#include <string_view>

#include "gamedata/file_names.h"
#include "gamedata/spec_layouts.h"
#include "platform/file_output.h"
#include "platform/game_files.h"

namespace {

struct NeededFile {
  const char* name;
  std::size_t bytes;
};

// The bytes each specification file's loader reads, in the order it reads them.
constexpr NeededFile kSpecFiles[] = {
    {kHullSpecFile, kHullTypes* HullSpec::kSize},    {kBeamSpecFile, kBeamTypes* BeamSpec::kSize},
    {kTorpSpecFile, kTorpedoTypes* TorpSpec::kSize}, {kEngineSpecFile, kEngineTypes* EngineSpec::kSize},
    {kTrueHullFile, TrueHullTable::kSize},
};

}  // namespace

std::string ShownGameFile(const std::string& shownDir, const std::string& name) {
  return PathInFolder(shownDir, name);
}

RunFailure GameFileFailure(const std::string& shownDir, const std::string& name, std::size_t neededBytes) {
  // Starts as the answer for an absent file; an unreadable one changes only the reason and keeps
  // the kind.
  RunFailure failure{Failure::MissingInput, ShownGameFile(shownDir, name), "missing"};
  // One byte more than needed is enough to tell whole from short.
  auto bytes = ReadGameFile(name, neededBytes + 1);
  if (!bytes) {
    if (IsRegularFile(name)) failure.why = "cannot be read";
    return failure;
  }
  failure.kind = Failure::DamagedGameFile;
  if (neededBytes == 0)
    failure.why = "damaged: it holds fewer records than it counts";
  else
    failure.why = "too short: " + std::to_string(bytes->size()) + " bytes of the " +
                  std::to_string(neededBytes) + " it must hold";
  return failure;
}

std::optional<RunFailure> SpecFileFailure(const std::string& shownDir) {
  for (const NeededFile& file : kSpecFiles) {
    auto bytes = ReadGameFile(file.name, file.bytes);
    // The first bad file in table order ends the search, so later ones go unmentioned.
    if (!bytes || bytes->size() < file.bytes) return GameFileFailure(shownDir, file.name, file.bytes);
  }
  return std::nullopt;
}

// 500 names of 20 bytes make 10000, so a file cut to 9990 is told as "too short: 9990 bytes of the
// 10000 it must hold".
RunFailure PlanetNamesFailure(const std::string& shownDir) {
  return GameFileFailure(shownDir, kPlanetNamesFile, kPlanets * kPlanetNameRecordSize);
}

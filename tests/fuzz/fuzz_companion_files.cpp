// Fuzz target: arbitrary bytes as the two files the command-line companion
// reads besides option files. The first byte chooses which: even, a player
// file for import-player; odd, a squad file for import-squad. The rest is
// the file. Each is read into a small option file the way the command does,
// and what it may change is checked: a player file changes record 1 but its
// id, or nothing when it is not exactly one record; a squad file either is
// refused with a reason and changes nothing, or names players the file holds
// and changes roster 0's slots and nothing else, reading back as written.
#include "cli/squad_file.h"
#include "companion_world.h"
#include "fixture.h"
#include "optionfile/image.h"
#include "optionfile/player_fields.h"
#include "optionfile/rosters.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

static void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}

static const std::vector<uint8_t>& Template() {
  static const std::vector<uint8_t> image = CompanionWorld();
  return image;
}

// Whether the image equals the template outside [first, end).
static bool SameOutside(uint32_t first, uint32_t end) {
  const std::vector<uint8_t>& before = Template();
  return OFSize == before.size() && std::memcmp(p, before.data(), first) == 0 &&
         std::memcmp(p + end, before.data() + end, OFSize - end) == 0;
}

static void ImportPlayer(const std::vector<uint8_t>& file) {
  const bool imported = F_ImportPlayerRecord(1, file);
  Require(imported == (file.size() == PlayerRecordSize), "a player file is taken exactly when it is one record");
  const uint32_t first = PlayerOffset(1) + 4, end = PlayerOffset(2);
  Require(SameOutside(first, end), "a player file changes record 1 past its id only");
  const uint8_t* expected = imported ? file.data() + 4 : Template().data() + first;
  Require(std::memcmp(p + first, expected, end - first) == 0, "record 1 holds the file's bytes, or its own");
}

static void ImportSquad(const std::vector<uint8_t>& file) {
  Squad squad;
  const std::string problem = Squad_Parse(file, squad);
  if (!problem.empty() || !Squad_UnknownIds(squad).empty()) {
    Require(SameOutside(0, 0), "a refused squad changes nothing");
    return;
  }
  for (uint32_t id : squad.ids) Require(id == 0 || F_FindPlayer(id) >= 0, "every id of a taken squad is a player's");
  Squad_Apply(squad, 0);
  Require(SameOutside(RosterOffset(0) + RosterSlotIdsField, RosterOffset(0) + RosterShirtNumbersField + RosterSlots),
          "a squad changes roster 0's slots only");
  const std::string written = Squad_Text(0);
  Squad again;
  Require(Squad_Parse(std::vector<uint8_t>(written.begin(), written.end()), again).empty(), "a squad reads back");
  Require(again.ids == squad.ids && again.numbers == squad.numbers, "a squad reads back as written");
}

// The records an input may change, put back as the template has them.
static void Restore() {
  const std::vector<uint8_t>& before = Template();
  std::memcpy(p + PlayerOffset(1), before.data() + PlayerOffset(1), PlayerRecordSize);
  std::memcpy(p + RosterOffset(0), before.data() + RosterOffset(0), RosterRecordSize);
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Require(F_TakeImage(1, Template()), "the template loads");
  PlayersAmount = F_CountPlayers();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  Restore();
  const std::vector<uint8_t> file(data + 1, data + size);
  if (data[0] % 2 == 0) {
    ImportPlayer(file);
  } else {
    ImportSquad(file);
  }
  return 0;
}

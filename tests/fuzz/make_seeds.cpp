// Writes the fuzz target's seed inputs into a folder: the template as it is,
// and edits of it that reach the corners the read paths must survive, so
// that the fuzzer starts from them instead of having to find them. Each
// seed is checked to reach what it is named for before it is written.
//   fuzz_make_seeds <folder>
#include "fixture.h"
#include "fuzz_layout.h"
#include "optionfile/image.h"
#include "optionfile/name_text.h"
#include "optionfile/nationalities.h"

#include <cstdio>
#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using Image = std::vector<uint8_t>;

// How many records lead a table up to the first whose id is `marker`, or
// up to the end of the image.
static uint32_t LeadingRecords(const Image& image, uint32_t size, uint32_t base, uint32_t recordSize, bool wide,
                               uint32_t marker) {
  uint32_t n = 0;
  for (;; ++n) {
    const uint32_t at = base + n * recordSize;
    if (!InImage(size, at, 1)) return n;
    if ((wide ? ReadU32(image.data(), size, at) : ReadU16(image.data(), size, at)) == marker) return n;
  }
}

static uint32_t Players(const Image& image, uint32_t size) {
  return LeadingRecords(image, size, PlayerTable, PlayerRecordSize, true, 0);
}

static uint32_t Teams(const Image& image, uint32_t size) {
  return LeadingRecords(image, size, TeamTable, TeamRecordSize, false, 0xFFFF);
}

// What a seed is for, judged on the image its input makes.
using Reach = std::function<bool(const Image& image, uint32_t size)>;

static bool Anything(const Image&, uint32_t) { return true; }

static bool LastNameRunsToTheEnd(const Image& image, uint32_t size) {
  const uint32_t players = Players(image, size);
  return players > 0 && !InImage(size, PlayerOffset(players - 1) + InGameNameField, 2 * NameBufferUnits);
}

static bool HasUneditableRosters(const Image& image, uint32_t size) { return Teams(image, size) > 56; }

struct Seed {
  const char* name;
  bool accepted;  // whether the loader's check must accept the image
  Reach reach;    // checked on accepted images
  std::function<void(Image& image, FuzzCase& c)> edit;
};

static void Put32(Image& image, uint32_t offset, uint32_t value) {
  WriteU32(image.data(), static_cast<uint32_t>(image.size()), offset, value);
}

static void Put16(Image& image, uint32_t offset, uint16_t value) {
  WriteU8(image.data(), static_cast<uint32_t>(image.size()), offset, static_cast<uint8_t>(value));
  WriteU8(image.data(), static_cast<uint32_t>(image.size()), offset + 1, static_cast<uint8_t>(value >> 8));
}

// Where the template's tables end.
constexpr uint32_t TemplatePlayers = 12, TemplateTeams = 6;

static const std::vector<Seed>& Seeds() {
  static const std::vector<Seed> seeds = {
      {"template", true, Anything, [](Image&, FuzzCase&) {}},
      {"of2-differs-restore", true, Anything,
       [](Image&, FuzzCase& c) {
         c.of2ChangeOffset = PlayerOffset(1) + ShirtNameField;
         c.of2ChangeXor = 0x20;
         c.restore = true;
         c.restorePlayer = 1;
       }},
      {"of2-shorter-than-a-record", true, Anything,
       [](Image&, FuzzCase& c) {
         c.of2Size = PlayerOffset(3) + PlayerRecordSize / 2;
         c.restore = true;
         c.restorePlayer = 3;
       }},
      {"of2-longer", true, Anything, [](Image&, FuzzCase& c) { c.of2Size = FuzzTemplateSize(); }},
      {"no-of2", true, Anything, [](Image&, FuzzCase& c) { c.of2Loaded = false; }},
      {"image-longer", true, Anything, [](Image&, FuzzCase& c) { c.imageSize = FuzzTemplateSize(); }},
      {"player-table-cut-off", false, Anything, [](Image&, FuzzCase& c) { c.imageSize = PlayerOffset(5) + 2; }},
      {"team-table-cut-off", false, Anything, [](Image&, FuzzCase& c) { c.imageSize = TeamOffset(3) + 10; }},
      {"roster-marker-cut-off", false, Anything,
       [](Image&, FuzzCase& c) { c.imageSize = RosterOffset(TemplateTeams) + 1; }},
      {"no-roster-marker", false, Anything,
       [](Image& image, FuzzCase&) {
         Put16(image, RosterOffset(TemplateTeams), 0x1234);
         Put16(image, RosterOffset(TemplateTeams + 2), 0x1234);  // the guard past the roster window
       }},
      {"team-and-roster-markers-missing", true, Anything,
       [](Image& image, FuzzCase&) {
         Put16(image, TeamOffset(TemplateTeams), 0x1234);
         Put16(image, RosterOffset(TemplateTeams), 0x1234);
       }},
      {"rosters-end-before-teams", false, Anything,
       [](Image& image, FuzzCase&) { Put16(image, TeamOffset(TemplateTeams), 0x1234); }},
      {"long-team-table", true, HasUneditableRosters,
       [](Image& image, FuzzCase& c) {
         Put16(image, TeamOffset(TemplateTeams), 0x1234);
         Put16(image, RosterOffset(TemplateTeams), 0x1234);
         c.longTeamTable = true;
         c.imageSize = FuzzTemplateSize();  // room for the long roster table
       }},
      // The player table runs on through the team and roster tables to the
      // image's last four bytes, which end it as an empty roster slot would;
      // the last player's name then runs to the end of the image.
      {"name-to-image-end", true, LastNameRunsToTheEnd,
       [](Image& image, FuzzCase& c) {
         Put32(image, PlayerOffset(TemplatePlayers), 0x00000777);
         Put16(image, TeamOffset(0), 0xFFFF);  // no team, so no roster is missing
         Put16(image, RosterOffset(0), 0xFFFF);
         uint32_t end = PlayerTable;
         while (end < RosterOffset(0) + 2) end += PlayerRecordSize;
         Put32(image, end, 0);
         c.imageSize = end + 4;
         c.of2Size = end;
         c.openPlayerTable = true;
       }},
  };
  return seeds;
}

static FuzzCase DefaultCase() {
  FuzzCase c{};
  c.imageSize = FuzzDefaultImageSize();
  c.of2Size = FuzzDefaultImageSize();
  c.of2Loaded = true;
  c.of2ChangeOffset = PlayerTable;
  c.filters[0] = 2;  // a nationality several template players share
  c.filters[1] = NationalityNone;
  c.row = 1;
  c.slot = 3;
  return c;
}

// The input must give back the image it was made from, and that image must
// be what the seed is meant to reach.
static void CheckSeed(const Seed& seed, const Image& input) {
  Image image = FuzzTemplate();
  const FuzzCase c = DecodeFuzzCase(input.data(), input.size());
  ApplyFuzzInput(image.data(), c, input.data(), input.size());
  const std::string name = seed.name;
  if (EncodeFuzzInput(image, c) != input) throw std::runtime_error(name + ": does not decode to itself");
  const bool accepted = F_LayoutProblem(image.data(), c.imageSize) == nullptr;
  if (accepted != seed.accepted) throw std::runtime_error(name + (accepted ? ": accepted" : ": refused"));
  if (accepted && !seed.reach(image, c.imageSize)) throw std::runtime_error(name + ": does not reach its case");
}

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
    return 2;
  }
  try {
    for (const Seed& seed : Seeds()) {
      Image image = FuzzTemplate();
      FuzzCase c = DefaultCase();
      seed.edit(image, c);
      const Image input = EncodeFuzzInput(image, c);
      CheckSeed(seed, input);
      WriteBytes(std::string(argv[1]) + "/" + seed.name, input);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}

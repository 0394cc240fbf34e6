/*
 * Builds option-file images for tests: BuildOptionFile fills a buffer with an offset-dependent
 * pattern, then writes player, team and roster records and their end markers over it. InstallImage
 * and InstallOF2 copy a finished image onto the heap and make it the editor's loaded file or OF2
 * without any dialog. TempDir, WriteBytes and ReadBytes give tests real files on disk and report
 * failures by throwing.
 */
#include "fixture.h"

#include "optionfile/image.h"
#include "platform/text.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>

// Each byte depends on its offset, so a byte that a save moves or loses shows: offset 0 gives 1,
// offset 1 gives 8, offset 256 gives 1794, which is 2 as a byte.
static uint8_t Pattern(uint32_t offset) { return static_cast<uint8_t>(offset * 7 + (offset >> 8) + 1); }

static void Put32(std::vector<uint8_t>& image, uint32_t offset, uint32_t value) {
  WriteU32(image.data(), static_cast<uint32_t>(image.size()), offset, value);
}

// Little-endian; .at throws std::out_of_range if either byte lies past the end.
static void Put16(std::vector<uint8_t>& image, uint32_t offset, uint16_t value) {
  image.at(offset) = static_cast<uint8_t>(value & 0xFF);
  image.at(offset + 1) = static_cast<uint8_t>(value >> 8);
}

// Copies `bytes` to `offset`, then a zero byte if it is shorter than `field`.
static void PutText(std::vector<uint8_t>& image, uint32_t offset, const std::string& bytes, size_t field) {
  // The copy is clamped to the field: 50 bytes into a 46-byte field copies 46 and adds no zero,
  // while 3 bytes add a zero at offset+3 and leave the rest of the field as pattern.
  size_t n = bytes.size() < field ? bytes.size() : field;
  std::memcpy(image.data() + offset, bytes.data(), n);
  if (n < field) image.at(offset + n) = 0;
}

static void PutPlayer(std::vector<uint8_t>& image, uint32_t base, const FixturePlayer& player) {
  Put32(image, base + PlayerIdField, player.id);
  Put16(image, base + NationalityField, player.nationalityCode);
  image.at(base + HeightField) = player.height;
  image.at(base + WeightField) = player.weight;
  image.at(base + AgeField) = player.age;
  image.at(base + PositionField) = player.position;
  // A raw name copies at most the field's bytes and adds no terminator, so a short raw name leaves
  // pattern bytes after it.
  if (player.rawName) {
    std::memcpy(image.data() + base + InGameNameField, player.name.data(),
                player.name.size() < InGameNameSize ? player.name.size() : InGameNameSize);
  } else {
    PutText(image, base + InGameNameField, player.name, InGameNameSize);
  }
  PutText(image, base + ShirtNameField, player.shirt, ShirtNameSize);
}

std::vector<uint8_t> BuildOptionFile(const std::vector<FixturePlayer>& players,
                                     const std::vector<FixtureTeam>& teams, uint32_t tail) {
  // One record more than given must fit before the next table, because the end marker takes the
  // record after the last player or team.
  if (PlayerOffset(static_cast<uint32_t>(players.size()) + 1) > TeamTable ||
      TeamOffset(static_cast<uint32_t>(teams.size()) + 1) > RosterTable)
    throw std::length_error("too many players or teams for the layout");
  // The image ends after the roster end marker, followed by `tail` pattern bytes.
  const uint32_t size = RosterOffset(static_cast<uint32_t>(teams.size()) + 1) + tail;
  std::vector<uint8_t> image(size);
  for (uint32_t k = 0; k < size; ++k) image[k] = Pattern(k);

  for (size_t i = 0; i < players.size(); ++i) PutPlayer(image, PlayerOffset(static_cast<uint32_t>(i)), players[i]);
  // An id of 0 in the record after the last player ends the player table.
  Put32(image, PlayerOffset(static_cast<uint32_t>(players.size())), 0);

  for (size_t t = 0; t < teams.size(); ++t) {
    const FixtureTeam& team = teams[t];
    const uint32_t teamBase = TeamOffset(static_cast<uint32_t>(t));
    Put16(image, teamBase + TeamIdField, team.id);
    // The team name may fill the rest of the team record, from its name field to the record's end.
    PutText(image, teamBase + TeamNameField, team.name, TeamRecordSize - TeamNameField);
    const uint32_t rosterBase = RosterOffset(static_cast<uint32_t>(t));
    Put16(image, rosterBase + RosterIdField, team.id);
    for (uint32_t s = 0; s < RosterSlots; ++s) {
      Put32(image, rosterBase + RosterSlotIdsField + 4 * s, team.slots[s]);
      image.at(rosterBase + RosterShirtNumbersField + s) = team.numbers[s];
    }
  }
  // 0xFFFF in the id position ends the team table and, on the next line, the roster table.
  Put16(image, TeamOffset(static_cast<uint32_t>(teams.size())), 0xFFFF);
  Put16(image, RosterOffset(static_cast<uint32_t>(teams.size())), 0xFFFF);
  return image;
}

static uint8_t* CopyToHeap(const std::vector<uint8_t>& image) {
  // At least one byte is requested, so an empty image still gets a buffer of its own.
  uint8_t* buffer = static_cast<uint8_t*>(std::malloc(image.size() ? image.size() : 1));
  if (!image.empty()) std::memcpy(buffer, image.data(), image.size());
  return buffer;
}

void InstallImage(const std::vector<uint8_t>& image) {
  // The previous image is freed first, so `p` must hold a malloc'd buffer or null.
  std::free(p);
  p = CopyToHeap(image);
  OFSize = static_cast<uint32_t>(image.size());
  LoadOF = 1;
  // Id-dependent state is refreshed before the players are counted.
  F_PlayerIdsChanged();
  PlayersAmount = F_CountPlayers();
}

void InstallOF2(const std::vector<uint8_t>& image) {
  std::free(p2);
  p2 = CopyToHeap(image);
  OF2Size = static_cast<uint32_t>(image.size());
  LoadOF2 = 1;
}

// std::filesystem keeps these helpers working in the Windows build of the
// tests too, which runs under Wine.
TempDir::TempDir() {
  static unsigned counter = 0;
  const std::filesystem::path base = std::filesystem::temp_directory_path();
  for (;;) {
    const std::filesystem::path candidate =
        base / ("zelt-test-" + std::to_string(std::random_device{}()) + "-" + std::to_string(++counter));
    // create_directory returns false when the folder already exists, so the loop tries another
    // name; the counter keeps names apart even if the random number repeats.
    if (std::filesystem::create_directory(candidate)) {
      root_ = candidate.string();
      return;
    }
  }
}

TempDir::~TempDir() {
  std::error_code ignored;  // a leftover folder in the temp folder harms no later test
  // The error_code overload keeps a removal failure from throwing out of the destructor.
  std::filesystem::remove_all(root_, ignored);
}

std::string TempDir::Path(const std::string& name) const { return (std::filesystem::path(root_) / name).string(); }

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // The stream is checked after the write, so both a failed open and a short write throw.
  if (!out) throw std::runtime_error("cannot write " + path);
}

std::vector<uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool FileExists(const std::string& path) { return std::filesystem::exists(path); }

std::u16string U16(const std::string& utf8) { return Utf8ToU16(utf8); }

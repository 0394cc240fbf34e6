#include "fuzz_layout.h"

#include "fixture.h"
#include "names/name_tables.h"
#include "optionfile/image.h"
#include "optionfile/nationalities.h"
#include "platform/text.h"

#include <algorithm>
#include <cstring>

constexpr uint32_t WindowPlayers = 16, WindowTeams = 8;
// Team indices from 56 on have rosters that cannot be edited.
constexpr uint32_t LongTeamTable = 60;
// Pattern bytes past the template's own tail: room for a longer image, and
// for the roster records of the long team table.
constexpr uint32_t ExtraTail = RosterRecordSize * LongTeamTable;
// The template's own tail holds the last record of the roster window and
// the guard after it, inside the end window.
constexpr uint32_t BuilderTail = RosterRecordSize + 64;

const std::vector<FuzzRange>& FuzzWindows() {
  static const std::vector<FuzzRange> windows = {
      {PlayerTable, PlayerRecordSize * WindowPlayers},
      {TeamTable, TeamRecordSize * WindowTeams},
      {RosterTable, RosterRecordSize * WindowTeams},
  };
  return windows;
}

FuzzRange FuzzEndWindow(uint32_t imageSize) {
  const uint32_t size = std::min(imageSize, FuzzEndWindowSize);
  return {imageSize - size, size};
}

// Shirt names are one byte per character, so only a row whose fake name is
// Latin-1 can be stored; and F_GetNationality answers with the first row of
// a code, so the row's nationality must be the first with its code.
static bool IsStorableRealNameRow(const RealNameRow& row) {
  if (!row.fakeName || U16Length(row.fakeName) > ShirtNameSize) return false;
  for (const char16_t* c = row.fakeName; *c; ++c) {
    if (*c > 0xFF) return false;
  }
  const uint32_t code = Nationalities[row.nationality].code & 0xFFFF;
  for (uint32_t k = 0; k < row.nationality; ++k) {
    if ((Nationalities[k].code & 0xFFFF) == code) return false;
  }
  return code != 255;
}

static const RealNameRow& KnownRealNameRow() {
  for (const RealNameRow& row : RealNameTable) {
    if (IsStorableRealNameRow(row)) return row;
  }
  return RealNameTable[0];
}

// A stored team name the display-name table knows, in its one-byte form.
static std::string KnownTeamName() {
  for (const TeamNameRow& row : TeamNameTable) {
    if (!row.storedName) continue;
    const std::u16string name = row.storedName;
    if (std::all_of(name.begin(), name.end(), [](char16_t c) { return c > 0 && c < 0x80; }))
      return U16ToUtf8(name);
  }
  return "";
}

static std::string Latin1(const char16_t* text) {
  std::string bytes;
  for (; *text; ++text) bytes += static_cast<char>(*text);
  return bytes;
}

static uint16_t CodeOfRow(int row) { return static_cast<uint16_t>(Nationalities[row].code); }

static std::vector<FixturePlayer> TemplatePlayers() {
  const RealNameRow& known = KnownRealNameRow();
  std::vector<FixturePlayer> players(12);
  players[0] = {0x00000101, "LICENSED", "LICENSED", CodeOfRow(2)};
  players[1] = {0x40000202, "Jos\xC3\xA9 \xCF\xBF", "JOSE", CodeOfRow(3)};  // two-byte characters
  players[2] = {0x10000101, "LIMITED", "LIMITED", CodeOfRow(2)};             // low half of player 0
  players[3] = {0x00040001, "LOOKED UP", Latin1(known.fakeName), CodeOfRow(static_cast<int>(known.nationality))};
  players[4] = {0x00040002, "NOT IN TABLE", "NOBODY", CodeOfRow(3)};
  players[5] = {51507, "FAKE LOW", "FAKE", CodeOfRow(6)};
  players[6] = {58418, "FAKE HIGH", "FAKE", CodeOfRow(6)};
  players[7] = {0xFFFFFFFF, "ALL ONES", "ONES", 0};
  players[8] = {0x20001234, std::string(InGameNameSize, 'N'), std::string(ShirtNameSize, 'S'), CodeOfRow(3)};
  players[8].rawName = true;  // no terminator: the name runs on into the shirt name
  players[9] = {0x00051234, "UNLICENSED", "SAME LOW HALF", CodeOfRow(2)};
  players[10] = {0x00000101, "SAME ID", "SAME ID", CodeOfRow(2)};
  players[11] = {0x00000300, "NO POSITION", "", 0xFFFE, 125, 0x3F, 63, 13};
  return players;
}

static std::vector<FixtureTeam> TemplateTeams(const std::vector<FixturePlayer>& players) {
  std::vector<FixtureTeam> teams(6);
  teams[0].id = 100;
  teams[0].name = KnownTeamName();
  teams[0].slots = {0x00000101, 0x40000202, 0x10000101, 0x00040001, 0x00099999, 0xFFFFFFFF, 51507};
  teams[0].numbers = {1, 2, 3, 4, 5, 99, 255};
  teams[1].id = 101;
  teams[1].name = "UNKNOWN CLUB";
  for (uint32_t s = 0; s < RosterSlots; ++s) {  // every slot filled, some with ids of no player
    teams[1].slots[s] = s % 3 == 2 ? 0x00700000 + s : players[s % players.size()].id;
    teams[1].numbers[s] = static_cast<uint8_t>(s + 1);
  }
  teams[2].id = 102;
  teams[2].name = std::string(30, 'L') + "\xC3\x9C" + std::string(30, 'M');  // longer than a name buffer
  teams[3].id = 103;  // no name, empty roster
  teams[4].id = 0;
  teams[4].name = std::string(TeamRecordSize - TeamNameField, 'X');  // no terminator in the record
  teams[4].slots[31] = 0x00051234;
  teams[5].id = 0xFFFE;
  teams[5].name = "A.C. \xC2";  // a two-byte lead as the last character
  teams[5].slots[0] = 0x00000300;
  return teams;
}

// Where the guards lie: the first record past each window, and the second
// guards of the team and roster tables (every team has its roster record).
static uint32_t PlayerGuard() { return PlayerOffset(WindowPlayers) + PlayerIdField; }
static uint32_t TeamGuard() { return TeamOffset(WindowTeams) + TeamIdField; }
static uint32_t LongTeamGuard() { return TeamOffset(LongTeamTable) + TeamIdField; }
static uint32_t RosterGuard() { return RosterOffset(WindowTeams) + RosterIdField; }
static uint32_t LongRosterGuard() { return RosterOffset(LongTeamTable) + RosterIdField; }

static void WriteImageU16(uint8_t* image, uint32_t size, uint32_t offset, uint16_t value) {
  WriteU8(image, size, offset, static_cast<uint8_t>(value));
  WriteU8(image, size, offset + 1, static_cast<uint8_t>(value >> 8));
}

static std::vector<uint8_t> BuildTemplate() {
  const std::vector<FixturePlayer> players = TemplatePlayers();
  std::vector<uint8_t> image = BuildOptionFile(players, TemplateTeams(players), BuilderTail + ExtraTail);
  const uint32_t size = static_cast<uint32_t>(image.size());
  WriteU32(image.data(), size, PlayerGuard(), 0);
  for (uint32_t guard : {TeamGuard(), LongTeamGuard(), RosterGuard(), LongRosterGuard()})
    WriteImageU16(image.data(), size, guard, 0xFFFF);
  return image;
}

const std::vector<uint8_t>& FuzzTemplate() {
  static const std::vector<uint8_t> image = BuildTemplate();
  return image;
}

uint32_t FuzzTemplateSize() { return static_cast<uint32_t>(FuzzTemplate().size()); }

uint32_t FuzzDefaultImageSize() { return FuzzTemplateSize() - ExtraTail; }

static uint32_t LengthFromCut(uint32_t cut) { return FuzzTemplateSize() - cut % (FuzzTemplateSize() + 1); }

FuzzCase DecodeFuzzCase(const uint8_t* data, size_t size) {
  const uint32_t n = static_cast<uint32_t>(std::min<size_t>(size, FuzzHeaderSize));
  FuzzCase c;
  c.imageSize = LengthFromCut(ReadU32(data, n, 0));
  c.of2Size = LengthFromCut(ReadU32(data, n, 4));
  const uint8_t flags = ReadU8(data, n, 8);
  c.of2Loaded = (flags & 1) != 0;
  c.restore = (flags & 2) != 0;
  c.openPlayerTable = (flags & 4) != 0;
  c.longTeamTable = (flags & 8) != 0;
  c.of2ChangeOffset = PlayerTable + ReadU16(data, n, 9) % FuzzWindows()[0].size;
  c.of2ChangeXor = ReadU8(data, n, 11);
  c.filters[0] = ReadU8(data, n, 12) % (NationalityCount + 1);
  c.filters[1] = ReadU8(data, n, 13) % (NationalityCount + 1);
  c.row = ReadU8(data, n, 14);
  c.slot = ReadU8(data, n, 15) % RosterSlots;
  c.restorePlayer = ReadU8(data, n, 16);
  return c;
}

// The windows with the end window last, so that its bytes win where a short
// image makes it overlap another.
static std::vector<FuzzRange> InputRanges(uint32_t imageSize) {
  std::vector<FuzzRange> ranges = FuzzWindows();
  ranges.push_back(FuzzEndWindow(imageSize));
  return ranges;
}

// Ids that take a guard away: any but 0 for a player, any but 0xFFFF for a team.
constexpr uint32_t OpenPlayerId = 0x01010101;
constexpr uint16_t OpenTeamId = 0x0101;

std::vector<FuzzRange> ApplyFuzzInput(uint8_t* image, const FuzzCase& c, const uint8_t* data, size_t size) {
  std::vector<FuzzRange> written;
  if (c.openPlayerTable) {
    WriteU32(image, FuzzTemplateSize(), PlayerGuard(), OpenPlayerId);
    written.push_back({PlayerGuard(), 4});
  }
  if (c.longTeamTable) {
    for (uint32_t guard : {TeamGuard(), RosterGuard()}) {
      WriteImageU16(image, FuzzTemplateSize(), guard, OpenTeamId);
      written.push_back({guard, 2});
    }
  }
  size_t at = FuzzHeaderSize;
  for (const FuzzRange& range : InputRanges(c.imageSize)) {
    if (at >= size) break;
    const uint32_t n = static_cast<uint32_t>(std::min<size_t>(range.size, size - at));
    std::memcpy(image + range.offset, data + at, n);
    written.push_back({range.offset, n});
    at += range.size;
  }
  return written;
}

void RestoreRanges(uint8_t* image, const std::vector<FuzzRange>& ranges) {
  for (const FuzzRange& range : ranges)
    std::memcpy(image + range.offset, FuzzTemplate().data() + range.offset, range.size);
}

static void AppendU8(std::vector<uint8_t>& out, uint32_t value) { out.push_back(static_cast<uint8_t>(value)); }
static void AppendU16(std::vector<uint8_t>& out, uint32_t value) {
  AppendU8(out, value);
  AppendU8(out, value >> 8);
}
static void AppendU32(std::vector<uint8_t>& out, uint32_t value) {
  AppendU16(out, value);
  AppendU16(out, value >> 16);
}

std::vector<uint8_t> EncodeFuzzInput(const std::vector<uint8_t>& image, const FuzzCase& c) {
  std::vector<uint8_t> input;
  AppendU32(input, FuzzTemplateSize() - c.imageSize);
  AppendU32(input, FuzzTemplateSize() - c.of2Size);
  AppendU8(input, (c.of2Loaded ? 1 : 0) | (c.restore ? 2 : 0) | (c.openPlayerTable ? 4 : 0) |
                    (c.longTeamTable ? 8 : 0));
  AppendU16(input, c.of2ChangeOffset - PlayerTable);
  AppendU8(input, c.of2ChangeXor);
  AppendU8(input, static_cast<uint32_t>(c.filters[0]));
  AppendU8(input, static_cast<uint32_t>(c.filters[1]));
  AppendU8(input, static_cast<uint32_t>(c.row));
  AppendU8(input, static_cast<uint32_t>(c.slot));
  AppendU8(input, c.restorePlayer);
  for (const FuzzRange& range : InputRanges(c.imageSize))
    input.insert(input.end(), image.begin() + range.offset, image.begin() + range.offset + range.size);
  return input;
}

#include "optionfile/image.h"

#include "platform/file.h"
#include "platform/text.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

uint8_t* p = nullptr;
uint32_t OFSize = 0;
int LoadOF = 0;
char16_t OFPath[260] = {};
uint8_t* p2 = nullptr;
uint32_t OF2Size = 0;
int LoadOF2 = 0;
int32_t PlayersAmount = 0;

void WriteU8(uint8_t* image, uint32_t size, uint32_t offset, uint8_t value) {
  if (InImage(size, offset, 1)) image[offset] = value;
}

void WriteU32(uint8_t* image, uint32_t size, uint32_t offset, uint32_t value) {
  if (!InImage(size, offset, 4)) return;
  for (int k = 0; k < 4; ++k) image[offset + k] = static_cast<uint8_t>(value >> (8 * k));
}

uint32_t F_GetPlayerID(uint32_t index) { return ImageU32(PlayerOffset(index) + PlayerIdField); }

// How each table is laid out and which id ends it.
struct TableShape {
  uint32_t base, recordSize, markerWidth, marker;
};
static const TableShape PlayerTableShape = {PlayerTable, PlayerRecordSize, 4, 0};
static const TableShape TeamTableShape = {TeamTable, TeamRecordSize, 2, 0xFFFF};
static const TableShape RosterTableShape = {RosterTable, RosterRecordSize, 2, 0xFFFF};

struct TableWalk {
  uint32_t records;  // whole records before the end marker
  bool endsInside;   // the end marker was met inside the buffer
};

// The one walk over a table, with one bounds rule: records count while they
// lie wholly inside the buffer and are not the end marker. Every count of a
// table and the layout check take their answer from here.
static TableWalk WalkTable(const uint8_t* image, uint32_t size, const TableShape& table) {
  TableWalk walk = {0, false};
  for (uint32_t offset = table.base;; offset += table.recordSize, ++walk.records) {
    if (!InImage(size, offset, table.markerWidth)) return walk;
    const uint32_t id = table.markerWidth == 2 ? ReadU16(image, size, offset) : ReadU32(image, size, offset);
    if (id == table.marker) {
      walk.endsInside = true;
      return walk;
    }
    if (!InImage(size, offset, table.recordSize)) return walk;
  }
}

int32_t F_CountPlayers() { return static_cast<int32_t>(WalkTable(p, OFSize, PlayerTableShape).records); }
int32_t F_CountOF2Players() { return static_cast<int32_t>(WalkTable(p2, OF2Size, PlayerTableShape).records); }
uint32_t F_CountTeams() { return WalkTable(p, OFSize, TeamTableShape).records; }
uint32_t F_CountRosters() { return WalkTable(p, OFSize, RosterTableShape).records; }

bool F_IsPlayerIndex(int32_t index) { return index >= 0 && index < PlayersAmount; }

// ---- Players by id ---------------------------------------------------------------

// A roster shows 32 players; scanning the player table for each of them
// cost more than reading the whole file. So every counted player's id is
// kept in a hash table with open addressing, at least twice as large as the
// players' count, with the index of the first player carrying it: the
// players go in from index 0 and an id already there keeps its player, as a
// scan from index 0 would find him.
struct IdSlot {
  uint32_t id;
  int32_t player;  // -1: free
};

struct PlayerIdIndex {
  bool current = false;
  int32_t players = 0;  // the PlayersAmount it was made for
  std::vector<IdSlot> slots;
};
static PlayerIdIndex IdIndex;

void F_PlayerIdsChanged() { IdIndex.current = false; }

// The slot holding `id`, or the free slot where it would go.
static IdSlot& SlotOf(std::vector<IdSlot>& slots, uint32_t id) {
  const size_t mask = slots.size() - 1;
  size_t at = (id * 0x9E3779B1u) & mask;  // multiplying spreads ids that differ only in high bits
  while (slots[at].player >= 0 && slots[at].id != id) at = (at + 1) & mask;
  return slots[at];
}

static std::vector<IdSlot>& CurrentIdSlots() {
  if (IdIndex.current && IdIndex.players == PlayersAmount) return IdIndex.slots;
  size_t size = 16;
  while (size < 2 * static_cast<size_t>(std::max(PlayersAmount, 0))) size *= 2;
  IdIndex.slots.assign(size, IdSlot{0, -1});
  for (int32_t j = 0; j < PlayersAmount; ++j) {
    const uint32_t id = F_GetPlayerID(static_cast<uint32_t>(j));
    IdSlot& slot = SlotOf(IdIndex.slots, id);
    if (slot.player < 0) slot = {id, j};
  }
  IdIndex.players = PlayersAmount;
  IdIndex.current = true;
  return IdIndex.slots;
}

int32_t F_FindPlayer(uint32_t id) { return SlotOf(CurrentIdSlots(), id).player; }

// Roster record n belongs to team n, so a roster table shorter than the team
// table would leave teams whose "roster" is whatever follows its end marker.
const char16_t* F_LayoutProblem(const uint8_t* image, uint32_t size) {
  if (!WalkTable(image, size, PlayerTableShape).endsInside) return u"the player table does not end inside the file";
  const TableWalk teams = WalkTable(image, size, TeamTableShape);
  if (!teams.endsInside) return u"the team table does not end inside the file";
  const TableWalk rosters = WalkTable(image, size, RosterTableShape);
  if (!rosters.endsInside) return u"the roster table does not end inside the file";
  if (rosters.records < teams.records) return u"the roster table is shorter than the team table";
  return nullptr;
}

std::u16string F_ReadOptionFile(const char16_t* path, std::vector<uint8_t>& contents) {
  if (!File_ReadAll(path, contents) || contents.size() > UINT32_MAX) return U16Format(u"Cannot read %s.", {path});
  if (const char16_t* problem = F_LayoutProblem(contents.data(), static_cast<uint32_t>(contents.size())))
    return U16Format(u"%s is not a usable PES2014 option file: %s.", {path, problem});
  return u"";
}

bool F_TakeImage(unsigned mode, const std::vector<uint8_t>& contents) {
  const uint32_t size = static_cast<uint32_t>(contents.size());
  uint8_t* buffer = static_cast<uint8_t*>(std::malloc(size ? size : 1));
  if (!buffer) return false;
  if (size) std::memcpy(buffer, contents.data(), size);
  if ((mode & 0xFF) == 1) {
    std::free(p);
    p = buffer;
    OFSize = size;
    LoadOF = 1;
    F_PlayerIdsChanged();
  } else {
    std::free(p2);
    p2 = buffer;
    OF2Size = size;
    LoadOF2 = 1;
  }
  return true;
}

void F_FreeImages() {
  std::free(p);
  p = nullptr;
  OFSize = 0;
  LoadOF = 0;
  std::free(p2);
  p2 = nullptr;
  OF2Size = 0;
  LoadOF2 = 0;
  PlayersAmount = 0;
  F_PlayerIdsChanged();
}

PlayerClass F_ClassifyPlayerID(uint32_t id) {
  if (id == 0 || id == 0xFFFFFFFF || F_IsFakePlayerID(id)) return Unusable;
  uint32_t high = id >> 16;
  if (high == 0x0000 || high == 0x4000) return Licensed;
  if (high == 0x1000) return LimitedLicense;
  return Unlicensed;
}

bool F_IsFakePlayerID(uint32_t id) {
  return (id >= 51507 && id <= 56316) || (id >= 57452 && id <= 58418);
}

bool F_IsLookedUpPlayerID(uint32_t id) { return id >> 16 == 0x0004; }

/*
 * Decodes one player's fields straight from the open image, and compares or copies his record
 * against the OF2 image at the same offset. Ids tie the pieces together: roster slots hold ids,
 * F_FindCopy matches on their low 16 bits, and the class of an id selects the traits that decide
 * what is offered. F_RealNameOffered chains the three checks: classification, copy search and name
 * comparison.
 */
#include "optionfile/player_fields.h"

#include "names/name_lookup.h"
#include "names/name_tables.h"
#include "optionfile/name_text.h"
#include "optionfile/nationalities.h"
#include "optionfile/rosters.h"
#include "platform/text.h"

#include <cstring>

static uint8_t PlayerByte(uint32_t index, uint32_t field) { return ImageU8(PlayerOffset(index) + field); }

std::u16string F_NationalityText(uint32_t index) {
  const int row = F_GetNationality(index);
  return row == NationalityNone ? u"Unknown Nationality" : Nationalities[row].name;
}

// The age is the byte's low six bits, so it ranges from 0 to 63.
uint32_t F_GetAge(uint32_t index) { return PlayerByte(index, AgeField) & 0x3F; }

// Codes 0-123 stand for 132-255 cm; the game wraps 124-127 round to 0-3.
uint32_t F_GetHeight(uint32_t index) {
  // The subtraction happens in int and is then truncated to uint8: code 0 gives -124, which
  // becomes 132; code 123 gives 255; code 124 gives 0.
  return static_cast<uint8_t>((PlayerByte(index, HeightField) & 0x7F) - 124);
}

// Low six bits plus 30, so codes 0 to 63 give 30 to 93 kg.
uint32_t F_GetWeight(uint32_t index) { return (PlayerByte(index, WeightField) & 0x3F) + 30u; }

std::vector<uint32_t> F_TeamsHoldingPlayer(uint32_t id) {
  std::vector<uint32_t> teams;
  // Id 0 marks an empty slot, so searching for it would match every empty slot of every roster.
  if (id == 0) return teams;
  const uint32_t count = F_CountRosteredTeams();
  for (uint32_t team = 0; team < count; ++team) {
    for (uint32_t slot = 0; slot < RosterSlots; ++slot) {
      if (F_GetTeamPlayerID(team, slot) == id) teams.push_back(team);
    }
  }
  return teams;
}

int32_t F_FindCopy(uint32_t id) {
  // The scan runs from index 0, so the lowest matching index wins; the player himself has the full
  // id equal and is skipped by other != id.
  for (int32_t j = 0; j < PlayersAmount; ++j) {
    const uint32_t other = F_GetPlayerID(static_cast<uint32_t>(j));
    if ((other & 0xFFFF) == (id & 0xFFFF) && other != id) return j;
  }
  return -1;
}

bool F_SameAsOF2(uint32_t index) {
  const uint32_t offset = PlayerOffset(index);
  if (!InImage(OFSize, offset, PlayerRecordSize) || !InImage(OF2Size, offset, PlayerRecordSize)) return false;
  // Byte-for-byte comparison of the same offset in both images.
  return std::memcmp(p + offset, p2 + offset, PlayerRecordSize) == 0;
}

const ClassTraits& F_ClassTraits(PlayerClass playerClass) {
  static const ClassTraits traits[] = {
      {u"Unusable", false, false, false},
      {u"Licensed", false, false, false},
      {u"Limited License", true, false, true},
      {u"Unlicensed", true, true, true},
  };
  // The table is indexed directly by playerClass, so its four rows must stay in the enum's order
  // and the class value must be below 4.
  return traits[playerClass];
}

bool F_RealNameDiffers(const char16_t* realName, const char16_t* inGameName) {
  return !U16Equal(realName, UnknownPlayerMarker) && !U16Equal(realName, inGameName);
}

bool F_RealNameOffered(uint32_t index) {
  const uint32_t id = F_GetPlayerID(index);
  const ClassTraits& traits = F_ClassTraits(F_ClassifyPlayerID(id));
  // The cheapest checks come first: a class that hides the real name skips both the scan over
  // every player and the two name decodings.
  if (!traits.realNameShown) return false;
  if (traits.copySearched && F_FindCopy(id) >= 0) return false;
  return F_RealNameDiffers(TextOf(F_GetPlayerName(index)), TextOf(F_UTF8toUnicode(index, 1)));
}

void F_WriteRealName(uint32_t index, const char16_t* realName) {
  char16_t cut[RealNameUnits];
  U16Copy(cut, RealNameUnits, realName);
  EncodeNameUtf8(cut, index);
}

bool F_CopyRecordFromOF2(uint32_t index) {
  const uint32_t offset = PlayerOffset(index);
  if (!InImage(OF2Size, offset, PlayerRecordSize) || !InImage(OFSize, offset, PlayerRecordSize)) return false;
  // Past the end of OF2's player table lie no players: its end marker or
  // unused room. An id of 0 copied from there would end this file's player
  // table at this record the next time it is opened.
  if (static_cast<int32_t>(index) >= F_CountOF2Players()) return false;
  std::memcpy(p + offset, p2 + offset, PlayerRecordSize);
  F_PlayerIdsChanged();  // the record brings its own id
  return true;
}

bool F_ImportPlayerRecord(int32_t index, const std::vector<uint8_t>& playerFile) {
  // Bytes before the end of the 4-byte id field are kept, including any bytes ahead of the id;
  // only the tail from PlayerIdField + 4 comes from the file.
  if (playerFile.size() != PlayerRecordSize || !F_IsPlayerIndex(index)) return false;
  const uint32_t offset = PlayerOffset(static_cast<uint32_t>(index));
  if (!InImage(OFSize, offset, PlayerRecordSize)) return false;
  constexpr uint32_t kept = PlayerIdField + 4;
  std::memcpy(p + offset + kept, playerFile.data() + kept, PlayerRecordSize - kept);
  return true;
}

#pragma once
// The decoded fields of one player of the open image, as the player panel
// shows them and the command-line companion prints them: one decoder for
// both.
#include "optionfile/image.h"

#include <cstdint>
#include <string>
#include <vector>

std::u16string F_NationalityText(uint32_t index);  // the row's name, or "Unknown Nationality"
uint32_t F_GetAge(uint32_t index);
uint32_t F_GetHeight(uint32_t index);  // centimetres
uint32_t F_GetWeight(uint32_t index);  // kilograms

// The team of every roster slot holding `id`, in team-index order, one entry
// per slot; nothing for id 0. Only teams with both records count: a roster
// record past the team table belongs to no team, and what follows the
// roster table's end is no roster.
std::vector<uint32_t> F_TeamsHoldingPlayer(uint32_t id);

// The first other player whose id has the same low 16 bits as `id` (he
// stands for the same man in the game), or -1.
int32_t F_FindCopy(uint32_t id);

// Whether player `index`'s whole record is still the one in OF2. A record
// that either image does not wholly hold cannot be the same.
bool F_SameAsOF2(uint32_t index);

// What each class of player is offered: its type text, whether the restore
// from OF2 is offered (once OF2 is loaded), whether the real name is looked
// up and whether a copy is searched for.
struct ClassTraits {
  const char16_t* typeText;
  bool restoreOffered;
  bool realNameShown;
  bool copySearched;
};
const ClassTraits& F_ClassTraits(PlayerClass playerClass);

// Whether a looked-up real name may be applied as the in-game name: it is
// known and says something new.
bool F_RealNameDiffers(const char16_t* realName, const char16_t* inGameName);
// Whether the panel offers to apply player `index`'s real name: his class
// shows it, it differs from his in-game name, and no copy of him exists.
bool F_RealNameOffered(uint32_t index);
// 22 characters of two bytes each still leave the 46-byte name field room
// for its terminating zero, so a real name is applied in 23 units.
constexpr int RealNameUnits = 23;
// Writes `realName`, cut to RealNameUnits - 1 characters, as the in-game name.
void F_WriteRealName(uint32_t index, const char16_t* realName);

// Copies record `index` back from the OF2 image; false, copying nothing, when
// either image does not wholly hold it (OF2 may be a smaller file) or OF2's
// player table ends before it.
bool F_CopyRecordFromOF2(uint32_t index);

// Writes a player file's record over record `index` but keeps `index`'s id,
// so that the rosters still point at him. False, writing nothing, when the
// file is not exactly one record or the index is no player of the open file.
bool F_ImportPlayerRecord(int32_t index, const std::vector<uint8_t>& playerFile);

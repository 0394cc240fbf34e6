#include "names/name_lookup.h"

#include "names/name_tables.h"
#include "optionfile/image.h"
#include "optionfile/name_text.h"
#include "optionfile/nationalities.h"

static void Overwrite(OwnedText& buffer, const char16_t* text) {
  if (buffer) U16Copy(buffer.get(), NameBufferUnits, text);
}

// The real name of the row whose fake name is the shirt name and whose
// nationality is the player's, or nullptr. The nationality is only worked
// out once a fake name has matched.
static const char16_t* FindRealName(uint32_t index) {
  const std::u16string key = F_ShirtName(index);
  int nationality = -1;
  for (int slot = 0; slot < RealNameSlots; ++slot) {
    const RealNameRow& row = RealNameTable[slot];
    if (!row.fakeName || !U16Equal(row.fakeName, key.c_str())) continue;
    if (nationality < 0) nationality = F_GetNationality(index);
    if (row.nationality == static_cast<uint32_t>(nationality)) return row.realName;
  }
  return nullptr;
}

OwnedText F_GetPlayerName(uint32_t index) {
  OwnedText name = F_UTF8toUnicode(index, 1);
  const uint32_t id = F_GetPlayerID(index);
  if (F_IsFakePlayerID(id)) {
    Overwrite(name, FakePlayerMarker);
  } else if (F_IsLookedUpPlayerID(id)) {
    const char16_t* realName = FindRealName(index);
    Overwrite(name, realName ? realName : UnknownPlayerMarker);
  }
  return name;
}

OwnedText F_GetTeamName(uint32_t index) {
  OwnedText name = F_UTF8toUnicode(index, 0);
  if (!name) return name;
  for (int slot = 0; slot < TeamNameSlots; ++slot) {
    const TeamNameRow& row = TeamNameTable[slot];
    if (row.storedName && U16Equal(row.storedName, name.get())) {
      Overwrite(name, row.displayName);
      break;
    }
  }
  return name;
}

#include "names/name_lookup.h"

#include "names/name_index.h"
#include "names/name_tables.h"
#include "optionfile/image.h"
#include "optionfile/name_text.h"
#include "optionfile/nationalities.h"

#include <cstdlib>
#include <vector>

static OwnedText NewNameBuffer() {
  return OwnedText(static_cast<char16_t*>(std::malloc(NameBufferUnits * sizeof(char16_t))));
}

// Opening a file looks up every player and every team, so each table is
// indexed by the name the lookup compares, once, on first use.
static const NameIndex& FakeNameIndex() {
  static const NameIndex index = [] {
    std::vector<const char16_t*> names;
    for (const RealNameRow& row : RealNameTable) names.push_back(row.fakeName);
    return F_IndexNames(names);
  }();
  return index;
}

static const NameIndex& StoredTeamNameIndex() {
  static const NameIndex index = [] {
    std::vector<const char16_t*> names;
    for (const TeamNameRow& row : TeamNameTable) names.push_back(row.storedName);
    return F_IndexNames(names);
  }();
  return index;
}

// The real name of the first row, in slot order, whose fake name is the
// shirt name and whose nationality is the player's, or nullptr. The
// nationality is only worked out once a fake name has matched.
static const char16_t* FindRealName(uint32_t index) {
  char16_t units[ShirtNameSize];
  const std::u16string_view key = F_ShirtNameIn(index, units);
  int nationality = -1;
  const NameSlotRange slots = F_SlotsNamed(FakeNameIndex(), key);
  for (auto entry = slots.first; entry != slots.second; ++entry) {
    const RealNameRow& row = RealNameTable[entry->slot];
    if (nationality < 0) nationality = F_GetNationality(index);
    if (row.nationality == static_cast<uint32_t>(nationality)) return row.realName;
  }
  return nullptr;
}

void F_PlayerNameInto(uint32_t index, char16_t* out) {
  const uint32_t id = F_GetPlayerID(index);
  if (F_IsFakePlayerID(id)) {
    U16Copy(out, NameBufferUnits, FakePlayerMarker);
  } else if (F_IsLookedUpPlayerID(id)) {
    const char16_t* realName = FindRealName(index);
    U16Copy(out, NameBufferUnits, realName ? realName : UnknownPlayerMarker);
  } else {
    F_DecodeName(index, 1, out);
  }
}

OwnedText F_GetPlayerName(uint32_t index) {
  OwnedText name = NewNameBuffer();
  if (name) F_PlayerNameInto(index, name.get());
  return name;
}

OwnedText F_GetTeamName(uint32_t index) {
  OwnedText name = F_UTF8toUnicode(index, 0);
  if (!name) return name;
  const NameSlotRange slots = F_SlotsNamed(StoredTeamNameIndex(), name.get());
  if (slots.first != slots.second) U16Copy(name.get(), NameBufferUnits, TeamNameTable[slots.first->slot].displayName);
  return name;
}

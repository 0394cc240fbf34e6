#include "optionfile/nationalities.h"

#include "optionfile/image.h"

#include <cstdlib>
#include <vector>

const Nationality Nationalities[NationalityCount] = {
#include "optionfile/nationality_rows.inc"
};

const char16_t AllPlayersItem[] = u"所有球员";

// Codes 13 to 15 name no position; "---" says so in the panel and the roster.
static const char16_t* const PositionNames[16] = {
    u"GK", u"CB", u"LB", u"RB", u"DMF", u"CMF", u"LMF", u"RMF",
    u"AMF", u"LWF", u"RWF", u"SS", u"CF", u"---", u"---", u"---",
};

// A filter change asks every player's nationality, so the first row carrying
// each of the 65536 codes is worked out once, on first use.
static const std::vector<uint8_t>& FirstRowOfCode() {
  static const std::vector<uint8_t> rows = [] {
    std::vector<uint8_t> first(0x10000, NationalityNone);
    // From the last row back, so that a code shared by rows ends with its first.
    for (int row = NationalityCount - 1; row >= 0; --row)
      first[Nationalities[row].code & 0xFFFF] = static_cast<uint8_t>(row);
    return first;
  }();
  return rows;
}

int F_GetNationality(uint32_t index) {
  return FirstRowOfCode()[ImageU16(PlayerOffset(index) + NationalityField)];
}

int F_NationalityRowOfCode(uint32_t code) { return FirstRowOfCode()[code & 0xFFFF]; }

bool F_IsListedUnder(int nationality, int32_t player) {
  return nationality == NationalityNone || F_GetNationality(static_cast<uint32_t>(player)) == nationality;
}

OwnedText F_GetRegisteredPosition(uint32_t index) {
  constexpr int Units = 4;
  OwnedText text(static_cast<char16_t*>(std::malloc(Units * sizeof(char16_t))));
  if (text) U16Copy(text.get(), Units, PositionNames[ImageU8(PlayerOffset(index) + PositionField) & 0x0F]);
  return text;
}

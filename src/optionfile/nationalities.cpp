#include "optionfile/nationalities.h"

#include "optionfile/image.h"

#include <cstdlib>

const Nationality Nationalities[NationalityCount] = {
#include "optionfile/nationality_rows.inc"
};

const char16_t AllPlayersItem[] = u"所有球员";

// Codes 13 to 15 name no position; "---" says so in the panel and the roster.
static const char16_t* const PositionNames[16] = {
    u"GK", u"CB", u"LB", u"RB", u"DMF", u"CMF", u"LMF", u"RMF",
    u"AMF", u"LWF", u"RWF", u"SS", u"CF", u"---", u"---", u"---",
};

int F_GetNationality(uint32_t index) {
  uint16_t code = ImageU16(PlayerOffset(index) + NationalityField);
  for (int row = 0; row < NationalityCount; ++row) {
    if ((Nationalities[row].code & 0xFFFF) == code) return row;
  }
  return NationalityNone;
}

OwnedText F_GetRegisteredPosition(uint32_t index) {
  constexpr int Units = 4;
  OwnedText text(static_cast<char16_t*>(std::malloc(Units * sizeof(char16_t))));
  if (text) U16Copy(text.get(), Units, PositionNames[ImageU8(PlayerOffset(index) + PositionField) & 0x0F]);
  return text;
}

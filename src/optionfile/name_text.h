#pragma once
// Names as the option file stores them (a one- and two-byte UTF-8 form) and
// as the user interface shows them (UTF-16).
#include "platform/text.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "optionfile/image.h"

// Units of a name buffer: at most 49 characters and the terminating zero.
constexpr int NameBufferUnits = 50;

// Decodes the in-game name of player `index` (flag != 0) or the stored name
// of team `index` (flag == 0) into a new 50-unit buffer owned by the caller.
// Longer text is cut at 49 characters; nothing past the image is read.
OwnedText F_UTF8toUnicode(uint32_t index, int flag);
// The same decoding into `out`, a buffer of NameBufferUnits units of the
// caller's.
void F_DecodeName(uint32_t index, int flag, char16_t* out);

// Writes `text` as player `index`'s in-game name: the 46-byte field is
// cleared, then filled with one byte per character up to U+007F and two
// bytes for every other character (its low 11 bits). A character that would
// not fit whole is left out; nothing outside the field is written.
void EncodeNameUtf8(const char16_t* text, uint32_t index);

// The shirt name of player `index`: its 16 bytes, one character each, up to
// the first zero byte.
std::u16string F_ShirtName(uint32_t index);
// The same in `units`, for a lookup that only compares it.
std::u16string_view F_ShirtNameIn(uint32_t index, char16_t (&units)[ShirtNameSize]);

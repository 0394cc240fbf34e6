#include "optionfile/name_text.h"

#include "optionfile/image.h"

#include <cstdlib>

static bool IsTwoByteLead(char16_t unit) { return unit >= 0xC2 && unit <= 0xCF; }

// Decodes from image offset `source` on into `out` (NameBufferUnits units).
// Reads go through the bounded accessor, so a name without a zero byte
// before the end of the image stops there.
static void DecodeName(uint32_t source, char16_t* out) {
  uint32_t i = 0;
  int j = 0;
  out[0] = ImageU8(source);
  while (out[j] != 0) {
    if (IsTwoByteLead(out[j])) {
      ++i;
      out[j] = static_cast<char16_t>((out[j] & 0x1F) << 6 | (ImageU8(source + i) & 0x3F));
    }
    ++i;
    ++j;
    if (j == NameBufferUnits - 1) {
      out[j] = 0;  // the buffer is full: the rest is cut
      break;
    }
    out[j] = ImageU8(source + i);
  }
}

void F_DecodeName(uint32_t index, int flag, char16_t* out) {
  DecodeName(flag != 0 ? PlayerOffset(index) + InGameNameField : TeamOffset(index) + TeamNameField, out);
}

OwnedText F_UTF8toUnicode(uint32_t index, int flag) {
  OwnedText out(static_cast<char16_t*>(std::malloc(NameBufferUnits * sizeof(char16_t))));
  if (out) F_DecodeName(index, flag, out.get());
  return out;
}

void EncodeNameUtf8(const char16_t* text, uint32_t index) {
  const uint32_t field = PlayerOffset(index) + InGameNameField;
  for (uint32_t k = 0; k < InGameNameSize; ++k) WriteU8(p, OFSize, field + k, 0);
  uint32_t o = 0;
  for (uint32_t k = 0; o < InGameNameSize && text[k] != 0; ++k) {
    char16_t c = text[k];
    if (c <= 0x7F) {
      WriteU8(p, OFSize, field + o++, static_cast<uint8_t>(c));
    } else {
      if (o + 2 > InGameNameSize) break;
      WriteU8(p, OFSize, field + o++, static_cast<uint8_t>(0xC0 | ((c & 0x7C0) >> 6)));
      WriteU8(p, OFSize, field + o++, static_cast<uint8_t>(0x80 | (c & 0x3F)));
    }
  }
}

// Built in an array of the caller's: the players list and every real-name
// lookup ask for it, one player after another.
std::u16string_view F_ShirtNameIn(uint32_t index, char16_t (&units)[ShirtNameSize]) {
  const uint32_t field = PlayerOffset(index) + ShirtNameField;
  uint32_t length = 0;
  for (; length < ShirtNameSize; ++length) {
    const uint8_t byte = ImageU8(field + length);
    if (byte == 0) break;
    units[length] = byte;
  }
  return std::u16string_view(units, length);
}

std::u16string F_ShirtName(uint32_t index) {
  char16_t units[ShirtNameSize];
  return std::u16string(F_ShirtNameIn(index, units));
}

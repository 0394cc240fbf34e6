/*
 * UTF-16 helpers for the rest of the program: decimal formatting of unsigned numbers, positional
 * "%s"/"%u" substitution, length, equality and bounded copy of zero-terminated texts, and
 * conversion between UTF-16 and UTF-8. Each function works alone and keeps no state between calls.
 */
#include "platform/text.h"

// Digits from the last one back into a local array, made a string once: the
// players list formats an id on every line.
std::u16string U16Number(uint32_t value) {
  // Ten units hold the longest 32-bit value, 4294967295; 305 fills index 9 with '5', 8 with '0', 7
  // with '3', leaving first at 7.
  char16_t digits[10];
  int first = 10;
  // A do-while, so that zero still yields "0".
  do {
    digits[--first] = static_cast<char16_t>(u'0' + value % 10);
    value /= 10;
  } while (value != 0);
  return std::u16string(digits + first, digits + 10);
}

std::u16string U16Format(const char16_t* format, std::initializer_list<std::u16string> args) {
  std::u16string out;
  auto next = args.begin();
  for (const char16_t* c = format; *c; ++c) {
    // A '%' followed by another character, or with no arguments left, is copied as it stands; ++c
    // then skips the 's' or 'u' already consumed.
    if (c[0] == u'%' && (c[1] == u's' || c[1] == u'u') && next != args.end()) {
      out += *next++;
      ++c;
    } else {
      out += *c;
    }
  }
  return out;
}

size_t U16Length(const char16_t* text) {
  size_t n = 0;
  while (text[n]) ++n;
  return n;
}

bool U16Equal(const char16_t* a, const char16_t* b) {
  while (*a && *a == *b) ++a, ++b;
  // The loop stops at the first difference or at a's end, so comparing the two current units
  // decides equality.
  return *a == *b;
}

void U16Copy(char16_t* dest, size_t destUnits, const char16_t* source) {
  if (destUnits == 0) return;
  size_t n = 0;
  // n + 1 < destUnits keeps one unit for the terminator: copying "abcdef" into 4 units gives
  // "abc".
  while (n + 1 < destUnits && source[n]) {
    dest[n] = source[n];
    ++n;
  }
  dest[n] = 0;
}

std::string U16ToUtf8(const std::u16string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    uint32_t c = text[i];
    // Only a high surrogate followed by a low one is combined, e.g. D83D DE00 gives 0x10000 +
    // (0x3D << 10) + 0x200 = 0x1F600; an unpaired surrogate is encoded by itself in three bytes.
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
    }
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

std::u16string Utf8ToU16(const std::string& text) {
  std::u16string out;
  for (size_t i = 0; i < text.size();) {
    unsigned char b = static_cast<unsigned char>(text[i]);
    uint32_t c;
    int extra;
    // The lead byte sets how many continuation bytes follow; any other byte is taken as a
    // four-byte lead.
    if (b < 0x80) { c = b; extra = 0; }
    else if ((b & 0xE0) == 0xC0) { c = b & 0x1F; extra = 1; }
    else if ((b & 0xF0) == 0xE0) { c = b & 0x0F; extra = 2; }
    else { c = b & 0x07; extra = 3; }
    ++i;
    // A sequence cut short by the end of the text keeps the bits gathered so far.
    for (int k = 0; k < extra && i < text.size(); ++k, ++i) c = (c << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
    // Values above 0xFFFF are split into a high and a low surrogate.
    if (c >= 0x10000) {
      c -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (c >> 10));
      out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    } else {
      out += static_cast<char16_t>(c);
    }
  }
  return out;
}

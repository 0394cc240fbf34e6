#pragma once
// UTF-16 text helpers for the core, which works in char16_t throughout.
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string>

// A text buffer from malloc that the receiver owns; freed with free().
struct FreeDeleter {
  void operator()(void* block) const { std::free(block); }
};
using OwnedText = std::unique_ptr<char16_t[], FreeDeleter>;

// The buffer's text; a buffer that could not be allocated reads as empty.
inline const char16_t* TextOf(const OwnedText& text) { return text ? text.get() : u""; }

// "%u" of an unsigned 32-bit number.
std::u16string U16Number(uint32_t value);

// Replaces each "%s" or "%u" of `format`, in order, by the next argument
// (numbers are passed already formatted with U16Number).
std::u16string U16Format(const char16_t* format, std::initializer_list<std::u16string> args);

// Length of a zero-terminated UTF-16 text, and whole-string comparison.
size_t U16Length(const char16_t* text);
bool U16Equal(const char16_t* a, const char16_t* b);
// Copies `source` into `dest` of `destUnits` units, cut to fit, terminated.
void U16Copy(char16_t* dest, size_t destUnits, const char16_t* source);

std::string U16ToUtf8(const std::u16string& text);
std::u16string Utf8ToU16(const std::string& text);

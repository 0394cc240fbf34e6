#pragma once
// How one fuzz input becomes an option file image and its OF2.
//
// A usable image is over 4 MB, so it is never built per input: one template
// image is built once, and an input overwrites a few windows of it (the first
// player records, the first team and roster records, the last bytes of the
// image) and chooses the image's length. The same bytes, with one byte
// changed and cut at a length of their own, are the OF2.
//
// Input: a header, then the bytes of the windows in the order of
// FuzzWindows(), then the end window. A short input overwrites only a prefix;
// whatever it leaves out keeps the template's bytes.
#include <cstddef>
#include <cstdint>
#include <vector>

// Header of an input (little-endian, missing bytes read as 0):
//   +0  u32 image cut   image length = TemplateSize - (cut % (TemplateSize + 1))
//   +4  u32 OF2 cut     OF2 length, the same way
//   +8  u8  flags       bit 0: an OF2 is loaded; bit 1: restore a player from it;
//                       bit 2: the player table stays open past its window;
//                       bit 3: the team and roster tables run on past their
//                       windows to second guards, far enough for teams whose
//                       rosters cannot be edited
//   +9  u16 OF2 change  offset into the player window of the one byte OF2 changes
//   +11 u8  OF2 xor     how it changes (0: OF2 equals the image)
//   +12 u8  filter 1    nationality filter items (mod 253; 252 = all players)
//   +13 u8  filter 2
//   +14 u8  row         row picked in the players list under each filter
//   +15 u8  slot        roster slot picked in each team shown
//   +16 u8  restore     player restored from OF2 (mod the number of players)
constexpr size_t FuzzHeaderSize = 17;

struct FuzzRange {
  uint32_t offset;
  uint32_t size;
};

// The fixed windows, in input order: player records, team records, roster records.
const std::vector<FuzzRange>& FuzzWindows();
// The last bytes of the image, wherever its length puts them.
constexpr uint32_t FuzzEndWindowSize = 256;
FuzzRange FuzzEndWindow(uint32_t imageSize);

// The template: every kind of player, team and roster the read paths tell
// apart, then pattern bytes far enough past the roster table's end marker
// that an input can also make the image longer. Past the player and team
// windows it holds a record that ends the table, as the unused records of a
// real file do, so that an input which removes an end marker in a window
// makes a table a few records longer, not thousands. Only the open-table
// flag takes the player guard away: then the player table runs on through
// the team and roster tables, the one way to a player whose name runs to
// the end of the image. The long-team-table flag moves the team guard to a
// record past the last editable roster's team.
const std::vector<uint8_t>& FuzzTemplate();
uint32_t FuzzTemplateSize();          // the largest image an input can choose
uint32_t FuzzDefaultImageSize();      // the image as the fixture builder made it

struct FuzzCase {
  uint32_t imageSize;
  uint32_t of2Size;
  bool of2Loaded;
  bool restore;
  bool openPlayerTable;
  bool longTeamTable;
  uint32_t of2ChangeOffset;  // image offset
  uint8_t of2ChangeXor;
  int filters[2];
  int row;
  int slot;
  uint32_t restorePlayer;  // before taking it modulo the number of players
};

FuzzCase DecodeFuzzCase(const uint8_t* data, size_t size);
// Overwrites the windows of `image` (a template-sized buffer) with the
// input's bytes, the end window placed for an image of c.imageSize bytes,
// and opens the player table when the case asks for it. Returns the ranges
// written, for RestoreRanges.
std::vector<FuzzRange> ApplyFuzzInput(uint8_t* image, const FuzzCase& c, const uint8_t* data, size_t size);
// Copies the template's bytes back over `ranges`.
void RestoreRanges(uint8_t* image, const std::vector<FuzzRange>& ranges);

// The input that makes `image` (template-sized, typically an edited copy of
// the template) with the header of `c`: the inverse of DecodeFuzzCase and
// ApplyFuzzInput, used to write seeds.
std::vector<uint8_t> EncodeFuzzInput(const std::vector<uint8_t>& image, const FuzzCase& c);

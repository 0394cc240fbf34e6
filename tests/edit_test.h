#pragma once
// Tests of the editing commands on the in-memory main window: the option
// file is opened through the menu, the test works out the image it expects
// from the image before the command, and the whole image is compared, so
// that a byte written in the wrong place shows as well as a missing one.
#include "window_test.h"

#include "names/name_tables.h"
#include "optionfile/nationalities.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

// Where the records lie, written out here rather than taken from the
// editor's own layout constants, so that a wrong constant shows.
constexpr uint32_t PlayerBase = 73238, PlayerSize = 108;
constexpr uint32_t RosterBase = 4160158, RosterSize = 164;

inline uint32_t PlayerAt(uint32_t player) { return PlayerBase + PlayerSize * player; }
inline uint32_t SlotIdAt(uint32_t team, uint32_t slot) { return RosterBase + RosterSize * team + 4 + 4 * slot; }
inline uint32_t ShirtNumberAt(uint32_t team, uint32_t slot) { return RosterBase + RosterSize * team + 132 + slot; }
inline uint32_t NameAt(uint32_t player) { return PlayerAt(player) + 46; }

inline void CopyBytes(std::vector<uint8_t>& image, uint32_t to, uint32_t from, uint32_t count) {
  std::copy(image.begin() + from, image.begin() + from + count, image.begin() + to);
}
inline void ZeroBytes(std::vector<uint8_t>& image, uint32_t at, uint32_t count) {
  std::fill(image.begin() + at, image.begin() + at + count, 0);
}
inline void SwapBytes(std::vector<uint8_t>& image, uint32_t a, uint32_t b, uint32_t count) {
  std::swap_ranges(image.begin() + a, image.begin() + a + count, image.begin() + b);
}


// A row of the real-name table that a player can be given: its fake name
// fits the shirt name field, its nationality is the first row carrying its
// code (so that the player's nationality decodes back to it), and no earlier
// row has the same fake name and nationality (so that the lookup finds this
// one). The first such row `wanted` accepts, or nullptr.
inline const RealNameRow* UsableRealNameRow(const std::function<bool(const RealNameRow&)>& wanted) {
  for (int k = 0; k < RealNameRows; ++k) {
    const RealNameRow& row = RealNameTable[k];
    if (!row.fakeName || !row.realName || row.realName[0] == 0 || U16Length(row.fakeName) > 16) continue;
    if (row.nationality >= NationalityCount || CodeOf(static_cast<int>(row.nationality)) == 255) continue;
    const auto sameCode = [&](const Nationality& n) { return (n.code & 0xFFFF) == CodeOf(static_cast<int>(row.nationality)); };
    if (std::find_if(Nationalities, Nationalities + NationalityCount, sameCode) != Nationalities + row.nationality)
      continue;
    const auto sameKey = [&](const RealNameRow& other) {
      return other.nationality == row.nationality && U16Equal(other.fakeName, row.fakeName);
    };
    if (std::find_if(RealNameTable, RealNameTable + k, sameKey) != RealNameTable + k) continue;
    if (wanted(row)) return &row;
  }
  return nullptr;
}

// An unlicensed player (looked-up id range) whom the table knows by `row`,
// stored under the in-game name `inGameName`.
inline FixturePlayer RealNamePlayer(uint32_t lowId, const RealNameRow& row, const std::string& inGameName) {
  FixturePlayer player;
  player.id = 0x00040000 | (lowId & 0xFFFF);
  player.name = inGameName;
  player.shirt = U16ToUtf8(row.fakeName);
  player.nationalityCode = CodeOf(static_cast<int>(row.nationality));
  return player;
}

class EditTest : public WindowTest {
 protected:
  // File > Open and, when given, File > Open OF2; the success boxes are
  // forgotten so that a test sees only the boxes of its own command.
  void OpenFiles(const std::vector<uint8_t>& image, const std::vector<uint8_t>& of2 = {}) {
    OpenImage("EDIT.bin", image);
    ASSERT_EQ(LoadOF, 1);
    if (!of2.empty()) {
      MemUI_QueueFileChoice(U16(WriteFile("OF2.bin", of2)));
      MemUI_Menu(MenuOpenOF2);
      ASSERT_EQ(LoadOF2, 1);
    }
    MemUI_ClearBoxes();
  }

  static std::vector<uint8_t> Image() { return std::vector<uint8_t>(p, p + OFSize); }
  static std::vector<uint8_t> RosterTableBytes() {
    return std::vector<uint8_t>(p + RosterBase, p + OFSize);
  }
};

// Passes when the loaded image is `expected`, byte for byte; otherwise says
// how many bytes differ and where the first ones are.
inline ::testing::AssertionResult ImageIs(const std::vector<uint8_t>& expected) {
  if (OFSize != expected.size())
    return ::testing::AssertionFailure() << "image size " << OFSize << ", expected " << expected.size();
  std::string where;
  size_t differing = 0;
  for (uint32_t k = 0; k < OFSize; ++k) {
    if (p[k] == expected[k]) continue;
    if (++differing <= 8)
      where += " [" + std::to_string(k) + "]=" + std::to_string(p[k]) + "/" + std::to_string(expected[k]);
  }
  if (differing == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << differing << " bytes differ (offset=actual/expected):" << where;
}

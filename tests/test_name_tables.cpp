// Checks on the built-in name data itself: the rows of RealNameTable and
// TeamNameTable, their grouping, order, counts and character sets. The lookup
// code relies on these properties (one row per fake name and nationality, names
// that fit the 50-unit buffer) and the search tool shows the rows in slot order,
// so a careless edit of the row files must fail here, naming the rule and slot.
#include "names/name_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Text = std::u16string_view;

// Each UTF-16 unit is encoded on its own into one to three UTF-8 bytes, so that failure messages
// can print table text through gtest's narrow streams.
std::string U8(Text text) {
  std::string out;
  for (char16_t c : text) {
    // Units below 0x80 are copied as one byte, so A–Z, digits, space and the punctuation of the
    // names print unchanged.
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      // Two bytes carry the top five bits and then the low six bits. For example, U+00E9 (0xE9)
      // gives 0xC0|3 = 0xC3 and 0x80|0x29 = 0xA9.
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      // From 0x800 up, three bytes carry four, six and six bits. For example, the marker block
      // U+2588 gives E2 96 88.
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// A null name prints as (null) instead of being read, so the messages for empty slots past the
// rows stay printable.
std::string Quoted(const char16_t* text) { return text ? "\"" + U8(text) + "\"" : "(null)"; }

// Letter case for the Latin letters the names use: Basic Latin, the letters of
// Latin-1 and Latin Extended-A. Extended-A pairs capital and small letter on
// neighbouring code points, with the parity flipping in two stretches.
bool IsCapital(char16_t c) {
  // Case is decided only by the ranges below. Digits, punctuation and any letter outside Basic
  // Latin, Latin-1 and Extended-A count as neither capital nor small.
  if (c >= u'A' && c <= u'Z') return true;
  // Latin-1 capitals run from 0xC0 to 0xDE, except 0xD7, which is the multiplication sign.
  if (c >= 0xC0 && c <= 0xDE) return c != 0xD7;
  // Here even code points are capitals. For example, 0x100 is the capital and 0x101 its small
  // letter.
  if (c >= 0x100 && c <= 0x137) return c % 2 == 0;
  // From 0x139 the capital moves to the odd code point. 0x138 is a small letter with no capital,
  // which shifts the pairing by one.
  if (c >= 0x139 && c <= 0x148) return c % 2 == 1;
  // 0x149 is again a lone small letter, so from 0x14A the capitals are even once more.
  if (c >= 0x14A && c <= 0x177) return c % 2 == 0;
  // 0x178 is a capital whose small letter lies far away, at 0xFF.
  if (c == 0x178) return true;
  // In the last stretch of Extended-A the capitals are odd again.
  if (c >= 0x179 && c <= 0x17E) return c % 2 == 1;
  return false;
}

// This mirrors IsCapital range by range, so no code point is both capital and small.
bool IsSmall(char16_t c) {
  if (c >= u'a' && c <= u'z') return true;
  // 0xDF has no Latin-1 capital and counts only as small. 0xF7 is the division sign.
  if (c >= 0xDF && c <= 0xFF) return c != 0xF7;
  if (c >= 0x100 && c <= 0x137) return c % 2 == 1;
  // These three small letters have no capital partner inside these ranges.
  if (c == 0x138 || c == 0x149 || c == 0x17F) return true;
  if (c >= 0x139 && c <= 0x148) return c % 2 == 0;
  if (c >= 0x14A && c <= 0x177) return c % 2 == 1;
  if (c >= 0x179 && c <= 0x17E) return c % 2 == 0;
  return false;
}

// A letter is whatever one of the two range tables accepts. The real-name character test uses this
// to admit accented letters.
bool IsLetter(char16_t c) { return IsCapital(c) || IsSmall(c); }

// These are the four outcomes of scanning a text for any capital and any small letter.
enum class Case { Capitals, Mixed, NoLetter, SmallOnly };

// Non-letters are ignored, so "O'NEIL" is Capitals and "D'Souza" is Mixed. Both "?" and the empty
// text are NoLetter.
Case CaseOf(Text text) {
  bool capital = false, small = false;
  for (char16_t c : text) {
    capital |= IsCapital(c);
    small |= IsSmall(c);
  }
  if (capital && small) return Case::Mixed;
  if (capital) return Case::Capitals;
  if (small) return Case::SmallOnly;
  return Case::NoLetter;
}

// ---------------------------------------------------------------------------
// RealNameTable

struct Group {
  // This is an inclusive range of slots in RealNameTable. Each group starts one slot after the
  // previous group's last.
  int first, last;
  // This is the nationality index that every slot of the range must hold.
  uint32_t nationality;
  // These are the expected counts of real names in all capitals and in mixed case within the
  // range. Rows without letters are counted only in the overall total.
  int capitals, mixed;
};

// The groups by nationality index in slot order. 162 (Northern Ireland) and
// 164 (Norway) interleave; every other index forms one group.
const Group Groups[] = {
    {0, 42, 3, 43, 0},        {43, 95, 6, 53, 0},       {96, 160, 10, 22, 43},    {161, 162, 13, 1, 1},
    {163, 167, 14, 4, 1},     {168, 168, 19, 1, 0},     {169, 174, 20, 1, 5},     {175, 193, 25, 18, 1},
    {194, 241, 26, 47, 1},    {242, 332, 29, 46, 45},   {333, 364, 33, 29, 3},    {365, 387, 34, 23, 0},
    {388, 391, 37, 2, 2},     {392, 424, 38, 33, 0},    {425, 427, 43, 0, 3},     {428, 433, 48, 1, 5},
    {434, 505, 51, 71, 1},    {506, 508, 52, 3, 0},     {509, 536, 53, 23, 5},    {537, 537, 54, 1, 0},
    {538, 544, 56, 4, 3},     {545, 553, 57, 5, 4},     {554, 555, 61, 2, 0},     {556, 586, 63, 29, 2},
    {587, 590, 64, 4, 0},     {591, 592, 65, 1, 1},     {593, 642, 66, 11, 39},   {643, 643, 74, 0, 1},
    {644, 687, 75, 4, 40},    {688, 688, 80, 1, 0},     {689, 815, 81, 78, 49},   {816, 817, 82, 1, 1},
    {818, 819, 89, 2, 0},     {820, 870, 91, 51, 0},    {871, 871, 94, 1, 0},     {872, 908, 96, 37, 0},
    {909, 909, 98, 0, 1},     {910, 910, 99, 1, 0},     {911, 934, 102, 23, 1},   {935, 937, 104, 1, 2},
    {938, 999, 107, 12, 50},  {1000, 1042, 109, 38, 3}, {1043, 1043, 121, 0, 1},  {1044, 1097, 132, 54, 0},
    {1098, 1156, 139, 55, 4}, {1157, 1194, 144, 36, 2}, {1195, 1256, 146, 61, 1}, {1257, 1342, 152, 44, 41},
    {1343, 1399, 158, 55, 2}, {1400, 1400, 161, 1, 0},  {1401, 1434, 162, 31, 3}, {1435, 1435, 164, 1, 0},
    {1436, 1437, 162, 1, 1},  {1438, 1440, 164, 1, 2},  {1441, 1442, 169, 2, 0},  {1443, 1496, 171, 50, 4},
    {1497, 1499, 172, 2, 1},  {1500, 1501, 175, 0, 2},  {1502, 1513, 176, 4, 8},  {1514, 1516, 181, 1, 2},
    {1517, 1522, 182, 1, 5},  {1523, 1523, 193, 0, 1},  {1524, 1527, 194, 1, 3},  {1528, 1580, 195, 53, 0},
    {1581, 1647, 196, 63, 4}, {1648, 1702, 201, 53, 2}, {1703, 1706, 205, 4, 0},  {1707, 1732, 206, 25, 1},
    {1733, 1766, 207, 9, 25}, {1767, 1771, 215, 1, 4},  {1772, 1780, 216, 7, 2},  {1781, 1823, 224, 42, 1},
    {1824, 1868, 227, 43, 2}, {1869, 1933, 228, 63, 2}, {1934, 1936, 229, 2, 1},  {1937, 1981, 237, 41, 4},
    {1982, 2050, 238, 67, 2}, {2051, 2057, 239, 4, 3},  {2058, 2113, 243, 56, 0}, {2114, 2165, 245, 49, 3},
    {2166, 2166, 250, 1, 0},
};

// The Mali group (index 132) keeps DISQUEJO ahead of DIRAMAT, the one pair
// that stands out of order.
constexpr int SwappedSlot = 1062;

// This formats a slot for failure messages. The slot must be below the table's size, because the
// row is read directly.
std::string Where(int slot) {
  const RealNameRow& row = RealNameTable[slot];
  std::ostringstream s;
  s << "slot " << slot << " {" << Quoted(row.fakeName) << ", " << Quoted(row.realName) << ", "
    << row.nationality << "}";
  return s.str();
}

// Rows must be dense from slot 0, and the padding up to RealNameSlots must be zero-filled.
TEST(RealNameTableData, RowsFillTheFirstSlotsAndTheRestStayEmpty) {
  // This loop bounds the lookups' scans: a null fake name inside the rows would end or skip a
  // comparison.
  for (int slot = 0; slot < RealNameRows; ++slot) {
    EXPECT_NE(RealNameTable[slot].fakeName, nullptr) << "rule: every row has a fake name; " << Where(slot);
    EXPECT_NE(RealNameTable[slot].realName, nullptr) << "rule: every row has a real name; " << Where(slot);
  }
  for (int slot = RealNameRows; slot < RealNameSlots; ++slot) {
    const RealNameRow& row = RealNameTable[slot];
    EXPECT_TRUE(row.fakeName == nullptr && row.realName == nullptr && row.nationality == 0)
        << "rule: slots after the rows are empty; " << Where(slot);
  }
}

TEST(RealNameTableData, GroupsStandInTheirSlotRanges) {
  // The expected groups tile the rows without gaps.
  int next = 0;
  // The distinct nationalities of the expected groups are collected here to be counted after the
  // tiling check.
  std::set<uint32_t> indexes;
  for (const Group& g : Groups) {
    // This checks the test's own table before the data. For example, after group 0–42 the next
    // group must start at 43.
    ASSERT_EQ(g.first, next) << "test table gap before slot " << g.first;
    next = g.last + 1;
    indexes.insert(g.nationality);
  }
  // The last group must end on the last row, so the groups cover every row exactly once.
  ASSERT_EQ(next, RealNameRows);
  // There are 81 groups but only 79 indexes, because 162 and 164 each appear in two groups where
  // they interleave.
  EXPECT_EQ(std::size(Groups), 81u);
  EXPECT_EQ(indexes.size(), 79u);

  // Every slot must carry its group's nationality. This catches a row that was moved into another
  // group's range.
  for (const Group& g : Groups)
    for (int slot = g.first; slot <= g.last; ++slot)
      EXPECT_EQ(RealNameTable[slot].nationality, g.nationality)
          << "rule: slots " << g.first << "-" << g.last << " hold nationality " << g.nationality << "; "
          << Where(slot);

  // Runs of equal nationality as the data has them: the same 81 groups.
  std::vector<Group> runs;
  // The runs are rebuilt from the data alone. They must reproduce the 81 groups, so a stray row
  // that splits or merges a run fails here even if the test table is wrong.
  for (int slot = 0; slot < RealNameRows; ++slot) {
    const uint32_t n = RealNameTable[slot].nationality;
    // A new run starts whenever the nationality differs from the previous slot's. The case counts
    // of a run stay zero and are unused.
    if (runs.empty() || runs.back().nationality != n) runs.push_back({slot, slot, n, 0, 0});
    runs.back().last = slot;
    // Any index above 251 fails, because the check takes 251 as the last row of Nationalities.
    EXPECT_LE(n, 251u) << "rule: nationality index is a row of Nationalities; " << Where(slot);
  }
  // A row of 162 placed inside a 164 run, for example, would raise the run count above 81.
  ASSERT_EQ(runs.size(), std::size(Groups)) << "rule: 81 runs of one nationality";
  for (size_t i = 0; i < runs.size(); ++i)
    EXPECT_TRUE(runs[i].first == Groups[i].first && runs[i].last == Groups[i].last &&
                runs[i].nationality == Groups[i].nationality)
        << "rule: group " << i << " is slots " << Groups[i].first << "-" << Groups[i].last << " of nationality "
        << Groups[i].nationality << ", data has slots " << runs[i].first << "-" << runs[i].last
        << " of nationality " << runs[i].nationality;
}

// Order is checked only between neighbours inside a group. Nothing is required at a group
// boundary.
TEST(RealNameTableData, FakeNamesAscendWithinEachGroupExceptTheMaliPair) {
  for (const Group& g : Groups) {
    for (int slot = g.first; slot < g.last; ++slot) {
      // string_view comparison is by UTF-16 code unit, which matches ASCII order for the A–Z fake
      // names.
      const Text a = RealNameTable[slot].fakeName, b = RealNameTable[slot + 1].fakeName;
      // The one exception is pinned by slot and by content, so moving or sorting the pair also
      // fails.
      if (slot == SwappedSlot) {
        EXPECT_EQ(a, u"DISQUEJO") << "rule: DISQUEJO stands in slot 1062; " << Where(slot);
        EXPECT_EQ(b, u"DIRAMAT") << "rule: DIRAMAT stands in slot 1063; " << Where(slot + 1);
        // This confirms the pair is still reversed, not merely present.
        EXPECT_GT(a, b) << "rule: slots 1062/1063 are the one pair out of order";
      } else {
        // The order must be strict, so a fake name repeated inside a group fails here as well.
        EXPECT_LT(a, b) << "rule: fake names strictly ascend within a group; " << Where(slot) << " then "
                        << Where(slot + 1);
      }
    }
  }
}

// These are per-group counts of capitals and mixed-case real names, summed for the totals below.
TEST(RealNameTableData, CapitalAndMixedCaseCountsPerGroup) {
  int capitals = 0, mixed = 0, none = 0;
  for (const Group& g : Groups) {
    int groupCapitals = 0, groupMixed = 0;
    for (int slot = g.first; slot <= g.last; ++slot) {
      switch (CaseOf(RealNameTable[slot].realName)) {
        case Case::Capitals: ++groupCapitals; break;
        case Case::Mixed: ++groupMixed; break;
        // Rows without letters have no per-group expectation. The next test pins down which rows
        // they are.
        case Case::NoLetter: ++none; break;
        // Any real name made only of small letters fails immediately with its slot.
        case Case::SmallOnly: ADD_FAILURE() << "rule: no real name is all small letters; " << Where(slot); break;
      }
    }
    EXPECT_EQ(groupCapitals, g.capitals) << "rule: real names wholly in capitals in slots " << g.first << "-"
                                         << g.last << " (nationality " << g.nationality << ")";
    EXPECT_EQ(groupMixed, g.mixed) << "rule: real names in mixed case in slots " << g.first << "-" << g.last
                                   << " (nationality " << g.nationality << ")";
    capitals += groupCapitals;
    mixed += groupMixed;
  }
  // The three totals add to every row: 1712 + 452 + 3 = 2167 = slots 0 to 2166.
  EXPECT_EQ(capitals, 1712) << "rule: total of real names wholly in capitals";
  EXPECT_EQ(mixed, 452) << "rule: total of real names in mixed case";
  EXPECT_EQ(none, 3) << "rule: total of real names without a letter";
}

// Only the three NoLetter rows reach the branches below. Any other row without letters is reported
// with its slot.
TEST(RealNameTableData, OnlyTwoQuestionMarksAndOneEmptyNameHaveNoLetter) {
  int questionMarks = 0, empty = 0;
  for (int slot = 0; slot < RealNameRows; ++slot) {
    const RealNameRow& row = RealNameTable[slot];
    if (CaseOf(row.realName) != Case::NoLetter) continue;
    const Text real = row.realName;
    // "?" is accepted only under index 109. The same text under another nationality fails.
    if (real == u"?" && row.nationality == 109) {
      ++questionMarks;
    } else if (real.empty() && row.nationality == 152 && Text(row.fakeName) == u"DEJANIIR") {
      ++empty;
    } else {
      ADD_FAILURE() << "rule: only two \"?\" of index 109 and DEJANIIR of 152 lack letters; " << Where(slot);
    }
  }
  EXPECT_EQ(questionMarks, 2) << "rule: two rows of index 109 hold \"?\"";
  EXPECT_EQ(empty, 1) << "rule: DEJANIIR of index 152 holds the empty real name";
}

// Lengths here are counted in UTF-16 units. Every character of the tables is a single unit.
TEST(RealNameTableData, NamesUseOnlyTheirCharactersAndLengths) {
  for (int slot = 0; slot < RealNameRows; ++slot) {
    const Text fake = RealNameTable[slot].fakeName, real = RealNameTable[slot].realName;
    // Fake names are 2 to 14 units long.
    EXPECT_TRUE(fake.size() >= 2 && fake.size() <= 14) << "rule: fake name of 2-14 characters; " << Where(slot);
    for (char16_t c : fake)
      EXPECT_TRUE((c >= u'A' && c <= u'Z') || c == u' ' || c == u'.')
          << "rule: fake names hold A-Z, space and full stop; U+" << std::hex << int(c) << std::dec << " in "
          << Where(slot);
    // Real names are at most 22 units long.
    EXPECT_LE(real.size(), 22u) << "rule: real name of at most 22 characters; " << Where(slot);
    for (char16_t c : real)
      EXPECT_TRUE(IsLetter(c) || c == u' ' || c == u'\'' || c == u'-' || c == u'.' || (c == u'?' && real == u"?"))
          << "rule: real names hold Latin letters, space, apostrophe, hyphen, full stop; U+" << std::hex
          << int(c) << std::dec << " in " << Where(slot);
  }
}

// Slots are appended in ascending order, so slots[0] and slots[1] are the first two rows of a
// repeated fake name.
TEST(RealNameTableData, FakeNameAndNationalityAreUniqueAndOnlyFourNamesRepeat) {
  std::map<std::u16string, std::vector<int>> slotsByFake;
  for (int slot = 0; slot < RealNameRows; ++slot) slotsByFake[RealNameTable[slot].fakeName].push_back(slot);

  const std::map<std::u16string, std::set<uint32_t>> expected = {
      {u"RAMANEL", {6, 81}}, {u"KADEU", {52, 146}}, {u"DEROM", {81, 102}}, {u"JOCHIMA", {81, 238}}};
  for (const auto& [fake, slots] : slotsByFake) {
    // A fake name on a single row cannot break either rule.
    if (slots.size() == 1) continue;
    std::set<uint32_t> nationalities;
    for (int slot : slots) nationalities.insert(RealNameTable[slot].nationality);
    // Equal sizes mean no nationality appears twice for this fake name. For example, three slots
    // with only two nationalities would fail.
    EXPECT_EQ(nationalities.size(), slots.size())
        << "rule: (fake name, nationality) unique; " << U8(fake) << " repeats within a nationality at "
        << Where(slots[1]);
    auto known = expected.find(fake);
    if (known == expected.end()) {
      // A repeat that is not in the expected list is reported with its first two slots.
      ADD_FAILURE() << "rule: only RAMANEL, KADEU, DEROM, JOCHIMA repeat; " << U8(fake) << " at " << Where(slots[0])
                    << " and " << Where(slots[1]);
    } else {
      EXPECT_EQ(nationalities, known->second) << "rule: " << U8(fake) << " stands under its two nationalities";
    }
  }
  // The reverse direction is checked too: each expected name must exist, on exactly two rows.
  for (const auto& [fake, nationalities] : expected) {
    auto found = slotsByFake.find(fake);
    ASSERT_NE(found, slotsByFake.end()) << "rule: " << U8(fake) << " is in the table";
    EXPECT_EQ(found->second.size(), 2u) << "rule: " << U8(fake) << " occurs under two nationalities";
  }
}

// The plain small letters that a Latin letter of a real name stands for: letter
// case and accents never tell two players apart.
struct Fold {
  // This is an inclusive code-point range and the plain small letters that each point in it stands
  // for.
  char16_t first, last;
  const char16_t* plain;
};
// The table lists capitals and the Extended-A pairs. Latin-1 small letters are shifted onto their
// capitals before lookup. 0xFF has its own entry because shifting it would land on 0xDF.
const Fold Folds[] = {
    {0xC0, 0xC5, u"a"},   {0xC6, 0xC6, u"ae"},  {0xC7, 0xC7, u"c"},  {0xC8, 0xCB, u"e"},  {0xCC, 0xCF, u"i"},
    {0xD0, 0xD0, u"d"},   {0xD1, 0xD1, u"n"},   {0xD2, 0xD6, u"o"},  {0xD8, 0xD8, u"o"},  {0xD9, 0xDC, u"u"},
    {0xDD, 0xDD, u"y"},   {0xDE, 0xDE, u"th"},  {0xDF, 0xDF, u"ss"}, {0xFF, 0xFF, u"y"},  {0x100, 0x105, u"a"},
    {0x106, 0x10D, u"c"}, {0x10E, 0x111, u"d"}, {0x112, 0x11B, u"e"}, {0x11C, 0x123, u"g"}, {0x124, 0x127, u"h"},
    {0x128, 0x131, u"i"}, {0x132, 0x133, u"ij"}, {0x134, 0x135, u"j"}, {0x136, 0x138, u"k"}, {0x139, 0x142, u"l"},
    {0x143, 0x14B, u"n"}, {0x14C, 0x151, u"o"}, {0x152, 0x153, u"oe"}, {0x154, 0x159, u"r"}, {0x15A, 0x161, u"s"},
    {0x162, 0x167, u"t"}, {0x168, 0x173, u"u"}, {0x174, 0x175, u"w"}, {0x176, 0x178, u"y"}, {0x179, 0x17E, u"z"},
    {0x17F, 0x17F, u"s"},
};

// A–Z is lowered directly. a–z, apostrophes, full stops and any code point outside the table are
// returned unchanged.
std::u16string PlainLetters(char16_t c) {
  if (c >= u'A' && c <= u'Z') return std::u16string(1, c - u'A' + u'a');
  // 0xFF is outside this range, so it is not shifted onto 0xDF, which folds to "ss". For example,
  // 0xE9 becomes 0xC9 and then "e".
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) c -= 0x20;  // Latin-1 small letters sit 0x20 above their capitals
  for (const Fold& f : Folds)
    if (c >= f.first && c <= f.last) return f.plain;
  return std::u16string(1, c);
}

// The words of a real name in plain small letters; a hyphen parts words as a
// space does ("Ron-Robert Zieler" is "ron", "robert", "zieler").
std::vector<std::u16string> PlainWords(Text name) {
  // The list starts with one empty word, which the first letter fills.
  std::vector<std::u16string> words(1);
  for (char16_t c : name) {
    // A separator opens a new word only after a non-empty one, so runs of spaces or hyphens never
    // yield empty words.
    if (c == u' ' || c == u'-') {
      if (!words.back().empty()) words.emplace_back();
    } else {
      words.back() += PlainLetters(c);
    }
  }
  // A trailing separator leaves an empty last word, which is dropped. An empty name gives no words
  // at all.
  if (words.back().empty()) words.pop_back();
  return words;
}

// A name wholly in capitals is a family name or the name a player is known by
// ("AGÜERO", "DE JONG", "KAKÁ"); it could name any player of its group whose
// name opens or closes with the same words ("Sergio Agüero", "Nigel de Jong").
bool CapitalsNameCouldBe(Text capitals, Text other) {
  // Only the first argument may be the short form, so the check is run in both directions by
  // MayNameOnePerson.
  if (CaseOf(capitals) != Case::Capitals) return false;
  const std::vector<std::u16string> part = PlainWords(capitals), whole = PlainWords(other);
  // The short form must have strictly fewer words. Names with the same number of words match only
  // through plain equality.
  if (part.size() >= whole.size()) return false;
  // The words must match as a prefix or a suffix. For example, {de, jong} matches the last two of
  // a three-word name, while two shared words split by a third match neither way.
  return std::equal(part.begin(), part.end(), whole.begin()) ||
         std::equal(part.begin(), part.end(), whole.end() - static_cast<std::ptrdiff_t>(part.size()));
}

// The relation is symmetric: equal folded words, or either side in capitals opening or closing the
// other.
bool MayNameOnePerson(Text a, Text b) {
  return PlainWords(a) == PlainWords(b) || CapitalsNameCouldBe(a, b) || CapitalsNameCouldBe(b, a);
}

// Every pair within a nationality is compared, so the work grows with the square of the largest
// group.
TEST(RealNameTableData, NoNationalityNamesOnePlayerTwice) {
  // The rows the shape fixes, the two "?" and the empty name, are left out;
  // every other row of a nationality names a player no other row names.
  std::map<uint32_t, std::vector<int>> slotsByNationality;
  // NoLetter rows are left out. The two "?" rows of index 109 fold to the same word and would
  // otherwise count as one player named twice.
  for (int slot = 0; slot < RealNameRows; ++slot)
    if (CaseOf(RealNameTable[slot].realName) != Case::NoLetter)
      slotsByNationality[RealNameTable[slot].nationality].push_back(slot);

  for (const auto& [nationality, slots] : slotsByNationality)
    for (size_t i = 0; i < slots.size(); ++i)
      for (size_t j = i + 1; j < slots.size(); ++j)
        EXPECT_FALSE(MayNameOnePerson(RealNameTable[slots[i]].realName, RealNameTable[slots[j]].realName))
            << "rule: no two rows of a nationality name one player (the same words beyond case and accents, or "
               "a name in capitals that opens or closes the other); "
            << Where(slots[i]) << " and " << Where(slots[j]);
}

// These fixed cases pin down the helper itself, so a change to the folding or word splitting shows
// here before it changes the data check above.
TEST(RealNameTableData, OnePlayerRuleSeesThroughCaseAccentsAndShortNames) {
  // Each case lists two names and whether the helper must take them for one player.
  const struct {
    Text a, b;
    bool onePlayer;
  } cases[] = {
      {u"AGÜERO", u"Sergio Agüero", true},       // a family name in capitals beside the full name
      {u"THIAGO SILVA", u"Thiago Silva", true},  // the same name in both cases
      {u"KJÆR", u"Simon Kjaer", true},           // a letter written as two
      {u"DE JONG", u"Nigel de Jong", true},      // a family name of two words
      {u"DIEGO", u"DIEGO COSTA", true},          // a known name that opens a longer one
      {u"PARK JI-SUNG", u"Park Ji Sung", true},  // a hyphen parts words as a space does
      {u"ĐURIČIĆ", u"DJURICIC", false},          // Đ stands for d alone
      {u"Sven Bender", u"Lars Bender", false},   // brothers, both named in full
      {u"LEE YONG", u"LEE CHUNG-YONG", false},   // shared words that neither open nor close the other
      {u"Diego Costa", u"Diego Ribas", false},
      {u"COSTA", u"COSTAS", false},
  };
  // 0x110 folds to "d" alone, so the case with the Đ name compares "duricic" with "djuricic" and
  // is not one player.
  for (const auto& c : cases) EXPECT_EQ(MayNameOnePerson(c.a, c.b), c.onePlayer) << U8(c.a) << " / " << U8(c.b);
}

// Marker lengths are in UTF-16 units. U+2588 is one unit, so a 9-character text between two blocks
// has length 11.
TEST(NameTableMarkers, TextsAreExactAndFramedByFullBlocks) {
  struct Marker {
    const char16_t* text;
    Text expected;
    size_t length;
  };
  // Each marker is given with its exact expected text and its unit count.
  const Marker markers[] = {
      {FakePlayerMarker, u"█FAKE PLAYER█", 13},
      {UnknownPlayerMarker, u"█UNKNOWN PLAYER█", 16},
      {FakeTeam, u"█FAKE TEAM█", 11},
  };
  // An empty marker would make front() and back() undefined, so the length is asserted before
  // them.
  for (const Marker& m : markers) {
    const Text text = m.text;
    EXPECT_EQ(text, m.expected) << "rule: marker text is exact";
    ASSERT_EQ(text.size(), m.length) << "rule: marker length; " << U8(text);
    EXPECT_EQ(text.front(), u'\u2588') << "rule: marker starts with U+2588; " << U8(text);
    EXPECT_EQ(text.back(), u'\u2588') << "rule: marker ends with U+2588; " << U8(text);
  }
}

// ---------------------------------------------------------------------------
// TeamNameTable

std::string TeamWhere(int slot) {
  // The marker is recognised by pointer identity, so only rows sharing the marker's storage print
  // as FakeTeam.
  const TeamNameRow& row = TeamNameTable[slot];
  const bool fake = row.displayName == FakeTeam;
  return "slot " + std::to_string(slot) + " {" + Quoted(row.storedName) + ", " +
         (fake ? std::string("FakeTeam") : Quoted(row.displayName)) + "}";
}

// The short name and country code of a display name "SHORT NAME (CCC)";
// false when the text has another shape.
bool SplitDisplayName(Text display, Text& shortName, Text& code) {
  // Seven is the shortest text that fits: a one-character name, " (", three letters and ")".
  if (display.size() < 7) return false;
  const size_t n = display.size();
  // For example, in "AJAX (NED)" n is 10, units 4–5 are " (" and unit 9 is ')'.
  if (display.substr(n - 6, 2) != u" (" || display[n - 1] != u')') return false;
  // The code is the three units before ')', here "NED", and each must be A–Z.
  code = display.substr(n - 4, 3);
  for (char16_t c : code)
    if (c < u'A' || c > u'Z') return false;
  // The short name is everything before " (", here "AJAX".
  shortName = display.substr(0, n - 6);
  return !shortName.empty();
}

// Accented capitals of stored names and the plain letters they sort with.
char16_t Plain(char16_t c) {
  // These are the accented capitals that stored names use. Both the character set and the folded
  // order below depend on this list.
  switch (c) {
    case u'Á': case u'Ã': return u'A';
    case u'Ç': return u'C';
    case u'È': case u'É': case u'Ê': return u'E';
    case u'Í': case u'İ': return u'I';
    case u'Ñ': return u'N';
    case u'Ó': case u'Ö': case u'Ø': return u'O';
    case u'Ú': case u'Ü': return u'U';
    case u'Ł': return u'L';
    case u'Ş': return u'S';
    case u'Ţ': return u'T';
    default: return c;
  }
}

// This maps every unit through Plain, so that two stored names can be compared as if they had no
// accents.
std::u16string Folded(Text text) {
  std::u16string out(text);
  for (char16_t& c : out) c = Plain(c);
  return out;
}

// Stored names may hold only capitals, digits, a few punctuation marks and the accented capitals
// that Plain knows.
bool IsStoredNameCharacter(char16_t c) {
  if ((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')) return true;
  // An accented capital is admitted only because Plain changes it, so adding a letter to Plain
  // also widens this set.
  return Text(u" '-./").find(c) != Text::npos || Plain(c) != c;
}

// Every row must have both names, and the padding up to TeamNameSlots must stay null.
TEST(TeamNameTableData, RowsFillTheFirstSlotsAndTheRestStayEmpty) {
  for (int slot = 0; slot < TeamNameRows; ++slot)
    EXPECT_TRUE(TeamNameTable[slot].storedName && TeamNameTable[slot].displayName)
        << "rule: every row has both names; " << TeamWhere(slot);
  for (int slot = TeamNameRows; slot < TeamNameSlots; ++slot)
    EXPECT_TRUE(!TeamNameTable[slot].storedName && !TeamNameTable[slot].displayName)
        << "rule: slots after the rows are empty; " << TeamWhere(slot);
}

// These are the count and the first and last slot of the rows that show the shared marker.
TEST(TeamNameTableData, FictionalClubsShareTheOneMarkerAndSpanTheRun) {
  int fakes = 0, first = -1, last = -1;
  for (int slot = 0; slot < TeamNameRows; ++slot) {
    const TeamNameRow& row = TeamNameTable[slot];
    // Pointer equality is used here, so a row that carries the marker's text in a separate literal
    // does not count.
    if (row.displayName == FakeTeam) {
      ++fakes;
      if (first < 0) first = slot;
      last = slot;
      // Every marker row must stand within slots 3 to 573.
      EXPECT_TRUE(slot >= 3 && slot <= 573) << "rule: fictional clubs stand in slots 3-573; " << TeamWhere(slot);
    } else {
      // A row compared by content catches a copy of the marker text at another address, which
      // pointer checks elsewhere would miss.
      EXPECT_NE(Text(row.displayName), Text(FakeTeam))
          << "rule: the marker is shared, never a copy; " << TeamWhere(slot);
    }
  }
  // The fictional-club marker must appear on exactly 137 rows.
  EXPECT_EQ(fakes, 137) << "rule: rows showing the fictional-club marker";
  // The first fictional club must stand in slot 3.
  EXPECT_EQ(first, 3) << "rule: the first fictional club stands in slot 3";
  // The last fictional club must stand in slot 573.
  EXPECT_EQ(last, 573) << "rule: the last fictional club stands in slot 573";
}

// Every display name that is not the marker must have the form "SHORT NAME (CCC)", with each code
// used a fixed number of times.
TEST(TeamNameTableData, DisplayNamesCarryTheCountryCodesInTheirCounts) {
  const std::map<std::u16string, int> expected = {
      {u"ESP", 52}, {u"ENG", 36}, {u"FRA", 36}, {u"BRA", 31}, {u"ITA", 29}, {u"ARG", 25}, {u"NED", 24},
      {u"POR", 23}, {u"CHI", 18}, {u"MEX", 14}, {u"PER", 9},  {u"BOL", 8},  {u"COL", 8},  {u"ECU", 8},
      {u"GRE", 8},  {u"VEN", 8},  {u"RUS", 7},  {u"URU", 7},  {u"GER", 6},  {u"KSA", 6},  {u"PAR", 6},
      {u"SCO", 5},  {u"TUR", 5},  {u"BEL", 4},  {u"CHN", 4},  {u"DEN", 4},  {u"JAP", 4},  {u"KOR", 4},
      {u"QAT", 4},  {u"ROM", 4},  {u"SWE", 4},  {u"UAE", 4},  {u"IRI", 3},  {u"POL", 3},  {u"UKR", 3},
      {u"CZE", 2},  {u"THA", 2},  {u"UZB", 2},  {u"AUS", 1},  {u"CRO", 1},  {u"CYP", 1},  {u"FIN", 1},
      {u"ISR", 1},  {u"NOR", 1},  {u"SCG", 1},  {u"SUI", 1}};
  // This checks the test's own table: 46 distinct codes.
  ASSERT_EQ(expected.size(), 46u);

  std::map<std::u16string, int> counts;
  int coded = 0;
  for (int slot = 0; slot < TeamNameRows; ++slot) {
    const TeamNameRow& row = TeamNameTable[slot];
    // Marker rows have no country code and are skipped.
    if (row.displayName == FakeTeam) continue;
    Text shortName, code;
    // A row of the wrong shape is reported and skipped, so it adds to no count.
    if (!SplitDisplayName(row.displayName, shortName, code)) {
      ADD_FAILURE() << "rule: display name is \"SHORT NAME (CCC)\"; " << TeamWhere(slot);
      continue;
    }
    // This counts the rows that carry a country code.
    ++coded;
    // This tallies how many rows carry each code.
    ++counts[std::u16string(code)];
    // Any code outside the expected list fails.
    EXPECT_TRUE(expected.count(std::u16string(code))) << "rule: one of the 46 country codes; " << TeamWhere(slot);
    // A display name may be at most 31 units long.
    EXPECT_LE(Text(row.displayName).size(), 31u) << "rule: display name of at most 31 characters; "
                                                 << TeamWhere(slot);
    // Between them these two checks allow short names in capitals or without letters, such as
    // digits, but not names with small letters.
    EXPECT_NE(CaseOf(shortName), Case::Mixed) << "rule: display short name in capitals; " << TeamWhere(slot);
    EXPECT_NE(CaseOf(shortName), Case::SmallOnly) << "rule: display short name in capitals; " << TeamWhere(slot);
    // "AJAX  (NED)" would leave a trailing space on the short name and fail here.
    EXPECT_NE(shortName.back(), u' ') << "rule: one space before the code; " << TeamWhere(slot);
  }
  // This is the total number of rows that carry a country code.
  EXPECT_EQ(coded, 438) << "rule: rows with a country code";
  // operator[] inserts zero for a code never seen, so a missing code fails as 0 rather than being
  // skipped.
  for (const auto& [code, count] : expected)
    EXPECT_EQ(counts[code], count) << "rule: rows of country code " << U8(code);
}

// Rows are grouped by display text, so rows spelling the same text in separate literals count
// together.
TEST(TeamNameTableData, DisplayNamesComeFromOneTwoOrThreeRows) {
  // This counts, for each display name, how many rows show it.
  std::map<std::u16string, int> rowsPerDisplay;
  // This counts the rows whose short name equals their stored name.
  int sameAsStored = 0;
  for (int slot = 0; slot < TeamNameRows; ++slot) {
    const TeamNameRow& row = TeamNameTable[slot];
    Text shortName, code;
    // Marker rows and rows without a code are skipped.
    if (row.displayName == FakeTeam || !SplitDisplayName(row.displayName, shortName, code)) continue;
    // This adds the row to its display name's count.
    ++rowsPerDisplay[std::u16string(row.displayName)];
    // The row counts when the part before " (" equals the stored name exactly.
    if (shortName == Text(row.storedName)) ++sameAsStored;
  }
  // This groups display names by how many rows show them.
  std::map<int, int> displaysByRows;
  // Each display name is tallied by its row count.
  for (const auto& [display, rows] : rowsPerDisplay) {
    ++displaysByRows[rows];
    // No display name may come from more than three rows.
    EXPECT_LE(rows, 3) << "rule: a display name comes from at most three rows; " << U8(display);
  }
  // These figures agree with the coded-row total: 305 + 2×56 + 3×7 = 438 rows.
  EXPECT_EQ(rowsPerDisplay.size(), 368u) << "rule: distinct display names with a code";
  EXPECT_EQ(displaysByRows[1], 305) << "rule: display names from one row";
  EXPECT_EQ(displaysByRows[2], 56) << "rule: display names from two rows";
  EXPECT_EQ(displaysByRows[3], 7) << "rule: display names from three rows";
  EXPECT_EQ(sameAsStored, 169) << "rule: rows whose short name equals the stored name";
}

// Stored names must be 2 to 24 units long, use only the allowed characters and never repeat.
TEST(TeamNameTableData, StoredNamesAreUniqueCapitalsOfTheirCharacterSet) {
  // This maps each stored name to the first slot that holds it.
  std::map<std::u16string, int> firstSlot;
  for (int slot = 0; slot < TeamNameRows; ++slot) {
    const Text stored = TeamNameTable[slot].storedName;
    // This checks the 2–24 unit length.
    EXPECT_TRUE(stored.size() >= 2 && stored.size() <= 24) << "rule: stored name of 2-24 characters; "
                                                           << TeamWhere(slot);
    // Every character must pass IsStoredNameCharacter.
    for (char16_t c : stored)
      EXPECT_TRUE(IsStoredNameCharacter(c))
          << "rule: stored names hold capitals, digits, space ' - . / and the listed accented capitals; U+"
          << std::hex << int(c) << std::dec << " in " << TeamWhere(slot);
    // emplace keeps the first slot, so a repeat's message names the earlier row.
    auto [it, inserted] = firstSlot.emplace(std::u16string(stored), slot);
    EXPECT_TRUE(inserted) << "rule: stored names are unique; " << TeamWhere(slot) << " repeats slot "
                          << it->second;
  }
}

// Order is judged by raw code units, so an accented capital such as 0xC1 sorts after every plain
// letter.
TEST(TeamNameTableData, OrderIsAlphabeticalButForTwentyNineBreaks) {
  int breaks = 0, accentBreaks = 0;
  // Only neighbouring rows are compared.
  for (int slot = 0; slot + 1 < TeamNameRows; ++slot) {
    const Text a = TeamNameTable[slot].storedName, b = TeamNameTable[slot + 1].storedName;
    // Equal or ascending neighbours are in order.
    if (a <= b) continue;
    ++breaks;
    // For example, "MÁLAGA CF" before "MAN BLUE" breaks raw order (0xC1 > 'A'), but folded
    // "MALAGA" < "MAN" because 'L' < 'N'.
    if (Folded(a) <= Folded(b)) ++accentBreaks;
  }
  // There are 29 breaks in all, of which 14 are explained by accents, leaving 15 that folding does
  // not explain.
  EXPECT_EQ(breaks, 29) << "rule: places where a stored name is greater than the next one";
  EXPECT_EQ(accentBreaks, 14) << "rule: of these, places explained by sorting accents as plain letters";
}

// This scans from slot 0 and returns the first row with the stored name, or -1 when no row holds
// it.
int StoredSlot(Text stored) {
  for (int slot = 0; slot < TeamNameRows; ++slot)
    if (Text(TeamNameTable[slot].storedName) == stored) return slot;
  return -1;
}

// Each listed stored name must map to its known display name or to the fictional-club marker.
TEST(TeamNameTableData, KnownClubsGiveTheirDisplayNames) {
  const struct {
    Text stored;
    const char16_t* display;  // nullptr: the fictional-club marker
  } cases[] = {
      {u"AJAX", u"AJAX (NED)"},
      {u"A.C. NITSALOSKIS", nullptr},
      {u"A.E.K. ATHENS F.C.", u"AEK ATHENS (GRE)"},
      {u"AEK ATHENS FC", u"AEK ATHENS (GRE)"},
      {u"LIVERPOOL FC", u"LIVERPOOL (ENG)"},
      {u"MERSEYSIDE RED", u"LIVERPOOL (ENG)"},
      {u"BRØNDBY IF", u"BRØNDBY (DEN)"},
      {u"BRONDBY IF", u"BRØNDBY (DEN)"},
  };
  // Each case must find its stored name before its display name is checked.
  for (const auto& c : cases) {
    const int slot = StoredSlot(c.stored);
    ASSERT_GE(slot, 0) << "rule: the table holds " << U8(c.stored);
    if (c.display) {
      // Display names are compared by content here.
      EXPECT_EQ(Text(TeamNameTable[slot].displayName), Text(c.display)) << "rule: known display; " << TeamWhere(slot);
    } else {
      // The fictional-club case is compared by pointer, as the marker is shared.
      EXPECT_EQ(TeamNameTable[slot].displayName, FakeTeam) << "rule: fictional club; " << TeamWhere(slot);
    }
  }
  // These two rows are the accent break traced above. They must stay adjacent, in this order.
  const int malaga = StoredSlot(u"MÁLAGA CF"), manBlue = StoredSlot(u"MAN BLUE");
  ASSERT_GE(malaga, 0) << "rule: the table holds MÁLAGA CF";
  EXPECT_EQ(manBlue, malaga + 1) << "rule: MÁLAGA CF stands right before MAN BLUE; " << TeamWhere(malaga);
}

}  // namespace

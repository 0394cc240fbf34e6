// The name lookups behind every list: the index they search, the real name
// of a looked-up player, the display name of a team and a player's
// nationality. The lookups keep indexes so that opening a file does not scan
// the tables once per player; each is checked here, over every row of its
// table, against the plain scan from the first row that it stands in for.
#include "fixture.h"

#include "names/name_index.h"
#include "names/name_lookup.h"
#include "names/name_tables.h"
#include "optionfile/image.h"
#include "optionfile/name_text.h"
#include "optionfile/nationalities.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// ---- The index ------------------------------------------------------------------------

std::vector<int> SlotsOf(const NameIndex& index, const std::u16string& name) {
  std::vector<int> slots;
  const NameSlotRange range = F_SlotsNamed(index, name);
  for (auto entry = range.first; entry != range.second; ++entry) slots.push_back(entry->slot);
  return slots;
}

// A few names, repeated out of order over more slots than a sort handles by
// simple insertion, with empty slots between them: the slots of a name must
// come in slot order, so that the first one that fits is the one a scan from
// slot 0 would meet first.
std::vector<const char16_t*> MixedNames() {
  static const char16_t* const pool[] = {u"MANE", u"ABA", u"AB", u"ZED", u"MAN"};
  std::vector<const char16_t*> names;
  for (int slot = 0; slot < 90; ++slot) names.push_back(slot % 11 == 3 ? nullptr : pool[(slot * 7 + slot / 5) % 5]);
  return names;
}

TEST(NameIndex, FindsEverySlotOfANameInSlotOrder) {
  const std::vector<const char16_t*> names = MixedNames();
  const NameIndex index = F_IndexNames(names);
  for (const std::u16string name : {u"MANE", u"ABA", u"AB", u"ZED", u"MAN"}) {
    std::vector<int> expected;
    for (int slot = 0; slot < static_cast<int>(names.size()); ++slot)
      if (names[slot] && name == names[slot]) expected.push_back(slot);
    ASSERT_GT(expected.size(), 5u);
    EXPECT_EQ(SlotsOf(index, name), expected) << U16ToUtf8(name);
  }
  for (const std::u16string name : {u"MANES", u"mane", u"A", u"", u"MANE ", u"ZEE"})
    EXPECT_TRUE(SlotsOf(index, name).empty()) << U16ToUtf8(name);
}

TEST(NameIndex, EmptySlotsAreNeverFound) {
  const NameIndex index = F_IndexNames({nullptr, nullptr, u"", nullptr});
  EXPECT_EQ(SlotsOf(index, u""), std::vector<int>{2});  // an empty name is a name; an empty slot is not
  EXPECT_EQ(index.size(), 1u);
}

// ---- Lookups over the real tables -------------------------------------------------------

uint16_t CodeOf(uint32_t nationality) { return static_cast<uint16_t>(Nationalities[nationality].code & 0xFFFF); }

// The rules read straight off the tables, scanning from the first row.
int ScannedNationality(uint16_t code) {
  for (int row = 0; row < NationalityCount; ++row)
    if ((Nationalities[row].code & 0xFFFF) == code) return row;
  return NationalityNone;
}

std::u16string ScannedRealName(const std::string& shirt, uint16_t code) {
  const std::u16string key(shirt.begin(), shirt.end());
  const uint32_t nationality = static_cast<uint32_t>(ScannedNationality(code));
  for (const RealNameRow& row : RealNameTable) {
    if (row.fakeName && key == row.fakeName && row.nationality == nationality)
      return std::u16string(row.realName).substr(0, NameBufferUnits - 1);
  }
  return UnknownPlayerMarker;
}

std::u16string ScannedTeamName(const std::u16string& stored) {
  for (const TeamNameRow& row : TeamNameTable) {
    if (row.storedName && stored == row.storedName) return row.displayName;
  }
  return stored;
}

class NameLookup : public ::testing::Test {
 protected:
  void TearDown() override {
    F_FreeImages();
    PlayersAmount = 0;
  }
};

std::string Shirt(const RealNameRow& row) { return U16ToUtf8(row.fakeName); }

// Every row's fake name as a looked-up player's shirt name, under the row's
// own nationality, under the next row's (often another country, sometimes a
// second row of the same name), and under a code no nationality carries.
TEST_F(NameLookup, EveryRowGivesWhatTheScanFromTheFirstRowGives) {
  std::vector<FixturePlayer> players;
  for (int slot = 0; slot < RealNameRows; ++slot) {
    const RealNameRow& row = RealNameTable[slot];
    const RealNameRow& next = RealNameTable[(slot + 1) % RealNameRows];
    for (uint16_t code : {CodeOf(row.nationality), CodeOf(next.nationality), uint16_t{300}}) {
      FixturePlayer player;
      player.id = 0x00040000 | static_cast<uint32_t>(players.size());
      player.name = "In Game";
      player.shirt = Shirt(row);
      player.nationalityCode = code;
      players.push_back(player);
    }
  }
  InstallImage(BuildOptionFile(players, {}));
  int found = 0;
  for (size_t i = 0; i < players.size(); ++i) {
    const std::u16string expected = ScannedRealName(players[i].shirt, players[i].nationalityCode);
    found += expected != UnknownPlayerMarker;
    EXPECT_EQ(std::u16string(F_GetPlayerName(static_cast<uint32_t>(i)).get()), expected)
        << "shirt " << players[i].shirt << ", code " << players[i].nationalityCode;
  }
  EXPECT_GT(found, RealNameRows / 2);  // the rows' own nationalities mostly find them
}

// Fake names that several rows share: each nationality finds its own row,
// however far down the table it stands.
TEST_F(NameLookup, ASharedFakeNameFindsTheRowOfThePlayersNationality) {
  std::vector<FixturePlayer> players;
  std::vector<const RealNameRow*> rows;
  for (const RealNameRow& row : RealNameTable) {
    if (!row.fakeName || ScannedNationality(CodeOf(row.nationality)) != static_cast<int>(row.nationality)) continue;
    int sharing = 0;
    for (const RealNameRow& other : RealNameTable) sharing += other.fakeName && U16Equal(other.fakeName, row.fakeName);
    if (sharing < 2) continue;
    FixturePlayer player;
    player.id = 0x00040000 | static_cast<uint32_t>(players.size());
    player.shirt = Shirt(row);
    player.nationalityCode = CodeOf(row.nationality);
    players.push_back(player);
    rows.push_back(&row);
  }
  ASSERT_GE(players.size(), 2u);  // "RAMANEL" of nationalities 6 and 81, among others
  InstallImage(BuildOptionFile(players, {}));
  for (size_t i = 0; i < players.size(); ++i)
    EXPECT_EQ(std::u16string(F_GetPlayerName(static_cast<uint32_t>(i)).get()), rows[i]->realName)
        << "shirt " << players[i].shirt << ", nationality " << rows[i]->nationality;
}

TEST_F(NameLookup, OnlyTheWholeExactFakeNameMatches) {
  const RealNameRow& row = RealNameTable[0];
  const std::string fake = Shirt(row);
  std::string lower = fake;
  for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  const std::string shirts[] = {fake + " ", " " + fake, fake.substr(0, fake.size() - 1), lower, fake + "\xC9",
                                "", std::string(16, 'A')};
  std::vector<FixturePlayer> players;
  for (const std::string& shirt : shirts) {
    FixturePlayer player;
    player.id = 0x00040000 | static_cast<uint32_t>(players.size());
    player.shirt = shirt;
    player.nationalityCode = CodeOf(row.nationality);
    players.push_back(player);
  }
  InstallImage(BuildOptionFile(players, {}));
  for (size_t i = 0; i < players.size(); ++i)
    EXPECT_EQ(std::u16string(F_GetPlayerName(static_cast<uint32_t>(i)).get()), UnknownPlayerMarker)
        << "shirt \"" << players[i].shirt << "\"";
}

// Every stored name of the team table, and names that miss it narrowly.
TEST_F(NameLookup, EveryTeamNameGivesWhatTheScanGives) {
  std::vector<std::u16string> stored;
  for (int slot = 0; slot < TeamNameRows; ++slot) stored.push_back(TeamNameTable[slot].storedName);
  for (int slot = 0; slot < TeamNameRows; slot += 50) {
    const std::u16string name = TeamNameTable[slot].storedName;
    stored.push_back(name + u" ");
    stored.push_back(name.substr(1));
    stored.push_back(u"X" + name);
  }
  stored.push_back(u"");
  std::vector<FixtureTeam> teams;
  for (const std::u16string& name : stored) {
    FixtureTeam team;
    team.id = static_cast<uint16_t>(teams.size() + 1);
    team.name = U16ToUtf8(name);  // the file's two-byte form for every letter the table uses
    teams.push_back(team);
  }
  InstallImage(BuildOptionFile({FixturePlayer()}, teams));
  for (size_t t = 0; t < stored.size(); ++t)
    EXPECT_EQ(std::u16string(F_GetTeamName(static_cast<uint32_t>(t)).get()), ScannedTeamName(stored[t]))
        << "team " << t << " \"" << U16ToUtf8(stored[t]) << "\"";
}

// All 65536 codes, against the first row carrying each.
TEST_F(NameLookup, EveryNationalityCodeFindsItsFirstRow) {
  InstallImage(BuildOptionFile({FixturePlayer()}, {}));
  const uint32_t field = PlayerOffset(0) + NationalityField;
  for (uint32_t code = 0; code <= 0xFFFF; ++code) {
    WriteU8(p, OFSize, field, static_cast<uint8_t>(code & 0xFF));
    WriteU8(p, OFSize, field + 1, static_cast<uint8_t>(code >> 8));
    ASSERT_EQ(F_GetNationality(0), ScannedNationality(static_cast<uint16_t>(code))) << "code " << code;
  }
}

}  // namespace

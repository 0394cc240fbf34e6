// The core's decisions that the player panel and the command-line companion
// share: which players get the real name, the copy search, the teams holding
// a player, a player file written over a record, and the loader's reasons.
#include "fixture.h"

#include "names/name_tables.h"
#include "optionfile/image.h"
#include "optionfile/name_text.h"
#include "optionfile/nationalities.h"
#include "optionfile/player_fields.h"
#include "optionfile/rosters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every fixture player goes through this wrapper; the default code 0 is what the "known under
// another nationality" case leaves in place of KnownCode().
FixturePlayer Player(uint32_t id, const std::string& name, const std::string& shirt, uint16_t code = 0) {
  return MakeFixturePlayer(id, name, shirt, code);
}

// RAMANEL under nationality row 6 is a row of the real-name table.
uint16_t KnownCode() { return static_cast<uint16_t>(Nationalities[6].code); }

// Each test installs the option file it needs, and TearDown frees the installed images so that
// neither OF1 nor OF2 carries over into the next test.
class PlayerFields : public ::testing::Test {
 protected:
  void TearDown() override { F_FreeImages(); }
  void Install(const std::vector<FixturePlayer>& players, const std::vector<FixtureTeam>& teams = {}) {
    InstallImage(BuildOptionFile(players, teams));
  }
};

// Only the first case gets the offer, because it alone meets every condition: id 0x40001, a known
// shirt name under the matching nationality, and no other player with the low half 0x0001. Each
// later case breaks exactly one of these, by nationality, by a copy with id 0x1, or by one of the
// licensed, limited or fake ids.
TEST_F(PlayerFields, RealNameIsOfferedOnlyWhereThePanelOffersIt) {
  struct Case {
    const char* what;
    std::vector<FixturePlayer> players;
    bool offered;  // for player 0
  };
  const std::vector<Case> cases = {
      {"looked up, known, new", {Player(0x40001, "INVENTED", "RAMANEL", KnownCode())}, true},
      {"looked up, unknown", {Player(0x40001, "INVENTED", "NOBODYKNOWS", KnownCode())}, false},
      {"looked up, known under another nationality", {Player(0x40001, "INVENTED", "RAMANEL", 0)}, false},
      {"looked up, with a copy",
       {Player(0x40001, "INVENTED", "RAMANEL", KnownCode()), Player(0x1, "COPY", "COPY")},
       false},
      {"licensed", {Player(0x00001, "INVENTED", "RAMANEL", KnownCode())}, false},
      {"limited license", {Player(0x10000001, "INVENTED", "RAMANEL", KnownCode())}, false},
      {"fake", {Player(51507, "INVENTED", "RAMANEL", KnownCode())}, false},
  };
  // Each case installs its own image before asking, so no case sees the players of the one before.
  for (const Case& c : cases) {
    Install(c.players);
    EXPECT_EQ(F_RealNameOffered(0), c.offered) << c.what;
  }
}

TEST_F(PlayerFields, AppliedRealNameIsTheNameCutToTwentyTwoCharacters) {
  Install({Player(0x40001, "INVENTED", "RAMANEL", KnownCode())});
  // The name is 26 characters long and is cut to 22, ending at V. Its first character is outside
  // ASCII, so the result shows that the cut counts characters rather than bytes.
  F_WriteRealName(0, u"ÀBCDEFGHIJKLMNOPQRSTUVWXYZ");
  EXPECT_EQ(std::u16string(TextOf(F_UTF8toUnicode(0, 1))), u"ÀBCDEFGHIJKLMNOPQRSTUV");
}

// Player 1 carries the same id 0x40005 and so is no copy, which makes index 2 win over the later
// index 3. For id 0x20005, player 0 is the first with the low half 0x0005 under a different id. Id
// 0x6 has no partner, so the search returns -1.
TEST_F(PlayerFields, CopyIsTheFirstOtherPlayerWithTheSameLowHalf) {
  Install({Player(0x40005, "A", "A"), Player(0x40005, "SAME ID", "B"), Player(0x20005, "COPY", "C"),
           Player(0x5, "LATER COPY", "D"), Player(0x6, "OTHER", "E")});
  EXPECT_EQ(F_FindCopy(0x40005), 2);
  EXPECT_EQ(F_FindCopy(0x20005), 0);
  EXPECT_EQ(F_FindCopy(0x6), -1);
}

// Team 1 holds 77 in two slots, so it appears twice in the result. Id 0 is what the empty slots
// hold, so asking for it must return no teams at all.
TEST_F(PlayerFields, TeamsHoldingAPlayerAreOnePerSlotInTeamOrder) {
  FixtureTeam first, second, third;
  first.slots[3] = 77;
  second.slots[0] = 77;
  second.slots[9] = 77;
  third.slots[1] = 5;
  Install({Player(77, "A", "A"), Player(5, "B", "B")}, {first, second, third});
  EXPECT_EQ(F_TeamsHoldingPlayer(77), (std::vector<uint32_t>{0, 1, 1}));
  EXPECT_EQ(F_TeamsHoldingPlayer(5), (std::vector<uint32_t>{2}));
  EXPECT_TRUE(F_TeamsHoldingPlayer(0).empty()) << "id 0 is an empty slot, not a player";
}

TEST_F(PlayerFields, PlayerFileReplacesTheRecordButItsId) {
  Install({Player(11, "A", "A"), Player(22, "B", "B"), Player(33, "C", "C")});
  const std::vector<uint8_t> before(p, p + OFSize);
  std::vector<uint8_t> record(PlayerRecordSize);
  for (size_t k = 0; k < record.size(); ++k) record[k] = static_cast<uint8_t>(200 - k);
  // Each of these wrong sizes is refused, and the image must stay byte for byte as it was.
  for (size_t size : {size_t{0}, size_t{4}, size_t{107}, size_t{109}}) {
    EXPECT_FALSE(F_ImportPlayerRecord(1, std::vector<uint8_t>(size, 1))) << size;
    EXPECT_EQ(std::vector<uint8_t>(p, p + OFSize), before) << size;
  }
  // With three players the valid indices are 0 to 2, so both 3 and -1 are out of range.
  EXPECT_FALSE(F_ImportPlayerRecord(3, record)) << "no player 3";
  EXPECT_FALSE(F_ImportPlayerRecord(-1, record));
  ASSERT_TRUE(F_ImportPlayerRecord(1, record));
  // A successful import copies every byte from offset 4 onward, while the four id bytes of the
  // target keep their value, 22.
  std::vector<uint8_t> expected = before;
  std::copy(record.begin() + 4, record.end(), expected.begin() + PlayerOffset(1) + 4);
  EXPECT_EQ(std::vector<uint8_t>(p, p + OFSize), expected);
  EXPECT_EQ(F_GetPlayerID(1), 22u);
}

TEST_F(PlayerFields, RecordFromOF2IsCopiedOnlyWhenBothHoldIt) {
  const std::vector<uint8_t> image = BuildOptionFile({Player(1, "A", "A"), Player(2, "B", "B")}, {});
  std::vector<uint8_t> of2 = image;
  of2[PlayerOffset(1) + 20] ^= 0xFF;
  InstallImage(image);
  // This OF2 stops one byte short of the end of record 1, so both the copy and the comparison fail
  // and p stays unchanged.
  InstallOF2(std::vector<uint8_t>(of2.begin(), of2.begin() + PlayerOffset(1) + PlayerRecordSize - 1));
  EXPECT_FALSE(F_CopyRecordFromOF2(1));
  EXPECT_FALSE(F_SameAsOF2(1));
  EXPECT_EQ(p[PlayerOffset(1) + 20], image[PlayerOffset(1) + 20]);
  // With the full OF2 installed, only byte 20 of record 1 differs, so player 0 matches and player
  // 1 matches only after the copy.
  InstallOF2(of2);
  EXPECT_TRUE(F_SameAsOF2(0));
  EXPECT_FALSE(F_SameAsOF2(1));
  ASSERT_TRUE(F_CopyRecordFromOF2(1));
  EXPECT_TRUE(F_SameAsOF2(1));
}

TEST_F(PlayerFields, ReadingAFileGivesTheSentenceTheUserIsTold) {
  TempDir dir;
  const std::vector<uint8_t> image = BuildOptionFile({Player(1, "A", "A")}, {});
  WriteBytes(dir.Path("good.bin"), image);
  // This file is cut at the start of record 1, so the player table cannot end inside it.
  WriteBytes(dir.Path("short.bin"), std::vector<uint8_t>(image.begin(), image.begin() + PlayerOffset(1)));
  std::vector<uint8_t> contents;
  // A successful read returns an empty string and leaves the file's bytes in contents.
  EXPECT_EQ(F_ReadOptionFile(U16(dir.Path("good.bin")).c_str(), contents), u"");
  EXPECT_EQ(contents, image);
  EXPECT_EQ(F_ReadOptionFile(U16(dir.Path("short.bin")).c_str(), contents),
            U16(dir.Path("short.bin")) + u" is not a usable PES2014 option file: the player table does not end inside the file.");
  EXPECT_EQ(F_ReadOptionFile(U16(dir.Path("none.bin")).c_str(), contents), U16("Cannot read " + dir.Path("none.bin") + "."));
}

}  // namespace

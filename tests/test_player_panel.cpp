// The player panel: every decoded field, the teams holding the player, the
// class table's buttons, the real name, the copy search and the OF2
// comparison, as F_GetPlayerData leaves them on the in-memory window.
#include "scenario.h"

#include "names/name_tables.h"
#include "optionfile/name_text.h"
#include "optionfile/nationalities.h"
#include "optionfile/player_panel.h"
#include "optionfile/rosters.h"

#include <functional>
#include <optional>
#include <set>

namespace {

FixturePlayer Player(uint32_t id, const std::string& name = "NAME", const std::string& shirt = "SHIRT") {
  FixturePlayer player;
  player.id = id;
  player.name = name;
  player.shirt = shirt;
  return player;
}

// A row of the real-name table by its fake name and nationality index.
const RealNameRow* FindRealNameRow(const std::u16string& fakeName, uint32_t nationality) {
  for (const RealNameRow& row : RealNameTable) {
    if (row.fakeName && fakeName == row.fakeName && row.nationality == nationality) return &row;
  }
  return nullptr;
}

// An unlicensed player whose shirt name and nationality the real-name table
// knows, under another in-game name.
FixturePlayer KnownUnlicensed(uint32_t id) {
  FixturePlayer player = Player(id, "INVENTED", "RAMANEL");
  player.nationalityCode = static_cast<uint16_t>(Nationalities[6].code);
  return player;
}

// The same player under a shirt name the table does not hold.
FixturePlayer UnknownUnlicensed(uint32_t id) {
  FixturePlayer player = KnownUnlicensed(id);
  player.shirt = "NOBODYKNOWS";
  return player;
}

class PlayerPanel : public Scenario {
 protected:
  void SetUp() override {
    Scenario::SetUp();
    known_ = FindRealNameRow(u"RAMANEL", 6);
    ASSERT_NE(known_, nullptr);
  }
  const RealNameRow* known_ = nullptr;
};

// One decoded field: the record as built, what changes it, and the text
// the field's control must show. A second player follows, whose id bytes
// are letters, so that a read past the shown record shows too.
TEST_F(PlayerPanel, FieldsAreDecodedFromTheRecord) {
  const struct {
    const char* what;
    std::function<void(FixturePlayer&)> set;
    int control;
    std::u16string shown;
  } cases[] = {
      {"height 0x30", [](FixturePlayer& f) { f.height = 0x30; }, 312, u"180"},
      {"height 0xB0, bit 7 ignored", [](FixturePlayer& f) { f.height = 0xB0; }, 312, u"180"},
      {"height code 0", [](FixturePlayer& f) { f.height = 0; }, 312, u"132"},
      {"height code 123", [](FixturePlayer& f) { f.height = 123; }, 312, u"255"},
      {"height code 124", [](FixturePlayer& f) { f.height = 124; }, 312, u"0"},
      {"height code 127", [](FixturePlayer& f) { f.height = 0xFF; }, 312, u"3"},
      {"weight 0x2D", [](FixturePlayer& f) { f.weight = 0x2D; }, 313, u"75"},
      {"weight 0xED, bits 6-7 ignored", [](FixturePlayer& f) { f.weight = 0xED; }, 313, u"75"},
      {"weight code 0", [](FixturePlayer& f) { f.weight = 0; }, 313, u"30"},
      {"weight code 63", [](FixturePlayer& f) { f.weight = 0x3F; }, 313, u"93"},
      {"age 25", [](FixturePlayer& f) { f.age = 25; }, 311, u"25"},
      {"age 0xD9, bits 6-7 ignored", [](FixturePlayer& f) { f.age = 0xD9; }, 311, u"25"},
      {"position 0x5C", [](FixturePlayer& f) { f.position = 0x5C; }, 314, u"CF"},
      {"position 0", [](FixturePlayer& f) { f.position = 0; }, 314, u"GK"},
      {"nationality code 7", [](FixturePlayer& f) { f.nationalityCode = 7; }, 310, u"中国"},
      {"nationality on no row", [](FixturePlayer& f) { f.nationalityCode = 300; }, 310, u"Unknown Nationality"},
      {"nationality code 0", [](FixturePlayer& f) { f.nationalityCode = 0; }, 310, u"Unknown Nationality"},
      {"shirt name of 16 characters", [](FixturePlayer& f) { f.shirt = "ABCDEFGHIJKLMNOP"; }, 309,
       u"ABCDEFGHIJKLMNOP"},
      {"shirt name up to its zero byte", [](FixturePlayer& f) { f.shirt = std::string("AB\0CD", 5); }, 309, u"AB"},
      {"shirt name bytes widened one by one", [](FixturePlayer& f) { f.shirt = "\xC9T\xE9"; }, 309,
       u"\u00C9T\u00E9"},
      {"empty shirt name", [](FixturePlayer& f) { f.shirt = ""; }, 309, u""},
      {"in-game name", [](FixturePlayer& f) { f.name = "SOME NAME"; }, 308, u"SOME NAME"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    FixturePlayer shown = Player(0x00000101);
    c.set(shown);
    Load({shown, Player(0x5A5A5A5A)});
    F_GetPlayerData(0);
    EXPECT_EQ(Text(c.control), c.shown);
  }
}

TEST_F(PlayerPanel, IdAndItsLowHalfAreShownUnsigned) {
  const struct {
    uint32_t id;
    std::u16string shown, lowHalf;
  } cases[] = {
      {0x0004ABCD, u"306125", u"43981"},
      {0xFFFFFFFF, u"4294967295", u"65535"},
      {0x10000000, u"268435456", u"0"},
      {7, u"7", u"7"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    Fresh();
    Load({Player(c.id)});
    F_GetPlayerData(0);
    EXPECT_EQ(Text(316), c.shown);
    EXPECT_EQ(Text(333), c.lowHalf);
  }
}

TEST_F(PlayerPanel, ShowingAPlayerMakesHimCurrentAndClearsWhatHeDoesNotHave) {
  Load({Player(1, "FIRST"), Player(2, "SECOND")});
  UI_SetText(307, u"stale real name");
  UI_SetText(332, u"stale copy");
  UI_Enable(308, false);
  F_GetPlayerData(1);
  EXPECT_EQ(CurrentPlayer, 1);
  EXPECT_TRUE(UI_IsEnabled(308));
  EXPECT_EQ(Text(308), u"SECOND");
  EXPECT_EQ(Text(307), u"");
  EXPECT_EQ(Text(332), u"");
  EXPECT_EQ(Text(339), u"Stadium OFF");
  EXPECT_EQ(Text(317), u"Licensed");
}

// The team chooser's own items name the teams, so the panel shows what the
// user sees in 302.
void NameChooserItems(int teams) {
  UI_ListReset(302);
  for (int t = 0; t < teams; ++t) UI_ListAdd(302, (u"chooser " + U16Number(static_cast<uint32_t>(t))).c_str());
}

TEST_F(PlayerPanel, APlayerInNoRosterLeavesTheTeamsListEmptyButEnabled) {
  FixtureTeam team;
  team.slots[0] = 2;
  Load({Player(1), Player(2)}, {team});
  UI_ListAdd(315, u"stale row");
  ASSERT_FALSE(UI_IsEnabled(315));
  F_GetPlayerData(0);
  EXPECT_TRUE(UI_IsEnabled(315));
  EXPECT_EQ(UI_ListCount(315), 0);
}

TEST_F(PlayerPanel, TeamsAreListedOncePerSlotInTeamOrder) {
  std::vector<FixtureTeam> teams(4);
  teams[2].slots[5] = teams[2].slots[30] = 7;
  teams[0].slots[31] = 7;
  teams[1].slots[0] = 8;
  teams[3].slots[0] = 0x00010007;  // same low half, another player
  Load({Player(8), Player(7)}, teams);
  NameChooserItems(4);
  F_GetPlayerData(1);
  EXPECT_EQ(Rows(315), (std::vector<std::u16string>{u"chooser 0", u"chooser 2", u"chooser 2"}));
}

TEST_F(PlayerPanel, TheTeamsWalkEndsAtTheRosterMarker) {
  std::vector<FixtureTeam> teams(3);
  for (FixtureTeam& team : teams) team.slots[0] = 7;
  Load({Player(7)}, teams);
  NameChooserItems(3);
  WriteU32(p, OFSize, RosterOffset(1) + RosterIdField, 0xFFFF);  // roster 1 now ends the table
  F_GetPlayerData(0);
  EXPECT_EQ(Rows(315), (std::vector<std::u16string>{u"chooser 0"}));
}

// Copy search: ids with the same low 16 bits. Each player is named after
// his id; `shown` is displayed with Duplicated set to `before` first.
TEST_F(PlayerPanel, CopySearchFindsTheFirstOtherPlayerWithTheSameLowHalf) {
  const struct {
    const char* what;
    std::vector<uint32_t> ids;
    int shown;
    int before;
    std::u16string copy;
    int after;
  } cases[] = {
      {"unlicensed first, licensed copy after", {0x00041234, 0x00001234}, 0, 0, u"ID 4660", 1},
      {"licensed first, unlicensed shown", {0x00001234, 0x00041234}, 1, 0, u"ID 4660", 1},
      {"licensed shown after its copy: no search", {0x00041234, 0x00001234}, 1, 1, u"", 1},
      {"licensed shown: Duplicated kept at 0", {0x00001234, 0x00041234}, 0, 0, u"", 0},
      {"limited license with a licensed copy", {0x10001234, 0x00001234}, 0, 0, u"ID 4660", 1},
      {"first of two copies wins", {0x00041234, 0x10001234, 0x00001234}, 0, 0, u"ID 268440116", 1},
      {"first of two copies wins, other order", {0x00041234, 0x00001234, 0x10001234}, 0, 0, u"ID 4660", 1},
      {"an equal id is no copy", {0x00041234, 0x00041234}, 0, 1, u"Not Found", 0},
      {"no copy", {0x00041234, 0x00001235}, 0, 1, u"Not Found", 0},
      {"limited license without copy", {0x10001234}, 0, 1, u"Not Found", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    std::vector<FixturePlayer> players;
    for (uint32_t id : c.ids) players.push_back(Player(id, "ID " + std::to_string(id)));
    Load(players);
    Duplicated = c.before;
    F_GetPlayerData(c.shown);
    EXPECT_EQ(Text(332), c.copy);
    EXPECT_EQ(Duplicated, c.after);
  }
}

TEST_F(PlayerPanel, ACopyWithdrawsTheRealName) {
  Load({KnownUnlicensed(0x00041234), Player(0x00001234, "THE COPY")});
  UI_Enable(340, true);
  F_GetPlayerData(0);
  EXPECT_EQ(Text(307), known_->realName);
  EXPECT_EQ(Text(332), u"THE COPY");
  EXPECT_FALSE(UI_IsEnabled(340));
  EXPECT_EQ(Duplicated, 1);
}

TEST_F(PlayerPanel, RealNameIsOfferedOnlyWhenKnownAndNew) {
  const struct {
    const char* what;
    FixturePlayer player;
    bool sameInGameName;   // the in-game name already is the real name
    bool unknown;          // 307 shows the unknown marker
    bool offered;          // 340 ends enabled
  } cases[] = {
      {"known real name", KnownUnlicensed(0x00040010), false, false, true},
      {"real name already applied", KnownUnlicensed(0x00040010), true, false, false},
      {"unknown real name", UnknownUnlicensed(0x00040010), false, true, false},
  };
  for (const auto& c : cases) {
    for (bool before : {false, true}) {
      SCOPED_TRACE(c.what);
      Fresh();
      Load({c.player});
      ASSERT_EQ(F_GetNationality(0), 6);  // the table row's nationality
      if (c.sameInGameName) EncodeNameUtf8(known_->realName, 0);
      UI_Enable(340, before);
      F_GetPlayerData(0);
      EXPECT_EQ(Text(307), c.unknown ? std::u16string(UnknownPlayerMarker) : std::u16string(known_->realName));
      EXPECT_EQ(UI_IsEnabled(340), c.offered);
      EXPECT_EQ(Text(317), u"Unlicensed");
    }
  }
}

TEST_F(PlayerPanel, OnlyUnlicensedPlayersShowARealName) {
  FixturePlayer limited = KnownUnlicensed(0x10000010);
  Load({KnownUnlicensed(0x00040010), limited});
  F_GetPlayerData(0);
  ASSERT_EQ(Text(307), known_->realName);
  F_GetPlayerData(1);
  EXPECT_EQ(Text(307), u"");
}

// Which of the class-dependent controls end enabled, from a panel where
// they were all enabled or all disabled, with OF2 loaded or not. The
// unlicensed player has a known real name and no copy, so 340 comes on.
TEST_F(PlayerPanel, TheClassDecidesTheButtons) {
  const std::vector<int> controls = {337, 339, 340, 321, 320, 346, 333};
  const struct {
    int index;
    const char16_t* type;
    bool allEnabled;
    bool of2;
    std::set<int> enabled;
  } cases[] = {
      {0, u"Unusable", false, false, {}},
      {0, u"Unusable", false, true, {}},
      {0, u"Unusable", true, false, {333}},
      {0, u"Unusable", true, true, {333}},
      {1, u"Licensed", false, false, {320}},
      {1, u"Licensed", false, true, {320}},
      {1, u"Licensed", true, false, {339, 321, 320, 346, 333}},
      {1, u"Licensed", true, true, {339, 321, 320, 346, 333}},
      {2, u"Limited License", false, false, {320}},
      {2, u"Limited License", false, true, {320, 346}},
      {2, u"Limited License", true, false, {339, 320, 333}},
      {2, u"Limited License", true, true, {339, 320, 346, 333}},
      {3, u"Unlicensed", false, false, {337, 340, 320, 333}},
      {3, u"Unlicensed", false, true, {337, 340, 320, 346, 333}},
      {3, u"Unlicensed", true, false, {337, 339, 340, 320, 333}},
      {3, u"Unlicensed", true, true, {337, 339, 340, 320, 346, 333}},
      {4, u"Unusable", true, false, {333}},  // the id 0xFFFFFFFF
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "player " << c.index << (c.allEnabled ? ", all enabled" : ", all disabled")
                                    << (c.of2 ? ", with OF2" : ", without OF2"));
    Fresh();
    Load({Player(51507), Player(0x40000001), Player(0x10000002), KnownUnlicensed(0x00040003), Player(0xFFFFFFFF)});
    if (c.of2) InstallOF2(std::vector<uint8_t>(p, p + OFSize));
    for (int id : controls) UI_Enable(id, c.allEnabled);
    F_GetPlayerData(c.index);
    std::set<int> enabled;
    for (int id : controls) {
      if (UI_IsEnabled(id)) enabled.insert(id);
    }
    EXPECT_EQ(enabled, c.enabled);
    EXPECT_EQ(Text(317), c.type);
  }
}

TEST_F(PlayerPanel, WithoutOF2TheComparisonIsEmpty) {
  Load({Player(1)});
  UI_SetText(319, u"YES");
  F_GetPlayerData(0);
  EXPECT_EQ(Text(319), u"");
}

TEST_F(PlayerPanel, TheComparisonFollowsTheRecordNotTheRoster) {
  FixtureTeam team;
  team.slots[0] = 1;
  Load({Player(1, "OLD NAME"), Player(2)}, {team});
  InstallOF2(std::vector<uint8_t>(p, p + OFSize));
  F_GetPlayerData(0);
  EXPECT_EQ(Text(319), u"YES");

  WriteU32(p, OFSize, RosterSlotOffset(0, 1), 1);  // a roster edit
  WriteU8(p, OFSize, ShirtNumberOffset(0, 1), 44);
  F_GetPlayerData(0);
  EXPECT_EQ(Text(319), u"YES");

  EncodeNameUtf8(u"NEW NAME", 0);
  F_GetPlayerData(0);
  EXPECT_EQ(Text(319), u"NO");
}

// Which byte differs from OF2 (an offset from the shown record's start),
// or how far OF2 reaches: the whole record and nothing beyond it counts.
TEST_F(PlayerPanel, TheComparisonCoversExactlyTheWholeRecord) {
  const uint32_t record = PlayerOffset(1);
  const struct {
    const char* what;
    std::optional<int64_t> changedByte;
    uint32_t of2Size;     // 0: the whole image
    std::u16string shown;
  } cases[] = {
      {"equal", std::nullopt, 0, u"YES"},
      {"first byte differs", 0, 0, u"NO"},
      {"last byte differs", PlayerRecordSize - 1, 0, u"NO"},
      {"byte before the record differs", -1, 0, u"YES"},
      {"byte after the record differs", PlayerRecordSize, 0, u"YES"},
      {"OF2 ends right after the record", std::nullopt, record + PlayerRecordSize, u"YES"},
      {"OF2 ends inside the record", std::nullopt, record + PlayerRecordSize - 1, u"NO"},
      {"OF2 ends before the record", std::nullopt, record - 10, u"NO"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    Load({Player(1), Player(2), Player(3)});
    std::vector<uint8_t> of2(p, p + OFSize);
    if (c.changedByte) of2.at(static_cast<size_t>(record + *c.changedByte)) ^= 0x01;
    if (c.of2Size != 0) of2.resize(c.of2Size);
    InstallOF2(of2);
    F_GetPlayerData(1);
    EXPECT_EQ(Text(319), c.shown);
  }
}

}  // namespace

// Browsing on the in-memory main window after a real Open: the nationality
// filter, the players list with its row-to-player rule, the team chooser,
// the roster slots, the register button's rule in both selection orders,
// and the rewriting of one players-list row.
#include "window_test.h"

#include "app/roster_edit.h"
#include "optionfile/nationalities.h"
#include "optionfile/rosters.h"

#include <cctype>
#include <tuple>

namespace {

// Each value serves twice: as an index into Nationalities, to take its game code for the players
// below, and as the row chosen in the filter list 300. The filter test shows that this row lists
// exactly that nationality's players.
constexpr int Argentina = 10, Australia = 13;  // rows whose game code no earlier row shares
// Row of filter 300 that lists every player. Under it a players-list row equals the player index
// (Foxtrot is row 6, VoidTwo row 9).
constexpr int AllPlayers = 252;

// Player indices of the world below.
enum : int { Alpha, Bravo, Copy, Void, Fake, Echo, Foxtrot, Golf, Hotel, VoidTwo };

// Passes the same text for both name arguments of MakeFixturePlayer, so the in-game name and the
// shirt text are equal.
FixturePlayer Player(uint32_t id, const std::string& name, uint16_t code) {
  return MakeFixturePlayer(id, name, name, code);
}

// The order here fixes the player indices of the enum above. Argentina lists Alpha, Copy, Void,
// Echo and Void Two in this order, Australia lists Bravo, Fake, Golf and Hotel, and Foxtrot shows
// under no nationality.
std::vector<FixturePlayer> Players() {
  const uint16_t ar = static_cast<uint16_t>(Nationalities[Argentina].code);
  const uint16_t au = static_cast<uint16_t>(Nationalities[Australia].code);
  return {
      Player(1001, "Alpha", ar),
      Player(1002, "Bravo", au),
      Player(0x000203E9, "Copy", ar),     // Unlicensed, shares its low 16 bits with Alpha
      Player(0xFFFFFFFF, "Void", ar),     // Unusable
      Player(52000, "Fake", au),          // a fake-player id: Unusable
      Player(1005, "Echo", ar),
      Player(1006, "Foxtrot", 9999),      // a code no nationality carries
      Player(1007, "Golf", au),
      Player(0x00027000, "Hotel", au),    // Unlicensed without a copy
      Player(0xFFFFFFFF, "Void Two", ar), // the same id as Void
  };
}

// Indices of the team chooser 302 and of the teams vector below. ChooseSlot and F_GetTeamPlayerID
// take these indices, not the team ids.
constexpr int EditableA = 0, EditableB = 1, Fixed = 56;  // 56 is the first team whose roster is fixed
constexpr uint32_t NoSuchPlayer = 77777;

// Builds 57 teams so that index 56 exists. Ids run from 100 upward and names are "Team <index>".
// Unset slots stay empty.
std::vector<FixtureTeam> Teams() {
  std::vector<FixtureTeam> teams(57);
  for (size_t t = 0; t < teams.size(); ++t) {
    teams[t].id = static_cast<uint16_t>(100 + t);
    teams[t].name = "Team " + std::to_string(t);
  }
  teams[EditableA].slots[0] = 1001;  // Alpha; slot 1 stays empty
  teams[EditableA].slots[2] = 1002;  // Bravo
  // An id that no player record carries, used for the "slot whose id is on no record" cases.
  teams[EditableB].slots[0] = NoSuchPlayer;
  teams[EditableB].slots[1] = 1007;  // Golf
  teams[Fixed].slots[0] = 1005;      // Echo; slot 1 stays empty
  teams[Fixed].slots[2] = 1001;      // Alpha
  return teams;
}

// Text controls of the player panel that an empty slot must blank, checked one by one in
// AnEmptySlotClearsThePanelButKeepsTheShownPlayer.
const std::vector<int> PanelTexts = {307, 308, 309, 332, 333, 311, 312, 313, 310, 316, 314, 317, 331, 319};

}  // namespace

class Browse : public WindowTest {
 protected:
  // Opens the image through the window's real Open path, then drops any message boxes it showed,
  // so each test starts with no box recorded.
  void SetUp() override {
    WindowTest::SetUp();
    OpenImage("edit.bin", BuildOptionFile(Players(), Teams()));
    MemUI_ClearBoxes();
  }
  static void ChoosePlayer(int row) { MemUI_Select(301, row); }
  // The team has to be chosen first, because selecting it loads the roster into 304 and only then
  // is the slot row there to pick.
  static void ChooseSlot(int team, int slot) {
    MemUI_Select(302, team);
    MemUI_Select(304, slot);
  }
};

// ---- Nationality filter --------------------------------------------------------------

TEST_F(Browse, FilterListsThePlayersOfOneNationalityInTableOrder) {
  // Selecting the Argentina row shows its five players in player-table order. Void and Void Two
  // both appear even though they share an id.
  MemUI_Select(300, Argentina);
  EXPECT_EQ(Rows(301), (std::vector<std::u16string>{u"Alpha", u"Copy", u"Void", u"Echo", u"Void Two"}));
  EXPECT_EQ(PrevNationality, Argentina);
  MemUI_Select(300, Australia);
  // Fake's row shows the fake-player marker rather than "Fake", because id 52000 lies in a
  // fake-player range.
  EXPECT_EQ(Rows(301), (std::vector<std::u16string>{u"Bravo", u"█FAKE PLAYER█", u"Golf", u"Hotel"}));
  MemUI_Select(300, AllPlayers);
  EXPECT_EQ(UI_ListCount(301), 10);
  EXPECT_EQ(UI_ListText(301, Foxtrot), u"Foxtrot");  // no nationality: listed only here
}

TEST_F(Browse, ChoosingTheAppliedFilterAgainKeepsTheListAndItsSelection) {
  MemUI_Select(300, Argentina);
  ChoosePlayer(3);
  // The snapshot is taken after a real selection, so the re-selection and the extra notification
  // from focusing must leave every part of the window as it was.
  const WindowState before = CaptureWindow();
  MemUI_Select(300, Argentina);
  MemUI_Focus(300);
  EXPECT_EQ(FirstDifference(before, CaptureWindow()), "");
}

TEST_F(Browse, ChangingTheFilterDisablesRegisteringAndLeavesPanelAndRoster) {
  // Slot 1 of EditableA is empty and Echo is registrable, so 341 starts enabled. A new filter must
  // withdraw it but keep the shown player and the roster selection.
  ChooseSlot(EditableA, 1);
  ChoosePlayer(Echo);
  ASSERT_TRUE(UI_IsEnabled(341));
  MemUI_Select(300, Australia);
  EXPECT_FALSE(UI_IsEnabled(341));
  EXPECT_EQ(EnableDisable_LB1, 0);
  EXPECT_EQ(CurrentPlayer, Echo);
  EXPECT_EQ(Player_LB1, Echo);
  EXPECT_EQ(Text(316), u"1005");
  EXPECT_EQ(UI_ListCount(304), 32);
  EXPECT_EQ(UI_GetSel(304), 1);
  EXPECT_EQ(EnableDisable_LB2, 1);
}

// ---- Players list ---------------------------------------------------------------------

struct RowCase {
  int filter, row, player;
};

TEST_F(Browse, ARowMeansThePlayerItListsUnderTheAppliedFilter) {
  // Each case starts with its own filter selection, because a row number only has a meaning under
  // the filter that produced the list. For example, Argentina row 4 is VoidTwo, not Void.
  const RowCase cases[] = {
      {AllPlayers, 0, Alpha},    {AllPlayers, 6, Foxtrot}, {AllPlayers, 9, VoidTwo},
      {Argentina, 0, Alpha},     {Argentina, 1, Copy},     {Argentina, 3, Echo},
      {Argentina, 4, VoidTwo},   {Australia, 0, Bravo},    {Australia, 3, Hotel},
  };
  for (const RowCase& c : cases) {
    MemUI_Select(300, c.filter);
    ChoosePlayer(c.row);
    EXPECT_EQ(Player_LB1, c.player) << c.filter << " row " << c.row;
    EXPECT_EQ(CurrentPlayer, c.player) << c.filter << " row " << c.row;
    // Panel field 316 shows the chosen player's id in decimal.
    EXPECT_EQ(Text(316), U16Number(F_GetPlayerID(static_cast<uint32_t>(c.player))));
  }
}

// ---- The register rule, in both selection orders -----------------------------------------

struct RegisterCase {
  const char* what;
  int player;
  int team;
  int slot;
  bool registrable;
};

// EditableA holds Alpha in slot 0 and Bravo in slot 2, with slot 1 empty. Copy's id 0x000203E9 has
// the low 16 bits 0x03E9, which is 1001, Alpha's id. Fixed is team 56.
const RegisterCase RegisterCases[] = {
    {"licensed player, empty slot", Echo, EditableA, 1, true},
    {"licensed player, filled slot", Echo, EditableA, 0, true},
    {"unlicensed player without a copy", Hotel, EditableA, 2, true},
    {"slot whose id is on no record", Echo, EditableB, 0, true},
    {"player already in the roster, another slot", Alpha, EditableA, 1, false},
    {"player already in the roster, his own slot", Alpha, EditableA, 0, false},
    {"id 0xFFFFFFFF", Void, EditableA, 1, false},
    {"fake-player id", Fake, EditableA, 1, false},
    {"copy of another player's id", Copy, EditableA, 1, false},
    {"team not roster-editable, empty slot", Echo, Fixed, 1, false},
    {"team not roster-editable, filled slot", Golf, Fixed, 0, false},
};

void PrintTo(const RegisterCase& c, std::ostream* out) { *out << c.what; }

// The bool chooses the order: true picks the player before the slot, false the slot before the
// player. Each case must give the same answer in both orders.
class RegisterRule : public Browse, public ::testing::WithParamInterface<std::tuple<RegisterCase, bool>> {};

TEST_P(RegisterRule, EnablesRegisteringExactlyForARegistrablePlayerAndAFreeEditableRoster) {
  const RegisterCase& c = std::get<0>(GetParam());
  const bool playerFirst = std::get<1>(GetParam());
  if (playerFirst) {
    ChoosePlayer(c.player);
    ChooseSlot(c.team, c.slot);
  } else {
    ChooseSlot(c.team, c.slot);
    ChoosePlayer(c.player);
  }
  EXPECT_EQ(UI_IsEnabled(341), c.registrable);
  // Every further notification of the last control gives the same answer.
  MemUI_Focus(playerFirst ? 304 : 301);
  EXPECT_EQ(UI_IsEnabled(341), c.registrable);
}

// Combine gives 22 instances. The name generator keeps letters and digits and turns every other
// character into '_' so the result is a legal test name, for example "SlotFirst_id_0xFFFFFFFF".
INSTANTIATE_TEST_SUITE_P(Cases, RegisterRule, ::testing::Combine(::testing::ValuesIn(RegisterCases), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<RegisterCase, bool>>& info) {
                           std::string name = std::get<1>(info.param) ? "PlayerFirst_" : "SlotFirst_";
                           for (const char* c = std::get<0>(info.param).what; *c; ++c)
                             name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                           return name;
                         });

TEST_F(Browse, ALicensedPlayerShownAfterACopyIsRegistrable) {
  // Choosing Copy leaves Duplicated at 1. Echo, chosen next, must still be registrable, so the
  // rule must not read that stale flag for a Licensed player.
  ChooseSlot(EditableA, 1);
  ChoosePlayer(Copy);
  ASSERT_EQ(Duplicated, 1);
  EXPECT_FALSE(UI_IsEnabled(341));
  ChoosePlayer(Echo);
  ASSERT_EQ(Duplicated, 1);  // the panel does not work it out for a Licensed player
  EXPECT_TRUE(UI_IsEnabled(341));
  EXPECT_EQ(EnableDisable_LB1, 1);
}

TEST_F(Browse, ALicensedPlayerChosenAfterACopyIsRegistrableInTheOtherOrderToo) {
  // The same stale flag, with the slot chosen last, so the slot handler also has to work out the
  // rule afresh.
  ChoosePlayer(Copy);
  ChoosePlayer(Echo);
  ChooseSlot(EditableA, 1);
  EXPECT_TRUE(UI_IsEnabled(341));
}

TEST_F(Browse, ChoosingAnotherTeamWithdrawsTheRegisterButton) {
  // Once a non-editable team is chosen, 341 stays off, both right away and after a slot of that
  // team is picked.
  ChoosePlayer(Echo);
  ChooseSlot(EditableA, 1);
  ASSERT_TRUE(UI_IsEnabled(341));
  MemUI_Select(302, Fixed);
  EXPECT_FALSE(UI_IsEnabled(341));
  MemUI_Select(304, 1);
  EXPECT_FALSE(UI_IsEnabled(341));
}

// ---- Team chooser ---------------------------------------------------------------------

TEST_F(Browse, ChoosingATeamShowsItsRoster) {
  // Choosing a team records it in PrevTeam, enables the slot list and fills all 32 rows. Each
  // filled slot's row shows its player's name.
  MemUI_Select(302, EditableA);
  EXPECT_EQ(PrevTeam, EditableA);
  EXPECT_TRUE(UI_IsEnabled(304));
  EXPECT_EQ(UI_ListCount(304), 32);
  EXPECT_EQ(UI_ListText(304, 0), u"Alpha");
  EXPECT_EQ(UI_ListText(304, 2), u"Bravo");
}

TEST_F(Browse, ChoosingTheShownTeamAgainKeepsAPendingSwap) {
  // A first click on 344 sets Add to 0, keeps the slot in TeamPlayer1 and shows the picked player
  // in 345. Reselecting the same team must not reload the roster, which would lose this.
  ChooseSlot(EditableA, 2);
  MemUI_Click(344);  // the first pick of a swap
  ASSERT_EQ(Add, 0);
  ASSERT_EQ(Text(345), u"Bravo");
  const WindowState before = CaptureWindow();
  MemUI_Select(302, EditableA);
  MemUI_Focus(302);
  EXPECT_EQ(FirstDifference(before, CaptureWindow()), "");
  EXPECT_EQ(Add, 0);
  EXPECT_EQ(TeamPlayer1, 2);
  // The swap can still be completed with another slot.
  MemUI_Select(304, 0);
  MemUI_Click(344);
  // Completing the swap exchanges the two slot ids, 1001 and 1002, in the image.
  EXPECT_EQ(F_GetTeamPlayerID(EditableA, 0), 1002u);
  EXPECT_EQ(F_GetTeamPlayerID(EditableA, 2), 1001u);

  // Another team does reload, which abandons a pending swap.
  MemUI_Select(304, 1);
  MemUI_Click(344);
  ASSERT_EQ(Add, 0);
  MemUI_Select(302, EditableB);
  // Add returns to 1 once no swap is pending, and 345 is cleared along with it.
  EXPECT_EQ(Add, 1);
  EXPECT_EQ(Text(345), u"");
  EXPECT_EQ(PrevTeam, EditableB);
}

// ---- Roster slots ---------------------------------------------------------------------

TEST_F(Browse, AFilledSlotShowsItsPlayerAndEnablesTheSlotCommandsOfAnEditableTeam) {
  // A filled slot of an editable team makes its player the current one for the panel and for
  // Player_LB2, and enables the slot commands.
  ChooseSlot(EditableA, 2);
  EXPECT_EQ(Player_LB2, Bravo);
  EXPECT_EQ(CurrentPlayer, Bravo);
  EXPECT_EQ(Text(316), u"1002");
  for (int id : {342, 344, 335, 334, 343}) EXPECT_TRUE(UI_IsEnabled(id)) << id;
  EXPECT_EQ(EnableDisable_LB2, 1);
}

TEST_F(Browse, ASlotOfAFixedTeamShowsThePlayerButEnablesNoRosterCommand) {
  // Hotel is chosen first, but the fixed slot's player Echo replaces him in the panel. Every
  // roster command stays disabled, including register.
  ChoosePlayer(Hotel);
  ChooseSlot(Fixed, 0);
  EXPECT_EQ(CurrentPlayer, Echo);
  EXPECT_EQ(Text(316), u"1005");
  for (int id : {341, 342, 343, 344, 334, 335}) EXPECT_FALSE(UI_IsEnabled(id)) << id;
  EXPECT_EQ(EnableDisable_LB2, 0);
}

// swappable tells whether 344 stays enabled on the empty slot. It does for an editable team and
// does not for Fixed.
struct EmptySlotCase {
  int team;
  bool swappable;
};

TEST_F(Browse, AnEmptySlotClearsThePanelButKeepsTheShownPlayer) {
  // Each case first fills the panel from Golf's slot and then picks Hotel in the list, so the
  // empty slot has something to clear. After it, CurrentPlayer and Player_LB2 keep those earlier
  // values.
  for (const EmptySlotCase& c : {EmptySlotCase{EditableA, true}, EmptySlotCase{Fixed, false}}) {
    ChooseSlot(EditableB, 1);  // Golf, a filled slot, fills the panel
    ChoosePlayer(Hotel);
    ASSERT_NE(Text(316), u"");
    ChooseSlot(c.team, 1);
    for (int id : PanelTexts) EXPECT_EQ(Text(id), u"") << id;
    EXPECT_EQ(UI_ListCount(315), 0);
    // Combo 339 falls back to its fixed default text rather than becoming empty.
    EXPECT_EQ(Text(339), u"默认");
    for (int id : {308, 315, 333, 342, 346, 340, 335, 334, 321, 320, 337, 339})
      EXPECT_FALSE(UI_IsEnabled(id)) << id;
    EXPECT_EQ(UI_IsEnabled(344), c.swappable) << c.team;
    EXPECT_EQ(CurrentPlayer, Hotel);
    EXPECT_EQ(Player_LB2, Golf);
  }
}

TEST_F(Browse, ASlotWhoseIdIsOnNoRecordLeavesThePanel) {
  // The slot holding NoSuchPlayer finds no record, so the panel, CurrentPlayer and Player_LB2 all
  // keep what Alpha's slot and Golf left. The slot commands stay enabled, because the roster can
  // still be edited.
  ChooseSlot(EditableA, 0);  // Alpha
  ChoosePlayer(Golf);
  const std::u16string shown = Text(316);
  ChooseSlot(EditableB, 0);
  EXPECT_EQ(CurrentPlayer, Golf);
  EXPECT_EQ(Text(316), shown);
  EXPECT_EQ(Player_LB2, Alpha);
  for (int id : {342, 344, 335, 334}) EXPECT_TRUE(UI_IsEnabled(id)) << id;
}

TEST_F(Browse, EveryBranchGivesTheSameResultWhenRunAgain) {
  MemUI_Select(300, Argentina);
  ChooseSlot(EditableA, 1);
  ChoosePlayer(3);
  ChooseSlot(EditableA, 2);
  // Each control is notified twice. The second run must find the state the first one left and
  // change none of it.
  for (int id : {300, 301, 302, 304}) {
    MemUI_Focus(id);
    const WindowState once = CaptureWindow();
    MemUI_Focus(id);
    EXPECT_EQ(FirstDifference(once, CaptureWindow()), "") << id;
  }
}

// List 301 and the team chooser have nothing selected yet. Their notifications, and one from 300,
// must not touch any state.
TEST_F(Browse, NothingChosenDoesNothing) {
  const WindowState before = CaptureWindow();
  for (int id : {300, 301, 302}) MemUI_Focus(id);  // 300 has its item chosen by Open
  EXPECT_EQ(FirstDifference(before, CaptureWindow()), "");
}

// ---- F_RefreshLB1 ---------------------------------------------------------------------

TEST_F(Browse, RefreshRewritesTheShownPlayersRowInTheFullList) {
  // F_RefreshLB1 rewrites only the row of the current player, here Echo's own index under
  // AllPlayers, and resets EnableDisable_LB1 to 0.
  ChoosePlayer(Echo);
  std::vector<std::u16string> expected = Rows(301);
  expected[Echo] = u"Echo Renamed";
  F_RefreshLB1(u"Echo Renamed");
  EXPECT_EQ(Rows(301), expected);
  EXPECT_EQ(EnableDisable_LB1, 0);
}

TEST_F(Browse, RefreshRewritesTheShownPlayersRowInAFilteredList) {
  // Under Argentina the shown player's row is 3, not his player index 5, so the refresh has to map
  // player to row under the applied filter.
  MemUI_Select(300, Argentina);
  ChoosePlayer(3);  // Echo
  F_RefreshLB1(u"Echo Renamed");
  EXPECT_EQ(Rows(301), (std::vector<std::u16string>{u"Alpha", u"Copy", u"Void", u"Echo Renamed", u"Void Two"}));
}

TEST_F(Browse, RefreshFindsTheRowByPlayerNotById) {
  // Rows 2 and 4 carry the same id, so a search by id could hit row 2. The test expects row 4, the
  // row of the chosen player.
  MemUI_Select(300, Argentina);
  ChoosePlayer(4);  // Void Two, who shares his id with Void
  F_RefreshLB1(u"Renamed");
  EXPECT_EQ(Rows(301), (std::vector<std::u16string>{u"Alpha", u"Copy", u"Void", u"Echo", u"Renamed"}));
}

TEST_F(Browse, RefreshUnderAFilterThatHidesThePlayerLeavesTheList) {
  // Echo becomes current through Fixed's slot while the list shows only Australians. The refresh
  // finds no row to rewrite, keeps the selection on Bravo, and still clears the flag that was set
  // to 1 to make the reset visible.
  MemUI_Select(300, Australia);
  ChoosePlayer(0);       // Bravo, then Echo through his roster slot
  ChooseSlot(Fixed, 0);
  ASSERT_EQ(CurrentPlayer, Echo);
  const std::vector<std::u16string> rows = Rows(301);
  EnableDisable_LB1 = 1;
  F_RefreshLB1(u"Echo Renamed");
  EXPECT_EQ(Rows(301), rows);
  EXPECT_EQ(UI_GetSel(301), 0);
  EXPECT_EQ(EnableDisable_LB1, 0);
}

// Roster editing on the in-memory main window: register, unregister,
// unregister all, the two-press swap and the shirt number, each driven
// through the controls, with the question it asks, the bytes it writes
// (and no others) and what it shows afterwards.
#include "edit_test.h"

#include "app/roster_edit.h"

#include <optional>

namespace {

constexpr int Home = 0, Away = 1;                          // both editable rosters
constexpr int Alpha = 0, Bravo = 1, Charlie = 2, Delta = 3, Echo = 4;  // player indices = rows of 301
constexpr uint32_t OrphanId = 0x00099999;                  // on no player record
constexpr unsigned QuestionFlags = 0x2124;                 // task-modal, Yes/No, question, No default

// Home: Bravo in slot 0, Charlie in slot 3, an id of nobody in slot 31, the
// rest empty; every slot has its own shirt number, 100 + slot. Away holds
// Alpha. Echo is an unlicensed player shown under his real name.
struct RosterFile {
  const RealNameRow* echoRow = nullptr;
  std::vector<uint8_t> image;
};

RosterFile MakeRosterFile() {
  RosterFile file;
  file.echoRow = UsableRealNameRow([](const RealNameRow&) { return true; });
  FixtureTeam home;
  home.id = 501;
  home.name = "Home Side";
  for (uint32_t s = 0; s < 32; ++s) home.numbers[s] = static_cast<uint8_t>(100 + s);
  home.slots[0] = 0x202;
  home.slots[3] = 0x303;
  home.slots[31] = OrphanId;
  FixtureTeam away;
  away.id = 502;
  away.name = "Away Side";
  away.slots[5] = 0x101;
  away.numbers[5] = 9;
  file.image = BuildOptionFile({NamedPlayer(0x101, "ALPHA", 10), NamedPlayer(0x202, "BRAVO", 10),
                                NamedPlayer(0x303, "CHARLIE", 13), NamedPlayer(0x404, "DELTA", 13),
                                RealNamePlayer(0x505, *file.echoRow, "ECHO STORED")},
                               {home, away});
  return file;
}

const MemBox& LastBox() { return MemUI_Boxes().back(); }

class RosterEdit : public EditTest {
 protected:
  void SetUp() override {
    EditTest::SetUp();
    file_ = MakeRosterFile();
    ASSERT_NE(file_.echoRow, nullptr);
    OpenFiles(file_.image);
    MemUI_Select(302, Home);
  }

  void ExpectQuestion(const std::u16string& text, const char16_t* caption) {
    ASSERT_FALSE(MemUI_Boxes().empty());
    EXPECT_FALSE(LastBox().owned);
    EXPECT_EQ(LastBox().text, text);
    EXPECT_EQ(LastBox().caption, caption);
    EXPECT_EQ(LastBox().flags, QuestionFlags);
  }

  void ExpectEmptyRow(int slot) {
    for (int list : {303, 304, 305}) EXPECT_EQ(UI_ListText(list, slot), u"...") << list;
  }

  RosterFile file_;
};

// ---- Register ---------------------------------------------------------------------

TEST_F(RosterEdit, RegisterIntoEmptySlotCopiesTheIdAndShowsTheNewcomer) {
  MemUI_Select(301, Delta);
  MemUI_Select(304, 10);
  ASSERT_TRUE(UI_IsEnabled(341));
  std::vector<uint8_t> expected = Image();
  CopyBytes(expected, SlotIdAt(Home, 10), PlayerAt(Delta), 4);

  MemUI_QueueAnswer(UiIdYes);
  MemUI_Click(341);

  ExpectQuestion(u"Register DELTA to the team.", u"Register Player");
  EXPECT_TRUE(ImageIs(expected));
  EXPECT_EQ(UI_ListText(304, 10), u"DELTA");
  EXPECT_EQ(UI_ListText(305, 10), u"110");  // the slot's number, now his
  EXPECT_EQ(Text(330), u"球队ID: (501) 有 (4) 球员。");
  // The panel, cleared by the empty slot, shows the registered player with
  // this team in his team list.
  EXPECT_EQ(Text(308), u"DELTA");
  EXPECT_EQ(Rows(315), std::vector<std::u16string>{UI_ListText(302, Home)});
  EXPECT_EQ(CurrentPlayer, Delta);
  EXPECT_FALSE(UI_IsEnabled(341));
  EXPECT_EQ(EnableDisable_LB2, 0);
}

TEST_F(RosterEdit, RegisterIntoFilledSlotNamesTheNewcomerFirstAndKeepsTheNumber) {
  MemUI_Select(304, 3);  // Charlie
  MemUI_Select(301, Echo);
  ASSERT_TRUE(UI_IsEnabled(341));
  std::vector<uint8_t> expected = Image();
  CopyBytes(expected, SlotIdAt(Home, 3), PlayerAt(Echo), 4);

  MemUI_QueueAnswer(UiIdYes);
  MemUI_Click(341);

  // Display names: Echo under his real name, not his stored one.
  const std::u16string echo = file_.echoRow->realName;
  ExpectQuestion(u"Swap " + echo + u" for CHARLIE.", u"Register Player");
  EXPECT_TRUE(ImageIs(expected));
  EXPECT_EQ(UI_ListText(304, 3), echo);
  EXPECT_EQ(UI_ListText(305, 3), u"103");
  EXPECT_EQ(Text(330), u"球队ID: (501) 有 (3) 球员。");
  EXPECT_EQ(Text(307), echo);
  EXPECT_EQ(Rows(315), std::vector<std::u16string>{UI_ListText(302, Home)});
}

// A player may play for several teams: Alpha, already in Away, joins Home.
TEST_F(RosterEdit, RegisterPlayerOfAnotherTeamLeavesThatTeamAlone) {
  MemUI_Select(301, Alpha);
  MemUI_Select(304, 7);
  ASSERT_TRUE(UI_IsEnabled(341));
  std::vector<uint8_t> expected = Image();
  CopyBytes(expected, SlotIdAt(Home, 7), PlayerAt(Alpha), 4);

  MemUI_QueueAnswer(UiIdYes);
  MemUI_Click(341);

  EXPECT_TRUE(ImageIs(expected));
  EXPECT_EQ(Rows(315), (std::vector<std::u16string>{UI_ListText(302, Home), UI_ListText(302, Away)}));
}

// ---- Answering No --------------------------------------------------------------------

struct RefusedCase {
  const char* label;
  int button;
  int slot;                // selected in 304 first
  std::optional<int> answer;  // none: the box's default button
};
// Names the case in test listings instead of dumping its bytes.
void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.label; }

class RefusedQuestion : public RosterEdit, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedQuestion, ChangesNothingAtAll) {
  const RefusedCase& c = GetParam();
  MemUI_Select(304, c.slot);
  MemUI_Select(301, Delta);
  ASSERT_TRUE(UI_IsEnabled(c.button));
  const WindowState before = CaptureWindow();
  if (c.answer) MemUI_QueueAnswer(*c.answer);

  MemUI_Click(c.button);

  ASSERT_EQ(MemUI_Boxes().size(), 1u);  // the question was asked
  EXPECT_EQ(LastBox().answer, UiIdNo);
  EXPECT_EQ(FirstDifference(before, CaptureWindow()), "");
}

INSTANTIATE_TEST_SUITE_P(
    RosterEdit, RefusedQuestion,
    ::testing::Values(RefusedCase{"RegisterNo", 341, 3, UiIdNo}, RefusedCase{"RegisterDefault", 341, 10, std::nullopt},
                      RefusedCase{"UnregisterNo", 342, 3, UiIdNo},
                      RefusedCase{"UnregisterDefault", 342, 0, std::nullopt},
                      RefusedCase{"UnregisterAllNo", 343, 3, UiIdNo},
                      RefusedCase{"UnregisterAllDefault", 343, 3, std::nullopt}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.label); });

// ---- Unregister -----------------------------------------------------------------------

TEST_F(RosterEdit, UnregisterEmptiesTheSlotKeepsItsNumberAndShowsThePanelAgain) {
  MemUI_Select(304, 3);
  ASSERT_EQ(Rows(315), std::vector<std::u16string>{UI_ListText(302, Home)});
  std::vector<uint8_t> expected = Image();
  ZeroBytes(expected, SlotIdAt(Home, 3), 4);

  MemUI_QueueAnswer(UiIdYes);
  MemUI_Click(342);

  ExpectQuestion(u"Remove CHARLIE from team?", u"Unregister Player");
  EXPECT_TRUE(ImageIs(expected));
  ExpectEmptyRow(3);
  EXPECT_EQ(Text(330), u"球队ID: (501) 有 (2) 球员。");
  // Shown again: still Charlie, but no longer in Home.
  EXPECT_EQ(Text(308), u"CHARLIE");
  EXPECT_TRUE(Rows(315).empty());
  EXPECT_EQ(EnableDisable_LB2, 0);
  for (int id : {341, 342, 344, 334, 335}) EXPECT_FALSE(UI_IsEnabled(id)) << id;
}

// The slot's id is on no player record, so the roster branch showed nobody
// for it: the question names what the slot's row shows, not the player of
// the slot picked before.
TEST_F(RosterEdit, UnregisterOfAnIdOfNobodyNamesTheSlotNotThePlayerPickedBefore) {
  MemUI_Select(304, 0);  // Bravo
  MemUI_Select(304, 31);
  const std::u16string row = UI_ListText(304, 31);
  std::vector<uint8_t> expected = Image();
  ZeroBytes(expected, SlotIdAt(Home, 31), 4);

  MemUI_QueueAnswer(UiIdYes);
  MemUI_Click(342);

  ExpectQuestion(u"Remove " + row + u" from team?", u"Unregister Player");
  EXPECT_EQ(LastBox().text.find(u"BRAVO"), std::u16string::npos);
  EXPECT_TRUE(ImageIs(expected));
  ExpectEmptyRow(31);
}

TEST_F(RosterEdit, UnregisterAllZeroesEveryIdAndKeepsEveryNumber) {
  MemUI_Select(304, 0);  // Bravo in the panel, with Home in his team list
  std::vector<uint8_t> expected = Image();
  ZeroBytes(expected, SlotIdAt(Home, 0), 32 * 4);  // the empty slots too, and the id of nobody

  MemUI_QueueAnswer(UiIdYes);
  MemUI_Click(343);

  ExpectQuestion(u"Remove all players from team?", u"Unregister All Players");
  EXPECT_TRUE(ImageIs(expected));
  for (int slot = 0; slot < 32; ++slot) ExpectEmptyRow(slot);
  EXPECT_EQ(Text(330), u"球队ID: (501) 有 (0) 球员。");
  EXPECT_EQ(Text(308), u"BRAVO");
  EXPECT_TRUE(Rows(315).empty());
  EXPECT_EQ(EnableDisable_LB2, 0);
  EXPECT_TRUE(UI_IsEnabled(343));  // the team is still editable
}

// ---- Swap --------------------------------------------------------------------------

struct SwapCase {
  const char* label;
  int first, second;
  std::u16string picked;  // what 345 shows after the first press
};
// Names the case in test listings instead of dumping its bytes.
void PrintTo(const SwapCase& c, std::ostream* out) { *out << c.label; }

class Swap : public RosterEdit, public ::testing::WithParamInterface<SwapCase> {};

TEST_P(Swap, ExchangesIdsAndNumbersOfTheTwoSlots) {
  const SwapCase& c = GetParam();
  std::vector<uint8_t> expected = Image();
  if (c.first != c.second) {
    SwapBytes(expected, SlotIdAt(Home, c.first), SlotIdAt(Home, c.second), 4);
    SwapBytes(expected, ShirtNumberAt(Home, c.first), ShirtNumberAt(Home, c.second), 1);
  }
  const std::vector<std::u16string> names = Rows(304), numbers = Rows(305);

  MemUI_Select(304, c.first);
  MemUI_Click(344);
  EXPECT_EQ(Text(345), c.picked);
  EXPECT_EQ(Text(344), u"Change");
  EXPECT_EQ(TeamPlayer1, c.first);
  EXPECT_TRUE(ImageIs(file_.image));  // nothing written yet

  MemUI_Select(304, c.second);
  MemUI_Click(344);

  EXPECT_TRUE(MemUI_Boxes().empty());  // no question for a swap
  EXPECT_TRUE(ImageIs(expected));
  EXPECT_EQ(UI_ListText(304, c.second), names[static_cast<size_t>(c.first)]);
  EXPECT_EQ(UI_ListText(305, c.second), numbers[static_cast<size_t>(c.first)]);
  EXPECT_EQ(UI_ListText(304, c.first), names[static_cast<size_t>(c.second)]);
  EXPECT_EQ(UI_ListText(305, c.first), numbers[static_cast<size_t>(c.second)]);
  // Over: the next press starts a new swap.
  EXPECT_EQ(Text(344), u"选择");
  EXPECT_EQ(Text(345), u"");
  EXPECT_EQ(Add, 1);
}

INSTANTIATE_TEST_SUITE_P(RosterEdit, Swap,
                         ::testing::Values(SwapCase{"FilledWithEmpty", 3, 10, u"CHARLIE"},
                                           SwapCase{"EmptyWithFilled", 10, 3, u"Empty Place"},
                                           SwapCase{"TwoFilled", 0, 3, u"BRAVO"},
                                           SwapCase{"FirstAndLast", 0, 31, u"BRAVO"},
                                           SwapCase{"WithItself", 3, 3, u"CHARLIE"}),
                         [](const ::testing::TestParamInfo<SwapCase>& info) { return std::string(info.param.label); });

// The swap reloads the roster but not the panel: after picking the empty
// slot the panel stays cleared.
TEST_F(RosterEdit, SwapLeavesThePanelAsItWas) {
  MemUI_Select(304, 3);
  MemUI_Click(344);
  MemUI_Select(304, 10);
  ASSERT_EQ(Text(308), u"");
  MemUI_Click(344);
  EXPECT_EQ(UI_ListText(304, 10), u"CHARLIE");
  EXPECT_EQ(Text(308), u"");
  EXPECT_EQ(Text(316), u"");
  EXPECT_TRUE(Rows(315).empty());
}

// ---- Shirt number -------------------------------------------------------------------

enum class Entry { Typed, Pasted };

struct ShirtCase {
  const char* label;
  Entry how;
  std::u16string text;
  std::optional<uint8_t> stored;  // none: nothing is stored
};
// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ShirtCase& c, std::ostream* out) { *out << c.label; }

class ShirtNumber : public RosterEdit, public ::testing::WithParamInterface<ShirtCase> {};

TEST_P(ShirtNumber, StoresTheNumberOfTheEntryInTheSlot) {
  const ShirtCase& c = GetParam();
  MemUI_Select(304, 3);
  MemUI_Focus(334);
  EXPECT_EQ(MemUI_TextLimit(UI_Main(), 334), 2);
  if (c.how == Entry::Typed) {
    MemUI_Type(334, c.text);
  } else {
    MemUI_Paste(334, c.text);
  }
  std::vector<uint8_t> expected = Image();
  if (c.stored) expected[ShirtNumberAt(Home, 3)] = *c.stored;

  MemUI_Click(335);

  EXPECT_TRUE(ImageIs(expected));
  if (c.stored) {
    EXPECT_EQ(Text(334), u"");
    EXPECT_EQ(UI_ListText(305, 3), U16Number(*c.stored));
    EXPECT_EQ(UI_ListText(304, 3), u"CHARLIE");
  }
}

INSTANTIATE_TEST_SUITE_P(RosterEdit, ShirtNumber,
                         ::testing::Values(ShirtCase{"Seven", Entry::Typed, u"7", 7},
                                           ShirtCase{"ZeroSeven", Entry::Typed, u"07", 7},
                                           ShirtCase{"NinetyNine", Entry::Typed, u"99", 99},
                                           ShirtCase{"Zero", Entry::Typed, u"0", 0},
                                           ShirtCase{"ThirdDigitRefused", Entry::Typed, u"123", 12},
                                           ShirtCase{"Empty", Entry::Typed, u"", std::nullopt},
                                           ShirtCase{"PastedLetterFirst", Entry::Pasted, u"x5", std::nullopt},
                                           ShirtCase{"PastedSpaceFirst", Entry::Pasted, u" 5", std::nullopt},
                                           ShirtCase{"PastedMinus", Entry::Pasted, u"-5", std::nullopt},
                                           ShirtCase{"PastedDigitFirst", Entry::Pasted, u"5x", 5}),
                         [](const ::testing::TestParamInfo<ShirtCase>& info) { return std::string(info.param.label); });

// Every notification of the entry sets the limit, so the limit holds
// whichever notification comes first.
TEST_F(RosterEdit, ShirtNumberEntryLimitsItselfOnAnyNotification) {
  MemUI_Select(304, 3);
  ASSERT_EQ(MemUI_TextLimit(UI_Main(), 334), -1);
  MemUI_Type(334, u"4");
  EXPECT_EQ(MemUI_TextLimit(UI_Main(), 334), 2);
  MemUI_Type(334, u"456");
  EXPECT_EQ(Text(334), u"45");
}

}  // namespace

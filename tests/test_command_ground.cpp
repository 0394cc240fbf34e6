// Every command stays inside the open file: what was chosen in a previous
// file is forgotten by the next Open, a file without players shows nobody,
// and a command that arrives while its control is disabled, or whose choice
// no longer fits the open file, does nothing at all.
#include "edit_test.h"

#include "app/dispatch.h"
#include "app/roster_edit.h"
#include "optionfile/rosters.h"

#include <functional>

namespace {

constexpr unsigned FirstUnlicensed = 0x00050001;  // high half 0x0005: unlicensed, not looked up

FixturePlayer UnlicensedPlayer(uint32_t id, const std::string& name) { return NamedPlayer(id, name, 10); }

FixtureTeam EditableTeam(uint16_t id, std::initializer_list<uint32_t> slots) {
  FixtureTeam team;
  team.id = id;
  team.name = "Team " + std::to_string(id);
  uint32_t s = 0;
  for (uint32_t slot : slots) team.slots[s++] = slot;
  return team;
}

// Eight unlicensed players, the first three in team 0's roster.
std::vector<uint8_t> EightPlayers() {
  std::vector<FixturePlayer> players;
  for (uint32_t k = 0; k < 8; ++k) players.push_back(UnlicensedPlayer(FirstUnlicensed + k, "EIGHT " + std::to_string(k)));
  return BuildOptionFile(players, {EditableTeam(1, {FirstUnlicensed, FirstUnlicensed + 1, FirstUnlicensed + 2})});
}

// Two players, both in team 0's roster.
constexpr uint32_t TwoFirst = 0x00060001;
std::vector<uint8_t> TwoPlayers() {
  return BuildOptionFile({UnlicensedPlayer(TwoFirst, "TWO A"), UnlicensedPlayer(TwoFirst + 1, "TWO B")},
                         {EditableTeam(2, {TwoFirst, TwoFirst + 1})});
}

void ZeroSlots(std::vector<uint8_t>& image, uint32_t team) {
  for (uint32_t s = 0; s < 32; ++s) ZeroBytes(image, SlotIdAt(team, s), 4);
}

}  // namespace

class CommandGround : public EditTest {
 protected:
  // Nothing the user can see, no global, no image byte, no box, no dialog
  // and no file changes while `action` runs.
  void ExpectNothingHappens(const std::function<void()>& action) {
    const WindowState before = CaptureWindow();
    const size_t boxes = MemUI_Boxes().size(), dialogs = MemUI_FileDialogs().size();
    action();
    EXPECT_EQ(FirstDifference(before, CaptureWindow()), "");
    EXPECT_EQ(MemUI_Boxes().size(), boxes);
    EXPECT_EQ(MemUI_FileDialogs().size(), dialogs);
  }
};

// A player chosen in the first file must not be shown, exported or restored
// from the second: Unregister all shows the panel's player again, which then
// has to be one of the new file's players.
TEST_F(CommandGround, SecondOpenForgetsThePlayerChosenInTheFirstFile) {
  std::vector<uint8_t> of2 = TwoPlayers();
  of2[NameAt(0)] = 'X';  // the clean copy differs in player 0's name
  OpenFiles(EightPlayers(), of2);
  MemUI_Select(301, 4);
  ASSERT_EQ(CurrentPlayer, 4);

  OpenImage("two.bin", TwoPlayers());
  MemUI_Select(302, 0);
  MemUI_QueueAnswer(UiIdYes);
  MemUI_Click(343);

  std::vector<uint8_t> expected = TwoPlayers();
  ZeroSlots(expected, 0);
  EXPECT_TRUE(ImageIs(expected));
  ASSERT_LT(CurrentPlayer, PlayersAmount);
  EXPECT_EQ(Text(316), U16Number(TwoFirst + static_cast<uint32_t>(CurrentPlayer)));

  // Restore and Export now act on that player of the new file, inside its
  // table: record 0 comes back from OF2.
  MemUI_Click(346);
  std::copy(of2.begin() + PlayerAt(0), of2.begin() + PlayerAt(0) + PlayerSize, expected.begin() + PlayerAt(0));
  EXPECT_TRUE(ImageIs(expected));
  MemUI_QueueFileChoice(U16(dir_.Path("player.PES14_Player")));
  MemUI_Click(320);
  EXPECT_EQ(ReadBytes(dir_.Path("player.PES14_Player")),
            std::vector<uint8_t>(expected.begin() + PlayerAt(0), expected.begin() + PlayerAt(0) + PlayerSize));
}

TEST_F(CommandGround, SecondOpenEndsASwapBegunInTheFirstFile) {
  OpenFiles(EightPlayers());
  MemUI_Select(302, 0);
  MemUI_Select(304, 2);
  MemUI_Click(344);  // slot 2 picked for a swap
  ASSERT_EQ(Add, 0);

  OpenImage("two.bin", TwoPlayers());
  MemUI_Select(302, 0);
  MemUI_Select(304, 0);
  MemUI_Click(344);  // picks slot 0 afresh rather than swapping with slot 2
  EXPECT_TRUE(ImageIs(TwoPlayers()));
  EXPECT_EQ(Add, 0);
  EXPECT_EQ(TeamPlayer1, 0);
}

// With no player in the file there is nobody to show: emptying a slot whose
// id matches nobody leaves the panel empty instead of decoding the table's
// end marker as a player.
TEST_F(CommandGround, FileWithoutPlayersShowsNobody) {
  std::vector<uint8_t> image = BuildOptionFile({}, {EditableTeam(3, {77})});
  OpenFiles(image);
  ASSERT_EQ(PlayersAmount, 0);
  MemUI_Select(302, 0);
  MemUI_Select(304, 0);
  MemUI_QueueAnswer(UiIdYes);
  MemUI_Click(342);

  ZeroBytes(image, SlotIdAt(0, 0), 4);
  EXPECT_TRUE(ImageIs(image));
  for (int id : {307, 308, 309, 316, 317}) EXPECT_EQ(Text(id), u"") << id;
  EXPECT_FALSE(UI_IsEnabled(320));
  EXPECT_FALSE(UI_IsEnabled(346));
}

// Commands posted by another program (or BM_CLICK on a disabled button under
// Wine) while their control or menu item is disabled, before any file and
// right after an Open: each is dropped as if it had not been pressed. A
// command that ran would show its question or dialog at least.
TEST_F(CommandGround, CommandsOfDisabledControlsAndGrayedItemsAreDropped) {
  const std::vector<int> buttons = {341, 342, 343, 344, 335, 340, 346, 320};
  const std::vector<int> fileItems = {MenuOpenOF2, MenuSave, MenuSaveAs, MenuExportList};
  const auto postEach = [&](const std::vector<int>& commands) {
    for (int command : commands) {
      SCOPED_TRACE(command);
      ExpectNothingHappens([&] { MemUI_PostCommand(command); });
    }
  };
  postEach(buttons);
  postEach(fileItems);
  OpenFiles(EightPlayers());
  for (int command : buttons) ASSERT_FALSE(UI_IsEnabled(command)) << command;
  postEach(buttons);
}

// The same commands with their controls enabled, but with a choice that does
// not fit the open file: each checks its own ground and does nothing.
struct StaleChoice {
  const char* name;
  std::function<void()> arrange;  // runs on EightPlayers() opened, team 0 and slot 0 chosen
  int command;
};

void PrintTo(const StaleChoice& choice, std::ostream* out) { *out << choice.name; }

class StaleChoices : public CommandGround, public ::testing::WithParamInterface<StaleChoice> {};

TEST_P(StaleChoices, CommandDoesNothing) {
  std::vector<FixtureTeam> teams(60);
  for (uint16_t t = 0; t < 60; ++t) teams[t] = EditableTeam(static_cast<uint16_t>(t + 1), {FirstUnlicensed});
  std::vector<FixturePlayer> players;
  for (uint32_t k = 0; k < 3; ++k) players.push_back(UnlicensedPlayer(FirstUnlicensed + k, "P" + std::to_string(k)));
  OpenFiles(BuildOptionFile(players, teams));
  MemUI_Select(302, 0);
  MemUI_Select(304, 0);
  UI_SetText(334, u"7");
  GetParam().arrange();
  UI_Enable(GetParam().command, true);
  MemUI_QueueAnswer(UiIdYes);
  MemUI_QueueAnswer(UiIdYes);
  MemUI_QueueFileChoice(U16(dir_.Path("never.bin")));
  ExpectNothingHappens([] { MemUI_PostCommand(GetParam().command); });
  EXPECT_FALSE(FileExists(dir_.Path("never.bin")));
}

const StaleChoice StaleChoiceCases[] = {
    {"register a player past the table", [] { Player_LB1 = PlayersAmount; }, 341},
    {"register a negative player index", [] { Player_LB1 = -1; }, 341},
    {"apply a real name to a player past the table", [] { CurrentPlayer = PlayersAmount; }, 340},
    {"restore without OF2", [] {}, 346},
    {"export a player past the table", [] { CurrentPlayer = PlayersAmount; }, 320},
    {"unregister all on a roster that may not be edited", [] { UI_SetSel(302, 56); }, 343},
    {"unregister on a roster that may not be edited", [] { UI_SetSel(302, 57); }, 342},
    {"swap on a roster that may not be edited", [] { UI_SetSel(302, 58); }, 344},
    {"shirt number on a roster that may not be edited", [] { UI_SetSel(302, 59); }, 335},
    {"register into a roster that may not be edited", [] { UI_SetSel(302, 59); }, 341},
    {"register with no slot chosen", [] { UI_SetSel(304, -1); }, 341},
};

INSTANTIATE_TEST_SUITE_P(Commands, StaleChoices, ::testing::ValuesIn(StaleChoiceCases),
                         [](const ::testing::TestParamInfo<StaleChoice>& info) {
                           std::string name;
                           for (const char* c = info.param.name; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                           return name;
                         });

// Restoring needs a player of the open file as much as an OF2: a player
// index past the table copies nothing, even with an OF2 large enough.
TEST_F(CommandGround, RestoreOfAPlayerPastTheTableCopiesNothing) {
  OpenFiles(TwoPlayers(), EightPlayers());
  MemUI_Select(301, 1);
  ASSERT_TRUE(UI_IsEnabled(346));
  CurrentPlayer = 4;  // a player of OF2, not of the open file
  ExpectNothingHappens([] { MemUI_Click(346); });
}

// A team past the roster table's end has no roster: nothing is shown for it
// and no roster command writes there.
TEST_F(CommandGround, TeamWithoutRosterRecordIsNeitherShownNorEdited) {
  std::vector<uint8_t> image = BuildOptionFile({UnlicensedPlayer(FirstUnlicensed, "ONLY")},
                                               {EditableTeam(1, {FirstUnlicensed}), EditableTeam(2, {}), EditableTeam(3, {})});
  WriteU32(image.data(), static_cast<uint32_t>(image.size()), RosterOffset(1) + RosterIdField, 0xFFFF);
  InstallImage(image);
  for (const char16_t* name : {u"one", u"two", u"three"}) UI_ListAdd(302, name);
  EXPECT_TRUE(F_IsTeamIndex(0));
  EXPECT_FALSE(F_IsTeamIndex(1));
  EXPECT_FALSE(F_IsTeamIndex(2));

  UI_SetSel(302, 2);
  F_LoadTeam(2);
  EXPECT_EQ(UI_ListCount(304), 0);
  for (int command : {343, 342, 344, 341}) {
    SCOPED_TRACE(command);
    UI_Enable(command, true);
    UI_SetSel(304, 0);
    MemUI_QueueAnswer(UiIdYes);
    MemUI_PostCommand(command);
  }
  EXPECT_TRUE(ImageIs(image));
}

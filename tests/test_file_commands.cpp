// The File and Tools menu commands on the in-memory main window: opening
// builds every list from the file, a refused or cancelled open changes
// nothing, saving writes the opened file byte for byte, and the dialogs and
// boxes carry exactly their parameters.
#include "window_test.h"

#include "commands/file_commands.h"
#include "names/name_lookup.h"
#include "optionfile/name_text.h"
#include "optionfile/nationalities.h"

#include <algorithm>
#include <cctype>

namespace {

// The same numbers set the nationality of fixture players and pick the row in the filter list 300,
// as in MemUI_Select(300, Argentina).
constexpr int Argentina = 10, Australia = 13;  // rows whose game code no earlier row shares

// Only id and name are set; every other FixtureTeam field keeps its default.
FixtureTeam Team(uint16_t id, const std::string& name) {
  FixtureTeam team;
  team.id = id;
  team.name = name;
  return team;
}

// Two Argentine players and one Australian, so filtering by Argentina leaves Alpha at row 0 and
// Charlie at row 1.
std::vector<uint8_t> FileA() {
  return BuildOptionFile({NamedPlayer(1001, "Alpha", Argentina), NamedPlayer(1002, "Bravo", Australia),
                          NamedPlayer(1003, "Charlie", Argentina)},
                         {Team(7, "North Side"), Team(8, "South Side")});
}

// FileB differs from FileA in both counts, two players against three and three teams against two,
// so any row left over from FileA shows up as a wrong count.
std::vector<uint8_t> FileB() {
  return BuildOptionFile({NamedPlayer(2001, "Delta", Australia), NamedPlayer(2002, "Echo", Australia)},
                         {Team(9, "East End"), Team(10, "West End"), Team(11, "Midtown")});
}

// Callers must have seen at least one box first, since back() on an empty vector is undefined.
const MemBox& LastBox() { return MemUI_Boxes().back(); }

}  // namespace

// Adds nothing to WindowTest, which supplies OpenImage, Rows, Text, CaptureWindow and the
// temporary directory dir_.
class FileCommands : public WindowTest {};

// ---- Open -----------------------------------------------------------------------

TEST_F(FileCommands, OpenFillsTheNationalityFilterWithAllPlayersLastAndSelected) {
  OpenImage("a.bin", FileA());
  // The filter lists every nationality in table order, then one more row at index 252 for all
  // players.
  ASSERT_EQ(UI_ListCount(300), 253);
  for (int row = 0; row < NationalityCount; ++row) EXPECT_EQ(UI_ListText(300, row), Nationalities[row].name) << row;
  EXPECT_EQ(UI_ListText(300, 252), u"所有球员");
  // That last row starts selected, and PrevNationality holds the same index.
  EXPECT_EQ(UI_GetSel(300), 252);
  EXPECT_EQ(PrevNationality, 252);
}

TEST_F(FileCommands, OpenListsEveryPlayerAndTeamAndReportsSuccess) {
  // OpenImage returns the path it wrote and opened; both OFPath and label 323 must show it.
  const std::string path = OpenImage("a.bin", FileA());
  EXPECT_EQ(PlayersAmount, 3);
  EXPECT_EQ(Rows(301), (std::vector<std::u16string>{u"Alpha", u"Bravo", u"Charlie"}));
  EXPECT_EQ(Rows(302), (std::vector<std::u16string>{u"North Side", u"South Side"}));
  // No team is selected after an open, and PrevTeam records that as -1.
  EXPECT_EQ(UI_GetSel(302), -1);
  EXPECT_EQ(PrevTeam, -1);
  EXPECT_EQ(EnableDisable_LB1, 0);
  EXPECT_EQ(EnableDisable_LB2, 0);
  EXPECT_EQ(std::u16string(OFPath), U16(path));
  EXPECT_EQ(Text(323), U16(path));

  // Exactly one box: the success report, shown without an owner window.
  ASSERT_EQ(MemUI_Boxes().size(), 1u);
  EXPECT_FALSE(LastBox().owned);
  EXPECT_EQ(LastBox().text, u"OF successfully loaded");
  EXPECT_EQ(LastBox().caption, u"Load OF");
  EXPECT_EQ(LastBox().flags, unsigned{UiMbTaskModal | UiMbIconInformation});
}

TEST_F(FileCommands, OpenEnablesTheMenuAndTheBrowsingControlsOnly) {
  OpenImage("a.bin", FileA());
  // The four commands that need an open file become available; among the controls only these five
  // are enabled, and every editing control listed below stays disabled.
  for (int id : {MenuOpenOF2, MenuSave, MenuSaveAs, MenuExportList}) EXPECT_TRUE(UI_IsMenuItemEnabled(id)) << id;
  for (int id : {300, 301, 302, 306, 322}) EXPECT_TRUE(UI_IsEnabled(id)) << id;
  for (int id : {304, 308, 330, 315, 341, 342, 343, 344, 346, 340, 335, 334, 321, 320, 337, 333, 339, 318, 324})
    EXPECT_FALSE(UI_IsEnabled(id)) << id;
}

TEST_F(FileCommands, SecondOpenRebuildsEveryListAndKeepsOF2) {
  OpenImage("a.bin", FileA());
  // An OF2 is loaded first so the test can check that reopening the main file keeps it.
  const std::string of2 = WriteFile("of2.bin", FileA());
  MemUI_QueueFileChoice(U16(of2));
  MemUI_Menu(MenuOpenOF2);
  // Browse the first file: a team and a slot, a filter and a player.
  MemUI_Select(302, 1);
  // Choosing slot 0 of team 1 fills and enables the team-dependent controls that the second open
  // must clear.
  MemUI_Select(304, 0);
  MemUI_Select(300, Argentina);
  MemUI_Select(301, 1);
  UI_SetText(345, u"Charlie");
  UI_SetText(344, u"Change");
  // Under the Argentina filter, row 1 is Charlie, the third player in FileA, so CurrentPlayer is
  // 2.
  ASSERT_EQ(CurrentPlayer, 2);
  ASSERT_NE(Text(316), u"");

  // The second open must undo all of the browsing above.
  const std::string second = OpenImage("b.bin", FileB());
  EXPECT_EQ(Rows(301), (std::vector<std::u16string>{u"Delta", u"Echo"}));
  EXPECT_EQ(Rows(302), (std::vector<std::u16string>{u"East End", u"West End", u"Midtown"}));
  EXPECT_EQ(UI_ListCount(300), 253);
  EXPECT_EQ(UI_GetSel(300), 252);
  EXPECT_EQ(UI_GetSel(302), -1);
  EXPECT_EQ(PrevNationality, 252);
  EXPECT_EQ(PrevTeam, -1);
  // The lists tied to a chosen team or player are emptied.
  for (int id : {303, 304, 305, 315}) EXPECT_EQ(UI_ListCount(id), 0) << id;
  for (int id : {307, 308, 309, 332, 333, 310, 311, 312, 313, 314, 316, 317, 331, 345})
    EXPECT_EQ(Text(id), u"") << id;
  // Control 344 returns to its default caption instead of keeping "Change".
  EXPECT_EQ(Text(344), u"选择");
  EXPECT_EQ(Text(339), u"体育场访问");
  EXPECT_FALSE(UI_IsEnabled(304));
  EXPECT_EQ(Text(323), U16(second));

  // The OF2 survives the reopen: LoadOF2 stays set, label 325 keeps its path, and labels 318 and
  // 324 stay enabled.
  EXPECT_EQ(LoadOF2, 1);
  EXPECT_EQ(Text(325), U16(of2));
  EXPECT_TRUE(UI_IsEnabled(318));
  EXPECT_TRUE(UI_IsEnabled(324));
}

// The second file has as many players, in a file of the same size, with the
// same ids in another order: what was found by id in the first must not
// answer for the second.
TEST_F(FileCommands, SecondOpenFindsPlayersByTheIdsOfTheNewFile) {
  // A single shared team, so the two files differ only in their players.
  const std::vector<FixtureTeam> teams = {Team(7, "North Side")};
  const std::vector<uint8_t> first = BuildOptionFile(
      {NamedPlayer(1001, "Alpha", Argentina), NamedPlayer(1002, "Bravo", Argentina), NamedPlayer(1003, "Carl", Argentina)},
      teams);
  const std::vector<uint8_t> second = BuildOptionFile(
      {NamedPlayer(1003, "Dave", Argentina), NamedPlayer(1001, "Echo", Argentina), NamedPlayer(1002, "Foxy", Argentina)},
      teams);
  // Equal sizes and equal player counts mean only a lookup rebuilt from the new ids can pass.
  ASSERT_EQ(first.size(), second.size());
  OpenImage("a.bin", first);
  // In the first file id 1003 is the third player, index 2; in the second it is index 0, 1001 is
  // index 1 and 1002 is index 2.
  ASSERT_EQ(F_FindPlayer(1003), 2);

  OpenImage("b.bin", second);
  EXPECT_EQ(F_FindPlayer(1003), 0);
  EXPECT_EQ(F_FindPlayer(1001), 1);
  EXPECT_EQ(F_FindPlayer(1002), 2);
}

TEST_F(FileCommands, NoPlayersLeavesTheListEmptyButStillListsTheTeams) {
  // A file with no players is still a valid file: the teams are listed and success is reported.
  OpenImage("empty-table.bin", BuildOptionFile({}, {Team(7, "North Side"), Team(8, "South Side")}));
  EXPECT_EQ(PlayersAmount, 0);
  EXPECT_EQ(UI_ListCount(301), 0);
  EXPECT_EQ(Rows(302), (std::vector<std::u16string>{u"North Side", u"South Side"}));
  EXPECT_EQ(LastBox().text, u"OF successfully loaded");
}

// ---- What must change nothing ------------------------------------------------------

// Files the loader refuses: nothing on screen, in the menu or in OFPath may
// change, whether or not a file was open before.
struct RefusedFile {
  // Shown as the case name in failure output and, with symbols replaced, in the test name.
  const char* name;
  // A function rather than a stored vector, so each test builds a fresh image.
  std::vector<uint8_t> (*bytes)();
};

const RefusedFile RefusedFiles[] = {
    {"empty", [] { return std::vector<uint8_t>(); }},
    {"truncated in the roster table",
     [] {
       std::vector<uint8_t> image = FileA();
       // Cuts the image off where the second roster entry would begin.
       image.resize(RosterOffset(1));
       return image;
     }},
    {"truncated in the player table",
     [] {
       std::vector<uint8_t> image = FileA();
       // Cuts the image 50 bytes into the second player record.
       image.resize(PlayerOffset(1) + 50);
       return image;
     }},
    {"without any end marker", [] { return std::vector<uint8_t>(FileA().size(), 0xA5); }},
    {"with a roster table shorter than the team table",
     [] {
       std::vector<uint8_t> image = FileA();  // two teams; the rosters now end after the first
       // Writes 0xFFFF into the id field of the second roster entry, which ends the roster table
       // after one entry while the team table still holds two.
       WriteU32(image.data(), static_cast<uint32_t>(image.size()), RosterOffset(1) + RosterIdField, 0xFFFF);
       return image;
     }},
};

// Lets gtest print the case name instead of the raw struct when a parameterized test fails.
void PrintTo(const RefusedFile& file, std::ostream* out) { *out << file.name; }

// Each entry of RefusedFiles runs both TEST_P cases below.
class RefusedOpen : public FileCommands, public ::testing::WithParamInterface<RefusedFile> {};

TEST_P(RefusedOpen, LeavesTheOpenedFileAndItsWindowAsTheyWere) {
  const std::string opened = OpenImage("a.bin", FileA());
  // Leave the window browsed, with a filter, a player and a team chosen, so the comparison also
  // covers selections.
  MemUI_Select(300, Argentina);
  MemUI_Select(301, 1);
  MemUI_Select(302, 0);
  const WindowState before = CaptureWindow();
  const size_t boxes = MemUI_Boxes().size();

  const std::vector<uint8_t> bytes = GetParam().bytes();
  // Guards the fixture itself: the layout check must refuse these bytes, or the test would prove
  // nothing.
  ASSERT_NE(F_LayoutProblem(bytes.data(), static_cast<uint32_t>(bytes.size())), nullptr);
  OpenImage("refused.bin", bytes);

  EXPECT_EQ(FirstDifference(before, CaptureWindow()), "");
  // Exactly one new box, the loader's warning; a success report would make it two.
  ASSERT_EQ(MemUI_Boxes().size(), boxes + 1);  // the loader's warning, and no success report
  EXPECT_EQ(LastBox().caption, u"ZELT Editor");

  // Save still writes the file that was opened.
  MemUI_Menu(MenuSave);
  // Save writes FileA's bytes to the first path, so the refused load left the image in memory
  // unchanged.
  EXPECT_EQ(ReadBytes(opened), FileA());
}

TEST_P(RefusedOpen, AsTheFirstOpenLeavesTheWindowUnloaded) {
  // Nothing has been opened yet, so this is the unloaded window.
  const WindowState before = CaptureWindow();
  OpenImage("refused.bin", GetParam().bytes());
  EXPECT_EQ(FirstDifference(before, CaptureWindow()), "");
  EXPECT_FALSE(UI_IsMenuItemEnabled(MenuSave));
  EXPECT_EQ(LoadOF, 0);
}

INSTANTIATE_TEST_SUITE_P(Files, RefusedOpen, ::testing::ValuesIn(RefusedFiles),
                         [](const ::testing::TestParamInfo<RefusedFile>& info) {
                           std::string name;
                           // gtest names allow only letters, digits and underscores, so "truncated
                           // in the roster table" becomes truncated_in_the_roster_table.
                           for (const char* c = info.param.name; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                           return name;
                         });

TEST_F(FileCommands, RefusedOF2KeepsThePreviousOF2AndItsLabels) {
  OpenImage("a.bin", FileA());
  const std::string good = WriteFile("of2.bin", FileA());
  MemUI_QueueFileChoice(U16(good));
  MemUI_Menu(MenuOpenOF2);
  // Captured after a good OF2 is loaded, so the comparison covers that OF2's labels and data.
  const WindowState before = CaptureWindow();

  // A three-byte file is refused as an OF2.
  MemUI_QueueFileChoice(U16(WriteFile("bad.bin", {1, 2, 3})));
  MemUI_Menu(MenuOpenOF2);
  EXPECT_EQ(FirstDifference(before, CaptureWindow()), "");
}

TEST_F(FileCommands, RefusedFirstOF2LeavesItsLabelsDisabled) {
  OpenImage("a.bin", FileA());
  MemUI_QueueFileChoice(U16(WriteFile("bad.bin", {1, 2, 3})));
  MemUI_Menu(MenuOpenOF2);
  // LoadOF2 stays 0 and both OF2 labels stay disabled.
  EXPECT_EQ(LoadOF2, 0);
  EXPECT_FALSE(UI_IsEnabled(318));
  EXPECT_FALSE(UI_IsEnabled(324));
}

TEST_F(FileCommands, CancelledDialogsChangeNothingAndShowNothing) {
  const std::string opened = OpenImage("a.bin", FileA());
  MemUI_Select(302, 1);
  const WindowState before = CaptureWindow();
  const size_t boxes = MemUI_Boxes().size();
  // Each command gets a queued cancel, so its dialog opens and is dismissed.
  for (int command : {MenuOpen, MenuOpenOF2, MenuSaveAs}) {
    MemUI_QueueFileCancel();
    MemUI_Menu(command);
    EXPECT_EQ(FirstDifference(before, CaptureWindow()), "") << command;
  }
  // Four dialogs in all: the first Open plus one for each cancelled command.
  EXPECT_EQ(MemUI_FileDialogs().size(), 4u);  // the first Open and the three cancelled
  EXPECT_EQ(MemUI_Boxes().size(), boxes);
  // The cancelled Save As wrote nothing, so the file on disk is still FileA.
  EXPECT_EQ(ReadBytes(opened), FileA());
}

TEST_F(FileCommands, GrayedCommandsDoNothingBeforeTheFirstOpen) {
  // These commands are grayed out, so none of them opens a dialog or consumes its queued choice.
  for (int command : {MenuOpenOF2, MenuSave, MenuSaveAs, MenuExportList}) {
    MemUI_QueueFileChoice(U16(dir_.Path("never.bin")));
    MemUI_Menu(command);
  }
  EXPECT_TRUE(MemUI_FileDialogs().empty());
  EXPECT_TRUE(MemUI_Boxes().empty());
  // No command wrote to the queued path.
  EXPECT_FALSE(FileExists(dir_.Path("never.bin")));

  // The queued choices are still waiting: Ctrl+O always opens its dialog.
  MemUI_Menu(MenuOpen);
  EXPECT_EQ(MemUI_FileDialogs().size(), 1u);
}

// ---- Dialog parameters -------------------------------------------------------------

struct DialogCase {
  // Menu id of the command that opens the dialog.
  int command;
  // Whether a save dialog is expected rather than an open dialog.
  bool save;
  const char16_t* title;
  // The pattern expected as the second filter entry.
  const char16_t* pattern;
  unsigned flags;
};

TEST_F(FileCommands, EachDialogCarriesItsExactParameters) {
  // Open and Open OF2 share these flags; Save As uses an overwrite prompt and requires an existing
  // path instead.
  const unsigned openFlags = UiOfnHideReadOnly | UiOfnFileMustExist | UiOfnExplorer;
  const DialogCase cases[] = {
      {MenuOpen, false, u"Select Option File ...", u"decrypted_EDIT.bin", openFlags},
      {MenuOpenOF2, false, u"Select Option File (OF2) ...", u"decrypted_EDIT.bin", openFlags},
      {MenuSaveAs, true, u"Save As", u"EDIT.bin", UiOfnOverwritePrompt | UiOfnPathMustExist | UiOfnExplorer},
  };
  // A file is opened first, so Open OF2 and Save As are not grayed out.
  const std::string path = OpenImage("a.bin", FileA());
  for (const DialogCase& c : cases) {
    MemUI_QueueFileCancel();
    MemUI_Menu(c.command);
    // back() is the dialog that this command has just opened.
    const MemFileDialog& dialog = MemUI_FileDialogs().back();
    EXPECT_EQ(dialog.save, c.save) << c.command;
    EXPECT_EQ(dialog.title, c.title);
    // The filter holds description and pattern pairs, with a catch-all pair last.
    EXPECT_EQ(dialog.filter[0], u"PES2014 option file");
    EXPECT_EQ(dialog.filter[1], c.pattern);
    EXPECT_EQ(dialog.filter[2], u"All files (*.*)");
    EXPECT_EQ(dialog.filter[3], u"*.*");
    EXPECT_EQ(dialog.defaultExtension, u"bin");
    EXPECT_EQ(dialog.flags, c.flags) << c.command;
    // Only Open starts from the file last opened; the others start empty.
    EXPECT_EQ(dialog.initialName, c.command == MenuOpen ? U16(path) : u"") << c.command;
  }
}

TEST_F(FileCommands, TheFirstOpenDialogStartsEmptyAndTheNextOneFromTheOpenedFile) {
  const std::string first = OpenImage("a.bin", FileA());
  // Dialogs are recorded in the order they open; each Open dialog starts from the file opened
  // before it.
  EXPECT_EQ(MemUI_FileDialogs()[0].initialName, u"");
  const std::string second = OpenImage("b.bin", FileB());
  EXPECT_EQ(MemUI_FileDialogs()[1].initialName, U16(first));
  MemUI_QueueFileCancel();
  MemUI_Menu(MenuOpen);
  EXPECT_EQ(MemUI_FileDialogs()[2].initialName, U16(second));
}

// ---- OF2, Save, Save as ------------------------------------------------------------

TEST_F(FileCommands, OpenOF2EnablesItsLabelsAndTouchesNothingElse) {
  OpenImage("a.bin", FileA());
  MemUI_Select(301, 0);
  // Not const, because its captured globals are patched below.
  WindowState before = CaptureWindow();
  const std::string of2 = WriteFile("of2.bin", FileB());
  MemUI_QueueFileChoice(U16(of2));
  MemUI_Menu(MenuOpenOF2);

  EXPECT_EQ(LoadOF2, 1);
  // p2 holds exactly the OF2 bytes, OF2Size of them.
  EXPECT_EQ(std::vector<uint8_t>(p2, p2 + OF2Size), FileB());
  EXPECT_EQ(Text(325), U16(of2));
  EXPECT_TRUE(UI_IsEnabled(318));
  EXPECT_TRUE(UI_IsEnabled(324));
  EXPECT_EQ(LastBox().text, u"OF2 successfully loaded");
  // Apart from those, the window and the option file are as they were.
  WindowState after = CaptureWindow();
  for (size_t k = 0; k < ControlCount; ++k) {
    const int id = MainControls[k].id;
    // Copies back the three OF2 controls so that only they are excused from the comparison.
    if (id == 318 || id == 324 || id == 325) after.controls[k] = before.controls[k];
  }
  after.of2 = before.of2;
  // LoadOF2 is patched into before, so its change to 1 is the only global difference expected.
  before.globals.back() = LoadOF2;  // the last global captured
  EXPECT_EQ(FirstDifference(before, after), "");
}

TEST_F(FileCommands, LoadThenSaveWritesTheFileByteForByte) {
  const std::vector<uint8_t> original = FileA();
  const std::string path = OpenImage("a.bin", original);
  // Replaces the file with a single byte.
  WriteBytes(path, {0});  // so that only a real write can bring the contents back
  MemUI_Menu(MenuSave);
  EXPECT_EQ(ReadBytes(path), original);
  EXPECT_EQ(LastBox().text, u"OF successfully saved");
}

TEST_F(FileCommands, SaveAfterSaveAsWritesTheOpenedFile) {
  const std::string opened = OpenImage("a.bin", FileA());
  // The copy does not exist until Save As writes it.
  const std::string copy = dir_.Path("copy.bin");
  MemUI_QueueFileChoice(U16(copy));
  MemUI_Menu(MenuSaveAs);
  EXPECT_EQ(ReadBytes(copy), FileA());
  // Save As writes the copy but keeps OFPath and label 323 on the file that was opened.
  EXPECT_EQ(std::u16string(OFPath), U16(opened));
  EXPECT_EQ(Text(323), U16(opened));

  // Changes the image in memory, so the next Save differs from FileA.
  EncodeNameUtf8(u"Renamed", 0);
  MemUI_Menu(MenuSave);
  const std::vector<uint8_t> saved = ReadBytes(opened);
  EXPECT_NE(saved, FileA());
  // Save writes the whole in-memory image, OFSize bytes from p.
  EXPECT_EQ(saved, std::vector<uint8_t>(p, p + OFSize));
  EXPECT_EQ(ReadBytes(copy), FileA());  // the Save as target is left alone
}

// ---- Tools ---------------------------------------------------------------------

TEST_F(FileCommands, SearchToolOpensItsDialogWithoutAFile) {
  // Starts at -1, so a script that never ran fails the check below.
  int filterItems = -1;
  // Runs inside the dialog and counts the items of its filter list 326.
  MemUI_QueueDialogScript([&](UiWindow dialog) { filterItems = UI_ListCount(dialog, 326); });
  MemUI_Menu(MenuSearchTool);
  ASSERT_EQ(MemUI_DialogsRun().size(), 1u);
  EXPECT_EQ(MemUI_DialogsRun()[0], u"VentanaRealNameSearcher");
  EXPECT_EQ(filterItems, 253);  // the dialog's own start-up ran
}

TEST_F(FileCommands, AboutNamesTheProgramInAPlainTaskModalBox) {
  MemUI_Menu(MenuAbout);
  ASSERT_EQ(MemUI_Boxes().size(), 1u);
  const MemBox& box = LastBox();
  EXPECT_FALSE(box.owned);
  EXPECT_EQ(box.caption, u"About...ZELT Editor 2014");
  // A bare task-modal flag means a plain box with no icon.
  EXPECT_EQ(box.flags, unsigned{UiMbTaskModal});  // OK only, no icon
  EXPECT_NE(box.text.find(u"ZELT Editor 2014"), std::u16string::npos);
  EXPECT_NE(box.text.find(u"实况足球2014 球员编辑器"), std::u16string::npos);
  // Three or more line breaks mean the text runs to at least four lines.
  EXPECT_GE(std::count(box.text.begin(), box.text.end(), u'\n'), 3);
}

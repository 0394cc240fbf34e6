// The in-memory window must behave like the real controls, or tests driven
// through it prove nothing about the product.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/control_table.h"
#include "editor_window.h"
#include "platform/ui_memory.h"

namespace {

// Each test starts from a freshly built main window, so rows, texts, selections and recorded boxes
// left by an earlier test cannot show.
class MemUiTest : public ::testing::Test {
 protected:
  void SetUp() override { StartEditorWindow(); }
};

// The items of a fill, packed as the product packs them.
UiItems Packed(std::initializer_list<const char16_t*> texts) {
  UiItems items;
  for (const char16_t* text : texts) UI_AddItem(items, text);
  return items;
}

// ---- The main window as built from the control table -----------------------

enum Kind { Combo, List, Edit, Label };  // Label: static or button

struct ExpectedControl {
  int id;
  Kind kind;
  const char16_t* caption;
  uint32_t style;
  bool enabled;
};

const char16_t PanelLabelText[] =
    u"名称:\n\n游戏里的名称:\n\n球服名称:\n\n国籍:\n\n\n年龄:\n\n身高:\n\n体重:\n\n职位安排:\n\n扮演:"
    u"\n\n\n\n\n球员ID:\n\n球员类型:\n\n种族/头发类型:\n\n副本:\n\n球员进场ID:";

// The rows are not sorted by id (331 and 337 sit between 317 and 332), but each is looked up by
// id, so their order does not affect the result. There are 41 rows, the same count
// MainWindowHasExactlyFortyOneControls expects.
const ExpectedControl MainWindowControls[] = {
    {300, Combo, u"", 0x50A10003, false},  {301, List, u"", 0x50A10001, false},
    {302, Combo, u"", 0x50A10003, false},  {303, List, u"", 0x50810000, false},
    {304, List, u"", 0x50810001, false},   {305, List, u"", 0x50810000, false},
    {306, Label, PanelLabelText, 0x50000002, false},
    {307, Label, u"", 0x50800001, true},   {308, Edit, u"", 0x50800801, false},
    {309, Label, u"", 0x50800001, true},   {310, Label, u"", 0x50800001, true},
    {311, Label, u"", 0x50800001, true},   {312, Label, u"", 0x50800001, true},
    {313, Label, u"", 0x50800001, true},   {314, Label, u"", 0x50800001, true},
    {315, List, u"", 0x50A14000, false},   {316, Label, u"", 0x50800001, true},
    {317, Label, u"", 0x50800001, true},   {331, Label, u"", 0x50800001, true},
    {337, Label, u"重链", 0x50000F00, false},
    {332, Label, u"", 0x50800001, false},  {333, Edit, u"", 0x50800801, false},
    {339, Label, u"体育场访问", 0x50000F00, false},
    {318, Label, u"Konami 球员：", 0x50000002, false},
    {319, Label, u"", 0x50800001, true},   {322, Label, u"OF", 0x50000002, false},
    {323, Label, u"", 0x50800000, true},   {324, Label, u"OF2", 0x50000002, false},
    {325, Label, u"", 0x50800000, true},   {341, Label, u"注册 =>", 0x50000F00, false},
    {342, Label, u"注销", 0x50000F00, false},
    {343, Label, u"注销全部", 0x50000F00, false},
    {344, Label, u"选择", 0x50000F00, false},
    {345, Label, u"", 0x50800001, false},  {320, Label, u"导出", 0x50000F00, false},
    {321, Label, u"导入", 0x50000F00, false},
    {335, Label, u"OK", 0x50000F00, false},
    {334, Edit, u"", 0x50812001, false},   {330, Label, u"", 0x50000000, false},
    {340, Label, u"OK", 0x50010F00, false},
    {346, Label, u"默认", 0x50000F00, false},
};

// What a control is, found out through the port alone.
Kind ProbeKind(int id) {
  // ProbeKind needs a control that starts with no rows: only lists and combo boxes keep the added
  // row, so a count of 1 separates them from edits and labels. A list that already held rows would
  // count more than 1 and be misread as an edit or a label.
  UI_ListAdd(id, u"probe");
  if (UI_ListCount(id) == 1) {
    UI_SetSel(id, 0);
    return UI_GetText(id, 16) == u"probe" ? Combo : List;  // a drop-down list shows its selection
  }
  // Only an edit records a typing limit; the others still read -1, as checked at start, so reading
  // back 5 marks an edit.
  UI_SetTextLimit(id, 5);
  return MemUI_TextLimit(UI_Main(), id) == 5 ? Edit : Label;
}

// ProbeKind runs last for each control because it adds a row, a selection and a text limit, which
// would break the earlier checks on the same control.
TEST_F(MemUiTest, MainWindowHoldsTheControlTable) {
  for (const ExpectedControl& expected : MainWindowControls) {
    SCOPED_TRACE(expected.id);
    EXPECT_EQ(MemUI_Style(UI_Main(), expected.id), expected.style);
    EXPECT_EQ(UI_IsEnabled(expected.id), expected.enabled);
    // A 1000-unit buffer returns at most 999 units, enough for the longest caption, the multi-line
    // text of 306.
    EXPECT_EQ(UI_GetText(expected.id, 1000), expected.caption);
    EXPECT_EQ(MemUI_TextLimit(UI_Main(), expected.id), -1);
    EXPECT_EQ(UI_GetSel(expected.id), -1);
    EXPECT_EQ(ProbeKind(expected.id), expected.kind);
  }
}

TEST_F(MemUiTest, MainWindowHasExactlyFortyOneControls) {
  int present = 0;
  // A missing control reads style 0 (see 999 below), so this counts the controls present in ids 0
  // to 1999. The 41 table rows account for all of them.
  for (int id = 0; id < 2000; ++id) {
    if (MemUI_Style(UI_Main(), id) != 0) ++present;
  }
  EXPECT_EQ(present, 41);
  EXPECT_EQ(MemUI_Style(UI_Main(), 328), 0u) << "search dialog controls are not on the main window";
}

TEST_F(MemUiTest, ResetRebuildsTheStartState) {
  // One change of each kind (text, enabling, list row, menu item, recorded box). A second
  // StartEditorWindow must undo every one, which the loops below rely on when they call it between
  // cases.
  UI_SetText(307, u"changed");
  UI_Enable(301, true);
  UI_ListAdd(301, u"row");
  UI_EnableMenuItem(MenuSave, true);
  UI_MessageBox(false, u"box", u"cap", UiMbOk);
  StartEditorWindow();
  EXPECT_EQ(UI_GetText(307, 100), u"");
  EXPECT_FALSE(UI_IsEnabled(301));
  EXPECT_EQ(UI_ListCount(301), 0);
  EXPECT_FALSE(UI_IsMenuItemEnabled(MenuSave));
  EXPECT_TRUE(MemUI_Boxes().empty());
}

// ---- Menu --------------------------------------------------------------------

TEST_F(MemUiTest, MenuStartsWithFileDependentItemsGrayed) {
  struct Case { int id; bool enabled; };
  const Case cases[] = {{101, true}, {102, false}, {103, false}, {104, false},
                        {105, true}, {106, true},  {107, false}, {108, true}};
  for (const Case& c : cases) EXPECT_EQ(UI_IsMenuItemEnabled(c.id), c.enabled) << c.id;
  // 109 lies past the menu, and a missing item reads as disabled.
  EXPECT_FALSE(UI_IsMenuItemEnabled(109)) << "no such item";
  UI_EnableMenuItem(MenuSave, true);
  UI_EnableMenuItem(MenuOpen, false);
  EXPECT_TRUE(UI_IsMenuItemEnabled(MenuSave));
  EXPECT_FALSE(UI_IsMenuItemEnabled(MenuOpen));
}

TEST_F(MemUiTest, GrayedMenuItemIgnoresItsCommand) {
  // Close asks the exit question, so whether it ran shows in the boxes.
  UI_EnableMenuItem(MenuClose, false);
  MemUI_Menu(MenuClose);
  EXPECT_TRUE(MemUI_Boxes().empty());
  UI_EnableMenuItem(MenuClose, true);
  MemUI_Menu(MenuClose);
  ASSERT_EQ(MemUI_Boxes().size(), 1u);
  // No answer was queued, so the exit question got its default button and the window stayed open.
  EXPECT_FALSE(MemUI_QuitPosted()) << "the default answer is Cancel";
}

// ---- Texts -------------------------------------------------------------------

TEST_F(MemUiTest, GetTextReturnsAtMostBufferMinusOneUnits) {
  UI_SetText(307, u"abcdef");
  struct Case { int units; const char16_t* expected; };
  // A buffer of n units holds n - 1 units plus the terminator: 4 gives "abc", 7 gives all six, and
  // 0 and 1 both give "".
  const Case cases[] = {{0, u""}, {1, u""}, {4, u"abc"}, {7, u"abcdef"}, {100, u"abcdef"}};
  for (const Case& c : cases) EXPECT_EQ(UI_GetText(307, c.units), c.expected) << c.units;
}

// The limit only governs user typing and pasting. A program write may exceed it and leaves the
// limit unchanged.
TEST_F(MemUiTest, SetTextIgnoresTheTypingLimit) {
  UI_SetTextLimit(334, 2);
  UI_SetText(334, u"12345abc");
  EXPECT_EQ(UI_GetText(334, 100), u"12345abc");
  EXPECT_EQ(MemUI_TextLimit(UI_Main(), 334), 2);
}

// Combo 300 is a drop-down list: a program write does not change its text, which always follows
// the selected row, and selection -1 empties it.
TEST_F(MemUiTest, DropDownListShowsItsSelectionNotAText) {
  UI_ListAdd(300, u"first");
  UI_ListAdd(300, u"second");
  UI_SetText(300, u"typed");
  EXPECT_EQ(UI_GetText(300, 100), u"");
  UI_SetSel(300, 1);
  EXPECT_EQ(UI_GetText(300, 100), u"second");
  UI_SetSel(300, -1);
  EXPECT_EQ(UI_GetText(300, 100), u"");
}

// Id 999 names no control: every write does nothing and every query returns the empty answer. 307
// is a label, so the list calls neither add rows nor change its text.
TEST_F(MemUiTest, MissingControlsAnswerHarmlessly) {
  UI_SetText(999, u"x");
  UI_Enable(999, true);
  UI_ListAdd(999, u"x");
  UI_SetSel(999, 0);
  EXPECT_EQ(UI_GetText(999, 10), u"");
  EXPECT_FALSE(UI_IsEnabled(999));
  EXPECT_EQ(UI_ListCount(999), 0);
  EXPECT_EQ(UI_GetSel(999), -1);
  EXPECT_EQ(MemUI_Style(UI_Main(), 999), 0u);
  UI_ListFill(999, Packed({u"x"}));
  EXPECT_EQ(UI_ListCount(999), 0);
  UI_ListAdd(307, u"not a list");
  UI_ListFill(307, Packed({u"not a list either"}));
  EXPECT_EQ(UI_ListCount(307), 0);
  EXPECT_EQ(UI_GetText(307, 10), u"");
}

// ---- Lists and combo boxes -----------------------------------------------------

struct ListCase {
  // A case runs `operation` on the control, then compares the rows and the selection against
  // `items` and `selection`.
  const char* name;
  std::function<void(int id)> operation;
  std::vector<std::u16string> items;
  int selection;
};

std::vector<std::u16string> Items(int id) {
  std::vector<std::u16string> items;
  for (int i = 0; i < UI_ListCount(id); ++i) items.push_back(UI_ListText(id, i));
  return items;
}

// Each case starts from the rows a, b, c with b selected.
const ListCase ListCases[] = {
    {"add keeps the selection", [](int id) { UI_ListAdd(id, u"d"); }, {u"a", u"b", u"c", u"d"}, 1},
    {"insert before moves it", [](int id) { UI_ListInsert(id, 0, u"x"); }, {u"x", u"a", u"b", u"c"}, 2},
    {"insert at it moves it", [](int id) { UI_ListInsert(id, 1, u"x"); }, {u"a", u"x", u"b", u"c"}, 2},
    {"insert after keeps it", [](int id) { UI_ListInsert(id, 2, u"x"); }, {u"a", u"b", u"x", u"c"}, 1},
    {"insert at the end", [](int id) { UI_ListInsert(id, 3, u"x"); }, {u"a", u"b", u"c", u"x"}, 1},
    {"insert at -1 appends", [](int id) { UI_ListInsert(id, -1, u"x"); }, {u"a", u"b", u"c", u"x"}, 1},
    {"insert past the end fails", [](int id) { UI_ListInsert(id, 4, u"x"); }, {u"a", u"b", u"c"}, 1},
    {"insert below -1 fails", [](int id) { UI_ListInsert(id, -2, u"x"); }, {u"a", u"b", u"c"}, 1},
    {"delete the selected row", [](int id) { UI_ListDelete(id, 1); }, {u"a", u"c"}, -1},
    {"delete before moves it", [](int id) { UI_ListDelete(id, 0); }, {u"b", u"c"}, 0},
    {"delete after keeps it", [](int id) { UI_ListDelete(id, 2); }, {u"a", u"b"}, 1},
    {"delete past the end fails", [](int id) { UI_ListDelete(id, 3); }, {u"a", u"b", u"c"}, 1},
    {"delete at -1 fails", [](int id) { UI_ListDelete(id, -1); }, {u"a", u"b", u"c"}, 1},
    {"reset empties", [](int id) { UI_ListReset(id); }, {}, -1},
    {"select -1 clears", [](int id) { UI_SetSel(id, -1); }, {u"a", u"b", u"c"}, -1},
    {"select another", [](int id) { UI_SetSel(id, 2); }, {u"a", u"b", u"c"}, 2},
    {"select past the end fails", [](int id) { UI_SetSel(id, 3); }, {u"a", u"b", u"c"}, 1},
    {"select below -1 fails", [](int id) { UI_SetSel(id, -2); }, {u"a", u"b", u"c"}, 1},
    {"reset then add", [](int id) { UI_ListReset(id); UI_ListAdd(id, u"z"); }, {u"z"}, -1},
    {"fill replaces every row", [](int id) { UI_ListFill(id, Packed({u"x", u"b", u"y", u"z"})); }, {u"x", u"b", u"y", u"z"}, -1},
    {"fill keeps empty texts", [](int id) { UI_ListFill(id, Packed({u"", u"x", u""})); }, {u"", u"x", u""}, -1},
    {"fill with nothing empties", [](int id) { UI_ListFill(id, UiItems{}); }, {}, -1},
    {"fill then select", [](int id) { UI_ListFill(id, Packed({u"x", u"y"})); UI_SetSel(id, 1); }, {u"x", u"y"}, 1},
};

// Worked case: inserting at 1 pushes b from row 1 to row 2, so the selection moves to 2. Reset and
// fill clear the selection even when the old text b comes back at row 1. 301 starts disabled,
// which shows that program calls do not need an enabled control.
TEST_F(MemUiTest, ListSelectionFollowsItsItem) {
  for (int id : {301, 300}) {  // a list box and a combo box
    for (const ListCase& c : ListCases) {
      SCOPED_TRACE(std::string(c.name) + " on " + std::to_string(id));
      // Each case rebuilds the window, so every operation starts from a, b, c with b selected.
      StartEditorWindow();
      for (const char16_t* row : {u"a", u"b", u"c"}) UI_ListAdd(id, row);
      UI_SetSel(id, 1);
      c.operation(id);
      EXPECT_EQ(Items(id), c.items);
      EXPECT_EQ(UI_GetSel(id), c.selection);
    }
  }
}

TEST_F(MemUiTest, ListTextOfABadIndexIsEmpty) {
  UI_ListAdd(301, u"only");
  EXPECT_EQ(UI_ListText(301, 0), u"only");
  // An index outside 0 to count - 1 gives "" rather than failing.
  for (int index : {-1, 1, 1000}) EXPECT_EQ(UI_ListText(301, index), u"") << index;
}

TEST_F(MemUiTest, ListTextsComeInTheOrderAsked) {
  for (const char16_t* row : {u"a", u"b", u"c"}) UI_ListAdd(302, row);
  // Indexes may repeat or be out of range. Each one yields its own entry, "" when bad, so the
  // result is as long as the request, even for a missing control or a non-list.
  EXPECT_EQ(UI_ListTexts(302, {2, 0, 2, -1, 3, 1}),
            (std::vector<std::u16string>{u"c", u"a", u"c", u"", u"", u"b"}));
  EXPECT_EQ(UI_ListTexts(302, {}), std::vector<std::u16string>{});
  EXPECT_EQ(UI_ListTexts(999, {0, 1}), (std::vector<std::u16string>{u"", u""})) << "no such control";
  EXPECT_EQ(UI_ListTexts(307, {0}), std::vector<std::u16string>{u""}) << "not a list";
}

// 315 is enabled here, yet neither the program's UI_SetSel nor a user click leaves a selection on
// it.
TEST_F(MemUiTest, NoSelListNeverHoldsASelection) {
  UI_Enable(315, true);
  UI_ListAdd(315, u"team a");
  UI_ListAdd(315, u"team b");
  UI_SetSel(315, 1);
  EXPECT_EQ(UI_GetSel(315), -1);
  MemUI_Select(315, 0);
  EXPECT_EQ(UI_GetSel(315), -1);
}

// A user click goes through MemUI_Select and needs an enabled control and an existing row, unlike
// the program's UI_SetSel.
TEST_F(MemUiTest, UserSelectionNeedsAnEnabledListAndARealRow) {
  for (const char16_t* row : {u"a", u"b"}) UI_ListAdd(301, row);
  MemUI_Select(301, 1);
  EXPECT_EQ(UI_GetSel(301), -1) << "301 starts disabled";
  UI_Enable(303, true);
  UI_ListAdd(303, u"GK");
  MemUI_Select(303, 5);
  EXPECT_EQ(UI_GetSel(303), -1) << "no such row to click";
  MemUI_Select(303, 0);
  EXPECT_EQ(UI_GetSel(303), 0);
}

// ---- Typing and pasting ----------------------------------------------------------

struct EntryCase {
  // The typing limit for the case; 0 calls no UI_SetTextLimit, so the field keeps its start value.
  int limit;  // 0: none set
  const char16_t* before;
  const char16_t* typed;
  const char16_t* after;
};

// Typed text replaces the old text: "99" then "5" gives "5". Refused characters do not count
// toward the limit: "-4.5" under limit 3 gives "45". Typing only refused characters keeps "7",
// while typing nothing clears the field.
TEST_F(MemUiTest, DigitsOnlyEntryRefusesTypedNonDigitsUpToTheLimit) {
  const EntryCase cases[] = {
      {0, u"", u"1a2b3", u"123"},  {2, u"", u"123", u"12"},    {2, u"", u"a1b2c3", u"12"},
      {2, u"7", u"abc", u"7"},     {2, u"7", u"", u""},        {2, u"99", u"5", u"5"},
      {3, u"", u"-4.5", u"45"},
  };
  for (const EntryCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::u16string(c.typed)));
    StartEditorWindow();
    // 334 starts disabled and a disabled field takes no typing, so each case enables it first.
    UI_Enable(334, true);
    if (c.limit) UI_SetTextLimit(334, c.limit);
    UI_SetText(334, c.before);
    MemUI_Type(334, c.typed);
    EXPECT_EQ(UI_GetText(334, 100), c.after);
  }
}

// Pasting also replaces the text and skips the digit filter, but is still cut at the limit: "a1b"
// under limit 2 gives "a1". Pasting nothing keeps "12", unlike typing nothing.
TEST_F(MemUiTest, PasteBypassesDigitsOnlyButNotTheLimit) {
  const EntryCase cases[] = {
      {0, u"1", u"x9", u"x9"}, {2, u"1", u"a1b", u"a1"}, {2, u"12", u"", u"12"}};
  for (const EntryCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::u16string(c.typed)));
    StartEditorWindow();
    UI_Enable(334, true);
    if (c.limit) UI_SetTextLimit(334, c.limit);
    UI_SetText(334, c.before);
    MemUI_Paste(334, c.typed);
    EXPECT_EQ(UI_GetText(334, 100), c.after);
  }
}

// Three ways input is refused: 334 while disabled, 308 even when enabled, and the label 307, which
// takes no keys.
TEST_F(MemUiTest, DisabledAndReadOnlyFieldsTakeNoInput) {
  UI_SetText(334, u"5");
  MemUI_Type(334, u"12");  // still disabled
  MemUI_Paste(334, u"12");
  EXPECT_EQ(UI_GetText(334, 100), u"5");
  UI_Enable(308, true);  // read-only in-game name
  UI_SetText(308, u"NAME");
  MemUI_Type(308, u"other");
  MemUI_Paste(308, u"other");
  EXPECT_EQ(UI_GetText(308, 100), u"NAME");
  UI_Enable(307, true);  // a static takes no keys
  MemUI_Type(307, u"x");
  EXPECT_EQ(UI_GetText(307, 100), u"");
}

// ---- Message boxes -------------------------------------------------------------

TEST_F(MemUiTest, UnansweredBoxReturnsItsDefaultButton) {
  // With nothing queued, the answer is the first button, or the second when UiMbDefButton2 is set.
  // YesNo plus DefButton2 gives No. Icon and task-modal flags do not change the answer.
  struct Case { unsigned flags; int answer; };
  const Case cases[] = {
      {UiMbOk, UiIdOk},
      {UiMbOk | UiMbIconWarning, UiIdOk},
      {UiMbOkCancel, UiIdOk},
      {UiMbOkCancel | UiMbIconQuestion | UiMbDefButton2, UiIdCancel},
      {UiMbYesNo | UiMbTaskModal, UiIdYes},
      {UiMbYesNo | UiMbIconQuestion | UiMbDefButton2 | UiMbTaskModal, UiIdNo},
  };
  for (const Case& c : cases) EXPECT_EQ(UI_MessageBox(false, u"t", u"c", c.flags), c.answer) << c.flags;
}

// Queued answers are used first in, first out, one per box. The third box finds the queue empty
// and gets its default, No.
TEST_F(MemUiTest, QueuedAnswersComeFirstAndBoxesAreRecorded) {
  MemUI_QueueAnswer(UiIdYes);
  MemUI_QueueAnswer(UiIdCancel);
  const unsigned yesNoNo = UiMbYesNo | UiMbDefButton2;
  EXPECT_EQ(UI_MessageBox(false, u"first", u"Q", yesNoNo), UiIdYes);
  EXPECT_EQ(UI_MessageBox(true, u"second", u"R", UiMbOkCancel), UiIdCancel);
  EXPECT_EQ(UI_MessageBox(false, u"third", u"S", yesNoNo), UiIdNo) << "queue used up: default";

  const std::vector<MemBox>& boxes = MemUI_Boxes();
  ASSERT_EQ(boxes.size(), 3u);
  // `owned` records the first argument of UI_MessageBox: false for the first box, true for the
  // second.
  EXPECT_FALSE(boxes[0].owned);
  EXPECT_EQ(boxes[0].text, u"first");
  EXPECT_EQ(boxes[0].caption, u"Q");
  EXPECT_EQ(boxes[0].flags, yesNoNo);
  EXPECT_EQ(boxes[0].answer, UiIdYes);
  EXPECT_TRUE(boxes[1].owned);
  EXPECT_EQ(boxes[1].answer, UiIdCancel);
  EXPECT_EQ(boxes[2].answer, UiIdNo);
  MemUI_ClearBoxes();
  EXPECT_TRUE(MemUI_Boxes().empty());
}

// ---- File dialogs ----------------------------------------------------------------

const UiFileDialog SaveDialog = {true, u"Save as", {u"Option file", u"*.bin", u"All", u"*.*"}, u"bin",
                                 UiOfnOverwritePrompt | UiOfnExplorer};

// The chosen path overwrites the caller's buffer, so the initial name is recorded before the
// answer is copied in.
TEST_F(MemUiTest, FileDialogIsRecordedWithTheInitialName) {
  char16_t path[32] = u"EDIT.bin";
  MemUI_QueueFileChoice(u"/data/new.bin");
  EXPECT_TRUE(UI_FileDialog(SaveDialog, path, 32));
  EXPECT_EQ(std::u16string(path), u"/data/new.bin");

  ASSERT_EQ(MemUI_FileDialogs().size(), 1u);
  const MemFileDialog& shown = MemUI_FileDialogs()[0];
  EXPECT_TRUE(shown.save);
  EXPECT_EQ(shown.title, u"Save as");
  EXPECT_EQ(shown.filter[0], u"Option file");
  EXPECT_EQ(shown.filter[3], u"*.*");
  EXPECT_EQ(shown.defaultExtension, u"bin");
  EXPECT_EQ(shown.flags, unsigned(UiOfnOverwritePrompt | UiOfnExplorer));
  EXPECT_EQ(shown.initialName, u"EDIT.bin") << "copied before the answer overwrote the buffer";
}

// An 8-unit buffer keeps 7 units plus the terminator, so "/a/very/long/path.bin" becomes
// "/a/very".
TEST_F(MemUiTest, ChosenPathIsCutToTheBuffer) {
  char16_t path[8] = u"";
  MemUI_QueueFileChoice(u"/a/very/long/path.bin");
  EXPECT_TRUE(UI_FileDialog(SaveDialog, path, 8));
  EXPECT_EQ(std::u16string(path), u"/a/very");
}

// Cancels and choices share one queue, used in order. Every dialog is recorded, cancelled or not,
// hence 3.
TEST_F(MemUiTest, CancelledDialogLeavesTheBufferAlone) {
  char16_t path[16] = u"keep.bin";
  MemUI_QueueFileCancel();
  MemUI_QueueFileChoice(u"later.bin");
  EXPECT_FALSE(UI_FileDialog(SaveDialog, path, 16));
  EXPECT_EQ(std::u16string(path), u"keep.bin");
  EXPECT_TRUE(UI_FileDialog(SaveDialog, path, 16)) << "answers are used in order";
  EXPECT_EQ(std::u16string(path), u"later.bin");
  EXPECT_FALSE(UI_FileDialog(SaveDialog, path, 16)) << "nothing queued: cancel";
  EXPECT_EQ(std::u16string(path), u"later.bin");
  EXPECT_EQ(MemUI_FileDialogs().size(), 3u);
}

// ---- Modal dialogs -----------------------------------------------------------------

const char16_t SearchTemplate[] = u"VentanaRealNameSearcher";
// Shared with the dialog callbacks below. MemDialogTest::SetUp clears them so no test sees an
// earlier test's commands or handle.
std::vector<int> DialogCommands;
UiWindow OpenedDialog;

// Init callback: keeps the dialog handle for use after the dialog closes, fills filter 326 with
// three rows and selects the last one.
void FillFilter(UiWindow dialog) {
  OpenedDialog = dialog;
  for (const char16_t* row : {u"中国", u"日本", u"所有球员"}) UI_ListAdd(dialog, 326, row);
  UI_SetSel(dialog, 326, 2);
}

// Command callback: records each control id the dialog reports. On 327 it copies 328's text into
// list 329 through a 16-unit buffer, so at most 15 units.
void RecordCommand(UiWindow dialog, int id) {
  DialogCommands.push_back(id);
  if (id == 327) UI_ListAdd(dialog, 329, UI_GetText(dialog, 328, 16).c_str());
}

class MemDialogTest : public MemUiTest {
 protected:
  void SetUp() override {
    MemUiTest::SetUp();
    DialogCommands.clear();
    OpenedDialog = nullptr;
  }
};

// The script runs inside UI_RunDialog after the init callback. Selecting 326, typing into 328 and
// clicking 327 each report one command, in that order. 328 upper-cases what is typed, so "tanaka"
// reaches 329 as "TANAKA".
TEST_F(MemDialogTest, ScriptDrivesTheDialogByControlId) {
  std::vector<std::u16string> results;
  MemUI_QueueDialogScript([&](UiWindow dialog) {
    EXPECT_NE(dialog, UI_Main());
    EXPECT_EQ(UI_GetSel(dialog, 326), 2) << "onInit ran first";
    MemUI_Select(dialog, 326, 1);
    MemUI_Type(dialog, 328, u"tanaka");
    MemUI_Click(dialog, 327);
    for (int i = 0; i < UI_ListCount(dialog, 329); ++i) results.push_back(UI_ListText(dialog, 329, i));
    EXPECT_EQ(UI_GetText(dialog, 326, 16), u"日本");
  });
  UI_RunDialog(SearchTemplate, FillFilter, RecordCommand);
  EXPECT_EQ(DialogCommands, (std::vector<int>{326, 328, 327}));
  EXPECT_EQ(results, std::vector<std::u16string>{u"TANAKA"});
  EXPECT_EQ(MemUI_DialogsRun(), std::vector<std::u16string>{SearchTemplate});
}

// Field 328 upper-cases both typed and program-written text. The limit of 4 applies to typing.
// Each typing reports one command 328; the program write reports none.
TEST_F(MemDialogTest, UpperCasingFieldConvertsWhatEntersIt) {
  MemUI_QueueDialogScript([](UiWindow dialog) {
    MemUI_Type(dialog, 328, u"mr. ñoño é1");
    EXPECT_EQ(UI_GetText(dialog, 328, 100), u"MR. ÑOÑO É1");
    UI_SetText(dialog, 328, u"abc");
    EXPECT_EQ(UI_GetText(dialog, 328, 100), u"ABC");
    UI_SetTextLimit(dialog, 328, 4);
    MemUI_Type(dialog, 328, u"abcdef");
    EXPECT_EQ(UI_GetText(dialog, 328, 100), u"ABCD");
  });
  UI_RunDialog(SearchTemplate, nullptr, RecordCommand);
  EXPECT_EQ(DialogCommands, (std::vector<int>{328, 328}));
}

// A disabled button, a click on a view-only list and a click on a non-button control report no
// command, so nothing is recorded.
TEST_F(MemDialogTest, DisabledAndViewOnlyControlsSendNothing) {
  MemUI_QueueDialogScript([](UiWindow dialog) {
    UI_Enable(dialog, 327, false);
    MemUI_Click(dialog, 327);
    UI_ListAdd(dialog, 329, u"result");
    MemUI_Select(dialog, 329, 0);  // view-only list
    EXPECT_EQ(UI_GetSel(dialog, 329), -1);
    MemUI_Click(dialog, 329);  // not a button
  });
  UI_RunDialog(SearchTemplate, nullptr, RecordCommand);
  EXPECT_TRUE(DialogCommands.empty());
}

// While the dialog is open, a user click, a menu command and the close box on the main window do
// nothing, but program writes still work. Once UI_RunDialog returns, user input works again.
TEST_F(MemDialogTest, MainWindowTakesNoUserInputWhileTheDialogIsOpen) {
  UI_Enable(301, true);
  UI_ListAdd(301, u"player");
  MemUI_QueueDialogScript([](UiWindow dialog) {
    MemUI_Select(301, 0);
    MemUI_Menu(MenuClose);
    MemUI_CloseBox();
    EXPECT_EQ(UI_ListCount(dialog, 301), 0) << "the dialog has no control 301";
    UI_SetText(307, u"program may still write");
  });
  UI_RunDialog(SearchTemplate, nullptr, RecordCommand);
  EXPECT_EQ(UI_GetSel(301), -1);
  EXPECT_TRUE(MemUI_Boxes().empty());
  EXPECT_EQ(UI_GetText(307, 100), u"program may still write");
  MemUI_Select(301, 0);
  EXPECT_EQ(UI_GetSel(301), 0) << "input returns once the dialog is gone";
}

// With no script queued, the dialog closes at once, although the init callback still ran and kept
// its handle. Afterwards that handle reaches no controls, and each run is recorded.
TEST_F(MemDialogTest, DialogWithoutScriptClosesAtOnceAndIsDiscarded) {
  UI_RunDialog(SearchTemplate, FillFilter, RecordCommand);
  ASSERT_NE(OpenedDialog, nullptr);
  EXPECT_EQ(UI_ListCount(OpenedDialog, 326), 0) << "the closed dialog's controls are gone";
  UI_ListAdd(OpenedDialog, 326, u"late");  // harmless
  MemUI_Click(OpenedDialog, 327);
  EXPECT_TRUE(DialogCommands.empty());

  UI_RunDialog(SearchTemplate, FillFilter, RecordCommand);
  EXPECT_EQ(MemUI_DialogsRun().size(), 2u);
}

// An unknown template runs neither the init callback nor the queued script, so the script stays
// queued for the next dialog that opens. Names match without regard to case, and both requests are
// recorded.
TEST_F(MemDialogTest, UnknownTemplateOpensNothing) {
  int scriptsRun = 0;
  MemUI_QueueDialogScript([&](UiWindow) { ++scriptsRun; });
  UI_RunDialog(u"NoSuchDialog", FillFilter, RecordCommand);
  EXPECT_EQ(OpenedDialog, nullptr);
  EXPECT_EQ(scriptsRun, 0);
  UI_RunDialog(u"ventanarealnamesearcher", FillFilter, RecordCommand);  // names ignore case
  EXPECT_NE(OpenedDialog, nullptr);
  EXPECT_EQ(scriptsRun, 1);
  EXPECT_EQ(MemUI_DialogsRun(), (std::vector<std::u16string>{u"NoSuchDialog", u"ventanarealnamesearcher"}));
}

// ---- Closing ---------------------------------------------------------------------

TEST_F(MemUiTest, CloseBoxCancelledKeepsTheWindow) {
  // A cancelled close leaves the window and its controls in place, and posts no quit.
  MemUI_QueueAnswer(UiIdCancel);
  MemUI_CloseBox();
  EXPECT_EQ(MemUI_Boxes().size(), 1u);
  EXPECT_FALSE(MemUI_WindowDestroyed());
  EXPECT_FALSE(MemUI_QuitPosted());
  EXPECT_TRUE(UI_IsEnabled(307));
}

// A confirmed close destroys the window and its controls, and quits with code 0. After that the
// close box shows no further box.
TEST_F(MemUiTest, CloseBoxConfirmedDestroysTheWindowAndQuitsWithZero) {
  MemUI_QueueAnswer(UiIdOk);
  MemUI_CloseBox();
  EXPECT_TRUE(MemUI_WindowDestroyed());
  EXPECT_TRUE(MemUI_QuitPosted());
  EXPECT_EQ(MemUI_ExitCode(), 0);
  EXPECT_FALSE(UI_IsEnabled(307)) << "controls go with the window";
  EXPECT_FALSE(UI_IsMenuItemEnabled(MenuOpen));
  MemUI_CloseBox();
  EXPECT_EQ(MemUI_Boxes().size(), 1u) << "an ended program asks nothing more";
}

// UI_PostCloseAndQuit asks the same close question, but the quit with the given code (3 here) is
// posted whatever the answer, and only Ok destroys the window.
TEST_F(MemUiTest, PostedCloseRunsTheCloseRequestThenQuits) {
  struct Case { int answer; bool destroyed; };
  for (const Case& c : {Case{UiIdOk, true}, Case{UiIdCancel, false}}) {
    StartEditorWindow();
    MemUI_QueueAnswer(c.answer);
    UI_PostCloseAndQuit(3);
    EXPECT_EQ(MemUI_Boxes().size(), 1u);
    EXPECT_EQ(MemUI_WindowDestroyed(), c.destroyed);
    EXPECT_TRUE(MemUI_QuitPosted()) << "the quit ends the loop either way";
    EXPECT_EQ(MemUI_ExitCode(), 3);
  }
}

}  // namespace

// The real-name search tool, driven like a user through the in-memory
// dialog. Expected real names come from the built-in table itself, found by
// fake name and nationality, so the tests hold whatever the rows say.
#include "app/control_table.h"
#include "commands/search_dialog.h"
#include "editor_window.h"
#include "fixture.h"
#include "names/name_tables.h"
#include "optionfile/image.h"
#include "optionfile/nationalities.h"
#include "optionfile/player_panel.h"
#include "platform/text.h"
#include "platform/ui_memory.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// These are the control ids of the search dialog's filter combo, button, name input and results
// list.
constexpr int FilterCombo = 326, SearchButton = 327, NameInput = 328, ResultsList = 329;
// This is the last of the 253 filter items, 所有球员, which is the one the dialog opens on.
constexpr int AllPlayers = 252;

// Reads every row of a list control in order. An empty list gives an empty vector.
std::vector<std::u16string> Items(UiWindow w, int id) {
  std::vector<std::u16string> items;
  for (int k = 0; k < UI_ListCount(w, id); ++k) items.push_back(UI_ListText(w, id, k));
  return items;
}

// Types `typed` into the input, picks the filter item, presses the button.
std::vector<std::u16string> Search(UiWindow dialog, const std::u16string& typed, int filter) {
  // The filter is picked and the text typed before the click, because only the button runs a
  // search (see OnlyTheSearchButtonSearches).
  MemUI_Select(dialog, FilterCombo, filter);
  MemUI_Type(dialog, NameInput, typed);
  MemUI_Click(dialog, SearchButton);
  return Items(dialog, ResultsList);
}

// Slots whose fake name is `fake`, in table order.
std::vector<int> SlotsNamed(const std::u16string& fake) {
  std::vector<int> slots;
  for (int slot = 0; slot < RealNameSlots; ++slot) {
    // Empty slots have a null fake name, so the pointer is checked before it is compared.
    if (RealNameTable[slot].fakeName && RealNameTable[slot].fakeName == fake) slots.push_back(slot);
  }
  return slots;
}

std::vector<std::u16string> RealNamesOf(const std::vector<int>& slots) {
  // Names come back in the order of the given slots. With SlotsNamed that is table order, the
  // order the results list must show.
  std::vector<std::u16string> names;
  for (int slot : slots) names.push_back(RealNameTable[slot].realName);
  return names;
}

// Gives -1 when no slot has a fake name, which LastRowsOfTheTableAreFound asserts against.
int LastFilledSlot() {
  int last = -1;
  for (int slot = 0; slot < RealNameSlots; ++slot) {
    if (RealNameTable[slot].fakeName) last = slot;
  }
  return last;
}

class SearchDialogTest : public ::testing::Test {
 protected:
  // Each test starts with the editor window up, no image loaded and no players counted. TearDown
  // frees any image a test installed.
  void SetUp() override {
    StartEditorWindow();
    F_FreeImages();
    PlayersAmount = 0;
  }
  void TearDown() override { F_FreeImages(); }

  // Opens the tool as the Tools menu does and runs `steps` while it is open.
  void WithTool(const std::function<void(UiWindow)>& steps) {
    bool ran = false;
    MemUI_QueueDialogScript([&](UiWindow dialog) {
      steps(dialog);
      ran = true;
    });
    // F_SearchDialogInit fills the dialog, and F_SearchDialogCommand receives each control's
    // command.
    UI_RunDialog(u"VentanaRealNameSearcher", F_SearchDialogInit, F_SearchDialogCommand);
    EXPECT_TRUE(ran) << "the dialog did not open";
  }
};

TEST_F(SearchDialogTest, OpensWithEveryNationalityThenAllPlayersSelected) {
  WithTool([](UiWindow dialog) {
    // The combo holds one item per nationality row, then the all-players item, 253 in all.
    ASSERT_EQ(UI_ListCount(dialog, FilterCombo), 253);
    for (int row = 0; row < NationalityCount; ++row) {
      EXPECT_EQ(UI_ListText(dialog, FilterCombo, row), Nationalities[row].name) << row;
    }
    EXPECT_EQ(UI_ListText(dialog, FilterCombo, 252), u"所有球员");
    EXPECT_EQ(UI_GetSel(dialog, FilterCombo), 252);
    // The combo's own text is the selected item, read here up to 50 characters.
    EXPECT_EQ(UI_GetText(dialog, FilterCombo, 50), u"所有球员");
    EXPECT_EQ(UI_GetText(dialog, NameInput, 16), u"");
    EXPECT_EQ(UI_ListCount(dialog, ResultsList), 0);
  });
}

TEST_F(SearchDialogTest, EmptyInputFindsNothing) {
  WithTool([](UiWindow dialog) {
    EXPECT_TRUE(Search(dialog, u"", AllPlayers).empty());
    MemUI_Click(dialog, SearchButton);  // without typing at all
    EXPECT_EQ(UI_ListCount(dialog, ResultsList), 0);
  });
  EXPECT_TRUE(MemUI_Boxes().empty()) << "no message for an empty input";
}

TEST_F(SearchDialogTest, LowerCaseTypingIsShownAndSearchedInCapitals) {
  const std::vector<int> slots = SlotsNamed(u"RAMANEL");
  ASSERT_FALSE(slots.empty());
  WithTool([&](UiWindow dialog) {
    const std::vector<std::u16string> found = Search(dialog, u"ramanel", AllPlayers);
    // The input is rewritten in capitals, and the search uses the rewritten text.
    EXPECT_EQ(UI_GetText(dialog, NameInput, 16), u"RAMANEL");
    EXPECT_EQ(found, RealNamesOf(slots));
  });
}

TEST_F(SearchDialogTest, OnlyTheWholeNameMatches) {
  ASSERT_FALSE(SlotsNamed(u"RAMANEL").empty());
  WithTool([](UiWindow dialog) {
    // Prefixes, suffixes, a lone letter, added spaces and an extra letter all give nothing: the
    // typed name must equal a fake name exactly.
    for (const char16_t* part : {u"RAMANE", u"AMANEL", u"RAMAN", u"R", u"RAMANEL ", u" RAMANEL", u"RAMANELL"}) {
      EXPECT_TRUE(Search(dialog, part, AllPlayers).empty()) << U16ToUtf8(part);
    }
    EXPECT_TRUE(MemUI_Boxes().empty()) << "no message for a search without result";
  });
}

TEST_F(SearchDialogTest, NameUnderTwoNationalitiesFollowsTheFilter) {
  const std::vector<int> slots = SlotsNamed(u"RAMANEL");
  ASSERT_EQ(slots.size(), 2u);
  ASSERT_EQ(RealNameTable[slots[0]].nationality, 6u);
  ASSERT_EQ(RealNameTable[slots[1]].nationality, 81u);
  const std::u16string angola = RealNameTable[slots[0]].realName;
  const std::u16string germany = RealNameTable[slots[1]].realName;

  WithTool([&](UiWindow dialog) {
    // Under all players both rows show in table order; each nationality filter gives only its own
    // row.
    EXPECT_EQ(Search(dialog, u"RAMANEL", AllPlayers), (std::vector<std::u16string>{angola, germany}));
    EXPECT_EQ(Search(dialog, u"RAMANEL", 6), std::vector<std::u16string>{angola});
    EXPECT_EQ(Search(dialog, u"RAMANEL", 81), std::vector<std::u16string>{germany});
    // Under a nationality that does not hold the name, even though another does.
    EXPECT_TRUE(Search(dialog, u"RAMANEL", 3).empty());
    EXPECT_TRUE(Search(dialog, u"RAMANEL", 82).empty());
  });
}

TEST_F(SearchDialogTest, LastRowsOfTheTableAreFound) {
  const int last = LastFilledSlot();
  ASSERT_GE(last, 0);
  WithTool([&](UiWindow dialog) {
    // Checks up to five rows, going back from the last filled slot and stopping at slot 0 if the
    // table is short.
    for (int slot = last; slot > last - 5 && slot >= 0; --slot) {
      const RealNameRow& row = RealNameTable[slot];
      SCOPED_TRACE(slot);
      // The fake name may also appear in earlier rows, so all players lists every row with it,
      // while the row's own nationality gives just this row's real name.
      EXPECT_EQ(Search(dialog, row.fakeName, AllPlayers), RealNamesOf(SlotsNamed(row.fakeName)));
      EXPECT_EQ(Search(dialog, row.fakeName, static_cast<int>(row.nationality)),
                std::vector<std::u16string>{row.realName});
    }
  });
}

// Index 38 shares its game code with an earlier index, and 54, 65, 89 and 250
// carry code 255: the filter compares indexes, so their rows are still found.
TEST_F(SearchDialogTest, NationalitiesWithSharedOrNoCodeFindTheirRows) {
  WithTool([](UiWindow dialog) {
    for (uint32_t nationality : {38u, 54u, 65u, 89u, 250u}) {
      int rows = 0;
      for (int slot = 0; slot < RealNameSlots; ++slot) {
        const RealNameRow& row = RealNameTable[slot];
        if (!row.fakeName || row.nationality != nationality) continue;
        ++rows;
        SCOPED_TRACE(slot);
        EXPECT_EQ(Search(dialog, row.fakeName, static_cast<int>(nationality)),
                  std::vector<std::u16string>{row.realName});
      }
      // Each listed nationality must have at least one row, or the loop above would check nothing.
      EXPECT_GT(rows, 0) << "no row of nationality " << nationality;
    }
  });
}

TEST_F(SearchDialogTest, EmptyAndQuestionMarkRealNamesAreListedAsTheyAre) {
  const std::vector<int> empty = SlotsNamed(u"DEJANIIR");
  ASSERT_EQ(empty.size(), 1u);
  ASSERT_EQ(RealNameTable[empty[0]].nationality, 152u);
  std::vector<int> unknown;
  for (int slot = 0; slot < RealNameSlots; ++slot) {
    // The real name is also checked for null before it is compared.
    if (RealNameTable[slot].realName && RealNameTable[slot].realName == std::u16string(u"?")) unknown.push_back(slot);
  }
  ASSERT_EQ(unknown.size(), 2u);

  WithTool([&](UiWindow dialog) {
    // An empty real name still gives one row holding an empty string, rather than no result.
    EXPECT_EQ(Search(dialog, u"DEJANIIR", 152), std::vector<std::u16string>{u""}) << "one empty line";
    EXPECT_EQ(Search(dialog, u"DEJANIIR", AllPlayers), std::vector<std::u16string>{u""});
    for (int slot : unknown) {
      const RealNameRow& row = RealNameTable[slot];
      // A real name of "?" is listed as "?", not dropped.
      EXPECT_EQ(Search(dialog, row.fakeName, static_cast<int>(row.nationality)), std::vector<std::u16string>{u"?"});
    }
  });
}

TEST_F(SearchDialogTest, EverySearchStartsFromAnEmptyList) {
  const std::vector<std::u16string> twice = RealNamesOf(SlotsNamed(u"RAMANEL"));
  ASSERT_EQ(twice.size(), 2u);
  WithTool([&](UiWindow dialog) {
    EXPECT_EQ(Search(dialog, u"RAMANEL", AllPlayers), twice);
    EXPECT_EQ(Search(dialog, u"RAMANEL", AllPlayers), twice) << "the same search again is not appended";
    // A search with no hit clears the rows of the earlier one.
    EXPECT_TRUE(Search(dialog, u"NOSUCHNAME", AllPlayers).empty());
    EXPECT_EQ(Search(dialog, u"RAMANEL", AllPlayers), twice);
    // An empty input clears the list as well.
    EXPECT_TRUE(Search(dialog, u"", AllPlayers).empty());
  });
}

TEST_F(SearchDialogTest, OnlyTheSearchButtonSearches) {
  const std::vector<std::u16string> twice = RealNamesOf(SlotsNamed(u"RAMANEL"));
  WithTool([&](UiWindow dialog) {
    ASSERT_EQ(Search(dialog, u"RAMANEL", AllPlayers), twice);
    // Picking a filter and typing send their own commands; neither searches.
    MemUI_Select(dialog, FilterCombo, 6);
    EXPECT_EQ(Items(dialog, ResultsList), twice);
    MemUI_Type(dialog, NameInput, u"NOSUCHNAME");
    EXPECT_EQ(Items(dialog, ResultsList), twice);
    // Commands for the other controls and for ids 0, 1 and 2 change neither the results nor the
    // chosen filter or typed text.
    for (int id : {FilterCombo, NameInput, ResultsList, 1, 2, 0}) F_SearchDialogCommand(dialog, id);
    EXPECT_EQ(Items(dialog, ResultsList), twice);
    EXPECT_EQ(UI_GetSel(dialog, FilterCombo), 6);
    EXPECT_EQ(UI_GetText(dialog, NameInput, 16), u"NOSUCHNAME");
  });
}

TEST_F(SearchDialogTest, ReopeningStartsAfresh) {
  // The first opening leaves filter 81, a typed name and results behind.
  WithTool([](UiWindow dialog) { Search(dialog, u"RAMANEL", 81); });
  WithTool([](UiWindow dialog) {
    EXPECT_EQ(UI_GetSel(dialog, FilterCombo), 252);
    EXPECT_EQ(UI_GetText(dialog, NameInput, 16), u"");
    EXPECT_EQ(UI_ListCount(dialog, ResultsList), 0);
    EXPECT_EQ(UI_ListCount(dialog, FilterCombo), 253);
  });
}

// Everything the main window shows, and the state behind it.
std::u16string MainWindowState() {
  std::u16string state;
  // Writes one line per main control: its id, its text up to 1000 characters, on or off, its
  // selection and its list rows. It then adds one digit per menu item from MenuOpen to MenuAbout,
  // so any change to the main window alters the string.
  for (const ControlSpec& control : MainControls) {
    state += U16Number(static_cast<uint32_t>(control.id)) + u":" + UI_GetText(control.id, 1000) + u"|" +
             (UI_IsEnabled(control.id) ? u"on" : u"off") + u"|" + U16Number(static_cast<uint32_t>(UI_GetSel(control.id))) +
             u"|";
    for (int k = 0; k < UI_ListCount(control.id); ++k) state += UI_ListText(control.id, k) + u";";
    state += u"\n";
  }
  for (int menu = MenuOpen; menu <= MenuAbout; ++menu) state += UI_IsMenuItemEnabled(menu) ? u"1" : u"0";
  return state;
}

TEST_F(SearchDialogTest, MainWindowAndImageStayUntouched) {
  FixturePlayer player;
  player.id = 0x40001;
  player.name = "STORED";
  // The loaded player carries the searched name in its shirt field. The checks after the tool
  // closes require the image bytes, counts and window to be exactly as before.
  player.shirt = "RAMANEL";
  InstallImage(BuildOptionFile({player}, {}));
  // Keeps a copy of the image bytes to compare once the tool is closed.
  const std::vector<uint8_t> image(p, p + OFSize);
  UI_SetText(323, u"/somewhere/EDIT.bin");
  UI_ListAdd(300, u"first");
  UI_ListAdd(300, u"second");
  UI_SetSel(300, 1);
  UI_EnableMenuItem(MenuSave, true);
  CurrentPlayer = 0;
  const std::u16string before = MainWindowState();

  WithTool([](UiWindow dialog) {
    Search(dialog, u"RAMANEL", AllPlayers);
    Search(dialog, u"RAMANEL", 6);
    // Under nationality 6 exactly one row shows.
    ASSERT_EQ(UI_ListCount(dialog, ResultsList), 1);
  });

  EXPECT_EQ(MainWindowState(), before);
  EXPECT_EQ(std::vector<uint8_t>(p, p + OFSize), image);
  // PlayersAmount, CurrentPlayer and LoadOF must keep the values that the install and this setup
  // gave them.
  EXPECT_EQ(PlayersAmount, 1);
  EXPECT_EQ(CurrentPlayer, 0);
  EXPECT_EQ(LoadOF, 1);
  EXPECT_TRUE(MemUI_Boxes().empty());
}

TEST_F(SearchDialogTest, WorksWithNoFileLoaded) {
  // SetUp freed all images, so no image is loaded here.
  ASSERT_EQ(p, nullptr);
  const std::vector<std::u16string> twice = RealNamesOf(SlotsNamed(u"RAMANEL"));
  WithTool([&](UiWindow dialog) { EXPECT_EQ(Search(dialog, u"RAMANEL", AllPlayers), twice); });
  // Searching does not load a file, so LoadOF stays 0.
  EXPECT_EQ(LoadOF, 0);
}

}  // namespace

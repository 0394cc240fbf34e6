#include "commands/search_dialog.h"

#include "app/browse.h"
#include "names/name_tables.h"
#include "optionfile/nationalities.h"
#include "platform/text.h"

#include <cstdint>
#include <string>

// Controls of the dialog template.
constexpr int FilterCombo = 326;
constexpr int SearchButton = 327;
constexpr int NameInput = 328;
constexpr int ResultsList = 329;

// The input is read into a 16-unit buffer: every invented name has at most
// 14 characters, so cutting at 15 loses no row.
constexpr int NameInputUnits = 16;

void F_SearchDialogInit(UiWindow dialog) { F_FillNationalityChooser(dialog, FilterCombo); }

// The filter item is the nationality index itself (the list is not sorted),
// so rows are compared by index, not by the game's code: an index whose code
// another index shares still finds its own rows.
static bool RowMatches(const RealNameRow& row, const std::u16string& name, int filter) {
  const bool emptySlot = !row.fakeName || !row.fakeName[0];
  if (emptySlot || !U16Equal(row.fakeName, name.c_str())) return false;
  return filter == NationalityNone || (filter >= 0 && row.nationality == static_cast<uint32_t>(filter));
}

static void Search(UiWindow dialog) {
  const std::u16string name = UI_GetText(dialog, NameInput, NameInputUnits);
  const int filter = UI_GetSel(dialog, FilterCombo);
  UiItems results;
  for (int slot = 0; slot < RealNameSlots; ++slot) {
    const RealNameRow& row = RealNameTable[slot];
    if (RowMatches(row, name, filter)) UI_AddItem(results, row.realName);
  }
  UI_ListFill(dialog, ResultsList, results);
}

void F_SearchDialogCommand(UiWindow dialog, int id) {
  if (id == SearchButton) Search(dialog);
}

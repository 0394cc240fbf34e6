// The Tools menu: the real-name search dialog, run by the editor as a modal
// dialog from its resources.
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "checks.h"
#include "editor.h"
#include "harness.h"

static const wchar_t SearchTitle[] = L"实名搜索工具";
static const int MenuSearchTool = 106;
static const int FilterCombo = 326, SearchButton = 327, NameInput = 328, ResultsList = 329;

void CheckSearchToolFindsAndCloses() {
  if (!StartEditor()) return;
  PostMenuCommand(MenuSearchTool);
  HWND dialog = WaitForDialog(SearchTitle);
  if (!Expect(dialog != NULL, L"no \"%ls\" dialog appeared", SearchTitle)) return;
  Expect(GetWindow(dialog, GW_OWNER) == MainWindow() && !IsWindowEnabled(MainWindow()),
         L"the search dialog is not modal to the main window");
  HWND filter = GetDlgItem(dialog, FilterCombo);
  int count = ItemCount(filter);
  Expect(count == NationalityItems, L"the nationality filter holds %d items, expected %d", count, NationalityItems);
  ExpectText(ItemText(filter, NationalityItems - 1), L"所有球员", L"last filter item");
  Expect(Ask(filter, CB_GETCURSEL, 0, 0) == NationalityItems - 1, L"\"所有球员\" is not selected");
  // One of the invented names of the table, and the real name it stands for.
  HWND results = GetDlgItem(dialog, ResultsList);
  if (SetTextOf(NameInput, L"ABDOON", dialog)) {
    ClickButton(SearchButton, dialog);
    bool found = WaitUntil(PromptMs, [&] { return ItemCount(results) > 0; });
    if (Expect(found, L"searching ABDOON listed nothing"))
      ExpectText(ItemText(results, 0), L"ABDOUN", L"real name of ABDOON");
  }
  TakePicture(L"search-dialog.png");
  PostCloseBox(dialog);
  if (!Expect(WaitForDialogGone(dialog), L"the close box left the search dialog open")) return;
  Expect(EditorIdle() && IsWindowEnabled(MainWindow()), L"the main window is not usable after the dialog closed");
}

// The real names the dialog lists after pressing 搜索. The button is sent
// its click, not posted: a search opens no modal loop, and the send returns
// once the list is filled.
static std::vector<std::wstring> Search(HWND dialog) {
  Ask(GetDlgItem(dialog, SearchButton), BM_CLICK, 0, 0);
  std::vector<std::wstring> names;
  HWND results = GetDlgItem(dialog, ResultsList);
  for (int row = 0, rows = ItemCount(results); row < rows; ++row) names.push_back(ItemText(results, row));
  return names;
}

static bool Holds(const std::vector<std::wstring>& names, const std::wstring& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// With no file open: an invented name that the table holds under two
// nationalities, typed in lower case, with Enter and Escape among the keys.
void CheckSearchToolNationalityAndKeys() {
  if (!StartEditor()) return;
  PostMenuCommand(MenuSearchTool);
  HWND dialog = WaitForDialog(SearchTitle);
  if (!Expect(dialog != NULL, L"no \"%ls\" dialog appeared", SearchTitle)) return;
  HWND input = GetDlgItem(dialog, NameInput), field = EditInside(input);
  if (!Expect(field != NULL, L"the name input has no text field")) return;

  // The last letter comes after Enter and Escape: once the field shows it,
  // the dialog has read both keys.
  PostChars(field, L"ramane");
  PostKey(field, VK_RETURN);
  PostKey(field, VK_ESCAPE);
  PostChars(field, L"l");
  bool typed = WaitUntil(PromptMs, [&] { return !IsWindow(dialog) || TextOf(input) == L"RAMANEL"; });
  if (!Expect(IsWindow(dialog) && IsWindowVisible(dialog), L"Enter or Escape closed the search dialog") ||
      !Expect(typed, L"the name input shows \"%ls\" after typing ramanel", TextOf(input).c_str()))
    return;

  const std::vector<std::wstring> all = Search(dialog);
  if (!Expect(all.size() == 2, L"RAMANEL under all nationalities: %u real names, expected 2",
              static_cast<unsigned>(all.size())))
    return;
  // Item n of the filter is nationality n of the table.
  const struct {
    int nationality;
    size_t names;
  } filters[] = {{6, 1}, {0, 0}, {NationalityItems - 1, 2}};
  for (const auto& filter : filters) {
    if (!Expect(SelectItem(FilterCombo, filter.nationality, dialog), L"cannot choose nationality %d",
                filter.nationality))
      return;
    const std::vector<std::wstring> found = Search(dialog);
    Expect(found.size() == filter.names, L"RAMANEL under nationality %d: %u real names, expected %u",
           filter.nationality, static_cast<unsigned>(found.size()), static_cast<unsigned>(filter.names));
    for (const std::wstring& name : found)
      Expect(Holds(all, name), L"RAMANEL under nationality %d gives \"%ls\", not one of all nationalities' names",
             filter.nationality, name.c_str());
  }

  PostMessageW(dialog, WM_CLOSE, 0, 0);
  if (!Expect(WaitForDialogGone(dialog), L"WM_CLOSE left the search dialog open")) return;
  Expect(EditorRunning() && EditorIdle() && IsWindowEnabled(MainWindow()),
         L"the editor is not running and usable after the dialog closed");
}

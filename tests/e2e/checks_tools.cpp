// The Tools menu: the real-name search dialog, run by the editor as a modal
// dialog from its resources.
#include <windows.h>

#include "checks.h"
#include "editor.h"
#include "harness.h"

static const wchar_t SearchTitle[] = L"实名搜索工具";
static const int MenuSearchTool = 106;
static const int FilterCombo = 326, SearchButton = 327, NameInput = 328, ResultsList = 329;
static const int NationalityItems = 253;  // 252 countries and "所有球员"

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

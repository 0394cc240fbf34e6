// Opening an option file through the real Open dialog: the Win32 file layer
// reads it and the lists fill through the Win32 user interface.
#include <windows.h>

#include <cstdint>
#include <vector>

#include "checks.h"
#include "editor.h"
#include "harness.h"
#include "optionfile/image.h"
#include "platform/file.h"

std::wstring SampleFile;

static const wchar_t OpenDialogTitle[] = L"Select Option File ...";
static const int NationalityFilter = 300, PlayersList = 301, TeamChooser = 302, OFPathLine = 323;
static const int NationalityItems = 253;

static uint32_t LittleEndian(const std::vector<uint8_t>& image, size_t offset, int bytes) {
  uint32_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = value << 8 | (offset + i < image.size() ? image[offset + i] : 0);
  return value;
}

// What the file holds, counted here independently of the editor: players up
// to the first id 0, teams up to the first id 0xFFFF.
static int PlayersIn(const std::vector<uint8_t>& image) {
  int count = 0;
  while (PlayerOffset(count) + 4 <= image.size() && LittleEndian(image, PlayerOffset(count), 4) != 0) ++count;
  return count;
}

static int TeamsIn(const std::vector<uint8_t>& image) {
  int count = 0;
  while (TeamOffset(count) + 2 <= image.size() && LittleEndian(image, TeamOffset(count), 2) != 0xFFFF) ++count;
  return count;
}

void CheckOpenSampleFillsWindow() {
  if (!Expect(!SampleFile.empty(), L"no sample option file was given (--sample)")) return;
  std::wstring path = WindowsPathOf(SampleFile);
  std::vector<uint8_t> image;
  if (!Expect(File_ReadAll(reinterpret_cast<const char16_t*>(path.c_str()), image), L"cannot read %ls", path.c_str()))
    return;
  if (!StartEditor() || !PressKeys({VK_CONTROL, 'O'})) return;
  if (!OpenFileThroughDialog(OpenDialogTitle, path)) return;
  std::wstring text;
  if (!AnswerBox(L"Load OF", IDOK, &text)) return;
  ExpectText(text, L"OF successfully loaded", L"load message");
  TakePicture(L"opened.png");

  HWND nationalities = Control(NationalityFilter), players = Control(PlayersList), teams = Control(TeamChooser);
  Expect(ItemCount(nationalities) == NationalityItems && Ask(nationalities, CB_GETCURSEL, 0, 0) == NationalityItems - 1,
         L"the nationality filter holds %d items with item %ld selected", ItemCount(nationalities),
         static_cast<long>(Ask(nationalities, CB_GETCURSEL, 0, 0)));
  Expect(ItemCount(players) == PlayersIn(image), L"the players list holds %d players, the file %d",
         ItemCount(players), PlayersIn(image));
  // A list shows its scroll bar (and WS_VSCROLL) only once it needs one.
  Expect((StyleOf(players) & WS_VSCROLL) != 0, L"the full players list shows no scroll bar");
  Expect(ItemCount(teams) == TeamsIn(image) && Ask(teams, CB_GETCURSEL, 0, 0) == CB_ERR,
         L"the team chooser holds %d teams (the file %d), selection %ld", ItemCount(teams), TeamsIn(image),
         static_cast<long>(Ask(teams, CB_GETCURSEL, 0, 0)));
  ExpectText(TextOf(Control(OFPathLine)), path, L"option file path line");
  for (int id : {300, 301, 302, 306, 322})
    Expect(IsWindowEnabled(Control(id)) != FALSE, L"control %d is disabled after Open", id);
  for (int id : {102, 103, 104, 107}) {
    UINT state = 0;
    if (MenuItemState(id, state)) Expect((state & MF_GRAYED) == 0, L"menu item %d is still grayed after Open", id);
  }

  // The next Open dialog starts from the file just opened (the explorer
  // style dialog opens its folder and shows the name alone); cancelling it
  // changes nothing.
  if (!PressKeys({VK_CONTROL, 'O'})) return;
  HWND dialog = WaitForDialog(OpenDialogTitle);
  if (!Expect(dialog != NULL, L"the second Ctrl+O showed no Open dialog")) return;
  ExpectText(FileNameIn(dialog), path.substr(path.find_last_of(L'\\') + 1), L"file name in the second Open dialog");
  if (CancelFileDialog(OpenDialogTitle))
    Expect(ItemCount(players) == PlayersIn(image), L"a cancelled Open changed the players list");
}

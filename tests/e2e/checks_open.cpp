// Opening and saving an option file through the real file dialogs: the
// Win32 file layer reads and writes it, and the lists fill through the Win32
// user interface. Also what the driver itself reads from the sample.
#include <windows.h>

#include <algorithm>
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

static const wchar_t OF2DialogTitle[] = L"Select Option File (OF2) ...";
static const wchar_t SaveAsTitle[] = L"Save As";
static const int MenuOpen = 101, MenuSave = 103, MenuSaveAs = 104;
static const int OF2PathLine = 325;

// ---- the sample, read by the driver -------------------------------------------------

bool ReadSample(std::vector<uint8_t>& image) {
  if (!Expect(!SampleFile.empty(), L"no sample option file was given (--sample)")) return false;
  std::wstring path = WindowsPathOf(SampleFile);
  return Expect(File_ReadAll(reinterpret_cast<const char16_t*>(path.c_str()), image), L"cannot read %ls",
                path.c_str());
}

bool IsFakePlayerId(uint32_t id) { return (id >= 51507 && id <= 56316) || (id >= 57452 && id <= 58418); }

const wchar_t* PlayerTypeOf(uint32_t id) {
  if (id == 0 || id == 0xFFFFFFFF || IsFakePlayerId(id)) return L"Unusable";
  if (id >> 16 == 0x0000 || id >> 16 == 0x4000) return L"Licensed";
  if (id >> 16 == 0x1000) return L"Limited License";
  return L"Unlicensed";
}

static bool IsKind(const std::vector<uint8_t>& image, int player, PlayerKind kind) {
  const uint32_t id = PlayerIdIn(image, player);
  switch (kind) {
    case PlayerKind::LicensedWithWideName: {
      const std::wstring name = InGameNameIn(image, player);
      return PlayerTypeOf(id) == std::wstring(L"Licensed") &&
             std::any_of(name.begin(), name.end(), [](wchar_t c) { return c >= 0x80; });
    }
    case PlayerKind::LimitedLicence:
      return id >> 16 == 0x1000;
    case PlayerKind::LookedUp:
      return id >> 16 == 0x0004;
  }
  return false;
}

int FirstPlayer(const std::vector<uint8_t>& image, PlayerKind kind) {
  for (int player = 0, players = PlayersIn(image); player < players; ++player)
    if (IsKind(image, player, kind)) return player;
  return -1;
}

// ---- opening ---------------------------------------------------------------------------

// Waits for the box that ends an Open and answers it; false when it did not
// come or said something else.
static bool AcknowledgeLoad() {
  HWND box = WaitForDialog(L"Load OF", OpenTimeoutMs);
  if (!Expect(box != NULL, L"no \"Load OF\" box appeared")) return false;
  ExpectText(BoxText(box), L"OF successfully loaded", L"load message");
  return PressDialogButton(box, IDOK);
}

bool StartWithFileOpen(const std::wstring& path) {
  if (!StartEditor()) return false;
  PostMenuCommand(MenuOpen);
  return OpenFileThroughDialog(OpenDialogTitle, path) && AcknowledgeLoad();
}

// ---- files ---------------------------------------------------------------------------

bool ExpectFileBytes(const std::wstring& path, const std::vector<uint8_t>& expected, const wchar_t* what) {
  std::vector<uint8_t> bytes;
  if (!Expect(File_ReadAll(reinterpret_cast<const char16_t*>(path.c_str()), bytes), L"%ls: cannot read %ls", what,
              path.c_str()))
    return false;
  if (bytes == expected) return true;
  size_t first = 0;
  while (first < bytes.size() && first < expected.size() && bytes[first] == expected[first]) ++first;
  Fail(L"%ls: %u bytes, expected %u; the first difference at byte %u", what, static_cast<unsigned>(bytes.size()),
       static_cast<unsigned>(expected.size()), static_cast<unsigned>(first));
  return false;
}

// Bytes that are no option file, for overwriting a file behind the editor's back.
static std::vector<uint8_t> Junk(size_t size, uint8_t seed) {
  std::vector<uint8_t> bytes(size);
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(i * 7 + seed);
  return bytes;
}

// The box that ends a save of the option file; answered.
static bool AcknowledgeSave() {
  HWND box = WaitForDialog(L"Save OF", OpenTimeoutMs);
  if (!Expect(box != NULL, L"no \"Save OF\" box appeared")) return false;
  ExpectText(BoxText(box), L"OF successfully saved", L"save message");
  return PressDialogButton(box, IDOK);
}

// ---- the checks ------------------------------------------------------------------------

void CheckOpenSampleFillsWindow() {
  std::vector<uint8_t> image;
  if (!ReadSample(image)) return;
  std::wstring path = WindowsPathOf(SampleFile);
  if (!StartEditor() || !PressKeys({VK_CONTROL, 'O'})) return;
  if (!OpenFileThroughDialog(OpenDialogTitle, path) || !AcknowledgeLoad()) return;
  TakePicture(L"opened.png");

  HWND nationalities = Control(NationalityFilter), players = Control(PlayersList), teams = Control(TeamChooser);
  Expect(ItemCount(nationalities) == NationalityItems && Ask(nationalities, CB_GETCURSEL, 0, 0) == NationalityItems - 1,
         L"the nationality filter holds %d items with item %ld selected", ItemCount(nationalities),
         static_cast<long>(Ask(nationalities, CB_GETCURSEL, 0, 0)));
  ExpectText(ItemText(nationalities, NationalityItems - 1), L"所有球员", L"last item of the nationality filter");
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

// Works on a copy of the sample, which the editor saves over.
void CheckShortcutsAfterOpen() {
  std::vector<uint8_t> image;
  if (!ReadSample(image)) return;
  ScratchFolder folder;
  const std::wstring opened = folder.Path(L"decrypted_EDIT.bin");
  if (!Expect(CopyFileW(WindowsPathOf(SampleFile).c_str(), opened.c_str(), FALSE) != FALSE, L"cannot copy the sample") ||
      !StartWithFileOpen(opened))
    return;

  // Ctrl+2: the OF2 dialog, which starts empty; cancelled, it loads nothing.
  if (!PressKeys({VK_CONTROL, '2'})) return;
  HWND dialog = WaitForDialog(OF2DialogTitle);
  if (!Expect(dialog != NULL, L"Ctrl+2 after an Open showed no \"%ls\" dialog", OF2DialogTitle)) return;
  ExpectText(FileNameIn(dialog), L"", L"file name in the OF2 dialog");
  if (!CancelFileDialog(OF2DialogTitle)) return;
  ExpectText(TextOf(Control(OF2PathLine)), L"", L"OF2 path line after a cancelled OF2 dialog");

  // Ctrl+S without an edit writes the opened file back byte for byte.
  if (!PressKeys({VK_CONTROL, 'S'}) || !AcknowledgeSave()) return;
  ExpectFileBytes(opened, image, L"the opened file after Ctrl+S");
}

// Save as writes a copy and leaves the opened file the one that Save
// writes: both files are overwritten behind the editor's back in between,
// so that each write shows.
void CheckSaveAsThenSave() {
  std::vector<uint8_t> image;
  if (!ReadSample(image)) return;
  ScratchFolder folder;
  const std::wstring opened = folder.Path(L"decrypted_EDIT.bin"), copy = folder.Path(L"EDIT.bin");
  if (!Expect(CopyFileW(WindowsPathOf(SampleFile).c_str(), opened.c_str(), FALSE) != FALSE, L"cannot copy the sample") ||
      !StartWithFileOpen(opened))
    return;

  PostMenuCommand(MenuSaveAs);
  HWND dialog = WaitForDialog(SaveAsTitle);
  if (!Expect(dialog != NULL, L"no \"%ls\" dialog appeared", SaveAsTitle)) return;
  ExpectText(FileNameIn(dialog), L"", L"file name in the Save As dialog");
  if (!SaveFileThroughDialog(SaveAsTitle, copy, false) || !AcknowledgeSave()) return;
  ExpectFileBytes(copy, image, L"the Save as copy");
  ExpectText(TextOf(Control(OFPathLine)), opened, L"option file path line after Save as");

  const std::vector<uint8_t> junkOpened = Junk(4096, 1), junkCopy = Junk(100, 2);
  if (!Expect(WriteWholeFile(opened, junkOpened) && WriteWholeFile(copy, junkCopy), L"cannot overwrite the files"))
    return;
  PostMenuCommand(MenuSave);
  if (!AcknowledgeSave()) return;
  ExpectFileBytes(opened, image, L"the opened file after Save");
  ExpectFileBytes(copy, junkCopy, L"the Save as copy after Save");

  // Save as over an existing file asks first and then replaces it whole.
  PostMenuCommand(MenuSaveAs);
  if (!SaveFileThroughDialog(SaveAsTitle, copy, true) || !AcknowledgeSave()) return;
  ExpectFileBytes(copy, image, L"the replaced Save as copy");
}

// Open to ready on the full-size sample, through the real dialog: from
// pressing the dialog's OK to the "Load OF" box, which comes once every list
// is filled. A measurement for the record, beside the floor of reading the
// same file and decoding every in-game name once in this process.
static double TimedOpen(const std::wstring& path, int players) {
  PostMenuCommand(MenuOpen);
  HWND box = NULL;
  const double elapsed = TimedOpenToBox(OpenDialogTitle, path, L"Load OF", OpenTimeoutMs, box);
  if (elapsed < 0) return -1;
  Expect(ItemCount(Control(PlayersList)) == players, L"the players list holds %d players when the box shows, the file %d",
         ItemCount(Control(PlayersList)), players);
  return PressDialogButton(box, IDOK) ? elapsed : -1;
}

// The names' total length in `characters`, so that the decoding is used.
static double ReadAndDecodeMs(const std::wstring& path, size_t& characters) {
  const LARGE_INTEGER start = Now();
  std::vector<uint8_t> image;
  File_ReadAll(reinterpret_cast<const char16_t*>(path.c_str()), image);
  characters = 0;
  for (int player = 0, players = PlayersIn(image); player < players; ++player)
    characters += InGameNameIn(image, player).size();
  return MsSince(start);
}

void CheckOpenTiming() {
  std::vector<uint8_t> image;
  if (!ReadSample(image) || !StartEditor()) return;
  const std::wstring path = WindowsPathOf(SampleFile);
  const int players = PlayersIn(image);
  const double first = TimedOpen(path, players), again = TimedOpen(path, players);
  if (first < 0 || again < 0) return;
  size_t characters = 0;
  double floorMs = ReadAndDecodeMs(path, characters);
  for (int run = 0; run < 2; ++run) floorMs = std::min(floorMs, ReadAndDecodeMs(path, characters));
  Say(L"    open-to-ready under Wine: %.0f ms (%d players; opening it again over itself: %.0f ms)", first, players,
      again);
  Say(L"    floor, reading the file whole and decoding every in-game name once (%u characters): %.1f ms",
      static_cast<unsigned>(characters), floorMs);
}

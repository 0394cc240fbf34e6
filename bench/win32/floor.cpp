// zelt_floor: the least a Win32 program can do for what the editor does on
// File > Open and on a change of the nationality filter, timed beside the
// editor by bench_wine under Wine.
//
// Its window has the editor's three browsing controls, made from the
// editor's control table with the same font. Command 101 runs the same open
// dialog, reads the file with one read, fills the nationality filter (253
// items), the players list (every player's in-game name) and the team
// chooser (every team's stored name), each with redraw off and its storage
// reserved, and shows the same task-modal box. A change of the filter
// refills the players list with that nationality's players, or all of them,
// from the names decoded on opening: the refill is the fill alone.
#include <windows.h>
#include <commdlg.h>

#include <string>
#include <vector>

#include "app/control_table.h"
#include "file_facts.h"
#include "platform/file.h"

namespace {

const wchar_t FloorWindowClass[] = L"ZeltFloorWindow";
constexpr int NationalityFilter = 300, PlayersList = 301, TeamChooser = 302;

// The file last opened: every player's name and nationality item.
std::vector<std::wstring> PlayerNames;
std::vector<int> PlayerNationalities;

struct ListMessages {
  UINT reset, initStorage, add;
};
const ListMessages ListBox = {LB_RESETCONTENT, LB_INITSTORAGE, LB_ADDSTRING};
const ListMessages ComboBox = {CB_RESETCONTENT, CB_INITSTORAGE, CB_ADDSTRING};

void Fill(HWND window, int id, const ListMessages& messages, const std::vector<const std::wstring*>& items) {
  HWND list = GetDlgItem(window, id);
  SendMessageW(list, WM_SETREDRAW, FALSE, 0);
  SendMessageW(list, messages.reset, 0, 0);
  size_t bytes = 0;
  for (const std::wstring* item : items) bytes += (item->size() + 1) * sizeof(wchar_t);
  SendMessageW(list, messages.initStorage, items.size(), static_cast<LPARAM>(bytes));
  for (const std::wstring* item : items) SendMessageW(list, messages.add, 0, reinterpret_cast<LPARAM>(item->c_str()));
  SendMessageW(list, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(list, NULL, TRUE);
}

void Fill(HWND window, int id, const ListMessages& messages, const std::vector<std::wstring>& items) {
  std::vector<const std::wstring*> all;
  for (const std::wstring& item : items) all.push_back(&item);
  Fill(window, id, messages, all);
}

void FillPlayers(HWND window, int nationalityItem) {
  std::vector<const std::wstring*> names;
  for (size_t player = 0; player < PlayerNames.size(); ++player) {
    if (nationalityItem == NationalityItems - 1 || PlayerNationalities[player] == nationalityItem)
      names.push_back(&PlayerNames[player]);
  }
  Fill(window, PlayersList, ListBox, names);
}

void Open(HWND window) {
  wchar_t path[MAX_PATH] = L"";
  OPENFILENAMEW request = {};
  request.lStructSize = OPENFILENAME_SIZE_VERSION_400W;
  request.hwndOwner = window;
  request.lpstrFilter = L"PES2014 option file\0decrypted_EDIT.bin\0All files (*.*)\0*.*\0";
  request.nFilterIndex = 1;
  request.lpstrFile = path;
  request.nMaxFile = MAX_PATH;
  request.lpstrTitle = L"Select Option File ...";
  request.lpstrDefExt = L"bin";
  request.Flags = OFN_HIDEREADONLY | OFN_FILEMUSTEXIST | OFN_EXPLORER;
  std::vector<uint8_t> image;
  if (!GetOpenFileNameW(&request) || !File_ReadAll(reinterpret_cast<const char16_t*>(path), image)) return;
  PlayerNames.clear();
  PlayerNationalities.clear();
  for (int player = 0, players = PlayersIn(image); player < players; ++player) {
    PlayerNames.push_back(InGameNameIn(image, player));
    PlayerNationalities.push_back(NationalityItemOf(image, player));
  }

  std::vector<std::wstring> items;
  for (int item = 0; item < NationalityItems; ++item) items.push_back(NationalityItem(item));
  Fill(window, NationalityFilter, ComboBox, items);
  SendDlgItemMessageW(window, NationalityFilter, CB_SETCURSEL, NationalityItems - 1, 0);
  FillPlayers(window, NationalityItems - 1);
  items.clear();
  for (int team = 0, teams = TeamsIn(image); team < teams; ++team) items.push_back(TeamNameIn(image, team));
  Fill(window, TeamChooser, ComboBox, items);
  MessageBoxW(NULL, L"OF successfully loaded", L"Load OF", MB_TASKMODAL | MB_ICONINFORMATION);
}

void CreateControls(HWND window, HINSTANCE instance) {
  HFONT font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  for (const ControlSpec& spec : MainControls) {
    if (spec.id != NationalityFilter && spec.id != PlayersList && spec.id != TeamChooser) continue;
    HWND control = CreateWindowExW(0, spec.controlClass == ClassComboBox ? L"COMBOBOX" : L"LISTBOX", L"",
                                   spec.style, spec.x, spec.y, spec.width, spec.height, window,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(spec.id)), instance, NULL);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  }
}

LRESULT CALLBACK FloorProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      CreateControls(window, reinterpret_cast<CREATESTRUCTW*>(lParam)->hInstance);
      return 0;
    case WM_COMMAND:
      if (LOWORD(wParam) == MenuOpen) Open(window);
      if (LOWORD(wParam) == NationalityFilter && HIWORD(wParam) == CBN_SELCHANGE)
        FillPlayers(window, static_cast<int>(SendDlgItemMessageW(window, NationalityFilter, CB_GETCURSEL, 0, 0)));
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showState) {
  WNDCLASSEXW windowClass = {};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = FloorProcedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(NULL, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
  windowClass.lpszClassName = FloorWindowClass;
  if (!RegisterClassExW(&windowClass)) return 1;
  HWND window = CreateWindowExW(0, FloorWindowClass, L"zelt_floor", WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 10, 10,
                                800, 600, NULL, NULL, instance, NULL);
  if (window == NULL) return 1;
  ShowWindow(window, showState);
  UpdateWindow(window);
  MSG message = {};
  while (GetMessageW(&message, NULL, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}

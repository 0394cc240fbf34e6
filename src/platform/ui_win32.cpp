// The user interface on Win32: each function of the port is the standard
// message or call on the real control, found by its id in its window.
#include "platform/ui.h"

#include <windows.h>
#include <commdlg.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ui_win32.h"

// Windows' wide characters are UTF-16 units, so the core's texts are passed
// through as they are.
static_assert(sizeof(wchar_t) == sizeof(char16_t), "wchar_t must be a UTF-16 unit");

static const wchar_t* Wide(const char16_t* text) { return reinterpret_cast<const wchar_t*>(text); }
static wchar_t* Wide(char16_t* text) { return reinterpret_cast<wchar_t*>(text); }
static HWND WindowOf(UiWindow w) { return reinterpret_cast<HWND>(w); }
static UiWindow UiWindowOf(HWND window) { return reinterpret_cast<UiWindow>(window); }
static HWND ControlOf(UiWindow w, int id) { return GetDlgItem(WindowOf(w), id); }

UiWindow UI_Main() { return UiWindowOf(hWnd); }

// ---- texts and states --------------------------------------------------

// Whether a static control shows `text` already. Its text is read in this
// process; setting one asks the window server to store it and to repaint.
// Edits and combo boxes are always set: an edit reports every text set into
// it (EN_CHANGE), and the window's commands react to that.
static bool StaticShows(HWND control, const char16_t* text) {
  wchar_t name[16] = L"";
  if (GetClassNameW(control, name, 16) == 0 || lstrcmpiW(name, L"Static") != 0) return false;
  const size_t length = lstrlenW(Wide(text));
  if (static_cast<size_t>(SendMessageW(control, WM_GETTEXTLENGTH, 0, 0)) != length) return false;
  std::vector<wchar_t> shown(length + 1, L'\0');
  SendMessageW(control, WM_GETTEXT, length + 1, reinterpret_cast<LPARAM>(shown.data()));
  return lstrcmpW(shown.data(), Wide(text)) == 0;
}

// The player panel sets a dozen texts for every player shown, and many of
// them stay as they were (the labels of his class, an empty OF2 line): those
// are left alone.
void UI_SetText(UiWindow w, int id, const char16_t* text) {
  HWND control = ControlOf(w, id);
  if (StaticShows(control, text)) return;
  SendMessageW(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Wide(text)));
}

std::u16string UI_GetText(UiWindow w, int id, int bufferUnits) {
  if (bufferUnits <= 0) return std::u16string();
  std::vector<wchar_t> buffer(bufferUnits, L'\0');
  LRESULT length = SendMessageW(ControlOf(w, id), WM_GETTEXT, bufferUnits,
                                reinterpret_cast<LPARAM>(buffer.data()));
  if (length <= 0) return std::u16string();
  return std::u16string(reinterpret_cast<const char16_t*>(buffer.data()), static_cast<size_t>(length));
}

void UI_Enable(UiWindow w, int id, bool enabled) { EnableWindow(ControlOf(w, id), enabled ? TRUE : FALSE); }

bool UI_IsEnabled(UiWindow w, int id) { return IsWindowEnabled(ControlOf(w, id)) != FALSE; }

// ---- list boxes and combo boxes ----------------------------------------

// The same operations carry different message numbers on the two kinds of
// list; a control's window class decides which set applies.
struct ListMessages {
  UINT reset, add, insert, remove, count, textLength, text, getSelection, setSelection, initStorage,
      limitText;
};

static const ListMessages ListBoxMessages = {
    LB_RESETCONTENT, LB_ADDSTRING, LB_INSERTSTRING, LB_DELETESTRING, LB_GETCOUNT, LB_GETTEXTLEN,
    LB_GETTEXT,      LB_GETCURSEL, LB_SETCURSEL,    LB_INITSTORAGE,  0};
static const ListMessages ComboBoxMessages = {
    CB_RESETCONTENT, CB_ADDSTRING, CB_INSERTSTRING, CB_DELETESTRING, CB_GETCOUNT, CB_GETLBTEXTLEN,
    CB_GETLBTEXT,    CB_GETCURSEL, CB_SETCURSEL,    CB_INITSTORAGE,  CB_LIMITTEXT};

// Null for a control that is neither (or does not exist).
static const ListMessages* ListMessagesOf(HWND control) {
  wchar_t name[16] = L"";
  if (control == NULL || GetClassNameW(control, name, 16) == 0) return nullptr;
  if (lstrcmpiW(name, L"ListBox") == 0) return &ListBoxMessages;
  if (lstrcmpiW(name, L"ComboBox") == 0) return &ComboBoxMessages;
  return nullptr;
}

// A list control found by its id for one operation, with the messages of its
// class. Finding it asks the window server, so an operation on many items
// finds it once; no operation keeps it for the next.
struct ListControl {
  HWND handle;
  const ListMessages* messages;  // null: not a list

  // A control that is not a list answers -1, as a list does for an invalid
  // request.
  LRESULT Send(UINT ListMessages::*message, WPARAM wParam, LPARAM lParam) const {
    if (messages == nullptr) return -1;
    return SendMessageW(handle, messages->*message, wParam, lParam);
  }
};

static ListControl ListOf(UiWindow w, int id) {
  HWND control = ControlOf(w, id);
  return {control, ListMessagesOf(control)};
}

static LRESULT SendList(UiWindow w, int id, UINT ListMessages::*message, WPARAM wParam, LPARAM lParam) {
  return ListOf(w, id).Send(message, wParam, lParam);
}

void UI_SetTextLimit(UiWindow w, int id, int units) {
  const ListControl control = ListOf(w, id);
  UINT limit = control.messages != nullptr && control.messages->limitText != 0 ? control.messages->limitText
                                                                                : EM_LIMITTEXT;
  SendMessageW(control.handle, limit, static_cast<WPARAM>(units), 0);
}

void UI_ListReset(UiWindow w, int id) { SendList(w, id, &ListMessages::reset, 0, 0); }

void UI_ListAdd(UiWindow w, int id, const char16_t* text) {
  SendList(w, id, &ListMessages::add, 0, reinterpret_cast<LPARAM>(Wide(text)));
}

void UI_ListInsert(UiWindow w, int id, int index, const char16_t* text) {
  SendList(w, id, &ListMessages::insert, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(Wide(text)));
}

void UI_ListDelete(UiWindow w, int id, int index) {
  SendList(w, id, &ListMessages::remove, static_cast<WPARAM>(index), 0);
}

int UI_ListCount(UiWindow w, int id) {
  LRESULT count = SendList(w, id, &ListMessages::count, 0, 0);
  return count < 0 ? 0 : static_cast<int>(count);
}

static std::u16string ItemText(const ListControl& list, int index) {
  LRESULT length = list.Send(&ListMessages::textLength, static_cast<WPARAM>(index), 0);
  if (length <= 0) return std::u16string();
  std::vector<wchar_t> buffer(static_cast<size_t>(length) + 1, L'\0');
  LRESULT copied = list.Send(&ListMessages::text, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer.data()));
  if (copied <= 0) return std::u16string();
  return std::u16string(reinterpret_cast<const char16_t*>(buffer.data()), static_cast<size_t>(copied));
}

std::u16string UI_ListText(UiWindow w, int id, int index) { return ItemText(ListOf(w, id), index); }

std::vector<std::u16string> UI_ListTexts(UiWindow w, int id, const std::vector<int>& indices) {
  const ListControl list = ListOf(w, id);
  std::vector<std::u16string> texts;
  for (int index : indices) texts.push_back(ItemText(list, index));
  return texts;
}

int UI_GetSel(UiWindow w, int id) {
  LRESULT selection = SendList(w, id, &ListMessages::getSelection, 0, 0);
  return selection < 0 ? -1 : static_cast<int>(selection);
}

void UI_SetSel(UiWindow w, int id, int index) {
  SendList(w, id, &ListMessages::setSelection, static_cast<WPARAM>(index), 0);
}

// A visible list repaints after every insertion; with thousands of items
// that takes minutes, so redrawing is off until the fill ends. The list's
// storage is reserved for the whole fill at once.
void UI_ListFill(UiWindow w, int id, const UiItems& items) {
  const ListControl list = ListOf(w, id);
  if (list.messages == nullptr) return;
  SendMessageW(list.handle, WM_SETREDRAW, FALSE, 0);
  list.Send(&ListMessages::reset, 0, 0);  // before the reservation, which a reset would free
  const std::u16string& texts = items.texts;
  if (items.count > 0)
    list.Send(&ListMessages::initStorage, static_cast<WPARAM>(items.count),
              static_cast<LPARAM>(texts.size() * sizeof(char16_t)));
  // Each text ends at its zero unit; the string's own terminator ends the last.
  for (size_t start = 0, added = 0; start < texts.size() && added < static_cast<size_t>(items.count); ++added) {
    list.Send(&ListMessages::add, 0, reinterpret_cast<LPARAM>(Wide(texts.c_str() + start)));
    start = std::min(texts.find(u'\0', start), texts.size()) + 1;
  }
  SendMessageW(list.handle, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(list.handle, NULL, TRUE);
}

// ---- menu ----------------------------------------------------------------

void UI_EnableMenuItem(int id, bool enabled) {
  EnableMenuItem(GetMenu(hWnd), static_cast<UINT>(id), MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
}

bool UI_IsMenuItemEnabled(int id) {
  UINT state = GetMenuState(GetMenu(hWnd), static_cast<UINT>(id), MF_BYCOMMAND);
  return state != static_cast<UINT>(-1) && (state & (MF_GRAYED | MF_DISABLED)) == 0;
}

// ---- boxes and dialogs ---------------------------------------------------

int UI_MessageBox(bool owned, const char16_t* text, const char16_t* caption, unsigned flags) {
  return MessageBoxW(owned ? hWnd : NULL, Wide(text), Wide(caption), flags);
}

// The filter is a list of zero-terminated strings ended by an empty one.
// The pairs end at the first missing part: the exports offer one pair only.
static std::wstring FilterText(const UiFileDialog& dialog) {
  std::wstring filter;
  for (const char16_t* part : dialog.filter) {
    if (part == nullptr) break;
    filter += Wide(part);
    filter += L'\0';
  }
  filter += L'\0';
  return filter;
}

bool UI_FileDialog(const UiFileDialog& dialog, char16_t* path, int pathUnits) {
  std::wstring filter = FilterText(dialog);
  OPENFILENAMEW request;
  ZeroMemory(&request, sizeof request);
  // The classic 76-byte structure: the dialog looks the same on every
  // version of Windows and has no places bar.
  request.lStructSize = OPENFILENAME_SIZE_VERSION_400W;
  request.hwndOwner = hWnd;
  request.lpstrFilter = filter.c_str();
  request.nFilterIndex = 1;
  request.lpstrFile = Wide(path);
  request.nMaxFile = static_cast<DWORD>(pathUnits);
  request.lpstrTitle = Wide(dialog.title);
  request.lpstrDefExt = Wide(dialog.defaultExtension);
  request.Flags = dialog.flags;
  BOOL chosen = dialog.save ? GetSaveFileNameW(&request) : GetOpenFileNameW(&request);
  return chosen != FALSE;
}

// The callbacks of the dialog that is open; saved and restored around each
// run so that a dialog opened from a dialog cannot lose its caller's.
static void (*DialogInit)(UiWindow dialog) = nullptr;
static void (*DialogCommand)(UiWindow dialog, int id) = nullptr;

// The dialog procedure. The real-name search dialog is the one dialog the
// editor runs; what it does on opening and on its commands is the core's
// (F_SearchDialogInit, F_SearchDialogCommand), handed in by UI_RunDialog.
// No IDOK or IDCANCEL handling: Enter and Escape leave the dialog open, and
// only the close box, the system menu or Alt+F4 close it.
static INT_PTR CALLBACK F_WinProcRealNameSearcher(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      if (DialogInit != nullptr) DialogInit(UiWindowOf(dialog));
      return FALSE;  // leave the focus where the dialog manager put it
    case WM_COMMAND:
      if (DialogCommand != nullptr) DialogCommand(UiWindowOf(dialog), LOWORD(wParam));
      return TRUE;
    case WM_CLOSE:
      EndDialog(dialog, 0);
      return FALSE;
    default:
      return FALSE;
  }
}

void UI_RunDialog(const char16_t* templateName, void (*onInit)(UiWindow dialog),
                  void (*onCommand)(UiWindow dialog, int id)) {
  void (*callerInit)(UiWindow) = DialogInit;
  void (*callerCommand)(UiWindow, int) = DialogCommand;
  DialogInit = onInit;
  DialogCommand = onCommand;
  DialogBoxParamW(hInstance, Wide(templateName), hWnd, F_WinProcRealNameSearcher, 0);
  DialogInit = callerInit;
  DialogCommand = callerCommand;
}

// The posted close request arrives before the quit message, so the close
// handler still runs (and frees the images) before the loop ends.
void UI_PostCloseAndQuit(int exitCode) {
  PostMessageW(hWnd, WM_CLOSE, 0, 0);
  PostQuitMessage(exitCode);
}

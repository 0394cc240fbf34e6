/*
 * Controls the editor process for the checks: it starts and ends one process, finds the main
 * window and dialogs among that process's top-level windows, reads controls through messages sent
 * with a deadline, and acts as a user by posting messages or by sending real key input. Process,
 * Main and ProbeHookHandle are shared by every function here. Editor_SetPath comes first, then
 * StartEditor, which sets Main for every later read or action. Menu states come from a hook
 * library placed on the editor's thread, which answers to a message-only window of the driver.
 * Pictures are taken as BMP files and turned into PNG by a Linux shell started through Wine.
 */
#include "editor.h"

#include <iterator>

#include "probe/probe.h"

const wchar_t EditorWindowClass[] = L"ClaseVentanaEstiloZELT14";

static std::wstring EditorPath;
// StartEditor looks for a visible window of this class in the started process; Editor_SetPath
// replaces it.
static const wchar_t* MainWindowClass = EditorWindowClass;
// Zeroed whenever no editor is running; a null hProcess is how EditorWindows, EditorRunning and
// WaitForExit tell that none is running.
static PROCESS_INFORMATION Process = {};
// Set by StartEditor and cleared by EndEditor; reads, posted commands and RectInMain are relative
// to it.
static HWND Main = NULL;
static HHOOK ProbeHookHandle = NULL;  // the menu probe on the editor's thread

// The dialog class, which message boxes and the common file dialogs also use, so EditorDialogs
// finds all of them.
static const wchar_t DialogClass[] = L"#32770";
// How long one send waits for the editor's thread before giving up.
static const UINT SendTimeoutMs = 5000;

void Editor_SetPath(const std::wstring& path, const wchar_t* mainWindowClass) {
  EditorPath = path;
  MainWindowClass = mainWindowClass;
}
const std::wstring& Editor_Path() { return EditorPath; }

// ---- reading windows -----------------------------------------------------

// SendMessage with a deadline; false when the editor did not answer.
static bool SendTimed(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  DWORD_PTR answer = 0;
  // A blocked or hung editor thread makes this return 0 after the deadline, and result is then
  // left untouched.
  if (!SendMessageTimeoutW(window, message, wParam, lParam, SMTO_NORMAL, SendTimeoutMs, &answer)) return false;
  result = static_cast<LRESULT>(answer);
  return true;
}

// Callers pick `otherwise` so that it cannot be a real answer, such as -1 for a count or a length.
LRESULT Ask(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT otherwise) {
  LRESULT result;
  return SendTimed(window, message, wParam, lParam, result) ? result : otherwise;
}

std::wstring ClassOf(HWND window) {
  wchar_t name[256] = L"";
  GetClassNameW(window, name, 256);
  return name;
}

static bool IsClass(HWND window, const wchar_t* name) { return lstrcmpiW(ClassOf(window).c_str(), name) == 0; }

std::wstring TextOf(HWND window) {
  // A timeout gives -1, so both no answer and empty text end in an empty string.
  LRESULT length = Ask(window, WM_GETTEXTLENGTH, 0, 0, -1);
  if (length <= 0) return std::wstring();
  // One extra character for the terminator that WM_GETTEXT writes; for a length of 5 the buffer
  // holds 6 and 5 are copied.
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  LRESULT copied = Ask(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(&text[0]), 0);
  // The copied count excludes the terminator, so the resize drops it, along with any slack if the
  // text got shorter between the two sends.
  text.resize(copied > 0 ? static_cast<size_t>(copied) : 0);
  return text;
}

DWORD StyleOf(HWND window) { return static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE)); }

RECT RectInMain(HWND window) {
  RECT rect = {};
  GetWindowRect(window, &rect);
  // Both corners go from screen coordinates to the main window's client coordinates, the
  // coordinates the control table uses.
  MapWindowPoints(NULL, Main, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

int ItemCount(HWND list) {
  // Combo boxes and list boxes answer different messages, so the class picks the set.
  UINT message = IsClass(list, L"ComboBox") ? CB_GETCOUNT : LB_GETCOUNT;
  return static_cast<int>(Ask(list, message, 0, 0, -1));
}

std::wstring ItemText(HWND list, int index) {
  bool combo = IsClass(list, L"ComboBox");
  // An index out of range gives -1, which also ends in an empty string.
  LRESULT length = Ask(list, combo ? CB_GETLBTEXTLEN : LB_GETTEXTLEN, index, 0, -1);
  if (length <= 0) return std::wstring();
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  LRESULT copied = Ask(list, combo ? CB_GETLBTEXT : LB_GETTEXT, index, reinterpret_cast<LPARAM>(&text[0]), 0);
  text.resize(copied > 0 ? static_cast<size_t>(copied) : 0);
  return text;
}

bool EditorIdle() {
  LRESULT ignored;
  // WM_NULL does nothing; the send succeeds only if the editor's thread gets to retrieve messages
  // within the deadline.
  return SendTimed(Main, WM_NULL, 0, 0, ignored);
}

HWND MainWindow() { return Main; }

HWND Control(int id) { return GetDlgItem(Main, id); }

// ---- the process -------------------------------------------------------------

struct WindowSearch {
  // The filter and the result, carried through EnumWindows' parameter into CollectWindow.
  DWORD processId;
  const wchar_t* className;
  bool visibleOnly;
  std::vector<HWND> found;
};

static BOOL CALLBACK CollectWindow(HWND window, LPARAM parameter) {
  WindowSearch* search = reinterpret_cast<WindowSearch*>(parameter);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner == search->processId && (!search->visibleOnly || IsWindowVisible(window)) &&
      IsClass(window, search->className))
    search->found.push_back(window);
  // TRUE keeps the enumeration going, so every matching window is collected.
  return TRUE;
}

// Top-level windows of the editor's process with this class.
static std::vector<HWND> EditorWindows(const wchar_t* className, bool visibleOnly = true) {
  WindowSearch search{Process.dwProcessId, className, visibleOnly, {}};
  // Without a process nothing is enumerated and the list is empty.
  if (Process.hProcess != NULL) EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}


bool EditorRunning() {
  // A zero timeout only polls: WAIT_TIMEOUT means the process has not ended.
  return Process.hProcess != NULL && WaitForSingleObject(Process.hProcess, 0) == WAIT_TIMEOUT;
}

bool StartEditor() {
  // Any earlier editor is ended first, so each check gets a fresh process.
  EndEditor();
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  // The command line is the quoted path; CreateProcessW needs it writable, hence the non-const
  // string.
  std::wstring commandLine = L"\"" + EditorPath + L"\"";
  if (!CreateProcessW(EditorPath.c_str(), &commandLine[0], NULL, NULL, FALSE, 0, NULL, NULL, &startup,
                      &Process)) {
    Fail(L"cannot start %ls (error %lu)", EditorPath.c_str(), GetLastError());
    Process = {};
    return false;
  }
  // The result is ignored; the window search below decides whether the start worked.
  WaitForInputIdle(Process.hProcess, PromptMs);
  // Main is set inside the poll, so it already holds the first visible window found when the wait
  // ends.
  bool shown = WaitUntil(PromptMs, [] {
    std::vector<HWND> windows = EditorWindows(MainWindowClass);
    Main = windows.empty() ? NULL : windows.front();
    return Main != NULL;
  });
  if (!shown) {
    Fail(L"no visible window of class %ls appeared", MainWindowClass);
    return false;
  }
  return Expect(EditorIdle(), L"the main window does not answer messages");
}

void EndEditor() {
  // The hook belongs to the old editor's thread; clearing the handle makes the next InstallProbe
  // hook the new editor.
  if (ProbeHookHandle != NULL) UnhookWindowsHookEx(ProbeHookHandle);
  ProbeHookHandle = NULL;
  if (Process.hProcess != NULL) {
    // Only ever the process this driver started.
    if (EditorRunning()) TerminateProcess(Process.hProcess, 1);
    // Waits up to PromptMs for the process to end before closing its handles.
    WaitForSingleObject(Process.hProcess, PromptMs);
    CloseHandle(Process.hProcess);
    CloseHandle(Process.hThread);
  }
  Process = {};
  Main = NULL;
}

bool WaitForExit(DWORD timeoutMs, DWORD& exitCode) {
  // Returns false when there is no process or it has not ended within timeoutMs; exitCode is
  // written only on success.
  if (Process.hProcess == NULL || WaitForSingleObject(Process.hProcess, timeoutMs) != WAIT_OBJECT_0) return false;
  return GetExitCodeProcess(Process.hProcess, &exitCode) != FALSE;
}

// ---- user actions --------------------------------------------------------------

void PostMenuCommand(int id) { PostMessageW(Main, WM_COMMAND, MAKEWPARAM(id, 0), 0); }

// The same system command as the close box, so the window takes its normal closing path.
void PostCloseBox(HWND window) { PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0); }

// Posted, not sent: a click that opens a modal dialog would hold a send until that dialog closed.
void ClickButton(int id, HWND window) { PostMessageW(GetDlgItem(window, id), BM_CLICK, 0, 0); }

bool SetTextOf(int id, const std::wstring& text, HWND window) {
  LRESULT ignored;
  return SendTimed(GetDlgItem(window, id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()), ignored);
}

// CB_SETCURSEL and LB_SETCURSEL do not notify the owner, so the SELCHANGE notification a user's
// choice would bring is sent by hand; both are sends, so the owner has handled them on return.
bool SelectItem(int id, int index, HWND window) {
  HWND list = GetDlgItem(window, id);
  bool combo = IsClass(list, L"ComboBox");
  LRESULT ignored;
  if (!SendTimed(list, combo ? CB_SETCURSEL : LB_SETCURSEL, index, 0, ignored)) return false;
  WPARAM command = MAKEWPARAM(id, combo ? CBN_SELCHANGE : LBN_SELCHANGE);
  return SendTimed(window, WM_COMMAND, command, reinterpret_cast<LPARAM>(list), ignored);
}

void PostKey(HWND window, WORD key) {
  // The scan code goes in bits 16 to 23, and the repeat count of 1 in the low word.
  const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)) << 16;
  PostMessageW(window, WM_KEYDOWN, key, scan | 1);
  PostMessageW(window, WM_KEYUP, key, scan | 1 | 0xC0000000);  // previous state down, key released
}

void PostChars(HWND window, const std::wstring& text) {
  // The lParam of 1 is a repeat count of one; posted messages are queued in order, so characters
  // and keys posted one after another are read in that order.
  for (wchar_t c : text) PostMessageW(window, WM_CHAR, c, 1);
}

static INPUT KeyInput(WORD key, DWORD flags) {
  INPUT input = {};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
  input.ki.dwFlags = flags;
  return input;
}

// SendInput reaches only the foreground window, so the main window is brought to the front first.
bool PressKeys(std::initializer_list<WORD> chord) {
  SetForegroundWindow(Main);
  if (!WaitUntil(PromptMs, [] { return GetForegroundWindow() == Main; })) {
    Fail(L"the main window does not come to the front for keyboard input");
    return false;
  }
  std::vector<INPUT> inputs;
  for (WORD key : chord) inputs.push_back(KeyInput(key, 0));
  // Releases come in reverse order: for Ctrl and S this gives Ctrl down, S down, S up, Ctrl up.
  for (auto key = std::rbegin(chord); key != std::rend(chord); ++key) inputs.push_back(KeyInput(*key, KEYEVENTF_KEYUP));
  // SendInput returns how many events it inserted; fewer than asked means the input was blocked.
  UINT sent = SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
  return Expect(sent == inputs.size(), L"SendInput sent %u of %u key events", sent,
                static_cast<unsigned>(inputs.size()));
}

// ---- dialogs -------------------------------------------------------------------

std::vector<HWND> EditorDialogs() { return EditorWindows(DialogClass); }

// A null caption matches any dialog and `besides` is never matched; if several match, the last one
// enumerated wins. Returns null on timeout.
HWND WaitForDialog(const wchar_t* caption, DWORD timeoutMs, HWND besides) {
  HWND found = NULL;
  WaitUntil(timeoutMs, [&] {
    for (HWND dialog : EditorDialogs())
      if (dialog != besides && (caption == nullptr || TextOf(dialog) == caption)) found = dialog;
    return found != NULL;
  });
  return found;
}

bool WaitForDialogGone(HWND dialog, DWORD timeoutMs) {
  // A dialog counts as gone once it is destroyed or hidden.
  return WaitUntil(timeoutMs, [&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); });
}

// 0xFFFF is the id of a message box's text control.
std::wstring BoxText(HWND box) { return TextOf(GetDlgItem(box, 0xFFFF)); }

bool PressDialogButton(HWND dialog, int button) {
  // Posted with the button's handle, as a real click would notify, so a handler that opens its own
  // modal loop does not block the driver.
  PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, button)));
  return Expect(WaitForDialogGone(dialog), L"dialog \"%ls\" still open after pressing button %d",
                TextOf(dialog).c_str(), button);
}

bool AnswerBox(const wchar_t* caption, int button, std::wstring* text) {
  HWND box = WaitForDialog(caption);
  if (!Expect(box != NULL, L"no message box \"%ls\" appeared", caption)) return false;
  // The text is read before the press, while the box still exists.
  if (text != nullptr) *text = BoxText(box);
  return PressDialogButton(box, button);
}

static BOOL CALLBACK FindEdit(HWND window, LPARAM parameter) {
  if (!IsClass(window, L"Edit")) return TRUE;
  *reinterpret_cast<HWND*>(parameter) = window;
  // FALSE stops at the first Edit found; EnumChildWindows also goes into grandchildren, such as a
  // combo box's field.
  return FALSE;
}

HWND EditInside(HWND window) {
  HWND field = NULL;
  if (window != NULL) EnumChildWindows(window, FindEdit, reinterpret_cast<LPARAM>(&field));
  return field;
}

// The file name field: an Edit inside the ComboBoxEx 0x47C of the explorer
// style dialog, or the plain Edit 0x480 of older templates.
static HWND FileNameField(HWND dialog) {
  HWND field = EditInside(GetDlgItem(dialog, 0x47C));
  // Without 0x47C, GetDlgItem gives null and EditInside returns null, so the older id is tried.
  return field != NULL ? field : GetDlgItem(dialog, 0x480);
}

// Waits for the file dialog titled `title` and types `path` as its file
// name; the dialog, or null (with a failure) when there is none.
static HWND TypeFileName(const wchar_t* title, const std::wstring& path) {
  HWND dialog = WaitForDialog(title);
  if (!Expect(dialog != NULL, L"no file dialog \"%ls\" appeared", title)) return NULL;
  HWND field = FileNameField(dialog);
  if (!Expect(field != NULL, L"file dialog \"%ls\" has no file name field", title)) return NULL;
  LRESULT ignored;
  SendTimed(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()), ignored);
  return dialog;
}

bool OpenFileThroughDialog(const wchar_t* title, const std::wstring& path) {
  HWND dialog = TypeFileName(title, path);
  return dialog != NULL && PressDialogButton(dialog, IDOK);
}

bool SaveFileThroughDialog(const wchar_t* title, const std::wstring& path, bool replacing) {
  HWND dialog = TypeFileName(title, path);
  if (dialog == NULL) return false;
  // A new file name needs no question, so OK alone closes the dialog.
  if (!replacing) return PressDialogButton(dialog, IDOK);
  // The dialog stays open behind its question, which carries its title.
  PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK)));
  // The question carries the file dialog's title, so the file dialog itself is excluded.
  HWND question = WaitForDialog(title, PromptMs, dialog);
  if (!Expect(question != NULL, L"\"%ls\" did not ask before replacing %ls", title, path.c_str()) ||
      !PressDialogButton(question, IDYES))
    return false;
  return Expect(WaitForDialogGone(dialog), L"file dialog \"%ls\" still open after replacing was confirmed", title);
}

std::wstring FileNameIn(HWND fileDialog) { return TextOf(FileNameField(fileDialog)); }

double TimedOpenToBox(const wchar_t* title, const std::wstring& path, const wchar_t* boxCaption, DWORD timeoutMs,
                      HWND& box) {
  HWND dialog = TypeFileName(title, path);
  if (dialog == NULL) return -1;
  // Timing starts just before OK is posted and ends when polling finds the box, so it includes up
  // to one polling interval. -1 means no file dialog or no box appeared.
  const LARGE_INTEGER start = Now();
  PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK)));
  box = WaitForDialog(boxCaption, timeoutMs);
  const double elapsed = MsSince(start);
  return Expect(box != NULL, L"no \"%ls\" box appeared", boxCaption) ? elapsed : -1;
}

bool CancelFileDialog(const wchar_t* title) {
  HWND dialog = WaitForDialog(title);
  if (!Expect(dialog != NULL, L"no file dialog \"%ls\" appeared", title)) return false;
  return PressDialogButton(dialog, IDCANCEL);
}

// ---- the menu probe ---------------------------------------------------------------

static UINT ProbeMessage() {
  // Registered once and kept; the probe library registers the same name, so both sides get the
  // same message number.
  static const UINT message = RegisterWindowMessageW(ProbeMessageName);
  return message;
}

// The driver's window for the probe's answers (a message-only window).
static HWND AnswerWindow() {
  // Created once on first use with HWND_MESSAGE as parent: it is never shown and only receives the
  // probe's posted answers.
  static HWND window = CreateWindowExW(0, L"STATIC", NULL, 0, 0, 0, 0, 0, HWND_MESSAGE, NULL, NULL, NULL);
  return window;
}

static bool InstallProbe() {
  if (ProbeHookHandle != NULL) return true;
  // Loaded once and kept for every later editor.
  static HMODULE library = LoadLibraryW((DriverFolder() + ProbeLibraryName).c_str());
  // GetProcAddress knows no signatures; the detour through void* says so.
  FARPROC found = library != NULL ? GetProcAddress(library, ProbeHookName) : nullptr;
  HOOKPROC hook = reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(found));
  if (!Expect(hook != nullptr, L"the menu probe %ls cannot be loaded", ProbeLibraryName)) return false;
  DWORD thread = GetWindowThreadProcessId(Main, NULL);
  // A WH_GETMESSAGE hook on the editor's thread runs inside the editor whenever that thread
  // retrieves messages, which lets the probe read the menu there.
  ProbeHookHandle = SetWindowsHookExW(WH_GETMESSAGE, hook, library, thread);
  return Expect(ProbeHookHandle != NULL, L"the menu probe cannot hook the editor (error %lu)", GetLastError());
}

bool MenuItemState(int id, UINT& state) {
  if (!InstallProbe() || AnswerWindow() == NULL) return false;
  // The item id goes in wParam and the window for the answer in lParam.
  PostMessageW(Main, ProbeMessage(), static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(AnswerWindow()));
  bool answered = WaitUntil(PromptMs, [&] {
    MSG answer;
    // Only probe answers are removed; an answer for another id, such as one arriving after an
    // earlier timeout, is dropped.
    while (PeekMessageW(&answer, AnswerWindow(), ProbeMessage(), ProbeMessage(), PM_REMOVE))
      if (answer.wParam == static_cast<WPARAM>(id)) {
        state = static_cast<UINT>(answer.lParam);
        return true;
      }
    return false;
  });
  return Expect(answered, L"the menu probe did not answer for item %d", id);
}

// ---- pictures --------------------------------------------------------------------

std::wstring WindowsPathOf(const std::wstring& unixPath) {
  // Wine's Z: drive is the Linux root: /tmp/a.png becomes Z:\tmp\a.png.
  std::wstring path = L"Z:" + unixPath;
  for (wchar_t& c : path)
    if (c == L'/') c = L'\\';
  return path;
}

// The screen as Wine composes it, as a 24-bit BMP file. (The X server's own
// picture of the root window shows Wine's dialogs black, since they use a
// visual of their own.)
static bool SaveScreenAsBmp(const std::wstring& path) {
  const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
  BITMAPINFOHEADER header = {};
  header.biSize = sizeof header;
  header.biWidth = width;
  // A positive height means bottom-up rows, so the bits can be written out as they are.
  header.biHeight = height;  // rows bottom-up, as BMP files keep them
  header.biPlanes = 1;
  header.biBitCount = 24;
  header.biCompression = BI_RGB;
  void* bits = nullptr;
  HDC screen = GetDC(NULL);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateDIBSection(screen, reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS, &bits, NULL, 0);
  bool ok = bitmap != NULL;
  if (ok) {
    HGDIOBJ previous = SelectObject(memory, bitmap);
    ok = BitBlt(memory, 0, 0, width, height, screen, 0, 0, SRCCOPY) != FALSE;
    // Makes sure the copy into the section's bits is done before WriteFile reads them.
    GdiFlush();
    SelectObject(memory, previous);
  }
  // Each row is padded to a multiple of 4 bytes: a width of 1366 gives 4098 bytes, padded to 4100.
  const DWORD imageBytes = static_cast<DWORD>((width * 3 + 3) & ~3) * static_cast<DWORD>(height);
  BITMAPFILEHEADER file = {};
  file.bfType = 0x4D42;  // "BM"
  // For 24-bit pixels there is no colour table, so the pixels follow the two headers directly.
  file.bfOffBits = sizeof file + sizeof header;
  file.bfSize = file.bfOffBits + imageBytes;
  HANDLE out = ok ? CreateFileW(path.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL)
                  : INVALID_HANDLE_VALUE;
  ok = out != INVALID_HANDLE_VALUE;
  DWORD written = 0;
  ok = ok && WriteFile(out, &file, sizeof file, &written, NULL) && WriteFile(out, &header, sizeof header, &written, NULL) &&
       WriteFile(out, bits, imageBytes, &written, NULL) && written == imageBytes;
  if (out != INVALID_HANDLE_VALUE) CloseHandle(out);
  if (bitmap != NULL) DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(NULL, screen);
  return ok;
}

bool Screenshot(const std::wstring& unixPath) {
  std::wstring picture = WindowsPathOf(unixPath);
  // The old picture is deleted first, so the wait at the end only sees the new one.
  DeleteFileW(picture.c_str());
  std::wstring bmp = unixPath + L".bmp";
  if (!SaveScreenAsBmp(WindowsPathOf(bmp))) return false;
  // Wine starts Linux programs directly. The picture is written under a
  // temporary name and renamed, so that it exists only once complete.
  std::wstring part = unixPath + L".part";
  // The BMP is converted to a temporary name and moved into place only if the conversion worked;
  // the BMP is removed in either case.
  std::wstring commandLine = L"/bin/sh -c \"convert 'bmp:" + bmp + L"' 'png:" + part + L"' && mv '" + part + L"' '" +
                             unixPath + L"'; rm -f '" + bmp + L"'\"";
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION shell = {};
  if (!CreateProcessW(L"/bin/sh", &commandLine[0], NULL, NULL, FALSE, 0, NULL, NULL, &startup, &shell))
    return false;
  CloseHandle(shell.hProcess);
  CloseHandle(shell.hThread);
  // Waits for the final file to appear, not for the shell to end; true only if it appears within
  // PromptMs.
  return WaitUntil(PromptMs, [&] { return GetFileAttributesW(picture.c_str()) != INVALID_FILE_ATTRIBUTES; });
}

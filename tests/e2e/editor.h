#pragma once
// The editor under test, driven from a second process the way a user drives
// it: by its window, its controls, the keyboard and its dialogs. Nothing here
// knows the editor's code; only the control ids and texts the user sees.
#include <windows.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "harness.h"

// The class of the editor's main window.
extern const wchar_t EditorWindowClass[];

// Where the editor's .exe is, and the class of its main window; set by the
// driver before it starts one. (The Wine benchmark starts its floor program
// through here too, by that program's own class.)
void Editor_SetPath(const std::wstring& path, const wchar_t* mainWindowClass = EditorWindowClass);
const std::wstring& Editor_Path();

// Starts a fresh editor (ending one the driver started before) and waits
// until its main window is shown and answering. False, with a failure
// reported, when it does not come up.
bool StartEditor();
// Ends the editor the driver started, if it still runs.
void EndEditor();
bool EditorRunning();
// Waits for the editor to end by itself; its exit code in `exitCode`.
bool WaitForExit(DWORD timeoutMs, DWORD& exitCode);

HWND MainWindow();
HWND Control(int id);

// Reading a window of the editor; each message has a deadline so that a
// hung editor fails the check instead of hanging the driver.
// Sends `message` and returns the answer, or `otherwise` when there is none.
LRESULT Ask(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT otherwise = -1);
std::wstring ClassOf(HWND window);
std::wstring TextOf(HWND window);
DWORD StyleOf(HWND window);
// The window's rectangle in the main window's client coordinates.
RECT RectInMain(HWND window);
// Items of a list box or combo box (by its class).
int ItemCount(HWND list);
std::wstring ItemText(HWND list, int index);
// A round trip through the editor's message loop: the editor answers, and
// everything it was sent before has been handled. (Posted messages are read
// after sent ones, so this is no barrier for them.)
bool EditorIdle();

// User actions. Anything that may open a modal loop is posted, never sent.
void PostMenuCommand(int id);
// The title bar's close box (the system menu's Close) of a window, by
// default the main window.
void PostCloseBox(HWND window = MainWindow());
// Presses button `id` of a window, by default the main window.
void ClickButton(int id, HWND window = MainWindow());
// Sets the text of control `id` of a window, as pasting it would.
bool SetTextOf(int id, const std::wstring& text, HWND window = MainWindow());
// Selects item `index` of list or combo `id` of a window, by default the
// main window, and sends the notification a click sends.
bool SelectItem(int id, int index, HWND window = MainWindow());
// Keyboard input posted to one window of the editor, read by whatever
// message loop runs there (a dialog's own included): a key pressed and
// released, and typed characters.
void PostKey(HWND window, WORD key);
void PostChars(HWND window, const std::wstring& text);
// The edit field inside a window (the text field of a combo box), or null.
HWND EditInside(HWND window);
// Presses the keys of a chord in order and releases them in reverse, as
// real keyboard input to the editor (its window is brought to the front).
bool PressKeys(std::initializer_list<WORD> chord);

// Dialogs of the editor's process: message boxes and file dialogs.
std::vector<HWND> EditorDialogs();
// The first dialog with this caption (any caption when null) to appear,
// other than `besides`.
HWND WaitForDialog(const wchar_t* caption, DWORD timeoutMs = PromptMs, HWND besides = NULL);
bool WaitForDialogGone(HWND dialog, DWORD timeoutMs = PromptMs);
// The text of a message box.
std::wstring BoxText(HWND box);
// Presses a dialog's button (IDOK, IDCANCEL, IDYES, IDNO) and waits until
// the dialog is gone.
bool PressDialogButton(HWND dialog, int button);
// Waits for a message box with `caption`, reads its text into `text`
// (when given), answers with `button`, and waits until it is gone.
bool AnswerBox(const wchar_t* caption, int button, std::wstring* text = nullptr);
// In the open or save dialog titled `title`: types `path` (a Windows path;
// Z:\ for Linux files) as the file name and presses OK.
bool OpenFileThroughDialog(const wchar_t* title, const std::wstring& path);
// The same in a save dialog; when `replacing`, the dialog's question whether
// to replace the existing file must appear, and is answered Yes.
bool SaveFileThroughDialog(const wchar_t* title, const std::wstring& path, bool replacing);
bool CancelFileDialog(const wchar_t* title);
// Opens `path` through the open dialog titled `title` and waits up to
// `timeoutMs` for the message box captioned `boxCaption`: the milliseconds
// from pressing OK to the box showing, with the box in `box`; -1, with a
// failure reported, when either did not come.
double TimedOpenToBox(const wchar_t* title, const std::wstring& path, const wchar_t* boxCaption, DWORD timeoutMs,
                      HWND& box);
// The file name shown in an open or save dialog.
std::wstring FileNameIn(HWND fileDialog);

// The state of a main-window menu item as GetMenuState gives it inside the
// editor (MF_GRAYED, MF_CHECKED, ...), read through the menu probe hook;
// false when it cannot be read.
bool MenuItemState(int id, UINT& state);

// The Z:\ path by which Wine programs reach a Linux file.
std::wstring WindowsPathOf(const std::wstring& unixPath);

// Saves a picture of the whole screen as PNG at `unixPath` (converted by
// ImageMagick, outside Wine); false when that did not work.
bool Screenshot(const std::wstring& unixPath);

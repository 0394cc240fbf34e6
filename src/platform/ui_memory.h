#pragma once
// The in-memory user interface: a faithful model of the main window's
// controls, menu, message boxes and dialogs, driven by tests through control
// ids the way a user drives the real window.
#include "platform/ui.h"

#include <functional>
#include <string>
#include <vector>

struct MemBox {
  bool owned;
  std::u16string text;
  std::u16string caption;
  unsigned flags;
  int answer;  // what the box returned
};

struct MemFileDialog {
  bool save;
  std::u16string title;
  std::u16string filter[4];
  std::u16string defaultExtension;
  unsigned flags;
  std::u16string initialName;  // the path buffer's text when the dialog opened
};

// Who owns the main window: what its commands and its close box run. The
// program hands its handlers over at start, as the Win32 window procedure
// calls them; tests of the backend alone may hand their own.
struct MemMainWindowOwner {
  void (*onCommand)(int id);
  bool (*onCloseRequest)();  // true: destroy the window
};

// A fresh main window built from the control table, owned by `owner`, with
// the menu in its start state, and every queue and record emptied. Call at
// the start of a test.
void MemUI_Reset(MemMainWindowOwner owner);

// Answers for the next message boxes, in order. A box shown with no queued
// answer returns its default button (the second button with UiMbDefButton2).
void MemUI_QueueAnswer(int answer);
// Every message box shown since the reset, oldest first.
const std::vector<MemBox>& MemUI_Boxes();
void MemUI_ClearBoxes();

// Forgets every queued answer, file choice and dialog script that no box or
// dialog has taken.
void MemUI_ClearQueues();

// The next file dialog returns `path` (chosen) or is cancelled.
void MemUI_QueueFileChoice(const std::u16string& path);
void MemUI_QueueFileCancel();
const std::vector<MemFileDialog>& MemUI_FileDialogs();

// What the user does while the next modal dialog (UI_RunDialog) is open; the
// dialog is closed after the script returns. Without a script the dialog is
// closed at once.
void MemUI_QueueDialogScript(std::function<void(UiWindow dialog)> script);
// Names of the dialog templates run so far.
const std::vector<std::u16string>& MemUI_DialogsRun();

// User actions, each followed by the command the real control would send.
// A disabled control or a grayed menu item ignores them, as on screen.
void MemUI_Click(int id);                      // press a button
void MemUI_Select(int id, int index);          // pick a list or combo item
void MemUI_Menu(int id);                       // choose a menu item or press its accelerator
void MemUI_Type(int id, const std::u16string& text);   // type into an edit (honours digits-only and the limit)
void MemUI_Paste(int id, const std::u16string& text);  // paste: bypasses digits-only, honours the limit
void MemUI_Focus(int id);                      // focus notification of a control
// A WM_COMMAND with `id` that another program posts to the main window: it
// arrives whatever the state of the control or menu item.
void MemUI_PostCommand(int id);
// The same user actions inside an open dialog (for dialog scripts).
void MemUI_Click(UiWindow dialog, int id);
void MemUI_Select(UiWindow dialog, int id, int index);
void MemUI_Type(UiWindow dialog, int id, const std::u16string& text);

// Inspection beyond the port: a control's style, and whether the program ended.
uint32_t MemUI_Style(UiWindow w, int id);
int MemUI_TextLimit(UiWindow w, int id);       // -1 when no limit was set
bool MemUI_WindowDestroyed();
bool MemUI_QuitPosted();
int MemUI_ExitCode();
// The close box / Alt+F4: runs the close request like the real window.
void MemUI_CloseBox();

#pragma once
// The one seam between the editor's logic and a user interface. Everything
// the logic does to the screen goes through these functions: controls are
// addressed by window and control id, exactly like the real controls. Two
// backends implement them: Win32 (the product) and an in-memory model used
// by the native tests. Which one is linked decides which one runs.
#include <string>
#include <vector>

// A top-level window of the editor: the main window or the open search dialog.
typedef struct UiWindowTag* UiWindow;

// Message box flags and answers carry the Win32 values, so that both backends
// and the tests agree on them bit for bit.
enum UiBoxFlags : unsigned {
  UiMbOk = 0x0,
  UiMbOkCancel = 0x1,
  UiMbYesNo = 0x4,
  UiMbIconQuestion = 0x20,
  UiMbIconWarning = 0x30,
  UiMbIconInformation = 0x40,
  UiMbDefButton2 = 0x100,
  UiMbTaskModal = 0x2000,
};
enum UiAnswer { UiIdOk = 1, UiIdCancel = 2, UiIdYes = 6, UiIdNo = 7 };

// Common file dialog flags (OFN_* values).
enum UiFileDialogFlags : unsigned {
  UiOfnOverwritePrompt = 0x2,
  UiOfnHideReadOnly = 0x4,
  UiOfnPathMustExist = 0x800,
  UiOfnFileMustExist = 0x1000,
  UiOfnExplorer = 0x80000,
};

struct UiFileDialog {
  bool save;                       // save dialog rather than open dialog
  const char16_t* title;
  const char16_t* filter[4];       // up to two pairs of (description, pattern); nullptr ends them
  const char16_t* defaultExtension;
  unsigned flags;                  // UiOfn* bits
};

UiWindow UI_Main();

// Static, edit, button and combo texts. UI_GetText reads like WM_GETTEXT into
// a buffer of `bufferUnits` units: at most bufferUnits - 1 units come back.
void UI_SetText(UiWindow w, int id, const char16_t* text);
std::u16string UI_GetText(UiWindow w, int id, int bufferUnits);
void UI_Enable(UiWindow w, int id, bool enabled);
bool UI_IsEnabled(UiWindow w, int id);
void UI_SetTextLimit(UiWindow w, int id, int units);

// List boxes and combo boxes (never sorted). Index -1 means no selection.
void UI_ListReset(UiWindow w, int id);
void UI_ListAdd(UiWindow w, int id, const char16_t* text);
void UI_ListInsert(UiWindow w, int id, int index, const char16_t* text);
void UI_ListDelete(UiWindow w, int id, int index);
int UI_ListCount(UiWindow w, int id);
std::u16string UI_ListText(UiWindow w, int id, int index);
// The texts of items `indices` of one list, in that order, found in one
// operation ("" for an index the list does not have).
std::vector<std::u16string> UI_ListTexts(UiWindow w, int id, const std::vector<int>& indices);
int UI_GetSel(UiWindow w, int id);
void UI_SetSel(UiWindow w, int id, int index);
// The items of a fill, in order, packed into one buffer: a list of 30,000
// names is then one string that grows, not 30,000 strings.
struct UiItems {
  std::u16string texts;  // each item's text followed by a zero unit
  int count = 0;
};
inline void UI_AddItem(UiItems& items, const char16_t* text) {
  items.texts += text;
  items.texts += u'\0';
  ++items.count;
}
inline void UI_AddItem(UiItems& items, const std::u16string& text) { UI_AddItem(items, text.c_str()); }
// Replaces every item of a list or combo box with `items`, in order, and
// clears its selection, as a reset followed by one add per item would; the
// list is painted once, at the end.
void UI_ListFill(UiWindow w, int id, const UiItems& items);

// The main window's menu.
void UI_EnableMenuItem(int id, bool enabled);
bool UI_IsMenuItemEnabled(int id);

// A message box; `owned` boxes belong to the main window, the others have no
// owner (and are task-modal by their flags). Returns the answer (UiAnswer).
int UI_MessageBox(bool owned, const char16_t* text, const char16_t* caption, unsigned flags);

// The editor's reports: task-modal boxes without owner, an information box
// with its own caption, or a warning under the program's name.
inline void UI_Inform(const char16_t* text, const char16_t* caption) {
  UI_MessageBox(false, text, caption, UiMbTaskModal | UiMbIconInformation);
}
inline void UI_Warn(const char16_t* text) {
  UI_MessageBox(false, text, u"ZELT Editor", UiMbTaskModal | UiMbIconWarning);
}

// Runs an open or save dialog owned by the main window. `path` holds the
// initial file name on entry and the chosen path on success; false when the
// user cancelled.
bool UI_FileDialog(const UiFileDialog& dialog, char16_t* path, int pathUnits);

// Runs the dialog resource `templateName` modally, owned by the main window.
// onInit runs once the dialog's controls exist; onCommand for every command
// of one of its controls, with the control id.
void UI_RunDialog(const char16_t* templateName, void (*onInit)(UiWindow dialog),
                  void (*onCommand)(UiWindow dialog, int id));

// Asks the main window to close as the title-bar close box would, then ends
// the message loop with `exitCode`.
void UI_PostCloseAndQuit(int exitCode);

// The main window versions, since nearly every call addresses it.
inline void UI_SetText(int id, const char16_t* text) { UI_SetText(UI_Main(), id, text); }
inline void UI_SetText(int id, const std::u16string& text) { UI_SetText(UI_Main(), id, text.c_str()); }
inline std::u16string UI_GetText(int id, int bufferUnits) { return UI_GetText(UI_Main(), id, bufferUnits); }
inline void UI_Enable(int id, bool enabled) { UI_Enable(UI_Main(), id, enabled); }
inline bool UI_IsEnabled(int id) { return UI_IsEnabled(UI_Main(), id); }
inline void UI_SetTextLimit(int id, int units) { UI_SetTextLimit(UI_Main(), id, units); }
inline void UI_ListReset(int id) { UI_ListReset(UI_Main(), id); }
inline void UI_ListAdd(int id, const char16_t* text) { UI_ListAdd(UI_Main(), id, text); }
inline void UI_ListInsert(int id, int index, const char16_t* text) { UI_ListInsert(UI_Main(), id, index, text); }
inline void UI_ListDelete(int id, int index) { UI_ListDelete(UI_Main(), id, index); }
inline int UI_ListCount(int id) { return UI_ListCount(UI_Main(), id); }
inline std::u16string UI_ListText(int id, int index) { return UI_ListText(UI_Main(), id, index); }
inline std::vector<std::u16string> UI_ListTexts(int id, const std::vector<int>& indices) {
  return UI_ListTexts(UI_Main(), id, indices);
}
inline int UI_GetSel(int id) { return UI_GetSel(UI_Main(), id); }
inline void UI_SetSel(int id, int index) { UI_SetSel(UI_Main(), id, index); }
inline void UI_ListFill(int id, const UiItems& items) { UI_ListFill(UI_Main(), id, items); }

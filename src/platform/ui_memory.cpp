#include "platform/ui_memory.h"

#include <deque>
#include <memory>
#include <algorithm>
#include <optional>

#include "app/control_table.h"
#include "platform/text.h"

// Style bits the controls react to, as the real control classes read them.
constexpr uint32_t EsReadOnly = 0x0800;
constexpr uint32_t EsNumber = 0x2000;
constexpr uint32_t CbsTypeMask = 0x3;
constexpr uint32_t CbsDropDownList = 0x3;
constexpr uint32_t CbsUppercase = 0x2000;
constexpr uint32_t LbsNotify = 0x1;
constexpr uint32_t LbsNoSel = 0x4000;
constexpr uint32_t BsNotify = 0x4000;

constexpr int NoLimit = -1;
constexpr int LargestLimit = 0x7FFFFFFE;  // what EM_LIMITTEXT 0 means

struct MemControl {
  int id;
  ControlClass controlClass;
  uint32_t style;
  bool enabled;
  std::u16string text;
  std::vector<std::u16string> items;
  int selection = -1;
  int limit = NoLimit;
};

// A top-level window: its child controls, and where its commands go. The
// main window has no onCommand: its commands go to the owner handed to
// MemUI_Reset.
struct UiWindowTag {
  std::vector<MemControl> controls;
  void (*onCommand)(UiWindow dialog, int id) = nullptr;
};

struct MemMenuItem {
  int id;
  bool enabled;
};

struct MemState {
  MemMainWindowOwner owner = {};
  UiWindowTag main;
  std::vector<MemMenuItem> menu;
  bool mainDestroyed = false;
  bool quitPosted = false;
  int exitCode = 0;
  std::vector<std::unique_ptr<UiWindowTag>> dialogs;  // open modal dialogs, innermost last
  std::deque<int> answers;
  std::vector<MemBox> boxes;
  std::deque<std::optional<std::u16string>> fileChoices;  // empty optional: cancel
  std::vector<MemFileDialog> fileDialogs;
  std::deque<std::function<void(UiWindow)>> scripts;
  std::vector<std::u16string> dialogsRun;
};

static std::vector<MemControl> BuildControls(const ControlSpec* specs, int count) {
  std::vector<MemControl> controls;
  for (int i = 0; i < count; ++i) {
    const ControlSpec& spec = specs[i];
    controls.push_back({spec.id, spec.controlClass, spec.style, spec.enabledAtCreation, spec.caption, {}});
  }
  return controls;
}

static MemState FreshState(MemMainWindowOwner owner) {
  MemState state;
  state.owner = owner;
  state.main.controls = BuildControls(MainControls, ControlCount);
  for (int id = MenuOpen; id <= MenuAbout; ++id) {
    bool grayed = id == MenuOpenOF2 || id == MenuSave || id == MenuSaveAs || id == MenuExportList;
    state.menu.push_back({id, !grayed});
  }
  return state;
}

static MemState& State() {
  static MemState state = FreshState({});
  return state;
}

void MemUI_Reset(MemMainWindowOwner owner) {
  State() = FreshState(owner);
}

// The main window's commands, like WM_COMMAND to its window procedure.
static void SendMainCommand(int id) {
  if (State().owner.onCommand) State().owner.onCommand(id);
}

// ---- Windows and controls -------------------------------------------------

static bool IsLive(UiWindow w) {
  MemState& s = State();
  if (w == &s.main) return !s.mainDestroyed;
  for (const auto& dialog : s.dialogs) {
    if (dialog.get() == w) return true;
  }
  return false;
}

// The window that takes the user's input: the innermost open dialog (its
// owner is disabled meanwhile), else the main window until it is destroyed
// or the message loop has ended.
static UiWindow ActiveWindow() {
  MemState& s = State();
  if (s.quitPosted) return nullptr;
  if (!s.dialogs.empty()) return s.dialogs.back().get();
  return s.mainDestroyed ? nullptr : &s.main;
}

static MemControl* FindControl(UiWindow w, int id) {
  if (!IsLive(w)) return nullptr;
  for (MemControl& control : w->controls) {
    if (control.id == id) return &control;
  }
  return nullptr;
}

static bool IsList(const MemControl& c) {
  return c.controlClass == ClassListBox || c.controlClass == ClassComboBox;
}

static bool IsDropDownList(const MemControl& c) {
  return c.controlClass == ClassComboBox && (c.style & CbsTypeMask) == CbsDropDownList;
}

// Edits, and combo boxes other than drop-down lists, carry a text of their own.
static bool HasEditField(const MemControl& c) {
  return c.controlClass == ClassEdit || (c.controlClass == ClassComboBox && !IsDropDownList(c));
}

static bool IsNoSelList(const MemControl& c) {
  return c.controlClass == ClassListBox && (c.style & LbsNoSel) != 0;
}

static bool IsDigitsOnly(const MemControl& c) {
  return c.controlClass == ClassEdit && (c.style & EsNumber) != 0;
}

static bool IsUppercasing(const MemControl& c) {
  return c.controlClass == ClassComboBox && (c.style & CbsUppercase) != 0;
}

static bool IsValidRow(const MemControl& c, int index) {
  return index >= 0 && index < static_cast<int>(c.items.size());
}

static std::u16string Text(const char16_t* text) {
  return text ? std::u16string(text) : std::u16string();
}

// Simple upper-case mapping of ASCII, Latin-1 and Latin Extended-A letters.
static char16_t Upper(char16_t c) {
  if (c >= u'a' && c <= u'z') return static_cast<char16_t>(c - 0x20);
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<char16_t>(c - 0x20);
  if (c == 0xFF) return 0x178;
  bool oddIsLower = (c >= 0x100 && c <= 0x137 && c != 0x131) || (c >= 0x14A && c <= 0x177);
  bool evenIsLower = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
  if ((oddIsLower && c % 2 == 1) || (evenIsLower && c % 2 == 0)) return static_cast<char16_t>(c - 1);
  return c;
}

// An upper-casing field converts whatever text enters it.
static std::u16string AsEntered(const MemControl& c, std::u16string text) {
  if (IsUppercasing(c)) {
    for (char16_t& unit : text) unit = Upper(unit);
  }
  return text;
}

// A drop-down list shows its selected item; the others show their own text.
static std::u16string ShownText(const MemControl& c) {
  if (!IsDropDownList(c)) return c.text;
  return IsValidRow(c, c.selection) ? c.items[c.selection] : std::u16string();
}

// A combo box's edit field follows its selection.
static void SelectRow(MemControl& c, int index) {
  c.selection = index;
  if (c.controlClass == ClassComboBox && HasEditField(c)) {
    c.text = IsValidRow(c, index) ? c.items[index] : std::u16string();
  }
}

// ---- The port ---------------------------------------------------------------

UiWindow UI_Main() {
  return &State().main;
}

void UI_SetText(UiWindow w, int id, const char16_t* text) {
  MemControl* c = FindControl(w, id);
  if (!c || IsDropDownList(*c)) return;
  c->text = AsEntered(*c, Text(text));
}

std::u16string UI_GetText(UiWindow w, int id, int bufferUnits) {
  MemControl* c = FindControl(w, id);
  if (!c || bufferUnits <= 0) return std::u16string();
  return ShownText(*c).substr(0, static_cast<size_t>(bufferUnits - 1));
}

void UI_Enable(UiWindow w, int id, bool enabled) {
  if (MemControl* c = FindControl(w, id)) c->enabled = enabled;
}

bool UI_IsEnabled(UiWindow w, int id) {
  MemControl* c = FindControl(w, id);
  return c && c->enabled;
}

void UI_SetTextLimit(UiWindow w, int id, int units) {
  MemControl* c = FindControl(w, id);
  if (c && HasEditField(*c)) c->limit = units > 0 ? units : LargestLimit;
}

static MemControl* FindList(UiWindow w, int id) {
  MemControl* c = FindControl(w, id);
  return c && IsList(*c) ? c : nullptr;
}

void UI_ListReset(UiWindow w, int id) {
  if (MemControl* c = FindList(w, id)) {
    c->items.clear();
    SelectRow(*c, -1);
  }
}

void UI_ListAdd(UiWindow w, int id, const char16_t* text) {
  if (MemControl* c = FindList(w, id)) c->items.push_back(Text(text));
}

void UI_ListInsert(UiWindow w, int id, int index, const char16_t* text) {
  MemControl* c = FindList(w, id);
  if (!c) return;
  int count = static_cast<int>(c->items.size());
  if (index == -1) index = count;
  if (index < 0 || index > count) return;
  c->items.insert(c->items.begin() + index, Text(text));
  if (c->selection >= index) ++c->selection;
}

void UI_ListDelete(UiWindow w, int id, int index) {
  MemControl* c = FindList(w, id);
  if (!c || !IsValidRow(*c, index)) return;
  c->items.erase(c->items.begin() + index);
  if (c->selection == index) {
    c->selection = -1;
  } else if (c->selection > index) {
    --c->selection;
  }
}

int UI_ListCount(UiWindow w, int id) {
  MemControl* c = FindList(w, id);
  return c ? static_cast<int>(c->items.size()) : 0;
}

std::u16string UI_ListText(UiWindow w, int id, int index) {
  MemControl* c = FindList(w, id);
  return c && IsValidRow(*c, index) ? c->items[index] : std::u16string();
}

std::vector<std::u16string> UI_ListTexts(UiWindow w, int id, const std::vector<int>& indices) {
  std::vector<std::u16string> texts;
  for (int index : indices) texts.push_back(UI_ListText(w, id, index));
  return texts;
}

int UI_GetSel(UiWindow w, int id) {
  MemControl* c = FindList(w, id);
  return c ? c->selection : -1;
}

void UI_SetSel(UiWindow w, int id, int index) {
  MemControl* c = FindList(w, id);
  if (!c || IsNoSelList(*c)) return;
  if (index != -1 && !IsValidRow(*c, index)) return;
  SelectRow(*c, index);
}

void UI_ListFill(UiWindow w, int id, const UiItems& items) {
  MemControl* c = FindList(w, id);
  if (!c) return;
  c->items.clear();
  const std::u16string& texts = items.texts;
  for (size_t start = 0; start < texts.size() && static_cast<int>(c->items.size()) < items.count;) {
    const size_t end = std::min(texts.find(u'\0', start), texts.size());
    c->items.push_back(texts.substr(start, end - start));
    start = end + 1;
  }
  SelectRow(*c, -1);
}

static MemMenuItem* FindMenuItem(int id) {
  MemState& s = State();
  if (s.mainDestroyed) return nullptr;  // the menu went with its window
  for (MemMenuItem& item : s.menu) {
    if (item.id == id) return &item;
  }
  return nullptr;
}

void UI_EnableMenuItem(int id, bool enabled) {
  if (MemMenuItem* item = FindMenuItem(id)) item->enabled = enabled;
}

bool UI_IsMenuItemEnabled(int id) {
  MemMenuItem* item = FindMenuItem(id);
  return item && item->enabled;
}

static int DefaultAnswer(unsigned flags) {
  bool second = (flags & UiMbDefButton2) != 0;
  switch (flags & 0xF) {
    case UiMbYesNo: return second ? UiIdNo : UiIdYes;
    case UiMbOkCancel: return second ? UiIdCancel : UiIdOk;
    default: return UiIdOk;
  }
}

int UI_MessageBox(bool owned, const char16_t* text, const char16_t* caption, unsigned flags) {
  MemState& s = State();
  int answer = DefaultAnswer(flags);
  if (!s.answers.empty()) {
    answer = s.answers.front();
    s.answers.pop_front();
  }
  s.boxes.push_back({owned, Text(text), Text(caption), flags, answer});
  return answer;
}

// The path buffer's text up to its terminator, never beyond its size.
static std::u16string BufferText(const char16_t* buffer, int units) {
  std::u16string text;
  for (int i = 0; buffer && i < units && buffer[i]; ++i) text += buffer[i];
  return text;
}

bool UI_FileDialog(const UiFileDialog& dialog, char16_t* path, int pathUnits) {
  MemState& s = State();
  MemFileDialog record;
  record.save = dialog.save;
  record.title = Text(dialog.title);
  for (int i = 0; i < 4; ++i) record.filter[i] = Text(dialog.filter[i]);
  record.defaultExtension = Text(dialog.defaultExtension);
  record.flags = dialog.flags;
  record.initialName = BufferText(path, pathUnits);
  s.fileDialogs.push_back(record);

  if (s.fileChoices.empty()) return false;
  std::optional<std::u16string> choice = s.fileChoices.front();
  s.fileChoices.pop_front();
  if (!choice || !path || pathUnits <= 0) return false;
  U16Copy(path, static_cast<size_t>(pathUnits), choice->c_str());
  return true;
}

// The one dialog template of the program; resource names compare without
// regard to case, so "VentanaRealNameSearcher" finds "VENTANAREALNAMESEARCHER".
static bool IsKnownTemplate(const std::u16string& name) {
  static const char16_t known[] = u"VENTANAREALNAMESEARCHER";
  if (name.size() != U16Length(known)) return false;
  for (size_t i = 0; i < name.size(); ++i) {
    char16_t c = name[i] >= u'a' && name[i] <= u'z' ? static_cast<char16_t>(name[i] - 0x20) : name[i];
    if (c != known[i]) return false;
  }
  return true;
}

void UI_RunDialog(const char16_t* templateName, void (*onInit)(UiWindow dialog),
                  void (*onCommand)(UiWindow dialog, int id)) {
  MemState& s = State();
  std::u16string name = Text(templateName);
  s.dialogsRun.push_back(name);
  if (!IsKnownTemplate(name)) return;  // DialogBoxParamW fails without a template

  s.dialogs.push_back(std::make_unique<UiWindowTag>());
  UiWindow dialog = s.dialogs.back().get();
  dialog->controls = BuildControls(SearchDialogControls, SearchDialogControlCount);
  dialog->onCommand = onCommand;
  if (onInit) onInit(dialog);
  if (!s.scripts.empty()) {
    std::function<void(UiWindow)> script = std::move(s.scripts.front());
    s.scripts.pop_front();
    script(dialog);
  }
  s.dialogs.pop_back();
}

static void PostQuit(int exitCode) {
  State().quitPosted = true;
  State().exitCode = exitCode;
}

// A destroyed main window no longer answers for its controls and menu (see
// IsLive); its WM_DESTROY posts the quit.
static void DestroyMain() {
  State().mainDestroyed = true;
  PostQuit(0);
}

static void RunCloseRequest() {
  // Without an owner the window closes as DefWindowProc would close it.
  MemMainWindowOwner owner = State().owner;
  if (!owner.onCloseRequest || owner.onCloseRequest()) DestroyMain();
}

void UI_PostCloseAndQuit(int exitCode) {
  if (!State().mainDestroyed) RunCloseRequest();
  PostQuit(exitCode);
}

// ---- Test API ---------------------------------------------------------------

void MemUI_QueueAnswer(int answer) { State().answers.push_back(answer); }
const std::vector<MemBox>& MemUI_Boxes() { return State().boxes; }
void MemUI_ClearBoxes() { State().boxes.clear(); }

void MemUI_ClearQueues() {
  State().answers.clear();
  State().fileChoices.clear();
  State().scripts.clear();
}

void MemUI_QueueFileChoice(const std::u16string& path) { State().fileChoices.push_back(path); }
void MemUI_QueueFileCancel() { State().fileChoices.push_back(std::nullopt); }
const std::vector<MemFileDialog>& MemUI_FileDialogs() { return State().fileDialogs; }

void MemUI_QueueDialogScript(std::function<void(UiWindow dialog)> script) {
  State().scripts.push_back(std::move(script));
}
const std::vector<std::u16string>& MemUI_DialogsRun() { return State().dialogsRun; }

static void SendCommand(UiWindow w, int id) {
  if (w->onCommand) {
    w->onCommand(w, id);
  } else {
    SendMainCommand(id);
  }
}

// The control a user action reaches: enabled, in the window taking input.
static MemControl* UserTarget(UiWindow w, int id) {
  if (w != ActiveWindow()) return nullptr;
  MemControl* c = FindControl(w, id);
  return c && c->enabled ? c : nullptr;
}

// A field the user can type or paste into.
static MemControl* EditTarget(UiWindow w, int id) {
  MemControl* c = UserTarget(w, id);
  if (!c || !HasEditField(*c) || (c->controlClass == ClassEdit && (c->style & EsReadOnly))) return nullptr;
  return c;
}

static size_t RoomFor(const MemControl& c) {
  return c.limit == NoLimit ? std::u16string::npos : static_cast<size_t>(c.limit);
}

void MemUI_Click(UiWindow dialog, int id) {
  MemControl* c = UserTarget(dialog, id);
  if (c && c->controlClass == ClassButton) SendCommand(dialog, id);
}

void MemUI_Select(UiWindow dialog, int id, int index) {
  MemControl* c = UserTarget(dialog, id);
  if (!c || !IsList(*c) || IsNoSelList(*c) || !IsValidRow(*c, index)) return;
  SelectRow(*c, index);
  // A list box reports selection changes only with LBS_NOTIFY; a combo box always does.
  if (c->controlClass == ClassComboBox || (c->style & LbsNotify)) SendCommand(dialog, id);
}

// The user selects the field's whole text and types `text` over it, one
// keystroke per unit. A refused keystroke leaves the field as it was; keys
// beyond the limit are refused too. Typing nothing clears the field.
void MemUI_Type(UiWindow dialog, int id, const std::u16string& text) {
  MemControl* c = EditTarget(dialog, id);
  if (!c) return;
  std::u16string accepted;
  for (char16_t key : text) {
    if (IsDigitsOnly(*c) && (key < u'0' || key > u'9')) continue;
    if (accepted.size() < RoomFor(*c)) accepted += key;
  }
  if (!text.empty() && accepted.empty()) return;
  c->text = AsEntered(*c, accepted);
  SendCommand(dialog, id);
}

void MemUI_Click(int id) { MemUI_Click(UI_Main(), id); }
void MemUI_Select(int id, int index) { MemUI_Select(UI_Main(), id, index); }
void MemUI_Type(int id, const std::u16string& text) { MemUI_Type(UI_Main(), id, text); }

// Pasting over the selected whole text: the clipboard text goes in as far as
// the limit allows, digits or not.
void MemUI_Paste(int id, const std::u16string& text) {
  MemControl* c = EditTarget(UI_Main(), id);
  if (!c || text.empty()) return;
  c->text = AsEntered(*c, text.substr(0, RoomFor(*c)));
  SendCommand(UI_Main(), id);
}

// Edits, combo boxes and list boxes report getting the focus; buttons only
// with BS_NOTIFY, and statics never take it.
void MemUI_Focus(int id) {
  MemControl* c = UserTarget(UI_Main(), id);
  if (!c || c->controlClass == ClassStatic) return;
  if (c->controlClass == ClassButton && !(c->style & BsNotify)) return;
  SendCommand(UI_Main(), id);
}

void MemUI_Menu(int id) {
  if (ActiveWindow() != UI_Main() || !UI_IsMenuItemEnabled(id)) return;
  SendMainCommand(id);
}

void MemUI_PostCommand(int id) { SendMainCommand(id); }

uint32_t MemUI_Style(UiWindow w, int id) {
  MemControl* c = FindControl(w, id);
  return c ? c->style : 0;
}

int MemUI_TextLimit(UiWindow w, int id) {
  MemControl* c = FindControl(w, id);
  return c ? c->limit : NoLimit;
}

bool MemUI_WindowDestroyed() { return State().mainDestroyed; }
bool MemUI_QuitPosted() { return State().quitPosted; }
int MemUI_ExitCode() { return State().exitCode; }

void MemUI_CloseBox() {
  if (ActiveWindow() == UI_Main()) RunCloseRequest();
}

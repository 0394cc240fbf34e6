#pragma once
// The main window's 41 child controls, as data. Both user-interface backends
// create their controls from this one table, so the window the user sees and
// the one the tests drive cannot drift apart.
#include <cstdint>

enum ControlClass { ClassComboBox, ClassListBox, ClassStatic, ClassEdit, ClassButton };

struct ControlSpec {
  int id;
  ControlClass controlClass;
  const char16_t* caption;
  int x, y, width, height;  // client-area pixels
  uint32_t style;           // window style bits
  bool enabledAtCreation;
};

constexpr int ControlCount = 41;
extern const ControlSpec MainControls[ControlCount];

// The controls of the real-name search dialog (its template lives in the
// resources); the in-memory backend builds its dialog from this.
constexpr int SearchDialogControlCount = 4;
extern const ControlSpec SearchDialogControls[SearchDialogControlCount];

// Style keys of the control table.
constexpr uint32_t StyleComboList = 0x50A10003;      // drop-down list with scroll bar
constexpr uint32_t StyleListNotify = 0x50A10001;     // list, scroll bar, notifications
constexpr uint32_t StyleListPlain = 0x50810000;      // list, no notifications
constexpr uint32_t StyleListNotifyNoScroll = 0x50810001;
constexpr uint32_t StyleListNoSel = 0x50A14000;      // view-only list with scroll bar
constexpr uint32_t StyleLabel = 0x50000002;          // right-aligned label
constexpr uint32_t StyleValue = 0x50800001;          // bordered, centred value field
constexpr uint32_t StylePath = 0x50800000;           // bordered, left-aligned path line
constexpr uint32_t StyleNumberEntry = 0x50812001;    // digits only, centred
constexpr uint32_t StyleReadOnlyEdit = 0x50800801;
constexpr uint32_t StyleButton = 0x50000F00;
constexpr uint32_t StyleButtonTab = 0x50010F00;
constexpr uint32_t StyleTeamLine = 0x50000000;

// Menu items of the main window.
enum MenuId {
  MenuOpen = 101, MenuOpenOF2 = 102, MenuSave = 103, MenuSaveAs = 104, MenuClose = 105,
  MenuSearchTool = 106, MenuExportList = 107, MenuAbout = 108,
};

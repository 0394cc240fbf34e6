#pragma once
// Tests that drive the in-memory main window through its menu and controls,
// with option files written to a private folder and opened like a user does.
// Also a capture of everything the user could see of the window and of the
// globals behind it, so that a test can show an action changed nothing.
#include "app/browse.h"
#include "app/control_table.h"
#include "editor_window.h"
#include "fixture.h"
#include "optionfile/image.h"
#include "optionfile/nationalities.h"
#include "optionfile/player_panel.h"
#include "platform/text.h"
#include "platform/ui.h"
#include "platform/ui_memory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A player whose shirt name is his in-game name, of nationality row `nationalityRow`.
inline uint16_t CodeOf(int nationalityRow) { return static_cast<uint16_t>(Nationalities[nationalityRow].code); }

inline FixturePlayer NamedPlayer(uint32_t id, const std::string& name, int nationalityRow) {
  FixturePlayer player;
  player.id = id;
  player.name = name;
  player.shirt = name;
  player.nationalityCode = CodeOf(nationalityRow);
  return player;
}

struct ControlState {
  std::u16string text;
  bool enabled;
  std::vector<std::u16string> items;
  int selection;
};

struct WindowState {
  std::vector<ControlState> controls;  // in control-table order
  std::vector<bool> menu;              // items 101 to 108
  std::vector<int32_t> globals;
  std::u16string ofPath;
  std::vector<uint8_t> image, of2;
};

inline WindowState CaptureWindow() {
  WindowState state;
  for (const ControlSpec& entry : MainControls) {
    const int id = entry.id;
    ControlState control{UI_GetText(id, 1024), UI_IsEnabled(id), {}, UI_GetSel(id)};
    for (int k = 0; k < UI_ListCount(id); ++k) control.items.push_back(UI_ListText(id, k));
    state.controls.push_back(control);
  }
  for (int id = MenuOpen; id <= MenuAbout; ++id) state.menu.push_back(UI_IsMenuItemEnabled(id));
  state.globals = {PrevNationality, PrevTeam,     Player_LB1, Player_LB2, EnableDisable_LB1,
                   EnableDisable_LB2, CurrentPlayer, Duplicated, PlayersAmount, LoadOF, LoadOF2};
  state.ofPath = OFPath;
  if (p) state.image.assign(p, p + OFSize);
  if (p2) state.of2.assign(p2, p2 + OF2Size);
  return state;
}

// "" when the two captures agree, else what differs first.
inline std::string FirstDifference(const WindowState& a, const WindowState& b) {
  for (size_t k = 0; k < a.controls.size() && k < b.controls.size(); ++k) {
    const ControlState& x = a.controls[k];
    const ControlState& y = b.controls[k];
    const std::string id = "control " + std::to_string(MainControls[k].id);
    if (x.text != y.text) return id + " text \"" + U16ToUtf8(x.text) + "\" became \"" + U16ToUtf8(y.text) + "\"";
    if (x.enabled != y.enabled) return id + (y.enabled ? " became enabled" : " became disabled");
    if (x.items != y.items) return id + " items changed";
    if (x.selection != y.selection)
      return id + " selection " + std::to_string(x.selection) + " became " + std::to_string(y.selection);
  }
  for (size_t k = 0; k < a.menu.size() && k < b.menu.size(); ++k) {
    if (a.menu[k] != b.menu[k]) return "menu item " + std::to_string(MenuOpen + static_cast<int>(k)) + " changed";
  }
  static const char* const globalNames[] = {"PrevNationality", "PrevTeam",      "Player_LB1",
                                            "Player_LB2",      "EnableDisable_LB1", "EnableDisable_LB2",
                                            "CurrentPlayer",   "Duplicated",    "PlayersAmount",
                                            "LoadOF",          "LoadOF2"};
  for (size_t k = 0; k < a.globals.size() && k < b.globals.size(); ++k) {
    if (a.globals[k] != b.globals[k])
      return std::string(globalNames[k]) + " " + std::to_string(a.globals[k]) + " became " +
             std::to_string(b.globals[k]);
  }
  if (a.ofPath != b.ofPath) return "OFPath \"" + U16ToUtf8(a.ofPath) + "\" became \"" + U16ToUtf8(b.ofPath) + "\"";
  if (a.image != b.image) return "the option file image changed";
  if (a.of2 != b.of2) return "the OF2 image changed";
  return "";
}

class WindowTest : public ::testing::Test {
 protected:
  // Every global back to its value at program start, so that no test sees
  // what an earlier one left behind.
  void SetUp() override {
    F_FreeImages();
    PlayersAmount = 0;
    OFPath[0] = 0;
    PrevNationality = PrevTeam = Player_LB1 = Player_LB2 = CurrentPlayer = 0;
    EnableDisable_LB1 = EnableDisable_LB2 = Duplicated = 0;
    StartEditorWindow();
  }
  void TearDown() override {
    F_FreeImages();
    PlayersAmount = 0;
    OFPath[0] = 0;
  }

  // Writes `image` as file `name` in the test's folder; returns its path.
  std::string WriteFile(const std::string& name, const std::vector<uint8_t>& image) {
    const std::string path = dir_.Path(name);
    WriteBytes(path, image);
    return path;
  }
  // File > Open, choosing `path` in the dialog.
  static void Open(const std::string& path) {
    MemUI_QueueFileChoice(U16(path));
    MemUI_Menu(MenuOpen);
  }
  std::string OpenImage(const std::string& name, const std::vector<uint8_t>& image) {
    const std::string path = WriteFile(name, image);
    Open(path);
    return path;
  }

  static std::vector<std::u16string> Rows(int id) {
    std::vector<std::u16string> rows;
    for (int k = 0; k < UI_ListCount(id); ++k) rows.push_back(UI_ListText(id, k));
    return rows;
  }
  static std::u16string Text(int id) { return UI_GetText(id, 1024); }

  TempDir dir_;
};

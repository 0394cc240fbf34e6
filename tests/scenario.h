#pragma once
// A test on the in-memory main window with an option file loaded: a fresh
// window, a fixture image installed and the team chooser filled as Open
// fills it. Shared by the scenario tests of the window's parts.
#include "editor_window.h"
#include "fixture.h"
#include "names/name_lookup.h"
#include "optionfile/image.h"
#include "optionfile/rosters.h"
#include "platform/ui.h"
#include "platform/ui_memory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class Scenario : public ::testing::Test {
 protected:
  void SetUp() override { Fresh(); }
  void TearDown() override {
    F_FreeImages();
    PlayersAmount = 0;
  }

  // A new window and no image, as at the start of the program; a test that
  // runs a table of cases starts each case with it.
  void Fresh() {
    F_FreeImages();
    PlayersAmount = 0;
    StartEditorWindow();
  }

  // Installs the image and lists its teams in 302 under their display names.
  void Load(const std::vector<FixturePlayer>& players, const std::vector<FixtureTeam>& teams = {}) {
    InstallImage(BuildOptionFile(players, teams));
    UI_ListReset(302);
    for (uint32_t t = 0; F_GetTeamID(1, t) != 0xFFFF; ++t) {
      OwnedText name = F_GetTeamName(t);
      UI_ListAdd(302, name.get());
    }
  }

  // Every row of a list, top to bottom.
  static std::vector<std::u16string> Rows(int id) {
    std::vector<std::u16string> rows;
    for (int k = 0; k < UI_ListCount(id); ++k) rows.push_back(UI_ListText(id, k));
    return rows;
  }
  static std::u16string Text(int id) { return UI_GetText(id, 1024); }
};

#include "optionfile/player_panel.h"

#include "names/name_lookup.h"
#include "names/name_tables.h"
#include "optionfile/image.h"
#include "optionfile/name_text.h"
#include "optionfile/nationalities.h"
#include "optionfile/player_fields.h"
#include "optionfile/rosters.h"
#include "platform/text.h"
#include "platform/ui.h"

#include <vector>

int32_t CurrentPlayer = 0;
int Duplicated = 0;

static void ShowBody(uint32_t index) {
  UI_SetText(309, F_ShirtName(index));
  UI_SetText(310, F_NationalityText(index));
  UI_SetText(311, U16Number(F_GetAge(index)));
  UI_SetText(312, U16Number(F_GetHeight(index)));
  UI_SetText(313, U16Number(F_GetWeight(index)));
  UI_SetText(314, TextOf(F_GetRegisteredPosition(index)));
}

// One row per roster slot holding the id, named as the team chooser names
// the team.
static void ShowTeams(uint32_t id) {
  UI_Enable(315, true);
  std::vector<int> rowTeams;
  for (uint32_t team : F_TeamsHoldingPlayer(id)) rowTeams.push_back(static_cast<int>(team));
  UiItems rows;
  for (const std::u16string& name : UI_ListTexts(302, rowTeams)) UI_AddItem(rows, name);
  UI_ListFill(315, rows);
}

// How the panel treats each class of player: the buttons it switches off
// and on (the others keep their state); what the class is offered is the
// core's (F_ClassTraits).
struct ClassButtons {
  std::vector<int> disabled;
  std::vector<int> enabled;
};

static const ClassButtons& ButtonsOf(PlayerClass playerClass) {
  static const ClassButtons buttons[] = {
      {{337, 339, 340, 321, 320, 346}, {}},
      {{337, 340}, {320}},
      {{337, 321, 340}, {320}},
      {{321}, {337, 320, 333}},
  };
  return buttons[playerClass];
}

// The real name goes to 307; it may be applied as the in-game name (340)
// only when it is known and says something new.
static void ShowRealName(uint32_t index, const char16_t* inGameName) {
  OwnedText realName = F_GetPlayerName(index);
  const char16_t* shown = TextOf(realName);
  UI_SetText(307, shown);
  UI_Enable(340, F_RealNameDiffers(shown, inGameName));
}

// A copy's name goes to 332 and the real name is not offered.
static void ShowCopy(uint32_t id) {
  const int32_t copy = F_FindCopy(id);
  Duplicated = copy >= 0 ? 1 : 0;
  if (copy < 0) {
    UI_SetText(332, u"Not Found");
    return;
  }
  UI_SetText(332, TextOf(F_UTF8toUnicode(static_cast<uint32_t>(copy), 1)));
  UI_Enable(340, false);
}

static void ApplyClass(PlayerClass playerClass, uint32_t index, uint32_t id, const char16_t* inGameName) {
  const ClassButtons& buttons = ButtonsOf(playerClass);
  const ClassTraits& traits = F_ClassTraits(playerClass);
  for (int control : buttons.disabled) UI_Enable(control, false);
  for (int control : buttons.enabled) UI_Enable(control, true);
  if (traits.restoreOffered) UI_Enable(346, LoadOF2 != 0);
  if (traits.realNameShown) ShowRealName(index, inGameName);
  if (traits.copySearched) ShowCopy(id);
}

void F_GetPlayerData(int32_t index) {
  if (!F_IsPlayerIndex(index)) return;  // only a player of the open file is shown
  CurrentPlayer = index;
  const uint32_t player = static_cast<uint32_t>(index);
  UI_Enable(308, true);
  OwnedText inGameName = F_UTF8toUnicode(player, 1);
  UI_SetText(308, TextOf(inGameName));
  ShowBody(player);

  const uint32_t id = F_GetPlayerID(player);
  UI_SetText(316, U16Number(id));
  UI_SetText(333, U16Number(id & 0xFFFF));
  ShowTeams(id);

  UI_SetText(307, u"");
  UI_SetText(332, u"");
  UI_SetText(339, u"Stadium OFF");
  const PlayerClass playerClass = F_ClassifyPlayerID(id);
  ApplyClass(playerClass, player, id, TextOf(inGameName));
  inGameName.reset();
  UI_SetText(317, F_ClassTraits(playerClass).typeText);

  UI_SetText(319, !LoadOF2 ? u"" : F_SameAsOF2(player) ? u"YES" : u"NO");
}

#include "app/roster_edit.h"

#include "app/browse.h"
#include "names/name_lookup.h"
#include "optionfile/image.h"
#include "optionfile/player_panel.h"
#include "optionfile/rosters.h"
#include "platform/text.h"
#include "platform/ui.h"

#include <string>

int Add = 1;
uint8_t TeamPlayer1 = 0;

// The roster questions: no owner, task-modal, Yes/No with No as the default,
// so that a stray Enter never changes a roster.
constexpr unsigned QuestionFlags = UiMbTaskModal | UiMbYesNo | UiMbIconQuestion | UiMbDefButton2;

// ---- Choices and names ----------------------------------------------------------

// The team chosen in 302, when it is a team of the open file whose roster
// may be edited. The buttons that lead here are enabled only then, but a
// command may also arrive while its button is disabled, or after the file
// changed under the choice: it then does nothing.
static bool ChosenTeam(uint32_t& team) {
  const int chosen = UI_GetSel(302);
  if (!F_IsTeamIndex(chosen) || !F_IsEditableRosterTeam(chosen)) return false;
  team = static_cast<uint32_t>(chosen);
  return true;
}

// The team chosen in 302 and the slot chosen in 304 (row s is slot s).
static bool ChosenSlot(uint32_t& team, uint32_t& slot) {
  const int chosen = UI_GetSel(304);
  if (chosen < 0 || static_cast<uint32_t>(chosen) >= RosterSlots || !ChosenTeam(team)) return false;
  slot = static_cast<uint32_t>(chosen);
  return true;
}

static std::u16string DisplayName(int32_t player) {
  OwnedText name = F_GetPlayerName(static_cast<uint32_t>(player));
  return name ? name.get() : u"";
}

// The player a filled slot holds, named as the roster list names him. The
// slot's own id decides, not the player last shown from the roster: a slot
// whose id is on no player record is named by its row, never after somebody
// picked earlier.
static std::u16string OccupantName(uint32_t team, uint32_t slot) {
  const int32_t player = F_FindPlayer(F_GetTeamPlayerID(team, slot));
  if (player >= 0) return DisplayName(player);
  return UI_ListText(304, static_cast<int>(slot));
}

static bool Confirm(const std::u16string& question, const char16_t* caption) {
  return UI_MessageBox(false, question.c_str(), caption, QuestionFlags) == UiIdYes;
}

// ---- Bytes of a roster record --------------------------------------------------------

// Each number moves with its player.
static void SwapSlots(uint32_t team, uint32_t first, uint32_t second) {
  const uint32_t firstId = F_GetTeamPlayerID(team, first);
  const uint32_t secondId = F_GetTeamPlayerID(team, second);
  const uint8_t firstNumber = F_GetShirtNumber(team, first);
  const uint8_t secondNumber = F_GetShirtNumber(team, second);
  F_SetTeamPlayerID(team, first, secondId);
  F_SetTeamPlayerID(team, second, firstId);
  F_SetShirtNumber(team, first, secondNumber);
  F_SetShirtNumber(team, second, firstNumber);
}

// ---- The commands ---------------------------------------------------------------

// Only a player of the open file who may play is registered: a fake or
// invalid id in a roster would be a broken roster.
static bool RegistrablePlayer(int32_t player) {
  return F_IsPlayerIndex(player) && F_ClassifyPlayerID(F_GetPlayerID(static_cast<uint32_t>(player))) != Unusable;
}

void F_RegisterPlayer() {
  uint32_t team = 0, slot = 0;
  if (!ChosenSlot(team, slot) || !RegistrablePlayer(Player_LB1)) return;
  const std::u16string newcomer = DisplayName(Player_LB1);
  const std::u16string question =
      F_GetTeamPlayerID(team, slot) != 0
          ? U16Format(u"Swap %s for %s.", {newcomer, OccupantName(team, slot)})
          : U16Format(u"Register %s to the team.", {newcomer});
  if (!Confirm(question, u"Register Player")) return;
  // Only the id changes: the newcomer takes over the slot's shirt number.
  F_SetTeamPlayerID(team, slot, F_GetPlayerID(static_cast<uint32_t>(Player_LB1)));
  F_LoadTeam(static_cast<int32_t>(team));
  F_GetPlayerData(Player_LB1);  // his team list now names this team
}

// After slots were emptied no slot is selected any more; the panel is shown
// again because its team list may have lost this team.
static void ShowEmptiedRoster(uint32_t team) {
  EnableDisable_LB2 = 0;
  F_LoadTeam(static_cast<int32_t>(team));
  F_GetPlayerData(CurrentPlayer);
}

// The shirt numbers stay with the slots, ready for the next player.
void F_UnregisterPlayer() {
  uint32_t team = 0, slot = 0;
  if (!ChosenSlot(team, slot)) return;
  if (!Confirm(U16Format(u"Remove %s from team?", {OccupantName(team, slot)}), u"Unregister Player")) return;
  F_SetTeamPlayerID(team, slot, 0);
  ShowEmptiedRoster(team);
}

void F_UnregisterAllPlayers() {
  uint32_t team = 0;
  if (!ChosenTeam(team)) return;
  if (!Confirm(u"Remove all players from team?", u"Unregister All Players")) return;
  for (uint32_t slot = 0; slot < RosterSlots; ++slot) F_SetTeamPlayerID(team, slot, 0);
  ShowEmptiedRoster(team);
}

// The first press remembers the slot and names it in 345; the second swaps
// it with the slot chosen then. Reloading the roster ends the swap, so the
// panel is left as it is.
void F_SelectOrSwap() {
  uint32_t team = 0, slot = 0;
  if (!ChosenSlot(team, slot)) return;
  if (Add == 1) {
    TeamPlayer1 = static_cast<uint8_t>(slot);
    UI_SetText(345, F_GetTeamPlayerID(team, slot) == 0 ? std::u16string(u"Empty Place") : OccupantName(team, slot));
    Add = 0;
    UI_SetText(344, u"Change");
    return;
  }
  SwapSlots(team, TeamPlayer1, slot);
  F_LoadTeam(static_cast<int32_t>(team));
}

// The entry's first notification is its focus, before anything is typed.
void F_ShirtNumberEntry() { UI_SetTextLimit(334, 2); }

// Typing admits only digits, but pasted text can hold anything. A number
// must begin with a digit and is made of the digits that lead the text; any
// other text is no number and stores nothing, like an empty entry.
static bool ParseShirtNumber(const std::u16string& text, uint8_t& number) {
  if (text.empty() || text[0] < u'0' || text[0] > u'9') return false;
  uint32_t value = 0;
  for (char16_t unit : text) {
    if (unit < u'0' || unit > u'9') break;
    value = value * 10 + static_cast<uint32_t>(unit - u'0');
  }
  number = static_cast<uint8_t>(value);
  return true;
}

void F_ApplyShirtNumber() {
  uint8_t number = 0;
  if (!ParseShirtNumber(UI_GetText(334, 3), number)) return;  // at most 2 characters
  uint32_t team = 0, slot = 0;
  if (!ChosenSlot(team, slot)) return;
  F_SetShirtNumber(team, slot, number);
  UI_SetText(334, u"");
  F_LoadTeam(static_cast<int32_t>(team));
}

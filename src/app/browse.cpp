#include "app/browse.h"

#include "names/name_lookup.h"
#include "optionfile/image.h"
#include "optionfile/name_text.h"
#include "optionfile/nationalities.h"
#include "optionfile/player_panel.h"
#include "optionfile/rosters.h"
#include "platform/text.h"

int32_t PrevNationality = 0;
int32_t PrevTeam = 0;
int32_t Player_LB1 = 0;
int32_t Player_LB2 = 0;
int EnableDisable_LB1 = 0;
int EnableDisable_LB2 = 0;

void F_EnableControls(std::initializer_list<int> ids, bool enabled) {
  for (int id : ids) UI_Enable(id, enabled);
}

// ---- Filling ------------------------------------------------------------------

void F_FillNationalityChooser(UiWindow window, int id) {
  UiItems items;
  for (int row = 0; row < NationalityCount; ++row) UI_AddItem(items, Nationalities[row].name);
  UI_AddItem(items, AllPlayersItem);
  UI_ListFill(window, id, items);
  UI_SetSel(window, id, NationalityNone);
}

void F_FillPlayersList(int nationality) {
  UiItems names;
  // Room for names of average length, so that the buffer seldom moves.
  names.texts.reserve(static_cast<size_t>(PlayersAmount) * 16);
  char16_t name[NameBufferUnits];
  for (int32_t player = 0; player < PlayersAmount; ++player) {
    if (!F_IsListedUnder(nationality, player)) continue;
    F_PlayerNameInto(static_cast<uint32_t>(player), name);
    UI_AddItem(names, name);
  }
  UI_ListFill(301, names);
}

void F_ClearPlayerPanel() {
  for (int id : {307, 308, 309, 332, 333, 311, 312, 313, 310, 316, 314, 317, 331, 319}) UI_SetText(id, u"");
  UI_ListReset(315);
}

void F_DisablePlayerAndSlotControls() {
  F_EnableControls({308, 315, 333, 342, 346, 340, 335, 334, 321, 320, 337, 339}, false);
}

// ---- Rows of the players list ---------------------------------------------------

// The player shown in row `row` of list 301 under filter `nationality`, or -1.
static int32_t PlayerOfRow(int nationality, int row) {
  if (nationality == NationalityNone) return row < PlayersAmount ? row : -1;
  int count = 0;
  for (int32_t player = 0; player < PlayersAmount; ++player) {
    if (!F_IsListedUnder(nationality, player)) continue;
    if (count == row) return player;
    ++count;
  }
  return -1;
}

// The row of list 301 that shows `player` under filter `nationality`, or -1
// when that filter does not list him.
static int RowOfPlayer(int nationality, int32_t player) {
  if (player < 0 || player >= PlayersAmount || !F_IsListedUnder(nationality, player)) return -1;
  if (nationality == NationalityNone) return player;
  int row = 0;
  for (int32_t before = 0; before < player; ++before) {
    if (F_IsListedUnder(nationality, before)) ++row;
  }
  return row;
}

// ---- The register rule --------------------------------------------------------

// Duplicated is only worked out for LimitedLicense and Unlicensed players;
// for a Licensed player it still describes whoever was shown before him, so
// it must not decide for him.
static bool IsRegistrable(int32_t player) {
  const PlayerClass playerClass = F_ClassifyPlayerID(F_GetPlayerID(static_cast<uint32_t>(player)));
  if (playerClass == Unusable) return false;
  return playerClass == Licensed || Duplicated == 0;
}

static bool TeamHoldsPlayer(int32_t team, uint32_t id) {
  if (team < 0) return false;
  for (uint32_t slot = 0; slot < RosterSlots; ++slot) {
    if (F_GetTeamPlayerID(static_cast<uint32_t>(team), slot) == id) return true;
  }
  return false;
}

// 341 may be pressed while a registrable player is chosen in 301, a slot of
// an editable roster is chosen in 304, and that roster does not hold him yet.
// Whichever of the two choices comes last runs this.
static void ApplyRegisterRule() {
  const bool allowed = EnableDisable_LB1 == 1 && EnableDisable_LB2 == 1 &&
                       !TeamHoldsPlayer(UI_GetSel(302), F_GetPlayerID(static_cast<uint32_t>(Player_LB1)));
  UI_Enable(341, allowed);
}

// ---- The four branches ----------------------------------------------------------

void F_FilterChanged() {
  const int filter = UI_GetSel(300);
  if (filter < 0) return;
  if (filter != PrevNationality) {
    EnableDisable_LB1 = 0;
    UI_Enable(341, false);
    F_FillPlayersList(filter);
  }
  PrevNationality = filter;
}

void F_PlayerChosen() {
  const int row = UI_GetSel(301);
  if (row < 0) return;
  // PrevNationality is the filter the list was filled under.
  const int32_t player = PlayerOfRow(PrevNationality, row);
  if (player < 0) return;
  Player_LB1 = player;
  F_GetPlayerData(Player_LB1);
  EnableDisable_LB1 = IsRegistrable(Player_LB1) ? 1 : 0;
  ApplyRegisterRule();
}

void F_TeamChosen() {
  const int team = UI_GetSel(302);
  if (team < 0) {
    UI_Enable(304, false);
    return;
  }
  // Loading the shown team again would throw away a swap the user has begun.
  if (team == PrevTeam) return;
  F_LoadTeam(team);
  PrevTeam = team;
}

static void ShowEmptySlot(bool editable) {
  F_ClearPlayerPanel();
  UI_SetText(339, u"默认");
  F_DisablePlayerAndSlotControls();
  UI_Enable(344, editable);  // an empty slot can still take part in a swap
}

// A slot whose id is on no player record leaves the panel as it was.
static void ShowFilledSlot(uint32_t id, bool editable) {
  if (editable) F_EnableControls({342, 344, 335, 334}, true);
  const int32_t player = F_FindPlayer(id);
  if (player < 0) return;
  Player_LB2 = player;
  F_GetPlayerData(player);
}

void F_RosterSlotChosen() {
  const int slot = UI_GetSel(304);
  const int team = UI_GetSel(302);
  if (slot < 0 || team < 0) return;
  const bool editable = F_IsEditableRosterTeam(team);
  const uint32_t id = F_GetTeamPlayerID(static_cast<uint32_t>(team), static_cast<uint32_t>(slot));
  if (id == 0) {
    ShowEmptySlot(editable);
  } else {
    ShowFilledSlot(id, editable);
  }
  if (!editable) return;
  EnableDisable_LB2 = 1;
  ApplyRegisterRule();
}

bool F_IsShownPlayerListed() { return RowOfPlayer(PrevNationality, CurrentPlayer) >= 0; }

void F_RelistShownPlayer(bool wasListed, const char16_t* name) {
  if (F_IsShownPlayerListed() == wasListed) {
    F_RefreshLB1(name);
    return;
  }
  // Rows are matched to players by counting the players the filter lists, so
  // one player more or less under it moves every row after his.
  EnableDisable_LB1 = 0;
  UI_Enable(341, false);
  F_FillPlayersList(PrevNationality);
}

// The row is found by the player's index rather than by his id, so that of
// two records sharing an id the one that changed is the one rewritten.
void F_RefreshLB1(const char16_t* name) {
  const int row = RowOfPlayer(PrevNationality, CurrentPlayer);
  if (row >= 0) {
    UI_ListDelete(301, row);
    UI_ListInsert(301, row, name);
  }
  EnableDisable_LB1 = 0;
}

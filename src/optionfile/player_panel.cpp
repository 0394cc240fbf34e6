#include "optionfile/player_panel.h"

#include "names/name_lookup.h"
#include "names/name_tables.h"
#include "optionfile/image.h"
#include "optionfile/name_text.h"
#include "optionfile/nationalities.h"
#include "optionfile/rosters.h"
#include "platform/text.h"
#include "platform/ui.h"

#include <vector>

int32_t CurrentPlayer = 0;
int Duplicated = 0;

static uint8_t PlayerByte(uint32_t index, uint32_t field) { return ImageU8(PlayerOffset(index) + field); }

static std::u16string NationalityText(uint32_t index) {
  const int row = F_GetNationality(index);
  return row == NationalityNone ? u"Unknown Nationality" : Nationalities[row].name;
}

static uint32_t Age(uint32_t index) { return PlayerByte(index, AgeField) & 0x3F; }

// Codes 0-123 stand for 132-255 cm; the game wraps 124-127 round to 0-3.
static uint32_t Height(uint32_t index) {
  return static_cast<uint8_t>((PlayerByte(index, HeightField) & 0x7F) - 124);
}

static uint32_t Weight(uint32_t index) { return (PlayerByte(index, WeightField) & 0x3F) + 30u; }

static void ShowBody(uint32_t index) {
  UI_SetText(309, F_ShirtName(index));
  UI_SetText(310, NationalityText(index));
  UI_SetText(311, U16Number(Age(index)));
  UI_SetText(312, U16Number(Height(index)));
  UI_SetText(313, U16Number(Weight(index)));
  UI_SetText(314, TextOf(F_GetRegisteredPosition(index)));
}

// One row per roster slot holding the id, in team-index order, named as the
// team chooser names the team. Only teams with both records count: a roster
// record past the team table belongs to no team, and what follows the
// roster table's end is no roster.
static void ShowTeams(uint32_t id) {
  UI_Enable(315, true);
  std::vector<int> rowTeams;
  const uint32_t teams = id == 0 ? 0 : F_CountRosteredTeams();
  for (uint32_t team = 0; team < teams; ++team) {
    for (uint32_t slot = 0; slot < RosterSlots; ++slot) {
      if (F_GetTeamPlayerID(team, slot) == id) rowTeams.push_back(static_cast<int>(team));
    }
  }
  UiItems rows;
  for (const std::u16string& name : UI_ListTexts(302, rowTeams)) UI_AddItem(rows, name);
  UI_ListFill(315, rows);
}

// How the panel treats each class of player: its type text, the buttons it
// switches off and on (the others keep their state), whether the restore
// from OF2 is offered, and which searches run.
struct ClassView {
  const char16_t* typeText;
  std::vector<int> disabled;
  std::vector<int> enabled;
  bool restoreFollowsOF2;
  bool realName;
  bool copySearch;
};

static const ClassView& ViewOf(PlayerClass playerClass) {
  static const ClassView views[] = {
      {u"Unusable", {337, 339, 340, 321, 320, 346}, {}, false, false, false},
      {u"Licensed", {337, 340}, {320}, false, false, false},
      {u"Limited License", {337, 321, 340}, {320}, true, false, true},
      {u"Unlicensed", {321}, {337, 320, 333}, true, true, true},
  };
  return views[playerClass];
}

// The real name goes to 307; it may be applied as the in-game name (340)
// only when it is known and says something new.
static void ShowRealName(uint32_t index, const char16_t* inGameName) {
  OwnedText realName = F_GetPlayerName(index);
  const char16_t* shown = TextOf(realName);
  UI_SetText(307, shown);
  UI_Enable(340, !U16Equal(shown, UnknownPlayerMarker) && !U16Equal(shown, inGameName));
}

// Another player whose id has the same low 16 bits stands for the same man
// in the game; his name goes to 332 and the real name is not offered.
static void ShowCopy(uint32_t id) {
  for (int32_t j = 0; j < PlayersAmount; ++j) {
    const uint32_t other = F_GetPlayerID(static_cast<uint32_t>(j));
    if ((other & 0xFFFF) == (id & 0xFFFF) && other != id) {
      UI_SetText(332, TextOf(F_UTF8toUnicode(static_cast<uint32_t>(j), 1)));
      UI_Enable(340, false);
      Duplicated = 1;
      return;
    }
  }
  Duplicated = 0;
  UI_SetText(332, u"Not Found");
}

static void ApplyClass(const ClassView& view, uint32_t index, uint32_t id, const char16_t* inGameName) {
  for (int control : view.disabled) UI_Enable(control, false);
  for (int control : view.enabled) UI_Enable(control, true);
  if (view.restoreFollowsOF2) UI_Enable(346, LoadOF2 != 0);
  if (view.realName) ShowRealName(index, inGameName);
  if (view.copySearch) ShowCopy(id);
}

// Whether the player's whole record is still the one in OF2. A record that
// either image does not wholly hold cannot be the same.
static bool SameAsOF2(uint32_t index) {
  const uint32_t offset = PlayerOffset(index);
  if (!InImage(OFSize, offset, PlayerRecordSize) || !InImage(OF2Size, offset, PlayerRecordSize)) return false;
  for (uint32_t k = 0; k < PlayerRecordSize; ++k) {
    if (p[offset + k] != p2[offset + k]) return false;
  }
  return true;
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
  const ClassView& view = ViewOf(F_ClassifyPlayerID(id));
  ApplyClass(view, player, id, TextOf(inGameName));
  inGameName.reset();
  UI_SetText(317, view.typeText);

  UI_SetText(319, !LoadOF2 ? u"" : SameAsOF2(player) ? u"YES" : u"NO");
}

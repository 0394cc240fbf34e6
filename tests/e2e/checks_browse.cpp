// Browsing the opened sample the way a user does: teams with their rosters,
// players picked from the whole list and from their nationality. What the
// window shows is compared with what the driver reads from the file itself.
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "checks.h"
#include "editor.h"
#include "harness.h"
#include "optionfile/image.h"

namespace {

constexpr int NationalityFilter = 300, PlayersList = 301, TeamChooser = 302;
constexpr int Positions = 303, Roster = 304, Numbers = 305, TeamLine = 330;
constexpr int InGameName = 308, ShirtName = 309, Nationality = 310, PlayerId = 316, PlayerType = 317, LowId = 333;
constexpr int AllPlayers = 252;
constexpr int Slots = 32;

uint32_t SlotId(const std::vector<uint8_t>& image, int team, int slot) {
  return FileNumber(image, RosterOffset(team) + RosterSlotIdsField + 4 * slot, 4);
}

uint32_t ShirtNumber(const std::vector<uint8_t>& image, int team, int slot) {
  return FileNumber(image, RosterOffset(team) + RosterShirtNumbersField + slot, 1);
}

uint32_t NationalityCode(const std::vector<uint8_t>& image, int player) {
  return FileNumber(image, PlayerOffset(player) + NationalityField, 2);
}

int PlayerWithId(const std::vector<uint8_t>& image, int players, uint32_t id) {
  for (int player = 0; player < players; ++player)
    if (PlayerIdIn(image, player) == id) return player;
  return -1;
}

int FilledSlots(const std::vector<uint8_t>& image, int team) {
  int filled = 0;
  for (int slot = 0; slot < Slots; ++slot) filled += SlotId(image, team, slot) != 0;
  return filled;
}

// Rosters worth a look: the first team (a national team), the first club
// team with players and the first team without any.
std::vector<int> TeamsToBrowse(const std::vector<uint8_t>& image) {
  std::vector<int> teams = {0};
  int club = -1, empty = -1;
  for (int team = 0, count = TeamsIn(image); team < count; ++team) {
    const int filled = FilledSlots(image, team);
    if (club < 0 && team >= 56 && filled > 0) club = team;
    if (empty < 0 && filled == 0) empty = team;
  }
  for (int team : {club, empty})
    if (team >= 0) teams.push_back(team);
  return teams;
}

// The three roster lists and the summary line of `team`, row by row: an
// empty slot shows "...", a filled one the name the players list shows for
// that player (the list is unfiltered, so its row is the player index) and
// the slot's shirt number.
void ExpectRoster(const std::vector<uint8_t>& image, int players, int team) {
  if (!Expect(SelectItem(TeamChooser, team), L"cannot choose team %d", team)) return;
  for (int list : {Positions, Roster, Numbers})
    Expect(ItemCount(Control(list)) == Slots, L"team %d: list %d holds %d rows", team, list, ItemCount(Control(list)));
  for (int slot = 0; slot < Slots; ++slot) {
    const uint32_t id = SlotId(image, team, slot);
    const int player = id == 0 ? -1 : PlayerWithId(image, players, id);
    if (!Expect(id == 0 || player >= 0, L"team %d slot %d holds id %u of no player", team, slot, id)) return;
    const std::wstring name = id == 0 ? L"..." : ItemText(Control(PlayersList), player);
    const std::wstring number = id == 0 ? L"..." : std::to_wstring(ShirtNumber(image, team, slot));
    const std::wstring what = L"team " + std::to_wstring(team) + L" slot " + std::to_wstring(slot);
    if (!ExpectText(ItemText(Control(Roster), slot), name, (what + L" name").c_str()) ||
        !ExpectText(ItemText(Control(Numbers), slot), number, (what + L" shirt number").c_str()))
      return;
  }
  const uint32_t teamId = FileNumber(image, RosterOffset(team) + RosterIdField, 2);
  ExpectText(TextOf(Control(TeamLine)),
             L"球队ID: (" + std::to_wstring(teamId) + L") 有 (" + std::to_wstring(FilledSlots(image, team)) + L") 球员。",
             L"team line");
}

// The panel's fields that the record alone decides.
void ExpectPanelShows(const std::vector<uint8_t>& image, int player) {
  const uint32_t id = PlayerIdIn(image, player);
  const std::wstring who = L"player " + std::to_wstring(player) + L": ";
  ExpectText(TextOf(Control(InGameName)), InGameNameIn(image, player), (who + L"in-game name").c_str());
  ExpectText(TextOf(Control(ShirtName)), ShirtNameIn(image, player), (who + L"shirt name").c_str());
  ExpectText(TextOf(Control(PlayerId)), std::to_wstring(id), (who + L"id").c_str());
  ExpectText(TextOf(Control(LowId)), std::to_wstring(id & 0xFFFF), (who + L"low half of the id").c_str());
  ExpectText(TextOf(Control(PlayerType)), PlayerTypeOf(id), (who + L"type").c_str());
}

// One player of each kind the sample holds.
std::vector<int> PlayersToBrowse(const std::vector<uint8_t>& image) {
  std::vector<int> chosen;
  for (PlayerKind kind : {PlayerKind::LicensedWithWideName, PlayerKind::LimitedLicence, PlayerKind::LookedUp}) {
    const int player = FirstPlayer(image, kind);
    if (player >= 0) chosen.push_back(player);
  }
  return chosen;
}

// The filter item that names the nationality the panel shows, when exactly
// one item does; -1 otherwise ("Unknown Nationality", or a name two rows share).
int FilterItemShown() {
  const std::wstring shown = TextOf(Control(Nationality));
  int item = -1, matches = 0;
  for (int n = 0; n < AllPlayers; ++n) {
    if (ItemText(Control(NationalityFilter), n) != shown) continue;
    item = n;
    ++matches;
  }
  return matches == 1 ? item : -1;
}

// Players of `player`'s nationality, in player-index order: those with the
// same stored code, as every code stands for the first row that carries it.
std::vector<int> PlayersOfNationality(const std::vector<uint8_t>& image, int players, int player) {
  std::vector<int> same;
  for (int other = 0; other < players; ++other)
    if (NationalityCode(image, other) == NationalityCode(image, player)) same.push_back(other);
  return same;
}

}  // namespace

void CheckBrowseTeams() {
  std::vector<uint8_t> image;
  if (!ReadSample(image) || !StartWithFileOpen(WindowsPathOf(SampleFile))) return;
  const int players = PlayersIn(image);
  for (int team : TeamsToBrowse(image)) {
    Say(L"    team %d: %d filled slots", team, FilledSlots(image, team));
    ExpectRoster(image, players, team);
  }
}

void CheckBrowsePlayers() {
  std::vector<uint8_t> image;
  if (!ReadSample(image) || !StartWithFileOpen(WindowsPathOf(SampleFile))) return;
  const int players = PlayersIn(image);
  const std::vector<int> chosen = PlayersToBrowse(image);
  if (!Expect(chosen.size() == 3, L"the sample lacks a licensed, a limited-licence or a looked-up player")) return;

  // From the whole list, where a row is a player index. The one to look
  // for under his nationality is one with others of it before him, so that
  // his row there differs from his index and from 0.
  int filtered = -1, filterItem = -1;
  for (int player : chosen) {
    if (!Expect(SelectItem(PlayersList, player), L"cannot pick player %d", player)) return;
    ExpectPanelShows(image, player);
    if (filtered >= 0 || PlayersOfNationality(image, players, player).front() == player) continue;
    filterItem = FilterItemShown();
    if (filterItem >= 0) filtered = player;
  }
  TakePicture(L"player.png");
  if (!Expect(filtered >= 0, L"none of players %d, %d, %d has a nationality of the filter with players before him",
              chosen[0], chosen[1], chosen[2]))
    return;

  // Under his nationality: row r is the (r+1)-th player of it.
  if (!Expect(SelectItem(PlayersList, filtered), L"cannot pick player %d", filtered)) return;
  const std::wstring listed = ItemText(Control(PlayersList), filtered);
  const std::vector<int> same = PlayersOfNationality(image, players, filtered);
  Say(L"    players %d, %d and %d; player %d under nationality %d, %ls, with %u players", chosen[0], chosen[1], chosen[2],
      filtered, filterItem, ItemText(Control(NationalityFilter), filterItem).c_str(), static_cast<unsigned>(same.size()));
  if (!Expect(SelectItem(NationalityFilter, filterItem), L"cannot choose nationality %d", filterItem) ||
      !Expect(ItemCount(Control(PlayersList)) == static_cast<int>(same.size()),
              L"nationality %d lists %d players, the file holds %u", filterItem, ItemCount(Control(PlayersList)),
              static_cast<unsigned>(same.size())))
    return;
  const int row = static_cast<int>(std::find(same.begin(), same.end(), filtered) - same.begin());
  ExpectText(ItemText(Control(PlayersList), row), listed, L"his row under his nationality");
  for (int pick : {row, 0}) {
    if (!Expect(SelectItem(PlayersList, pick), L"cannot pick row %d under nationality %d", pick, filterItem)) return;
    ExpectPanelShows(image, same[pick]);
    ExpectText(TextOf(Control(Nationality)), ItemText(Control(NationalityFilter), filterItem), L"nationality shown");
  }

  // Back to all players.
  if (Expect(SelectItem(NationalityFilter, AllPlayers), L"cannot choose all players"))
    Expect(ItemCount(Control(PlayersList)) == players, L"all players again: %d listed, the file holds %d",
           ItemCount(Control(PlayersList)), players);
}

/*
 * Reads and writes the open image's roster table through the image accessors: slot ids, shirt
 * numbers and team ids. It also turns each slot into the three texts a roster row shows.
 */
#include "optionfile/rosters.h"

#include "names/name_lookup.h"
#include "optionfile/nationalities.h"
#include "platform/text.h"

#include <algorithm>
#include <string>

uint16_t F_GetTeamID(int flag, uint32_t index) {
  // A nonzero flag reads the team record's id, and zero reads the roster record's id at the same
  // index.
  if (flag != 0) return ImageU16(TeamOffset(index) + TeamIdField);
  return ImageU16(RosterOffset(index) + RosterIdField);
}

// A team counts only when both its team record and its roster record exist, so the smaller count
// wins; for example, 240 teams and 230 rosters give 230.
uint32_t F_CountRosteredTeams() { return std::min(F_CountTeams(), F_CountRosters()); }

bool F_IsTeamIndex(int32_t team) { return team >= 0 && static_cast<uint32_t>(team) < F_CountRosteredTeams(); }

uint32_t F_GetTeamPlayerID(uint32_t team, uint32_t slot) { return ImageU32(RosterSlotOffset(team, slot)); }

uint8_t F_GetShirtNumber(uint32_t team, uint32_t slot) { return ImageU8(ShirtNumberOffset(team, slot)); }

void F_SetTeamPlayerID(uint32_t team, uint32_t slot, uint32_t id) {
  WriteU32(p, OFSize, RosterSlotOffset(team, slot), id);
}

void F_SetShirtNumber(uint32_t team, uint32_t slot, uint8_t number) {
  WriteU8(p, OFSize, ShirtNumberOffset(team, slot), number);
}

bool F_IsEditableRosterTeam(int32_t team) {
  return (team >= 0 && team <= 55) || (team >= 167 && team <= 189) || team == 220 || team == 221;
}

// A filled slot whose id is on no player record still gets its row, so that
// row n stays slot n for the roster commands; it shows the id it holds.
RosterSlotRow F_RosterSlotRow(uint32_t team, uint32_t slot) {
  const uint32_t id = F_GetTeamPlayerID(team, slot);
  if (id == 0) return {u"...", u"...", u"..."};
  const std::u16string number = U16Number(F_GetShirtNumber(team, slot));
  const int32_t player = F_FindPlayer(id);
  // The position column shows "?" and the name column shows the raw id, so an orphaned slot can
  // still be picked by its row.
  if (player < 0) return {u"?", U16Format(u"[id %u]", {U16Number(id)}), number};
  const uint32_t index = static_cast<uint32_t>(player);
  return {TextOf(F_GetRegisteredPosition(index)), TextOf(F_GetPlayerName(index)), number};
}

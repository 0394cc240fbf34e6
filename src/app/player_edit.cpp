#include "app/player_edit.h"

#include "app/browse.h"
#include "names/name_lookup.h"
#include "optionfile/image.h"
#include "optionfile/name_text.h"
#include "optionfile/player_fields.h"
#include "optionfile/player_panel.h"
#include "optionfile/rosters.h"
#include "platform/text.h"
#include "platform/ui.h"

#include <string>

void F_ApplyRealName() {
  if (!F_IsPlayerIndex(CurrentPlayer)) return;
  const std::u16string realName = UI_GetText(307, RealNameUnits);
  F_WriteRealName(static_cast<uint32_t>(CurrentPlayer), realName.c_str());
  // The panel decodes the name afresh; the players list already shows this
  // real name, and the rosters name such players by it too.
  F_GetPlayerData(CurrentPlayer);
}

// Everything that shows the player is shown again: the record may bring
// back another name, and even another id, so the players list row and the
// roster lists follow it.
void F_RestoreFromOF2() {
  if (!LoadOF2 || !F_IsPlayerIndex(CurrentPlayer)) return;
  const uint32_t player = static_cast<uint32_t>(CurrentPlayer);
  const bool wasListed = F_IsShownPlayerListed();  // the record may bring another nationality
  if (!F_CopyRecordFromOF2(player)) {
    UI_Warn(u"The OF2 file has no record for this player, so it cannot be restored.");
    return;
  }
  F_GetPlayerData(CurrentPlayer);
  OwnedText name = F_GetPlayerName(player);
  F_RelistShownPlayer(wasListed, name ? name.get() : u"");
  const int team = UI_GetSel(302);
  if (team < 0) {
    UI_Enable(304, false);
  } else {
    F_LoadTeam(team);
  }
}

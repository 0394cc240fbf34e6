#include "app/player_edit.h"

#include "app/browse.h"
#include "names/name_lookup.h"
#include "optionfile/image.h"
#include "optionfile/name_text.h"
#include "optionfile/player_panel.h"
#include "optionfile/rosters.h"
#include "platform/text.h"
#include "platform/ui.h"

#include <cstring>
#include <string>

// 22 characters of two bytes each still leave the 46-byte name field room
// for its terminating zero, so the real name is read into 23 units.
constexpr int RealNameUnits = 23;

void F_ApplyRealName() {
  if (!F_IsPlayerIndex(CurrentPlayer)) return;
  const std::u16string realName = UI_GetText(307, RealNameUnits);
  EncodeNameUtf8(realName.c_str(), static_cast<uint32_t>(CurrentPlayer));
  // The panel decodes the name afresh; the players list already shows this
  // real name, and the rosters name such players by it too.
  F_GetPlayerData(CurrentPlayer);
}

// OF2 may be a smaller file than the option file: a record it does not
// wholly hold is not copied.
static bool CopyRecordFromOF2(uint32_t player) {
  const uint32_t offset = PlayerOffset(player);
  if (!InImage(OF2Size, offset, PlayerRecordSize) || !InImage(OFSize, offset, PlayerRecordSize)) return false;
  std::memcpy(p + offset, p2 + offset, PlayerRecordSize);
  F_PlayerIdsChanged();  // the record brings its own id
  return true;
}

// Everything that shows the player is shown again: the record may bring
// back another name, and even another id, so the players list row and the
// roster lists follow it.
void F_RestoreFromOF2() {
  if (!LoadOF2 || !F_IsPlayerIndex(CurrentPlayer)) return;
  const uint32_t player = static_cast<uint32_t>(CurrentPlayer);
  if (!CopyRecordFromOF2(player)) {
    UI_Warn(u"The OF2 file has no record for this player, so it cannot be restored.");
    return;
  }
  F_GetPlayerData(CurrentPlayer);
  OwnedText name = F_GetPlayerName(player);
  F_RefreshLB1(name ? name.get() : u"");
  const int team = UI_GetSel(302);
  if (team < 0) {
    UI_Enable(304, false);
  } else {
    F_LoadTeam(team);
  }
}

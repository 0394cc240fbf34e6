#pragma once
// Browsing: the nationality filter, the players list, the team chooser and
// the roster list, with the selection state they keep.
#include "platform/ui.h"

#include <cstdint>
#include <initializer_list>

extern int32_t PrevNationality;  // filter item last applied to list 301
extern int32_t PrevTeam;         // team index last loaded into the roster lists
extern int32_t Player_LB1;       // player index of the row selected in 301
extern int32_t Player_LB2;       // player index in the roster slot last selected (when filled)
extern int EnableDisable_LB1;    // 1 while the player selected in 301 is registrable
extern int EnableDisable_LB2;    // 1 while a slot of a roster-editable team is selected

// The four selection branches of the main window, one per control. Each
// reads the current selections and gives the same result when run again.
void F_FilterChanged();       // 300: nationality filter
void F_PlayerChosen();        // 301: players list
void F_TeamChosen();          // 302: team chooser
void F_RosterSlotChosen();    // 304: roster list

// Rewrites the row of list 301 that shows CurrentPlayer with `name`
// (borrowed), when the current filter lists him.
void F_RefreshLB1(const char16_t* name);
// True when the current filter lists CurrentPlayer.
bool F_IsShownPlayerListed();
// After CurrentPlayer's record was replaced: rewrites his row as
// F_RefreshLB1 does, or, when the filter lists him now and did not before
// (`wasListed`) or the other way round, fills list 301 again under it.
void F_RelistShownPlayer(bool wasListed, const char16_t* name);

// Fills a nationality chooser: every Nationalities row in table order, then
// "所有球员", which is selected.
void F_FillNationalityChooser(UiWindow window, int id);
// Refills list 301 with the players of nationality `nationality`, or with
// every player for NationalityNone.
void F_FillPlayersList(int nationality);
// Empties every value of the player panel, its team list and its OF2 line.
void F_ClearPlayerPanel();
// Disables the controls that act on a shown player or a selected slot.
void F_DisablePlayerAndSlotControls();

void F_EnableControls(std::initializer_list<int> ids, bool enabled);

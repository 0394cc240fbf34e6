#pragma once
// Browsing: the nationality filter, the players list, the team chooser and
// the roster list, with the selection state they keep.
#include <cstdint>

extern int32_t PrevNationality;  // filter item last applied to list 301
extern int32_t PrevTeam;         // team index last loaded into the roster lists
extern int32_t Player_LB1;       // player index of the row selected in 301
extern int32_t Player_LB2;       // player index in the roster slot last selected (when filled)
extern int EnableDisable_LB1;    // 1 while the player selected in 301 is registrable
extern int EnableDisable_LB2;    // 1 while a slot of a roster-editable team is selected

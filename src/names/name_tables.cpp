#include "names/name_tables.h"

// The marker texts start and end with U+2588 FULL BLOCK so that they can never
// be mistaken for a name stored in an option file.
const char16_t FakePlayerMarker[] = u"█FAKE PLAYER█";
const char16_t UnknownPlayerMarker[] = u"█UNKNOWN PLAYER█";

// Every fictional club points at this one string instead of carrying a copy.
static const char16_t FakeTeamText[] = u"█FAKE TEAM█";
constexpr const char16_t* FakeTeam = FakeTeamText;

// Invented names the game gives the players of its unlicensed national teams,
// qualified by nationality index, with the players' real names. Slots after the
// rows stay zero: no fake name, no real name, nationality 0.
const RealNameRow RealNameTable[RealNameSlots] = {
#include "names/real_name_rows.inc"
};

// Team names as stored in the option file and the names the team chooser shows.
// Slots after the rows stay empty.
const TeamNameRow TeamNameTable[TeamNameSlots] = {
#include "names/team_name_rows.inc"
};

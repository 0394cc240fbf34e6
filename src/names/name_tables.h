#pragma once
#include <cstdint>
struct RealNameRow { const char16_t* fakeName; const char16_t* realName; uint32_t nationality; };
struct TeamNameRow { const char16_t* storedName; const char16_t* displayName; };
constexpr int RealNameSlots = 2500, RealNameRows = 2167;
constexpr int TeamNameSlots = 600, TeamNameRows = 575;
extern const RealNameRow RealNameTable[RealNameSlots];   // slots past the rows are {nullptr,nullptr,0}
extern const TeamNameRow TeamNameTable[TeamNameSlots];   // slots past the rows are {nullptr,nullptr}
extern const char16_t* const FakeTeam;                    // u"█FAKE TEAM█", shared by every fictional-club row
extern const char16_t FakePlayerMarker[];                 // u"█FAKE PLAYER█"
extern const char16_t UnknownPlayerMarker[];              // u"█UNKNOWN PLAYER█"

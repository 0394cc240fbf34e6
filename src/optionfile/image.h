#pragma once
// The option file image: the whole file held in memory as one byte buffer,
// read and edited at fixed offsets and written back whole, so that every byte
// the editor does not understand passes through unchanged.
#include <cstdint>
#include <string>
#include <vector>

// Image state.
extern uint8_t* p;          // the option file image
extern uint32_t OFSize;     // its size in bytes
extern int LoadOF;          // 1 once an option file is loaded
extern char16_t OFPath[260];
extern uint8_t* p2;         // the OF2 reference image (never edited or saved)
extern uint32_t OF2Size;    // its size, so that every read of p2 is bounded
extern int LoadOF2;
extern int32_t PlayersAmount;

// Layout of the image.
constexpr uint32_t PlayerTable = 73238, PlayerRecordSize = 108;
constexpr uint32_t TeamTable = 3653238, TeamRecordSize = 316;
constexpr uint32_t RosterTable = 4160158, RosterRecordSize = 164;
constexpr uint32_t RosterSlots = 32;

// Fields of a player record.
constexpr uint32_t PlayerIdField = 0, NationalityField = 10, HeightField = 12, WeightField = 13,
                   AgeField = 16, PositionField = 31, InGameNameField = 46, InGameNameSize = 46,
                   ShirtNameField = 92, ShirtNameSize = 16;
// Fields of a team record and of a roster record.
constexpr uint32_t TeamIdField = 0, TeamNameField = 120;
constexpr uint32_t RosterIdField = 0, RosterSlotIdsField = 4, RosterShirtNumbersField = 132;

inline uint32_t PlayerOffset(uint32_t index) { return PlayerTable + PlayerRecordSize * index; }
inline uint32_t TeamOffset(uint32_t index) { return TeamTable + TeamRecordSize * index; }
inline uint32_t RosterOffset(uint32_t index) { return RosterTable + RosterRecordSize * index; }

// True when [offset, offset + length) lies inside a buffer of `size` bytes.
inline bool InImage(uint32_t size, uint32_t offset, uint32_t length) {
  return offset <= size && length <= size - offset;
}

// Little-endian fields of a buffer, bounds-checked against its size: a read
// that would reach past the end yields 0, a write past the end does nothing.
// The reads are inline: opening a file makes millions of them.
inline uint8_t ReadU8(const uint8_t* image, uint32_t size, uint32_t offset) {
  return InImage(size, offset, 1) ? image[offset] : 0;
}
inline uint16_t ReadU16(const uint8_t* image, uint32_t size, uint32_t offset) {
  if (!InImage(size, offset, 2)) return 0;
  return static_cast<uint16_t>(image[offset] | image[offset + 1] << 8);
}
inline uint32_t ReadU32(const uint8_t* image, uint32_t size, uint32_t offset) {
  if (!InImage(size, offset, 4)) return 0;
  return static_cast<uint32_t>(image[offset]) | static_cast<uint32_t>(image[offset + 1]) << 8 |
         static_cast<uint32_t>(image[offset + 2]) << 16 | static_cast<uint32_t>(image[offset + 3]) << 24;
}
void WriteU8(uint8_t* image, uint32_t size, uint32_t offset, uint8_t value);
void WriteU32(uint8_t* image, uint32_t size, uint32_t offset, uint32_t value);

// The same for the loaded option file image p.
inline uint8_t ImageU8(uint32_t offset) { return ReadU8(p, OFSize, offset); }
inline uint16_t ImageU16(uint32_t offset) { return ReadU16(p, OFSize, offset); }
inline uint32_t ImageU32(uint32_t offset) { return ReadU32(p, OFSize, offset); }

// Reads the file at `path` whole into `contents` and checks its layout.
// Empty when the file is usable; otherwise the sentence that tells the user
// why not ("Cannot read ...", "... is not a usable PES2014 option file: ...").
std::u16string F_ReadOptionFile(const char16_t* path, std::vector<uint8_t>& contents);
// Makes a copy of `contents` the option file image (mode 1, p) or the OF2
// image (mode 2, p2) and marks it loaded. False, with the images unchanged,
// when there is no memory for the copy.
bool F_TakeImage(unsigned mode, const std::vector<uint8_t>& contents);

// Loads an option file (mode 1, into p) or an OF2 file (mode 2, into p2).
// A file that cannot be read, or does not hold the layout, is refused with a
// warning naming it, and the images stay exactly as they were. Returns true
// when the file was loaded.
bool F_LoadFile(unsigned mode, const char16_t* path);
// Writes the image (mode 1), the current player's record (mode 2) or the
// players list (mode 3) to `path`, never destroying an existing file on
// failure. Reports the outcome in a message box; returns true on success.
bool F_SaveFile(unsigned mode, const char16_t* path);
// Frees both images (the close sequence).
void F_FreeImages();

// Records of the open image's tables before their end markers; a walk never
// goes past the end of the image, whatever the image holds.
int32_t F_CountPlayers();   // leading player records whose id is not 0
int32_t F_CountOF2Players();  // the same in the OF2 image
uint32_t F_CountTeams();    // team records before the one whose id is 0xFFFF
uint32_t F_CountRosters();  // roster records before the one whose id is 0xFFFF
uint32_t F_GetPlayerID(uint32_t index);
// Whether `index` is a player of the open file (0 to PlayersAmount - 1).
bool F_IsPlayerIndex(int32_t index);
// Index of the first player (below PlayersAmount) whose id is `id`, or -1.
// Answered from an index of the ids, made on the first lookup after they
// may have changed: F_LoadFile and F_FreeImages say so themselves; whatever
// else puts other ids into p (a record copied over, an image installed
// directly) calls F_PlayerIdsChanged.
int32_t F_FindPlayer(uint32_t id);
void F_PlayerIdsChanged();

// Why a buffer cannot be used as an option file, or nullptr when it can:
// every table walk must meet its end marker inside the buffer, and every
// team must have its roster record.
const char16_t* F_LayoutProblem(const uint8_t* image, uint32_t size);

// Player id classes, decided by the id alone.
enum PlayerClass { Unusable, Licensed, LimitedLicense, Unlicensed };
PlayerClass F_ClassifyPlayerID(uint32_t id);
bool F_IsFakePlayerID(uint32_t id);      // the two fake-player id ranges
bool F_IsLookedUpPlayerID(uint32_t id);  // high 16 bits 0x0004

#include "optionfile/image.h"

#include "optionfile/exports.h"
#include "optionfile/file_messages.h"
#include "platform/file.h"
#include "platform/text.h"
#include "platform/ui.h"

#include <cstdlib>
#include <cstring>
#include <vector>

uint8_t* p = nullptr;
uint32_t OFSize = 0;
int LoadOF = 0;
char16_t OFPath[260] = {};
uint8_t* p2 = nullptr;
uint32_t OF2Size = 0;
int LoadOF2 = 0;
int32_t PlayersAmount = 0;

bool InImage(uint32_t size, uint32_t offset, uint32_t length) {
  return offset <= size && length <= size - offset;
}

uint8_t ReadU8(const uint8_t* image, uint32_t size, uint32_t offset) {
  return InImage(size, offset, 1) ? image[offset] : 0;
}

uint16_t ReadU16(const uint8_t* image, uint32_t size, uint32_t offset) {
  if (!InImage(size, offset, 2)) return 0;
  return static_cast<uint16_t>(image[offset] | image[offset + 1] << 8);
}

uint32_t ReadU32(const uint8_t* image, uint32_t size, uint32_t offset) {
  if (!InImage(size, offset, 4)) return 0;
  return static_cast<uint32_t>(image[offset]) | static_cast<uint32_t>(image[offset + 1]) << 8 |
         static_cast<uint32_t>(image[offset + 2]) << 16 | static_cast<uint32_t>(image[offset + 3]) << 24;
}

void WriteU8(uint8_t* image, uint32_t size, uint32_t offset, uint8_t value) {
  if (InImage(size, offset, 1)) image[offset] = value;
}

void WriteU32(uint8_t* image, uint32_t size, uint32_t offset, uint32_t value) {
  if (!InImage(size, offset, 4)) return;
  for (int k = 0; k < 4; ++k) image[offset + k] = static_cast<uint8_t>(value >> (8 * k));
}

uint32_t F_GetPlayerID(uint32_t index) { return ImageU32(PlayerOffset(index) + PlayerIdField); }

int32_t F_CountPlayers() {
  int32_t count = 0;
  while (F_GetPlayerID(static_cast<uint32_t>(count)) != 0) ++count;
  return count;
}

// Walks a table of `recordSize`-byte records from `base` until the record
// whose `markerWidth`-byte id equals `marker`; false when a record before the
// marker, or the marker itself, would reach past the end.
static bool TableEndsInside(const uint8_t* image, uint32_t size, uint32_t base, uint32_t recordSize,
                            uint32_t markerWidth, uint32_t marker) {
  for (uint32_t offset = base;; offset += recordSize) {
    if (!InImage(size, offset, markerWidth)) return false;
    uint32_t id = markerWidth == 2 ? ReadU16(image, size, offset) : ReadU32(image, size, offset);
    if (id == marker) return true;
    if (!InImage(size, offset, recordSize)) return false;
  }
}

const char16_t* F_LayoutProblem(const uint8_t* image, uint32_t size) {
  if (!TableEndsInside(image, size, PlayerTable, PlayerRecordSize, 4, 0))
    return u"the player table does not end inside the file";
  if (!TableEndsInside(image, size, TeamTable, TeamRecordSize, 2, 0xFFFF))
    return u"the team table does not end inside the file";
  if (!TableEndsInside(image, size, RosterTable, RosterRecordSize, 2, 0xFFFF))
    return u"the roster table does not end inside the file";
  return nullptr;
}

static void Warn(const std::u16string& text) {
  UI_MessageBox(false, text.c_str(), u"ZELT Editor", UiMbTaskModal | UiMbIconWarning);
}

bool F_LoadFile(unsigned mode, const char16_t* path) {
  mode &= 0xFF;
  std::vector<uint8_t> contents;
  if (!File_ReadAll(path, contents) || contents.size() > UINT32_MAX) {
    Warn(U16Format(u"Cannot read %s.", {path}));
    return false;
  }
  uint32_t size = static_cast<uint32_t>(contents.size());
  if (const char16_t* problem = F_LayoutProblem(contents.data(), size)) {
    Warn(U16Format(u"%s is not a usable PES2014 option file: %s.", {path, problem}));
    return false;
  }
  uint8_t* buffer = static_cast<uint8_t*>(std::malloc(size ? size : 1));
  if (!buffer) {
    Warn(U16Format(u"Not enough memory to load %s.", {path}));
    return false;
  }
  std::memcpy(buffer, contents.data(), size);
  if (mode == 1) {
    std::free(p);
    p = buffer;
    OFSize = size;
    LoadOF = 1;
    UI_SetText(323, path);
  } else {
    std::free(p2);
    p2 = buffer;
    OF2Size = size;
    UI_SetText(325, path);
    UI_MessageBox(false, u"OF2 successfully loaded", u"Load OF2", UiMbTaskModal | UiMbIconInformation);
    LoadOF2 = 1;
  }
  return true;
}

void F_FreeImages() {
  std::free(p);
  p = nullptr;
  OFSize = 0;
  LoadOF = 0;
  std::free(p2);
  p2 = nullptr;
  OF2Size = 0;
  LoadOF2 = 0;
}

bool F_SaveFile(unsigned mode, const char16_t* path) {
  mode &= 0xFF;
  if (mode == 2) return F_ExportPlayerFile(path);
  if (mode == 3) return F_ExportPlayersList(path);
  if (!F_WriteOutputFile(path, {{p, OFSize}})) return false;
  UI_MessageBox(false, u"OF successfully saved", u"Save OF", UiMbTaskModal | UiMbIconInformation);
  return true;
}

PlayerClass F_ClassifyPlayerID(uint32_t id) {
  if (id == 0 || id == 0xFFFFFFFF || F_IsFakePlayerID(id)) return Unusable;
  uint32_t high = id >> 16;
  if (high == 0x0000 || high == 0x4000) return Licensed;
  if (high == 0x1000) return LimitedLicense;
  return Unlicensed;
}

bool F_IsFakePlayerID(uint32_t id) {
  return (id >= 51507 && id <= 56316) || (id >= 57452 && id <= 58418);
}

bool F_IsLookedUpPlayerID(uint32_t id) { return id >> 16 == 0x0004; }

#include "optionfile/players_list.h"

#include "optionfile/image.h"
#include "optionfile/name_text.h"
#include "platform/text.h"

#include <string>

bool F_IsInPlayersList(uint32_t id) {
  return id != 0 && id != 0xFFFFFFFF && !F_IsFakePlayerID(id) && !F_IsLookedUpPlayerID(id);
}

// Appends `text` as little-endian UTF-16 bytes, whatever the machine's byte order.
static void AppendUtf16Le(std::vector<uint8_t>& bytes, const char16_t* text) {
  for (; *text; ++text) {
    bytes.push_back(static_cast<uint8_t>(*text & 0xFF));
    bytes.push_back(static_cast<uint8_t>(*text >> 8));
  }
}

// The line "\"%s\",\"%s\",%u\r\n" of one player: in-game name, shirt name and
// id. It is appended piece by piece rather than formatted, since a full list
// has tens of thousands of lines and building each as a string of its own
// cost more than decoding the names. The list shows what the game stores: the
// in-game name, not the display name.
static void AppendPlayersListLine(std::vector<uint8_t>& bytes, uint32_t index) {
  const OwnedText name = F_UTF8toUnicode(index, 1);
  const std::u16string shirt = F_ShirtName(index);
  const std::u16string id = U16Number(F_GetPlayerID(index));
  for (const char16_t* piece : {u"\"", name ? name.get() : u"", u"\",\"", shirt.c_str(), u"\",", id.c_str(), u"\r\n"})
    AppendUtf16Le(bytes, piece);
}

// All lines in one buffer rather than a buffer each, for the same reason.
PlayersListText F_BuildPlayersList() {
  PlayersListText list;
  for (int32_t i = 0; i < PlayersAmount; ++i) {
    const uint32_t index = static_cast<uint32_t>(i);
    if (!F_IsInPlayersList(F_GetPlayerID(index))) continue;
    AppendPlayersListLine(list.bytes, index);
    list.lineEnds.push_back(list.bytes.size());
  }
  return list;
}

std::vector<OutputPiece> F_PlayersListPieces(const PlayersListText& list) {
  std::vector<OutputPiece> pieces;
  size_t lineStart = 0;
  for (size_t lineEnd : list.lineEnds) {
    pieces.push_back({list.bytes.data() + lineStart, lineEnd - lineStart});
    lineStart = lineEnd;
  }
  return pieces;
}

bool F_PlayerRecordPiece(int32_t index, OutputPiece& piece) {
  if (!F_IsPlayerIndex(index)) return false;
  const uint32_t offset = PlayerOffset(static_cast<uint32_t>(index));
  if (!InImage(OFSize, offset, PlayerRecordSize)) return false;
  piece = {p + offset, PlayerRecordSize};
  return true;
}

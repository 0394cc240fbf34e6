#include "optionfile/exports.h"

#include "names/name_lookup.h"
#include "optionfile/output_file.h"
#include "optionfile/image.h"
#include "optionfile/name_text.h"
#include "optionfile/player_panel.h"
#include "platform/text.h"
#include "platform/ui.h"

#include <cstdint>
#include <string>
#include <vector>

constexpr int ExportPathUnits = 260;

static std::u16string CurrentPlayerName() {
  return TextOf(F_GetPlayerName(static_cast<uint32_t>(CurrentPlayer)));
}

bool F_ExportPlayerFile(const char16_t* path) {
  const uint32_t offset = PlayerOffset(static_cast<uint32_t>(CurrentPlayer));
  if (!F_IsPlayerIndex(CurrentPlayer) || !InImage(OFSize, offset, PlayerRecordSize)) return false;
  if (!F_WriteOutputFile(path, {{p + offset, PlayerRecordSize}})) return false;
  UI_Inform(U16Format(u"Player %s succesfully exported", {CurrentPlayerName()}).c_str(), u"Export Player");
  return true;
}

// Fake players, looked-up players and empty or invalid ids are left out.
static bool IsListed(uint32_t id) {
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

bool F_ExportPlayersList(const char16_t* path) {
  // All lines in one buffer rather than a buffer each, for the same reason.
  std::vector<uint8_t> text;
  std::vector<size_t> lineEnds;
  for (int32_t i = 0; i < PlayersAmount; ++i) {
    const uint32_t index = static_cast<uint32_t>(i);
    if (!IsListed(F_GetPlayerID(index))) continue;
    AppendPlayersListLine(text, index);
    lineEnds.push_back(text.size());
  }
  // One write per line, as the lines are built.
  std::vector<OutputPiece> pieces;
  size_t lineStart = 0;
  for (size_t lineEnd : lineEnds) {
    pieces.push_back({text.data() + lineStart, lineEnd - lineStart});
    lineStart = lineEnd;
  }
  if (!F_WriteOutputFile(path, pieces)) return false;
  UI_Inform(u"Players List successfully saved", u"Export Players List");
  return true;
}

// Both exports ask for a new file the same way; `path` holds the suggested
// name on entry and the chosen path on success.
static bool AskExportPath(char16_t* path, const char16_t* title, const char16_t* description,
                          const char16_t* pattern, const char16_t* extension) {
  const UiFileDialog dialog = {true, title, {description, pattern, nullptr, nullptr}, extension,
                               UiOfnOverwritePrompt | UiOfnPathMustExist | UiOfnExplorer};
  return UI_FileDialog(dialog, path, ExportPathUnits);
}

void F_CommandExportPlayer() {
  if (!F_IsPlayerIndex(CurrentPlayer)) return;
  char16_t path[ExportPathUnits] = {};
  U16Copy(path, ExportPathUnits, CurrentPlayerName().c_str());
  if (AskExportPath(path, u"Export Player", u"PES2014 Player", u"*.PES14_Player", u"PES14_Player"))
    F_SaveFile(2, path);
}

void F_CommandExportPlayersList() {
  if (!LoadOF) return;
  char16_t path[ExportPathUnits] = {};
  U16Copy(path, ExportPathUnits, u"PES2014 Players List");
  if (AskExportPath(path, u"Export Players List", u"PES2014 Players List", u"*.csv", u"csv"))
    F_SaveFile(3, path);
}

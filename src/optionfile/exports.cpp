/*
 * Writes the two export files and runs their commands. Each command seeds a save dialog with a
 * suggested name and, if a path is chosen, passes it to F_SaveFile with mode 2 for the player or
 * mode 3 for the list. Each export function builds its output pieces, writes them, and informs the
 * user only after the write succeeds.
 */
#include "optionfile/exports.h"

#include "names/name_lookup.h"
#include "optionfile/output_file.h"
#include "optionfile/image.h"
#include "optionfile/name_text.h"
#include "optionfile/player_panel.h"
#include "optionfile/players_list.h"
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
  OutputPiece record;
  // A record that cannot be built writes nothing and returns false.
  if (!F_PlayerRecordPiece(CurrentPlayer, record)) return false;
  if (!F_WriteOutputFile(path, {record})) return false;
  // The player's name is looked up again for the message.
  UI_Inform(U16Format(u"Player %s succesfully exported", {CurrentPlayerName()}).c_str(), u"Export Player");
  return true;
}

bool F_ExportPlayersList(const char16_t* path) {
  const PlayersListText list = F_BuildPlayersList();
  if (!F_WriteOutputFile(path, F_PlayersListPieces(list))) return false;
  UI_Inform(u"Players List successfully saved", u"Export Players List");
  return true;
}

// Both exports ask for a new file the same way; `path` holds the suggested
// name on entry and the chosen path on success.
static bool AskExportPath(char16_t* path, const char16_t* title, const char16_t* description,
                          const char16_t* pattern, const char16_t* extension) {
  // Only one filter pair is given; the second is left null.
  const UiFileDialog dialog = {true, title, {description, pattern, nullptr, nullptr}, extension,
                               UiOfnOverwritePrompt | UiOfnPathMustExist | UiOfnExplorer};
  return UI_FileDialog(dialog, path, ExportPathUnits);
}

void F_CommandExportPlayer() {
  // Rejects a negative CurrentPlayer and any index when no players are counted.
  if (!F_IsPlayerIndex(CurrentPlayer)) return;
  char16_t path[ExportPathUnits] = {};
  // The player's display name, cut to the buffer, is the suggested file name.
  U16Copy(path, ExportPathUnits, CurrentPlayerName().c_str());
  if (AskExportPath(path, u"Export Player", u"PES2014 Player", u"*.PES14_Player", u"PES14_Player"))
    F_SaveFile(2, path);
}

void F_CommandExportPlayersList() {
  // The list needs an open file, like its menu item.
  if (!LoadOF) return;
  char16_t path[ExportPathUnits] = {};
  U16Copy(path, ExportPathUnits, u"PES2014 Players List");
  if (AskExportPath(path, u"Export Players List", u"PES2014 Players List", u"*.csv", u"csv"))
    F_SaveFile(3, path);
}

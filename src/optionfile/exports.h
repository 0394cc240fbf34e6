#pragma once
// The two files that leave the editor besides the option file itself: one
// player's 108-byte record, and the players list as UTF-16 text.
#include <string>

// Writes the current player's record to `path` and reports the outcome.
bool F_ExportPlayerFile(const char16_t* path);
// Writes the players list to `path` and reports the outcome.
bool F_ExportPlayersList(const char16_t* path);
// The players list's text: one line per listed player.
std::u16string F_PlayersListText();

// The commands: export button 320 and menu item 107 (save dialog, then write).
void F_CommandExportPlayer();
void F_CommandExportPlayersList();

#pragma once
// The two files that leave the editor besides the option file itself: one
// player's 108-byte record, and the players list as UTF-16 text.

// Writes the current player's record to `path` and reports the outcome.
// Returns true when the file was written.
bool F_ExportPlayerFile(const char16_t* path);
// Writes the players list to `path` and reports the outcome, also when no
// player is listed (the file is then empty). Returns true when written.
bool F_ExportPlayersList(const char16_t* path);

// The commands: export button 320 and menu item 107 (save dialog, then write;
// a cancelled dialog writes nothing).
void F_CommandExportPlayer();
void F_CommandExportPlayersList();

#pragma once
// The real-name search tool: the user types one of the game's invented
// player names, optionally picks a nationality, and sees the real names the
// built-in table gives for it. It only reads that table: nothing in the
// option file, the main window or any global changes, and it works with no
// file loaded. The user interface runs the dialog and hands it these calls.
#include "platform/ui.h"

// Fills the nationality filter (every nationality, then "所有球员") and
// selects "所有球员". The input and the results start empty.
void F_SearchDialogInit(UiWindow dialog);

// A command from one of the dialog's controls; only the search button acts.
void F_SearchDialogCommand(UiWindow dialog, int id);

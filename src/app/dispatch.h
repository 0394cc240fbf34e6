#pragma once
// The main window's commands, platform-neutral. The window procedure hands
// every WM_COMMAND here with the low 16 bits of wParam; the notification code
// is never looked at, so each branch must give the same result when run again.
void App_OnCommand(int id);

// The main window's close request (close box, Alt+F4, system menu, or the
// menu's Close). Asks the exit question unless the user has just confirmed
// it through the menu, and on OK frees the images. True when the window
// should now be destroyed.
bool App_OnCloseRequest();

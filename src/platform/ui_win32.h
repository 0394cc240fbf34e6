#pragma once
// What the Win32 user interface shares with the program's entry point: the
// main window and the module the resources come from.
#include <windows.h>

extern HWND hWnd;            // the main window, set once its creation has returned
extern HINSTANCE hInstance;  // the program's module, saved when the main window is created

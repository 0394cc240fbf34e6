#pragma once
// The editor's main window in the in-memory backend: a fresh window whose
// commands and close box go to the app's handlers, handed over at start as
// the Win32 window procedure receives them.
#include "app/dispatch.h"
#include "platform/ui_memory.h"

inline void StartEditorWindow() { MemUI_Reset({App_OnCommand, App_OnCloseRequest}); }

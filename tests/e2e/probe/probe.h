#pragma once
// The menu probe: a hook the driver installs on the editor's thread to read
// the main window's menu from inside the editor's process, where the menu
// lives (another process cannot read it under Wine).
//
// The driver posts ProbeMessageName to the main window with the menu item
// id in wParam and its own answer window in lParam; the hook answers with
// the same message to that window: the item id in wParam and what
// GetMenuState returns in lParam (0xFFFFFFFF for no such item).
constexpr wchar_t ProbeMessageName[] = L"ZeltE2E.MenuState";
constexpr char ProbeHookName[] = "ProbeHook";
constexpr wchar_t ProbeLibraryName[] = L"zelt_e2e_probe.dll";

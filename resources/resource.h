#pragma once
// Ids used by the resources. They equal the ids of the program's menu and
// search-dialog tables (app/control_table.h), which the code uses.

#define IDM_OPEN 101
#define IDM_OPEN_OF2 102
#define IDM_SAVE 103
#define IDM_SAVE_AS 104
#define IDM_CLOSE 105
#define IDM_SEARCH_TOOL 106
#define IDM_EXPORT_LIST 107
#define IDM_ABOUT 108

#define IDC_SEARCH_NATIONALITY 326
#define IDC_SEARCH_BUTTON 327
#define IDC_SEARCH_NAME 328
#define IDC_SEARCH_RESULTS 329

// The predefined list box class, as the number a dialog template stores.
#define LISTBOX_CLASS 0x0083

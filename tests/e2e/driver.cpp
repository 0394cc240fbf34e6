// The end-to-end driver. Runs the checks below, in order, against the real
// editor, each with a freshly started editor where it needs one.
//
//   zelt_e2e [--editor PATH] [--pictures LINUX_FOLDER] [--sample LINUX_FILE] [FILTER]
//
// PATH defaults to ZeltEditor2014.exe beside the driver. Pictures of the
// screen (startup.png, ...) go to LINUX_FOLDER when given. LINUX_FILE is an
// option file for the checks that open one. FILTER runs only
// the checks whose name contains it. Ends with "N passed, M failed"; the
// exit code is 0 only when nothing failed.
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <iterator>
#include <string>

#include "checks.h"
#include "editor.h"
#include "harness.h"

static const Check Checks[] = {
    {L"resources: menu", CheckMenuResource},
    {L"resources: accelerators", CheckAcceleratorResource},
    {L"resources: icon", CheckIconResource},
    {L"resources: search dialog template", CheckSearchDialogTemplate},
    {L"start-up: main window", CheckMainWindow},
    {L"start-up: controls match the table", CheckControlsMatchTable},
    {L"start-up: colours of labels and value fields", CheckControlColours},
    {L"start-up: menu items enabled and grayed", CheckMenuStateAtStart},
    {L"keys: Ctrl+2 and Ctrl+S do nothing before a file is open", CheckGrayedShortcutsDoNothing},
    {L"keys: Ctrl+O opens the option file dialog", CheckCtrlOOpensOptionFileDialog},
    {L"close: close box, Cancel keeps the editor running", CheckCloseBoxCancelKeepsRunning},
    {L"close: close box, OK ends with exit code 0", CheckCloseBoxOkEnds},
    {L"close: menu Close, Cancel keeps the editor running", CheckMenuCloseCancelKeepsRunning},
    {L"close: menu Close asks once and ends with exit code 0", CheckMenuCloseAsksOnceAndEnds},
    {L"open: a sample file fills the window; the next Open shows its path", CheckOpenSampleFillsWindow},
    {L"open: time from confirming the Open dialog to a ready window (a measurement)", CheckOpenTiming},
    {L"save: after an Open, Ctrl+2 shows the OF2 dialog and Ctrl+S saves the file unchanged", CheckShortcutsAfterOpen},
    {L"save: Save as writes a copy, a later Save the opened file; Save as asks before replacing", CheckSaveAsThenSave},
    {L"browse: teams show their 32 slots and summary lines", CheckBrowseTeams},
    {L"browse: players picked from all and from their nationality fill the panel", CheckBrowsePlayers},
    {L"exports: a player file is the player's 108-byte record, also over an existing file", CheckExportPlayer},
    {L"exports: the players list is UTF-16 CSV of the listed players, replacing a file", CheckExportPlayersList},
    {L"journey: register, swap, number, unregister, real name, OF2 restore, save", CheckEditingJourney},
    {L"tools: the search dialog finds a real name and closes by its close box", CheckSearchToolFindsAndCloses},
    {L"tools: a name under two nationalities, by filter; typed keys, Enter and Escape keep the dialog", CheckSearchToolNationalityAndKeys},
    {L"file layer: whole read", CheckFileReadWhole},
    {L"file layer: replacing write", CheckFileReplace},
    {L"file layer: a failed step keeps the old file", CheckFileFailuresKeepTarget},
    {L"file layer: read-only target", CheckFileReadOnlyTarget},
};

int wmain(int argc, wchar_t** argv) {
  // Lines end in "\n" alone, as the scripts reading the output expect.
  _setmode(_fileno(stdout), _O_BINARY);
  std::wstring editor = DriverFolder() + L"ZeltEditor2014.exe";
  std::wstring filter;
  for (int i = 1; i < argc; ++i) {
    std::wstring argument = argv[i];
    if (argument == L"--editor" && i + 1 < argc) editor = argv[++i];
    else if (argument == L"--pictures" && i + 1 < argc) PictureFolder = argv[++i];
    else if (argument == L"--sample" && i + 1 < argc) SampleFile = argv[++i];
    else filter = argument;
  }
  if (GetFileAttributesW(editor.c_str()) == INVALID_FILE_ATTRIBUTES) {
    Say(L"no editor at %ls", editor.c_str());
    Say(L"0 passed, 1 failed");
    return 1;
  }
  Editor_SetPath(editor);
  int failed = RunChecks(Checks, std::size(Checks), filter, EndEditor);
  return failed == 0 ? 0 : 1;
}

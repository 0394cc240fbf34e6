#include "commands/file_commands.h"

#include "app/browse.h"
#include "app/control_table.h"
#include "app/roster_edit.h"
#include "commands/search_dialog.h"
#include "names/name_lookup.h"
#include "optionfile/image.h"
#include "optionfile/nationalities.h"
#include "optionfile/player_panel.h"
#include "optionfile/rosters.h"
#include "platform/text.h"
#include "platform/ui.h"

constexpr int PathUnits = 260;

static const UiFileDialog OpenDialog = {
    false,
    u"Select Option File ...",
    {u"PES2014 option file", u"decrypted_EDIT.bin", u"All files (*.*)", u"*.*"},
    u"bin",
    UiOfnHideReadOnly | UiOfnFileMustExist | UiOfnExplorer,
};

static const UiFileDialog OpenOF2Dialog = {
    false,
    u"Select Option File (OF2) ...",
    {u"PES2014 option file", u"decrypted_EDIT.bin", u"All files (*.*)", u"*.*"},
    u"bin",
    UiOfnHideReadOnly | UiOfnFileMustExist | UiOfnExplorer,
};

static const UiFileDialog SaveAsDialog = {
    true,
    u"Save As",
    {u"PES2014 option file", u"EDIT.bin", u"All files (*.*)", u"*.*"},
    u"bin",
    UiOfnOverwritePrompt | UiOfnPathMustExist | UiOfnExplorer,
};

// ---- Open -----------------------------------------------------------------------

// Forgets everything the window showed of the previous file, if any, and
// makes the browsing controls usable.
static void ResetMainWindow() {
  for (int id : {MenuOpenOF2, MenuSave, MenuSaveAs, MenuExportList}) UI_EnableMenuItem(id, true);
  for (int id : {300, 302, 301, 304, 303, 305}) UI_ListReset(id);
  F_ClearPlayerPanel();
  UI_SetText(345, u"");
  UI_SetText(344, u"选择");
  UI_SetText(339, u"体育场访问");
  F_EnableControls({300, 301, 302, 306, 322}, true);
  F_DisablePlayerAndSlotControls();
  F_EnableControls({304, 330, 341, 343, 344}, false);
}

static void FillTeamChooser() {
  const uint32_t teams = F_CountTeams();
  UiItems names;
  for (uint32_t team = 0; team < teams; ++team) UI_AddItem(names, TextOf(F_GetTeamName(team)));
  UI_ListFill(302, names);
}

// Every choice refers to the previous file's players and rosters, which the
// new file may not have: back to the values the program starts with.
static void ForgetChoices() {
  Player_LB1 = Player_LB2 = 0;
  CurrentPlayer = 0;
  Duplicated = 0;
  Add = 1;  // a swap begun in the previous file ends with it
  TeamPlayer1 = 0;
}

static void ShowLoadedFile() {
  ForgetChoices();
  ResetMainWindow();
  F_FillNationalityChooser(UI_Main(), 300);
  PrevNationality = NationalityNone;
  EnableDisable_LB1 = 0;
  PlayersAmount = F_CountPlayers();
  F_FillPlayersList(NationalityNone);
  EnableDisable_LB2 = 0;
  FillTeamChooser();
  PrevTeam = UI_GetSel(302);  // nothing chosen yet: -1
  UI_Inform(u"OF successfully loaded", u"Load OF");
}

// The file is loaded before anything on screen changes: a file the loader
// refuses leaves the previous file, its lists, the menu and OFPath as they
// were. The dialog works on a copy of OFPath for the same reason.
void F_OpenOptionFile() {
  char16_t path[PathUnits];
  U16Copy(path, PathUnits, OFPath);
  if (!UI_FileDialog(OpenDialog, path, PathUnits)) return;
  if (!F_LoadFile(1, path)) return;
  U16Copy(OFPath, PathUnits, path);
  ShowLoadedFile();
}

// ---- Open OF2, Save, Save as ------------------------------------------------------

// Open OF2, Save and Save as need an open file, like their menu items.
void F_OpenOF2() {
  if (!LoadOF) return;
  char16_t path[PathUnits] = {};
  if (!UI_FileDialog(OpenOF2Dialog, path, PathUnits)) return;
  if (!F_LoadFile(2, path)) return;
  F_EnableControls({318, 324}, true);
}

void F_SaveOptionFile() {
  if (LoadOF) F_SaveFile(1, OFPath);
}

// OFPath stays the opened file's path, so a later Save writes there again.
void F_SaveOptionFileAs() {
  if (!LoadOF) return;
  char16_t path[PathUnits] = {};
  if (!UI_FileDialog(SaveAsDialog, path, PathUnits)) return;
  F_SaveFile(1, path);
}

// ---- Tools ---------------------------------------------------------------------

void F_RunSearchTool() {
  UI_RunDialog(u"VentanaRealNameSearcher", F_SearchDialogInit, F_SearchDialogCommand);
}

void F_ShowAbout() {
  UI_MessageBox(false,
                u"ZELT Editor 2014\n"
                u"实况足球2014 球员编辑器\n"
                u"\n"
                u"Browses and edits the players and team rosters of a decrypted\n"
                u"PES2014 option file, shows real names and restores players\n"
                u"from a clean OF2.\n"
                u"\n"
                u"Made by the ZELT Editor team, with thanks to everyone who\n"
                u"tested it and reported faults.",
                u"About...ZELT Editor 2014", UiMbTaskModal | UiMbOk);
}

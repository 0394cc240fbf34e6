#include "app/dispatch.h"

#include "app/browse.h"
#include "app/control_table.h"
#include "app/player_edit.h"
#include "app/roster_edit.h"
#include "commands/file_commands.h"
#include "optionfile/exports.h"
#include "optionfile/image.h"
#include "platform/ui.h"

// Set by the menu's Close once the user has confirmed, so that the close
// request it posts does not ask the same question a second time.
static bool CloseConfirmed = false;

static bool AskExit() {
  return UI_MessageBox(true, u"你将退出zozud2014.\n确定？", u"zozud2014",
                       UiMbOkCancel | UiMbIconQuestion | UiMbDefButton2) == UiIdOk;
}

static void CloseFromMenu() {
  if (!AskExit()) return;
  CloseConfirmed = true;
  UI_PostCloseAndQuit(0);
}

// A disabled control or a grayed menu item sends nothing when the user works
// it. A command that arrives for one all the same (any program can post a
// WM_COMMAND, and Wine runs BM_CLICK on a disabled button) is dropped,
// exactly as if it had not been pressed.
static bool SourceEnabled(int id) {
  if (id >= MenuOpen && id <= MenuAbout) return UI_IsMenuItemEnabled(id);
  return UI_IsEnabled(id);
}

void App_OnCommand(int id) {
  if (!SourceEnabled(id)) return;
  switch (id) {
    case MenuExportList:
      F_CommandExportPlayersList();
      break;
    case 320:
      F_CommandExportPlayer();
      break;
    case MenuOpen:
      F_OpenOptionFile();
      break;
    case MenuOpenOF2:
      F_OpenOF2();
      break;
    case MenuSave:
      F_SaveOptionFile();
      break;
    case MenuSaveAs:
      F_SaveOptionFileAs();
      break;
    case MenuClose:
      CloseFromMenu();
      break;
    case MenuSearchTool:
      F_RunSearchTool();
      break;
    case MenuAbout:
      F_ShowAbout();
      break;
    case 300:
      F_FilterChanged();
      break;
    case 301:
      F_PlayerChosen();
      break;
    case 302:
      F_TeamChosen();
      break;
    case 304:
      F_RosterSlotChosen();
      break;
    case 334:
      F_ShirtNumberEntry();
      break;
    case 335:
      F_ApplyShirtNumber();
      break;
    case 341:
      F_RegisterPlayer();
      break;
    case 342:
      F_UnregisterPlayer();
      break;
    case 343:
      F_UnregisterAllPlayers();
      break;
    case 344:
      F_SelectOrSwap();
      break;
    case 340:
      F_ApplyRealName();
      break;
    case 346:
      F_RestoreFromOF2();
      break;
    default:
      break;  // 321, 337, 339 and anything else: no action
  }
}

bool App_OnCloseRequest() {
  if (!CloseConfirmed && !AskExit()) return false;
  CloseConfirmed = false;
  F_FreeImages();
  return true;
}

// Keyboard shortcuts before a file is open, and the ways the editor closes.
#include <windows.h>

#include <string>

#include "checks.h"
#include "editor.h"
#include "harness.h"

static const wchar_t ExitCaption[] = L"zozud2014";
static const wchar_t ExitText[] = L"你将退出zozud2014.\n确定？";
static const wchar_t OpenDialogTitle[] = L"Select Option File ...";
static const int MenuClose = 105;

// Waits for the exit question and checks that it is the one the user
// should see: owned by the main window, OK and Cancel with Cancel the
// default, and an icon.
static HWND WaitForExitQuestion() {
  HWND box = WaitForDialog(ExitCaption);
  if (!Expect(box != NULL, L"no exit question appeared")) return NULL;
  ExpectText(BoxText(box), ExitText, L"exit question");
  Expect(GetWindow(box, GW_OWNER) == MainWindow(), L"the exit question does not belong to the main window");
  HWND ok = GetDlgItem(box, IDOK), cancel = GetDlgItem(box, IDCANCEL);
  Expect(ok != NULL && cancel != NULL && GetDlgItem(box, IDYES) == NULL && GetDlgItem(box, IDNO) == NULL,
         L"the exit question does not offer exactly OK and Cancel");
  Expect((StyleOf(cancel) & 0x0F) == BS_DEFPUSHBUTTON && (StyleOf(ok) & 0x0F) != BS_DEFPUSHBUTTON,
         L"Cancel is not the default button of the exit question");
  Expect(GetDlgItem(box, 0x440) != NULL, L"the exit question shows no icon");
  return box;
}

// After a Cancel: the editor runs on, answers, and shows no dialog.
static void ExpectStillRunning() {
  Expect(EditorRunning() && EditorIdle(), L"the editor ended or does not answer");
  Expect(IsWindowVisible(MainWindow()) && IsWindowEnabled(MainWindow()), L"the main window is gone or disabled");
  Expect(EditorDialogs().empty(), L"a dialog is still open");
}

static void ExpectExitCodeZero() {
  DWORD code = 1;
  if (Expect(WaitForExit(PromptMs, code), L"the editor did not end")) Expect(code == 0, L"exit code %lu", code);
}

void CheckGrayedShortcutsDoNothing() {
  if (!StartEditor()) return;
  // Keys are handled in order; Alt+F4 asks the exit question, so when that
  // is the first dialog to appear, Ctrl+2 and Ctrl+S have done nothing.
  if (!PressKeys({VK_CONTROL, '2'}) || !PressKeys({VK_CONTROL, 'S'}) || !PressKeys({VK_MENU, VK_F4})) return;
  HWND first = WaitForDialog(nullptr);
  if (!Expect(first != NULL, L"Alt+F4 after Ctrl+2 and Ctrl+S showed no exit question")) return;
  // A dialog opened by Ctrl+2 would take Alt+F4 itself and be gone at once.
  std::wstring caption = TextOf(first);
  if (!Expect(caption == ExitCaption, L"the first dialog after Ctrl+2, Ctrl+S, Alt+F4 was \"%ls\" (%ls), not the exit question",
              caption.c_str(), IsWindow(first) ? L"open" : L"already closed"))
    return;
  Expect(EditorDialogs().size() == 1, L"%u dialogs are open", static_cast<unsigned>(EditorDialogs().size()));
  if (PressDialogButton(first, IDCANCEL)) ExpectStillRunning();
}

void CheckCtrlOOpensOptionFileDialog() {
  if (!StartEditor()) return;
  if (!PressKeys({VK_CONTROL, 'O'})) return;
  HWND dialog = WaitForDialog(OpenDialogTitle);
  if (!Expect(dialog != NULL, L"Ctrl+O showed no \"%ls\" dialog", OpenDialogTitle)) return;
  Expect(GetWindow(dialog, GW_OWNER) == MainWindow(), L"the Open dialog does not belong to the main window");
  ExpectText(FileNameIn(dialog), L"", L"file name in the first Open dialog");
  if (!CancelFileDialog(OpenDialogTitle)) return;
  ExpectStillRunning();
  // A cancelled Open changes nothing.
  for (int id : {300, 301, 302})
    Expect(!IsWindowEnabled(Control(id)), L"control %d became enabled after a cancelled Open", id);
}

void CheckCloseBoxCancelKeepsRunning() {
  if (!StartEditor()) return;
  PostCloseBox();
  HWND box = WaitForExitQuestion();
  if (box != NULL && PressDialogButton(box, IDCANCEL)) ExpectStillRunning();
}

void CheckCloseBoxOkEnds() {
  if (!StartEditor()) return;
  PostCloseBox();
  HWND box = WaitForExitQuestion();
  if (box != NULL && PressDialogButton(box, IDOK)) ExpectExitCodeZero();
}

void CheckMenuCloseCancelKeepsRunning() {
  if (!StartEditor()) return;
  PostMenuCommand(MenuClose);
  HWND box = WaitForExitQuestion();
  if (box != NULL && PressDialogButton(box, IDCANCEL)) ExpectStillRunning();
}

void CheckMenuCloseAsksOnceAndEnds() {
  if (!StartEditor()) return;
  PostMenuCommand(MenuClose);
  HWND box = WaitForExitQuestion();
  if (box == NULL || !PressDialogButton(box, IDOK)) return;
  // Until the editor has ended, any further question is one too many.
  int askedAgain = 0;
  WaitUntil(PromptMs, [&] {
    if (!EditorRunning()) return true;
    HWND again = WaitForDialog(ExitCaption, 0);
    if (again != NULL && again != box) {
      ++askedAgain;
      PressDialogButton(again, IDOK);
      box = again;
    }
    return false;
  });
  Expect(askedAgain == 0, L"the exit question was asked %d more time(s)", askedAgain);
  ExpectExitCodeZero();
}

// The program's entry point, its main window and the message loop. Every
// control of the window is created here from the control table; everything
// the user does arrives as WM_COMMAND and goes to the platform-neutral
// dispatch.
#define UNICODE  // the wide forms of the system's resource macros (IDC_ARROW)
#include <windows.h>

#include "app/control_table.h"
#include "app/dispatch.h"
#include "platform/ui_win32.h"

HWND hWnd = NULL;
HINSTANCE hInstance = NULL;

static HBRUSH pincel = NULL;          // white background of the value fields
static HWND hDropDownList = NULL;     // the nationality filter, 300

static const wchar_t ClassName[] = L"ClaseVentanaEstiloZELT14";
static const wchar_t WindowTitle[] = L"实况足球2014 球员编辑器";
static const DWORD WindowStyle = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;  // fixed size, no maximise
static const COLORREF White = RGB(255, 255, 255);
static const COLORREF Black = RGB(0, 0, 0);
static const int NationalityFilterId = 300;

static const wchar_t* WindowClassOf(ControlClass controlClass) {
  switch (controlClass) {
    case ClassComboBox: return L"COMBOBOX";
    case ClassListBox: return L"LISTBOX";
    case ClassStatic: return L"STATIC";
    case ClassEdit: return L"EDIT";
    case ClassButton: return L"BUTTON";
  }
  return L"STATIC";
}

// The labels and the team line keep the window's own colours; every other
// static (value fields, path lines, read-only edits) is a white box.
static bool KeepsDefaultColours(int id) {
  return id == 306 || id == 322 || id == 324 || id == 330 || id == 318;
}

// Creates the 41 children in table order. A child that cannot be created is
// left out; the rest of the window still works.
static void F_CreaControles(HWND window) {
  HFONT font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  for (const ControlSpec& spec : MainControls) {
    HWND control = CreateWindowExW(0, WindowClassOf(spec.controlClass),
                                   reinterpret_cast<const wchar_t*>(spec.caption), spec.style, spec.x,
                                   spec.y, spec.width, spec.height, window,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(spec.id)), hInstance, NULL);
    if (spec.id == NationalityFilterId) hDropDownList = control;
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    if (!spec.enabledAtCreation) EnableWindow(control, FALSE);
  }
}

static LRESULT F_ColourStatic(HDC dc, HWND control) {
  if (KeepsDefaultColours(GetDlgCtrlID(control))) return 0;
  SetTextColor(dc, Black);
  SetBkColor(dc, White);
  return reinterpret_cast<LRESULT>(pincel);
}

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      hInstance = reinterpret_cast<CREATESTRUCTW*>(lParam)->hInstance;
      pincel = CreateSolidBrush(White);
      F_CreaControles(window);
      return 0;
    case WM_CTLCOLORSTATIC:
      return F_ColourStatic(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_COMMAND:
      App_OnCommand(LOWORD(wParam));
      return 0;
    case WM_CLOSE:
      // The question and freeing the images belong to the core; a Cancel
      // leaves everything as it was.
      if (App_OnCloseRequest()) {
        DeleteObject(pincel);
        DestroyWindow(window);
      }
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

int F_RegistraClaseVentana(HINSTANCE instance) {
  HICON icon = LoadIconW(instance, L"ZELT_iconito");
  WNDCLASSEXW windowClass = {};
  windowClass.cbSize = sizeof windowClass;
  windowClass.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
  windowClass.lpfnWndProc = WindowProcedure;
  windowClass.hInstance = instance;
  windowClass.hIcon = icon;
  windowClass.hIconSm = icon;
  windowClass.hCursor = LoadCursorW(NULL, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
  windowClass.lpszClassName = ClassName;
  return RegisterClassExW(&windowClass);
}

int F_CreaVentana(HINSTANCE instance, int showState) {
  HWND window = CreateWindowExW(0, ClassName, WindowTitle, WindowStyle, 10, 10, 800, 600, NULL,
                                LoadMenuW(instance, L"ZELT_Menu"), instance, NULL);
  if (window == NULL) return 0;
  hWnd = window;
  ShowWindow(hWnd, showState);
  UpdateWindow(hWnd);
  return 1;
}

static void F_StartFailed(const wchar_t* text) {
  MessageBoxW(NULL, text, L"Error!", MB_ICONEXCLAMATION);
}

// The Unicode entry point (linked with -municode).
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showState) {
  if (F_RegistraClaseVentana(instance) == 0) {
    F_StartFailed(L"Window Registration Failed!");
    return 0;
  }
  if (F_CreaVentana(instance, showState) == 0) {
    F_StartFailed(L"Window Creation Failed!");
    return 0;
  }
  HACCEL accelerators = LoadAcceleratorsW(instance, L"aceleradores");
  // Key messages that became a command are still dispatched, as the window
  // has always behaved; there is no dialog-style Tab navigation.
  MSG message = {};
  while (GetMessageW(&message, NULL, 0, 0) > 0) {
    if (!TranslateAcceleratorW(hWnd, accelerators, &message)) TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}

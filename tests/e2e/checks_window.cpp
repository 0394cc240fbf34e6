// The main window right after start-up, against the control table the
// editor itself is built from.
#include <windows.h>

#include <string>
#include <vector>

#include "app/control_table.h"
#include "checks.h"
#include "editor.h"
#include "harness.h"

std::wstring PictureFolder;

void TakePicture(const wchar_t* name) {
  if (PictureFolder.empty()) return;
  // What a closed dialog uncovered is repainted first.
  RedrawWindow(MainWindow(), NULL, NULL, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  EditorIdle();
  std::wstring path = PictureFolder + L"/" + name;
  Expect(Screenshot(path), L"no picture at %ls", path.c_str());
}

static const wchar_t* Wide(const char16_t* text) { return reinterpret_cast<const wchar_t*>(text); }

static const wchar_t* WindowClassOf(ControlClass controlClass) {
  switch (controlClass) {
    case ClassComboBox: return L"ComboBox";
    case ClassListBox: return L"ListBox";
    case ClassStatic: return L"Static";
    case ClassEdit: return L"Edit";
    case ClassButton: return L"Button";
  }
  return L"?";
}

static int Height(const RECT& rect) { return rect.bottom - rect.top; }
static int Width(const RECT& rect) { return rect.right - rect.left; }

void CheckMainWindow() {
  if (!StartEditor()) return;
  HWND main = MainWindow();
  ExpectText(TextOf(main), L"实况足球2014 球员编辑器", L"title");
  // A fixed-size window with a minimise box only.
  const DWORD frameBits =
      WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME | WS_POPUP | WS_CHILD;
  DWORD style = StyleOf(main);
  Expect((style & frameBits) == (WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX), L"window style 0x%08lX", style);
  RECT rect = {};
  GetWindowRect(main, &rect);
  Expect(rect.left == 10 && rect.top == 10 && Width(rect) == 800 && Height(rect) == 600,
         L"window at %ld,%ld size %dx%d, expected 10,10 size 800x600", rect.left, rect.top, Width(rect),
         Height(rect));
  DWORD classStyle = GetClassLongW(main, GCL_STYLE);
  Expect(classStyle == (CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS), L"class style 0x%04lX, expected 0x000B", classStyle);
  Expect(GetMenu(main) != NULL, L"the window has no menu");
  TakePicture(L"startup.png");
}

// ---- the 41 controls -----------------------------------------------------------

// Bits a control takes over from its creator: edit and combo boxes draw their
// own border and drop WS_BORDER, a combo box hands WS_VSCROLL to its list,
// and a list (of either) shows WS_VSCROLL only while it needs a scroll bar,
// so at start-up, with every list empty, none shows. An edit's border is
// checked on screen instead (CheckControlColours).
static DWORD PlatformOwnedBits(ControlClass controlClass) {
  switch (controlClass) {
    case ClassEdit: return WS_BORDER;
    case ClassComboBox: return WS_BORDER | WS_VSCROLL;
    case ClassListBox: return WS_VSCROLL;
    default: return 0;
  }
}

// The height the table asks for, from what the platform made of it: a combo
// box's window is its closed field and the table's height spans the field
// and its drop-down list (which Wine reports without the field); a list box
// without LBS_NOINTEGRALHEIGHT trims itself to a whole number of rows.
static bool HeightMatches(HWND control, const ControlSpec& spec, const RECT& window, std::wstring& seen) {
  if (spec.controlClass == ClassComboBox) {
    RECT dropped = {};
    Ask(control, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
    int field = Height(window), both = field + Height(dropped);
    seen = L"field " + std::to_wstring(field) + L" + list " + std::to_wstring(Height(dropped));
    return both <= spec.height && both > spec.height - field;
  }
  if (spec.controlClass == ClassListBox && !(spec.style & LBS_NOINTEGRALHEIGHT)) {
    RECT client = {};
    GetClientRect(control, &client);
    int frame = Height(window) - Height(client);
    int row = static_cast<int>(Ask(control, LB_GETITEMHEIGHT, 0, 0, 0));
    seen = std::to_wstring(Height(window)) + L" (rows of " + std::to_wstring(row) + L")";
    return row > 0 && Height(window) == spec.height - (spec.height - frame) % row;
  }
  seen = std::to_wstring(Height(window));
  return Height(window) == spec.height;
}

static void CheckControl(const ControlSpec& spec) {
  HWND control = Control(spec.id);
  if (!Expect(control != NULL, L"control %d does not exist", spec.id)) return;
  std::wstring className = ClassOf(control);
  Expect(lstrcmpiW(className.c_str(), WindowClassOf(spec.controlClass)) == 0,
         L"control %d: class %ls, expected %ls", spec.id, className.c_str(), WindowClassOf(spec.controlClass));
  std::wstring what = L"control " + std::to_wstring(spec.id) + L" caption";
  ExpectText(TextOf(control), Wide(spec.caption), what.c_str());
  RECT rect = RectInMain(control);
  Expect(rect.left == spec.x && rect.top == spec.y && Width(rect) == spec.width,
         L"control %d at %ld,%ld width %d, expected %d,%d width %d", spec.id, rect.left, rect.top, Width(rect),
         spec.x, spec.y, spec.width);
  std::wstring height;
  Expect(HeightMatches(control, spec, rect, height), L"control %d: height %ls for a height of %d", spec.id,
         height.c_str(), spec.height);
  DWORD owned = PlatformOwnedBits(spec.controlClass);
  DWORD style = StyleOf(control) & ~owned;
  DWORD expected = (spec.style | (spec.enabledAtCreation ? 0 : WS_DISABLED)) & ~owned;
  Expect(style == expected, L"control %d: style 0x%08lX, expected 0x%08lX (bits 0x%08lX not compared)", spec.id,
         style, expected, owned);
  bool enabled = IsWindowEnabled(control) != FALSE;
  Expect(enabled == spec.enabledAtCreation, L"control %d is %ls at start", spec.id,
         enabled ? L"enabled" : L"disabled");
}

// Children are kept in creation order, so this is the order of the table.
static std::vector<int> ChildIdsInOrder() {
  std::vector<int> ids;
  for (HWND child = GetWindow(MainWindow(), GW_CHILD); child != NULL; child = GetWindow(child, GW_HWNDNEXT))
    ids.push_back(GetDlgCtrlID(child));
  return ids;
}

void CheckControlsMatchTable() {
  if (!StartEditor()) return;
  std::vector<int> ids = ChildIdsInOrder();
  if (Expect(ids.size() == ControlCount, L"the main window has %u children, expected %d",
             static_cast<unsigned>(ids.size()), ControlCount))
    for (int i = 0; i < ControlCount; ++i)
      Expect(ids[i] == MainControls[i].id, L"child %d is control %d, expected %d", i, ids[i], MainControls[i].id);
  for (const ControlSpec& spec : MainControls) CheckControl(spec);
}

// ---- colours and borders -----------------------------------------------------------

// The labels and the team line keep the window's colours; every other static
// and read-only edit is a white box.
static bool KeepsDefaultColours(int id) {
  return id == 306 || id == 322 || id == 324 || id == 330 || id == 318;
}

// A pixel of the screen, in the main window's client coordinates.
static COLORREF PixelInMain(HDC screen, int x, int y) {
  POINT point = {x, y};
  ClientToScreen(MainWindow(), &point);
  return GetPixel(screen, point.x, point.y);
}

// The colour of a control's background at its lower left corner, inside
// the border, where right-aligned or centred text never reaches.
static COLORREF BackgroundOf(HDC screen, const ControlSpec& spec) {
  int inset = (spec.style & WS_BORDER) ? 2 : 1;
  return PixelInMain(screen, spec.x + inset, spec.y + spec.height - 1 - inset);
}

// The pixel where a border would be: the middle of the left edge.
static COLORREF LeftEdgeOf(HDC screen, const ControlSpec& spec) {
  return PixelInMain(screen, spec.x, spec.y + spec.height / 2);
}

void CheckControlColours() {
  if (!StartEditor()) return;
  const COLORREF white = RGB(255, 255, 255), face = GetSysColor(COLOR_BTNFACE);
  if (!Expect(face != white, L"the button face is white; the colours cannot be told apart")) return;
  HDC screen = GetDC(NULL);
  // The window paints once it is idle: wait for the first value field.
  const ControlSpec* firstField = nullptr;
  for (const ControlSpec& spec : MainControls)
    if (firstField == nullptr && spec.controlClass == ClassStatic && !KeepsDefaultColours(spec.id)) firstField = &spec;
  WaitUntil(PromptMs, [&] { return BackgroundOf(screen, *firstField) == white; });
  for (const ControlSpec& spec : MainControls) {
    if (spec.controlClass != ClassStatic && spec.controlClass != ClassEdit) continue;
    COLORREF background = BackgroundOf(screen, spec);
    COLORREF expected = KeepsDefaultColours(spec.id) ? face : white;
    Expect(background == expected, L"control %d: background 0x%06lX, expected 0x%06lX", spec.id, background,
           expected);
    COLORREF edge = LeftEdgeOf(screen, spec);
    bool bordered = edge != background && edge != face;
    Expect(bordered == ((spec.style & WS_BORDER) != 0), L"control %d is drawn %ls a border (edge 0x%06lX)", spec.id,
           bordered ? L"with" : L"without", edge);
  }
  ReleaseDC(NULL, screen);
}

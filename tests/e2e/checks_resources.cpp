// The resources in the program file, loaded the way the system loads them.
// The menu's state at run time cannot be read from another process, so its
// captions, ids and grayed items are checked here, where they come from.
#include <windows.h>

#include <iterator>
#include <string>

#include "app/control_table.h"
#include "checks.h"
#include "editor.h"
#include "harness.h"

// Every Find looks resources up under this language only, so a resource stored under another
// language id counts as missing even when its name matches.
static const WORD Chinese = MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED);

// The editor's .exe opened for its resources only.
class ProgramResources {
 public:
  // LOAD_LIBRARY_AS_DATAFILE maps the program for resource lookups without running any of its
  // code. A failed load is reported, but the object is still built: module_ stays NULL and every
  // later Find then fails.
  ProgramResources() : module_(LoadLibraryExW(Editor_Path().c_str(), NULL, LOAD_LIBRARY_AS_DATAFILE)) {
    Expect(module_ != NULL, L"cannot open %ls for its resources (error %lu)", Editor_Path().c_str(), GetLastError());
  }
  // The handle is freed once, here; the deleted copy operations keep a second owner from freeing
  // it again.
  ~ProgramResources() {
    if (module_ != NULL) FreeLibrary(module_);
  }
  ProgramResources(const ProgramResources&) = delete;
  ProgramResources& operator=(const ProgramResources&) = delete;

  HMODULE module() const { return module_; }

  // The bytes of a resource stored in Chinese (PRC); failure when missing.
  bool Find(const wchar_t* type, const wchar_t* name, const BYTE*& data, DWORD& size) const {
    // With no module the lookup is skipped, so the failure is reported as a missing resource.
    HRSRC found = module_ != NULL ? FindResourceExW(module_, type, name, Chinese) : NULL;
    if (!Expect(found != NULL, L"no resource %ls in Chinese (PRC)", IS_INTRESOURCE(name) ? L"#" : name)) return false;
    // The pointer points into the mapped module, so it stays valid only while this object lives.
    data = static_cast<const BYTE*>(LockResource(LoadResource(module_, found)));
    size = SizeofResource(module_, found);
    // A resource of zero bytes also counts as a failure.
    return Expect(data != nullptr && size > 0, L"resource %ls cannot be loaded", name);
  }

 private:
  HMODULE module_;
};

// ---- menu ------------------------------------------------------------------

struct MenuEntry {
  // For a separator the caption and grayed fields are not read.
  int id;  // 0: a separator
  const wchar_t* caption;
  // The state the item must have right after start-up, before anything has been done in the
  // window.
  bool grayed;
};

// Entries follow menu positions, separators included, because CheckPopup compares position i with
// entry i. Captions are compared exactly, including the accelerator text and the & mnemonic.
static const MenuEntry FileMenu[] = {
    {MenuOpen, L"打开...\bCtrl+O(&A)", false},
    {0, nullptr, false},
    {MenuOpenOF2, L"打开清除OF2 ...\bCtrl+2(&O)", true},
    {0, nullptr, false},
    {MenuSave, L"保存...\bCtrl+S(&B)", true},
    {MenuSaveAs, L"另存为(&S)...", true},
    {0, nullptr, false},
    {MenuClose, L"关闭\bAlt+F4(&C)", false},
};
static const MenuEntry ToolsMenu[] = {
    {MenuSearchTool, L"实名搜索工具(&R)", false},
    {MenuExportList, L"导出球员名单(&E)", true},
    {MenuAbout, L"关于...", false},
};

// count comes from std::size of the entry array, so it cannot drift from the table.
struct Popup {
  const wchar_t* caption;
  const MenuEntry* entries;
  int count;
};

static const Popup MenuBar[] = {
    {L"文件(&F)", FileMenu, static_cast<int>(std::size(FileMenu))},
    {L"工具(&T)", ToolsMenu, static_cast<int>(std::size(ToolsMenu))},
};

struct MenuItem {
  UINT type, state, id;
  std::wstring caption;
  HMENU popup;
};

// Reads the item by position (TRUE), not by command id. The caption is cut to 127 characters plus
// the terminator.
static MenuItem ReadMenuItem(HMENU menu, int position) {
  wchar_t caption[128] = L"";
  MENUITEMINFOW info = {};
  info.cbSize = sizeof info;
  info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_STRING | MIIM_SUBMENU;
  info.dwTypeData = caption;
  info.cch = 128;
  // The result is not checked: a failed read leaves the zeroed info and an empty caption, which
  // then fail the comparisons made by the caller.
  GetMenuItemInfoW(menu, position, TRUE, &info);
  return {info.fType, info.fState, info.wID, caption, info.hSubMenu};
}

// A wrong item count stops the check, since every later position would be compared with the wrong
// entry.
static void CheckPopup(HMENU popup, const Popup& expected) {
  int count = GetMenuItemCount(popup);
  if (!Expect(count == expected.count, L"popup %ls holds %d items, expected %d", expected.caption, count, expected.count))
    return;
  for (int i = 0; i < count; ++i) {
    MenuItem item = ReadMenuItem(popup, i);
    const MenuEntry& entry = expected.entries[i];
    // For a separator only its type is checked.
    if (entry.id == 0) {
      Expect((item.type & MFT_SEPARATOR) != 0, L"%ls item %d is not a separator", expected.caption, i);
      continue;
    }
    Expect(item.id == static_cast<UINT>(entry.id), L"%ls item %d has id %u, expected %d", expected.caption, i, item.id,
           entry.id);
    std::wstring what = L"menu item " + std::to_wstring(entry.id);
    ExpectText(item.caption, entry.caption, what.c_str());
    bool grayed = (item.state & MFS_GRAYED) != 0;
    Expect(grayed == entry.grayed, L"menu item %d is %ls at start", entry.id, grayed ? L"grayed" : L"enabled");
  }
}

// Find confirms the Chinese (PRC) copy exists before LoadMenuW picks a language by itself.
// Resource names are matched without regard to case, so "ZELT_MENU" and "ZELT_Menu" name the same
// resource.
void CheckMenuResource() {
  ProgramResources resources;
  const BYTE* data;
  DWORD size;
  if (!resources.Find(RT_MENU, L"ZELT_MENU", data, size)) return;
  HMENU menu = LoadMenuW(resources.module(), L"ZELT_Menu");
  if (!Expect(menu != NULL, L"LoadMenu(\"ZELT_Menu\") failed")) return;
  int count = GetMenuItemCount(menu);
  if (Expect(count == static_cast<int>(std::size(MenuBar)), L"the menu bar holds %d popups, expected 2", count)) {
    for (int i = 0; i < count; ++i) {
      MenuItem item = ReadMenuItem(menu, i);
      ExpectText(item.caption, MenuBar[i].caption, L"popup caption");
      if (Expect(item.popup != NULL, L"menu bar item %d is not a popup", i)) CheckPopup(item.popup, MenuBar[i]);
    }
  }
  // A menu loaded this way belongs to no window, so it must be destroyed here.
  DestroyMenu(menu);
}

// The same items in the running window, read through the menu probe.
void CheckMenuStateAtStart() {
  // Runs against a fresh editor, so the grayed flags in MenuBar describe this state. Separators
  // and items the probe cannot read are skipped.
  if (!StartEditor()) return;
  for (const Popup& popup : MenuBar)
    for (int i = 0; i < popup.count; ++i) {
      const MenuEntry& entry = popup.entries[i];
      UINT state = 0;
      if (entry.id == 0 || !MenuItemState(entry.id, state)) continue;
      // A menu state of (UINT)-1 is how the system reports an item that does not exist.
      if (!Expect(state != static_cast<UINT>(-1), L"the window's menu has no item %d", entry.id)) continue;
      bool grayed = (state & MF_GRAYED) != 0;
      Expect(grayed == entry.grayed, L"menu item %d is %ls after start-up", entry.id, grayed ? L"grayed" : L"enabled");
    }
}

// ---- accelerators ------------------------------------------------------------

void CheckAcceleratorResource() {
  ProgramResources resources;
  const BYTE* data;
  DWORD size;
  if (!resources.Find(RT_ACCELERATOR, L"ACELERADORES", data, size)) return;
  // Differs from "ACELERADORES" only in case, which resource lookup ignores.
  HACCEL table = LoadAcceleratorsW(resources.module(), L"aceleradores");
  if (!Expect(table != NULL, L"LoadAccelerators(\"aceleradores\") failed")) return;
  // Room for eight entries, more than the three expected, so an extra accelerator shows up in the
  // count.
  ACCEL entries[8] = {};
  int count = CopyAcceleratorTableW(table, entries, 8);
  // The table can be destroyed at once, because the entries were copied out.
  DestroyAcceleratorTable(table);
  const ACCEL expected[] = {
      {FVIRTKEY | FCONTROL, 'O', MenuOpen},
      {FVIRTKEY | FCONTROL, '2', MenuOpenOF2},
      {FVIRTKEY | FCONTROL, 'S', MenuSave},
  };
  if (!Expect(count == static_cast<int>(std::size(expected)), L"%d accelerators, expected 3", count)) return;
  // Only the modifier bits are compared. For example, fVirt 0x0B (FVIRTKEY 0x01 | FNOINVERT 0x02 |
  // FCONTROL 0x08) masks to 0x09 and matches Ctrl+key.
  const BYTE modifiers = FVIRTKEY | FSHIFT | FCONTROL | FALT;
  for (int i = 0; i < count; ++i)
    Expect((entries[i].fVirt & modifiers) == expected[i].fVirt && entries[i].key == expected[i].key &&
               entries[i].cmd == expected[i].cmd,
           L"accelerator %d: flags 0x%02X key 0x%02X command %u, expected Ctrl+%lc for %u", i, entries[i].fVirt,
           entries[i].key, entries[i].cmd, expected[i].key, expected[i].cmd);
}

// ---- icon ----------------------------------------------------------------------

// Reads little-endian fields of a resource, never past its end.
class ResourceReader {
 public:
  // Reading starts at offset 0. After the first overrun, each read returns 0 and ok() stays false.
  ResourceReader(const BYTE* data, DWORD size) : data_(data), size_(size) {}
  bool ok() const { return ok_; }
  BYTE Byte() { return Take(1) ? data_[offset_ - 1] : 0; }
  // Little-endian: for the bytes 0x80 0x00 the result is 0x0080.
  WORD Word() { return Take(2) ? static_cast<WORD>(data_[offset_ - 2] | data_[offset_ - 1] << 8) : 0; }
  DWORD Dword() {
    // The low word is read into a variable first, because the evaluation order inside one
    // expression is unspecified.
    WORD low = Word();
    return low | static_cast<DWORD>(Word()) << 16;
  }
  short Short() { return static_cast<short>(Word()); }
  // A zero-terminated UTF-16 string.
  std::wstring String() {
    std::wstring text;
    // Stops at the zero unit, which is consumed, or at the end of the data. A string cut off by
    // the end sets ok() to false.
    for (WORD unit = Word(); ok_ && unit != 0; unit = Word()) text += static_cast<wchar_t>(unit);
    return text;
  }
  // A name or an ordinal (0xFFFF followed by the number), as in dialog
  // templates: the ordinal comes back as "#number".
  std::wstring NameOrOrdinal() {
    // The two bytes are peeked at without Take, so a plain string is not consumed. For example, FF
    // FF 80 00 comes back as "#128".
    if (offset_ + 2 <= size_ && data_[offset_] == 0xFF && data_[offset_ + 1] == 0xFF) {
      Word();
      return L"#" + std::to_wstring(Word());
    }
    return String();
  }
  // Rounds the offset up to a multiple of 4, for example 13 to 16. The size is not checked here;
  // the next Take catches a position past the end.
  void AlignToDword() { offset_ = (offset_ + 3) & ~static_cast<DWORD>(3); }

 private:
  bool Take(DWORD bytes) {
    // Once a read fails, every later one fails too, so a single ok() check at the end covers a
    // whole series of reads.
    if (!ok_ || offset_ + bytes > size_) return ok_ = false;
    offset_ += bytes;
    return true;
  }
  const BYTE* data_;
  DWORD size_;
  DWORD offset_ = 0;
  bool ok_ = true;
};

// The group resource is a header (reserved, type, count) followed by 14-byte entries. Only the
// first entry is read, since exactly one image is expected.
void CheckIconResource() {
  ProgramResources resources;
  const BYTE* data;
  DWORD size;
  if (!resources.Find(RT_GROUP_ICON, L"ZELT_ICONITO", data, size)) return;
  ResourceReader group(data, size);
  group.Word();  // reserved
  WORD type = group.Word(), count = group.Word();
  BYTE width = group.Byte(), height = group.Byte();
  group.Byte();  // colours
  group.Byte();  // reserved
  group.Word();  // planes
  WORD bits = group.Word();
  group.Dword();  // bytes
  WORD imageId = group.Word();
  // ok() covers every read above, so a group that is cut short also fails here.
  if (!Expect(group.ok() && type == 1 && count == 1, L"the icon group holds %u images, expected 1", count)) return;
  Expect(width == 32 && height == 32 && bits == 32, L"icon image %ux%u, %u bits, expected 32x32, 32 bits", width,
         height, bits);
  const BYTE* image;
  DWORD imageSize;
  if (!resources.Find(RT_ICON, MAKEINTRESOURCEW(imageId), image, imageSize)) return;
  ResourceReader header(image, imageSize);
  // The image starts with a BITMAPINFOHEADER, whose size field is 40.
  DWORD headerSize = header.Dword();
  LONG imageWidth = static_cast<LONG>(header.Dword()), imageHeight = static_cast<LONG>(header.Dword());
  header.Word();  // planes
  WORD imageBits = header.Word();
  // The height of an icon bitmap counts the colour image and its mask.
  Expect(header.ok() && headerSize == 40 && imageWidth == 32 && imageHeight == 64 && imageBits == 32,
         L"icon bitmap %ldx%ld, %u bits", imageWidth, imageHeight / 2, imageBits);
  HICON icon = LoadIconW(resources.module(), L"ZELT_iconito");
  Expect(icon != NULL, L"LoadIcon(\"ZELT_iconito\") failed");
}

// ---- search dialog -------------------------------------------------------------

// The predefined window classes in a template are ordinals.
static const wchar_t* TemplateClassOf(ControlClass controlClass) {
  // The system ordinals for predefined classes are 0x80 to 0x85; 132, the scroll bar, is not in
  // this switch.
  switch (controlClass) {
    case ClassButton: return L"#128";
    case ClassEdit: return L"#129";
    case ClassStatic: return L"#130";
    case ClassListBox: return L"#131";
    case ClassComboBox: return L"#133";
  }
  return L"?";
}

static void CheckTemplateItem(ResourceReader& reader, const ControlSpec& spec) {
  // Each control entry in a classic template starts on a DWORD boundary.
  reader.AlignToDword();
  DWORD style = reader.Dword(), exStyle = reader.Dword();
  short x = reader.Short(), y = reader.Short(), width = reader.Short(), height = reader.Short();
  WORD id = reader.Word();
  std::wstring windowClass = reader.NameOrOrdinal();
  std::wstring text = reader.NameOrOrdinal();
  // The creation data is skipped byte by byte, so data that runs past the end makes ok() false.
  WORD extra = reader.Word();
  for (WORD i = 0; i < extra; ++i) reader.Byte();
  if (!Expect(reader.ok(), L"the dialog template ends inside control %d", spec.id)) return;
  Expect(id == spec.id, L"dialog control %u where %d belongs", id, spec.id);
  Expect(windowClass == TemplateClassOf(spec.controlClass), L"dialog control %d: class %ls, expected %ls", spec.id,
         windowClass.c_str(), TemplateClassOf(spec.controlClass));
  std::wstring what = L"dialog control " + std::to_wstring(spec.id) + L" text";
  ExpectText(text, reinterpret_cast<const wchar_t*>(spec.caption), what.c_str());
  Expect(x == spec.x && y == spec.y && width == spec.width && height == spec.height,
         L"dialog control %d at %d,%d size %dx%d, expected %d,%d size %dx%d", spec.id, x, y, width, height, spec.x,
         spec.y, spec.width, spec.height);
  Expect(style == spec.style && exStyle == 0, L"dialog control %d: style 0x%08lX ex 0x%lX, expected 0x%08lX", spec.id,
         style, exStyle, spec.style);
}

// The font size and face are read without first checking DS_SETFONT. If that style were missing,
// these reads would take control data instead, and the style check below reports the mismatch.
void CheckSearchDialogTemplate() {
  ProgramResources resources;
  const BYTE* data;
  DWORD size;
  if (!resources.Find(RT_DIALOG, L"VENTANAREALNAMESEARCHER", data, size)) return;
  ResourceReader reader(data, size);
  DWORD style = reader.Dword(), exStyle = reader.Dword();
  WORD count = reader.Word();
  short x = reader.Short(), y = reader.Short(), width = reader.Short(), height = reader.Short();
  std::wstring menu = reader.NameOrOrdinal(), windowClass = reader.NameOrOrdinal(), title = reader.String();
  WORD points = reader.Word();
  std::wstring font = reader.String();
  if (!Expect(reader.ok(), L"the dialog template is cut short")) return;
  // A classic template, not the extended one (which starts 1, 0xFFFF).
  Expect(style != 0xFFFF0001, L"the dialog template is an extended one");
  const DWORD expectedStyle = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
  Expect(style == expectedStyle && exStyle == 0, L"dialog style 0x%08lX ex 0x%lX, expected 0x%08lX", style, exStyle,
         expectedStyle);
  Expect(x == 0 && y == 0 && width == 161 && height == 95, L"dialog at %d,%d size %dx%d, expected 0,0 size 161x95", x,
         y, width, height);
  Expect(menu.empty() && windowClass.empty(), L"the dialog names a menu or a class");
  ExpectText(title, L"实名搜索工具", L"dialog title");
  Expect(points == 8, L"dialog font size %u, expected 8", points);
  ExpectText(font, L"微软雅黑", L"dialog font");
  // The controls are matched with SearchDialogControls by order, so a wrong count stops the check
  // before any item is read.
  if (!Expect(count == SearchDialogControlCount, L"the dialog holds %u controls, expected %d", count,
              SearchDialogControlCount))
    return;
  // Each item continues from where the one before it ended, so one entry that is misread shifts
  // every later one.
  for (const ControlSpec& spec : SearchDialogControls) CheckTemplateItem(reader, spec);
}

// The two exports, written by the real editor through its save dialogs and
// compared with what the driver works out from the sample's bytes: the
// player file is one record, the players list a UTF-16 CSV text.
#include <windows.h>

#include <string>
#include <vector>

#include "checks.h"
#include "editor.h"
#include "harness.h"
#include "optionfile/image.h"
#include "platform/file.h"

namespace {

constexpr int PlayersList = 301, ExportButton = 320, MenuExportList = 107;
const wchar_t ExportPlayerTitle[] = L"Export Player";
const wchar_t ExportListTitle[] = L"Export Players List";

std::vector<uint8_t> RecordOf(const std::vector<uint8_t>& image, int player) {
  const size_t at = PlayerOffset(player);
  if (at + PlayerRecordSize > image.size()) return {};
  return std::vector<uint8_t>(image.begin() + at, image.begin() + at + PlayerRecordSize);
}

// The save dialog of an export; when it does not come, whether the editor
// still answers tells a crash from a slow dialog.
HWND WaitForSaveDialog(const wchar_t* title) {
  HWND dialog = WaitForDialog(title);
  Expect(dialog != NULL, L"no \"%ls\" dialog appeared%ls", title,
         EditorIdle() ? L"" : L"; the editor no longer answers");
  return dialog;
}

// Exports the player shown in the panel, whose list row reads `name`, to
// `path`; the dialog must offer `name` as the file name.
bool ExportShownPlayer(const std::wstring& name, const std::wstring& path, bool replacing) {
  if (!Expect(IsWindowEnabled(Control(ExportButton)), L"export is not offered for %ls", name.c_str())) return false;
  ClickButton(ExportButton);
  HWND dialog = WaitForSaveDialog(ExportPlayerTitle);
  if (dialog == NULL) return false;
  ExpectText(FileNameIn(dialog), name, L"file name offered for the player file");
  if (!SaveFileThroughDialog(ExportPlayerTitle, path, replacing)) return false;
  std::wstring text;
  if (!AnswerBox(ExportPlayerTitle, IDOK, &text)) return false;
  return ExpectText(text, L"Player " + name + L" succesfully exported", L"export message");
}

bool IsListed(uint32_t id) { return id != 0 && id != 0xFFFFFFFF && !IsFakePlayerId(id) && id >> 16 != 0x0004; }

// The players list as the file should hold it, one line per listed player.
std::vector<std::wstring> ExpectedLines(const std::vector<uint8_t>& image) {
  std::vector<std::wstring> lines;
  for (int player = 0, players = PlayersIn(image); player < players; ++player) {
    const uint32_t id = PlayerIdIn(image, player);
    if (!IsListed(id)) continue;
    lines.push_back(L"\"" + InGameNameIn(image, player) + L"\",\"" + ShirtNameIn(image, player) + L"\"," +
                    std::to_wstring(id) + L"\r\n");
  }
  return lines;
}

// The file's text, each line with its "\r\n"; false when its size is odd.
bool LinesOf(const std::vector<uint8_t>& bytes, std::vector<std::wstring>& lines) {
  if (bytes.size() % 2 != 0) return false;
  std::wstring line;
  for (size_t at = 0; at < bytes.size(); at += 2) {
    line += static_cast<wchar_t>(bytes[at] | bytes[at + 1] << 8);
    if (line.size() >= 2 && line.compare(line.size() - 2, 2, L"\r\n") == 0) {
      lines.push_back(line);
      line.clear();
    }
  }
  if (!line.empty()) lines.push_back(line);
  return true;
}

}  // namespace

// Two players: the first one to a new file, the second over it.
void CheckExportPlayer() {
  std::vector<uint8_t> image;
  if (!ReadSample(image)) return;
  const int licensed = FirstPlayer(image, PlayerKind::LicensedWithWideName),
            lookedUp = FirstPlayer(image, PlayerKind::LookedUp);
  if (!Expect(licensed >= 0 && lookedUp >= 0, L"the sample lacks a licensed or a looked-up player")) return;
  ScratchFolder folder;
  const std::wstring path = folder.Path(L"player.PES14_Player");
  if (!StartWithFileOpen(WindowsPathOf(SampleFile))) return;

  const struct {
    int player;
    bool replacing;
  } exports[] = {{licensed, false}, {lookedUp, true}};
  for (const auto& e : exports) {
    // A longer file in the way must be replaced whole, not written over.
    if (e.replacing && !Expect(WriteWholeFile(path, std::vector<uint8_t>(1000, 0xA5)), L"cannot fill %ls", path.c_str()))
      return;
    if (!Expect(SelectItem(PlayersList, e.player), L"cannot pick player %d", e.player) ||
        !ExportShownPlayer(ItemText(Control(PlayersList), e.player), path, e.replacing))
      return;
    const std::wstring what = L"player file of player " + std::to_wstring(e.player);
    ExpectFileBytes(path, RecordOf(image, e.player), what.c_str());
  }
}

// Over an existing, longer file, which must be replaced whole.
void CheckExportPlayersList() {
  std::vector<uint8_t> image;
  if (!ReadSample(image)) return;
  const std::vector<std::wstring> expected = ExpectedLines(image);
  if (!Expect(!expected.empty(), L"the sample lists no player")) return;
  ScratchFolder folder;
  const std::wstring path = folder.Path(L"players.csv");
  if (!Expect(WriteWholeFile(path, std::vector<uint8_t>(4 << 20, 'x')), L"cannot fill %ls", path.c_str()) ||
      !StartWithFileOpen(WindowsPathOf(SampleFile)))
    return;

  PostMenuCommand(MenuExportList);
  HWND dialog = WaitForSaveDialog(ExportListTitle);
  if (dialog == NULL) return;
  ExpectText(FileNameIn(dialog), L"PES2014 Players List", L"file name offered for the players list");
  if (!SaveFileThroughDialog(ExportListTitle, path, true)) return;
  HWND box = WaitForDialog(ExportListTitle, OpenTimeoutMs);
  if (!Expect(box != NULL, L"no \"%ls\" box appeared", ExportListTitle)) return;
  ExpectText(BoxText(box), L"Players List successfully saved", L"export message");
  if (!PressDialogButton(box, IDOK)) return;

  std::vector<uint8_t> bytes;
  std::vector<std::wstring> lines;
  if (!Expect(File_ReadAll(reinterpret_cast<const char16_t*>(path.c_str()), bytes), L"cannot read %ls", path.c_str()) ||
      !Expect(LinesOf(bytes, lines), L"the players list has an odd size, %u bytes", static_cast<unsigned>(bytes.size())) ||
      !Expect(!lines.empty(), L"the players list is empty"))
    return;
  Expect(lines[0][0] != 0xFEFF, L"the players list starts with a byte-order mark");
  ExpectText(lines[0], expected[0], L"first line");
  Expect(lines.size() == expected.size(), L"the players list holds %u lines, expected %u",
         static_cast<unsigned>(lines.size()), static_cast<unsigned>(expected.size()));
  for (size_t k = 1; k < lines.size() && k < expected.size(); ++k)
    if (!ExpectText(lines[k], expected[k], (L"line " + std::to_wstring(k + 1)).c_str())) break;
}

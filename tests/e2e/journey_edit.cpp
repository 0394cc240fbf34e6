// One editing session on the full-size sample, run on the real editor the
// way a user runs it: open a copy of the sample, register a player into an
// empty slot of a national team, swap two slots, give a slot a new shirt
// number, unregister a player, apply a real name, open the untouched sample
// as OF2 and restore a player from it, then save. The saved file must differ
// from the sample in exactly the bytes those edits write.
//
// The driver reads the sample itself to choose whom to edit and to work out
// the expected file; it knows the file's layout, not the editor's code.
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "checks.h"
#include "editor.h"
#include "harness.h"
#include "platform/file.h"

namespace {

constexpr uint32_t PlayerTable = 73238, PlayerSize = 108, NameField = 46, NameSize = 46;
constexpr uint32_t RosterTable = 4160158, RosterSize = 164;
constexpr int Slots = 32;
constexpr int Team = 0;  // the first national team: its roster may be edited
constexpr size_t NameCharacters = 22;
constexpr DWORD LoadMs = 120000;  // opening 30,000 players under Wine on a busy machine

const char16_t* U16(const std::wstring& text) { return reinterpret_cast<const char16_t*>(text.c_str()); }

// ---- The file, as the driver reads it ---------------------------------------------------

uint32_t U32(const std::vector<uint8_t>& bytes, uint32_t at) {
  return static_cast<uint32_t>(bytes[at]) | static_cast<uint32_t>(bytes[at + 1]) << 8 |
         static_cast<uint32_t>(bytes[at + 2]) << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
}

void PutU32(std::vector<uint8_t>& bytes, uint32_t at, uint32_t value) {
  for (int k = 0; k < 4; ++k) bytes[at + k] = static_cast<uint8_t>(value >> (8 * k));
}

uint32_t PlayerAt(int player) { return PlayerTable + PlayerSize * static_cast<uint32_t>(player); }
uint32_t SlotAt(int slot) { return RosterTable + RosterSize * Team + 4 + 4 * static_cast<uint32_t>(slot); }
uint32_t NumberAt(int slot) { return RosterTable + RosterSize * Team + 132 + static_cast<uint32_t>(slot); }
uint32_t IdOf(const std::vector<uint8_t>& file, int player) { return U32(file, PlayerAt(player)); }

// The name field holding `name`: one byte up to U+007F, two above.
void PutName(std::vector<uint8_t>& file, int player, const std::wstring& name) {
  uint32_t at = PlayerAt(player) + NameField;
  for (uint32_t k = 0; k < NameSize; ++k) file[at + k] = 0;
  for (wchar_t c : name) {
    if (c < 0x80) {
      file[at++] = static_cast<uint8_t>(c);
    } else {
      file[at++] = static_cast<uint8_t>(0xC0 | ((c >> 6) & 0x1F));
      file[at++] = static_cast<uint8_t>(0x80 | (c & 0x3F));
    }
  }
}

// Whom and what the journey edits, chosen from the sample.
struct Plan {
  int players = 0;
  int newcomer = -1;          // a licensed player the team does not hold
  int registerSlot = -1;      // empty
  int swapFilled = -1, swapEmpty = -1;
  int numbered = -1, removed = -1;  // filled
  std::vector<int> lookedUp;  // players whose real names the editor may show, no copies among them
};

bool IsFakeId(uint32_t id) { return (id >= 51507 && id <= 56316) || (id >= 57452 && id <= 58418); }

bool TeamHolds(const std::vector<uint8_t>& file, uint32_t id) {
  for (int slot = 0; slot < Slots; ++slot)
    if (U32(file, SlotAt(slot)) == id) return true;
  return false;
}

bool MakePlan(const std::vector<uint8_t>& file, Plan& plan) {
  while (PlayerAt(plan.players + 1) <= file.size() && IdOf(file, plan.players) != 0) ++plan.players;
  std::vector<int> sharing(0x10000, 0);  // players per low half of the id
  for (int player = 0; player < plan.players; ++player) ++sharing[IdOf(file, player) & 0xFFFF];
  for (int player = 0; player < plan.players; ++player) {
    const uint32_t id = IdOf(file, player);
    if (plan.newcomer < 0 && id >> 16 == 0 && id != 0 && !IsFakeId(id) && !TeamHolds(file, id)) plan.newcomer = player;
    if (id >> 16 == 0x0004 && sharing[id & 0xFFFF] == 1) plan.lookedUp.push_back(player);
  }
  std::vector<int> empty, filled;
  for (int slot = 0; slot < Slots; ++slot) (U32(file, SlotAt(slot)) == 0 ? empty : filled).push_back(slot);
  if (!Expect(plan.newcomer >= 0 && plan.lookedUp.size() >= 2, L"the sample has no player to register or rename") ||
      !Expect(empty.size() >= 2 && filled.size() >= 3, L"team %d has %u empty and %u filled slots", Team,
              static_cast<unsigned>(empty.size()), static_cast<unsigned>(filled.size())))
    return false;
  plan.registerSlot = empty[0];
  plan.swapEmpty = empty[1];
  plan.swapFilled = filled[0];
  plan.numbered = filled[1];
  plan.removed = filled[2];
  return true;
}

// ---- Talking to the editor -----------------------------------------------------------------

std::wstring Row(int list, int row) { return ItemText(Control(list), row); }

// A box for a finished file operation: its text, then OK.
bool Acknowledge(const wchar_t* caption, const wchar_t* text, DWORD timeoutMs = PromptMs) {
  HWND box = WaitForDialog(caption, timeoutMs);
  if (!Expect(box != NULL, L"no \"%ls\" box appeared", caption)) return false;
  ExpectText(BoxText(box), text, caption);
  return PressDialogButton(box, IDOK);
}

// A roster question: no owner, Yes and No with No the default; answered Yes.
bool AnswerYes(const wchar_t* caption, const std::wstring& text) {
  HWND box = WaitForDialog(caption);
  if (!Expect(box != NULL, L"no \"%ls\" question appeared", caption)) return false;
  ExpectText(BoxText(box), text, caption);
  Expect(GetWindow(box, GW_OWNER) == NULL, L"the \"%ls\" question has an owner", caption);
  HWND yes = GetDlgItem(box, IDYES), no = GetDlgItem(box, IDNO);
  if (Expect(yes != NULL && no != NULL, L"the \"%ls\" question does not offer Yes and No", caption))
    Expect((StyleOf(no) & 0x0F) == BS_DEFPUSHBUTTON, L"No is not the default of the \"%ls\" question", caption);
  return PressDialogButton(box, IDYES);
}

bool WaitForText(int id, const std::wstring& text, const wchar_t* what) {
  if (WaitUntil(PromptMs, [&] { return TextOf(Control(id)) == text; })) return true;
  return ExpectText(TextOf(Control(id)), text, what);
}

bool WaitForRow(int list, int row, const std::wstring& text, const wchar_t* what) {
  if (WaitUntil(PromptMs, [&] { return Row(list, row) == text; })) return true;
  return ExpectText(Row(list, row), text, what);
}

bool ChooseSlot(int slot) { return Expect(SelectItem(304, slot), L"cannot select slot %d", slot); }

// ---- The steps ---------------------------------------------------------------------------

bool OpenFile(const wchar_t* menuTitle, int menuId, const std::wstring& path, const wchar_t* caption,
              const wchar_t* text) {
  PostMenuCommand(menuId);
  return OpenFileThroughDialog(menuTitle, path) && Acknowledge(caption, text, LoadMs);
}

bool Register(const Plan& plan, std::vector<uint8_t>& expected) {
  if (!Expect(SelectItem(302, Team) && SelectItem(301, plan.newcomer), L"cannot choose the team and the player") ||
      !ChooseSlot(plan.registerSlot))
    return false;
  if (!Expect(IsWindowEnabled(Control(341)), L"register is not offered")) return false;
  const std::wstring name = Row(301, plan.newcomer);
  ClickButton(341);
  if (!AnswerYes(L"Register Player", L"Register " + name + L" to the team.")) return false;
  PutU32(expected, SlotAt(plan.registerSlot), IdOf(expected, plan.newcomer));
  return WaitForRow(304, plan.registerSlot, name, L"registered slot");
}

bool Swap(const Plan& plan, const std::vector<uint8_t>& original, std::vector<uint8_t>& expected) {
  const std::wstring name = Row(304, plan.swapFilled), number = Row(305, plan.swapFilled);
  if (!ChooseSlot(plan.swapFilled)) return false;
  ClickButton(344);
  if (!WaitForText(344, L"Change", L"swap button after the first press")) return false;
  ExpectText(TextOf(Control(345)), name, L"slot picked for the swap");
  if (!ChooseSlot(plan.swapEmpty)) return false;
  ClickButton(344);
  if (!WaitForText(344, L"选择", L"swap button after the swap")) return false;
  ExpectText(Row(305, plan.swapEmpty), number, L"number moved with the player");
  PutU32(expected, SlotAt(plan.swapFilled), U32(original, SlotAt(plan.swapEmpty)));
  PutU32(expected, SlotAt(plan.swapEmpty), U32(original, SlotAt(plan.swapFilled)));
  expected[NumberAt(plan.swapFilled)] = original[NumberAt(plan.swapEmpty)];
  expected[NumberAt(plan.swapEmpty)] = original[NumberAt(plan.swapFilled)];
  return WaitForRow(304, plan.swapEmpty, name, L"swapped slot");
}

// Keys typed into the entry: the third digit finds the entry full.
bool SetShirtNumber(const Plan& plan, std::vector<uint8_t>& expected) {
  if (!ChooseSlot(plan.numbered)) return false;
  const uint8_t number = expected[NumberAt(plan.numbered)] == 42 ? 24 : 42;
  const std::wstring digits = std::to_wstring(number) + L"7";
  for (wchar_t key : digits) PostMessageW(Control(334), WM_CHAR, key, 0);
  ClickButton(335);
  expected[NumberAt(plan.numbered)] = number;
  if (!WaitForRow(305, plan.numbered, std::to_wstring(number), L"new shirt number")) return false;
  return ExpectText(TextOf(Control(334)), L"", L"shirt number entry after applying");
}

bool Unregister(const Plan& plan, std::vector<uint8_t>& expected) {
  if (!ChooseSlot(plan.removed)) return false;
  const std::wstring name = Row(304, plan.removed);
  ClickButton(342);
  if (!AnswerYes(L"Unregister Player", L"Remove " + name + L" from team?")) return false;
  PutU32(expected, SlotAt(plan.removed), 0);
  return WaitForRow(304, plan.removed, L"...", L"unregistered slot");
}

// Shows the next looked-up player whose real name may be applied; his
// index in `player`, his real name in `realName`.
bool ShowRenamablePlayer(const Plan& plan, size_t& next, int& player, std::wstring& realName) {
  for (; next < plan.lookedUp.size() && next < 200; ++next) {
    player = plan.lookedUp[next];
    if (!SelectItem(301, player)) continue;
    if (IsWindowEnabled(Control(340))) {
      realName = TextOf(Control(307));
      ++next;
      return true;
    }
  }
  Fail(L"no player among the first looked-up ones offers his real name");
  return false;
}

// The name field takes at most 22 characters of the real name.
bool ApplyRealName(const std::wstring& realName) {
  ClickButton(340);
  return WaitForText(308, realName.substr(0, NameCharacters), L"in-game name after applying the real name");
}

// The player is renamed, then restored from OF2: his record ends as it began.
bool RenameAndRestore(const std::wstring& realName) {
  const std::wstring stored = TextOf(Control(308));
  ExpectText(TextOf(Control(319)), L"YES", L"OF2 line of an untouched player");
  if (!ApplyRealName(realName) || !WaitForText(319, L"NO", L"OF2 line after renaming")) return false;
  if (!Expect(IsWindowEnabled(Control(346)), L"restore from OF2 is not offered")) return false;
  ClickButton(346);
  if (!WaitForText(319, L"YES", L"OF2 line after restoring")) return false;
  return ExpectText(TextOf(Control(308)), stored, L"in-game name after restoring");
}

bool Save() {
  PostMenuCommand(103);
  return Acknowledge(L"Save OF", L"OF successfully saved", LoadMs);
}

void CompareSaved(const std::wstring& path, const std::vector<uint8_t>& original, const std::vector<uint8_t>& expected) {
  std::vector<uint8_t> saved;
  if (!Expect(File_ReadAll(U16(path), saved), L"cannot read the saved file") ||
      !Expect(saved.size() == expected.size(), L"saved %u bytes, expected %u", static_cast<unsigned>(saved.size()),
              static_cast<unsigned>(expected.size())))
    return;
  size_t wrong = 0, changed = 0;
  for (size_t k = 0; k < saved.size(); ++k) {
    changed += saved[k] != original[k];
    if (saved[k] == expected[k]) continue;
    if (++wrong <= 8)
      Fail(L"byte %u is %u, expected %u (was %u)", static_cast<unsigned>(k), saved[k], expected[k], original[k]);
  }
  Expect(wrong == 0, L"%u bytes of the saved file are not the expected ones", static_cast<unsigned>(wrong));
  Say(L"    the saved file differs from the sample in %u bytes", static_cast<unsigned>(changed));
}

// The copy the editor works on and saves over, in the temporary folder.
class WorkCopy {
 public:
  explicit WorkCopy(const std::wstring& sample) {
    wchar_t temp[MAX_PATH] = L"";
    GetTempPathW(MAX_PATH, temp);
    path_ = std::wstring(temp) + L"zelt-journey-" + std::to_wstring(GetCurrentProcessId()) + L".bin";
    made_ = CopyFileW(sample.c_str(), path_.c_str(), FALSE) != FALSE;
  }
  ~WorkCopy() { DeleteFileW(path_.c_str()); }
  WorkCopy(const WorkCopy&) = delete;
  WorkCopy& operator=(const WorkCopy&) = delete;
  bool Made() const { return made_; }
  const std::wstring& Path() const { return path_; }

 private:
  std::wstring path_;
  bool made_ = false;
};

}  // namespace

void CheckEditingJourney() {
  if (!Expect(!SampleFile.empty(), L"no sample option file was given (--sample)")) return;
  const std::wstring sample = WindowsPathOf(SampleFile);
  std::vector<uint8_t> original;
  if (!Expect(File_ReadAll(U16(sample), original), L"cannot read the sample %ls", sample.c_str())) return;
  Plan plan;
  if (!MakePlan(original, plan)) return;
  WorkCopy work(sample);
  if (!Expect(work.Made(), L"cannot copy the sample to %ls", work.Path().c_str()) || !StartEditor()) return;
  if (!OpenFile(L"Select Option File ...", 101, work.Path(), L"Load OF", L"OF successfully loaded")) return;
  Expect(ItemCount(Control(301)) == plan.players, L"%d players listed, the sample has %d", ItemCount(Control(301)),
         plan.players);

  Say(L"    team %d: register player %d into slot %d, swap slots %d and %d, number slot %d, unregister slot %d", Team,
      plan.newcomer, plan.registerSlot, plan.swapFilled, plan.swapEmpty, plan.numbered, plan.removed);
  std::vector<uint8_t> expected = original;
  if (!Register(plan, expected) || !Swap(plan, original, expected) || !SetShirtNumber(plan, expected) ||
      !Unregister(plan, expected))
    return;

  size_t next = 0;
  int renamed = -1, restored = -1;
  std::wstring realName;
  if (!ShowRenamablePlayer(plan, next, renamed, realName) || !ApplyRealName(realName)) return;
  PutName(expected, renamed, realName.substr(0, NameCharacters));
  if (!OpenFile(L"Select Option File (OF2) ...", 102, sample, L"Load OF2", L"OF2 successfully loaded")) return;
  if (!ShowRenamablePlayer(plan, next, restored, realName) || !RenameAndRestore(realName)) return;
  Say(L"    real name of player %d applied; player %d renamed and restored from OF2", renamed, restored);

  if (!Save()) return;
  CompareSaved(work.Path(), original, expected);
}

// Fuzz target: an input is a sequence of user actions on the in-memory main
// window: opening one of several option files (some of which the loader must
// refuse) and OF2 files of other sizes, choosing filters, players, teams and
// slots, every roster command answered Yes or No, shirt-number text of any
// units, applying a real name, restoring from OF2, saving, saving as and both
// exports, with writes that fail at any step. Any action may also arrive as a
// WM_COMMAND posted by another program, whatever the state of its control.
//
// After every action the target checks what must hold whatever the texts:
//   - no byte of the image changed outside the bytes that action may change
//     (a roster command: the chosen editable roster's slots; applying a real
//     name: the shown player's name field; a restore: his record, which then
//     equals OF2's; anything else: nothing);
//   - the panel shows nobody, or a player of the open file;
//   - the player table still ends where it ended when the file was opened;
//   - the lists agree with the file: every team, the players of the filter,
//     32 rows or none per roster list;
//   - a file the editor reported as saved or exported holds exactly what the
//     image says it should, and one it reported as not written is unchanged.
// Comparing a 4 MB image after every action would cost more than the actions:
// instead the pages of both images are read-only while an action runs, but
// for the pages holding the bytes the action owns. A write anywhere else
// faults at once; the few bytes on writable pages are compared one by one.
#include "app/browse.h"
#include "app/control_table.h"
#include "app/roster_edit.h"
#include "editor_window.h"
#include "file_faults.h"
#include "file_memory.h"
#include "fixture.h"
#include "names/name_lookup.h"
#include "optionfile/image.h"
#include "optionfile/name_text.h"
#include "optionfile/nationalities.h"
#include "optionfile/player_panel.h"
#include "optionfile/rosters.h"
#include "platform/file.h"
#include "platform/text.h"
#include "platform/ui.h"
#include "platform/ui_memory.h"
#include "sequence_ops.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "sequence check failed: %s\n", what);
  std::abort();
}

// ---- The files a sequence can open ------------------------------------------------------

FixturePlayer Player(uint32_t id, const std::string& name, int nationalityRow) {
  FixturePlayer player;
  player.id = id;
  player.name = name;
  player.shirt = name;
  player.nationalityCode = static_cast<uint16_t>(Nationalities[nationalityRow].code);
  return player;
}

// Players of every id class, a looked-up one with a fake name of the
// real-name table, copies sharing a low half, and a name of two-byte units.
std::vector<FixturePlayer> Squad(uint32_t count, uint32_t salt) {
  const uint32_t ids[] = {0x00001001,  0x10001002, 0x00051003, 0x00041004, 51507,      0x00001004,
                          0xFFFFFFFF, 0x40001006, 0x00041007, 0x00061008, 0x00001009, 0x1000100A};
  std::vector<FixturePlayer> players;
  for (uint32_t k = 0; k < count; ++k) {
    const uint32_t id = ids[k % 12] + 0x100 * (k / 12) + salt;
    players.push_back(Player(id, "P" + std::to_string(k) + (k % 5 == 0 ? "\xC3\xA9\xC3\xA9" : ""),
                             k % 3 == 0 ? 10 : 13));
  }
  if (count > 3) players[3].shirt = "RAMANEL";  // a looked-up player the table may know
  return players;
}

// `teams` teams; each roster holds the first players, an id of nobody and
// empty slots, with a shirt number in every slot.
std::vector<FixtureTeam> Teams(uint32_t teams, const std::vector<FixturePlayer>& players) {
  std::vector<FixtureTeam> result(teams);
  for (uint32_t t = 0; t < teams; ++t) {
    FixtureTeam& team = result[t];
    team.id = static_cast<uint16_t>(100 + t);
    team.name = "Team " + std::to_string(t);
    for (uint32_t s = 0; s < 32; ++s) team.numbers[s] = static_cast<uint8_t>(s + t);
    for (uint32_t s = 0; s < 4 && s < players.size(); ++s) team.slots[(s + t) % 32] = players[(s + t) % players.size()].id;
    team.slots[20] = 0x00099999;  // on no player record
  }
  return result;
}

std::vector<uint8_t> Build(uint32_t players, uint32_t teams, uint32_t salt = 0) {
  const std::vector<FixturePlayer> squad = Squad(players, salt);
  return BuildOptionFile(squad, Teams(teams, squad));
}

struct SequenceFile {
  std::u16string path;
  std::vector<uint8_t> bytes;
};

std::vector<SequenceFile>& Files() {
  static std::vector<SequenceFile> files;
  return files;
}

void MakeFiles() {
  std::vector<uint8_t> edited = Build(14, 60);
  for (uint32_t k = 0; k < 14; k += 3) edited[PlayerOffset(k) + InGameNameField] ^= 0x20;  // OF2 of another name
  WriteU32(edited.data(), static_cast<uint32_t>(edited.size()), PlayerOffset(5), 0x00041234);  // and another id
  std::vector<uint8_t> mismatched = Build(6, 40);
  WriteU32(mismatched.data(), static_cast<uint32_t>(mismatched.size()), RosterOffset(10), 0xFFFF);
  std::vector<uint8_t> cut = Build(6, 4);
  cut.resize(RosterOffset(2));
  Files() = {
      {u"files/squad.bin", Build(14, 60)},       // editable and other rosters
      {u"files/edited.bin", edited},             // the same size, other records
      {u"files/two.bin", Build(2, 3, 7)},        // shorter than the others
      {u"files/none.bin", Build(0, 2)},          // no player at all
      {u"files/large.bin", Build(30, 230, 3)},   // longer: teams up to 229, 220 and 221 editable
      {u"files/mismatched.bin", mismatched},     // refused: rosters end before the teams
      {u"files/cut.bin", cut},                   // refused: no roster end marker
  };
  Require(Files().size() == SequenceFileCount, "the files and their indices disagree");
}

// Files a sequence saved over; they are made again after it.
std::vector<std::u16string> ChangedFiles;

// Outputs of a sequence; they are forgotten after it.
const char16_t* const SaveAsPath = u"out/saved-as.bin";
const char16_t* const PlayerFilePath = u"out/player.PES14_Player";
const char16_t* const ListPath = u"out/list.csv";

// ---- Reading the input -----------------------------------------------------------------

struct Input {
  const uint8_t* data;
  size_t size;
  size_t at = 0;
  bool Done() const { return at >= size; }
  uint8_t Next() { return at < size ? data[at++] : 0; }
};

// ---- State kept beside the editor's ---------------------------------------------------------

std::vector<uint8_t> Expected;     // what the image must hold
std::vector<uint8_t> ExpectedOF2;  // what the OF2 image must hold

struct Region {
  uint32_t offset = 0, size = 0;
};

// ---- Read-only pages ---------------------------------------------------------------------

uintptr_t PageSize() {
  static const uintptr_t size = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  return size;
}
uintptr_t PageDown(uintptr_t at) { return at & ~(PageSize() - 1); }
uintptr_t PageUp(uintptr_t at) { return PageDown(at + PageSize() - 1); }

// The image offsets of the pages wholly inside a buffer; the bytes before and
// after them share pages with other memory and stay writable.
Region InnerPages(const uint8_t* buffer, uint32_t size) {
  const uintptr_t start = reinterpret_cast<uintptr_t>(buffer);
  const uintptr_t begin = PageUp(start), end = std::max(begin, PageDown(start + size));
  if (begin >= start + size) return {size, 0};
  return {static_cast<uint32_t>(begin - start), static_cast<uint32_t>(end - begin)};
}

// Sets the access of the pages of `within` (image offsets) that lie wholly
// inside the buffer.
void SetAccess(uint8_t* buffer, uint32_t size, Region within, int access) {
  const Region inner = InnerPages(buffer, size);
  const uintptr_t start = reinterpret_cast<uintptr_t>(buffer);
  const uintptr_t begin = std::max(PageDown(start + within.offset), start + inner.offset);
  const uintptr_t end = std::min(PageUp(start + within.offset + within.size), start + inner.offset + inner.size);
  if (end > begin) Require(mprotect(reinterpret_cast<void*>(begin), end - begin, access) == 0, "mprotect failed");
}

struct Guarded {
  uint8_t* buffer = nullptr;
  uint32_t size = 0;
};
Guarded GuardedImage, GuardedOF2;

void Guard() {
  GuardedImage = LoadOF ? Guarded{p, OFSize} : Guarded{};
  GuardedOF2 = LoadOF2 ? Guarded{p2, OF2Size} : Guarded{};
  for (const Guarded& g : {GuardedImage, GuardedOF2})
    if (g.buffer) SetAccess(g.buffer, g.size, {0, g.size}, PROT_READ);
}

// Before anything that may free an image.
void Unguard() {
  for (const Guarded& g : {GuardedImage, GuardedOF2})
    if (g.buffer) SetAccess(g.buffer, g.size, {0, g.size}, PROT_READ | PROT_WRITE);
  GuardedImage = GuardedOF2 = {};
}

// The writable parts of the image while an action owning `owned` runs: the
// edges outside the inner pages, and the pages around the owned bytes.
std::vector<Region> WritableParts(Region owned) {
  const Region inner = InnerPages(p, OFSize);
  std::vector<Region> parts = {{0, inner.offset}, {inner.offset + inner.size, OFSize - inner.offset - inner.size}};
  if (owned.size) {
    const uintptr_t start = reinterpret_cast<uintptr_t>(p);
    const uint32_t begin = static_cast<uint32_t>(std::max(PageDown(start + owned.offset), start) - start);
    const uint32_t end = static_cast<uint32_t>(std::min<uintptr_t>(PageUp(start + owned.offset + owned.size), start + OFSize) - start);
    parts.push_back({begin, end - begin});
  }
  return parts;
}

// Runs an action that may write the owned bytes of the image and no others.
template <typename Action>
void RunOwning(Region owned, Action action) {
  if (LoadOF && owned.size) SetAccess(p, OFSize, owned, PROT_READ | PROT_WRITE);
  action();
  if (!LoadOF) return;
  for (const Region& part : WritableParts(owned)) {
    for (uint32_t k = part.offset; k < part.offset + part.size; ++k) {
      if (k >= owned.offset && k < owned.offset + owned.size) {
        Expected[k] = p[k];
      } else {
        Require(p[k] == Expected[k], "an action changed image bytes it does not own");
      }
    }
  }
  if (owned.size) SetAccess(p, OFSize, owned, PROT_READ);
}

int32_t ListedUnder(int nationality) {
  if (nationality == NationalityNone) return PlayersAmount;
  int32_t count = 0;
  for (int32_t k = 0; k < PlayersAmount; ++k) count += F_GetNationality(static_cast<uint32_t>(k)) == nationality;
  return count;
}

// OF2 is never written: its read-only pages prove it for all but its edges.
void CheckOF2() {
  if (!LoadOF2) return;
  const Region inner = InnerPages(p2, OF2Size);
  Require(std::memcmp(p2, ExpectedOF2.data(), inner.offset) == 0 &&
              std::memcmp(p2 + inner.offset + inner.size, ExpectedOF2.data() + inner.offset + inner.size,
                          OF2Size - inner.offset - inner.size) == 0,
          "the OF2 image changed");
}

void CheckWindow() {
  const std::u16string shownId = UI_GetText(316, 64);
  if (!shownId.empty()) {
    Require(F_IsPlayerIndex(CurrentPlayer), "the panel shows a player the file does not have");
    Require(shownId == U16Number(F_GetPlayerID(static_cast<uint32_t>(CurrentPlayer))),
            "the panel shows another id than its player's");
  }
  if (!LoadOF) return;
  // An id of 0 written into the table would end it there for the next Open.
  Require(F_CountPlayers() == PlayersAmount, "the player table no longer ends where it ended at Open");
  Require(UI_ListCount(300) == NationalityCount + 1, "the filter does not list every nationality");
  Require(UI_ListCount(302) == static_cast<int>(F_CountTeams()), "the team chooser does not list every team");
  Require(UI_ListCount(301) == ListedUnder(PrevNationality), "the players list disagrees with its filter");
  const int rows = UI_ListCount(304);
  Require((rows == 0 || rows == static_cast<int>(RosterSlots)) && UI_ListCount(303) == rows &&
              UI_ListCount(305) == rows,
          "the roster lists are not one row per slot");
}

// ---- Outputs --------------------------------------------------------------------------

bool LastBoxIs(size_t boxesBefore, const char16_t* text) {
  const std::vector<MemBox>& boxes = MemUI_Boxes();
  return boxes.size() > boxesBefore && boxes.back().text == text;
}

// The file at `path` must hold `written` when the editor reported success,
// and what it held before otherwise.
void CheckOutput(const char16_t* path, bool reported, const std::vector<uint8_t>& written,
                 const std::vector<uint8_t>* before) {
  const std::vector<uint8_t>* now = MemFile_Contents(path);
  if (reported) {
    Require(now && *now == written, "a file reported as written does not hold what it should");
  } else if (before) {
    Require(now && *now == *before, "a file not written has changed");
  } else {
    Require(now == nullptr, "a file not written was made");
  }
}

std::vector<uint8_t> ExpectedPlayersList() {
  std::vector<uint8_t> bytes;
  const auto append = [&](const std::u16string& text) {
    for (char16_t unit : text) {
      bytes.push_back(static_cast<uint8_t>(unit & 0xFF));
      bytes.push_back(static_cast<uint8_t>(unit >> 8));
    }
  };
  for (int32_t k = 0; k < PlayersAmount; ++k) {
    const uint32_t index = static_cast<uint32_t>(k);
    const uint32_t id = F_GetPlayerID(index);
    if (id == 0 || id == 0xFFFFFFFF || F_IsFakePlayerID(id) || F_IsLookedUpPlayerID(id)) continue;
    OwnedText name = F_UTF8toUnicode(index, 1);
    append(u"\"" + std::u16string(name ? name.get() : u"") + u"\",\"" + F_ShirtName(index) + u"\"," +
           U16Number(id) + u"\r\n");
  }
  return bytes;
}

std::vector<uint8_t> CopyOf(const char16_t* path) {
  const std::vector<uint8_t>* file = MemFile_Contents(path);
  return file ? *file : std::vector<uint8_t>();
}

// ---- Actions ------------------------------------------------------------------------------

// A user works an enabled control; another program may post the command
// whatever its state.
void Command(int id, bool posted) {
  if (posted) {
    MemUI_PostCommand(id);
  } else if (id >= MenuOpen && id <= MenuAbout) {
    MemUI_Menu(id);
  } else {
    MemUI_Click(id);
  }
}

void Choose(int id, int item, bool posted) {
  const int count = UI_ListCount(id);
  const int row = count > 0 ? item % count : item;
  if (posted) {
    UI_SetSel(id, row);
    MemUI_PostCommand(id);
  } else {
    MemUI_Select(id, row);
  }
}

Region SlotsOfChosenTeam() {
  const int team = UI_GetSel(302);
  if (!F_IsTeamIndex(team) || !F_IsEditableRosterTeam(team)) return {};
  return {RosterOffset(static_cast<uint32_t>(team)) + RosterSlotIdsField, RosterRecordSize - RosterSlotIdsField};
}

Region ShownPlayer(uint32_t field, uint32_t size) {
  if (!F_IsPlayerIndex(CurrentPlayer)) return {};
  return {PlayerOffset(static_cast<uint32_t>(CurrentPlayer)) + field, size};
}

// A loaded image must be the file's bytes exactly; a refused or cancelled
// one leaves both images as they were.
void Open(int menu, uint8_t which, bool posted) {
  const SequenceFile& file = Files()[which % Files().size()];
  const std::vector<uint8_t>* found = MemFile_Contents(file.path);  // a save may have changed it
  const std::vector<uint8_t> none;
  const std::vector<uint8_t>& bytes = found ? *found : none;
  const uint8_t* image = p;
  if (which & 0x80) {
    MemUI_QueueFileCancel();
  } else {
    MemUI_QueueFileChoice(file.path);
  }
  const size_t boxes = MemUI_Boxes().size();
  Unguard();
  Command(menu, posted);
  if (menu == MenuOpen && LastBoxIs(boxes, u"OF successfully loaded")) {
    Require(OFSize == bytes.size() && std::memcmp(p, bytes.data(), OFSize) == 0, "the opened image is not the file");
    Expected = bytes;
  } else if (menu == MenuOpenOF2 && LastBoxIs(boxes, u"OF2 successfully loaded")) {
    Require(OF2Size == bytes.size() && std::memcmp(p2, bytes.data(), OF2Size) == 0, "the OF2 image is not the file");
    ExpectedOF2 = bytes;
  } else {
    Require(p == image && (!LoadOF || std::memcmp(p, Expected.data(), OFSize) == 0),
            "a refused or cancelled open changed the image");
  }
  Guard();
}

void Restore(bool posted) {
  const Region record = ShownPlayer(0, PlayerRecordSize);
  RunOwning(record, [&] { Command(346, posted); });
  if (record.size && LoadOF2 && InImage(OF2Size, record.offset, record.size) &&
      std::memcmp(p + record.offset, Expected.data() + record.offset, record.size) != 0)
    Require(std::memcmp(p + record.offset, p2 + record.offset, record.size) == 0,
            "a restored record is not OF2's");
}

void ShirtNumber(Input& in, bool posted) {
  std::u16string text;
  for (uint8_t n = in.Next() % 4; n > 0; --n) text += static_cast<char16_t>(in.Next() | in.Next() << 8);
  if (in.Next() & 1) {
    MemUI_Type(334, text);
  } else {
    MemUI_Paste(334, text);
  }
  RunOwning(SlotsOfChosenTeam(), [&] { Command(335, posted); });
}

// Save, Save as and the two exports, each perhaps failing at one of its
// steps; every outcome is checked against the file it was meant for.
void Write(int command, uint8_t how, bool posted) {
  const char16_t* path = command == MenuSave ? OFPath : command == MenuSaveAs ? SaveAsPath
                         : command == 320    ? PlayerFilePath
                                             : ListPath;
  const std::u16string target = path;
  const bool hadFile = MemFile_Contents(target) != nullptr;
  const std::vector<uint8_t> before = CopyOf(target.c_str());
  std::vector<uint8_t> written;
  if (command == 320 && F_IsPlayerIndex(CurrentPlayer)) {
    const uint32_t at = PlayerOffset(static_cast<uint32_t>(CurrentPlayer));
    written.assign(p + at, p + at + PlayerRecordSize);
  } else if (command == MenuExportList) {
    written = ExpectedPlayersList();
  } else if (LoadOF) {
    written.assign(p, p + OFSize);
  }
  if (command != MenuSave) MemUI_QueueFileChoice(target);
  File_FailAfter(how % 4 == 3 ? how / 4 % 4 : -1);
  const size_t boxes = MemUI_Boxes().size();
  RunOwning({}, [&] { Command(command, posted); });
  File_FailAfter(-1);
  const char16_t* success = command == MenuSave || command == MenuSaveAs ? u"OF successfully saved"
                            : command == MenuExportList                 ? u"Players List successfully saved"
                                                                        : nullptr;
  bool reported = success ? LastBoxIs(boxes, success)
                          : MemUI_Boxes().size() > boxes &&
                                MemUI_Boxes().back().text.find(u"succesfully exported") != std::u16string::npos;
  CheckOutput(target.c_str(), reported, written, hadFile ? &before : nullptr);
  if (command == MenuSave) ChangedFiles.push_back(target);
}

void Act(Input& in) {
  const uint8_t op = in.Next();
  const bool posted = op & PostedOp;
  const uint8_t arg = in.Next();
  const int answer = arg & 1 ? UiIdYes : UiIdNo;
  const auto browse = [](auto action) { RunOwning({}, action); };
  switch (op % SequenceOpCount) {
    case OpOpen: Open(MenuOpen, arg, posted); break;
    case OpOpenOF2: Open(MenuOpenOF2, arg, posted); break;
    case OpFilter: browse([&] { Choose(300, arg, posted); }); break;
    case OpPlayer: { const int row = arg | in.Next() << 8; browse([&] { Choose(301, row, posted); }); break; }
    case OpTeam: { const int row = arg | in.Next() << 8; browse([&] { Choose(302, row, posted); }); break; }
    case OpSlot: browse([&] { Choose(304, arg, posted); }); break;
    case OpRegister: case OpUnregister: case OpUnregisterAll: case OpSwap: {
      static const int roster[] = {341, 342, 343, 344};
      MemUI_QueueAnswer(answer);
      RunOwning(SlotsOfChosenTeam(), [&] { Command(roster[op % SequenceOpCount - OpRegister], posted); });
      break;
    }
    case OpShirtNumber: ShirtNumber(in, posted); break;
    case OpRealName: RunOwning(ShownPlayer(InGameNameField, InGameNameSize), [&] { Command(340, posted); }); break;
    case OpRestore: Restore(posted); break;
    case OpSave: Write(MenuSave, arg, posted); break;
    case OpSaveAs: Write(MenuSaveAs, arg, posted); break;
    case OpExportPlayer: Write(320, arg, posted); break;
    case OpExportList: Write(MenuExportList, arg, posted); break;
    case OpFocusShirtNumber: browse([] { MemUI_Focus(334); }); break;
    case OpSearchTool: browse([&] { Command(MenuSearchTool, posted); }); break;
    default: browse([&] { Command(MenuAbout, posted); }); break;
  }
  MemUI_ClearQueues();  // what a dropped command left queued must not answer the next one
  CheckWindow();
  CheckOF2();
}

// Everything back to the start of the program, and the files as made.
void ResetProgram() {
  Unguard();
  F_FreeImages();
  StartEditorWindow();
  OFPath[0] = 0;
  PrevNationality = PrevTeam = Player_LB1 = Player_LB2 = CurrentPlayer = 0;
  EnableDisable_LB1 = EnableDisable_LB2 = Duplicated = 0;
  Add = 1;
  TeamPlayer1 = 0;
  Expected.clear();
  ExpectedOF2.clear();
  for (const char16_t* output : {SaveAsPath, PlayerFilePath, ListPath}) MemFile_Remove(output);
}

// Save writes over the opened file: put back the files a sequence saved to.
void RestoreFiles() {
  for (const SequenceFile& file : Files()) {
    if (std::find(ChangedFiles.begin(), ChangedFiles.end(), file.path) != ChangedFiles.end() ||
        !MemFile_Contents(file.path))
      MemFile_Put(file.path, file.bytes);
  }
  ChangedFiles.clear();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  MakeFiles();
  RestoreFiles();
  return 0;
}

constexpr int MaxActions = 48;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ResetProgram();
  Input in{data, size};
  for (int k = 0; k < MaxActions && !in.Done(); ++k) Act(in);
  ResetProgram();
  RestoreFiles();
  return 0;
}

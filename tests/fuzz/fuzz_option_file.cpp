// Fuzz target: arbitrary bytes as the option file and as OF2, through every
// path that reads them. The loader's acceptance check decides whether the
// image may be used at all. An accepted image is shown the way Open shows
// it; then the first players and the last one are shown and exported, the
// first teams and the last one are loaded with a slot picked in each, two
// nationality filters are applied with a row picked under each, a player
// is restored from OF2 and the players list is exported, all on the
// in-memory window. OF2 is installed without the acceptance check: its
// readers bound every read by its size, so any size must do.
//
// AddressSanitizer sees every byte past either image's length as poisoned,
// so a read beyond an image is a crash even though the buffers are
// template-sized. A few results are checked against what they must be, so
// that a wrong answer fails as well as a bad read.
#include "app/browse.h"
#include "app/dispatch.h"
#include "app/player_edit.h"
#include "app/roster_edit.h"
#include "editor_window.h"
#include "file_memory.h"
#include "fuzz_layout.h"
#include "names/name_lookup.h"
#include "optionfile/exports.h"
#include "optionfile/image.h"
#include "optionfile/name_text.h"
#include "optionfile/nationalities.h"
#include "optionfile/player_panel.h"
#include "optionfile/rosters.h"
#include "platform/text.h"
#include "platform/ui.h"
#include "platform/ui_memory.h"

#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Players shown one by one (each show walks every player for a shared low
// half), and teams loaded.
constexpr int32_t ShownPlayers = 16;
constexpr int ShownTeams = 8;
// A player table longer than this runs on through the team and roster
// tables: tens of thousands of records, which every walk over the players
// would take seconds to go through. Such a table only adds players whose
// names may run to the end of the image, so for it the paths that read one
// player run for its first and last players, and the walks are left out.
constexpr int32_t WalkedPlayersLimit = 256;

static uint8_t* ImageBuffer = nullptr;
static uint8_t* OF2Buffer = nullptr;

static void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}

static uint8_t* TemplateCopy() {
  uint8_t* buffer = static_cast<uint8_t*>(std::malloc(FuzzTemplateSize()));
  Require(buffer != nullptr, "no memory for the template");
  std::memcpy(buffer, FuzzTemplate().data(), FuzzTemplateSize());
  return buffer;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ImageBuffer = TemplateCopy();
  OF2Buffer = TemplateCopy();
  return 0;
}

// ---- Program state ------------------------------------------------------------

// Everything back to the start of the program, so that no input depends on
// what an earlier one left behind.
static void ResetProgram() {
  StartEditorWindow();
  MemFile_Clear();
  PlayersAmount = 0;
  PrevNationality = PrevTeam = Player_LB1 = Player_LB2 = CurrentPlayer = 0;
  EnableDisable_LB1 = EnableDisable_LB2 = Duplicated = 0;
  Add = 1;
  TeamPlayer1 = 0;
}

static void InstallImages(const FuzzCase& c) {
  p = ImageBuffer;
  OFSize = c.imageSize;
  LoadOF = 1;
  F_PlayerIdsChanged();  // the same buffer, other ids
  if (!c.of2Loaded) return;
  p2 = OF2Buffer;
  OF2Size = c.of2Size;
  LoadOF2 = 1;
}

// The buffers belong to the target: they are taken back, never freed.
static void UninstallImages() {
  p = p2 = nullptr;
  OFSize = OF2Size = 0;
  LoadOF = LoadOF2 = 0;
}

// ---- The read paths ---------------------------------------------------------------

static std::u16string Text(int id) { return UI_GetText(id, 1024); }

static void Choose(int id, int item) {
  UI_SetSel(id, item);
  App_OnCommand(id);
}

// What Open shows once the loader has accepted the file: the nationality
// chooser, every player under his display name, every team under its own.
static void ShowAsOpened() {
  F_EnableControls({300, 301, 302}, true);
  F_FillNationalityChooser(UI_Main(), 300);
  PrevNationality = NationalityNone;
  PlayersAmount = F_CountPlayers();
  Require(InImage(OFSize, PlayerOffset(static_cast<uint32_t>(PlayersAmount)), 4),
          "the player count walked past the image the loader accepted");
  F_FillPlayersList(NationalityNone);
  Require(UI_ListCount(301) == PlayersAmount, "the players list does not list every player");
  for (uint32_t team = 0; team < F_CountTeams(); ++team) {
    OwnedText name = F_GetTeamName(team);
    UI_ListAdd(302, name ? name.get() : u"");
  }
  PrevTeam = -1;
}

static bool RecordIn(uint32_t size, uint32_t player) { return InImage(size, PlayerOffset(player), PlayerRecordSize); }

static bool SameRecord(const uint8_t* a, const uint8_t* b, uint32_t player) {
  return std::memcmp(a + PlayerOffset(player), b + PlayerOffset(player), PlayerRecordSize) == 0;
}

static const char16_t* ExpectedOF2Line(uint32_t player) {
  if (!LoadOF2) return u"";
  const bool same = RecordIn(OFSize, player) && RecordIn(OF2Size, player) && SameRecord(p, p2, player);
  return same ? u"YES" : u"NO";
}

static void ExportShownPlayer(uint32_t player) {
  Require(F_ExportPlayerFile(u"player"), "a listed player's record could not be exported");
  const std::vector<uint8_t>* file = MemFile_Contents(u"player");
  Require(file && file->size() == PlayerRecordSize &&
              std::memcmp(file->data(), p + PlayerOffset(player), PlayerRecordSize) == 0,
          "the player file is not the player's record");
}

static void ShowPlayer(int32_t player) {
  const uint32_t index = static_cast<uint32_t>(player);
  F_GetPlayerData(player);
  Require(Text(316) == U16Number(F_GetPlayerID(index)), "the panel shows another id");
  Require(Text(319) == ExpectedOF2Line(index), "the OF2 comparison is wrong");
  ExportShownPlayer(index);
}

// The first players, and the last, whose name may run to the image's end.
static void ShowPlayers() {
  const int32_t first = std::min(PlayersAmount, ShownPlayers);
  for (int32_t player = 0; player < first; ++player) ShowPlayer(player);
  if (PlayersAmount > first) ShowPlayer(PlayersAmount - 1);
}

static void RestoreFromOF2(const FuzzCase& c, std::vector<FuzzRange>& written) {
  if (!c.restore || !LoadOF2 || PlayersAmount == 0) return;
  const uint32_t player = c.restorePlayer % static_cast<uint32_t>(PlayersAmount);
  F_GetPlayerData(static_cast<int32_t>(player));
  const bool held = RecordIn(OF2Size, player);
  const size_t boxes = MemUI_Boxes().size();
  written.push_back({PlayerOffset(player), PlayerRecordSize});
  F_RestoreFromOF2();  // whatever the player's class: the button's state is not what is explored here
  if (held) {
    Require(SameRecord(p, p2, player), "the restored record differs from OF2's");
    Require(Text(319) == u"YES", "a restored player is not shown as OF2's");
  } else {
    Require(MemUI_Boxes().size() == boxes + 1, "a restore OF2 cannot serve was not refused");
  }
}

static void ShowTeam(int team, int slot) {
  Choose(302, team);
  Require(UI_ListCount(304) == static_cast<int>(RosterSlots), "a roster is not shown slot for slot");
  Choose(304, slot);
}

// The first teams, and the last, whose roster may lie past the roster
// table's end or the image's.
static void ShowTeams(const FuzzCase& c) {
  const int teams = UI_ListCount(302);
  const int first = std::min(teams, ShownTeams);
  for (int team = 0; team < first; ++team) ShowTeam(team, c.slot);
  if (teams > first) ShowTeam(teams - 1, c.slot);
}

static void Filter(const FuzzCase& c) {
  for (int nationality : c.filters) {
    Choose(300, nationality);
    const int rows = UI_ListCount(301);
    if (rows > 0) Choose(301, c.row % rows);
  }
}

static bool EndsWithLineBreak(const std::vector<uint8_t>& bytes) {
  static const uint8_t lineBreak[] = {'\r', 0, '\n', 0};
  return bytes.size() >= 4 && std::memcmp(bytes.data() + bytes.size() - 4, lineBreak, 4) == 0;
}

static void ExportPlayersList() {
  Require(F_ExportPlayersList(u"list"), "the players list could not be exported");
  const std::vector<uint8_t>* file = MemFile_Contents(u"list");
  Require(file && file->size() % 2 == 0 && (file->empty() || EndsWithLineBreak(*file)),
          "the players list is not whole UTF-16 lines");
}

// Everything the window shows of one player, without the panel's walks.
static void ReadOnePlayer(int32_t player) {
  const uint32_t index = static_cast<uint32_t>(player);
  (void)F_GetPlayerName(index);
  (void)F_UTF8toUnicode(index, 1);
  (void)F_ShirtName(index);
  (void)F_GetNationality(index);
  (void)F_GetRegisteredPosition(index);
  CurrentPlayer = player;
  ExportShownPlayer(index);
}

static void ReadEndsOfHugeTable() {
  for (int32_t k = 0; k < ShownPlayers; ++k) {
    ReadOnePlayer(k);
    ReadOnePlayer(PlayersAmount - 1 - k);
  }
}

static void RunReadPaths(const FuzzCase& c, std::vector<FuzzRange>& written) {
  ResetProgram();
  InstallImages(c);
  PlayersAmount = F_CountPlayers();
  if (PlayersAmount > WalkedPlayersLimit) {
    ReadEndsOfHugeTable();
  } else {
    ShowAsOpened();
    ShowPlayers();
    ShowTeams(c);
    Filter(c);
    RestoreFromOF2(c, written);  // last, so that it redraws a filtered list and a roster
    ExportPlayersList();
  }
  UninstallImages();
}

// ---- One input ----------------------------------------------------------------

static void PoisonPast(uint8_t* buffer, uint32_t size) {
  ASAN_POISON_MEMORY_REGION(buffer + size, FuzzTemplateSize() - size);
}

static void UnpoisonPast(uint8_t* buffer, uint32_t size) {
  ASAN_UNPOISON_MEMORY_REGION(buffer + size, FuzzTemplateSize() - size);
}

// Once in a while the whole buffers are compared with the template, so that
// a byte an input changed and the restore missed cannot go unnoticed.
static void CheckBuffersAreTemplate() {
  static unsigned runs = 0;
  if (++runs % 4096 != 0) return;
  Require(std::memcmp(ImageBuffer, FuzzTemplate().data(), FuzzTemplateSize()) == 0 &&
              std::memcmp(OF2Buffer, FuzzTemplate().data(), FuzzTemplateSize()) == 0,
          "an input's bytes were left in the template");
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const FuzzCase c = DecodeFuzzCase(data, size);
  std::vector<FuzzRange> written = ApplyFuzzInput(ImageBuffer, c, data, size);
  ApplyFuzzInput(OF2Buffer, c, data, size);
  OF2Buffer[c.of2ChangeOffset] ^= c.of2ChangeXor;
  written.push_back({c.of2ChangeOffset, 1});
  PoisonPast(ImageBuffer, c.imageSize);
  PoisonPast(OF2Buffer, c.of2Size);

  if (!F_LayoutProblem(ImageBuffer, c.imageSize)) RunReadPaths(c, written);

  UnpoisonPast(ImageBuffer, c.imageSize);
  UnpoisonPast(OF2Buffer, c.of2Size);
  RestoreRanges(ImageBuffer, written);
  RestoreRanges(OF2Buffer, written);
  CheckBuffersAreTemplate();
  return 0;
}

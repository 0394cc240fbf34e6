// bench_wine --editor EXE --floor EXE --file LINUX_FILE [--runs N]
//
// Times the real editor under Wine beside zelt_floor, the least a Win32
// program can do for the same work, both driven the same way from outside
// with the end-to-end driver's pieces: each run starts the program, posts
// command 101, types the file's path into the open dialog and presses OK,
// and times until the "Load OF" box shows; then chooses the nationality most
// players carry in the filter, and "所有球员" again. In the editor it also
// picks one player, one team and one roster slot. The two programs take
// turns, run by run, so that whatever else the machine does falls on both.
//
// A choice is timed from sending the selection and its notification to the
// program's window having painted what changed: the notification is
// handled before the send returns, and the paint is asked for at once.
// Prints the medians, the ratios and the goals.
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "editor.h"
#include "file_facts.h"
#include "harness.h"
#include "platform/file.h"

namespace {

constexpr int MenuOpen = 101, NationalityFilter = 300, PlayersList = 301, TeamChooser = 302, Roster = 304;
constexpr int PlayerIdValue = 316;
const wchar_t OpenDialogTitle[] = L"Select Option File ...";
constexpr DWORD OpenTimeoutMs = 60000;
constexpr double FrameMs = 16.0;

struct Samples {
  std::vector<double> open, filter, back, player, team, slot;
};

// What the runs ask for, worked out from the file.
struct Workload {
  std::wstring path;  // Windows form
  int players = 0;
  int nationality = 0, listed = 0;  // the filter item most players carry and how many it lists
  int player = 0, team = 0, slot = 0;
};

double Median(std::vector<double> samples) {
  if (samples.empty()) return -1;
  std::sort(samples.begin(), samples.end());
  return samples[samples.size() / 2];
}

// Sends the choice as a click does and has the window paint what changed.
double TimedSelect(int id, int index) {
  const LARGE_INTEGER start = Now();
  if (!Expect(SelectItem(id, index), L"cannot choose item %d of %d", index, id)) return -1;
  RedrawWindow(MainWindow(), NULL, NULL, RDW_UPDATENOW | RDW_ALLCHILDREN);
  return MsSince(start);
}

void Keep(std::vector<double>& samples, double ms) {
  if (ms >= 0) samples.push_back(ms);
}

// One run of one program: start, open, filter and back, and in the editor
// the three choices; the program is ended afterwards.
void Run(const Workload& work, bool editor, Samples& samples) {
  if (!StartEditor()) return;
  PostMenuCommand(MenuOpen);
  HWND box = NULL;
  const double open = TimedOpenToBox(OpenDialogTitle, work.path, L"Load OF", OpenTimeoutMs, box);
  if (open < 0) return;
  ExpectText(BoxText(box), L"OF successfully loaded", L"load message");
  if (!PressDialogButton(box, IDOK)) return;
  if (!Expect(ItemCount(Control(PlayersList)) == work.players, L"%d players listed, the file has %d",
              ItemCount(Control(PlayersList)), work.players))
    return;
  samples.open.push_back(open);

  Keep(samples.filter, TimedSelect(NationalityFilter, work.nationality));
  Expect(ItemCount(Control(PlayersList)) == work.listed, L"the filter lists %d players, expected %d",
         ItemCount(Control(PlayersList)), work.listed);
  Keep(samples.back, TimedSelect(NationalityFilter, NationalityItems - 1));
  Expect(ItemCount(Control(PlayersList)) == work.players, L"back to all lists %d players",
         ItemCount(Control(PlayersList)));
  if (!editor) return;

  Keep(samples.player, TimedSelect(PlayersList, work.player));
  Expect(!TextOf(Control(PlayerIdValue)).empty(), L"picking player %d showed no id", work.player);
  Keep(samples.team, TimedSelect(TeamChooser, work.team));
  Expect(ItemCount(Control(Roster)) == 32, L"team %d shows %d roster rows", work.team, ItemCount(Control(Roster)));
  Keep(samples.slot, TimedSelect(Roster, work.slot));
}

bool MakeWorkload(const std::wstring& unixPath, Workload& work) {
  work.path = WindowsPathOf(unixPath);
  std::vector<uint8_t> image;
  if (!File_ReadAll(reinterpret_cast<const char16_t*>(work.path.c_str()), image)) return false;
  work.players = PlayersIn(image);
  std::vector<int> counts(NationalityItems, 0);
  for (int player = 0; player < work.players; ++player) ++counts[NationalityItemOf(image, player)];
  work.nationality = static_cast<int>(std::max_element(counts.begin(), counts.end() - 1) - counts.begin());
  work.listed = counts[work.nationality];
  // A player and a team from the middle of their tables, and a filled slot.
  work.player = work.players / 2;
  work.team = TeamsIn(image) / 2;
  work.slot = 5;
  return work.players > 0 && TeamsIn(image) > 0;
}

// A figure with a floor: its ratio to the floor's median. One without (a
// choice): its share of a 16 ms frame.
void PrintLine(const std::wstring& what, const std::vector<double>& floor, const std::vector<double>& editor,
               const wchar_t* goal, bool met) {
  const double e = Median(editor);
  const wchar_t* verdict = goal[0] == 0 ? L"" : met ? L": met" : L": NOT met";
  if (floor.empty()) {
    Say(L"  %-42ls %8ls %8.1f %8.2f of a frame  %ls%ls", what.c_str(), L"-", e, e / FrameMs, goal, verdict);
  } else {
    const double f = Median(floor);
    Say(L"  %-42ls %8.1f %8.1f %8.2f of floor    %ls%ls", what.c_str(), f, e, e / f, goal, verdict);
  }
}

void PrintSamples(const wchar_t* what, const std::vector<double>& samples) {
  std::wstring line;
  for (double ms : samples) line += L" " + std::to_wstring(static_cast<int>(ms + 0.5));
  Say(L"    %-22ls%ls", what, line.c_str());
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  _setmode(_fileno(stdout), _O_BINARY);
  std::wstring editorPath, floorPath, file;
  int runs = 7;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::wstring option = argv[i];
    if (option == L"--editor") editorPath = argv[i + 1];
    else if (option == L"--floor") floorPath = argv[i + 1];
    else if (option == L"--file") file = argv[i + 1];
    else if (option == L"--runs") runs = std::max(1, _wtoi(argv[i + 1]));
  }
  Workload work;
  if (editorPath.empty() || floorPath.empty() || file.empty() || !MakeWorkload(file, work)) {
    Say(L"usage: bench_wine --editor EXE --floor EXE --file LINUX_FILE [--runs N] (the file must be an option file)");
    return 2;
  }
  SetPollInterval(1);
  Samples floor, editor;
  for (int run = 0; run < runs; ++run) {
    Editor_SetPath(floorPath, L"ZeltFloorWindow");
    Run(work, false, floor);
    EndEditor();
    Editor_SetPath(editorPath);
    Run(work, true, editor);
    EndEditor();
  }

  Say(L"%ls: %d players; %d runs of each program, taking turns; medians in ms", file.c_str(), work.players, runs);
  Say(L"  %-42ls %8ls %8ls %8ls", L"", L"floor", L"editor", L"ratio");
  const double openRatio = Median(editor.open) / Median(floor.open), backRatio = Median(editor.back) / Median(floor.back);
  PrintLine(L"open to loaded (OK to the \"Load OF\" box)", floor.open, editor.open, L"goal <= 1.5", openRatio <= 1.5);
  PrintLine(L"filter to nationality " + std::to_wstring(work.nationality) + L" (" + std::to_wstring(work.listed) +
                L" players)",
            floor.filter, editor.filter, L"", true);
  PrintLine(L"filter back to all players", floor.back, editor.back, L"goal <= 1.5", backRatio <= 1.5);
  PrintLine(L"select player " + std::to_wstring(work.player), {}, editor.player, L"goal <= 16 ms",
            Median(editor.player) <= FrameMs);
  PrintLine(L"select team " + std::to_wstring(work.team), {}, editor.team, L"goal <= 16 ms",
            Median(editor.team) <= FrameMs);
  PrintLine(L"select roster slot " + std::to_wstring(work.slot), {}, editor.slot, L"goal <= 16 ms",
            Median(editor.slot) <= FrameMs);
  Say(L"  every run, in order (ms):");
  PrintSamples(L"floor open", floor.open);
  PrintSamples(L"editor open", editor.open);
  PrintSamples(L"floor filter", floor.filter);
  PrintSamples(L"editor filter", editor.filter);
  PrintSamples(L"floor back to all", floor.back);
  PrintSamples(L"editor back to all", editor.back);
  PrintSamples(L"editor player", editor.player);
  PrintSamples(L"editor team", editor.team);
  PrintSamples(L"editor slot", editor.slot);
  const bool complete = static_cast<int>(floor.open.size()) == runs && static_cast<int>(editor.open.size()) == runs &&
                        static_cast<int>(editor.slot.size()) == runs;
  if (!complete) Say(L"some runs failed (see above)");
  return complete ? 0 : 1;
}

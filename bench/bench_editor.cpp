// bench_editor <option-file> [rounds]
//
// Times what the user waits for, through the in-memory window: File > Open
// up to the "OF successfully loaded" box, a nationality filter change and
// the change back to all players, showing one player (F_GetPlayerData),
// showing one roster (F_LoadTeam; the first one after an Open on its own,
// since it also indexes the player ids), the players-list export, and the
// command-line companion's `zelt players` run as a program, its JSON Lines
// going to /dev/null, from start to exit. It does so on two files: the one
// given (make_sample's full-size sample) and the worst case (worst_case.h),
// whose names make every lookup as long as it can be.
//
// Beside every figure stands the floor measured in the same round: reading
// the file and decoding every player's and team's stored name once, which no
// Open can avoid. The ratio says how many floors a figure costs. Each figure
// is the median over the rounds; a digest of everything the measured paths
// showed and wrote is printed too, so that a faster build can be checked to
// show exactly the same.
#include "app/control_table.h"
#include "editor_window.h"
#include "fixture.h"
#include "optionfile/image.h"
#include "optionfile/name_text.h"
#include "optionfile/nationalities.h"
#include "optionfile/player_panel.h"
#include "optionfile/rosters.h"
#include "platform/file.h"
#include "platform/text.h"
#include "platform/ui.h"
#include "platform/ui_memory.h"
#include "worst_case.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// ---- Timing -----------------------------------------------------------------------

using Clock = std::chrono::steady_clock;

// Keeps the compiler from dropping work whose result nobody reads.
volatile uint32_t Sink = 0;

double Milliseconds(const std::function<void()>& work) {
  const Clock::time_point start = Clock::now();
  work();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Median(std::vector<double> samples) {
  std::sort(samples.begin(), samples.end());
  return samples[samples.size() / 2];
}

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "bench_editor: %s\n", what.c_str());
  std::exit(1);
}

// ---- The paths measured -------------------------------------------------------------

// The window as the program starts it, with no file loaded. Not timed: the
// timing starts when the user chooses File > Open.
void FreshWindow() {
  StartEditorWindow();
  F_FreeImages();
}

void Open(const std::u16string& path) {
  MemUI_QueueFileChoice(path);
  MemUI_Menu(MenuOpen);
  if (MemUI_Boxes().empty() || MemUI_Boxes().back().text != u"OF successfully loaded") Fail("the file did not open");
}

void ReadWholeFile(const std::u16string& path) {
  std::vector<uint8_t> contents;
  if (!File_ReadAll(path.c_str(), contents) || contents.empty()) Fail("cannot read the file");
  Sink = Sink + contents[contents.size() / 2];
}

// Every stored name of the loaded image decoded once, as the lists need them.
void DecodeEveryName() {
  for (int32_t player = 0; player < PlayersAmount; ++player) {
    OwnedText name = F_UTF8toUnicode(static_cast<uint32_t>(player), 1);
    if (name) Sink = Sink + name[0];
  }
  const uint32_t teams = F_CountTeams();
  for (uint32_t team = 0; team < teams; ++team) {
    OwnedText name = F_UTF8toUnicode(team, 0);
    if (name) Sink = Sink + name[0];
  }
}

// `zelt players FILE` as a user runs it, its output thrown away. Spawned,
// not forked, so that copying this process's large heap is not timed.
void RunZeltPlayers(const std::string& path) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  char* const argv[] = {const_cast<char*>(ZELT_PROGRAM), const_cast<char*>("players"), const_cast<char*>(path.c_str()),
                        nullptr};
  pid_t child = 0;
  const int spawned = posix_spawn(&child, ZELT_PROGRAM, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  if (spawned != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    Fail("zelt players failed");
}

// The nationality most players of the loaded file carry.
int BiggestNationality() {
  std::vector<int> counts(NationalityCount + 1, 0);
  for (int32_t player = 0; player < PlayersAmount; ++player) ++counts[F_GetNationality(static_cast<uint32_t>(player))];
  return static_cast<int>(std::max_element(counts.begin(), counts.begin() + NationalityCount) - counts.begin());
}

// About `wanted` indices spread evenly over 0 to count - 1.
std::vector<uint32_t> Spread(uint32_t count, uint32_t wanted) {
  std::vector<uint32_t> picks;
  const uint32_t step = std::max<uint32_t>(1, count / wanted);
  for (uint32_t k = step / 2; k < count; k += step) picks.push_back(k);
  return picks;
}

struct Workload {
  std::u16string path;         // the option file
  std::u16string exportPath;   // where the players list goes
  int nationality;             // the filter chosen
  std::vector<uint32_t> players, teams;  // shown one by one
};

void ShowPlayers(const Workload& work) {
  for (uint32_t player : work.players) F_GetPlayerData(static_cast<int32_t>(player));
}

void ShowTeams(const Workload& work) {
  for (uint32_t team : work.teams) F_LoadTeam(static_cast<int32_t>(team));
}

void ExportList(const Workload& work) {
  if (!F_SaveFile(3, work.exportPath.c_str())) Fail("the players list was not written");
  MemUI_ClearBoxes();
}

// ---- Digest of what the paths showed ------------------------------------------------

// FNV-1a over texts and bytes: equal digests mean equal results.
struct Digest {
  uint64_t value = 1469598103934665603ull;
  void Add(const uint8_t* bytes, size_t size) {
    for (size_t k = 0; k < size; ++k) value = (value ^ bytes[k]) * 1099511628211ull;
  }
  void Add(const std::u16string& text) {
    for (char16_t unit : text) {
      const uint8_t bytes[2] = {static_cast<uint8_t>(unit & 0xFF), static_cast<uint8_t>(unit >> 8)};
      Add(bytes, 2);
    }
    const uint8_t end = 0xFF;  // "ab","c" and "a","bc" differ
    Add(&end, 1);
  }
  void AddList(int id) {
    for (int item = 0; item < UI_ListCount(id); ++item) Add(UI_ListText(id, item));
  }
  void AddTexts(std::initializer_list<int> ids) {
    for (int id : ids) Add(UI_GetText(id, 1 << 16));
  }
};

// The measured paths once more, untimed, recording what each left on screen
// or on disk.
uint64_t ResultsDigest(const Workload& work) {
  Digest digest;
  FreshWindow();
  Open(work.path);
  digest.AddList(301);
  digest.AddList(302);
  MemUI_Select(300, work.nationality);
  digest.AddList(301);
  MemUI_Select(300, NationalityNone);
  digest.AddList(301);
  for (uint32_t player : work.players) {
    F_GetPlayerData(static_cast<int32_t>(player));
    digest.AddTexts({307, 308, 309, 310, 311, 312, 313, 314, 316, 317, 319, 332, 333});
    digest.AddList(315);
  }
  for (uint32_t team : work.teams) {
    F_LoadTeam(static_cast<int32_t>(team));
    for (int id : {303, 304, 305}) digest.AddList(id);
    digest.AddTexts({330});
  }
  ExportList(work);
  const std::vector<uint8_t> exported = ReadBytes(U16ToUtf8(work.exportPath));
  digest.Add(exported.data(), exported.size());
  return digest.value;
}

// ---- One file -----------------------------------------------------------------------

// One line of the report: what is timed, and how one round times it (ms).
struct Measurement {
  std::string what;
  std::function<double()> time;
  std::vector<double> samples;
};

void TakeSample(Measurement& m) { m.samples.push_back(m.time()); }

double Mean(double total, size_t count) { return total / static_cast<double>(count); }

void Measure(const char* title, const std::string& path, const std::string& exportPath, int rounds) {
  Workload work;
  work.path = U16(path);
  work.exportPath = U16(exportPath);
  FreshWindow();
  Open(work.path);
  work.nationality = BiggestNationality();
  work.players = Spread(static_cast<uint32_t>(PlayersAmount), 300);
  work.teams = Spread(F_CountTeams(), 100);
  int listed = 0;
  for (int32_t player = 0; player < PlayersAmount; ++player)
    listed += F_GetNationality(static_cast<uint32_t>(player)) == work.nationality;

  Measurement read{"read the file", [&] { return Milliseconds([&] { ReadWholeFile(work.path); }); }, {}};
  Measurement decode{"decode every name", [] { return Milliseconds(DecodeEveryName); }, {}};
  // In this order in every round: each starts from where the one before left the window.
  std::vector<Measurement> figures = {
      {"open to ready (File > Open)",
       [&] {
         FreshWindow();
         return Milliseconds([&] { Open(work.path); });
       },
       {}},
      // The first roster after an Open also makes the index of the player ids.
      {"first F_LoadTeam after Open",
       [&] {
         FreshWindow();
         Open(work.path);
         return Milliseconds([&] { F_LoadTeam(static_cast<int32_t>(work.teams.front())); });
       },
       {}},
      {"filter to nationality " + std::to_string(work.nationality) + " (" + std::to_string(listed) + " players)",
       [&] { return Milliseconds([&] { MemUI_Select(300, work.nationality); }); }, {}},
      {"filter back to all players", [&] { return Milliseconds([&] { MemUI_Select(300, NationalityNone); }); }, {}},
      {"F_GetPlayerData, mean of " + std::to_string(work.players.size()) + " players",
       [&] { return Mean(Milliseconds([&] { ShowPlayers(work); }), work.players.size()); }, {}},
      {"F_LoadTeam, mean of " + std::to_string(work.teams.size()) + " teams",
       [&] { return Mean(Milliseconds([&] { ShowTeams(work); }), work.teams.size()); }, {}},
      {"players-list export (F_SaveFile 3)", [&] { return Milliseconds([&] { ExportList(work); }); }, {}},
      {"zelt players (the program, to /dev/null)",
       [&] { return Milliseconds([&] { RunZeltPlayers(U16ToUtf8(work.path)); }); }, {}},
  };
  for (int round = 0; round < rounds; ++round) {
    TakeSample(read);  // the image of the last round's Open is the same file
    TakeSample(decode);
    for (Measurement& figure : figures) TakeSample(figure);
  }

  const double floor = Median(read.samples) + Median(decode.samples);
  std::printf("%s: %d players, %u teams, %u bytes; median of %d rounds\n", title, PlayersAmount, F_CountTeams(),
              OFSize, rounds);
  std::printf("  floor: %s %.3f ms + %s %.3f ms = %.3f ms\n", read.what.c_str(), Median(read.samples),
              decode.what.c_str(), Median(decode.samples), floor);
  for (const Measurement& figure : figures) {
    const double median = Median(figure.samples);
    std::printf("  %-44s %10.3f ms   floor %8.3f ms   ratio %7.3f\n", figure.what.c_str(), median, floor,
                median / floor);
  }
  std::printf("  results digest: %016llx\n", static_cast<unsigned long long>(ResultsDigest(work)));
  F_FreeImages();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: bench_editor <option-file> [rounds]\n");
    return 2;
  }
  const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 7;
  // Every round frees and allocates images of several megabytes. Left to its
  // own heuristics the allocator hands some of them back to the kernel and
  // takes fresh zeroed pages again, in some rounds and for some buffers but
  // not others; that would measure the allocator, not the editor. Keeping
  // freed memory makes every round, floor and figure alike, run warm.
  mallopt(M_MMAP_THRESHOLD, 1 << 30);
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  try {
    TempDir dir;
    Measure("sample", argv[1], dir.Path("players.csv"), rounds);
    const std::string worst = dir.Path("worst_EDIT.bin");
    WriteBytes(worst, WorstCaseFile());
    Measure("worst case", worst, dir.Path("players.csv"), rounds);
  } catch (const std::exception& error) {
    Fail(error.what());
  }
  return 0;
}

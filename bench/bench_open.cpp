// bench_open <option-file> [rounds]
//
// How long File > Open keeps the user waiting on a full-size option file
// (make_sample writes one), measured through the in-memory window, beside a
// floor measured in the same run: reading the file and working out every
// player's and team's display name once, which no Open can avoid. The ratio
// shows what filling the lists and resetting the window add on top.
#include "app/control_table.h"
#include "names/name_lookup.h"
#include "optionfile/image.h"
#include "optionfile/rosters.h"
#include "platform/file.h"
#include "platform/text.h"
#include "platform/ui.h"
#include "platform/ui_memory.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Keeps the compiler from dropping work whose result nobody reads.
volatile uint32_t Sink = 0;

template <typename Work>
double Milliseconds(Work work) {
  const Clock::time_point start = Clock::now();
  work();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Median(std::vector<double> samples) {
  std::sort(samples.begin(), samples.end());
  return samples[samples.size() / 2];
}

void TakeName(const OwnedText& name) {
  if (name) Sink = Sink + name[0];
}

// The file read into the image, and every display name worked out once.
bool Floor(const std::u16string& path) {
  std::vector<uint8_t> contents;
  if (!File_ReadAll(path.c_str(), contents)) return false;
  F_FreeImages();
  p = static_cast<uint8_t*>(std::malloc(contents.size()));
  if (!p) return false;
  std::memcpy(p, contents.data(), contents.size());
  OFSize = static_cast<uint32_t>(contents.size());
  LoadOF = 1;
  const int32_t players = F_CountPlayers();
  for (int32_t index = 0; index < players; ++index) TakeName(F_GetPlayerName(static_cast<uint32_t>(index)));
  for (uint32_t team = 0; InImage(OFSize, TeamOffset(team), 2) && F_GetTeamID(1, team) != 0xFFFF; ++team) TakeName(F_GetTeamName(team));
  return true;
}

// File > Open as the user does it, up to the "OF successfully loaded" box.
bool Open(const std::u16string& path) {
  MemUI_Reset();
  MemUI_QueueFileChoice(path);
  MemUI_Menu(MenuOpen);
  return !MemUI_Boxes().empty() && MemUI_Boxes().back().text == u"OF successfully loaded";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: bench_open <option-file> [rounds]\n");
    return 2;
  }
  const std::u16string path = Utf8ToU16(argv[1]);
  const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 7;

  std::vector<double> floors, opens;
  for (int round = 0; round < rounds; ++round) {
    bool ok = true;
    floors.push_back(Milliseconds([&] { ok = Floor(path); }));
    if (!ok) {
      std::fprintf(stderr, "bench_open: cannot read %s\n", argv[1]);
      return 1;
    }
    opens.push_back(Milliseconds([&] { ok = Open(path); }));
    if (!ok) {
      std::fprintf(stderr, "bench_open: %s did not open\n", argv[1]);
      return 1;
    }
  }
  const double floor = Median(floors), open = Median(opens);
  std::printf("%d players, %d teams, %u bytes; median of %d rounds\n", PlayersAmount, UI_ListCount(302), OFSize,
              rounds);
  std::printf("floor (read the file, every display name once): %8.1f ms\n", floor);
  std::printf("open to ready (File > Open, lists filled):      %8.1f ms\n", open);
  std::printf("ratio: %.2f\n", open / floor);
  F_FreeImages();
  return 0;
}

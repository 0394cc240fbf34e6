// Writes the sequence fuzz target's seeds into a folder: the sequences that
// once made a command read or write outside the open file, and a few that
// reach every command, so that the fuzzer starts from them.
//   fuzz_make_sequence_seeds <folder>
#include "sequence_ops.h"

#include <cstdio>
#include <string>
#include <vector>

struct SequenceSeed {
  const char* name;
  std::vector<uint8_t> bytes;
};

constexpr uint8_t Yes = 1, No = 0;

static const SequenceSeed Seeds[] = {
    // A player chosen in the first file, then a smaller file: Unregister all
    // shows "him" again, Restore and Export act on him.
    {"second-open",
     {OpOpen, FileSquad, OpOpenOF2, FileEdited, OpPlayer, 4, 0, OpOpen, FileTwo, OpTeam, 0, 0, OpUnregisterAll, No, OpUnregisterAll, Yes,
      OpRestore, 0, OpExportPlayer, 0, OpSave, 0}},
    // No players at all: emptying a slot of an id of nobody shows the panel's player.
    {"no-players", {OpOpen, FileNone, OpTeam, 0, 0, OpSlot, 20, OpUnregister, Yes, OpExportPlayer, 0, OpRealName, 0}},
    // Rosters ending before the teams: refused, the previous file stays.
    {"short-rosters",
     {OpOpen, FileSquad, OpOpen, FileMismatched, OpTeam, 30, 0, OpUnregisterAll, Yes, OpSlot, 0, OpRegister, Yes,
      OpOpen, FileCut, OpSave, 0}},
    // Commands posted while their controls are disabled, before and after an Open.
    {"posted",
     {OpRestore | PostedOp, 0, OpRegister | PostedOp, Yes, OpSave | PostedOp, 0, OpExportList | PostedOp, 0,
      OpOpen, FileSquad, OpRegister | PostedOp, Yes, OpRealName | PostedOp, 0, OpRestore | PostedOp, 0,
      OpTeam | PostedOp, 200, 0, OpUnregisterAll | PostedOp, Yes, OpPlayer | PostedOp, 13, 0,
      OpExportPlayer | PostedOp, 0}},
    // Every roster command on an editable team, then on one that is not.
    {"rosters",
     {OpOpen, FileLarge, OpPlayer, 5, 0, OpTeam, 1, 0, OpSlot, 7, OpRegister, Yes, OpSlot, 0, OpSwap, 0, OpSlot, 3,
      OpSwap, 0, OpSlot, 2, OpShirtNumber, 0, 2, '4', 0, '2', 0, 1, OpUnregister, Yes, OpTeam, 220, 0,
      OpUnregisterAll, Yes, OpTeam, 100, 0, OpSlot, 1, OpUnregisterAll | PostedOp, Yes}},
    // Real names, OF2 of other sizes, a restore that brings back another id, and the writes.
    {"players",
     {OpOpen, FileSquad, OpOpenOF2, FileTwo, OpPlayer, 3, 0, OpRealName, 0, OpRestore, 0, OpOpenOF2, FileEdited,
      OpPlayer, 5, 0, OpRestore, 0, OpFilter, 10, OpPlayer, 1, 0, OpExportPlayer, 0, OpExportList, 0, OpSaveAs, 0,
      OpSave, 3, OpSave, 0, OpOpenOF2, FileLarge, OpPlayer, 9, 0, OpRestore, 0}},
    // A restore that takes a player out of the filtered list: its rows must
    // still lead to the players they name.
    {"restore-leaves-filter",
     {OpOpen, FileSquad, OpOpenOF2, FileNone, OpFilter, 10, OpPlayer, 1, 0, OpRestore, 0, OpPlayer, 1, 0,
      OpRestore, 0}},
};

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
    return 2;
  }
  for (const SequenceSeed& seed : Seeds) {
    const std::string path = std::string(argv[1]) + "/" + seed.name;
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out || std::fwrite(seed.bytes.data(), 1, seed.bytes.size(), out) != seed.bytes.size() ||
        std::fclose(out) != 0) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}

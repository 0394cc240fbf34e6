// Writes the seeds of fuzz_companion_files into a folder: a player file and
// files one byte too short and too long; a squad as export-squad writes it,
// one naming a player the file does not hold, and squads broken in each way
// the reader refuses.
//   fuzz_make_companion_seeds <folder>
#include "cli/squad_file.h"
#include "companion_world.h"
#include "fixture.h"
#include "optionfile/image.h"

#include <cstdio>
#include <string>
#include <vector>

static void Write(const std::string& folder, const std::string& name, char kind, const std::string& body) {
  std::vector<uint8_t> bytes = {static_cast<uint8_t>(kind)};
  bytes.insert(bytes.end(), body.begin(), body.end());
  WriteBytes(folder + "/" + name, bytes);
}

static std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_make_companion_seeds <folder>\n");
    return 2;
  }
  const std::string folder = argv[1];
  InstallImage(CompanionWorld());

  const std::string record(reinterpret_cast<const char*>(p + PlayerOffset(2)), PlayerRecordSize);
  Write(folder, "player", 0, record);
  Write(folder, "player-short", 0, record.substr(1));
  Write(folder, "player-long", 0, record + "x");
  const std::string squad = Squad_Text(0);
  Write(folder, "squad", 1, squad);
  Write(folder, "squad-unknown-id", 1, Replaced(squad, "\"id\": 7", "\"id\": 8"));
  Write(folder, "squad-big-number", 1, Replaced(squad, "\"shirt_number\": 10", "\"shirt_number\": 256"));
  Write(folder, "squad-negative-id", 1, Replaced(squad, "\"id\": 7", "\"id\": -7"));
  Write(folder, "squad-31-slots", 1, Replaced(squad, "{\n      \"id\": 7,\n      \"shirt_number\": 10\n    },", ""));
  Write(folder, "squad-cut", 1, squad.substr(0, squad.size() / 2));
  Write(folder, "squad-array", 1, "[" + squad + "]");
  return 0;
}

// The command-line companion run as a program on fixture files: what it
// prints, its exit codes, the bytes it writes and each refusal. Where the
// window shows or writes the same thing, the in-memory window is driven on
// the same file and the two are compared, so that a decoder drifting apart
// from the panel shows here.
#include "app/browse.h"
#include "app/control_table.h"
#include "app/player_edit.h"
#include "editor_window.h"
#include "file_faults.h"
#include "fixture.h"
#include "names/name_tables.h"
#include "optionfile/image.h"
#include "optionfile/nationalities.h"
#include "optionfile/player_panel.h"
#include "optionfile/rosters.h"
#include "platform/ui_memory.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::json;

// The result of one run of the program: its exit code (-1 when it ended by a signal instead of
// exiting) and everything it wrote to standard output and standard error. Lines() parses each
// output line as one JSON document, so an empty output gives no lines and a line that is not JSON
// throws, failing the test that asked for it.
struct Outcome {
  int exitCode;
  std::string out, err;
  std::vector<Json> Lines() const {
    std::vector<Json> lines;
    std::istringstream stream(out);
    for (std::string line; std::getline(stream, line);) lines.push_back(Json::parse(line));
    return lines;
  }
};

// One char per byte, unchanged, so binary and UTF-8 output compare byte for byte with what was
// written.
std::string Text(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

// Runs the built program with `args`, standard output and error caught in
// files of `dir`.
Outcome RunZelt(const TempDir& dir, const std::vector<std::string>& args) {
  // The capture files are opened with O_TRUNC in the child, so each Outcome holds only its own
  // run's output, even though every run in a test reuses the same two names.
  const std::string outPath = dir.Path(".stdout"), errPath = dir.Path(".stderr");
  // The child redirects its output and replaces itself with the program; the parent only waits, so
  // each Run blocks until the program has ended.
  const pid_t child = fork();
  if (child == 0) {
    const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Descriptors 1 and 2 are replaced by the capture files before execv, so the program writes
    // straight into them and the test reads them after waitpid.
    dup2(out, 1);
    dup2(err, 2);
    // argv[0] is the program's own path. The const_cast only fits execv's signature; the strings
    // in `args` stay alive because the child never leaves this block before execv.
    std::vector<char*> argv = {const_cast<char*>(ZELT_PROGRAM)};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(ZELT_PROGRAM, argv.data());
    // Reached only when execv fails. _exit skips the test process's atexit handlers and the stdio
    // buffers the child inherited; the parent then sees 127, which no test expects.
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // A child killed by a signal gives -1. Both capture files are read only after waitpid has
  // returned, so the output is complete.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Text(ReadBytes(outPath)), Text(ReadBytes(errPath))};
}

// A row of the real-name table, so that a looked-up player of the fixture
// has a real name: its fake name as the shirt name, its nationality's code.
struct KnownRealName {
  // The shirt is the row's fake name; realName is what the window and the program should show for
  // a player carrying that shirt and code.
  std::string shirt, realName;
  uint16_t code;
};
// Returns the first table row whose fake name exists and whose nationality code leads back to that
// same row, so a fixture player built from it is looked up to exactly this row. With no such row
// it returns a value-initialized struct: empty strings and code 0.
KnownRealName FirstKnownRealName() {
  for (const RealNameRow& row : RealNameTable) {
    if (!row.fakeName || Nationalities[row.nationality].code == 255) continue;
    // A code that F_NationalityRowOfCode maps to another row would look the player up under a
    // different nationality, so such rows are passed over.
    if (F_NationalityRowOfCode(Nationalities[row.nationality].code) != static_cast<int>(row.nationality)) continue;
    return {U16ToUtf8(row.fakeName), U16ToUtf8(row.realName), static_cast<uint16_t>(Nationalities[row.nationality].code)};
  }
  return {};
}

// Age, height and position are derived from the id, so the players differ in them without each
// being set by hand. For id 101: age 20 + 101 % 13 = 30, height 40 + 101 % 30 = 51, position 101 %
// 13 = 10. Ages therefore range from 20 to 32, heights from 40 to 69 and positions from 0 to 12.
FixturePlayer Player(uint32_t id, const std::string& name, const std::string& shirt, uint16_t code = 0) {
  FixturePlayer player = MakeFixturePlayer(id, name, shirt, code);
  player.age = static_cast<uint8_t>(20 + id % 13);
  player.height = static_cast<uint8_t>(40 + id % 30);
  player.position = static_cast<uint8_t>(id % 13);
  return player;
}

// One player of each class, a looked-up player with a real name and one
// without, a looked-up player with a copy, and rosters that hold them.
std::vector<FixturePlayer> Players() {
  // Computed once; players 1 and 4 both take its shirt and code.
  const KnownRealName known = FirstKnownRealName();
  // The order is the file's player order, and the tests address players by index: 0 is the one the
  // program calls Licensed, 1 gets the one real name offered, 3 is Unusable, and 8 players make
  // the valid indices 0 to 7.
  return {
      Player(101, "Licensed One", "ONE", 11),
      Player(0x40001, "Fake Name", known.shirt, known.code),
      Player(0x10000005, "Limited Five", "FIVE", 162),
      Player(51507, "Fake Player", "FAKE"),
      Player(0x40002, "Looked Up Two", known.shirt, known.code),
      Player(0x2, "Copy Of Two", "TWO"),
      Player(0x40003, "Unknown Three", "NOBODYKNOWS", 11),
      Player(0x20000007, "Unlicensed Seven", "SEVEN", 230),
  };
}

// Two teams. The first has slots 0, 1 and 5 filled, slot 5 with an id no player holds; the second
// has player 2 in slot 0 with shirt 9 and player 0 in slot 1, so player 0 sits in both rosters.
std::vector<FixtureTeam> Teams() {
  FixtureTeam first;
  first.id = 103;
  first.name = "First Club";
  first.slots[0] = 101;
  first.slots[1] = 0x40001;
  first.slots[5] = 999999;  // on no player record
  first.numbers = {1, 2, 3, 4, 5, 6};
  FixtureTeam second;
  second.id = 250;
  second.name = "Second Club";
  second.slots[0] = 0x10000005;
  second.slots[1] = 101;
  second.numbers[0] = 9;
  return {first, second};
}

// Each test starts with a fresh in-memory editor window and a fixture file, written into the
// test's own temporary directory.
class ZeltTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartEditorWindow();
    // File_FailAfter is reset to -1 before anything is loaded or written, so no test inherits
    // another test's setting.
    File_FailAfter(-1);
    // Freed before building, so no image loaded by an earlier test stays in the window's state.
    F_FreeImages();
    image = BuildOptionFile(Players(), Teams());
    // The file name holds non-ASCII characters and a space, so every test passes such a path both
    // to the program and, through U16, to the window.
    file = dir.Path("选项 EDIT.bin");
    WriteBytes(file, image);
  }
  // Frees the images the window loaded during the test.
  void TearDown() override { F_FreeImages(); }

  // The file opened in the window as the user opens it.
  void OpenInWindow(const std::string& path) {
    // The choice is queued before the menu command, because the command opens a file dialog that
    // takes the next queued choice; the boxes are cleared afterwards, so a test sees only the
    // boxes of its own steps.
    MemUI_QueueFileChoice(U16(path));
    MemUI_Menu(MenuOpen);
    MemUI_ClearBoxes();
  }
  // The same for the OF2 file, through its own menu item.
  void OpenOF2InWindow(const std::string& path) {
    MemUI_QueueFileChoice(U16(path));
    MemUI_Menu(MenuOpenOF2);
    MemUI_ClearBoxes();
  }
  // Runs the program with its capture files in this test's directory.
  Outcome Run(const std::vector<std::string>& args) { return RunZelt(dir, args); }

  // Holds the fixture file, every output file and the captured streams of each run.
  TempDir dir;
  std::vector<uint8_t> image;
  std::string file;
};

// The text of main-window control `id`, read through a 100-unit buffer, as UTF-8 for comparing
// with the program's JSON strings.
std::string Shown(int id) { return U16ToUtf8(UI_GetText(id, 100)); }
// Row `row` of main-window list `list`, as UTF-8.
std::string Row(int list, int row) { return U16ToUtf8(UI_ListText(list, row)); }

// ---- Reading ---------------------------------------------------------------------

TEST_F(ZeltTest, InfoCountsWhatTheFileHolds) {
  const Outcome outcome = Run({"info", file});
  ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
  EXPECT_EQ(outcome.err, "");
  // info prints a single JSON line; at(0) throws if it printed none.
  const Json info = outcome.Lines().at(0);
  EXPECT_EQ(info["size"], image.size());
  EXPECT_EQ(info["players"], Players().size());
  EXPECT_EQ(info["teams"], 2);
  EXPECT_EQ(info["rosters"], 2);
}

// A file the editor refuses is refused with the editor's own reason.
TEST_F(ZeltTest, EveryCommandRefusesWhatTheEditorRefusesWithItsReason) {
  // Cut 10 bytes into the second roster, so the players and the first roster are complete and the
  // file still ends early.
  std::vector<uint8_t> noRosterEnd = image;
  noRosterEnd.resize(RosterOffset(1) + 10);
  // Three files that are cut short in different places: inside the player records, with no bytes
  // at all, and inside the rosters.
  const std::vector<std::pair<std::string, std::vector<uint8_t>>> files = {
      {"short.bin", std::vector<uint8_t>(image.begin(), image.begin() + PlayerOffset(3))},
      {"empty.bin", {}},
      {"cut.bin", noRosterEnd},
  };
  for (const auto& [name, bytes] : files) {
    const std::string path = dir.Path(name);
    WriteBytes(path, bytes);
    MemUI_ClearBoxes();
    // The window loads each file first and must refuse it with exactly one box; that box's text is
    // the reason every command of the program must print after "zelt: ".
    EXPECT_FALSE(F_LoadFile(1, U16(path).c_str()));
    ASSERT_EQ(MemUI_Boxes().size(), 1u);
    const std::string reason = U16ToUtf8(MemUI_Boxes()[0].text);
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"info", path}, {"players", path}, {"teams", path}, {"roster", path, "0"},
          {"apply-real-names", path, "-o", dir.Path("out.bin")}}) {
      const Outcome outcome = Run(args);
      EXPECT_EQ(outcome.exitCode, 1) << name << " " << args[0];
      EXPECT_EQ(outcome.err, "zelt: " + reason + "\n") << name << " " << args[0];
      EXPECT_EQ(outcome.out, "");
    }
    // A refused file never produces the output file, not even an empty one.
    EXPECT_FALSE(FileExists(dir.Path("out.bin")));
  }
  // A file that does not exist has no box in the window to compare with, so the program's own
  // message is checked as written.
  const Outcome missing = Run({"info", dir.Path("none.bin")});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_EQ(missing.err, "zelt: Cannot read " + dir.Path("none.bin") + ".\n");
}

TEST_F(ZeltTest, PlayersAreTheWindowsListWithTheirFields) {
  OpenInWindow(file);
  const Outcome outcome = Run({"players", file});
  ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
  const std::vector<Json> lines = outcome.Lines();
  // The program lists exactly as many players as the window's list 301 holds, and in the same
  // order, so line i and row i describe the same player.
  ASSERT_EQ(static_cast<int>(lines.size()), UI_ListCount(301));
  const std::vector<FixturePlayer> players = Players();
  for (size_t i = 0; i < lines.size(); ++i) {
    const Json& line = lines[i];
    EXPECT_EQ(line["index"], i);
    EXPECT_EQ(line["id"], players[i].id);
    EXPECT_EQ(line["name"], Row(301, static_cast<int>(i)));
    EXPECT_EQ(line["in_game"], players[i].name);
    EXPECT_EQ(line["shirt"], players[i].shirt);
    const int row = F_NationalityRowOfCode(players[i].nationalityCode);
    // The nationality is a row index, or null when the player's code has no row.
    EXPECT_EQ(line["nationality"], row == NationalityNone ? Json() : Json(row));
    // The panel's texts for the same player.
    F_GetPlayerData(static_cast<int32_t>(i));
    EXPECT_EQ(line["class"], Shown(317));
    EXPECT_EQ(line["nationality_name"], Shown(310));
    EXPECT_EQ(std::to_string(line["age"].get<int>()), Shown(311));
    EXPECT_EQ(std::to_string(line["height"].get<int>()), Shown(312));
    EXPECT_EQ(std::to_string(line["weight"].get<int>()), Shown(313));
    EXPECT_EQ(line["position"], Shown(314));
  }
  // Player 1 carries the known row's shirt and code, so both the window and the program show the
  // row's real name for it.
  EXPECT_EQ(lines[1]["name"], FirstKnownRealName().realName);
  EXPECT_EQ(lines[3]["class"], "Unusable");
}

TEST_F(ZeltTest, NationalityFilterListsWhatTheWindowsFilterLists) {
  OpenInWindow(file);
  // Three codes the players are built with and 191, which Players() gives no one directly; the
  // program's filtered list must match the window's in every case, an empty one included.
  for (uint16_t code : {uint16_t{11}, uint16_t{230}, Players()[1].nationalityCode, uint16_t{191}}) {
    const int row = F_NationalityRowOfCode(code);
    ASSERT_NE(row, NationalityNone) << code;
    // Selecting row `row` in combo 300 refilters list 301 in the window before the program runs
    // with the same row.
    MemUI_Select(300, row);
    const Outcome outcome = Run({"players", file, "--nationality", std::to_string(row)});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
    const std::vector<Json> lines = outcome.Lines();
    ASSERT_EQ(static_cast<int>(lines.size()), UI_ListCount(301)) << code;
    for (size_t k = 0; k < lines.size(); ++k) {
      EXPECT_EQ(lines[k]["name"], Row(301, static_cast<int>(k)));
      EXPECT_EQ(lines[k]["nationality"], row);
    }
  }
}

TEST_F(ZeltTest, CsvIsTheWindowsPlayersListByteForByte) {
  OpenInWindow(file);
  // F_SaveFile with 3 writes the window's CSV of its players list.
  ASSERT_TRUE(F_SaveFile(3, U16(dir.Path("window.csv")).c_str()));
  const Outcome outcome = Run({"players", file, "--csv", "-o", dir.Path("zelt.csv")});
  ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
  // With -o the CSV goes into the file only; nothing is printed.
  EXPECT_EQ(outcome.out, "");
  // Guards against both sides producing nothing, which would still compare equal.
  EXPECT_FALSE(ReadBytes(dir.Path("window.csv")).empty());
  EXPECT_EQ(ReadBytes(dir.Path("zelt.csv")), ReadBytes(dir.Path("window.csv")));
}

// Every player's panel, with OF2 loaded where one player differs.
TEST_F(ZeltTest, PlayerIsEverythingThePanelShows) {
  std::vector<uint8_t> of2 = image;
  // One bit of byte 20 of player 2 differs between the file and OF2, so player 2's "same as OF2"
  // answer differs from the others'.
  of2[PlayerOffset(2) + 20] ^= 0x10;
  const std::string of2Path = dir.Path("of2.bin");
  WriteBytes(of2Path, of2);
  OpenInWindow(file);
  OpenOF2InWindow(of2Path);
  for (int32_t index = 0; index < PlayersAmount; ++index) {
    SCOPED_TRACE(index);
    const Outcome outcome = Run({"player", file, std::to_string(index), "--of2", of2Path});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
    const Json line = outcome.Lines().at(0);
    // A button the class leaves alone keeps its state: start from none.
    F_DisablePlayerAndSlotControls();
    F_GetPlayerData(index);
    EXPECT_EQ(line["in_game"], Shown(308));
    EXPECT_EQ(line["shirt"], Shown(309));
    EXPECT_EQ(std::to_string(line["id"].get<uint32_t>()), Shown(316));
    EXPECT_EQ(std::to_string(line["id_low16"].get<uint32_t>()), Shown(333));
    EXPECT_EQ(line["class"], Shown(317));
    // A player with no real name is null in the JSON and an empty text on the panel.
    EXPECT_EQ(line["real_name"].is_null() ? "" : line["real_name"].get<std::string>(), Shown(307));
    EXPECT_EQ(line["real_name_applicable"], UI_IsEnabled(340));
    EXPECT_EQ(line["restore_offered"], UI_IsEnabled(346));
    // The copy field is compared only when the program says it searched; the panel then shows "Not
    // Found" for a null copy.
    if (line["copy_searched"].get<bool>())
      EXPECT_EQ(line["copy"].is_null() ? "Not Found" : line["copy"]["in_game"].get<std::string>(), Shown(332));
    else
      EXPECT_TRUE(line["copy"].is_null());
    EXPECT_EQ(line["same_as_of2"].get<bool>() ? "YES" : "NO", Shown(319));
    ASSERT_EQ(static_cast<int>(line["teams"].size()), UI_ListCount(315));
    for (size_t k = 0; k < line["teams"].size(); ++k) EXPECT_EQ(line["teams"][k]["name"], Row(315, static_cast<int>(k)));
  }
  // Without --of2 there is nothing to compare with: same_as_of2 is null and restoring is never
  // offered.
  const Outcome alone = Run({"player", file, "2"});
  EXPECT_TRUE(alone.Lines().at(0)["same_as_of2"].is_null());
  EXPECT_FALSE(alone.Lines().at(0)["restore_offered"].get<bool>());
  // Index 8 is one past the last player; the message names the valid range.
  const Outcome beyond = Run({"player", file, "8"});
  EXPECT_EQ(beyond.exitCode, 1);
  EXPECT_EQ(beyond.err, "zelt: No player 8: the file has players 0 to 7.\n");
}

TEST_F(ZeltTest, TeamsAndRostersAreTheChooserAndTheRosterLists) {
  OpenInWindow(file);
  const Outcome teams = Run({"teams", file});
  ASSERT_EQ(teams.exitCode, 0) << teams.err;
  const std::vector<Json> lines = teams.Lines();
  // The team chooser 302 and the program list the same teams in the same order.
  ASSERT_EQ(static_cast<int>(lines.size()), UI_ListCount(302));
  for (size_t team = 0; team < lines.size(); ++team) {
    EXPECT_EQ(lines[team]["index"], team);
    EXPECT_EQ(lines[team]["id"], Teams()[team].id);
    EXPECT_EQ(lines[team]["stored_name"], Teams()[team].name);
    EXPECT_EQ(lines[team]["name"], Row(302, static_cast<int>(team)));
    EXPECT_EQ(lines[team]["editable"], F_IsEditableRosterTeam(static_cast<int32_t>(team)));
  }
  for (int team = 0; team < 2; ++team) {
    // Selecting a team fills lists 303 and 304 with its roster, one row per slot.
    MemUI_Select(302, team);
    const Outcome roster = Run({"roster", file, std::to_string(team)});
    ASSERT_EQ(roster.exitCode, 0) << roster.err;
    const std::vector<Json> slots = roster.Lines();
    // Every roster prints all RosterSlots slots, empty ones included.
    ASSERT_EQ(slots.size(), RosterSlots);
    for (uint32_t slot = 0; slot < RosterSlots; ++slot) {
      EXPECT_EQ(slots[slot]["slot"], slot);
      EXPECT_EQ(slots[slot]["id"], Teams()[team].slots[slot]);
      EXPECT_EQ(slots[slot]["shirt_number"], Teams()[team].numbers[slot]);
      EXPECT_EQ(slots[slot]["position"], Row(303, static_cast<int>(slot)));
      EXPECT_EQ(slots[slot]["name"], Row(304, static_cast<int>(slot)));
    }
  }
  // Team 2 is one past the last of the two teams.
  const Outcome none = Run({"roster", file, "2"});
  EXPECT_EQ(none.exitCode, 1);
  EXPECT_EQ(none.err, "zelt: No team 2: the file has teams 0 to 1.\n");
}

// ---- diff ------------------------------------------------------------------------

TEST_F(ZeltTest, DiffOfAFileWithItselfIsSilentAndZero) {
  const Outcome outcome = Run({"diff", file, file});
  // Identical files give exit code 0 and no lines at all.
  EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
  EXPECT_EQ(outcome.out, "");
}

TEST_F(ZeltTest, DiffTellsDecodedFieldsRawBytesAndSlots) {
  std::vector<uint8_t> changed = image;
  // Keeps the top two bits of the age byte and sets the remaining bits to 31, so only the decoded
  // age changes.
  changed[PlayerOffset(2) + AgeField] = static_cast<uint8_t>((changed[PlayerOffset(2) + AgeField] & 0xC0) | 31);
  changed[PlayerOffset(2) + AgeField] ^= 0x80;  // an undecoded bit of a decoded byte: the age says it
  // A byte no field decodes must appear under "raw" with its offset within the record and its old
  // and new values.
  changed[PlayerOffset(2) + 20] ^= 0x01;        // a byte no field decodes
  changed[PlayerOffset(5) + AgeField] ^= 0x40;  // only undecoded bits: raw
  // Slot 3 of roster 1 was empty, so its id and shirt number go from 0 to the new values.
  changed[RosterSlotOffset(1, 3)] = 101;
  changed[ShirtNumberOffset(1, 3)] = 33;
  const std::string other = dir.Path("other.bin");
  WriteBytes(other, changed);
  const Outcome outcome = Run({"diff", file, other});
  // Exit code 1 means the files differ; the output holds one line per changed player, in index
  // order, followed by one per changed roster.
  EXPECT_EQ(outcome.exitCode, 1) << outcome.err;
  const std::vector<Json> lines = outcome.Lines();
  ASSERT_EQ(lines.size(), 3u) << outcome.out;
  EXPECT_EQ(lines[0]["player"], 2);
  EXPECT_EQ(lines[0]["id"], 0x10000005);
  // The undecoded 0x80 bit in the age byte adds no raw entry: the age field's change already
  // reports that byte.
  EXPECT_EQ(lines[0]["fields"], Json::parse(R"({"age":{"old":)" + std::to_string(Players()[2].age) + R"(,"new":31}})"));
  EXPECT_EQ(lines[0]["raw"], Json::parse(R"([{"offset":20,"old":)" + std::to_string(image[PlayerOffset(2) + 20]) +
                                         R"(,"new":)" + std::to_string(changed[PlayerOffset(2) + 20]) + "}]"));
  EXPECT_EQ(lines[1]["player"], 5);
  // Player 5's age byte changed only in an undecoded bit, so the age is unchanged and the byte
  // appears under "raw" instead.
  EXPECT_TRUE(lines[1]["fields"].empty());
  ASSERT_EQ(lines[1]["raw"].size(), 1u);
  EXPECT_EQ(lines[1]["raw"][0]["offset"], AgeField);
  EXPECT_EQ(lines[2]["roster"], 1);
  EXPECT_EQ(lines[2]["slots"], Json::parse(R"([{"old":{"id":0,"shirt_number":0},"new":{"id":101,"shirt_number":33},"slot":3}])"));
  EXPECT_TRUE(lines[2]["raw"].empty());
}

TEST_F(ZeltTest, DiffInTroubleExitsTwo) {
  // Too short to be an option file.
  WriteBytes(dir.Path("short.bin"), std::vector<uint8_t>(100, 1));
  // A file too short, a file that is missing and a missing second argument each end with exit code
  // 2, a message and no output.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"diff", file, dir.Path("short.bin")},
                                              {"diff", dir.Path("none.bin"), file},
                                              {"diff", file}}) {
    const Outcome outcome = Run(args);
    EXPECT_EQ(outcome.exitCode, 2) << args.back();
    EXPECT_NE(outcome.err, "");
    EXPECT_EQ(outcome.out, "");
  }
}

// ---- Writing ---------------------------------------------------------------------

// What the window's button does to every player it offers it for.
TEST_F(ZeltTest, ApplyRealNamesWritesWhatTheWindowsButtonWrites) {
  OpenInWindow(file);
  int offered = 0;
  // Drives the window as a user would: every player whose button 340 is enabled gets the real name
  // applied.
  for (int32_t index = 0; index < PlayersAmount; ++index) {
    F_GetPlayerData(index);
    if (!UI_IsEnabled(340)) continue;
    F_ApplyRealName();
    ++offered;
  }
  // Only player 1 is offered; this is what makes the single "--index 1" run below equal to the
  // window's result.
  ASSERT_EQ(offered, 1) << "the fixture offers one real name";
  // F_SaveFile with 1 writes the whole option file as the window now holds it.
  ASSERT_TRUE(F_SaveFile(1, U16(dir.Path("window.bin")).c_str()));
  const Outcome outcome = Run({"apply-real-names", file, "-o", dir.Path("zelt.bin")});
  ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
  EXPECT_EQ(outcome.out, "{\"changed\":1}\n");
  EXPECT_EQ(ReadBytes(dir.Path("zelt.bin")), ReadBytes(dir.Path("window.bin")));
  EXPECT_EQ(ReadBytes(file), image) << "the input is not touched";

  // Listed players only; one the window does not offer it for changes nothing.
  const Outcome listed = Run({"apply-real-names", file, "-o", dir.Path("listed.bin"), "--index", "0", "4"});
  ASSERT_EQ(listed.exitCode, 0) << listed.err;
  EXPECT_EQ(listed.out, "{\"changed\":0}\n");
  EXPECT_EQ(ReadBytes(dir.Path("listed.bin")), image);
  // In place.
  const Outcome inPlace = Run({"apply-real-names", file, "-o", file, "--index", "1"});
  ASSERT_EQ(inPlace.exitCode, 0) << inPlace.err;
  EXPECT_EQ(ReadBytes(file), ReadBytes(dir.Path("window.bin")));
}

TEST_F(ZeltTest, RestoreIsTheWindowsRestoreForEachListedPlayer) {
  std::vector<uint8_t> edited = image;
  // Players 1, 2 and 7 are edited in the file, while OF2 keeps the original bytes.
  for (uint32_t index : {1u, 2u, 7u}) edited[PlayerOffset(index) + 20] ^= 0x5A;
  WriteBytes(file, edited);
  const std::string of2 = dir.Path("of2.bin");
  WriteBytes(of2, image);
  OpenInWindow(file);
  OpenOF2InWindow(of2);
  // Only players 1 and 7 are restored in the window, so player 2 must stay edited in the program's
  // output too.
  for (int32_t index : {1, 7}) {
    F_GetPlayerData(index);
    ASSERT_TRUE(UI_IsEnabled(346));
    F_RestoreFromOF2();
  }
  ASSERT_TRUE(F_SaveFile(1, U16(dir.Path("window.bin")).c_str()));
  const Outcome outcome = Run({"restore", file, "--from", of2, "--index", "1", "7", "-o", file});
  ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
  EXPECT_EQ(ReadBytes(file), ReadBytes(dir.Path("window.bin")));
}

TEST_F(ZeltTest, RestoreRefusesWhatTheWindowDoesNotOfferAndWritesNothing) {
  const std::string of2 = dir.Path("of2.bin");
  WriteBytes(of2, image);
  std::vector<uint8_t> smallOf2 = BuildOptionFile({Players()[0], Players()[1]}, Teams());
  smallOf2.resize(RosterOffset(3) + 2);
  const std::string small = dir.Path("small.bin");
  WriteBytes(small, BuildOptionFile({Players()[0]}, {}, 0));
  const std::string out = dir.Path("out.bin");
  struct Case {
    std::vector<std::string> args;
    std::string err;
  };
  // Player 7 comes first in the list, yet player 0 is refused and nothing at all is written, so
  // the whole list is checked before any output is made.
  const std::vector<Case> cases = {
      {{"restore", file, "--from", of2, "--index", "7", "0", "-o", out},
       "zelt: Player 0 is Licensed; the editor does not restore such a player.\n"},
      {{"restore", file, "--from", of2, "--index", "9", "-o", out}, "zelt: No player 9: the file has players 0 to 7.\n"},
      {{"restore", file, "--from", dir.Path("none.bin"), "--index", "1", "-o", out},
       "zelt: Cannot read " + dir.Path("none.bin") + ".\n"},
  };
  for (const Case& c : cases) {
    const Outcome outcome = Run(c.args);
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.err, c.err);
    EXPECT_FALSE(FileExists(out));
  }
}

TEST_F(ZeltTest, ExportPlayerIsTheWindowsPlayerFile) {
  OpenInWindow(file);
  for (int32_t index : {0, 1, 7}) {
    // The window exports the current player, so CurrentPlayer is set before F_SaveFile with 2
    // writes its player file.
    CurrentPlayer = index;
    ASSERT_TRUE(F_SaveFile(2, U16(dir.Path("window.PES14_Player")).c_str()));
    const Outcome outcome = Run({"export-player", file, std::to_string(index), "-o", dir.Path("zelt.PES14_Player")});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_EQ(ReadBytes(dir.Path("zelt.PES14_Player")), ReadBytes(dir.Path("window.PES14_Player")));
  }
}

TEST_F(ZeltTest, ImportPlayerWritesTheRecordButKeepsTheId) {
  const std::string player = dir.Path("p.PES14_Player");
  ASSERT_EQ(Run({"export-player", file, "7", "-o", player}).exitCode, 0);
  const Outcome outcome = Run({"import-player", file, player, "--index", "0", "-o", dir.Path("out.bin")});
  ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
  std::vector<uint8_t> expected = image;
  // The expected file has record 7 copied over record 0 except its first 4 bytes, which keep
  // player 0's id.
  std::copy(image.begin() + PlayerOffset(7) + 4, image.begin() + PlayerOffset(8), expected.begin() + PlayerOffset(0) + 4);
  EXPECT_EQ(ReadBytes(dir.Path("out.bin")), expected);
}

TEST_F(ZeltTest, ImportPlayerRefusesAFileThatIsNotOneRecord) {
  const std::string out = dir.Path("out.bin");
  // One byte short, one byte over and two whole records are refused alike; only exactly one
  // 108-byte record is accepted.
  for (size_t size : {size_t{0}, size_t{107}, size_t{109}, size_t{216}}) {
    WriteBytes(dir.Path("p"), std::vector<uint8_t>(size, 7));
    const Outcome outcome = Run({"import-player", file, dir.Path("p"), "--index", "0", "-o", out});
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.err, "zelt: " + dir.Path("p") + " is not a player file: it holds " + std::to_string(size) +
                               " bytes, a player file exactly one record of 108.\n");
    EXPECT_FALSE(FileExists(out));
  }
}

TEST_F(ZeltTest, SquadMovesBetweenFilesIntoAnEditableRoster) {
  const std::string squad = dir.Path("squad.json");
  ASSERT_EQ(Run({"export-squad", file, "1", "-o", squad}).exitCode, 0);
  const Json exported = Json::parse(Text(ReadBytes(squad)));
  EXPECT_EQ(exported["team"], 1);
  EXPECT_EQ(exported["team_id"], 250);
  ASSERT_EQ(exported["slots"].size(), 32u);
  // 268435461 is 0x10000005, the id of the player in team 1's first slot, with the shirt number 9
  // that Teams() gives it.
  EXPECT_EQ(exported["slots"][0], Json::parse(R"({"id":268435461,"shirt_number":9})"));

  // Writes in place into team 0.
  const Outcome outcome = Run({"import-squad", file, squad, "--team", "0", "-o", file});
  ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
  std::vector<uint8_t> expected = image;
  // Roster 0 takes roster 1's bytes from RosterSlotIdsField to the end of the record; the bytes
  // before that offset keep team 0's own values.
  std::copy(image.begin() + RosterOffset(1) + RosterSlotIdsField, image.begin() + RosterOffset(2),
            expected.begin() + RosterOffset(0) + RosterSlotIdsField);
  EXPECT_EQ(ReadBytes(file), expected);
}

TEST_F(ZeltTest, ImportSquadRefusesAndNamesWhatIsWrong) {
  const std::string squad = dir.Path("squad.json");
  ASSERT_EQ(Run({"export-squad", file, "0", "-o", squad}).exitCode, 0);
  Json unknown = Json::parse(Text(ReadBytes(squad)));
  // Slot 3 gets an id no player holds; slot 5 already holds 999999, so the message lists both, in
  // slot order.
  unknown["slots"][3]["id"] = 424242;
  const std::string s = unknown.dump();
  WriteBytes(dir.Path("unknown.json"), std::vector<uint8_t>(s.begin(), s.end()));
  struct Case {
    std::string text;
    std::string reason;
  };
  const std::vector<Case> malformed = {
      {"", "it is not JSON"},
      {"{\"slots\": [", "it is not JSON"},
      {"[1,2]", "it is not a JSON object"},
      {"{\"slots\": []}", "it has no \"slots\" list of 32 slots"},
      {"{\"slots\": " + Json(std::vector<Json>(32, Json::parse(R"({"id":-1,"shirt_number":1})"))).dump() + "}",
       "slot 0 is not {\"id\": 0 to 4294967295, \"shirt_number\": 0 to 255}"},
      {"{\"slots\": " + Json(std::vector<Json>(32, Json::parse(R"({"id":0,"shirt_number":256})"))).dump() + "}",
       "slot 0 is not {\"id\": 0 to 4294967295, \"shirt_number\": 0 to 255}"},
  };
  const std::string out = dir.Path("out.bin");
  for (const Case& c : malformed) {
    WriteBytes(dir.Path("bad.json"), std::vector<uint8_t>(c.text.begin(), c.text.end()));
    const Outcome outcome = Run({"import-squad", file, dir.Path("bad.json"), "--team", "0", "-o", out});
    EXPECT_EQ(outcome.exitCode, 1) << c.text;
    EXPECT_EQ(outcome.err, "zelt: " + dir.Path("bad.json") + " is not a squad file: " + c.reason + ".\n");
  }
  const Outcome ids = Run({"import-squad", file, dir.Path("unknown.json"), "--team", "0", "-o", out});
  EXPECT_EQ(ids.exitCode, 1);
  EXPECT_EQ(ids.err, "zelt: " + file + " holds no player with the id 424242, 999999.\n");
  // Team 1 is editable in the editor's list only when its index is; make the
  // file's second team a non-editable index by giving it 60 teams.
  std::vector<FixtureTeam> many(60, Teams()[1]);
  WriteBytes(dir.Path("many.bin"), BuildOptionFile(Players(), many));
  // Team 56 of the 60 is a non-editable index, so the import is refused and nothing is written.
  const Outcome locked = Run({"import-squad", dir.Path("many.bin"), squad, "--team", "56", "-o", out});
  EXPECT_EQ(locked.exitCode, 1);
  EXPECT_EQ(locked.err, "zelt: The roster of team 56 cannot be edited.\n");
  EXPECT_FALSE(FileExists(out));
}

TEST_F(ZeltTest, AFailedWriteLeavesNothing) {
  // The folder does not exist, so every writing command fails when it writes its output.
  const std::string out = dir.Path("missing-folder/out.bin");
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"apply-real-names", file, "-o", out}, {"export-player", file, "0", "-o", out},
        {"players", file, "--csv", "-o", out}, {"export-squad", file, "0", "-o", out}}) {
    const Outcome outcome = Run(args);
    EXPECT_EQ(outcome.exitCode, 1) << args[0];
    // Every command gives the same message and exit code 1, and the output file is never created.
    EXPECT_EQ(outcome.err, "zelt: Cannot write " + out + "; it is as it was.\n");
  }
  EXPECT_FALSE(FileExists(out));
}

// ---- Arguments -------------------------------------------------------------------

TEST_F(ZeltTest, BadArgumentsGiveUsageAndTwo) {
  // Each case is a missing, extra, unknown, misformed or out-of-range argument, or an option
  // missing its partner (--csv without -o, -o without --csv, restore without --from, imports
  // without --index or --team).
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"frobnicate"},
      {"info"},
      {"info", file, "extra"},
      {"player", file, "x"},
      {"players", file, "--csv"},
      {"players", file, "-o", "x.csv"},
      {"players", file, "--nationality", "252"},
      {"players", file, "--nationality", "-1"},
      {"players", file, "--nationality", "11", "--csv", "-o", "x"},
      {"restore", file, "--index", "1", "-o", file},
      {"import-player", file, "p", "-o", file},
      {"import-squad", file, "s.json", "-o", file},
      {"export-squad", file, "0"},
      {"roster", file, "1.5"},
  };
  for (const std::vector<std::string>& args : cases) {
    const Outcome outcome = Run(args);
    EXPECT_EQ(outcome.exitCode, 2) << (args.empty() ? "" : args[0]) << " " << args.size();
    // Usage goes to standard error with exit code 2; standard output stays empty.
    EXPECT_NE(outcome.err.find("Usage: zelt"), std::string::npos) << outcome.err;
    EXPECT_EQ(outcome.out, "");
  }
  // No bad-argument run touches the input file, not even the ones whose -o names it.
  EXPECT_EQ(ReadBytes(file), image);
}

TEST_F(ZeltTest, EveryCommandHasHelp) {
  for (const char* command : {"info", "players", "player", "teams", "roster", "diff", "apply-real-names", "restore",
                              "export-player", "import-player", "export-squad", "import-squad"}) {
    // Help exits 0 and prints on standard output a text that names "zelt" followed by the command.
    const Outcome outcome = Run({command, "--help"});
    EXPECT_EQ(outcome.exitCode, 0) << command;
    EXPECT_NE(outcome.out.find(std::string("zelt ") + command), std::string::npos) << outcome.out;
  }
}

}  // namespace

// info, players, player, teams, roster: what the window shows, printed.
#include "cli/cli.h"

#include "names/name_lookup.h"
#include "optionfile/image.h"
#include "optionfile/name_text.h"
#include "optionfile/nationalities.h"
#include "optionfile/player_fields.h"
#include "optionfile/players_list.h"
#include "optionfile/rosters.h"

#include <memory>

// Opening the file sets PlayersAmount and installs the image that the team and roster counts are
// then read from.
static void Info(const std::string& path) {
  Cli_OpenOptionFile(path);
  Json info;
  info["file"] = path;
  info["size"] = OFSize;
  info["players"] = PlayersAmount;
  info["teams"] = F_CountTeams();
  info["rosters"] = F_CountRosters();
  Cli_PrintLine(info);
}

// The fields the players list and the panel show of one player; `line` is
// reused from player to player, so that a long list does not build its keys
// afresh each time.
static void FillPlayerLine(Json& line, uint32_t index) {
  // Every key is assigned again on each call, so nothing from the previous player survives in the
  // reused line.
  const uint32_t id = F_GetPlayerID(index);
  line["index"] = index;
  line["id"] = id;
  line["class"] = Utf8(F_ClassTraits(F_ClassifyPlayerID(id)).typeText);
  line["name"] = Utf8(F_GetPlayerName(index));
  line["in_game"] = Utf8(F_UTF8toUnicode(index, 1));
  line["shirt"] = Utf8(F_ShirtName(index));
  const int nationality = F_GetNationality(index);
  // A player with no nationality gets JSON null rather than the NationalityNone value.
  line["nationality"] = nationality == NationalityNone ? Json() : Json(nationality);
  line["nationality_name"] = Utf8(F_NationalityText(index));
  line["age"] = F_GetAge(index);
  line["height"] = F_GetHeight(index);
  line["weight"] = F_GetWeight(index);
  line["position"] = Utf8(F_GetRegisteredPosition(index));
}

struct PlayersOptions {
  std::string file;
  // -1 stands for no filter; when given, CLI11 accepts only 0 to NationalityCount - 1.
  int64_t nationality = -1;
  bool csv = false;
  std::string output;
};

static void Players(const PlayersOptions& options) {
  Cli_OpenOptionFile(options.file);
  // --csv writes the editor's list export to the output file and prints nothing; the option rules
  // below make --csv and -o come together and keep --nationality out.
  if (options.csv) {
    const PlayersListText list = F_BuildPlayersList();
    Cli_WriteFile(options.output, F_PlayersListPieces(list));
    return;
  }
  // Without --nationality the NationalityNone row is passed to F_IsListedUnder.
  const int row = options.nationality < 0 ? NationalityNone : static_cast<int>(options.nationality);
  // Written in blocks of lines: one write per line would cost more than the
  // line, and the whole list at once would grow a buffer of megabytes.
  constexpr size_t BlockBytes = 1 << 16;
  Json line;
  std::string block;
  block.reserve(2 * BlockBytes);
  for (int32_t player = 0; player < PlayersAmount; ++player) {
    if (!F_IsListedUnder(row, player)) continue;
    FillPlayerLine(line, static_cast<uint32_t>(player));
    block += Cli_JsonText(line);
    block += '\n';
    // Example: lines gather until the block reaches 65536 bytes and are then written in one call;
    // the 131072-byte reserve leaves room for the line that carries the block over that mark.
    if (block.size() < BlockBytes) continue;
    std::fwrite(block.data(), 1, block.size(), stdout);
    block.clear();
  }
  // Writes whatever remains, which may be nothing.
  std::fwrite(block.data(), 1, block.size(), stdout);
}

static Json TeamOf(uint32_t team) {
  Json entry;
  entry["index"] = team;
  entry["name"] = Utf8(F_GetTeamName(team));
  return entry;
}

struct PlayerOptions {
  std::string file;
  int64_t index = 0;
  std::string of2;
};

// Everything the panel shows, from the functions it takes it from.
static void Player(const PlayerOptions& options) {
  Cli_OpenOptionFile(options.file);
  // Without --of2 no OF2 is installed here; restore_offered and same_as_of2 then follow whatever
  // LoadOF2 holds.
  if (!options.of2.empty()) Cli_InstallOF2(Cli_ReadOptionFile(options.of2));
  const uint32_t index = Cli_PlayerIndex(options.index);
  const uint32_t id = F_GetPlayerID(index);
  const ClassTraits& traits = F_ClassTraits(F_ClassifyPlayerID(id));
  Json line;
  FillPlayerLine(line, index);
  // Example: id 0x00012345 gives id_low16 0x2345, that is 9029.
  line["id_low16"] = id & 0xFFFF;
  // null when the player's class does not show a real name.
  line["real_name"] = traits.realNameShown ? Json(Utf8(F_GetPlayerName(index))) : Json();
  line["real_name_applicable"] = F_RealNameOffered(index);
  Json teams = Json::array();
  for (uint32_t team : F_TeamsHoldingPlayer(id)) teams.push_back(TeamOf(team));
  line["teams"] = teams;
  // -1 stands for no copy, either because the class searches for none or because the search
  // returned a negative value; copy then stays JSON null.
  const int32_t copy = traits.copySearched ? F_FindCopy(id) : -1;
  Json copyEntry;
  if (copy >= 0) {
    copyEntry["index"] = copy;
    copyEntry["id"] = F_GetPlayerID(static_cast<uint32_t>(copy));
    copyEntry["in_game"] = Utf8(F_UTF8toUnicode(static_cast<uint32_t>(copy), 1));
  }
  line["copy_searched"] = traits.copySearched;
  line["copy"] = copyEntry;
  line["restore_offered"] = traits.restoreOffered && LoadOF2 != 0;
  // null when no OF2 is loaded, which keeps "not compared" apart from false.
  line["same_as_of2"] = LoadOF2 ? Json(F_SameAsOF2(index)) : Json();
  Cli_PrintLine(line);
}

static void Teams(const std::string& path) {
  Cli_OpenOptionFile(path);
  const uint32_t teams = F_CountTeams();
  for (uint32_t team = 0; team < teams; ++team) {
    Json line;
    line["index"] = team;
    line["id"] = F_GetTeamID(1, team);
    line["stored_name"] = Utf8(F_UTF8toUnicode(team, 0));
    line["name"] = Utf8(F_GetTeamName(team));
    // The && stops F_IsEditableRosterTeam from being asked about an index that F_IsTeamIndex
    // rejects.
    line["editable"] = F_IsTeamIndex(static_cast<int32_t>(team)) && F_IsEditableRosterTeam(static_cast<int32_t>(team));
    Cli_PrintLine(line);
  }
}

// A slot as the roster lists show it, with the id and number it holds.
static void Roster(const std::string& path, int64_t teamArgument) {
  Cli_OpenOptionFile(path);
  // Checked against F_CountRosteredTeams, not the F_CountTeams count that the teams command lists.
  const uint32_t team = Cli_TeamIndex(teamArgument);
  for (uint32_t slot = 0; slot < RosterSlots; ++slot) {
    // The row gives the position text at 0 and the name at 1, as the roster list shows them.
    const RosterSlotRow row = F_RosterSlotRow(team, slot);
    Json line;
    line["slot"] = slot;
    line["id"] = F_GetTeamPlayerID(team, slot);
    line["position"] = Utf8(row[0]);
    line["name"] = Utf8(row[1]);
    line["shirt_number"] = F_GetShirtNumber(team, slot);
    Cli_PrintLine(line);
  }
}

void Cli_AddReadCommands(CLI::App& app, CliRun& run) {
  // Option values live in shared_ptrs that each callback captures, so the storage CLI11 writes
  // into during parsing outlives this function.
  auto file = std::make_shared<std::string>();
  CLI::App* info = app.add_subcommand("info", "Size, players, teams and rosters of an option file");
  info->add_option("FILE", *file, "decrypted option file")->required();
  info->callback([&run, file] { run = [file] { Info(*file); }; });

  auto players = std::make_shared<PlayersOptions>();
  CLI::App* list = app.add_subcommand("players", "One JSON line per player, or the editor's players list with --csv");
  list->add_option("FILE", players->file, "decrypted option file")->required();
  CLI::Option* csv = list->add_flag("--csv", players->csv, "write the editor's players-list export to OUT");
  CLI::Option* output = list->add_option("-o,--output", players->output, "the file --csv writes");
  list->add_option("--nationality", players->nationality,
                   "only the players of this nationality (its number in the editor's filter, 0 to 251)")
      ->check(CLI::Range(0, NationalityCount - 1))
      ->excludes(csv);
  // The needs rules run both ways: --csv without -o, or -o without --csv, is rejected at parse
  // time.
  csv->needs(output);
  output->needs(csv);
  list->callback([&run, players] { run = [players] { Players(*players); }; });

  auto player = std::make_shared<PlayerOptions>();
  CLI::App* one = app.add_subcommand("player", "Everything the player panel shows about one player");
  one->add_option("FILE", player->file, "decrypted option file")->required();
  one->add_option("INDEX", player->index, "player index")->required();
  one->add_option("--of2", player->of2, "untouched option file to compare the player with");
  one->callback([&run, player] { run = [player] { Player(*player); }; });

  auto teamsFile = std::make_shared<std::string>();
  CLI::App* teams = app.add_subcommand("teams", "Every team: index, id, stored and display name, editable");
  teams->add_option("FILE", *teamsFile, "decrypted option file")->required();
  teams->callback([&run, teamsFile] { run = [teamsFile] { Teams(*teamsFile); }; });

  auto rosterFile = std::make_shared<std::string>();
  // Separate shared values for file and team, both captured by the roster callback.
  auto rosterTeam = std::make_shared<int64_t>(0);
  CLI::App* roster = app.add_subcommand("roster", "The 32 slots of a team's roster");
  roster->add_option("FILE", *rosterFile, "decrypted option file")->required();
  roster->add_option("TEAM", *rosterTeam, "team index")->required();
  roster->callback([&run, rosterFile, rosterTeam] { run = [rosterFile, rosterTeam] { Roster(*rosterFile, *rosterTeam); }; });
}

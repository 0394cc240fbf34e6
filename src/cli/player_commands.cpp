// apply-real-names, restore, export-player, import-player: the panel's
// commands on one player, for many players at once or between files.
#include "cli/cli.h"

#include "names/name_lookup.h"
#include "optionfile/image.h"
#include "optionfile/player_fields.h"
#include "optionfile/players_list.h"

#include <memory>

// One set per subcommand: indexes serves the commands taking a list, index the single-player ones,
// and other holds whichever second file the command reads.
struct PlayerCommandOptions {
  std::string file;
  std::string output;
  std::vector<int64_t> indexes;
  int64_t index = 0;
  std::string other;  // OF2, or the player file
};

// As the panel's button: only where the panel offers it.
static void ApplyRealNames(const PlayerCommandOptions& options) {
  Cli_OpenOptionFile(options.file);
  std::vector<uint32_t> players;
  // Every index is checked before anything is changed, so a bad index fails without writing.
  for (int64_t index : options.indexes) players.push_back(Cli_PlayerIndex(index));
  // With no --index, every player of the file is taken.
  if (options.indexes.empty()) {
    for (int32_t index = 0; index < PlayersAmount; ++index) players.push_back(static_cast<uint32_t>(index));
  }
  uint32_t changed = 0;
  for (uint32_t index : players) {
    // Players the panel offers no real name for are skipped and not counted, so changed can be
    // less than the number of players taken.
    if (!F_RealNameOffered(index)) continue;
    // The name from F_GetPlayerName is written as the player's in-game name.
    F_WriteRealName(index, TextOf(F_GetPlayerName(index)));
    ++changed;
  }
  // The output is written even when changed is 0.
  Cli_SaveOptionFile(options.output);
  Json result;
  result["changed"] = changed;
  Cli_PrintLine(result);
}

// As the panel's restore, offered for the same classes of player; every
// listed player is checked before anything is written.
static void Restore(const PlayerCommandOptions& options) {
  Cli_OpenOptionFile(options.file);
  // OF2 must be installed before F_CopyRecordFromOF2 can read from it.
  Cli_InstallOF2(Cli_ReadOptionFile(options.other));
  for (int64_t argument : options.indexes) {
    const uint32_t index = Cli_PlayerIndex(argument);
    const ClassTraits& traits = F_ClassTraits(F_ClassifyPlayerID(F_GetPlayerID(index)));
    if (!traits.restoreOffered)
      Cli_Fail("Player " + std::to_string(index) + " is " + Utf8(traits.typeText) +
               "; the editor does not restore such a player.");
    // Copies go into the in-memory image one player at a time; a failure part way throws before
    // the save, so the output file is not written.
    if (!F_CopyRecordFromOF2(index))
      Cli_Fail("Player " + std::to_string(index) +
               ": The OF2 file has no record for this player, so it cannot be restored.");
  }
  Cli_SaveOptionFile(options.output);
  Json result;
  // Counts the listed indexes as given, repeats included.
  result["restored"] = options.indexes.size();
  Cli_PrintLine(result);
}

static void ExportPlayer(const PlayerCommandOptions& options) {
  Cli_OpenOptionFile(options.file);
  OutputPiece record;
  // The index is checked first; the player's record is then taken from the installed image and
  // written alone as the player file.
  if (!F_PlayerRecordPiece(static_cast<int32_t>(Cli_PlayerIndex(options.index)), record))
    Cli_Fail("Player " + std::to_string(options.index) + " has no whole record in the file.");
  Cli_WriteFile(options.output, {record});
}

static void ImportPlayer(const PlayerCommandOptions& options) {
  Cli_OpenOptionFile(options.file);
  const std::vector<uint8_t> playerFile = Cli_ReadFile(options.other);
  const uint32_t index = Cli_PlayerIndex(options.index);
  // The index is checked before the size, so a bad index is reported first; a file one byte short
  // fails with its size named.
  if (playerFile.size() != PlayerRecordSize)
    Cli_Fail(options.other + " is not a player file: it holds " + std::to_string(playerFile.size()) +
             " bytes, a player file exactly one record of " + std::to_string(PlayerRecordSize) + ".");
  if (!F_ImportPlayerRecord(static_cast<int32_t>(index), playerFile))
    Cli_Fail("Player " + std::to_string(index) + " has no whole record in the file.");
  Cli_SaveOptionFile(options.output);
}

void Cli_AddPlayerCommands(CLI::App& app, CliRun& run) {
  // Each subcommand gets its own shared options object, kept alive by the callback that captures
  // it, so CLI11 can fill its fields during parsing.
  auto names = std::make_shared<PlayerCommandOptions>();
  CLI::App* apply = app.add_subcommand(
      "apply-real-names", "Writes the real name as the in-game name of every player the editor offers it for");
  apply->add_option("FILE", names->file, "decrypted option file")->required();
  Cli_AddOutputOption(apply, names->output);
  apply->add_option("--index", names->indexes, "only these player indexes");
  // The callback only chooses the work; it runs after parsing, once every option is filled.
  apply->callback([&run, names] { run = [names] { ApplyRealNames(*names); }; });

  auto restore = std::make_shared<PlayerCommandOptions>();
  CLI::App* back = app.add_subcommand("restore", "Restores the listed players from OF2, as the editor's Restore");
  back->add_option("FILE", restore->file, "decrypted option file")->required();
  back->add_option("--from", restore->other, "untouched option file (OF2)")->required();
  // Here --index is required, whereas in apply-real-names leaving it out means every player.
  back->add_option("--index", restore->indexes, "player indexes")->required();
  Cli_AddOutputOption(back, restore->output);
  back->callback([&run, restore] { run = [restore] { Restore(*restore); }; });

  auto exported = std::make_shared<PlayerCommandOptions>();
  CLI::App* out = app.add_subcommand("export-player", "Writes one player's record: the editor's player file");
  out->add_option("FILE", exported->file, "decrypted option file")->required();
  out->add_option("INDEX", exported->index, "player index")->required();
  out->add_option("-o,--output", exported->output, "the player file to write")->required();
  out->callback([&run, exported] { run = [exported] { ExportPlayer(*exported); }; });

  auto imported = std::make_shared<PlayerCommandOptions>();
  CLI::App* in = app.add_subcommand("import-player", "Writes a player file over player I, keeping I's id");
  in->add_option("FILE", imported->file, "decrypted option file")->required();
  in->add_option("P", imported->other, "player file (one 108-byte record)")->required();
  in->add_option("--index", imported->index, "the player index to write over")->required();
  Cli_AddOutputOption(in, imported->output);
  in->callback([&run, imported] { run = [imported] { ImportPlayer(*imported); }; });
}

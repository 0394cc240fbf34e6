// export-squad, import-squad: a roster moved between files.
#include "cli/cli.h"
#include "cli/squad_file.h"

#include "optionfile/rosters.h"

#include <memory>

// file is the option file, squadFile the squad file that import-squad reads, and output the file
// both commands write.
struct SquadOptions {
  std::string file;
  std::string squadFile;
  int64_t team = 0;
  std::string output;
};

static void ExportSquad(const SquadOptions& options) {
  Cli_OpenOptionFile(options.file);
  // The team index is checked before the squad text is built from the installed image.
  const std::string text = Squad_Text(Cli_TeamIndex(options.team));
  // The text is written as one piece pointing into text, which lives until the write has finished.
  Cli_WriteFile(options.output, {{text.data(), text.size()}});
}

// Only into a roster the editor lets the user edit, and only players the
// file holds, so that every slot names one of its players.
static void ImportSquad(const SquadOptions& options) {
  Cli_OpenOptionFile(options.file);
  const uint32_t team = Cli_TeamIndex(options.team);
  // Checked before the squad file is read, so a team that cannot be edited fails even when the
  // squad file is bad.
  if (!F_IsEditableRosterTeam(static_cast<int32_t>(team)))
    Cli_Fail("The roster of team " + std::to_string(team) + " cannot be edited.");
  Squad squad;
  const std::string problem = Squad_Parse(Cli_ReadFile(options.squadFile), squad);
  // An empty problem text means the squad parsed.
  if (!problem.empty()) Cli_Fail(options.squadFile + " is not a squad file: " + problem + ".");
  const std::vector<uint32_t> unknown = Squad_UnknownIds(squad);
  if (!unknown.empty()) {
    std::string ids;
    // Example: unknown ids 7 and 12 give "holds no player with the id 7, 12."
    for (uint32_t id : unknown) ids += (ids.empty() ? "" : ", ") + std::to_string(id);
    Cli_Fail(options.file + " holds no player with the id " + ids + ".");
  }
  // Reached only after every check has passed, so the image is changed only for a squad whose ids
  // all exist, in an editable roster; the result is then saved to output.
  Squad_Apply(squad, team);
  Cli_SaveOptionFile(options.output);
}

void Cli_AddSquadCommands(CLI::App& app, CliRun& run) {
  // Each subcommand has its own shared options, captured by its callback, which stores the work in
  // run for the caller to invoke after parsing.
  auto exported = std::make_shared<SquadOptions>();
  CLI::App* out = app.add_subcommand("export-squad", "Writes a team's roster (32 ids and shirt numbers) as JSON");
  out->add_option("FILE", exported->file, "decrypted option file")->required();
  out->add_option("TEAM", exported->team, "team index")->required();
  out->add_option("-o,--output", exported->output, "the squad file to write")->required();
  out->callback([&run, exported] { run = [exported] { ExportSquad(*exported); }; });

  auto imported = std::make_shared<SquadOptions>();
  CLI::App* in = app.add_subcommand("import-squad", "Writes a squad file into an editable team's roster");
  in->add_option("FILE", imported->file, "decrypted option file")->required();
  in->add_option("S", imported->squadFile, "squad file (from export-squad)")->required();
  in->add_option("--team", imported->team, "the team index to write into")->required();
  Cli_AddOutputOption(in, imported->output);
  in->callback([&run, imported] { run = [imported] { ImportSquad(*imported); }; });
}

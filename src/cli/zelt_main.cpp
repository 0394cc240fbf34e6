/*
 * Builds the zelt command line, lets each command group register into one CliRun and exit code,
 * parses the arguments, and then runs the chosen command. Parse errors end with a usage text. A
 * CliFailure thrown while running sets the exit code.
 */
#include "cli/cli.h"

#include "optionfile/image.h"

#include <algorithm>
#include <iostream>

// The usage of the deepest command the arguments reached, for the message
// of a bad argument.
static std::string UsageOf(CLI::App& app) {
  CLI::App* deepest = &app;
  // Follows the first chosen subcommand at each level down to the last.
  for (std::vector<CLI::App*> chosen = app.get_subcommands(); !chosen.empty(); chosen = chosen.front()->get_subcommands())
    deepest = chosen.front();
  return deepest == &app ? app.help() : deepest->help(app.get_name());
}

int Cli_Main(const std::vector<std::string>& args) {
  CLI::App app{"zelt: inspects, compares and edits decrypted PES2014 option files with the editor's own code.\n"
               "Output is UTF-8; lists are JSON Lines. Commands that write only write the file named by -o\n"
               "(which may be the input itself), and nothing when anything fails.",
               "zelt"};
  app.require_subcommand(1);
  app.fallthrough(false);
  CliRun run;
  int exitCode = 0;
  Cli_AddReadCommands(app, run);
  Cli_AddDiffCommand(app, run, exitCode);
  Cli_AddPlayerCommands(app, run);
  Cli_AddSquadCommands(app, run);

  // CLI11's vector overload takes the arguments in reverse order and pops them from the back.
  std::vector<std::string> reversed(args.rbegin(), args.rend());
  try {
    app.parse(reversed);
  } catch (const CLI::Success& e) {  // --help
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    std::cerr << "zelt: " << e.what() << "\n\n" << UsageOf(app);
    return ExitUsage;
  }
  try {
    run();
  } catch (const CliFailure& failure) {
    // Flushing first puts any output already printed ahead of the error message.
    std::fflush(stdout);
    std::cerr << "zelt: " << failure.message << "\n";
    exitCode = failure.exitCode;
  }
  std::fflush(stdout);
  // Reached on success and after a CliFailure alike.
  F_FreeImages();
  return exitCode;
}

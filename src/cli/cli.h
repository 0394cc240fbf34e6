#pragma once
// What every command of the command-line companion stands on: loading the
// option files through the core, failing with a reason and an exit code,
// printing UTF-8 JSON and writing through the replacing file layer.
#include "optionfile/output_file.h"
#include "platform/text.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

using Json = nlohmann::ordered_json;

// Exit codes: a refused, unreadable or too-short file, or any other reason a
// command cannot do its work; bad arguments.
constexpr int ExitRefused = 1;
constexpr int ExitUsage = 2;
// diff, as diff(1) does: the files differ; trouble.
constexpr int ExitDiffer = 1, ExitDiffTrouble = 2;

// Thrown by a command that cannot do its work; the message goes to stderr.
struct CliFailure {
  std::string message;
  int exitCode;
};
[[noreturn]] void Cli_Fail(const std::string& message, int exitCode = ExitRefused);

std::string Utf8(const std::u16string& text);
std::string Utf8(const OwnedText& text);
std::u16string PathText(const std::string& utf8Path);

// Reads and checks an option file as the editor's Open does; a file the
// editor refuses fails with the editor's reason.
std::vector<uint8_t> Cli_ReadOptionFile(const std::string& path, int exitCode = ExitRefused);
// Makes `contents` the open option file (counting its players, as Open does)
// or the OF2 image.
void Cli_InstallOptionFile(const std::vector<uint8_t>& contents);
void Cli_InstallOF2(const std::vector<uint8_t>& contents);
// Both at once, for the commands that read one file.
void Cli_OpenOptionFile(const std::string& path);

// Reads a file that is not an option file (a player file, a squad file).
std::vector<uint8_t> Cli_ReadFile(const std::string& path);
// Writes the pieces in place of `path`; nothing is written on failure.
void Cli_WriteFile(const std::string& path, const std::vector<OutputPiece>& pieces);
// Writes the open option file image to `path`.
void Cli_SaveOptionFile(const std::string& path);

// One JSON value on one line of standard output.
void Cli_PrintLine(const Json& value);
std::string Cli_JsonText(const Json& value, int indent = -1);

// The player index or team index given on the command line, checked against
// the open file.
uint32_t Cli_PlayerIndex(int64_t index);
uint32_t Cli_TeamIndex(int64_t team);

// The -o option of a command that writes the option file it reads (or
// another); required.
void Cli_AddOutputOption(CLI::App* command, std::string& output);

// Each command group adds its subcommands; `run` is set to the chosen
// command's work.
using CliRun = std::function<void()>;
void Cli_AddReadCommands(CLI::App& app, CliRun& run);
void Cli_AddDiffCommand(CLI::App& app, CliRun& run, int& exitCode);
void Cli_AddPlayerCommands(CLI::App& app, CliRun& run);
void Cli_AddSquadCommands(CLI::App& app, CliRun& run);

// The whole program: arguments (UTF-8, without the program name) to exit code.
int Cli_Main(const std::vector<std::string>& args);

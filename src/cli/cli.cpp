/*
 * Wraps the core's option-file reader, image installer and replacing file writer so that each
 * failure becomes a thrown CliFailure carrying a message and an exit code. Paths arrive as UTF-8
 * and are turned into UTF-16 before they reach the platform layer, and core texts are turned back
 * into UTF-8 for output. Installing the open option file also recounts PlayersAmount, which
 * Cli_PlayerIndex checks against, so a file must be installed before any player index is checked.
 */
#include "cli/cli.h"

#include "optionfile/image.h"
#include "optionfile/rosters.h"
#include "platform/file.h"

#include <cstdio>
#include <iostream>

void Cli_Fail(const std::string& message, int exitCode) { throw CliFailure{message, exitCode}; }

std::string Utf8(const std::u16string& text) { return U16ToUtf8(text); }
std::string Utf8(const OwnedText& text) { return U16ToUtf8(TextOf(text)); }
std::u16string PathText(const std::string& utf8Path) { return Utf8ToU16(utf8Path); }

// An empty problem text means the read succeeded; otherwise the core's reason becomes the failure
// message with the caller's exit code, which diff sets to its trouble code.
std::vector<uint8_t> Cli_ReadOptionFile(const std::string& path, int exitCode) {
  std::vector<uint8_t> contents;
  const std::u16string problem = F_ReadOptionFile(PathText(path).c_str(), contents);
  if (!problem.empty()) Cli_Fail(Utf8(problem), exitCode);
  return contents;
}

void Cli_InstallOptionFile(const std::vector<uint8_t>& contents) {
  // Slot 1 is the open option file; its players are recounted right after the image is taken, so
  // index checks see the new file.
  if (!F_TakeImage(1, contents)) Cli_Fail("Not enough memory to load the option file.");
  PlayersAmount = F_CountPlayers();
}

void Cli_InstallOF2(const std::vector<uint8_t>& contents) {
  // Slot 2 is OF2; PlayersAmount keeps the open file's count.
  if (!F_TakeImage(2, contents)) Cli_Fail("Not enough memory to load OF2.");
}

void Cli_OpenOptionFile(const std::string& path) { Cli_InstallOptionFile(Cli_ReadOptionFile(path)); }

std::vector<uint8_t> Cli_ReadFile(const std::string& path) {
  std::vector<uint8_t> contents;
  if (!File_ReadAll(PathText(path).c_str(), contents)) Cli_Fail("Cannot read " + path + ".");
  return contents;
}

void Cli_WriteFile(const std::string& path, const std::vector<OutputPiece>& pieces) {
  if (!F_ReplaceFile(PathText(path).c_str(), pieces)) Cli_Fail("Cannot write " + path + "; it is as it was.");
}

void Cli_SaveOptionFile(const std::string& path) { Cli_WriteFile(path, {{p, OFSize}}); }

std::string Cli_JsonText(const Json& value, int indent) {
  // Indent -1 gives compact one-line JSON, non-ASCII text stays as UTF-8 bytes, and invalid UTF-8
  // in a string is replaced rather than throwing, so one damaged name cannot stop the output.
  return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

void Cli_PrintLine(const Json& value) {
  const std::string line = Cli_JsonText(value) + "\n";
  std::fwrite(line.data(), 1, line.size(), stdout);
}

uint32_t Cli_PlayerIndex(int64_t index) {
  // Example: with 5000 players, -1 and 5000 both fail with a message naming players 0 to 4999.
  if (index < 0 || index >= PlayersAmount)
    Cli_Fail("No player " + std::to_string(index) + ": the file has players 0 to " +
             std::to_string(PlayersAmount - 1) + ".");
  return static_cast<uint32_t>(index);
}

uint32_t Cli_TeamIndex(int64_t team) {
  const uint32_t teams = F_CountRosteredTeams();
  if (team < 0 || team >= static_cast<int64_t>(teams))
    Cli_Fail("No team " + std::to_string(team) + ": the file has teams 0 to " + std::to_string(int64_t{teams} - 1) + ".");
  return static_cast<uint32_t>(team);
}

void Cli_AddOutputOption(CLI::App* command, std::string& output) {
  command->add_option("-o,--output", output, "the option file to write (may be FILE itself)")->required();
}

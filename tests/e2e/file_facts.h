#pragma once
// What an option file holds, read from its bytes by the programs that drive
// or stand beside the editor (the end-to-end driver, the Wine benchmark and
// its floor program): they know the file's layout, never the editor's code.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A little-endian number of 1 to 4 bytes; bytes past the end count as 0.
uint32_t FileNumber(const std::vector<uint8_t>& image, size_t offset, int bytes);
// Players up to the first id 0, teams up to the first id 0xFFFF.
int PlayersIn(const std::vector<uint8_t>& image);
int TeamsIn(const std::vector<uint8_t>& image);
uint32_t PlayerIdIn(const std::vector<uint8_t>& image, int player);
// The in-game name and a team's stored name, decoded from the file's UTF-8
// form (one- and two-byte sequences, which is all the sample and the
// benchmarks' worst case use).
std::wstring InGameNameIn(const std::vector<uint8_t>& image, int player);
std::wstring TeamNameIn(const std::vector<uint8_t>& image, int team);
// The shirt name, one byte a character.
std::wstring ShirtNameIn(const std::vector<uint8_t>& image, int player);

// The nationality chooser's items: the rows of the editor's nationality
// table, then "所有球员" (item NationalityItems - 1).
constexpr int NationalityItems = 253;
const wchar_t* NationalityItem(int item);
// The chooser item that lists the player: the first row carrying his code,
// or the last item when no row does.
int NationalityItemOf(const std::vector<uint8_t>& image, int player);

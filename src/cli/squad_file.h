#pragma once
// The squad file: a roster's 32 player ids and shirt numbers as JSON,
//   {"team": 3, "team_id": 103, "slots": [{"id": 1201, "shirt_number": 7}, ... 32 ...]}
// written by export-squad and read back by import-squad.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct Squad {
  std::array<uint32_t, 32> ids{};
  std::array<uint8_t, 32> numbers{};
};

// The squad of roster `team` of the open file, as the file's text.
std::string Squad_Text(uint32_t team);
// Reads a squad file's text; empty when it is one, otherwise what is wrong.
std::string Squad_Parse(const std::vector<uint8_t>& text, Squad& squad);
// The squad's ids that are not 0 and on no player record of the open file.
std::vector<uint32_t> Squad_UnknownIds(const Squad& squad);
// Writes the squad into roster `team` of the open image.
void Squad_Apply(const Squad& squad, uint32_t team);

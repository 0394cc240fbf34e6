#pragma once
// The players list as it leaves the editor: one UTF-16LE line per listed
// player, "\"in-game name\",\"shirt name\",id\r\n", and the one player's
// record of a player file.
#include "optionfile/output_file.h"

#include <cstddef>
#include <cstdint>
#include <vector>

struct PlayersListText {
  std::vector<uint8_t> bytes;     // every line, one after the other
  std::vector<size_t> lineEnds;   // where each line ends in `bytes`
};

// Whether an id is written to the players list: fake players, looked-up
// players and empty or invalid ids are left out.
bool F_IsInPlayersList(uint32_t id);
// The list of the open file's players.
PlayersListText F_BuildPlayersList();
// The list's lines as pieces to write, one write per line; they point into
// `list`, which must outlive them.
std::vector<OutputPiece> F_PlayersListPieces(const PlayersListText& list);

// Record `index` of the open image as the piece a player file holds, or false
// when the index is no player of the open file.
bool F_PlayerRecordPiece(int32_t index, OutputPiece& piece);

#pragma once
// The small option file behind the companion's fuzz target: its inputs are
// read into it, and its seeds are exported from it. Three players whose ids
// a squad may name (one of them looked up) and two teams; roster 0 holds
// player 101 in slot 0 and player 7, number 10, in slot 3.
#include "fixture.h"

#include <cstdint>
#include <vector>

inline std::vector<uint8_t> CompanionWorld() {
  std::vector<FixturePlayer> players(3);
  players[0].id = 101;
  players[1].id = 0x40001;
  players[2].id = 7;
  std::vector<FixtureTeam> teams(2);
  teams[0].slots[0] = 101;
  teams[0].slots[3] = 7;
  teams[0].numbers[3] = 10;
  teams[1].id = 2;
  return BuildOptionFile(players, teams, 16);
}

#pragma once
// The benchmarks' worst case, an option file in which every path the user
// waits for costs as much as it can; built by the native benchmark and
// written to disk by tools/make_worst_case for the benchmark under Wine.
//
// 30,000 players, a third of them looked up by shirt name: every shirt name
// is a fake name of the real-name table, half of them under the nationality
// of their row (found) and half under one that no row of that name carries,
// so that a plain scan reads the whole table. 1,600 teams (about as many as
// the team table holds), half with stored names the team-name table holds
// and half with names it does not, each with all 32 roster slots filled with
// looked-up players, who stand at the end of the player table. The low
// halves of the ids are all different, so every copy search finds nothing
// and walks the whole player table.
#include <cstdint>
#include <vector>

std::vector<uint8_t> WorstCaseFile();

#include "worst_case.h"

#include "fixture.h"
#include "names/name_tables.h"
#include "optionfile/image.h"
#include "optionfile/nationalities.h"
#include "platform/text.h"

#include <string>

namespace {

constexpr int WorstPlayers = 30000, WorstLookedUp = WorstPlayers / 3, WorstTeams = 1600;

uint16_t CodeOf(int row) { return static_cast<uint16_t>(Nationalities[row].code & 0xFFFF); }

// The last nationality row that owns its code: finding it reads the whole
// nationality table, and no real-name row of the players put under it
// carries it (checked where it is used).
int LateNationality() {
  for (int row = NationalityCount - 1; row >= 0; --row) {
    bool earlier = CodeOf(row) == 255;
    for (int before = 0; before < row && !earlier; ++before) earlier = CodeOf(before) == CodeOf(row);
    if (!earlier) return row;
  }
  return 0;
}

bool AnyRowOf(const char16_t* fakeName, int nationality) {
  for (int slot = 0; slot < RealNameRows; ++slot) {
    const RealNameRow& row = RealNameTable[slot];
    if (U16Equal(row.fakeName, fakeName) && static_cast<int>(row.nationality) == nationality) return true;
  }
  return false;
}

// Long names with two-byte letters, as the game stores them (at most 45
// bytes, so that the field keeps its terminating zero).
std::string LongName(int k) {
  static const char* const words[] = {"Ødegård", "Søndergaard", "Fernández", "Ñíguez", "Kovačić", "Łukasik",
                                      "Gonçalves", "Öztürk", "Schweinsteiger", "Hernández", "Wójcik", "Dvořák"};
  constexpr int count = sizeof(words) / sizeof(words[0]);
  std::string name;
  for (int w = 0;; ++w) {
    const std::string word = words[(k + 5 * w) % count];
    if (name.size() + 1 + word.size() > 45) return name;
    name += name.empty() ? word : " " + word;
  }
}

FixturePlayer WorstPlayer(int k, int lateNationality) {
  FixturePlayer player;
  const uint32_t low = static_cast<uint32_t>(k + 1);  // below the fake-player ranges: all different
  player.name = LongName(k);
  player.height = static_cast<uint8_t>(k % 124);
  player.weight = static_cast<uint8_t>(k % 64);
  player.age = static_cast<uint8_t>(16 + k % 25);
  player.position = static_cast<uint8_t>(k % 16);
  const int lookedUp = k - (WorstPlayers - WorstLookedUp);
  if (lookedUp >= 0) {
    const RealNameRow& row = RealNameTable[(lookedUp * 13) % RealNameRows];
    const bool found = lookedUp % 2 == 0 || AnyRowOf(row.fakeName, lateNationality);
    player.id = 0x00040000 | low;
    player.shirt = U16ToUtf8(row.fakeName);  // capitals, space and full stop: one byte each
    player.nationalityCode = CodeOf(found ? static_cast<int>(row.nationality) : lateNationality);
    return player;
  }
  // The rest: every class, a third of them of the late nationality.
  static const uint32_t highs[] = {0x0000, 0x1000, 0x0002, 0x4000};
  player.id = k % 20 == 19 ? 51507u + static_cast<uint32_t>(k / 20) : highs[k % 4] << 16 | low;
  player.shirt = "PLAYER" + std::to_string(k);
  player.nationalityCode = CodeOf(k % 3 == 0 ? lateNationality : (k * 7) % NationalityCount);
  return player;
}

std::string WorstTeamName(int t) {
  if (t % 2 == 0) return U16ToUtf8(TeamNameTable[(t / 2 * 7) % TeamNameRows].storedName);
  return "FC Saint-Étienne-sur-Mer Vålerenga Øst " + std::to_string(t);  // held by no row
}

}  // namespace

std::vector<uint8_t> WorstCaseFile() {
  const int late = LateNationality();
  std::vector<FixturePlayer> players;
  for (int k = 0; k < WorstPlayers; ++k) players.push_back(WorstPlayer(k, late));
  std::vector<FixtureTeam> teams(WorstTeams);
  for (int t = 0; t < WorstTeams; ++t) {
    FixtureTeam& team = teams[t];
    team.id = static_cast<uint16_t>(1 + t);
    team.name = WorstTeamName(t);
    for (uint32_t s = 0; s < RosterSlots; ++s) {
      const int lookedUp = (t * static_cast<int>(RosterSlots) + static_cast<int>(s)) % WorstLookedUp;
      team.slots[s] = players[WorstPlayers - WorstLookedUp + lookedUp].id;
      team.numbers[s] = static_cast<uint8_t>(1 + s);
    }
  }
  return BuildOptionFile(players, teams, 1 << 20);
}

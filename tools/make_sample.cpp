// make_sample <out-path>
//
// Writes a full-size option file for trying the editor by hand and for
// measuring it: 30,000 players with ids of every class, a few hundred teams
// and their rosters, laid out exactly where the game keeps them. The same
// file comes out on every run and every machine.
#include "fixture.h"
#include "names/name_tables.h"
#include "optionfile/image.h"
#include "optionfile/nationalities.h"
#include "optionfile/rosters.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int PlayerCount = 30000;
constexpr int TeamCount = 280;
constexpr int NationalTeams = 56;  // the first teams, as in the game
constexpr uint32_t TailBytes = 1 << 20;

// mt19937 gives the same numbers everywhere; the standard distributions do
// not, so ranges are mapped here.
class Dice {
 public:
  uint32_t Below(uint32_t n) { return engine_() % n; }
  bool Percent(uint32_t p) { return Below(100) < p; }
  template <typename T>
  const T& Pick(const std::vector<T>& items) { return items[Below(static_cast<uint32_t>(items.size()))]; }

 private:
  std::mt19937 engine_{20140919};
};

Dice dice;

// ---- Names ------------------------------------------------------------------------

// The file's form of a name: one byte up to U+007F, two bytes (a UTF-8 pair)
// up to U+03FF, which is all the editor decodes. False for anything else.
bool StoredForm(const char16_t* text, std::string& out) {
  out.clear();
  for (; *text; ++text) {
    const char16_t c = *text;
    if (c > 0x3FF) return false;
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return true;
}

struct Surname {
  const char* stored;  // UTF-8, which is the file's form for these letters
  const char* shirt;   // the shirt's capitals, one byte each
};

const std::vector<Surname> Surnames = {
    {"Müller", "MULLER"},        {"Álvarez", "ALVAREZ"},      {"Kovačić", "KOVACIC"},
    {"Søndergaard", "SONDERGAARD"}, {"Şahin", "SAHIN"},       {"Ødegård", "ODEGARD"},
    {"Łukasik", "LUKASIK"},      {"Dvořák", "DVORAK"},        {"Ñíguez", "NIGUEZ"},
    {"Papadopoulos", "PAPADOPOULOS"}, {"Smith", "SMITH"},     {"Johnson", "JOHNSON"},
    {"Rossi", "ROSSI"},          {"Bianchi", "BIANCHI"},      {"Dubois", "DUBOIS"},
    {"Lefèvre", "LEFEVRE"},      {"Silva", "SILVA"},          {"Gonçalves", "GONCALVES"},
    {"Fernández", "FERNANDEZ"},  {"van der Westhuizen", "VAN DER WESTHUIZEN"},
    {"Nakamura", "NAKAMURA"},    {"Kim", "KIM"},              {"Novak", "NOVAK"},
    {"Jensen", "JENSEN"},        {"Petrović", "PETROVIC"},    {"Öztürk", "OZTURK"},
    {"Hernández", "HERNANDEZ"},  {"O'Brien", "O'BRIEN"},      {"Mbeki", "MBEKI"},
    {"Diallo", "DIALLO"},        {"Mensah", "MENSAH"},        {"Schweinsteiger", "SCHWEINSTEIGER"},
    {"Wójcik", "WOJCIK"},        {"Horváth", "HORVATH"},      {"Lindqvist", "LINDQVIST"},
    {"Costa", "COSTA"},          {"Marković", "MARKOVIC"},    {"García", "GARCIA"},
};

const std::vector<std::string> GivenNames = {
    "José", "Jonas", "Luca", "Marco", "André", "Søren", "Zoltán", "Paweł", "Tomáš", "Emre",
    "Kevin", "David", "Daniel", "Yuto", "Min-jae", "Ahmed", "Kwame", "Iker", "Thiago", "Noël",
};

struct PlayerName {
  std::string stored, shirt;
};

PlayerName InventName() {
  const Surname& surname = dice.Pick(Surnames);
  const std::string& given = dice.Pick(GivenNames);
  // Some players are known by an initial, as the game writes many names.
  std::string front = dice.Percent(30) ? given.substr(0, 1) + "." : given;
  return {front + " " + surname.stored, surname.shirt};
}

// "DE LA CRUZ" -> "De La Cruz": the game's in-game form of its invented names.
std::string TitleCase(const std::u16string& capitals) {
  std::string out;
  bool start = true;
  for (char16_t c : capitals) {
    char letter = static_cast<char>(c);
    if (!start && letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    out += letter;
    start = letter == ' ' || letter == '.' || letter == '-';
  }
  return out;
}

// ---- Nationalities ------------------------------------------------------------------

uint16_t CodeOf(int row) { return static_cast<uint16_t>(Nationalities[row].code & 0xFFFF); }

// Rows that own their code: a player carrying it shows that nationality.
std::vector<int> OwnCodeRows() {
  std::vector<int> rows;
  for (int row = 0; row < NationalityCount; ++row) {
    if (CodeOf(row) == 255) continue;
    bool earlier = false;
    for (int before = 0; before < row && !earlier; ++before) earlier = CodeOf(before) == CodeOf(row);
    if (!earlier) rows.push_back(row);
  }
  return rows;
}

const std::vector<int> NationRows = OwnCodeRows();

// ---- Players ------------------------------------------------------------------------

// How many players of each kind; licensed club players make up the rest.
constexpr int FakeIds = 900, LimitedIds = 1300, LimitedCopies = 150, OtherUnlicensed = 1400, EditedIds = 500,
              VoidIds = 5, UnknownLookedUp = 100;
constexpr int LicensedIds = PlayerCount - (FakeIds + LimitedIds + LimitedCopies + OtherUnlicensed + EditedIds +
                                           VoidIds + RealNameRows + UnknownLookedUp);

struct Sample {
  std::vector<FixturePlayer> players;
  std::vector<uint32_t> licensedIds;  // 0x0000xxxx, for copies and club squads
  std::map<int, std::vector<uint32_t>> idsByNation;
};

FixturePlayer MakePlayer(uint32_t id, const PlayerName& name, uint16_t code) {
  FixturePlayer player;
  player.id = id;
  player.name = name.stored;
  player.shirt = name.shirt;
  player.nationalityCode = code;
  player.height = static_cast<uint8_t>(33 + dice.Below(36));  // 165 to 200 cm
  player.weight = static_cast<uint8_t>(25 + dice.Below(39));  // 55 to 93 kg
  player.age = static_cast<uint8_t>(17 + dice.Below(22));
  player.position = static_cast<uint8_t>(dice.Below(13));
  return player;
}

// Most players carry a known nationality; a few carry a code no row has.
uint16_t RandomCode(int& row) {
  row = dice.Percent(2) ? NationalityNone : dice.Pick(NationRows);
  return row == NationalityNone ? static_cast<uint16_t>(300 + dice.Below(50)) : CodeOf(row);
}

void Add(Sample& sample, uint32_t id, const PlayerName& name, uint16_t code, int row) {
  sample.players.push_back(MakePlayer(id, name, code));
  if (row != NationalityNone) sample.idsByNation[row].push_back(id);
}

void AddInvented(Sample& sample, uint32_t id) {
  int row;
  const uint16_t code = RandomCode(row);
  Add(sample, id, InventName(), code, row);
}

// The players of the game's unlicensed national teams: the shirt carries a
// fake name of the real-name table and the nationality its row names. Some
// of them are national-team versions of licensed club players and share the
// low 16 bits of their ids.
void AddLookedUpPlayers(Sample& sample) {
  uint32_t low = 44000;
  for (int slot = 0; slot < RealNameRows; ++slot) {
    const RealNameRow& row = RealNameTable[slot];
    const std::u16string fake = row.fakeName;
    PlayerName name{TitleCase(fake), std::string(fake.begin(), fake.end())};
    const bool copy = slot % 9 == 4;
    const uint32_t idLow = copy ? dice.Pick(sample.licensedIds) & 0xFFFF : low++;
    const int nation = static_cast<int>(row.nationality);
    Add(sample, 0x00040000 | idLow, name, CodeOf(nation), nation);
  }
  // Players of those teams whose fake names the table does not know.
  for (int k = 0; k < UnknownLookedUp; ++k) {
    const int nation = static_cast<int>(RealNameTable[dice.Below(RealNameRows)].nationality);
    Add(sample, 0x00040000 | low++, InventName(), CodeOf(nation), nation);
  }
}

Sample MakePlayers() {
  Sample sample;
  uint32_t id = 0;
  for (int k = 0; k < LicensedIds; ++k) {
    id += 1 + dice.Below(2);  // ids with the odd gap, all below the looked-up lows
    sample.licensedIds.push_back(id);
  }
  for (uint32_t licensed : sample.licensedIds) AddInvented(sample, licensed);
  for (int k = 0; k < FakeIds; ++k) {
    const uint32_t fake = k < 700 ? 51507 + 6 * k : 57452 + 4 * (k - 700);  // both fake-player ranges
    AddInvented(sample, fake);
  }
  // Ids with a low half of their own, above every licensed and looked-up one.
  uint32_t freeLow = 60000;
  for (int k = 0; k < LimitedIds; ++k) AddInvented(sample, 0x10000000 | freeLow++);
  for (int k = 0; k < OtherUnlicensed; ++k) AddInvented(sample, 0x00020000 | freeLow++);
  for (int k = 0; k < EditedIds; ++k) AddInvented(sample, 0x40000000 | freeLow++);
  for (int k = 0; k < VoidIds; ++k) AddInvented(sample, 0xFFFFFFFF);
  // Limited-licence versions of licensed players.
  for (int k = 0; k < LimitedCopies; ++k) AddInvented(sample, 0x10000000 | dice.Pick(sample.licensedIds));
  AddLookedUpPlayers(sample);

  // The game keeps its players in id order.
  std::stable_sort(sample.players.begin(), sample.players.end(),
                   [](const FixturePlayer& a, const FixturePlayer& b) { return a.id < b.id; });
  return sample;
}

// ---- Teams --------------------------------------------------------------------------

const std::vector<std::string> ClubWords = {
    "Atlético", "Real", "Sporting", "Dynamo", "Olympique", "Racing", "Union", "Inter", "Rapid", "Wanderers",
};
const std::vector<std::string> TownNames = {
    "Nordhafen", "Costa Brava", "Belmonte", "Złotów", "Kaštela", "Ærøby", "Millbrook", "Saint-Étienne-sur-Mer",
    "Porto Alto", "Kingsbridge", "Vålerenga Øst", "Monteverde",
};

bool IsFakeTeamRow(int row) { return TeamNameTable[row].displayName == FakeTeam; }

// Two teams in three take a stored name of the team-name table, so that the
// chooser shows display names; the rest are clubs the table does not know.
std::string TeamName(int team, bool& fictional) {
  fictional = false;
  if (team % 3 != 2) {
    const int row = (team * 7) % TeamNameRows;  // 7 and the row count share no factor: no repeats
    std::string stored;
    if (StoredForm(TeamNameTable[row].storedName, stored)) {
      fictional = IsFakeTeamRow(row);
      return stored;
    }
  }
  std::string name = dice.Pick(ClubWords) + " " + dice.Pick(TownNames);
  return dice.Percent(40) ? "FC " + name : name;
}

// Takes up to `count` ids from the back of `pool`.
std::vector<uint32_t> Take(std::vector<uint32_t>& pool, size_t count) {
  count = std::min(count, pool.size());
  std::vector<uint32_t> ids(pool.end() - static_cast<std::ptrdiff_t>(count), pool.end());
  pool.resize(pool.size() - count);
  return ids;
}

// Squad ids into slots from the first on, with the odd empty slot between
// them, and shirt numbers drawn without repeats.
void FillRoster(FixtureTeam& team, const std::vector<uint32_t>& squad) {
  std::vector<uint8_t> numbers;
  for (uint8_t n = 1; n <= 99; ++n) numbers.push_back(n);
  for (size_t k = numbers.size() - 1; k > 0; --k) std::swap(numbers[k], numbers[dice.Below(static_cast<uint32_t>(k + 1))]);
  uint32_t slot = 0;
  for (size_t k = 0; k < squad.size() && slot < RosterSlots; ++k, ++slot) {
    if (dice.Percent(4) && slot + 1 < RosterSlots) ++slot;  // a gap left by a departed player
    team.slots[slot] = squad[k];
    team.numbers[slot] = numbers[k];
  }
}

std::vector<uint32_t> Shuffled(std::vector<uint32_t> ids) {
  for (size_t k = ids.size(); k > 1; --k) std::swap(ids[k - 1], ids[dice.Below(static_cast<uint32_t>(k))]);
  return ids;
}

std::vector<FixtureTeam> MakeTeams(Sample& sample) {
  std::vector<FixtureTeam> teams(TeamCount);
  std::vector<uint32_t> clubPool = Shuffled(sample.licensedIds);
  std::vector<uint32_t> fakePool;
  for (const FixturePlayer& player : sample.players) {
    if (F_IsFakePlayerID(player.id)) fakePool.push_back(player.id);
  }
  // National teams of the nations with the most players, unlicensed ones first.
  std::vector<int> nations;
  for (const auto& entry : sample.idsByNation) nations.push_back(entry.first);
  std::stable_sort(nations.begin(), nations.end(), [&](int a, int b) {
    return sample.idsByNation[a].size() > sample.idsByNation[b].size();
  });

  for (int t = 0; t < TeamCount; ++t) {
    FixtureTeam& team = teams[t];
    bool fictional;
    team.id = static_cast<uint16_t>(t < NationalTeams ? 1 + t : 100 + 2 * t);
    team.name = TeamName(t, fictional);
    if (t < NationalTeams) {
      FillRoster(team, Take(sample.idsByNation[nations[t % nations.size()]], 23));
    } else if (t % 40 == 39) {
      // A team the game keeps without players.
    } else {
      FillRoster(team, Take(fictional ? fakePool : clubPool, 25 + dice.Below(6)));
    }
  }
  return teams;
}

// ---- Summary ------------------------------------------------------------------------

void PrintSummary(const std::vector<FixturePlayer>& players, const std::vector<FixtureTeam>& teams, size_t bytes) {
  int classes[4] = {};
  int lookedUp = 0;
  for (const FixturePlayer& player : players) {
    ++classes[F_ClassifyPlayerID(player.id)];
    if (F_IsLookedUpPlayerID(player.id)) ++lookedUp;
  }
  int filled = 0;
  for (const FixtureTeam& team : teams) {
    for (uint32_t id : team.slots) filled += id != 0;
  }
  std::printf("%zu players: %d licensed, %d limited licence, %d unlicensed (%d looked up), %d unusable\n",
              players.size(), classes[Licensed], classes[LimitedLicense], classes[Unlicensed], lookedUp,
              classes[Unusable]);
  std::printf("%zu teams, %d filled roster slots of %zu; %zu bytes\n", teams.size(), filled,
              teams.size() * RosterSlots, bytes);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_sample <out-path>\n");
    return 2;
  }
  Sample sample = MakePlayers();
  const std::vector<FixtureTeam> teams = MakeTeams(sample);
  const std::vector<uint8_t> image = BuildOptionFile(sample.players, teams, TailBytes);
  try {
    WriteBytes(argv[1], image);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "make_sample: %s\n", error.what());
    return 1;
  }
  PrintSummary(sample.players, teams, image.size());
  return 0;
}

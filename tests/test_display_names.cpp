// What the lists show for a player or a team: markers by id range, the
// in-game name outside the looked-up range, and the team display names.
#include "fixture.h"

#include "names/name_lookup.h"
#include "names/name_tables.h"
#include "optionfile/image.h"
#include "optionfile/nationalities.h"

#include <gtest/gtest.h>

namespace {

class DisplayNames : public ::testing::Test {
 protected:
  void TearDown() override { F_FreeImages(); }
};

// The first row of nationality `index`, for a real fake name and code.
const RealNameRow& FirstRowOf(uint32_t index) {
  for (const RealNameRow& row : RealNameTable) {
    if (row.fakeName && row.nationality == index) return row;
  }
  throw std::logic_error("no row of that nationality");
}

std::string Ascii(const char16_t* text) { return std::string(text, text + U16Length(text)); }

TEST_F(DisplayNames, IdRangesDecideBetweenMarkerLookupAndInGameName) {
  const RealNameRow& row = FirstRowOf(3);  // nationality 3's game code is 44
  const std::vector<std::pair<uint32_t, std::u16string>> cases = {
      {51506, u"In Game"}, {51507, FakePlayerMarker}, {56316, FakePlayerMarker}, {56317, u"In Game"},
      {57451, u"In Game"}, {57452, FakePlayerMarker}, {58418, FakePlayerMarker}, {58419, u"In Game"},
      {0x40000, row.realName}, {0x4FFFF, row.realName}, {0x50000, u"In Game"}, {0xFFFFFFFF, u"In Game"},
      {0x10000 | 51507, u"In Game"},  // the fake ranges are whole ids, not low halves
  };
  std::vector<FixturePlayer> players;
  for (const auto& c : cases) {
    FixturePlayer player;
    player.id = c.first;
    player.name = "In Game";
    player.shirt = Ascii(row.fakeName);
    player.nationalityCode = 44;
    players.push_back(player);
  }
  InstallImage(BuildOptionFile(players, {}));
  for (size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(std::u16string(F_GetPlayerName(static_cast<uint32_t>(i)).get()), cases[i].second) << cases[i].first;
  }
}

// Index 38 shares its game code with index 26, which comes first: a player of
// that code is of nationality 26, so the rows of 38 are never the answer.
TEST_F(DisplayNames, RowsOfANationalityThatNoCodeReachesAreNeverReturned) {
  const RealNameRow& row = FirstRowOf(38);
  FixturePlayer player;
  player.id = 0x40001;
  player.shirt = Ascii(row.fakeName);
  player.nationalityCode = 198;
  InstallImage(BuildOptionFile({player}, {}));
  ASSERT_EQ(F_GetNationality(0), 26);
  bool heldBy26 = false;
  for (const RealNameRow& other : RealNameTable) {
    heldBy26 |= other.fakeName && other.nationality == 26 && U16Equal(other.fakeName, row.fakeName);
  }
  ASSERT_FALSE(heldBy26) << "pick a fake name of 38 that 26 does not hold";
  EXPECT_EQ(std::u16string(F_GetPlayerName(0).get()), UnknownPlayerMarker);
}

TEST_F(DisplayNames, EveryCallGivesItsOwnBuffer) {
  FixturePlayer fake;
  fake.id = 51507;
  InstallImage(BuildOptionFile({fake}, {}));
  OwnedText first = F_GetPlayerName(0);
  OwnedText second = F_GetPlayerName(0);
  ASSERT_NE(first.get(), second.get());
  first[0] = u'X';
  EXPECT_EQ(std::u16string(second.get()), FakePlayerMarker);
}

TEST_F(DisplayNames, TeamsShowTheirDisplayNameOrTheStoredName) {
  const std::vector<std::pair<std::string, std::u16string>> cases = {
      {"AJAX", u"AJAX (NED)"},
      {"A.C. NITSALOSKIS", u"█FAKE TEAM█"},
      {"A.E.K. ATHENS F.C.", u"AEK ATHENS (GRE)"},
      {"AEK ATHENS FC", u"AEK ATHENS (GRE)"},  // two teams, one display name
      {"LIVERPOOL FC", u"LIVERPOOL (ENG)"},
      {"MERSEYSIDE RED", u"LIVERPOOL (ENG)"},
      {"BR\xC3\x98NDBY IF", u"BRØNDBY (DEN)"},
      {"BRONDBY IF", u"BRØNDBY (DEN)"},
      {"Ajax", u"Ajax"},                        // letter case matters
      {"AJAX ", u"AJAX "},                      // so does a trailing space
      {"", u""},
      {"NO SUCH CLUB", u"NO SUCH CLUB"},
  };
  std::vector<FixtureTeam> teams;
  for (const auto& c : cases) {
    FixtureTeam team;
    team.name = c.first;
    teams.push_back(team);
  }
  InstallImage(BuildOptionFile({}, teams));
  for (size_t t = 0; t < cases.size(); ++t) {
    EXPECT_EQ(std::u16string(F_GetTeamName(static_cast<uint32_t>(t)).get()), cases[t].second) << cases[t].first;
  }
}

}  // namespace

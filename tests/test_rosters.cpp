// Rosters: the slot and team-id accessors, the editable-team rule, and how
// F_LoadTeam shows a roster and resets the roster editing controls.
#include "scenario.h"

#include "app/browse.h"
#include "app/roster_edit.h"
#include "names/name_tables.h"
#include "optionfile/rosters.h"

namespace {

// Builds a fixture player with only its id, name and position set. Every other field keeps
// FixturePlayer's defaults.
FixturePlayer Player(uint32_t id, const std::string& name, uint8_t position = 0) {
  FixturePlayer player;
  player.id = id;
  player.name = name;
  player.position = position;
  return player;
}

// Builds a fixture team with only its team-table id and name set. Its slots stay unset, so the
// roster is empty, as AnEmptyRosterShowsDotsInEveryRow shows with Team(7).
FixtureTeam Team(uint16_t id, const std::string& name = "TEAM") {
  FixtureTeam team;
  team.id = id;
  team.name = name;
  return team;
}

// Gives one row per roster slot by default, so the result compares directly with a whole list as
// Rows returns it.
std::vector<std::u16string> Repeat(const std::u16string& text, size_t count = RosterSlots) {
  return std::vector<std::u16string>(count, text);
}

// This is the text control 330 must show after F_LoadTeam: the team id and the number of filled
// slots, both in decimal. For example, Summary(9, 32) is a full roster of team 9.
std::u16string Summary(uint32_t teamId, uint32_t players) {
  return U16Format(u"球队ID: (%u) 有 (%u) 球员。", {U16Number(teamId), U16Number(players)});
}

class Rosters : public Scenario {};

TEST_F(Rosters, TeamIdComesFromTheTableTheFlagNames) {
  Load({Player(1, "A")}, {Team(700), Team(800)});
  WriteU32(p, OFSize, RosterOffset(1) + RosterIdField, 0xAAAA0801);  // only the low 16 bits are the id
  // With flag 1 the id comes from the team table, and with flag 0 from the roster record's own id
  // field. So after the write, roster 1 reads 0x0801 under flag 0 but still 800 under flag 1,
  // while the untouched roster 0 gives 700 under both.
  EXPECT_EQ(F_GetTeamID(1, 0), 700);
  EXPECT_EQ(F_GetTeamID(0, 0), 700);
  EXPECT_EQ(F_GetTeamID(1, 1), 800);
  EXPECT_EQ(F_GetTeamID(0, 1), 0x0801);
  // Index 2 is past the two rosters, so either flag gives 0xFFFF.
  EXPECT_EQ(F_GetTeamID(1, 2), 0xFFFF);
  EXPECT_EQ(F_GetTeamID(0, 2), 0xFFFF);
  // Rewriting a roster's id field does not change how many rosters are counted.
  EXPECT_EQ(F_CountRosters(), 2u);

  F_LoadTeam(1);  // the summary names the roster's own id, not the team table's
  EXPECT_EQ(Text(330), Summary(0x0801, 0));
}

TEST_F(Rosters, RosterWalkStopsAtTheEndOfAnImageWithoutMarker) {
  Load({Player(1, "A")}, {Team(1), Team(2)});
  WriteU32(p, OFSize, RosterOffset(2) + RosterIdField, 0x12345);  // marker overwritten
  // The record after the old marker does not fit whole in the image, so the walk has to stop at
  // the image end rather than at a marker.
  ASSERT_FALSE(InImage(OFSize, RosterOffset(3), RosterRecordSize));
  EXPECT_EQ(F_CountRosters(), 3u);  // the old marker record is whole; the tail after it is not
}

TEST_F(Rosters, SlotIdsAndShirtNumbersAreReadPerSlot) {
  FixtureTeam team = Team(5);
  team.slots[0] = 0x12345678;
  team.slots[3] = 0x89ABCDEF;
  team.slots[31] = 0xFFFFFFFF;
  team.numbers[3] = 77;
  team.numbers[31] = 255;
  Load({Player(1, "A")}, {team, Team(6)});
  EXPECT_EQ(F_GetTeamPlayerID(0, 0), 0x12345678u);
  EXPECT_EQ(F_GetTeamPlayerID(0, 3), 0x89ABCDEFu);
  EXPECT_EQ(F_GetTeamPlayerID(0, 31), 0xFFFFFFFFu);
  // A slot left unset reads 0.
  EXPECT_EQ(F_GetTeamPlayerID(0, 1), 0u);
  EXPECT_EQ(F_GetTeamPlayerID(0, 256 + 3), 0x89ABCDEFu);  // only the low 8 bits pick the slot
  EXPECT_EQ(F_GetShirtNumber(0, 3), 77);
  EXPECT_EQ(F_GetShirtNumber(0, 31), 255);
  // Shirt numbers wrap on the same 8 bits: 256 + 31 reads slot 31.
  EXPECT_EQ(F_GetShirtNumber(0, 256 + 31), 255);
  // The second team's slots were never set, so each team's slots must come from its own record.
  EXPECT_EQ(F_GetTeamPlayerID(1, 0), 0u);
}

TEST_F(Rosters, FindPlayerGivesTheFirstIndexAmongTheCountedPlayers) {
  // Id 10 appears twice, at indexes 0 and 2, and the search must give the earlier one.
  Load({Player(10, "A"), Player(20, "B"), Player(10, "C"), Player(30, "D")});
  EXPECT_EQ(F_FindPlayer(10), 0);
  EXPECT_EQ(F_FindPlayer(20), 1);
  EXPECT_EQ(F_FindPlayer(30), 3);
  EXPECT_EQ(F_FindPlayer(40), -1);
  PlayersAmount = 3;  // records past the count are not players
  // With the count at 3, index 3 (id 30) lies past it, so the search fails even though the record
  // is still in the image.
  EXPECT_EQ(F_FindPlayer(30), -1);
}

TEST_F(Rosters, OnlyTheEditableTeamsOfferUnregisterAll) {
  std::vector<FixtureTeam> teams;
  // With 223 teams, every index in the cases below, up to 222, names a real team.
  for (uint16_t t = 0; t < 223; ++t) teams.push_back(Team(static_cast<uint16_t>(1000 + t)));
  Load({Player(1, "A")}, teams);
  // The editable indexes are 0-55, 167-189 and 220-221. Each case sits on an edge of one of these
  // ranges, and -1 (no team) is not editable.
  const struct {
    int32_t team;
    bool editable;
  } cases[] = {{0, true},     {55, true},   {56, false},  {166, false}, {167, true},  {189, true},
               {190, false},  {219, false}, {220, true},  {221, true},  {222, false}, {-1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.team);
    EXPECT_EQ(F_IsEditableRosterTeam(c.team), c.editable);
    // F_LoadTeam is skipped for -1, which leaves the lists alone (see
    // NoTeamChosenLeavesTheListsAlone).
    if (c.team < 0) continue;
    UI_Enable(343, !c.editable);  // the opposite of what must come out
    F_LoadTeam(c.team);
    // F_LoadTeam sets 343 from the editable rule, whatever state it held before.
    EXPECT_EQ(UI_IsEnabled(343), c.editable);
    // The team at index t was built with id 1000 + t, so case 167 expects id 1167.
    EXPECT_EQ(Text(330), Summary(1000u + static_cast<uint32_t>(c.team), 0));
  }
}

TEST_F(Rosters, LoadingATeamResetsTheRosterEditing) {
  Load({Player(1, "A")}, {Team(1), Team(2)});
  // Every control is put in the state opposite to what F_LoadTeam must leave, so each check below
  // proves the call changed it.
  for (int id : {341, 342, 343, 344, 335, 334}) UI_Enable(id, true);
  UI_Enable(304, false);
  UI_Enable(330, false);
  UI_SetText(345, u"A picked player");
  UI_SetText(344, u"Change");
  // Add and EnableDisable_LB2 start opposite to the values 1 and 0 that a load must set.
  Add = 0;
  EnableDisable_LB2 = 1;

  F_LoadTeam(1);

  EXPECT_EQ(Text(345), u"");
  // The caption of 344 is reset to 选择, whatever it read before.
  EXPECT_EQ(Text(344), u"选择");
  EXPECT_EQ(Add, 1);
  EXPECT_EQ(EnableDisable_LB2, 0);
  EXPECT_TRUE(UI_IsEnabled(304));
  EXPECT_TRUE(UI_IsEnabled(330));
  for (int id : {341, 342, 344, 335, 334}) EXPECT_FALSE(UI_IsEnabled(id)) << id;
  EXPECT_TRUE(UI_IsEnabled(343));  // team 1 may be edited

  F_LoadTeam(1);  // a team shown again is reset again
  // Rows are replaced, not appended, so a second load still gives 32 rows.
  EXPECT_EQ(UI_ListCount(304), 32);
}

TEST_F(Rosters, AnEmptyRosterShowsDotsInEveryRow) {
  Load({Player(1, "A")}, {Team(7)});
  F_LoadTeam(0);
  // A slot holding id 0 shows "..." in all three lists: position, name and number.
  for (int list : {303, 304, 305}) EXPECT_EQ(Rows(list), Repeat(u"...")) << list;
  // Empty slots are not counted, so the summary says 0 players.
  EXPECT_EQ(Text(330), Summary(7, 0));
}

TEST_F(Rosters, AFullRosterShowsEachSlotsPlayerInSlotOrder) {
  std::vector<FixturePlayer> players;
  FixtureTeam full = Team(9);
  std::vector<std::u16string> positions, names, numbers;
  // Each position byte carries 0xF0 above a value from 0 to 12, and the expected rows use only
  // that value. For example, k = 13 stores 0xF0 and must show GK.
  for (uint32_t k = 0; k < RosterSlots; ++k) {
    // Slot s holds the player at index 31 - s, so that slot order and
    // player order differ.
    players.push_back(Player(100 + k, "P" + std::to_string(k), static_cast<uint8_t>(0xF0 | (k % 13))));
  }
  // These are the abbreviations for position values 0 to 12.
  static const char16_t* const abbreviations[13] = {u"GK", u"CB", u"LB", u"RB", u"DMF", u"CMF", u"LMF",
                                                    u"RMF", u"AMF", u"LWF", u"RWF", u"SS", u"CF"};
  for (uint32_t s = 0; s < RosterSlots; ++s) {
    // Slot s holds player k = 31 - s with shirt number s + 1. For example, slot 0 holds P31, whose
    // position value 31 % 13 = 5 shows CMF, with number 1.
    const uint32_t k = RosterSlots - 1 - s;
    full.slots[s] = 100 + k;
    full.numbers[s] = static_cast<uint8_t>(s + 1);
    positions.push_back(abbreviations[k % 13]);
    names.push_back(U16("P" + std::to_string(k)));
    numbers.push_back(U16Number(s + 1));
  }
  // Team 3 at index 0 stays empty, and the full roster is index 1.
  Load(players, {Team(3), full});
  F_LoadTeam(1);
  EXPECT_EQ(Rows(303), positions);
  EXPECT_EQ(Rows(304), names);
  EXPECT_EQ(Rows(305), numbers);
  // All 32 slots are filled, so the summary counts 32 players.
  EXPECT_EQ(Text(330), Summary(9, 32));

  F_LoadTeam(0);  // showing another roster replaces the rows
  for (int list : {303, 304, 305}) EXPECT_EQ(Rows(list), Repeat(u"...")) << list;
  // The empty roster shown next brings the summary back to 0 players.
  EXPECT_EQ(Text(330), Summary(3, 0));
}

TEST_F(Rosters, ShirtNumbersAreShownAsStored) {
  FixtureTeam team = Team(4);
  const struct {
    uint8_t number;
    std::u16string shown;
  } cases[] = {{0, u"0"}, {255, u"255"}, {9, u"9"}, {99, u"99"}};
  // Slot s takes case s. Each slot holds player 1, so it is filled and its number is shown rather
  // than "...".
  for (uint32_t s = 0; s < 4; ++s) {
    team.slots[s] = 1;
    team.numbers[s] = cases[s].number;
  }
  Load({Player(1, "A")}, {team});
  F_LoadTeam(0);
  // Numbers show in plain decimal without padding, 0 and 255 included.
  for (int s = 0; s < 4; ++s) EXPECT_EQ(UI_ListText(305, s), cases[s].shown) << s;
}

TEST_F(Rosters, OnePlayerInTwoSlotsShowsInBothWithTheirOwnNumbers) {
  FixtureTeam team = Team(4);
  team.slots[2] = team.slots[9] = 55;
  team.numbers[2] = 10;
  team.numbers[9] = 21;
  // Player 54 sits in no slot. Player 55 has position 12, which shows as CF.
  Load({Player(54, "OTHER"), Player(55, "TWICE", 12)}, {team});
  F_LoadTeam(0);
  std::vector<std::u16string> names = Repeat(u"..."), numbers = Repeat(u"..."), positions = Repeat(u"...");
  names[2] = names[9] = u"TWICE";
  positions[2] = positions[9] = u"CF";
  numbers[2] = u"10";
  numbers[9] = u"21";
  EXPECT_EQ(Rows(303), positions);
  EXPECT_EQ(Rows(304), names);
  EXPECT_EQ(Rows(305), numbers);
  // Each slot counts on its own, so one player in two slots gives 2.
  EXPECT_EQ(Text(330), Summary(4, 2));
}

// A slot holding an id that no player record carries keeps its own row, so
// that the rows after it still match their slots, and it counts as filled.
TEST_F(Rosters, ASlotWithAnUnknownIdKeepsItsRow) {
  FixtureTeam team = Team(4);
  team.slots[0] = 1;
  team.slots[1] = 99999;
  team.slots[2] = 2;
  team.numbers[0] = 3;
  team.numbers[1] = 4;
  team.numbers[2] = 5;
  Load({Player(1, "FIRST", 1), Player(2, "SECOND", 2)}, {team});
  F_LoadTeam(0);
  std::vector<std::u16string> positions = Repeat(u"..."), names = Repeat(u"..."), numbers = Repeat(u"...");
  // The unknown id shows "?" as its position and "[id N]" as its name, but still shows its own
  // shirt number.
  positions[0] = u"CB", positions[1] = u"?", positions[2] = u"LB";
  names[0] = u"FIRST", names[1] = u"[id 99999]", names[2] = u"SECOND";
  numbers[0] = u"3", numbers[1] = u"4", numbers[2] = u"5";
  EXPECT_EQ(Rows(303), positions);
  EXPECT_EQ(Rows(304), names);
  EXPECT_EQ(Rows(305), numbers);
  // Three slots are filled, the unknown one included.
  EXPECT_EQ(Text(330), Summary(4, 3));

  PlayersAmount = 1;  // SECOND is now past the counted players: unknown as well
  F_LoadTeam(0);
  // The slot still holds id 2, but with only one counted player it is shown as unknown.
  EXPECT_EQ(UI_ListText(304, 2), u"[id 2]");
  // The unknown row keeps its place, so the list still has all 32 rows.
  EXPECT_EQ(UI_ListCount(304), 32);
}

TEST_F(Rosters, RosterNamesAreDisplayNames) {
  FixtureTeam team = Team(4);
  team.slots[0] = 51507;  // a fake player's id
  team.slots[1] = 0x00001234;
  Load({Player(51507, "INVENTED"), Player(0x00001234, "LICENSED")}, {team});
  F_LoadTeam(0);
  // The fake player's row shows the marker, not its stored name.
  EXPECT_EQ(UI_ListText(304, 0), FakePlayerMarker);
  EXPECT_EQ(UI_ListText(304, 1), u"LICENSED");
}

TEST_F(Rosters, NoTeamChosenLeavesTheListsAlone) {
  Load({Player(1, "A")}, {Team(4)});
  F_LoadTeam(0);
  UI_SetText(344, u"Change");
  // With -1 no team is chosen, so neither the rows of the earlier load nor the caption of 344
  // change.
  F_LoadTeam(-1);
  EXPECT_EQ(UI_ListCount(304), 32);
  EXPECT_EQ(Text(344), u"Change");
}

}  // namespace

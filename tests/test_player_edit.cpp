// The two panel commands that change a player's record, on the in-memory
// main window: applying the real name as in-game name (340) and restoring
// the record from OF2 (346), with the bytes each writes and what each shows
// again afterwards.
#include "edit_test.h"

#include "app/roster_edit.h"

namespace {

constexpr int Alpha = 0, Known = 1, Long = 2;  // player indices = rows of 301 without filter
constexpr int Home = 0;
constexpr int MaxNameCharacters = 22;
constexpr unsigned WarningFlags = 0x2030;  // task-modal warning

// The name bytes the game expects: one byte up to U+007F, two above.
std::vector<uint8_t> StoredForm(const std::u16string& text) {
  std::vector<uint8_t> bytes;
  for (char16_t c : text) {
    if (c < 0x80) {
      bytes.push_back(static_cast<uint8_t>(c));
    } else {
      bytes.push_back(static_cast<uint8_t>(0xC0 | c >> 6));
      bytes.push_back(static_cast<uint8_t>(0x80 | (c & 0x3F)));
    }
  }
  return bytes;
}

bool HasTwoByteCharacter(const char16_t* text) {
  for (; *text; ++text) {
    if (*text >= 0x80 && *text < 0x800) return true;
  }
  return false;
}

// What `image` looks like once player `player`'s name field holds `text`.
void ExpectName(std::vector<uint8_t>& image, uint32_t player, const std::u16string& text) {
  ZeroBytes(image, NameAt(player), 46);
  const std::vector<uint8_t> bytes = StoredForm(text);
  std::copy(bytes.begin(), bytes.end(), image.begin() + NameAt(player));
}

// Alpha is licensed; Known and Long are unlicensed players whose real names
// the table gives: Known's holds an accented letter, Long's is the longest
// of the table (cut to 22 characters, should it be longer). Home holds Known
// in slot 2.
struct PlayerFile {
  const RealNameRow* known = nullptr;
  const RealNameRow* longest = nullptr;
  std::vector<FixturePlayer> players;
  std::vector<FixtureTeam> teams;
  std::vector<uint8_t> Build() const { return BuildOptionFile(players, teams); }
};

PlayerFile MakePlayerFile() {
  PlayerFile file;
  file.known = UsableRealNameRow([](const RealNameRow& row) {
    return HasTwoByteCharacter(row.realName) && U16Length(row.realName) <= MaxNameCharacters;
  });
  size_t longestLength = 0;
  UsableRealNameRow([&](const RealNameRow& row) {
    if (U16Length(row.realName) > longestLength) {
      longestLength = U16Length(row.realName);
      file.longest = &row;
    }
    return false;
  });
  if (!file.known || !file.longest) return file;
  const int alphaNationality = file.known->nationality == 10 ? 13 : 10;
  file.players = {NamedPlayer(0x101, "ALPHA", alphaNationality), RealNamePlayer(0x201, *file.known, "STORED ONE"),
                  RealNamePlayer(0x302, *file.longest, "STORED TWO")};
  FixtureTeam home;
  home.id = 601;
  home.name = "Home Side";
  home.slots[2] = file.players[Known].id;
  home.numbers[2] = 8;
  file.teams = {home};
  return file;
}

const MemBox& LastBox() { return MemUI_Boxes().back(); }

class PlayerEdit : public EditTest {
 protected:
  void SetUp() override {
    EditTest::SetUp();
    file_ = MakePlayerFile();
    ASSERT_NE(file_.known, nullptr);
    ASSERT_NE(file_.longest, nullptr);
  }

  // The option file and a clean copy of it as OF2.
  void OpenWithCleanOF2() {
    original_ = file_.Build();
    OpenFiles(original_, original_);
  }

  // Picks the player in 301 and applies his real name.
  void PickAndApplyRealName(int player) {
    MemUI_Select(301, player);
    ASSERT_TRUE(UI_IsEnabled(340));
    MemUI_Click(340);
  }

  PlayerFile file_;
  std::vector<uint8_t> original_;
};

// ---- Apply real name ------------------------------------------------------------------

struct ApplyCase {
  const char* label;
  int player;
};
// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ApplyCase& c, std::ostream* out) { *out << c.label; }

class RealNameApplied : public PlayerEdit, public ::testing::WithParamInterface<ApplyCase> {};

// The name field takes the real name, at most its first 22 characters;
// nothing else changes, and the lists stay as they were.
TEST_P(RealNameApplied, WritesTheRealNameIntoTheNameFieldOnly) {
  const int player = GetParam().player;
  OpenWithCleanOF2();
  MemUI_Select(302, Home);
  MemUI_Select(301, player);
  const std::u16string realName = Text(307);
  ASSERT_EQ(realName, player == Known ? file_.known->realName : file_.longest->realName);
  const std::u16string applied = realName.substr(0, MaxNameCharacters);
  std::vector<uint8_t> expected = Image();
  ExpectName(expected, static_cast<uint32_t>(player), applied);
  const std::vector<std::u16string> players = Rows(301), roster = Rows(304);
  const std::vector<uint8_t> rosters = RosterTableBytes();

  MemUI_Click(340);

  EXPECT_TRUE(ImageIs(expected));
  EXPECT_EQ(RosterTableBytes(), rosters);
  EXPECT_EQ(Text(308), applied);
  EXPECT_EQ(Text(319), u"NO");  // no longer OF2's record
  EXPECT_EQ(UI_IsEnabled(340), applied != realName);  // a cut name still differs from the real one
  EXPECT_EQ(Rows(301), players);
  EXPECT_EQ(Rows(304), roster);
  EXPECT_TRUE(MemUI_Boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(PlayerEdit, RealNameApplied,
                         ::testing::Values(ApplyCase{"AccentedName", Known}, ApplyCase{"LongestName", Long}),
                         [](const ::testing::TestParamInfo<ApplyCase>& info) { return std::string(info.param.label); });

// 22 characters of two bytes each take 44 of the 46 bytes; the last two
// stay zero, so the name keeps its terminator. The table has no such name,
// so the text in 307 is made of the table's own two-byte letters.
TEST_F(PlayerEdit, TwentyTwoTwoByteCharactersLeaveTheLastTwoBytesZero) {
  std::u16string letters;
  for (int k = 0; k < RealNameRows && letters.size() < 30; ++k) {
    for (const char16_t* c = RealNameTable[k].realName; c && *c && letters.size() < 30; ++c) {
      if (*c >= 0x80 && *c < 0x800) letters += *c;
    }
  }
  ASSERT_EQ(letters.size(), 30u);
  OpenWithCleanOF2();
  MemUI_Select(301, Known);
  ASSERT_TRUE(UI_IsEnabled(340));
  UI_SetText(307, letters);
  std::vector<uint8_t> expected = Image();
  ExpectName(expected, Known, letters.substr(0, MaxNameCharacters));

  MemUI_Click(340);

  EXPECT_TRUE(ImageIs(expected));
  EXPECT_EQ(p[NameAt(Known) + 43], expected[NameAt(Known) + 43]);
  EXPECT_NE(p[NameAt(Known) + 43], 0);
  EXPECT_EQ(p[PlayerAt(Known) + 90], 0);
  EXPECT_EQ(p[PlayerAt(Known) + 91], 0);
  EXPECT_EQ(Text(308), letters.substr(0, MaxNameCharacters));
}

// ---- Restore from OF2 -------------------------------------------------------------------

TEST_F(PlayerEdit, RestoreAfterApplyGivesBackTheNameOfOF2) {
  OpenWithCleanOF2();
  PickAndApplyRealName(Known);
  ASSERT_EQ(Text(319), u"NO");
  const std::vector<uint8_t> rosters = RosterTableBytes();

  MemUI_Click(346);

  EXPECT_TRUE(ImageIs(original_));
  EXPECT_EQ(RosterTableBytes(), rosters);
  EXPECT_EQ(Text(308), u"STORED ONE");
  EXPECT_EQ(Text(319), u"YES");
  EXPECT_TRUE(UI_IsEnabled(340));  // the real name may be applied again
  EXPECT_TRUE(MemUI_Boxes().empty());
}

// The file's record has lost its shirt name, so the table no longer knows
// him; OF2's record brings it back. Everything showing him follows: his
// row of 301, his roster row, the panel; a pending swap ends.
TEST_F(PlayerEdit, RestoreShowsTheRestoredPlayerEverywhere) {
  const std::vector<uint8_t> of2 = file_.Build();
  file_.players[Known].shirt = "NOBODYKNOWS";
  file_.players[Known].age = 33;
  OpenFiles(file_.Build(), of2);
  MemUI_Select(302, Home);
  ASSERT_EQ(UI_ListText(301, Known), UnknownPlayerMarker);
  MemUI_Select(304, 2);
  MemUI_Click(344);
  ASSERT_EQ(Text(344), u"Change");
  std::vector<uint8_t> expected = Image();
  std::copy(of2.begin() + PlayerAt(Known), of2.begin() + PlayerAt(Known) + 108, expected.begin() + PlayerAt(Known));
  const std::vector<uint8_t> rosters = RosterTableBytes();

  MemUI_Click(346);

  const std::u16string realName = file_.known->realName;
  EXPECT_TRUE(ImageIs(expected));
  EXPECT_EQ(RosterTableBytes(), rosters);
  EXPECT_EQ(UI_ListText(301, Known), realName);
  EXPECT_EQ(UI_ListCount(301), 3);
  EXPECT_EQ(UI_ListText(304, 2), realName);
  EXPECT_EQ(Text(307), realName);
  EXPECT_EQ(Text(311), u"25");
  EXPECT_EQ(Text(319), u"YES");
  EXPECT_EQ(Text(344), u"选择");
  EXPECT_EQ(Add, 1);
}

// The file's record carries another id, so his roster slot finds nobody;
// OF2's record brings his id back, and the roster finds him by it at once,
// while the id he had names nobody any more.
TEST_F(PlayerEdit, RestoreBringingBackHisIdShowsHimInHisRosterSlotAgain) {
  const std::vector<uint8_t> of2 = file_.Build();
  const uint32_t id = file_.players[Known].id, strayId = id + 0x10;
  file_.players[Known].id = strayId;
  OpenFiles(file_.Build(), of2);
  MemUI_Select(302, Home);
  ASSERT_EQ(UI_ListText(304, 2), U16Format(u"[id %u]", {U16Number(id)}));
  ASSERT_EQ(F_FindPlayer(strayId), Known);
  MemUI_Select(301, Known);

  MemUI_Click(346);

  EXPECT_EQ(UI_ListText(304, 2), file_.known->realName);
  EXPECT_EQ(F_FindPlayer(id), Known);
  EXPECT_EQ(F_FindPlayer(strayId), -1);
}

TEST_F(PlayerEdit, RestoreUnderAFilterThatHidesThePlayerLeavesTheListAlone) {
  OpenWithCleanOF2();
  PickAndApplyRealName(Known);
  MemUI_Select(300, F_GetNationality(Alpha));
  ASSERT_EQ(Rows(301), std::vector<std::u16string>{u"ALPHA"});
  const std::vector<std::u16string> listed = Rows(301);

  MemUI_Click(346);

  EXPECT_TRUE(ImageIs(original_));
  EXPECT_EQ(Rows(301), listed);
  EXPECT_EQ(Text(308), u"STORED ONE");
}

// A restored record may bring another nationality, so that the filter no
// longer lists the player (or lists him now): the rows after his would then
// lead to other players than they name. The list is made again under the
// same filter.
TEST_F(PlayerEdit, RestoreThatChangesTheNationalityListsAgainUnderTheFilter) {
  file_.players[Alpha].nationalityCode = file_.players[Known].nationalityCode;
  PlayerFile clean = file_;
  clean.players[Known].nationalityCode = file_.players[Long].nationalityCode == file_.players[Known].nationalityCode
                                             ? file_.players[Known].nationalityCode + 1
                                             : file_.players[Long].nationalityCode;
  OpenFiles(file_.Build(), clean.Build());
  MemUI_Select(300, F_GetNationality(Known));
  ASSERT_EQ(UI_ListCount(301), 2);
  MemUI_Select(301, 1);
  ASSERT_EQ(CurrentPlayer, Known);

  MemUI_Click(346);

  EXPECT_NE(F_GetNationality(Known), F_GetNationality(Alpha));
  EXPECT_EQ(Rows(301), std::vector<std::u16string>{u"ALPHA"});
  EXPECT_FALSE(UI_IsEnabled(341));  // the list's choice went with the old rows
  MemUI_Select(301, 0);
  EXPECT_EQ(CurrentPlayer, Alpha);
  EXPECT_EQ(Text(308), u"ALPHA");
}

TEST_F(PlayerEdit, RestoreWithNoTeamChosenLeavesTheRosterListsEmptyAndDisabled) {
  OpenWithCleanOF2();
  PickAndApplyRealName(Known);
  ASSERT_EQ(UI_GetSel(302), -1);

  MemUI_Click(346);

  EXPECT_TRUE(ImageIs(original_));
  EXPECT_FALSE(UI_IsEnabled(304));
  for (int list : {303, 304, 305}) EXPECT_EQ(UI_ListCount(list), 0) << list;
  EXPECT_EQ(Text(319), u"YES");
}

// OF2 only counts when it holds the whole record. An OF2 this short cannot
// be opened through the menu (it lacks the tables), so it is put in place
// directly, as a stand-in for any OF2 that ends inside the record.
struct ShortOF2Case {
  const char* label;
  int32_t sizeAfterRecord;  // OF2's size minus the offset just past the record
  bool restored;
};
// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ShortOF2Case& c, std::ostream* out) { *out << c.label; }

class ShortOF2 : public PlayerEdit, public ::testing::WithParamInterface<ShortOF2Case> {};

TEST_P(ShortOF2, RestoresOnlyAWholeRecord) {
  const ShortOF2Case& c = GetParam();
  OpenWithCleanOF2();
  std::vector<uint8_t> of2 = original_;
  of2.resize(static_cast<size_t>(static_cast<int32_t>(PlayerAt(Known) + 108) + c.sizeAfterRecord));
  InstallOF2(of2);
  PickAndApplyRealName(Known);
  ASSERT_TRUE(UI_IsEnabled(346));
  const WindowState before = CaptureWindow();

  MemUI_Click(346);

  if (c.restored) {
    EXPECT_TRUE(ImageIs(original_));
    EXPECT_TRUE(MemUI_Boxes().empty());
    return;
  }
  EXPECT_EQ(FirstDifference(before, CaptureWindow()), "");
  ASSERT_EQ(MemUI_Boxes().size(), 1u);
  EXPECT_FALSE(LastBox().owned);
  EXPECT_EQ(LastBox().text, u"The OF2 file has no record for this player, so it cannot be restored.");
  EXPECT_EQ(LastBox().caption, u"ZELT Editor");
  EXPECT_EQ(LastBox().flags, WarningFlags);
}

INSTANTIATE_TEST_SUITE_P(PlayerEdit, ShortOF2,
                         ::testing::Values(ShortOF2Case{"EndsOneByteShort", -1, false},
                                           ShortOF2Case{"EndsInsideTheName", -60, false},
                                           ShortOF2Case{"EndsWithTheRecord", 0, true}),
                         [](const ::testing::TestParamInfo<ShortOF2Case>& info) { return std::string(info.param.label); });

// An OF2 whose player table ends before the shown player holds no record of
// him: what lies there is its end marker, whose id of 0 would end the edited
// file's player table at him.
TEST_F(PlayerEdit, RestoreRefusesAPlayerPastTheEndOfOF2sPlayers) {
  PlayerFile shorter = file_;
  shorter.players.resize(Known);
  OpenFiles(file_.Build(), shorter.Build());
  MemUI_Select(301, Known);
  ASSERT_TRUE(UI_IsEnabled(346));
  const std::vector<uint8_t> image = Image();

  MemUI_Click(346);

  EXPECT_TRUE(ImageIs(image));
  EXPECT_EQ(F_CountPlayers(), 3);
  ASSERT_EQ(MemUI_Boxes().size(), 1u);
  EXPECT_EQ(LastBox().text, u"The OF2 file has no record for this player, so it cannot be restored.");
}

// The panel leaves 346 as it was for a licensed player, so one shown right
// after an unlicensed one can be restored too.
TEST_F(PlayerEdit, LicensedPlayerShownAfterAnUnlicensedOneCanBeRestored) {
  const std::vector<uint8_t> of2 = file_.Build();
  file_.players[Alpha].age = 30;
  OpenFiles(file_.Build(), of2);
  MemUI_Select(301, Known);
  MemUI_Select(301, Alpha);
  ASSERT_TRUE(UI_IsEnabled(346));
  ASSERT_EQ(Text(319), u"NO");
  std::vector<uint8_t> expected = Image();
  std::copy(of2.begin() + PlayerAt(Alpha), of2.begin() + PlayerAt(Alpha) + 108, expected.begin() + PlayerAt(Alpha));

  MemUI_Click(346);

  EXPECT_TRUE(ImageIs(expected));
  EXPECT_EQ(Text(311), u"25");
  EXPECT_EQ(Text(319), u"YES");
}

}  // namespace

// The player file and the players list: their exact bytes, which players
// the list leaves out, the save dialogs, and what a failed write leaves.
#include "app/control_table.h"
#include "app/dispatch.h"
#include "editor_window.h"
#include "file_faults.h"
#include "fixture.h"
#include "names/name_lookup.h"
#include "optionfile/exports.h"
#include "optionfile/image.h"
#include "optionfile/nationalities.h"
#include "optionfile/player_panel.h"
#include "platform/file.h"
#include "platform/ui_memory.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Command id of the Export Player button, also passed straight to App_OnCommand.
constexpr int ExportButton = 320;
// The dialog tests compare the flags to this exact value.
constexpr unsigned ExportDialogFlags = 0x2 | 0x800 | 0x80000;  // overwrite prompt, path must exist, explorer

// Gives every player the shirt text "SHIRT" unless the test needs a particular one.
FixturePlayer Player(uint32_t id, const std::string& name, const std::string& shirt = "SHIRT") {
  return MakeFixturePlayer(id, name, shirt);
}

// The bytes a UTF-16LE file holding `text` must have.
std::vector<uint8_t> Utf16Le(const std::u16string& text) {
  // Writes each code unit low byte first, so u'é' (0x00E9) becomes E9 00 and '\n' becomes 0A 00.
  std::vector<uint8_t> bytes;
  for (char16_t unit : text) {
    bytes.push_back(static_cast<uint8_t>(unit & 0xFF));
    bytes.push_back(static_cast<uint8_t>(unit >> 8));
  }
  return bytes;
}

std::u16string Line(const std::string& name, const std::string& shirt, uint32_t id) {
  // One expected list line: the name and the shirt in quotes, the id in decimal, then CRLF.
  // ("ABC", "ABC", 4096) gives 18 code units, which are the 36 bytes checked below.
  return U16("\"" + name + "\",\"" + shirt + "\"," + std::to_string(id) + "\r\n");
}

std::u16string DisplayName(int32_t index) {
  // Copies the owned name into a u16string before the OwnedText is freed at the end of the call.
  OwnedText name = F_GetPlayerName(static_cast<uint32_t>(index));
  return name.get();
}

std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> names;
  // Lists only the top level of the folder. The tests use it to prove that no temporary file is
  // left next to the target.
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  return names;
}

class ExportTest : public ::testing::Test {
 protected:
  // SetUp and TearDown both reset fault injection (-1 lets every write succeed), the images,
  // PlayersAmount and CurrentPlayer. A failing test therefore cannot leave a fault or a player
  // behind for the next test.
  void SetUp() override {
    StartEditorWindow();
    File_FailAfter(-1);
    F_FreeImages();
    PlayersAmount = 0;
    CurrentPlayer = 0;
  }
  void TearDown() override {
    File_FailAfter(-1);
    F_FreeImages();
    PlayersAmount = 0;
    CurrentPlayer = 0;
  }

  void Install(const std::vector<FixturePlayer>& players) { InstallImage(BuildOptionFile(players, {})); }
  // The export button and menu item as an open file with a shown player has them.
  static void EnableExportCommands() {
    UI_Enable(ExportButton, true);
    UI_EnableMenuItem(MenuExportList, true);
  }
  // F_SaveFile mode 2 writes the current player's record and mode 3 the players list. Each returns
  // whether the write succeeded.
  bool ExportPlayer(const std::string& path) { return F_SaveFile(2, U16(path).c_str()); }
  bool ExportList(const std::string& path) { return F_SaveFile(3, U16(path).c_str()); }

  // The one message shown, checked whole.
  void ExpectOnlyBox(const std::u16string& text, const std::u16string& caption, unsigned icon) {
    // Requires exactly one box, task-modal with the given icon and without an owner window.
    ASSERT_EQ(MemUI_Boxes().size(), 1u);
    const MemBox& box = MemUI_Boxes()[0];
    EXPECT_EQ(box.text, text);
    EXPECT_EQ(box.caption, caption);
    EXPECT_EQ(box.flags, UiMbTaskModal | icon);
    EXPECT_FALSE(box.owned);
  }
  void ExpectDenied(const std::string& path) {
    ExpectOnlyBox(U16("Access to " + path + " was denied."), u"ZELT Editor", UiMbIconWarning);
  }

  // Every path a test writes lies under this folder, so FilesIn(dir.Root()) sees only that test's
  // files.
  TempDir dir;
};

// ---- The player file ----------------------------------------------------------

TEST_F(ExportTest, PlayerFileIsTheCurrentRecordAsHeldInTheImage) {
  Install({Player(101, "FIRST"), Player(102, "SECOND"), Player(103, "THIRD")});
  // The byte is changed only in the in-memory image p, and the snapshot is taken after the change.
  // The export must therefore copy memory, not a file on disk.
  CurrentPlayer = 1;
  p[PlayerOffset(1) + 20] ^= 0xFF;  // an edit not yet saved goes into the export
  const std::vector<uint8_t> record(p + PlayerOffset(1), p + PlayerOffset(1) + PlayerRecordSize);

  ASSERT_TRUE(ExportPlayer(dir.Path("second.PES14_Player")));
  const std::vector<uint8_t> written = ReadBytes(dir.Path("second.PES14_Player"));
  EXPECT_EQ(written.size(), 108u);
  EXPECT_EQ(written, record);
  // Id 102 fits in one byte, so the first byte of the record is 102 itself.
  EXPECT_EQ(written[0], 102) << "byte 0 is the low byte of the little-endian id";
  ExpectOnlyBox(u"Player SECOND succesfully exported", u"Export Player", UiMbIconInformation);
}

TEST_F(ExportTest, PlayerMessageNamesThePlayerAsDisplayed) {
  // A looked-up player under a nationality the table knows him by: the
  // message carries the display name, not the stored in-game name.
  FixturePlayer looked = Player(0x40001, "STORED", "RAMANEL");
  // Id 0x40001 falls in the looked-up range, so with this nationality the shown name comes from
  // the name table and the ASSERT below shows it differs from the stored one.
  looked.nationalityCode = static_cast<uint16_t>(Nationalities[6].code);
  Install({Player(1, "OTHER"), looked});
  CurrentPlayer = 1;
  const std::u16string shown = DisplayName(1);
  ASSERT_NE(shown, u"STORED");

  ASSERT_TRUE(ExportPlayer(dir.Path("p.PES14_Player")));
  ExpectOnlyBox(u"Player " + shown + u" succesfully exported", u"Export Player", UiMbIconInformation);
}

TEST_F(ExportTest, PlayerFileReplacesAnExistingFileWhole) {
  Install({Player(7, "SEVEN")});
  // The old file holds 500 bytes. After the export only the 108-byte record is left, so the write
  // truncates the file rather than overwriting its start.
  WriteBytes(dir.Path("old"), std::vector<uint8_t>(500, 0xAB));
  ASSERT_TRUE(ExportPlayer(dir.Path("old")));
  EXPECT_EQ(ReadBytes(dir.Path("old")), std::vector<uint8_t>(p + PlayerOffset(0), p + PlayerOffset(0) + 108));
  EXPECT_EQ(FilesIn(dir.Root()), std::vector<std::string>{"old"}) << "no temporary file is left behind";
}

// ---- The players list -----------------------------------------------------------

TEST_F(ExportTest, ListLineForId4096IsExactly36Bytes) {
  // The expected bytes start directly with the quote, with no byte-order mark, and every character
  // takes two bytes.
  Install({Player(4096, "ABC", "ABC")});
  ASSERT_TRUE(ExportList(dir.Path("list.csv")));
  const std::vector<uint8_t> expected = {
      '"', 0, 'A', 0, 'B', 0, 'C', 0, '"', 0, ',', 0, '"', 0, 'A', 0, 'B', 0,
      'C', 0, '"', 0, ',', 0, '4', 0, '0', 0, '9', 0, '6', 0, '\r', 0, '\n', 0};
  EXPECT_EQ(ReadBytes(dir.Path("list.csv")), expected);
  ExpectOnlyBox(u"Players List successfully saved", u"Export Players List", UiMbIconInformation);
}

TEST_F(ExportTest, ListWritesNamesUnescapedAndWidensShirtBytes) {
  // The name bytes are UTF-8, so "éT\xC3\x89" becomes U+00E9 T U+00C9. Each shirt byte becomes the
  // code unit of the same value, so 0xE9 and 0xFF give U+00E9 and U+00FF.
  Install({
      Player(1, "", "EMPTY"),                        // empty in-game name
      Player(2, "A\"B,C", "Q\"R,S"),                 // quotes and commas go out unchanged
      Player(3, "\xC3\xA9T\xC3\x89", "\xE9\xFF"),   // two-byte name; shirt bytes of 0x80 and more
      Player(4, "LONG", "ABCDEFGHIJKLMNOP"),         // 16 shirt bytes without a zero
  });
  ASSERT_TRUE(ExportList(dir.Path("list.csv")));
  const std::u16string expected = Line("", "EMPTY", 1) + Line("A\"B,C", "Q\"R,S", 2) +
                                  u"\"\u00E9T\u00C9\",\"\u00E9\u00FF\",3\r\n" +
                                  Line("LONG", "ABCDEFGHIJKLMNOP", 4);
  const std::vector<uint8_t> written = ReadBytes(dir.Path("list.csv"));
  EXPECT_EQ(written, Utf16Le(expected));
  ASSERT_GE(written.size(), 6u);
  EXPECT_EQ(std::vector<uint8_t>(written.begin(), written.begin() + 6), Utf16Le(u"\"\",")) << "no byte-order mark";
}

TEST_F(ExportTest, ListLeavesOutEmptyFakeAndLookedUpIds) {
  struct Case {
    uint32_t id;
    bool listed;
  };
  // The cases sit on both sides of each left-out range: 0xFFFFFFFF, 51507..56316, 57452..58418 and
  // 0x40000..0x4FFFF. Ids such as 0x10000005 and 0x40000007 are listed, because the whole id is
  // compared.
  const Case cases[] = {
      {0xFFFFFFFF, false}, {51506, true},       {51507, false},      {56316, false},
      {56317, true},       {57451, true},       {57452, false},      {58418, false},
      {58419, true},       {0x3FFFF, true},     {0x40000, false},    {0x4ABCD, false},
      {0x4FFFF, false},    {0x50000, true},     {0x5FFFF, true},     {0x10000005, true},
      {0x40000007, true},  {0xFFFFFFFE, true},
  };
  std::vector<FixturePlayer> players;
  std::u16string expected;
  for (size_t k = 0; k < std::size(cases); ++k) {
    const std::string name = "P" + std::to_string(k);
    players.push_back(Player(cases[k].id, name, "S" + std::to_string(k)));
    if (cases[k].listed) expected += Line(name, "S" + std::to_string(k), cases[k].id);
  }
  // An id-0 record inside the counted range is left out too.
  players.push_back(Player(0, "ZERO"));
  // A record after the id-0 one is still listed, so id 0 is skipped rather than taken as the end
  // of the table.
  players.push_back(Player(99, "AFTER", "A"));
  Install(players);
  // Sets the count to every record built, including ZERO and AFTER, so that both fall inside the
  // counted range.
  PlayersAmount = static_cast<int32_t>(players.size());
  expected += Line("AFTER", "A", 99);

  ASSERT_TRUE(ExportList(dir.Path("list.csv")));
  EXPECT_EQ(ReadBytes(dir.Path("list.csv")), Utf16Le(expected));
}

TEST_F(ExportTest, ListOfNobodyIsAnEmptyFileAndStillReportsSuccess) {
  // In both images nothing is written, and the earlier three-byte file is truncated to zero bytes.
  const std::vector<std::vector<FixturePlayer>> images = {
      {},                                                                        // no player at all
      {Player(51507, "FAKE"), Player(0x40000, "LOOKED"), Player(0xFFFFFFFF, "X")},  // only left-out ones
  };
  for (const auto& players : images) {
    SCOPED_TRACE(players.size());
    MemUI_ClearBoxes();
    Install(players);
    WriteBytes(dir.Path("list.csv"), {1, 2, 3});
    ASSERT_TRUE(ExportList(dir.Path("list.csv")));
    EXPECT_TRUE(ReadBytes(dir.Path("list.csv")).empty());
    ExpectOnlyBox(u"Players List successfully saved", u"Export Players List", UiMbIconInformation);
  }
}

// ---- Commands and dialogs ---------------------------------------------------------

TEST_F(ExportTest, ExportButtonAsksWithThePlayersDisplayName) {
  // Name lookup gives the player a display name different from "STORED". The dialog must offer
  // that name as the file name, and the success box must use it too.
  FixturePlayer looked = Player(0x40002, "STORED", "RAMANEL");
  looked.nationalityCode = static_cast<uint16_t>(Nationalities[81].code);
  Install({Player(5, "FIVE"), looked});
  CurrentPlayer = 1;
  EnableExportCommands();
  MemUI_QueueFileChoice(U16(dir.Path("chosen.PES14_Player")));

  App_OnCommand(ExportButton);

  ASSERT_EQ(MemUI_FileDialogs().size(), 1u);
  const MemFileDialog& dialog = MemUI_FileDialogs()[0];
  EXPECT_TRUE(dialog.save);
  EXPECT_EQ(dialog.title, u"Export Player");
  EXPECT_EQ(dialog.filter[0], u"PES2014 Player");
  EXPECT_EQ(dialog.filter[1], u"*.PES14_Player");
  EXPECT_EQ(dialog.filter[2], u"");
  EXPECT_EQ(dialog.defaultExtension, u"PES14_Player");
  EXPECT_EQ(dialog.flags, ExportDialogFlags);
  EXPECT_EQ(dialog.initialName, DisplayName(1));
  EXPECT_NE(dialog.initialName, u"STORED");
  EXPECT_EQ(ReadBytes(dir.Path("chosen.PES14_Player")),
            std::vector<uint8_t>(p + PlayerOffset(1), p + PlayerOffset(1) + 108));
  ExpectOnlyBox(u"Player " + DisplayName(1) + u" succesfully exported", u"Export Player", UiMbIconInformation);
}

TEST_F(ExportTest, ExportListMenuAsksWithItsOwnSettings) {
  // The list dialog uses its own title, filter, extension and fixed initial name, but the same
  // flags as the player dialog.
  Install({Player(4096, "ABC", "ABC")});
  EnableExportCommands();
  MemUI_QueueFileChoice(U16(dir.Path("chosen.csv")));

  App_OnCommand(MenuExportList);

  ASSERT_EQ(MemUI_FileDialogs().size(), 1u);
  const MemFileDialog& dialog = MemUI_FileDialogs()[0];
  EXPECT_TRUE(dialog.save);
  EXPECT_EQ(dialog.title, u"Export Players List");
  EXPECT_EQ(dialog.filter[0], u"PES2014 Players List");
  EXPECT_EQ(dialog.filter[1], u"*.csv");
  EXPECT_EQ(dialog.filter[2], u"");
  EXPECT_EQ(dialog.defaultExtension, u"csv");
  EXPECT_EQ(dialog.flags, ExportDialogFlags);
  EXPECT_EQ(dialog.initialName, u"PES2014 Players List");
  EXPECT_EQ(ReadBytes(dir.Path("chosen.csv")), Utf16Le(Line("ABC", "ABC", 4096)));
  ExpectOnlyBox(u"Players List successfully saved", u"Export Players List", UiMbIconInformation);
}

TEST_F(ExportTest, CancelledDialogWritesNothing) {
  // Each of the two dialogs is cancelled. Two dialogs were shown, yet the folder stays empty and
  // no box appears.
  Install({Player(4096, "ABC", "ABC")});
  EnableExportCommands();
  for (int command : {ExportButton, static_cast<int>(MenuExportList)}) {
    SCOPED_TRACE(command);
    MemUI_QueueFileCancel();
    App_OnCommand(command);
  }
  EXPECT_EQ(MemUI_FileDialogs().size(), 2u);
  EXPECT_TRUE(FilesIn(dir.Root()).empty());
  EXPECT_TRUE(MemUI_Boxes().empty());
}

// ---- Failed writes ----------------------------------------------------------------

// Steps of a write: begin, one write per piece, commit. A failure at any of
// them keeps the existing file as it was and shows only the denial.
TEST_F(ExportTest, FailedPlayerFileWriteKeepsTheOldFile) {
  // File_FailAfter(n) lets n steps succeed and fails the next one. With 0, 1 and 2 the begin, the
  // record's write and the commit fail in turn.
  Install({Player(7, "SEVEN")});
  const std::vector<uint8_t> old(300, 0x5A);
  for (int okSteps : {0, 1, 2}) {  // begin, the record's write, commit
    SCOPED_TRACE(okSteps);
    MemUI_ClearBoxes();
    WriteBytes(dir.Path("old.PES14_Player"), old);
    File_FailAfter(okSteps);
    EXPECT_FALSE(ExportPlayer(dir.Path("old.PES14_Player")));
    EXPECT_EQ(ReadBytes(dir.Path("old.PES14_Player")), old);
    ExpectDenied(dir.Path("old.PES14_Player"));
    EXPECT_EQ(FilesIn(dir.Root()), std::vector<std::string>{"old.PES14_Player"});
  }
}

TEST_F(ExportTest, FailedListWriteKeepsTheOldFile) {
  // The fake id 51507 is left out, so the list has two lines. The write then takes four steps, and
  // okSteps 0 to 3 fail each of them in turn.
  Install({Player(1, "ONE"), Player(51507, "FAKE"), Player(2, "TWO")});
  const std::vector<uint8_t> old = Utf16Le(u"an older list\r\n");
  // begin, first line, second line, commit: the list writes each line on its own.
  for (int okSteps : {0, 1, 2, 3}) {
    SCOPED_TRACE(okSteps);
    MemUI_ClearBoxes();
    WriteBytes(dir.Path("old.csv"), old);
    File_FailAfter(okSteps);
    EXPECT_FALSE(ExportList(dir.Path("old.csv")));
    EXPECT_EQ(ReadBytes(dir.Path("old.csv")), old);
    ExpectDenied(dir.Path("old.csv"));
    EXPECT_EQ(FilesIn(dir.Root()), std::vector<std::string>{"old.csv"});
  }
}

TEST_F(ExportTest, MissingFolderIsDeniedWithThePath) {
  // No fault is injected: the folder simply does not exist. Both exports fail, and the denial
  // names the full path asked for.
  Install({Player(1, "ONE")});
  const std::string player = dir.Path("missing/p.PES14_Player");
  EXPECT_FALSE(ExportPlayer(player));
  ExpectDenied(player);

  MemUI_ClearBoxes();
  const std::string list = dir.Path("missing/list.csv");
  EXPECT_FALSE(ExportList(list));
  ExpectDenied(list);
}

}  // namespace

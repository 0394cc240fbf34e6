// Loading and saving the option file image, its layout walks, and the
// player id classes.
#include "editor_window.h"
#include "file_faults.h"
#include "fixture.h"
#include "optionfile/image.h"
#include "platform/file.h"
#include "platform/ui_memory.h"

#include <filesystem>
#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

std::vector<uint8_t> SmallFile(uint32_t firstId = 100) {
  FixturePlayer a;
  a.id = firstId;
  a.name = "ALPHA";
  FixturePlayer b;
  b.id = 0x10000 + 5;
  b.name = "BETA";
  FixtureTeam team;
  team.id = 7;
  team.name = "AJAX";
  return BuildOptionFile({a, b}, {team, team});
}

class ImageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartEditorWindow();
    F_FreeImages();
    PlayersAmount = 0;
  }
  void TearDown() override {
    File_FailAfter(-1);
    F_FreeImages();
  }
  bool Load(unsigned mode, const std::string& path) { return F_LoadFile(mode, U16(path).c_str()); }
  bool Save(const std::string& path) { return F_SaveFile(1, U16(path).c_str()); }
  TempDir dir;
};

TEST_F(ImageTest, LoadThenSaveWithoutEditIsByteIdentical) {
  const auto original = SmallFile();
  WriteBytes(dir.Path("in.bin"), original);
  ASSERT_TRUE(Load(1, dir.Path("in.bin")));
  EXPECT_EQ(OFSize, original.size());
  EXPECT_EQ(UI_GetText(323, 300), U16(dir.Path("in.bin")));
  EXPECT_TRUE(MemUI_Boxes().empty()) << "an option file load shows no message of its own";

  ASSERT_TRUE(Save(dir.Path("out.bin")));
  EXPECT_EQ(ReadBytes(dir.Path("out.bin")), original);
  ASSERT_EQ(MemUI_Boxes().size(), 1u);
  EXPECT_EQ(MemUI_Boxes()[0].text, u"OF successfully saved");
  EXPECT_EQ(MemUI_Boxes()[0].caption, u"Save OF");
  EXPECT_EQ(MemUI_Boxes()[0].flags, unsigned(UiMbTaskModal | UiMbIconInformation));
  EXPECT_FALSE(MemUI_Boxes()[0].owned);
}

TEST_F(ImageTest, SaveOverTheOpenedFileReplacesIt) {
  WriteBytes(dir.Path("in.bin"), SmallFile());
  ASSERT_TRUE(Load(1, dir.Path("in.bin")));
  p[PlayerOffset(0) + 20] ^= 0xFF;  // an edit
  ASSERT_TRUE(Save(dir.Path("in.bin")));
  const auto saved = ReadBytes(dir.Path("in.bin"));
  EXPECT_EQ(saved, std::vector<uint8_t>(p, p + OFSize));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Root()), std::filesystem::directory_iterator()), 1)
      << "no temporary file is left behind";
}

TEST_F(ImageTest, RefusedFilesLeaveThePreviousImageLoaded) {
  const auto good = SmallFile();
  auto noPlayerEnd = good;
  noPlayerEnd.resize(PlayerOffset(1) + 50);  // cut inside the player table
  auto noTeamEnd = good;
  noTeamEnd.resize(TeamOffset(1));           // the team table's marker is missing
  auto noRosterEnd = good;
  noRosterEnd.resize(RosterOffset(2) + 1);   // half of the roster marker
  const std::vector<std::pair<std::string, std::vector<uint8_t>>> refused = {
      {"empty", {}}, {"no-player-end", noPlayerEnd}, {"no-team-end", noTeamEnd}, {"no-roster-end", noRosterEnd}};

  WriteBytes(dir.Path("good.bin"), good);
  ASSERT_TRUE(Load(1, dir.Path("good.bin")));
  for (const auto& [name, bytes] : refused) {
    SCOPED_TRACE(name);
    MemUI_ClearBoxes();
    WriteBytes(dir.Path(name), bytes);
    EXPECT_FALSE(Load(1, dir.Path(name)));
    ASSERT_EQ(MemUI_Boxes().size(), 1u);
    EXPECT_NE(MemUI_Boxes()[0].text.find(U16(dir.Path(name))), std::u16string::npos) << "the message names the file";
    EXPECT_EQ(MemUI_Boxes()[0].flags, unsigned(UiMbTaskModal | UiMbIconWarning));
    EXPECT_EQ(LoadOF, 1);
    ASSERT_EQ(OFSize, good.size());
    EXPECT_EQ(std::vector<uint8_t>(p, p + OFSize), good);
    EXPECT_EQ(UI_GetText(323, 300), U16(dir.Path("good.bin")));
  }
  MemUI_ClearBoxes();
  EXPECT_FALSE(Load(1, dir.Path("does-not-exist.bin")));
  EXPECT_EQ(MemUI_Boxes().size(), 1u);
  EXPECT_FALSE(Load(2, dir.Path("empty")));
  EXPECT_EQ(LoadOF2, 0);
}

TEST_F(ImageTest, SecondLoadReplacesTheImageAndKeepsOF2) {
  const auto first = SmallFile(100);
  auto of2 = SmallFile(300);
  of2.resize(of2.size() + 1000, 0xAB);  // OF2 may be of another size
  const auto second = SmallFile(200);
  WriteBytes(dir.Path("1.bin"), first);
  WriteBytes(dir.Path("of2.bin"), of2);
  WriteBytes(dir.Path("2.bin"), second);
  ASSERT_TRUE(Load(1, dir.Path("1.bin")));
  ASSERT_TRUE(Load(2, dir.Path("of2.bin")));
  ASSERT_EQ(MemUI_Boxes().size(), 1u);
  EXPECT_EQ(MemUI_Boxes()[0].text, u"OF2 successfully loaded");
  EXPECT_EQ(MemUI_Boxes()[0].caption, u"Load OF2");
  EXPECT_EQ(UI_GetText(325, 300), U16(dir.Path("of2.bin")));
  ASSERT_TRUE(Load(1, dir.Path("2.bin")));
  EXPECT_EQ(F_GetPlayerID(0), 200u);
  EXPECT_EQ(LoadOF2, 1);
  EXPECT_EQ(OF2Size, of2.size());
  EXPECT_EQ(ReadU32(p2, OF2Size, PlayerOffset(0)), 300u);
}

TEST_F(ImageTest, FailedSaveKeepsTheOldFileAndTheImage) {
  const auto original = SmallFile();
  WriteBytes(dir.Path("in.bin"), original);
  ASSERT_TRUE(Load(1, dir.Path("in.bin")));
  p[PlayerOffset(0) + 20] ^= 0xFF;
  const std::vector<uint8_t> edited(p, p + OFSize);
  // Fail the begin, the write and the commit in turn.
  for (int okSteps = 0; okSteps < 3; ++okSteps) {
    SCOPED_TRACE(okSteps);
    MemUI_ClearBoxes();
    File_FailAfter(okSteps);
    EXPECT_FALSE(Save(dir.Path("in.bin")));
    EXPECT_EQ(ReadBytes(dir.Path("in.bin")), original);
    ASSERT_EQ(MemUI_Boxes().size(), 1u) << "no success message follows the failure";
    EXPECT_EQ(MemUI_Boxes()[0].text, u"Access to " + U16(dir.Path("in.bin")) + u" was denied.");
    EXPECT_EQ(MemUI_Boxes()[0].caption, u"ZELT Editor");
    EXPECT_EQ(MemUI_Boxes()[0].flags, unsigned(UiMbTaskModal | UiMbIconWarning));
    EXPECT_EQ(std::vector<uint8_t>(p, p + OFSize), edited);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Root()), std::filesystem::directory_iterator()), 1)
        << "the temporary file is removed";
  }
  File_FailAfter(-1);
  EXPECT_TRUE(Save(dir.Path("in.bin"))) << "the image can be saved again";
  EXPECT_EQ(ReadBytes(dir.Path("in.bin")), edited);
}

// Root may write into read-only folders, so an unwritable target is made
// from paths no one can create a file in: a missing folder, and a "folder"
// that is a regular file.
TEST_F(ImageTest, SaveWhereNoFileCanBeCreatedReportsTheFailure) {
  const auto original = SmallFile();
  WriteBytes(dir.Path("in.bin"), original);
  ASSERT_TRUE(Load(1, dir.Path("in.bin")));
  for (const std::string& target : {dir.Path("no-such-folder/out.bin"), dir.Path("in.bin/out.bin")}) {
    SCOPED_TRACE(target);
    MemUI_ClearBoxes();
    EXPECT_FALSE(Save(target));
    ASSERT_EQ(MemUI_Boxes().size(), 1u);
    EXPECT_EQ(MemUI_Boxes()[0].text, u"Access to " + U16(target) + u" was denied.");
  }
  EXPECT_EQ(ReadBytes(dir.Path("in.bin")), original);
}

// Paths reach the file layer as UTF-16 and must survive its conversion on
// both platforms: a Chinese, accented file name saves and loads back.
TEST_F(ImageTest, NonAsciiPathsSaveAndLoad) {
  const auto original = SmallFile();
  WriteBytes(dir.Path("in.bin"), original);
  ASSERT_TRUE(Load(1, dir.Path("in.bin")));
  const std::u16string path = U16(dir.Root()) + u"/球员 é.bin";
  ASSERT_TRUE(F_SaveFile(1, path.c_str()));
  F_FreeImages();
  ASSERT_TRUE(F_LoadFile(1, path.c_str()));
  EXPECT_EQ(std::vector<uint8_t>(p, p + OFSize), original);
  EXPECT_EQ(UI_GetText(323, 300), path);
}

// Whether this system writes files in folders of any length. Windows itself
// limits classic paths to MAX_PATH units, so there a save into a very long
// folder may be refused; Wine, like POSIX, has no such limit.
static bool AnyFolderLengthWritable() {
#ifdef _WIN32
  return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
#else
  return true;
#endif
}

// Folders of about MAX_PATH units, where a system-made temporary name used to
// be refused or overrun its buffer: the file is written whole beside nothing
// else, or the save is refused with the usual message and leaves nothing.
TEST_F(ImageTest, SavesIntoFoldersOfAboutMaxPathUnits) {
  const auto original = SmallFile();
  WriteBytes(dir.Path("in.bin"), original);
  ASSERT_TRUE(Load(1, dir.Path("in.bin")));
  const std::string root = dir.Path("long");
  size_t tried = 0;
  for (size_t length = 230; length <= 258; ++length) {
    if (root.size() + 2 > length) continue;  // the temp folder itself is longer
    const std::string folder = root + std::string(1, std::filesystem::path::preferred_separator) +
                               std::string(length - root.size() - 1, 'f');
    SCOPED_TRACE(folder.size());
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    if (made) continue;  // a folder the system cannot make cannot be saved into either
    ++tried;
    const std::string target = (std::filesystem::path(folder) / "EDIT.bin").string();
    MemUI_ClearBoxes();
    const bool saved = Save(target);
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) files += entry.is_regular_file() ? 1 : 0;
    if (saved) {
      EXPECT_EQ(ReadBytes(target), original);
      EXPECT_EQ(files, 1u);
    } else {
      EXPECT_FALSE(AnyFolderLengthWritable());
      ASSERT_EQ(MemUI_Boxes().size(), 1u);
      EXPECT_EQ(MemUI_Boxes()[0].text, u"Access to " + U16(target) + u" was denied.");
      EXPECT_EQ(files, 0u);
    }
    std::filesystem::remove_all(root);
  }
  if (AnyFolderLengthWritable()) {
    EXPECT_EQ(tried, 29u) << "every folder length must have been tried";
  }
}

#ifndef _WIN32
// Saving replaces the file with a new one; its permissions must not change.
TEST_F(ImageTest, SaveKeepsTheReplacedFilesPermissions) {
  WriteBytes(dir.Path("in.bin"), SmallFile());
  std::filesystem::permissions(dir.Path("in.bin"), std::filesystem::perms(0640));
  ASSERT_TRUE(Load(1, dir.Path("in.bin")));
  ASSERT_TRUE(Save(dir.Path("in.bin")));
  EXPECT_EQ(std::filesystem::status(dir.Path("in.bin")).permissions(), std::filesystem::perms(0640));
}
#endif

TEST_F(ImageTest, PlayersAmountCountsUpToTheFirstIdZero) {
  InstallImage(SmallFile(0));
  EXPECT_EQ(PlayersAmount, 0);
  InstallImage(SmallFile(0xFFFFFFFF));
  EXPECT_EQ(PlayersAmount, 2);
  EXPECT_EQ(F_GetPlayerID(0), 4294967295u);
}

TEST(PlayerClassTest, ClassesFollowTheIdRules) {
  const std::vector<std::pair<uint32_t, PlayerClass>> cases = {
      {0, Unusable}, {0xFFFFFFFF, Unusable}, {51506, Licensed}, {51507, Unusable}, {56316, Unusable},
      {56317, Licensed}, {57451, Licensed}, {57452, Unusable}, {58418, Unusable}, {58419, Licensed},
      {0x4000FFFF, Licensed}, {0x10000001, LimitedLicense}, {0x40000, Unlicensed}, {0x4FFFF, Unlicensed},
      {0x50000, Unlicensed}, {0x20000000, Unlicensed}, {0x0001C933, Unlicensed},
  };
  for (const auto& [id, expected] : cases) EXPECT_EQ(F_ClassifyPlayerID(id), expected) << id;
  EXPECT_TRUE(F_IsLookedUpPlayerID(0x40000));
  EXPECT_TRUE(F_IsLookedUpPlayerID(0x4FFFF));
  EXPECT_FALSE(F_IsLookedUpPlayerID(0x50000));
  EXPECT_FALSE(F_IsLookedUpPlayerID(0x3FFFF));
}

TEST(LittleEndianTest, ReadsAreAssembledByteByByteAndBounded) {
  const uint8_t bytes[] = {0x78, 0x56, 0x34, 0x12, 0xFF};
  EXPECT_EQ(ReadU32(bytes, 5, 0), 0x12345678u);
  EXPECT_EQ(ReadU32(bytes, 5, 1), 0xFF123456u);
  EXPECT_EQ(ReadU16(bytes, 5, 3), 0xFF12);
  EXPECT_EQ(ReadU32(bytes, 5, 2), 0u) << "a read reaching past the end yields 0";
  EXPECT_EQ(ReadU8(bytes, 5, 5), 0);
  EXPECT_EQ(ReadU32(bytes, 5, 0xFFFFFFFE), 0u) << "no wrap-around";
  uint8_t out[4] = {};
  WriteU32(out, 4, 0, 0xA1B2C3D4);
  EXPECT_EQ(out[0], 0xD4);
  EXPECT_EQ(out[3], 0xA1);
  WriteU32(out, 4, 1, 0);  // past the end: nothing written
  EXPECT_EQ(out[1], 0xC3);
}

}  // namespace

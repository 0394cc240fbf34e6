// Small writes gathered into large ones. The players list reaches the file
// layer one line per File_Write; the backends hand the lines to the system
// in loads rather than one system call each. Checked here: what reaches the
// system and when, and that files written in many small pieces, a long
// players list among them, come out whole and in order.
#include "editor_window.h"
#include "file_faults.h"
#include "fixture.h"
#include "optionfile/image.h"
#include "platform/file.h"
#include "platform/file_gather.h"
#include "platform/ui_memory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A deterministic pattern stepping by 31 modulo 256: seed 1 gives 1, 32, 63 and so on, so
// neighbouring pieces differ.
std::vector<uint8_t> Bytes(size_t size, uint8_t seed) {
  std::vector<uint8_t> bytes(size);
  for (size_t k = 0; k < size; ++k) bytes[k] = static_cast<uint8_t>(seed + k * 31);
  return bytes;
}

// Stands in for the system write: records every load handed over.
struct SystemLoads {
  std::vector<std::vector<uint8_t>> loads;
  bool failing = false;
  // The lambda captures this, so the SystemLoads object must outlive every writer it returns;
  // while failing it records nothing.
  auto Writer() {
    return [this](const uint8_t* bytes, size_t size) {
      if (failing) return false;
      loads.emplace_back(bytes, bytes + size);
      return true;
    };
  }
  // Joins the recorded loads in the order they were handed over.
  std::vector<uint8_t> All() const {
    std::vector<uint8_t> all;
    for (const auto& load : loads) all.insert(all.end(), load.begin(), load.end());
    return all;
  }
};

void Append(std::vector<uint8_t>& to, const std::vector<uint8_t>& bytes) { to.insert(to.end(), bytes.begin(), bytes.end()); }

TEST(FileGather, LinesReachTheSystemInFullLoads) {
  SystemLoads system;
  std::vector<uint8_t> pending, written;
  // 1000 lines of 100 bytes, 100000 bytes in all, so the two loads checked below, each at most
  // GatherBytes, mean GatherBytes is at least 50000.
  for (int line = 0; line < 1000; ++line) {
    const std::vector<uint8_t> bytes = Bytes(100, static_cast<uint8_t>(line));
    ASSERT_TRUE(File_Gather(pending, bytes.data(), bytes.size(), system.Writer()));
    Append(written, bytes);
  }
  EXPECT_EQ(system.loads.size(), 1u) << "one full load handed over while writing";
  ASSERT_TRUE(File_Drain(pending, system.Writer()));
  EXPECT_TRUE(pending.empty());
  ASSERT_EQ(system.loads.size(), 2u) << "the rest at the end";
  for (const auto& load : system.loads) EXPECT_LE(load.size(), GatherBytes);
  EXPECT_EQ(system.All(), written);
}

TEST(FileGather, AWholeLoadGoesStraightThroughAfterWhatWasGathered) {
  SystemLoads system;
  std::vector<uint8_t> pending;
  // big is more than three loads long; the expected result shows it handed over as one load, after
  // the 10 gathered bytes and before the 5 that follow.
  const std::vector<uint8_t> before = Bytes(10, 1), big = Bytes(3 * GatherBytes + 7, 2), after = Bytes(5, 3);
  for (const auto* bytes : {&before, &big, &after})
    ASSERT_TRUE(File_Gather(pending, bytes->data(), bytes->size(), system.Writer()));
  ASSERT_TRUE(File_Drain(pending, system.Writer()));
  EXPECT_EQ(system.loads, (std::vector<std::vector<uint8_t>>{before, big, after}));
}

TEST(FileGather, AFailedLoadFailsTheCallThatHandsItOver) {
  SystemLoads system;
  system.failing = true;
  std::vector<uint8_t> pending;
  // Just over half a load, so two of these add up to more than GatherBytes.
  const std::vector<uint8_t> half = Bytes(GatherBytes / 2 + 1, 4);
  EXPECT_TRUE(File_Gather(pending, half.data(), half.size(), system.Writer())) << "only gathered so far";
  EXPECT_FALSE(File_Gather(pending, half.data(), half.size(), system.Writer())) << "the load it hands over fails";
  EXPECT_TRUE(File_Gather(pending, half.data(), half.size(), system.Writer()));
  EXPECT_FALSE(File_Drain(pending, system.Writer())) << "the rest fails at the end";
  // Drain empties pending even when the write fails.
  EXPECT_TRUE(pending.empty());
  std::vector<uint8_t> nothing;
  // With nothing pending, the writer is never needed, and Drain succeeds.
  EXPECT_TRUE(File_Drain(nothing, system.Writer())) << "nothing to hand over cannot fail";
}

// ---- Through the real file layer ----------------------------------------------------

class GatheredFile : public ::testing::Test {
 protected:
  // Fault injection is reset both before and after each test, so no setting carries over.
  void SetUp() override { File_FailAfter(-1); }
  void TearDown() override {
    File_FailAfter(-1);
    // Releases the image and resets the player count installed by ALongPlayersListComesOutWhole.
    F_FreeImages();
    PlayersAmount = 0;
  }
  TempDir dir;
};

TEST_F(GatheredFile, ManySmallWritesAndALargeOneMakeTheWholeFileInOrder) {
  const std::string target = dir.Path("out.bin");
  const std::vector<uint8_t> old = Bytes(50, 9);
  WriteBytes(target, old);
  FileReplace* replace = File_BeginReplace(U16(target).c_str());
  ASSERT_NE(replace, nullptr);
  std::vector<uint8_t> expected;
  for (int k = 0; k < 3000; ++k) {
    const std::vector<uint8_t> bytes =
        k == 1500 ? Bytes(2 * GatherBytes + 3, 7) : Bytes(1 + static_cast<size_t>(k % 97), static_cast<uint8_t>(k));
    ASSERT_TRUE(File_Write(replace, bytes.data(), bytes.size()));
    Append(expected, bytes);
  }
  EXPECT_EQ(ReadBytes(target), old) << "the target is untouched until the commit";
  ASSERT_TRUE(File_Commit(replace));
  EXPECT_EQ(ReadBytes(target), expected);
}

TEST_F(GatheredFile, GivingUpAfterGatheredWritesLeavesTheOldFileAlone) {
  const std::string target = dir.Path("out.bin");
  const std::vector<uint8_t> old = Bytes(50, 9);
  WriteBytes(target, old);
  FileReplace* replace = File_BeginReplace(U16(target).c_str());
  ASSERT_NE(replace, nullptr);
  for (int k = 0; k < 2000; ++k) {
    const std::vector<uint8_t> bytes = Bytes(60, static_cast<uint8_t>(k));
    ASSERT_TRUE(File_Write(replace, bytes.data(), bytes.size()));
  }
  // The gathered writes are dropped without touching the target.
  File_Abort(replace);
  EXPECT_EQ(ReadBytes(target), old);
}

// A list long enough to take several loads: every line, in player order.
TEST_F(GatheredFile, ALongPlayersListComesOutWhole) {
  StartEditorWindow();
  std::vector<FixturePlayer> players;
  std::u16string expected;
  for (uint32_t k = 0; k < 4000; ++k) {
    FixturePlayer player;
    player.id = 100 + k;
    player.name = "Player Number " + std::to_string(k);
    player.shirt = "SHIRT" + std::to_string(k % 1000);
    players.push_back(player);
    // Each line holds the quoted name, the quoted shirt and then the id, ending in CR LF.
    expected += U16("\"" + player.name + "\",\"" + player.shirt + "\"," + std::to_string(player.id) + "\r\n");
  }
  InstallImage(BuildOptionFile(players, {}));
  const std::string list = dir.Path("list.csv");
  // The list goes out through the same file layer, one line per File_Write.
  ASSERT_TRUE(F_SaveFile(3, U16(list).c_str()));
  std::vector<uint8_t> bytes;
  // The expected file is UTF-16 little-endian with no byte order mark: a quote, 0x22, becomes 22
  // 00.
  for (char16_t unit : expected) {
    bytes.push_back(static_cast<uint8_t>(unit & 0xFF));
    bytes.push_back(static_cast<uint8_t>(unit >> 8));
  }
  // More than three loads long, so the list really crossed several loads.
  ASSERT_GT(bytes.size(), 3 * GatherBytes);
  EXPECT_EQ(ReadBytes(list), bytes);
}

}  // namespace

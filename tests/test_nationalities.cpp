// The nationalities table, the nationality lookup and the position names.
#include "fixture.h"
#include "optionfile/image.h"
#include "optionfile/nationalities.h"

#include <gtest/gtest.h>

namespace {

void InstallPlayer(uint16_t code, uint8_t positionByte = 0) {
  FixturePlayer player;
  player.nationalityCode = code;
  player.position = positionByte;
  InstallImage(BuildOptionFile({player}, {}));
}

TEST(NationalitiesTest, CodesFindTheFirstRowCarryingThem) {
  const std::vector<std::pair<uint16_t, int>> cases = {
      {7, 44}, {241, 245}, {0, 252}, {300, 252}, {255, 0}, {198, 26}, {10244, 122}, {94, 249}, {191, 2},
  };
  for (const auto& [code, index] : cases) {
    InstallPlayer(code);
    EXPECT_EQ(F_GetNationality(0), index) << "code " << code;
  }
}

TEST(NationalitiesTest, TableHoldsTheGameData) {
  EXPECT_EQ(std::u16string(Nationalities[44].name), u"中国");
  EXPECT_EQ(std::u16string(Nationalities[251].name), u"自由国籍");
  EXPECT_EQ(std::u16string(Nationalities[5].name), u"安道\u200B\u200B尔");
  EXPECT_EQ(std::u16string(Nationalities[52].name), u"Cô科特迪瓦");
  EXPECT_EQ(std::u16string(AllPlayersItem), u"所有球员");
  int withCode = 0;
  for (const Nationality& row : Nationalities) {
    if (row.code != 255) ++withCode;
    EXPECT_EQ(row.code >> 16, 0u);
  }
  EXPECT_EQ(withCode, 107);
  EXPECT_EQ(Nationalities[38].code, 198u);
  EXPECT_EQ(Nationalities[122].code, 10244u);
}

TEST(PositionTest, LowFourBitsNameThePosition) {
  const std::vector<std::pair<uint8_t, std::u16string>> cases = {
      {0x00, u"GK"}, {0x01, u"CB"}, {0x04, u"DMF"}, {0x0B, u"SS"}, {0x5C, u"CF"}, {0xF0, u"GK"},
  };
  for (const auto& [byte, name] : cases) {
    InstallPlayer(7, byte);
    EXPECT_EQ(std::u16string(F_GetRegisteredPosition(0).get()), name) << int(byte);
  }
  for (uint8_t code = 13; code <= 15; ++code) {
    InstallPlayer(7, code);
    const std::u16string text = F_GetRegisteredPosition(0).get();
    EXPECT_FALSE(text.empty());
    EXPECT_LE(text.size(), 3u);
  }
}

}  // namespace

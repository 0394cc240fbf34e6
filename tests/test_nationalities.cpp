// The nationalities table, the nationality lookup and the position names.
#include "fixture.h"
#include "optionfile/image.h"
#include "optionfile/nationalities.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Builds an option file holding only this player, with the given nationality code and raw position
// byte, and installs it as the image.
void InstallPlayer(uint16_t code, uint8_t positionByte = 0) {
  FixturePlayer player;
  player.nationalityCode = code;
  player.position = positionByte;
  InstallImage(BuildOptionFile({player}, {}));
}

TEST(NationalitiesTest, CodesFindTheFirstRowCarryingThem) {
  // Code 198 is carried by rows 26 and 38, so it gives 26; 255, which every codeless row carries,
  // gives row 0; codes no row carries, 0 and 300, give 252, one past the last row of
  // ExpectedNames; 10244 shows the code is wider than a byte.
  const std::vector<std::pair<uint16_t, int>> cases = {
      {7, 44}, {241, 245}, {0, 252}, {300, 252}, {255, 0}, {198, 26}, {10244, 122}, {94, 249}, {191, 2},
  };
  // Each case installs a fresh image, so no earlier player's code remains.
  for (const auto& [code, index] : cases) {
    InstallPlayer(code);
    // F_GetNationality returns a row index of Nationalities for player 0, not the stored code:
    // code 7 gives 44.
    EXPECT_EQ(F_GetNationality(0), index) << "code " << code;
  }
}

// The game's list, written out here by hand: every row's name by index, and
// the codes of the 107 rows that have one (all others carry 255). A wrong name
// or two swapped codes anywhere in the table must fail.
const char16_t* const ExpectedNames[NationalityCount] = {
    /*   0 */ u"阿富汗", u"奥兰群岛", u"阿尔巴尼亚", u"阿尔及利亚", u"美国萨摩亚", u"安道\u200B\u200B尔",
    /*   6 */ u"安哥拉", u"安圭拉", u"南极洲", u"安提瓜和巴布达", u"阿根廷", u"亚美尼亚",
    /*  12 */ u"阿鲁巴", u"澳大利亚", u"奥地利", u"阿塞拜疆", u"巴林", u"孟加拉国",
    /*  18 */ u"巴巴多斯", u"白俄罗斯", u"比利时", u"伯利兹", u"贝宁", u"百慕大",
    /*  24 */ u"不丹", u"玻利维亚", u"波斯尼亚和黑塞哥维那", u"博茨瓦纳", u"布维", u"巴西",
    /*  30 */ u"英国人。 印度洋泰尔。", u"英属维尔京群岛", u"文莱", u"保加利亚", u"布基纳法索", u"布隆迪",
    /*  36 */ u"柬埔寨", u"喀麦隆", u"加拿大", u"佛得角", u"鳄鱼", u"中非共和国",
    /*  42 */ u"乍得", u"智利", u"中国", u"中国台北", u"圣诞岛", u"科科斯群岛",
    /*  48 */ u"哥伦比亚", u"刚果", u"库克群岛", u"哥斯达黎加", u"Cô科特迪瓦", u"克罗地亚",
    /*  54 */ u"古巴", u"塞浦路斯", u"捷克共和国", u"丹麦", u"吉布提", u"多米尼加",
    /*  60 */ u"多明尼加共和国", u"刚果（金）", u"东帝汶", u"厄瓜多尔", u"埃及", u"萨尔瓦多",
    /*  66 */ u"英国", u"赤道几内亚", u"厄立特里亚", u"爱沙尼亚", u"埃塞俄比亚", u"福克兰群岛",
    /*  72 */ u"法罗群岛", u"斐", u"芬兰", u"法国", u"法属圭亚那", u"法属波利尼西亚",
    /*  78 */ u"法国S.新界的", u"加蓬", u"格鲁吉亚", u"德国", u"加纳", u"直布罗陀",
    /*  84 */ u"希腊", u"格陵兰", u"格林纳达", u"瓜德罗普岛", u"关岛", u"危地马拉",
    /*  90 */ u"根西岛", u"几内亚", u"几内亚比绍", u"圭亚那", u"海地", u"听说ISL。 和MCD ISL。",
    /*  96 */ u"洪都拉斯", u"香港", u"匈牙利", u"冰岛", u"印度", u"印尼",
    /* 102 */ u"伊朗", u"伊拉克", u"爱尔兰", u"马恩岛", u"以色列", u"意大利",
    /* 108 */ u"牙买加", u"日本", u"新泽西州", u"约旦", u"哈萨克斯坦", u"肯尼亚",
    /* 114 */ u"基里巴斯", u"科威特", u"吉尔吉斯共和国", u"老挝", u"拉脱维亚", u"黎巴嫩",
    /* 120 */ u"莱索托", u"利比里亚", u"利比亚", u"列支敦士登", u"立陶宛", u"卢森堡",
    /* 126 */ u"澳门", u"马其顿", u"马达加斯加", u"马拉维", u"马来西亚", u"马尔代夫",
    /* 132 */ u"马里", u"马耳他", u"马绍尔群岛", u"马提尼克", u"毛里塔尼亚", u"毛里求斯",
    /* 138 */ u"马约特岛", u"墨西哥", u"密克罗尼西亚", u"摩尔多瓦", u"摩纳哥", u"蒙古",
    /* 144 */ u"黑山", u"蒙特塞拉特", u"摩洛哥", u"莫桑比克", u"缅甸", u"纳米比亚",
    /* 150 */ u"瑙鲁", u"尼泊尔", u"荷兰", u"荷属安的列斯群岛", u"新喀里多尼亚", u"新西兰",
    /* 156 */ u"尼加拉瓜", u"尼日尔", u"尼日利亚", u"纽埃", u"诺福克岛", u"北朝鲜",
    /* 162 */ u"北爱尔兰", u"北马里亚纳是。", u"挪威", u"阿曼", u"巴基斯坦", u"帕劳",
    /* 168 */ u"巴勒斯坦", u"巴拿马", u"巴布亚新几内亚", u"巴拉圭", u"秘鲁", u"菲律宾",
    /* 174 */ u"皮特凯恩群岛", u"波兰", u"葡萄牙", u"波多黎各", u"卡塔尔", u"冈比亚共和国",
    /* 180 */ u"Ré工会", u"罗马尼亚", u"俄国", u"卢旺达", u"“S.格鲁吉亚S.沙", u"圣巴泰勒米",
    /* 186 */ u"圣赫勒拿", u"圣基茨和尼维斯", u"圣卢西亚", u"圣马丁", u"萨摩亚", u"圣马力诺",
    /* 192 */ u"圣多美与普林西比", u"沙特阿拉伯", u"苏格兰", u"塞内加尔", u"塞尔维亚", u"塞舌尔",
    /* 198 */ u"塞拉利昂", u"新加坡", u"圣马丁", u"斯洛伐克", u"斯洛文尼亚", u"所罗门群岛",
    /* 204 */ u"索马里", u"南非", u"韩国", u"西班牙", u"斯里兰卡", u"圣文森特格林纳丁斯",
    /* 210 */ u"圣皮埃尔和密克隆", u"苏丹", u"苏里南", u"斯瓦尔巴群岛和扬马延岛", u"斯威士兰", u"瑞典",
    /* 216 */ u"瑞士", u"叙利亚", u"塔希提岛", u"塔吉克斯坦", u"坦桑尼亚", u"泰国",
    /* 222 */ u"巴哈马", u"科摩罗", u"多哥", u"托克劳", u"汤加", u"特立尼达和多巴哥",
    /* 228 */ u"突尼斯", u"土耳其", u"土库曼斯坦", u"特克斯和凯科斯群岛。", u"图瓦卢", u"美国边远岛屿。",
    /* 234 */ u"美属维尔京群岛", u"阿联酋", u"乌干达", u"乌克兰", u"美国", u"乌拉圭",
    /* 240 */ u"乌兹别克斯坦", u"瓦努阿图", u"梵蒂冈城", u"委内瑞拉", u"越南", u"威尔士",
    /* 246 */ u"瓦利斯群岛和富图纳群岛", u"西撒哈拉", u"也门", u"赞比亚", u"津巴布韦", u"自由国籍",
};

// Maps each row index that has a code to that code; rows not listed are expected to carry 255.
// Code 198 appears at both 26 and 38, which the lookup test relies on for its first-match case.
const std::map<int, uint32_t> ExpectedCodes = {
    {2, 191}, {3, 44}, {6, 45}, {10, 144}, {11, 193}, {13, 162}, {14, 194}, {19, 196}, {20, 197}, {22, 46},
    {25, 145}, {26, 198}, {29, 146}, {33, 199}, {34, 48}, {37, 50}, {38, 198}, {39, 51}, {43, 147}, {44, 7},
    {48, 148}, {49, 98}, {51, 112}, {52, 56}, {53, 200}, {56, 202}, {57, 203}, {61, 55}, {63, 149}, {64, 58},
    {66, 204}, {72, 206}, {74, 207}, {75, 208}, {79, 62}, {80, 209}, {81, 210}, {82, 64}, {84, 211}, {91, 65},
    {92, 66}, {94, 120}, {96, 121}, {98, 212}, {99, 213}, {102, 11}, {103, 12}, {104, 214}, {106, 189}, {107, 215},
    {108, 122}, {109, 13}, {111, 14}, {113, 67}, {115, 17}, {118, 217}, {119, 19}, {121, 69}, {122, 10244}, {124, 219},
    {127, 221}, {132, 73}, {139, 124}, {144, 304}, {146, 76}, {147, 77}, {152, 224}, {155, 166}, {158, 80}, {161, 15},
    {162, 225}, {164, 226}, {165, 26}, {169, 128}, {171, 150}, {172, 151}, {173, 29}, {175, 227}, {176, 228}, {178, 30},
    {181, 229}, {182, 230}, {193, 31}, {194, 232}, {195, 83}, {196, 303}, {198, 85}, {201, 234}, {202, 235}, {205, 87},
    {206, 16}, {207, 236}, {215, 237}, {216, 238}, {221, 36}, {224, 91}, {227, 133}, {228, 92}, {229, 190}, {235, 37},
    {237, 239}, {238, 135}, {239, 152}, {240, 240}, {243, 153}, {245, 241}, {249, 94},
};

// Walks every index below NationalityCount, comparing each row's name with ExpectedNames and its
// code with ExpectedCodes, so one wrong name or two swapped codes fails at its own row.
TEST(NationalitiesTest, EveryRowHoldsTheGamesNameAndCode) {
  // Checks the count first, so a dropped or merged entry in the map fails here instead of showing
  // up as a row expected to carry 255.
  ASSERT_EQ(ExpectedCodes.size(), 107u);
  for (int index = 0; index < NationalityCount; ++index) {
    // Names are compared as whole strings, so even the zero-width characters written into row 5
    // must match.
    EXPECT_EQ(std::u16string(Nationalities[index].name), ExpectedNames[index]) << "name of row " << index;
    const auto code = ExpectedCodes.find(index);
    EXPECT_EQ(Nationalities[index].code, code == ExpectedCodes.end() ? 255u : code->second) << "code of row " << index;
  }
  // AllPlayersItem is checked against its exact text as well.
  EXPECT_EQ(std::u16string(AllPlayersItem), u"所有球员");
}

TEST(PositionTest, LowFourBitsNameThePosition) {
  const std::vector<std::pair<uint8_t, std::u16string>> cases = {
      {0x00, u"GK"}, {0x01, u"CB"}, {0x04, u"DMF"}, {0x0B, u"SS"}, {0x5C, u"CF"}, {0xF0, u"GK"},
  };
  for (const auto& [byte, name] : cases) {
    // Nationality code 7 is used throughout so only the position byte changes between cases.
    InstallPlayer(7, byte);
    EXPECT_EQ(std::u16string(F_GetRegisteredPosition(0).get()), name) << int(byte);
  }
  // For 13 to 15 only a non-empty name of at most three characters is required, not which one.
  for (uint8_t code = 13; code <= 15; ++code) {
    InstallPlayer(7, code);
    const std::u16string text = F_GetRegisteredPosition(0).get();
    EXPECT_FALSE(text.empty());
    EXPECT_LE(text.size(), 3u);
  }
}

}  // namespace

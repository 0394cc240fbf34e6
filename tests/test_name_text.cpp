// Decoding stored names into UTF-16 and encoding a name back.
#include "fixture.h"
#include "optionfile/image.h"
#include "optionfile/name_text.h"

#include <gtest/gtest.h>

namespace {

// Installs one player whose 46 in-game name bytes are `name` (raw) and whose
// shirt name is `shirt`.
void InstallPlayerName(const std::string& name, const std::string& shirt = "SHIRT") {
  // Builds a one-player, team-less option file and makes it the current image, so each call
  // replaces whatever an earlier case installed.
  FixturePlayer player;
  player.id = 100;
  player.name = name;
  player.rawName = true;
  player.shirt = shirt;
  InstallImage(BuildOptionFile({player}, {}));
}

// Decodes player 0's in-game name; in these tests a second argument of 1 selects a player record
// and 0 a team record.
std::u16string Decoded() { return F_UTF8toUnicode(0, 1).get(); }

TEST(DecodeTest, StoredBytesDecodeToTheirCharacters) {
  // Two-byte forms decode as ((lead & 0x1F) << 6) | (next & 0x3F) for leads C2 to CF: C3 then 'A'
  // (0x41) gives 0xC0 | 0x01 = U+00C1, and CF BF gives 0x3C0 | 0x3F = U+03FF.
  const std::vector<std::pair<std::string, std::u16string>> cases = {
      {std::string("\0", 1), u""},
      {"M\xC3\xBCller", u"Müller"},
      {"\xC2\xA0", u"\u00A0"},
      {"\xD0\x9F", u"\u00D0\u009F"},             // three-byte and higher forms are Latin-1, byte by byte
      {"\xC1", u"\u00C1"},                       // C0 and C1 are not lead bytes
      {"\xC0", u"\u00C0"},
      {"\xCF\xBF", u"\u03FF"},                   // the last lead byte
      {"\xC5\xBD" "A", u"\u017DA"},
      {"\xC3" "A", u"\u00C1"},                   // the continuation's top bits are not checked
  };
  for (const auto& [bytes, expected] : cases) {
    // A zero byte is appended so every case ends in a terminator; for the first case that makes
    // two zeros, and the name decodes as empty.
    InstallPlayerName(bytes + std::string("\0", 1));
    EXPECT_EQ(Decoded(), expected) << "bytes: " << bytes;
  }
}

TEST(DecodeTest, ANameFillingItsFieldRunsOnIntoTheShirtName) {
  InstallPlayerName(std::string(46, 'N'), "SHIRT");
  // With no zero among its 46 bytes the decoder reads on into the shirt name and stops after 49
  // characters, 46 N plus SHI; a shorter shirt name ends at its own terminator.
  EXPECT_EQ(Decoded(), std::u16string(46, u'N') + u"SHI") << "cut at 49 characters";
  InstallPlayerName(std::string(46, 'N'), "AB");
  EXPECT_EQ(Decoded(), std::u16string(46, u'N') + u"AB");
}

TEST(DecodeTest, ALeadByteBeforeTheTerminatorTakesItAsContinuation) {
  // C3 pairs with the zero after it, (3 << 6) | 0 = U+00C0, so that zero no longer ends the name
  // and CD is read before the next one.
  InstallPlayerName(std::string("AB\xC3\0CD\0", 7));
  EXPECT_EQ(Decoded(), u"AB\u00C0CD");
}

TEST(DecodeTest, TeamNamesAreDecodedAndCutAt49Characters) {
  FixtureTeam longName;
  longName.name = std::string(80, 'T');
  FixtureTeam accented;
  accented.name = "BR\xC3\x98NDBY IF";
  InstallImage(BuildOptionFile({}, {longName, accented}));
  EXPECT_EQ(std::u16string(F_UTF8toUnicode(0, 0).get()), std::u16string(49, u'T'));
  // C3 98 gives (3 << 6) | 0x18 = U+00D8.
  EXPECT_EQ(std::u16string(F_UTF8toUnicode(1, 0).get()), u"BRØNDBY IF");
}

TEST(DecodeTest, StopsAtTheEndOfTheImage) {
  FixtureTeam team;
  team.name = std::string(40, 'Z');  // no zero byte in reach once the image is cut
  InstallImage(BuildOptionFile({}, {team}));
  // OFSize is lowered after building, so only five of the forty Z bytes lie inside the image and
  // decoding ends there without a terminator.
  OFSize = TeamOffset(0) + TeamNameField + 5;  // the image ends five bytes into the name
  EXPECT_EQ(std::u16string(F_UTF8toUnicode(0, 0).get()), u"ZZZZZ");
}

TEST(EncodeTest, CharactersAreWrittenInTheirOneAndTwoByteForms) {
  const std::vector<std::pair<std::u16string, std::vector<uint8_t>>> cases = {
      {u"\u017D", {0xC5, 0xBD}}, {u"A", {0x41}}, {u"é", {0xC3, 0xA9}}, {u"\u07FF", {0xDF, 0xBF}},
      {u"\u0800", {0xC0, 0x80}},  // above U+07FF only the low 11 bits survive
  };
  for (const auto& [text, bytes] : cases) {
    InstallPlayerName("PREVIOUS NAME");
    EncodeNameUtf8(text.c_str(), 0);
    const uint8_t* field = p + PlayerOffset(0) + InGameNameField;
    EXPECT_EQ(std::vector<uint8_t>(field, field + bytes.size()), bytes);
    // Every byte past the encoded text is zeroed, so no tail of PREVIOUS NAME is left behind.
    for (size_t k = bytes.size(); k < InGameNameSize; ++k) EXPECT_EQ(field[k], 0) << k;
  }
}

TEST(EncodeTest, TwentyTwoTwoByteCharactersLeaveTheLastTwoBytesZero) {
  InstallPlayerName(std::string(46, 'X'));
  const std::vector<uint8_t> before(p, p + OFSize);
  const std::u16string name(22, u'\u0160');
  EncodeNameUtf8(name.c_str(), 0);
  const uint32_t field = PlayerOffset(0) + InGameNameField;
  // U+0160 encodes as C5 A0, so 22 of them fill bytes 0 to 43 and byte 43 is the last A0; record
  // offsets 90 and 91 are the field's two remaining bytes.
  EXPECT_EQ(p[field + 43], 0xA0);
  EXPECT_EQ(p[PlayerOffset(0) + 90], 0);
  EXPECT_EQ(p[PlayerOffset(0) + 91], 0);
  for (uint32_t k = 0; k < OFSize; ++k) {
    if (k < field || k >= field + InGameNameSize) {
      ASSERT_EQ(p[k], before[k]) << "byte " << k << " outside the field";
    }
  }
  EXPECT_EQ(Decoded(), name);
}

TEST(EncodeTest, TextLongerThanTheFieldNeverSpillsIntoTheShirtName) {
  InstallPlayerName("OLD", "SHIRT");
  const std::u16string longText = std::u16string(45, u'a') + u"é";
  EncodeNameUtf8(longText.c_str(), 0);
  EXPECT_EQ(p[PlayerOffset(0) + ShirtNameField], 'S');
  // 45 single bytes leave one free byte, too few for é's two, so it is dropped and byte 45 stays
  // zero.
  EXPECT_EQ(p[PlayerOffset(0) + InGameNameField + 45], 0) << "a two-byte character that does not fit is left out";
}

TEST(EncodeTest, RoundTripKeepsTextUpToU03FF) {
  InstallPlayerName("OLD");
  const std::u16string name = u"Çağlar Söyüncü Ωμέγα";
  EncodeNameUtf8(name.c_str(), 0);
  EXPECT_EQ(Decoded(), name);
  // 0x414 >> 6 is 0x10 and 0x414 & 0x3F is 0x14, giving D0 94; D0 lies above CF, so decoding reads
  // two Latin-1 characters.
  EncodeNameUtf8(u"Д", 0);  // U+0414: stored correctly, shown as two Latin-1 characters
  EXPECT_EQ(Decoded(), u"\u00D0\u0094");
}

TEST(ShirtNameTest, OneCharacterPerByteUpToSixteen) {
  InstallPlayerName("X", "SIXTEEN CHARS 16");
  EXPECT_EQ(F_ShirtName(0), u"SIXTEEN CHARS 16");
  InstallPlayerName("X", "\xE9T\xFF");
  // Bytes above 0x7F become the same code point, with no two-byte decoding.
  EXPECT_EQ(F_ShirtName(0), u"\u00E9T\u00FF");
  InstallPlayerName("X", "");
  EXPECT_EQ(F_ShirtName(0), u"");
}

}  // namespace

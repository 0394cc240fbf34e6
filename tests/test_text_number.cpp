// "%u" of the text helpers: every id, age, height, shirt number and count the
// editor shows or writes goes through U16Number.
#include "platform/text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(U16NumberTest, WritesUnsignedDecimalWithoutPadding) {
  const struct {
    uint32_t value;
    const char16_t* text;
  } cases[] = {
      {0, u"0"},
      {7, u"7"},
      {10, u"10"},
      {4096, u"4096"},
      {65535, u"65535"},
      {268440116, u"268440116"},
      {1000000000, u"1000000000"},
      {4294967295u, u"4294967295"},  // ten digits, the most an id has
  };
  for (const auto& c : cases) EXPECT_EQ(U16Number(c.value), c.text) << c.value;
}

TEST(U16NumberTest, AgreesWithTheStandardLibraryAcrossTheRange) {
  for (uint64_t value = 1; value <= 0xFFFFFFFFull; value = value * 3 + 1) {
    const std::string expected = std::to_string(value);
    EXPECT_EQ(U16Number(static_cast<uint32_t>(value)), std::u16string(expected.begin(), expected.end())) << value;
  }
}

}  // namespace

/*
 * Pins the lamp display that rates a key and the filter for typed keyword characters. Lamps are
 * rated twice: by key mode alone, where unlit lamps are gray, and for a built key, where unlit
 * lamps are black, the insert position can matter and there may be no rating at all. The colours
 * of the lamps and the filter's answer to each of the 256 character codes are checked separately.
 */
#include "core/key_settings.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "core/key_modes.h"

namespace core {

// Stands outside the unnamed namespace because argument-dependent lookup for a type of namespace
// core would not find it in there.
void PrintTo(const SecurityLights& lights, std::ostream* os) {
  *os << "{" << static_cast<int>(lights.top) << ", "
      << static_cast<int>(lights.middle) << ", "
      << static_cast<int>(lights.bottom) << "}";
}

namespace {

constexpr LampColor kRed = LampColor::kRed;
constexpr LampColor kYellow = LampColor::kYellow;
constexpr LampColor kGreen = LampColor::kGreen;
constexpr LampColor kLime = LampColor::kLime;
constexpr LampColor kGray = LampColor::kGray;
constexpr LampColor kBlack = LampColor::kBlack;

struct ModeLightsCase {
  int key_mode;
  SecurityLights expected;
};

void PrintTo(const ModeLightsCase& c, std::ostream* os) {
  *os << "key mode " << c.key_mode;
}

class LightsForKeyModeTest : public ::testing::TestWithParam<ModeLightsCase> {};

TEST_P(LightsForKeyModeTest, MatchesLampTable) {
  EXPECT_EQ(LightsForKeyMode(KeyMode{GetParam().key_mode}),
            GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LightsForKeyModeTest,
    ::testing::Values(ModeLightsCase{0, {kRed, kGray, kGray}},
                      ModeLightsCase{1, {kGray, kYellow, kGray}},
                      ModeLightsCase{2, {kGray, kGray, kGreen}},
                      ModeLightsCase{3, {kGray, kGray, kGreen}},
                      ModeLightsCase{4, {kGray, kGray, kGreen}},
                      // Unknown modes are rated like the repeater.
                      ModeLightsCase{-1, {kRed, kGray, kGray}},
                      ModeLightsCase{5, {kRed, kGray, kGray}}));

struct BuiltLightsCase {
  int key_mode;
  int insert_position;
  std::optional<SecurityLights> expected;
};

void PrintTo(const BuiltLightsCase& c, std::ostream* os) {
  *os << "key mode " << c.key_mode << " from " << c.insert_position;
}

class LightsForBuiltKeyTest : public ::testing::TestWithParam<BuiltLightsCase> {
};

TEST_P(LightsForBuiltKeyTest, MatchesLampTable) {
  const BuiltLightsCase& c = GetParam();
  EXPECT_EQ(LightsForBuiltKey(KeyMode{c.key_mode}, c.insert_position),
            c.expected);
}

// The two ratings differ in more than the unlit colour. Mode 3 is green by mode but yellow once
// built, and mode 4 turns from green to lime, and that just from position 2 on: at 1 or below
// there is no rating. Unknown modes get none here, where the other table gives them red.
INSTANTIATE_TEST_SUITE_P(
    Table, LightsForBuiltKeyTest,
    ::testing::Values(
        BuiltLightsCase{0, 1, SecurityLights{kRed, kBlack, kBlack}},
        BuiltLightsCase{0, 7, SecurityLights{kRed, kBlack, kBlack}},
        BuiltLightsCase{1, 1, SecurityLights{kBlack, kYellow, kBlack}},
        BuiltLightsCase{2, 1, std::nullopt},
        BuiltLightsCase{2, 5, std::nullopt},
        BuiltLightsCase{3, 1, SecurityLights{kBlack, kYellow, kBlack}},
        BuiltLightsCase{4, 2, SecurityLights{kBlack, kBlack, kLime}},
        BuiltLightsCase{4, 100, SecurityLights{kBlack, kBlack, kLime}},
        BuiltLightsCase{4, 1, std::nullopt},
        BuiltLightsCase{4, 0, std::nullopt},
        BuiltLightsCase{4, -3, std::nullopt},
        BuiltLightsCase{-1, 3, std::nullopt},
        BuiltLightsCase{5, 3, std::nullopt}));

// Red is the high byte and blue the low one. Green is the half-bright 0x008000, so that it differs
// from lime.
TEST(LampRgbTest, ComponentLibraryColours) {
  EXPECT_EQ(LampRgb(kRed), 0xFF0000u);
  EXPECT_EQ(LampRgb(kYellow), 0xFFFF00u);
  EXPECT_EQ(LampRgb(kGreen), 0x008000u);
  EXPECT_EQ(LampRgb(kLime), 0x00FF00u);
  EXPECT_EQ(LampRgb(kGray), 0x808080u);
  EXPECT_EQ(LampRgb(kBlack), 0x000000u);
}

TEST(FilterKeywordCharTest, EveryCharacterCode) {
  // The counter is an int, since an unsigned char could not reach 256 and the loop would not end.
  for (int code = 0; code < 256; ++code) {
    SCOPED_TRACE(code);
    const char c = static_cast<char>(code);
    std::optional<char> expected;
    if (code == 8) {
      expected = c;
    } else if ((code >= 65 && code <= 73) || (code >= 75 && code <= 90)) {
      // The gap between 73 and 75 is J, the one between 105 and 107 further down is j. Both are
      // refused, not turned into I.
      expected = c;
    } else if ((code >= 97 && code <= 105) || (code >= 107 && code <= 122)) {
      // Small letters lie 32 above the capitals: 120 (x) becomes 88 (X).
      expected = static_cast<char>(code - 32);
    }
    EXPECT_EQ(FilterKeywordChar(c), expected);
  }
  // A few that a user is likely to type, spelled out.
  EXPECT_EQ(FilterKeywordChar('x'), 'X');
  EXPECT_EQ(FilterKeywordChar('j'), std::nullopt);
  EXPECT_EQ(FilterKeywordChar('J'), std::nullopt);
  EXPECT_EQ(FilterKeywordChar('\xE4'), std::nullopt);  // ä
  EXPECT_EQ(FilterKeywordChar('\xDF'), std::nullopt);  // ß
}

}  // namespace
}  // namespace core

// CleanText, FormatBlocks and CountLetters take several bytes per step on
// long texts and finish byte by byte. Each is held here against a plain
// byte-by-byte statement of what it does, over every byte value, every
// alignment of the steps and many lengths.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "core/blocks.h"
#include "core/frequencies.h"
#include "core/text_cleaning.h"
#include "tests/core/literal_cleaning.h"

namespace core {
namespace {

using testing_core::LiteralClean;

std::string LiteralBlocks(std::string_view text) {
  std::string formatted;
  for (size_t i = 0; i < text.size(); ++i) {
    if (i > 0 && i % 5 == 0) formatted += ' ';
    formatted += text[i];
  }
  return formatted;
}

std::string AllBytes() {
  std::string bytes;
  for (int code = 0; code < 256; ++code) bytes += static_cast<char>(code);
  return bytes;
}

// Texts from a small alphabet: `letters_only` gives runs of letters long
// enough for the many-bytes steps, the other mixes in every kind of byte.
std::string RandomText(std::mt19937& random, size_t length, bool letters_only) {
  static constexpr std::string_view kLetters =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  static constexpr std::string_view kMixed =
      "enisratdhulcgmENISRA .,;\n\r\t0123456789\xC4\xD6\xDC\xE4\xF6\xFC\xDF"
      "\xE9\xC0\xFF\x80\x7F@[`{";
  const std::string_view alphabet = letters_only ? kLetters : kMixed;
  std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
  std::string text;
  for (size_t i = 0; i < length; ++i) text += alphabet[pick(random)];
  return text;
}

TEST(CleanTextStepsTest, EveryByteInEveryAlignment) {
  const std::string bytes = AllBytes();
  for (size_t shift = 0; shift < 40; ++shift) {
    const std::string text = std::string(shift, 'x') + bytes + bytes;
    EXPECT_EQ(CleanText(text), LiteralClean(text)) << "shift " << shift;
  }
}

TEST(CleanTextStepsTest, RandomTextsOfManyLengths) {
  std::mt19937 random(1);
  for (size_t length = 0; length < 300; ++length) {
    for (const bool letters_only : {false, true}) {
      const std::string text = RandomText(random, length, letters_only);
      ASSERT_EQ(CleanText(text), LiteralClean(text))
          << "length " << length << (letters_only ? " letters" : " mixed");
    }
  }
}

TEST(CleanTextStepsTest, LongProseWithOccasionalDigits) {
  std::mt19937 random(2);
  std::string text;
  // Runs of letters and drops with an expanding byte now and then, so that
  // both kinds of step follow each other in all orders.
  while (text.size() < 200000) {
    text += RandomText(random, random() % 40, true);
    text += " ,.\n"[random() % 4];
    if (random() % 5 == 0)
      text +=
          "7\xFC\xDF"
          "0"[random() % 4];
  }
  EXPECT_EQ(CleanText(text), LiteralClean(text));
}

TEST(FormatBlocksStepsTest, ManyLengths) {
  std::mt19937 random(3);
  for (size_t length = 0; length < 120; ++length) {
    const std::string text = RandomText(random, length, false);
    ASSERT_EQ(FormatBlocks(text), LiteralBlocks(text)) << "length " << length;
  }
  const std::string long_text = RandomText(random, 100003, false);
  EXPECT_EQ(FormatBlocks(long_text), LiteralBlocks(long_text));
}

TEST(CountLettersStepsTest, EveryByteManyTimes) {
  const std::string bytes = AllBytes();
  for (size_t length = 0; length < 9; ++length) {
    std::string text = std::string(length, 'Q');
    for (int round = 0; round < 1000; ++round) text += bytes;
    const std::array<int64_t, 26> counts = CountLetters(text);
    for (int letter = 0; letter < 26; ++letter) {
      const int64_t expected = 1000 + ('A' + letter == 'Q' ? length : 0);
      EXPECT_EQ(counts[letter], expected) << static_cast<char>('A' + letter);
    }
  }
}

}  // namespace
}  // namespace core

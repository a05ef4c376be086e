#include "core/text_cleaning.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace core {
namespace {

// What each Windows-1252 byte contributes to a cleaned text; an empty view
// means the byte is dropped. Looking the byte up once keeps cleaning linear
// and lets the first pass compute the exact result length.
using ReplacementTable = std::array<std::string_view, 256>;

constexpr ReplacementTable BuildReplacementTable() {
  ReplacementTable table{};
  constexpr std::string_view kCapitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  for (std::size_t i = 0; i < kCapitals.size(); ++i) {
    table['A' + i] = kCapitals.substr(i, 1);
    // Only a-z are upper-cased; accented small letters are not, so they fall
    // through to the drop below unless they are umlauts.
    table['a' + i] = kCapitals.substr(i, 1);
  }
  constexpr std::array<std::string_view, 10> kNumberWords = {
      "NULL",  "EINS",  "ZWEI",   "DREI", "VIER",
      "FUENF", "SECHS", "SIEBEN", "ACHT", "NEUN"};
  for (std::size_t digit = 0; digit < kNumberWords.size(); ++digit) {
    table['0' + digit] = kNumberWords[digit];
  }
  table[196] = "AE";  // Ä
  table[228] = "AE";  // ä
  table[214] = "OE";  // Ö
  table[246] = "OE";  // ö
  table[220] = "UE";  // Ü
  table[252] = "UE";  // ü
  table[223] = "SZ";  // ß
  return table;
}

constexpr ReplacementTable kReplacements = BuildReplacementTable();

}  // namespace

std::string CleanText(std::string_view source) {
  std::size_t length = 0;
  for (const char c : source) {
    length += kReplacements[static_cast<unsigned char>(c)].size();
  }
  std::string result;
  result.reserve(length);
  for (const char c : source) {
    result.append(kReplacements[static_cast<unsigned char>(c)]);
  }
  return result;
}

}  // namespace core

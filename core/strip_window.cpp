/*
 * Builds the strip by reading three texts at the same 1-based positions, each text checked against
 * its own length, so a shorter one just leaves blanks.
 */
#include "core/strip_window.h"

namespace core {

std::string CharacterAt(std::string_view text, int64_t position) {
  // Testing for below 1 first keeps a negative position from turning into a huge unsigned number
  // in the cast.
  if (position < 1 || static_cast<uint64_t>(position) > text.size()) {
    return std::string();
  }
  return std::string(1, text[static_cast<size_t>(position - 1)]);
}

namespace {

StripColumn ColumnAt(int64_t position, std::string_view input_text,
                     std::string_view key_text, std::string_view output_text) {
  return StripColumn{
      std::to_string(position), CharacterAt(input_text, position),
      CharacterAt(key_text, position), CharacterAt(output_text, position)};
}

}  // namespace

StripWindow ComputeStripWindow(int64_t position, std::string_view input_text,
                               std::string_view key_text,
                               std::string_view output_text) {
  StripWindow window;
  for (int c = 1; c <= kStripColumns; ++c) {
    window.columns[c - 1] =
        ColumnAt(position + (c - 1), input_text, key_text, output_text);
  }
  // Equals columns[9]: position 5 gives 14 in both.
  window.centre = ColumnAt(position + (kStripCentreColumn - 1), input_text,
                           key_text, output_text);
  return window;
}

}  // namespace core

// ComputeStripWindow at any position with any texts: every column
// shows its position in decimal and the character there or nothing, the
// centre repeats column 10, and nothing is read outside the texts.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "core/strip_window.h"
#include "fuzz/fuzz_check.h"

namespace {

// The character at 1-based position p as the strip shows it; computed in
// unsigned arithmetic so that no position overflows here.
std::string Expected(std::string_view text, uint64_t p) {
  if (p < 1 || p > text.size()) return {};
  return std::string(1, text[p - 1]);
}

void CheckColumn(const core::StripColumn& column, int64_t p,
                 std::string_view input, std::string_view key,
                 std::string_view output) {
  FUZZ_CHECK(column.number == std::to_string(p));
  const uint64_t at = p < 1 ? 0 : static_cast<uint64_t>(p);
  FUZZ_CHECK(column.input == Expected(input, at));
  FUZZ_CHECK(column.key == Expected(key, at));
  FUZZ_CHECK(column.output == Expected(output, at));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider provider(data, size);
  // Every position whose twenty columns have a 64-bit number, the most
  // negative included; mostly positions around the texts, where the
  // characters are.
  int64_t position = provider.ConsumeIntegralInRange<int64_t>(
      std::numeric_limits<int64_t>::min(),
      std::numeric_limits<int64_t>::max() - (core::kStripColumns - 1));
  if (provider.ConsumeBool()) position %= 128;
  const std::string key = provider.ConsumeRandomLengthString();
  const std::string output = provider.ConsumeRandomLengthString();
  const std::string input = provider.ConsumeRemainingBytesAsString();

  const core::StripWindow window =
      core::ComputeStripWindow(position, input, key, output);
  for (int c = 1; c <= core::kStripColumns; ++c) {
    CheckColumn(window.columns[c - 1], position + (c - 1), input, key, output);
  }
  const core::StripColumn& centre =
      window.columns[core::kStripCentreColumn - 1];
  FUZZ_CHECK(window.centre.number == centre.number);
  FUZZ_CHECK(window.centre.input == centre.input);
  FUZZ_CHECK(window.centre.key == centre.key);
  FUZZ_CHECK(window.centre.output == centre.output);
  for (const core::StripColumn& column : window.columns) {
    FUZZ_CHECK(column.input.size() <= 1 && column.key.size() <= 1 &&
               column.output.size() <= 1);
  }
  return 0;
}

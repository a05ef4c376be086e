// Any byte string goes through FormatBlocks: the length is n + (n - 1) / 5,
// every sixth character is a blank, and dropping those blanks gives the
// text back unchanged, whatever bytes (blanks included) the text holds.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/blocks.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string blocks = core::FormatBlocks(text);

  if (size == 0) {
    FUZZ_CHECK(blocks.empty());
    return 0;
  }
  FUZZ_CHECK(blocks.size() == size + (size - 1) / 5);
  std::string restored;
  restored.reserve(size);
  for (size_t i = 0; i < blocks.size(); ++i) {
    if ((i + 1) % 6 == 0) {
      FUZZ_CHECK(blocks[i] == ' ');
    } else {
      restored += blocks[i];
    }
  }
  FUZZ_CHECK(restored == text);
  // No blank was added at either end.
  FUZZ_CHECK(blocks.front() == text.front());
  FUZZ_CHECK(blocks.back() == text.back());
  return 0;
}

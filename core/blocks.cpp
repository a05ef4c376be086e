#include "core/blocks.h"

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "core/text_storage.h"

namespace core {

std::string FormatBlocks(std::string_view text, std::string storage) {
  constexpr std::size_t kBlockSize = 5;
  std::string result = TakeStorage(storage, {text});
  if (text.empty()) {
    result.clear();
    return result;
  }
  const std::size_t n = text.size();
  const char* in = text.data();
  char* out = PrepareOverwrite(result, n + (n - 1) / kBlockSize);
  const char* const in_end = in + n;
  // Eight bytes at a time, one block apart: each copy carries three bytes
  // too many, which the blank and the next block overwrite. With eight
  // bytes left to read there are at least nine left to write.
  constexpr std::ptrdiff_t kCopy = 8;
  while (in_end - in >= kCopy) {
    std::memcpy(out, in, 8);
    out[kBlockSize] = ' ';
    in += kBlockSize;
    out += kBlockSize + 1;
  }
  while (in_end - in > static_cast<std::ptrdiff_t>(kBlockSize)) {
    std::memcpy(out, in, kBlockSize);
    out[kBlockSize] = ' ';
    in += kBlockSize;
    out += kBlockSize + 1;
  }
  std::memcpy(out, in, static_cast<std::size_t>(in_end - in));
  return result;
}

}  // namespace core

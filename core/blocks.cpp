#include "core/blocks.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace core {

std::string FormatBlocks(std::string_view text) {
  constexpr std::size_t kBlockSize = 5;
  if (text.empty()) return {};
  std::string result;
  result.reserve(text.size() + (text.size() - 1) / kBlockSize);
  for (std::size_t start = 0; start < text.size(); start += kBlockSize) {
    if (start != 0) result.push_back(' ');
    result.append(text.substr(start, kBlockSize));
  }
  return result;
}

}  // namespace core

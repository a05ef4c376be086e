#include "core/text_storage.h"

#include <cstdint>
#include <functional>
#include <utility>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace core {
namespace {

constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;

// Only a hint: where the system has no transparent huge pages, or the
// range holds no whole huge page, nothing changes.
void AdviseHugePages(char* data, std::size_t n) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  const auto begin = reinterpret_cast<std::uintptr_t>(data);
  const std::uintptr_t first = (begin + kHugePage - 1) & ~(kHugePage - 1);
  const std::uintptr_t last = (begin + n) & ~(kHugePage - 1);
  if (last > first) {
    madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
  }
#else
  static_cast<void>(data);
  static_cast<void>(n);
#endif
}

// Gives `text` room for n bytes, keeping what it holds if it has the room.
void Reserve(std::string& text, std::size_t n) {
  if (text.capacity() < n) {
    // Releasing first keeps one large block less alive at the peak.
    text = std::string();
    text.reserve(n);
    if (n >= kHugePage) AdviseHugePages(text.data(), n);
  }
}

}  // namespace

bool SharesStorage(std::string_view view, const std::string& text) {
  if (view.empty()) return false;
  const std::less<const char*> before;
  const char* const storage_end = text.data() + text.capacity();
  return before(view.data(), storage_end) &&
         before(text.data(), view.data() + view.size());
}

void PrepareAppend(std::string& text, std::size_t n) {
  Reserve(text, n);
  text.clear();
}

char* PrepareOverwrite(std::string& text, std::size_t n) {
  // Not emptied first: a string of the size asked for keeps its bytes and
  // is not filled again.
  Reserve(text, n);
#if defined(__cpp_lib_string_resize_and_overwrite)
  text.resize_and_overwrite(n, [](char*, std::size_t size) { return size; });
#else
  text.resize(n);
#endif
  return text.data();
}

std::string TakeStorage(std::string& spare,
                        std::initializer_list<std::string_view> views) {
  for (const std::string_view view : views) {
    if (SharesStorage(view, spare)) return std::string();
  }
  return std::move(spare);
}

}  // namespace core

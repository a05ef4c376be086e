#include "app/allocator.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__) && defined(__GLIBC__)
#include <gnu/libc-version.h>
#include <unistd.h>
#endif

namespace app {
namespace {

constexpr const char* kTunables = "GLIBC_TUNABLES";
constexpr const char* kHugeBlocks = "glibc.malloc.hugetlb";

#if defined(__linux__) && defined(__GLIBC__)
// glibc reads the setting from 2.35 on.
bool LibraryKnowsTheSetting() {
  int major = 0;
  int minor = 0;
  if (std::sscanf(gnu_get_libc_version(), "%d.%d", &major, &minor) != 2) {
    return false;
  }
  return major > 2 || (major == 2 && minor >= 35);
}

// Transparent huge pages on request ("madvise"); with "always" every large
// block gets them anyway, with "never" none does.
bool SystemGivesHugePagesOnRequest() {
  std::ifstream file("/sys/kernel/mm/transparent_hugepage/enabled");
  std::string modes;
  std::getline(file, modes);
  return modes.find("[madvise]") != std::string::npos;
}
#endif

}  // namespace

void TakeHugePagesForLargeBlocks(char* argv[]) {
#if defined(__linux__) && defined(__GLIBC__)
  const char* tunables = std::getenv(kTunables);
  if (tunables != nullptr && std::strstr(tunables, kHugeBlocks) != nullptr) {
    return;
  }
  if (!LibraryKnowsTheSetting() || !SystemGivesHugePagesOnRequest()) return;
  std::string value = tunables != nullptr && *tunables != '\0'
                          ? std::string(tunables) + ":"
                          : std::string();
  value += kHugeBlocks;
  value += "=1";
  if (setenv(kTunables, value.c_str(), 1) != 0) return;
  execv("/proc/self/exe", argv);
  // Not started again: go on as we are. The setting stays in the
  // environment, where it does no harm.
#else
  static_cast<void>(argv);
#endif
}

void ReleaseLargeBlocksAtOnce() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

}  // namespace app

// vigenere: the workbench's engine as a command-line filter.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <string>
#include <vector>

#include "cli/files.h"
#include "cli/vigenere_cli.h"

int main(int argc, char* argv[]) {
  // A standard descriptor started closed (`>&-`) would be the next file
  // opened, and the text written to standard output would land in the key
  // file. Each takes /dev/null opened the wrong way round instead, so that
  // using it fails with a message.
  for (const int fd : {0, 1, 2}) {
    if (fcntl(fd, F_GETFD) == -1 && errno == EBADF) {
      const int null = open("/dev/null", fd == 0 ? O_WRONLY : O_RDONLY);
      if (null != fd && null >= 0) {
        dup2(null, fd);
        close(null);
      }
    }
  }
  std::ios::sync_with_stdio(false);
  // Every write is checked: one past the file size limit (ulimit -f) fails
  // with EFBIG and says so, instead of ending the process with a core.
  signal(SIGXFSZ, SIG_IGN);
  const std::vector<std::string> args(argv + 1, argv + argc);
  const int code =
      cli::Run(args, std::cin, std::cout, std::cerr, cli::FilterFiles{});
  errno = 0;
  std::cout.flush();
  // A failed run has said what failed already.
  if (code == cli::kOk && !std::cout) {
    std::cerr << "vigenere: " << cli::CannotWriteOutput(errno) << '\n';
    return cli::kFailed;
  }
  return code;
}

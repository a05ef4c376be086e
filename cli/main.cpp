// vigenere: the workbench's engine as a command-line filter.
#include <iostream>
#include <string>
#include <vector>

#include "cli/vigenere_cli.h"

int main(int argc, char* argv[]) {
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> args(argv + 1, argv + argc);
  const int code =
      cli::Run(args, std::cin, std::cout, std::cerr, cli::FilterFiles{});
  std::cout.flush();
  if (!std::cout) {
    std::cerr << "vigenere: Die Ausgabe lässt sich nicht schreiben.\n";
    return cli::kFailed;
  }
  return code;
}

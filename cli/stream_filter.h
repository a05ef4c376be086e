// The filter commands clean, count, encode and decode straight on the
// program's file descriptors: the files are read a block at a time,
// decoded and cleaned as they come (core/text_stream.h), ciphered in
// pieces (core/piecewise_cipher.h) and written a block at a time, so that
// memory stays the same whatever the size of the input. The results are
// those of reading everything first, byte for byte; where a call needs the
// whole text, these functions decline and the tool reads it whole.
#ifndef CLI_STREAM_FILTER_H_
#define CLI_STREAM_FILTER_H_

#include <optional>
#include <string>
#include <vector>

#include "core/key_text.h"
#include "core/random_source.h"

namespace cli {

class KeyFile;

// The descriptors the tool may read and write itself.
struct FilterFiles {
  int input = 0;   // standard input
  int output = 1;  // standard output
};

// A run that cannot go on; the message goes to standard error.
struct FilterFailure {
  std::string message;
};

// "clean" (with --blocks when `blocks`). Returns the exit code, or nothing
// when the call needs the whole text. Throws FilterFailure.
std::optional<int> StreamClean(const std::vector<std::string>& files,
                               bool blocks, const FilterFiles& io);

// "count": the letter table of the statistics window.
std::optional<int> StreamCount(const std::vector<std::string>& files,
                               const FilterFiles& io);

struct StreamCipherCall {
  // As the window reads them; RunningKeyText and EnteredKeyText are read
  // from their files here.
  core::KeySettings settings;
  int branch = 0;  // ChooseBranch's, not 0
  std::vector<std::string> files;
  std::optional<std::string> running_key_file;
  std::optional<std::string> stream_key_file;
  KeyFile* key_out = nullptr;  // --key-out, or nullptr
  bool blocks = false;
  bool* no_letters = nullptr;  // set when the input has no letters
};

// "encode" and "decode".
std::optional<int> StreamCipher(const StreamCipherCall& call,
                                core::RandomSource& random,
                                const FilterFiles& io);

}  // namespace cli

#endif  // CLI_STREAM_FILTER_H_

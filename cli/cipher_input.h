// The cipher text of analyse and break: the letters A-Z of the files (a-z
// taken as capitals), read a block at a time, and what was passed over;
// and the progress line of a long run.
#ifndef CLI_CIPHER_INPUT_H_
#define CLI_CIPHER_INPUT_H_

#include <chrono>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>

#include "cli/options.h"

namespace cli {

struct CipherText {
  std::string letters;       // the first letters, at most as many as asked
  int64_t letter_count = 0;  // every letter of the files
  int64_t skipped = 0;       // other characters, blanks and line breaks not
  std::string layout;        // the files as UTF-8, when asked for
};

// Reads the files of the call (standard input without any) and keeps at
// most `keep` letters; with `layout` also the text itself, as UTF-8 (a
// file that is not UTF-8 read as Windows-1252, a byte order mark dropped).
// `progress`, when given, shows the bytes read. Throws Failure.
class ProgressLine;
CipherText ReadCipherText(const Call& call, std::istream& in, std::size_t keep,
                          bool layout, ProgressLine* progress = nullptr);

// One line on standard error when characters were passed over.
void NoteSkipped(std::ostream& err, int64_t skipped);

// A count as German writes it: 10.485.760.
std::string Grouped(int64_t n);

// "vigenere: <what> … 37 %" on standard error, redrawn in place, from the
// first second of a run on; only when `shown` (standard error a terminal).
// The line is wiped when the run is over.
class ProgressLine {
 public:
  // `delay`: how long a run goes before the line shows.
  ProgressLine(std::ostream& err, bool shown, std::string what,
               std::chrono::milliseconds delay = std::chrono::seconds(1));
  ~ProgressLine();
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;

  // For the attacks' progress option: never cancels.
  std::function<bool(double)> Callback();
  void Show(double fraction);  // "37 %"
  void Show(const std::string& detail);

 private:
  std::ostream& err_;
  bool shown_;
  std::string what_;
  std::chrono::steady_clock::time_point start_;
  std::chrono::milliseconds delay_;
  std::string last_;
  bool drawn_ = false;
};

// Whether the program's standard error is a terminal (only for a call on
// the program's own descriptors).
bool ErrorIsTerminal(const Call& call);

}  // namespace cli

#endif  // CLI_CIPHER_INPUT_H_

// The cipher text of analyse and break: the letters A-Z of the files (a-z
// taken as capitals), read a block at a time, and what was passed over;
// and the progress line of a long run.
#ifndef CLI_CIPHER_INPUT_H_
#define CLI_CIPHER_INPUT_H_

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "cli/options.h"

namespace cli {

struct CipherText {
  std::string letters;       // the first letters, at most as many as asked
  int64_t letter_count = 0;  // every letter of the files
  int64_t skipped = 0;       // other characters, blanks and line breaks not
  // The files as UTF-8, when asked for; only while the files hold no more
  // letters than were to be kept (else empty, see CipherFiles::Read).
  std::string layout;
  // Every letter of the files, A..Z: from the first reading of files that
  // are read again (CipherFiles), else not counted.
  std::array<int64_t, 26> counts{};
};

// Reads the files of the call (standard input without any) and keeps at
// most `keep` letters; with `layout` also the text itself, as UTF-8 (a
// file that is not UTF-8 read as Windows-1252, a byte order mark dropped).
// `progress`, when given, shows the bytes read. Throws Failure.
class ProgressLine;
CipherText ReadCipherText(const Call& call, std::istream& in, std::size_t keep,
                          bool layout, ProgressLine* progress = nullptr);

// The files of a call read once for the letters a search needs and then
// again from the start, for the plain text of the whole: a regular file by
// its name once more, standard input and any other file (a pipe, a FIFO)
// from what was kept of it on the first reading (its first MiB in memory,
// the rest in an unnamed file in TMPDIR, else /tmp). Memory stays the same
// whatever the length of the files.
class CipherFiles {
 public:
  // `again`: whether the files are to be read again; without it nothing
  // is kept.
  CipherFiles(const Call& call, std::istream& in, bool again = true);
  ~CipherFiles();
  CipherFiles(const CipherFiles&) = delete;
  CipherFiles& operator=(const CipherFiles&) = delete;

  // The first reading, as ReadCipherText; the layout only while the files
  // hold at most `keep` letters. Throws Failure.
  CipherText Read(std::size_t keep, bool layout, ProgressLine* progress);

  // Every later reading: `piece` gets the bytes of each file in turn, a
  // block at a time, with the file's index and whether it is UTF-8 (as the
  // first reading found it). Throws Failure.
  using Piece =
      std::function<void(std::size_t file, bool utf8, std::string_view bytes)>;
  void ReadAgain(const Piece& piece, ProgressLine* progress = nullptr);

  // All of it once more, as Read with `keep` unlimited.
  CipherText ReadAllAgain(bool layout);

 private:
  struct Source;
  // One reading of every file; the first keeps what ReadAgain needs.
  void Each(const Piece& piece, ProgressLine* progress);

  std::istream& in_;
  std::vector<Source> sources_;
  bool again_;
  bool first_ = true;
  bool layout_ = false;  // whether the first reading checked for UTF-8
};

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
  // Wipes the line before other output on the same terminal; a later Show
  // draws it again.
  void Wipe();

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

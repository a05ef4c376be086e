/*
 * Gathers the letters of a cipher text from files or standard input, block by block, and can run
 * through the same bytes again. Each makes every pass: the first reads the real streams and sets
 * aside the bytes of input that cannot be reopened by name, later ones reopen the files or replay
 * those bytes. Read has to come first, since its pass, when a layout is wanted, also settles the
 * encoding that ReadAgain passes on and ReadAllAgain relies on. ReadCipherText is the single-pass
 * form that keeps nothing back. ProgressLine redraws one status line meanwhile and wipes it at the
 * end.
 */
#include "cli/cipher_input.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>

#include "cli/files.h"
#include "core/cipher_letters.h"
#include "core/error_reason.h"
#include "core/text_encoding.h"
#include "core/text_stream.h"

namespace cli {
namespace {

constexpr std::size_t kBlock = 256 << 10;

// The layout text of one file: UTF-8 as it is, Windows-1252 converted.
void AppendLayout(std::string& layout, std::string_view bytes, bool utf8) {
  // The encoding is judged on a whole file, so the bytes must be one complete file and not a block
  // of it.
  if (!utf8) {
    layout += core::Cp1252ToUtf8(bytes);
    return;
  }
  // A mark left in place would land in the middle of the text once several files are joined. For
  // fewer than three bytes substr gives what there is, so short files need no check.
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  layout += bytes;
}

// What a file that is read again from what was kept holds in memory; the
// rest goes into an unnamed file.
constexpr std::size_t kHeld = 1 << 20;

// A path that cannot be examined counts as not regular; the first reading then reports the failure
// when it opens the file.
bool IsRegularFile(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace

// The bytes kept are held followed by spool, in that order. The spool is opened only once held has
// reached kHeld, so -1 means that everything kept fits in memory.
struct CipherFiles::Source {
  std::string path;      // "-": standard input
  bool by_name = false;  // read again by its name (a regular file)
  bool utf8 = true;
  std::string held;  // the first bytes of one read again from what was kept
  int spool = -1;    // and the rest
};

CipherFiles::CipherFiles(const Call& call, std::istream& in, bool again)
    : in_(in), again_(again) {
  const std::vector<std::string> files =
      call.files.empty() ? std::vector<std::string>{"-"} : call.files;
  for (const std::string& path : files) {
    Source source;
    source.path = path;
    source.by_name = path != "-" && IsRegularFile(path);
    sources_.push_back(std::move(source));
  }
}

// Defined here because destroying the vector needs the complete Source, which the header only
// declares. The spools are plain descriptors that nothing else closes.
CipherFiles::~CipherFiles() {
  for (const Source& source : sources_) {
    if (source.spool >= 0) close(source.spool);
  }
}

void CipherFiles::Each(const Piece& piece, ProgressLine* progress) {
  // One buffer serves all files and is overwritten by the next read, so a piece must copy whatever
  // it wants to keep.
  const auto block = std::make_unique_for_overwrite<char[]>(kBlock);
  int64_t bytes_read = 0;
  auto show = [&](std::size_t got) {
    bytes_read += static_cast<int64_t>(got);
    if (progress != nullptr) {
      // Whole MiB only: four full blocks make one step, and Show ignores the repeated text in
      // between.
      progress->Show(Grouped(bytes_read >> 20) + " MiB gelesen");
    }
  };
  const bool first = first_;
  first_ = false;
  for (std::size_t i = 0; i < sources_.size(); ++i) {
    Source& source = sources_[i];
    if (!first && !source.by_name) {
      // From what was kept.
      for (std::size_t at = 0; at < source.held.size(); at += kBlock) {
        const std::string_view bytes =
            std::string_view(source.held).substr(at, kBlock);
        show(bytes.size());
        piece(i, source.utf8, bytes);
      }
      if (source.spool < 0) continue;
      // The offset stands at the end after the writing or an earlier replay; without the rewind
      // nothing would be read.
      if (lseek(source.spool, 0, SEEK_SET) < 0) {
        throw Failure{CannotSpool(source.path, errno)};
      }
      for (;;) {
        const ssize_t got = read(source.spool, block.get(), kBlock);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) throw Failure{CannotSpool(source.path, errno)};
        if (got == 0) break;
        show(static_cast<std::size_t>(got));
        piece(i, source.utf8,
              std::string_view(block.get(), static_cast<std::size_t>(got)));
      }
      continue;
    }
    std::ifstream file;
    std::istream* stream = &in_;
    if (source.path != "-") {
      CheckReadable(source.path);
      errno = 0;
      file.open(source.path, std::ios::binary);
      if (!file) throw Failure{CannotOpen(source.path, errno)};
      stream = &file;
    }
    // Without again_ a pipe or standard input is gone after this pass, and a later one would find
    // no bytes for it.
    const bool keep = first && again_ && !source.by_name;
    core::Utf8Check utf8;
    errno = 0;
    for (;;) {
      stream->read(block.get(), kBlock);
      // The last block is usually short and puts the stream in a failed state, yet its bytes still
      // count. The loop therefore ends on a count of zero, not on the stream's state.
      const auto got = static_cast<std::size_t>(stream->gcount());
      if (got == 0) break;
      const std::string_view bytes(block.get(), got);
      show(got);
      if (first && layout_) utf8.Feed(bytes);
      if (keep) {
        // Fills memory up to kHeld first. With 900,000 bytes held and a block of 262,144, 148,576
        // go to held and the other 113,568 to the spool.
        const std::size_t held = std::min(kHeld - source.held.size(), got);
        source.held.append(bytes.substr(0, held));
        std::string_view rest = bytes.substr(held);
        if (!rest.empty() && source.spool < 0) {
          source.spool = OpenSpool();
          if (source.spool < 0) throw Failure{CannotSpool(source.path, errno)};
        }
        while (!rest.empty()) {
          const ssize_t written = write(source.spool, rest.data(), rest.size());
          if (written < 0 && errno == EINTR) continue;
          if (written < 0) throw Failure{CannotSpool(source.path, errno)};
          rest.remove_prefix(static_cast<std::size_t>(written));
        }
        // Clears what the spool calls may have left, so that a failed read is not reported with
        // their reason.
        errno = 0;
      }
      piece(i, source.utf8, bytes);
    }
    if (stream->bad()) throw Failure{CannotRead(source.path, errno)};
    // Known only after the last byte. During the first pass the pieces still get the default true,
    // which is why Read ignores that argument and runs its own check.
    if (first && layout_) source.utf8 = utf8.Valid();
  }
}

CipherText CipherFiles::Read(std::size_t keep, bool layout,
                             ProgressLine* progress) {
  layout_ = layout;
  CipherText text;
  std::optional<core::CipherLetterReader> reader;
  // No file has this index, so the first piece always starts a new reader. A file without bytes
  // delivers no piece and leaves no trace.
  std::size_t current = sources_.size();
  std::string bytes;  // the file, for the layout only
  bool whole_layout = layout;
  core::Utf8Check utf8;
  // Each byte counted, for the letters' counts of a text read again (break
  // needs them, analyse does not).
  std::array<int64_t, 256> bytes_seen{};
  auto file_done = [&] {
    if (!reader) return;
    text.letter_count += reader->letters();
    text.skipped += reader->skipped();
    if (whole_layout) AppendLayout(text.layout, bytes, utf8.Valid());
    bytes.clear();
    reader.reset();
  };
  Each(
      [&](std::size_t file, bool, std::string_view piece) {
        if (file != current) {
          file_done();
          current = file;
          reader.emplace();
          utf8 = core::Utf8Check();
        }
        reader->Feed(piece, text.letters, keep);
        if (again_) {
          for (const char c : piece) ++bytes_seen[static_cast<uint8_t>(c)];
        }
        if (whole_layout) {
          utf8.Feed(piece);
          bytes += piece;
          // letter_count covers finished files only, so the current reader's letters are added.
          // Once over the limit, the layout stays off for the remaining files too.
          if (static_cast<std::size_t>(text.letter_count + reader->letters()) >
              keep) {
            // Too long to be shown whole: read again when asked for.
            whole_layout = false;
            bytes = std::string();
            text.layout = std::string();
          }
        }
      },
      progress);
  file_done();
  for (int letter = 0; letter < 26; ++letter) {
    // Folds both cases together: 3 bytes 'E' and 40 bytes 'e' give 43 for E. Without again_ the
    // sums are all zero.
    text.counts[letter] = bytes_seen['A' + letter] + bytes_seen['a' + letter];
  }
  return text;
}

void CipherFiles::ReadAgain(const Piece& piece, ProgressLine* progress) {
  Each(piece, progress);
}

// Relies on the first reading having been asked for the layout if this one is, since the encodings
// come from there. The counts per letter stay zero here.
CipherText CipherFiles::ReadAllAgain(bool layout) {
  CipherText text;
  std::optional<core::CipherLetterReader> reader;
  std::size_t current = sources_.size();
  auto file_done = [&] {
    if (!reader) return;
    text.letter_count += reader->letters();
    text.skipped += reader->skipped();
    reader.reset();
  };
  std::string bytes;
  bool utf8 = true;
  ReadAgain([&](std::size_t file, bool file_utf8, std::string_view piece) {
    if (file != current) {
      file_done();
      // Runs before utf8 takes the new file's value, because the collected bytes belong to the
      // previous file. The last file is added after the loop.
      if (layout) AppendLayout(text.layout, bytes, utf8);
      bytes.clear();
      current = file;
      reader.emplace();
    }
    utf8 = file_utf8;
    reader->Feed(piece, text.letters);
    if (layout) bytes += piece;
  });
  file_done();
  if (layout) AppendLayout(text.layout, bytes, utf8);
  return text;
}

CipherText ReadCipherText(const Call& call, std::istream& in, std::size_t keep,
                          bool layout, ProgressLine* progress) {
  return CipherFiles(call, in, false).Read(keep, layout, progress);
}

void NoteSkipped(std::ostream& err, int64_t skipped) {
  if (skipped == 0) return;
  err << "vigenere: " << Grouped(skipped)
      << (skipped == 1 ? " Zeichen, das kein Buchstabe A–Z ist, blieb"
                       : " Zeichen, die keine Buchstaben A–Z sind, blieben")
      << " außen vor (Ziffern, Umlaute und Satzzeichen zählen nicht zum "
         "Geheimtext; Leerzeichen und Zeilenwechsel nicht mitgezählt).\n";
}

std::string Grouped(int64_t n) {
  const std::string digits = std::to_string(n < 0 ? -n : n);
  std::string grouped = n < 0 ? "-" : "";
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A point goes wherever the digits still to come are a multiple of three: for 1234567 before
    // index 1 (six left) and index 4 (three left), giving 1.234.567.
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += '.';
    grouped += digits[i];
  }
  return grouped;
}

ProgressLine::ProgressLine(std::ostream& err, bool shown, std::string what,
                           std::chrono::milliseconds delay)
    : err_(err),
      shown_(shown),
      what_(std::move(what)),
      start_(std::chrono::steady_clock::now()),
      delay_(delay) {}

ProgressLine::~ProgressLine() { Wipe(); }

void ProgressLine::Wipe() {
  if (drawn_) err_ << "\r\x1b[K" << std::flush;
  drawn_ = false;
  // Forgetting the last text lets the next Show draw again even if the detail has not changed.
  last_.clear();
}

// The function returned holds a pointer to this line and must not be called after the line is
// gone.
std::function<bool(double)> ProgressLine::Callback() {
  if (!shown_) return {};
  return [this](double fraction) {
    Show(fraction);
    return true;
  };
}

void ProgressLine::Show(double fraction) {
  // Cut off, not rounded: 0.375 shows 37 %, and 100 % appears only at the very end.
  Show(
      std::to_string(static_cast<int>(100.0 * std::clamp(fraction, 0.0, 1.0))) +
      " %");
}

void ProgressLine::Show(const std::string& detail) {
  if (!shown_ || detail == last_) return;
  // Comes before last_ is set; otherwise a detail turned away during the delay would count as
  // drawn and not show up later.
  if (std::chrono::steady_clock::now() - start_ < delay_) return;
  last_ = detail;
  drawn_ = true;
  // Erasing to the end of the line removes the tail of a longer text drawn before.
  err_ << "\rvigenere: " << what_ << " … " << detail << "\x1b[K" << std::flush;
}

bool ErrorIsTerminal(const Call& call) {
  return call.direct != nullptr && isatty(STDERR_FILENO) == 1;
}

}  // namespace cli

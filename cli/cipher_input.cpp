#include "cli/cipher_input.h"

#include <errno.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <istream>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

#include "cli/files.h"
#include "core/cipher_letters.h"
#include "core/text_encoding.h"
#include "core/text_stream.h"

namespace cli {
namespace {

constexpr std::size_t kBlock = 256 << 10;

// The layout text of one file: UTF-8 as it is, Windows-1252 converted.
void AppendLayout(std::string& layout, std::string_view bytes, bool utf8) {
  if (!utf8) {
    layout += core::Cp1252ToUtf8(bytes);
    return;
  }
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  layout += bytes;
}

}  // namespace

CipherText ReadCipherText(const Call& call, std::istream& in, std::size_t keep,
                          bool layout, ProgressLine* progress) {
  const std::vector<std::string> files =
      call.files.empty() ? std::vector<std::string>{"-"} : call.files;
  CipherText text;
  const auto block = std::make_unique_for_overwrite<char[]>(kBlock);
  int64_t bytes_read = 0;
  for (const std::string& path : files) {
    std::ifstream file;
    std::istream* source = &in;
    if (path != "-") {
      CheckReadable(path);
      errno = 0;
      file.open(path, std::ios::binary);
      if (!file) throw Failure{CannotOpen(path, errno)};
      source = &file;
    }
    core::CipherLetterReader reader;
    core::Utf8Check utf8;
    std::string bytes;  // the file, for the layout only
    errno = 0;
    for (;;) {
      source->read(block.get(), kBlock);
      const auto got = static_cast<std::size_t>(source->gcount());
      if (got == 0) break;
      const std::string_view piece(block.get(), got);
      bytes_read += static_cast<int64_t>(got);
      if (progress != nullptr) {
        progress->Show(Grouped(bytes_read >> 20) + " MiB gelesen");
      }
      reader.Feed(piece, text.letters, keep);
      if (layout) {
        utf8.Feed(piece);
        bytes += piece;
      }
    }
    if (source->bad()) throw Failure{CannotRead(path, errno)};
    text.letter_count += reader.letters();
    text.skipped += reader.skipped();
    if (layout) AppendLayout(text.layout, bytes, utf8.Valid());
  }
  return text;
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

ProgressLine::~ProgressLine() {
  if (drawn_) err_ << "\r\x1b[K" << std::flush;
}

std::function<bool(double)> ProgressLine::Callback() {
  if (!shown_) return {};
  return [this](double fraction) {
    Show(fraction);
    return true;
  };
}

void ProgressLine::Show(double fraction) {
  Show(
      std::to_string(static_cast<int>(100.0 * std::clamp(fraction, 0.0, 1.0))) +
      " %");
}

void ProgressLine::Show(const std::string& detail) {
  if (!shown_ || detail == last_) return;
  if (std::chrono::steady_clock::now() - start_ < delay_) return;
  last_ = detail;
  drawn_ = true;
  err_ << "\rvigenere: " << what_ << " … " << detail << "\x1b[K" << std::flush;
}

bool ErrorIsTerminal(const Call& call) {
  return call.direct != nullptr && isatty(STDERR_FILENO) == 1;
}

}  // namespace cli

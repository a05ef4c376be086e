#include "cli/stream_filter.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>
#include <utility>

#include "cli/files.h"
#include "cli/key_file.h"
#include "core/cipher.h"
#include "core/error_reason.h"
#include "core/frequencies.h"
#include "core/key_modes.h"
#include "core/piecewise_cipher.h"
#include "core/text_cleaning.h"
#include "core/text_encoding.h"
#include "core/text_stream.h"

namespace cli {
namespace {

// Big enough that a call costs little beside its bytes, small enough that
// the block, its letters and the output stay in the second-level cache.
constexpr std::size_t kBlock = 256 << 10;

// Writes all n bytes; `failure` makes the message from the error number.
template <typename Failure>
void WriteAll(int fd, const char* data, std::size_t n, Failure failure) {
  while (n > 0) {
    const ssize_t written = write(fd, data, n);
    if (written < 0) {
      if (errno == EINTR) continue;
      throw FilterFailure{failure(errno)};
    }
    data += written;
    n -= static_cast<std::size_t>(written);
  }
}

// read(2) of up to n bytes; 0 at the end, -1 on an error.
ssize_t ReadSome(int fd, char* data, std::size_t n) {
  for (;;) {
    const ssize_t got = read(fd, data, n);
    if (got >= 0 || errno != EINTR) return got;
  }
}

// Storage of n bytes that are written before they are read: not filled.
std::unique_ptr<char[]> Room(std::size_t n) {
  return std::make_unique_for_overwrite<char[]>(n);
}

// The files of a call read one after another, each decoded as UTF-8 or
// Windows-1252 as DetectTextEncoding decides for it, and cleaned, handed
// out a block's letters at a time. A file is read as plain ASCII until its
// first byte above 0x7F (ASCII cleans the same in both encodings); there
// the rest of it is checked for UTF-8, a regular file by reading on and
// going back, a pipe by keeping the rest in an unnamed file, and reading
// goes on from that byte.
class CleanedFiles {
 public:
  // No path at all reads standard input.
  CleanedFiles(const std::vector<std::string>& paths, int standard_input)
      : block_(Room(kBlock)),
        letters_(Room(core::CleaningDecoder::Room(kBlock))) {
    int standard_inputs = 0;
    const std::vector<std::string> named =
        paths.empty() ? std::vector<std::string>{"-"} : paths;
    for (const std::string& path : named) {
      File file;
      file.path = path;
      if (path == "-") {
        file.fd = standard_input;
        ++standard_inputs;
      } else {
        file.fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (file.fd < 0) throw FilterFailure{CannotOpen(path, errno)};
        file.owned = true;
      }
      struct stat status {};
      if (fstat(file.fd, &status) != 0) {
        throw FilterFailure{CannotRead(path, errno)};
      }
      if (S_ISDIR(status.st_mode)) {
        throw FilterFailure{CannotRead(path, EISDIR)};
      }
      file.regular = S_ISREG(status.st_mode);
      file.device = status.st_dev;
      file.inode = status.st_ino;
      if (file.regular) {
        file.start = lseek(file.fd, 0, SEEK_CUR);
        if (file.start < 0) file.regular = false;
      }
      files_.push_back(std::move(file));
    }
    // Standard input twice is read once: the second time it is at its end.
    rewindable_ = standard_inputs < 2;
    for (const File& file : files_) rewindable_ &= file.regular;
  }
  ~CleanedFiles() {
    for (File& file : files_) Close(file);
  }
  CleanedFiles(const CleanedFiles&) = delete;
  CleanedFiles& operator=(const CleanedFiles&) = delete;

  // True when every file can be read a second time.
  bool Rewindable() const { return rewindable_; }

  // Whether one of the files is the file with this status.
  bool Holds(const struct stat& status) const {
    return std::any_of(files_.begin(), files_.end(), [&](const File& file) {
      return file.device == status.st_dev && file.inode == status.st_ino;
    });
  }

  // Back to the start of the first file; the encodings found stay.
  void Rewind() {
    for (File& file : files_) {
      if (lseek(file.fd, file.start, SEEK_SET) < 0) {
        throw FilterFailure{CannotRead(file.path, errno)};
      }
      file.done = false;
      file.decoder = core::CleaningDecoder(file.phase == Phase::kUtf8);
    }
    current_ = 0;
  }

  // The next letters; empty at the end of the last file.
  std::string_view Next() {
    while (current_ < files_.size()) {
      File& file = files_[current_];
      const ssize_t got = ReadSome(Source(file), block_.get(), kBlock);
      if (got < 0) throw FilterFailure{CannotRead(file.path, errno)};
      if (got == 0) {
        file.done = true;
        ++current_;
        continue;
      }
      const std::string_view piece(block_.get(), static_cast<std::size_t>(got));
      char* end;
      if (file.phase == Phase::kAscii) {
        const std::size_t ascii = core::AsciiPrefixLength(piece);
        end = core::CleanInto(piece.substr(0, ascii), letters_.get());
        if (ascii < piece.size()) Decide(file, piece.substr(ascii));
      } else {
        end = file.decoder.Feed(piece, letters_.get());
      }
      if (end != letters_.get()) {
        return std::string_view(letters_.get(),
                                static_cast<std::size_t>(end - letters_.get()));
      }
    }
    return {};
  }

 private:
  enum class Phase { kAscii, kUtf8, kWindows1252 };

  struct File {
    std::string path;
    int fd = -1;
    bool owned = false;
    bool regular = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t start = 0;
    int spool = -1;  // the rest of a pipe, once its encoding is decided
    Phase phase = Phase::kAscii;
    core::CleaningDecoder decoder{false};
    bool done = false;
  };

  static int Source(const File& file) {
    return file.spool >= 0 ? file.spool : file.fd;
  }

  static void Close(File& file) {
    if (file.spool >= 0) close(file.spool);
    if (file.owned && file.fd >= 0) close(file.fd);
    file.spool = -1;
    file.fd = -1;
  }

  // `tail`, the end of the block just read, starts with the file's first
  // byte above 0x7F: decides the encoding from it and everything behind it,
  // and leaves the file to be read on from that byte. The block is read
  // into again.
  void Decide(File& file, std::string_view tail) {
    core::Utf8Check check;
    check.Feed(tail);
    if (file.regular) {
      const off_t resume =
          lseek(file.fd, 0, SEEK_CUR) - static_cast<off_t>(tail.size());
      ssize_t got = 0;
      while (check.StillValid() &&
             (got = ReadSome(file.fd, block_.get(), kBlock)) > 0) {
        check.Feed(
            std::string_view(block_.get(), static_cast<std::size_t>(got)));
      }
      if (got < 0 || lseek(file.fd, resume, SEEK_SET) < 0) {
        throw FilterFailure{CannotRead(file.path, errno)};
      }
    } else {
      const auto spool_failure = [&file](int error) {
        return CannotSpool(file.path, error);
      };
      file.spool = OpenSpool();
      if (file.spool < 0) throw FilterFailure{spool_failure(errno)};
      WriteAll(file.spool, tail.data(), tail.size(), spool_failure);
      ssize_t got;
      while ((got = ReadSome(file.fd, block_.get(), kBlock)) > 0) {
        const std::string_view piece(block_.get(),
                                     static_cast<std::size_t>(got));
        check.Feed(piece);
        WriteAll(file.spool, piece.data(), piece.size(), spool_failure);
      }
      if (got < 0) throw FilterFailure{CannotRead(file.path, errno)};
      if (lseek(file.spool, 0, SEEK_SET) < 0) {
        throw FilterFailure{spool_failure(errno)};
      }
    }
    file.phase = check.Valid() ? Phase::kUtf8 : Phase::kWindows1252;
    file.decoder = core::CleaningDecoder(file.phase == Phase::kUtf8);
  }

  std::unique_ptr<char[]> block_;
  std::unique_ptr<char[]> letters_;
  std::vector<File> files_;
  std::size_t current_ = 0;
  bool rewindable_ = true;
};

// Letters of a second text (a running key, a brought-back stream key)
// taken along with the input, as many at a time as the input gives.
class Along {
 public:
  explicit Along(CleanedFiles& files) : files_(files) {}

  // The next n letters, fewer only at the end of the text.
  std::string_view Take(std::size_t n) {
    taken_.erase(0, used_);
    used_ = 0;
    while (taken_.size() < n) {
      const std::string_view more = files_.Next();
      if (more.empty()) break;
      taken_.append(more);
    }
    used_ = std::min(n, taken_.size());
    return std::string_view(taken_).substr(0, used_);
  }

 private:
  CleanedFiles& files_;
  std::string taken_;
  std::size_t used_ = 0;
};

// Counts the letters of `files` up to `enough` (all of them when it is 0),
// then goes back to their start.
std::size_t CountAndRewind(CleanedFiles& files, std::size_t enough,
                           char* last_letter) {
  std::size_t count = 0;
  for (std::string_view piece = files.Next(); !piece.empty();
       piece = files.Next()) {
    count += piece.size();
    if (last_letter != nullptr) *last_letter = piece.back();
    if (enough > 0 && count >= enough) break;
  }
  files.Rewind();
  return count;
}

// The result text on standard output: the letters in UTF-8 (A-Z are the
// same bytes as in Windows-1252), in groups of five with --blocks, and the
// line break at the end.
class Output {
 public:
  Output(const FilterFiles& io, bool blocks) : io_(io), blocks_(blocks) {}

  // `text` is Windows-1252; letters are the same bytes in UTF-8.
  void Write(std::string_view text) {
    if (blocks_) {
      // One blank after every five characters, none at the start or end.
      formatted_.clear();
      for (const char c : text) {
        if (written_ > 0 && written_ % 5 == 0) formatted_ += ' ';
        formatted_ += c;
        ++written_;
      }
      text = formatted_;
    }
    if (core::AsciiPrefixLength(text) < text.size()) {
      utf8_ = core::Cp1252ToUtf8(text);
      text = utf8_;
    }
    WriteAll(io_.output, text.data(), text.size(), CannotWriteOutput);
  }

  void Finish() { WriteAll(io_.output, "\n", 1, CannotWriteOutput); }

 private:
  FilterFiles io_;
  bool blocks_;
  std::size_t written_ = 0;
  std::string formatted_;
  std::string utf8_;
};

// All letters of `files`.
std::string AllLetters(CleanedFiles& files) {
  std::string letters;
  for (std::string_view piece = files.Next(); !piece.empty();
       piece = files.Next()) {
    letters.append(piece);
  }
  return letters;
}

// An input without letters: an empty line, and an empty key, in every key
// mode, as the tool reading the whole text has it.
int NoLetters(const StreamCipherCall& call, const FilterFiles& io) {
  if (call.no_letters != nullptr) *call.no_letters = true;
  if (call.key_out != nullptr) call.key_out->Write("\n");
  Output(io, false).Finish();
  return 0;
}

// A run that needs the whole text: the cleaned letters are read, in blocks
// as always, and the key step and cipher run over all of them at once, as
// the window does; only the letters are held, not the file bytes.
int RunWhole(const StreamCipherCall& call, CleanedFiles& input,
             CleanedFiles* along, core::RandomSource& random,
             const FilterFiles& io) {
  core::KeySettings settings = call.settings;
  // The key's text is read first, as the whole reading does.
  if (along != nullptr) {
    // Cleaned already; the key step cleans the brought-back key once more,
    // which changes nothing.
    std::string& key_text =
        core::FindKeyMode(settings.KeyMode)->needs_running_key
            ? settings.RunningKeyText
            : settings.EnteredKeyText;
    key_text = AllLetters(*along);
  }
  const std::string text = AllLetters(input);
  if (text.empty()) return NoLetters(call, io);
  core::KeyBuildResult key = core::BuildKeyText(settings, text, random);
  if (key.Warning != core::KeyWarning::kNone) {
    throw FilterFailure{core::KeyWarningText(key.Warning)};
  }
  const core::CipherResult result =
      core::RunBranch(call.branch, text, std::move(key.KeyText),
                      settings.Keyword, settings.BlenderLetter);
  if (call.key_out != nullptr) {
    call.key_out->Write(result.KeyText);
    call.key_out->Write("\n");
  }
  Output output(io, call.blocks);
  output.Write(result.OutputText);
  output.Finish();
  return 0;
}

// Whether standard output is one of the files read: it would then be read
// while it is written.
bool OutputIsRead(const FilterFiles& io, const CleanedFiles& files) {
  struct stat status {};
  return fstat(io.output, &status) == 0 && S_ISREG(status.st_mode) &&
         files.Holds(status);
}

}  // namespace

std::optional<int> StreamClean(const std::vector<std::string>& files,
                               bool blocks, const FilterFiles& io) {
  CleanedFiles input(files, io.input);
  if (OutputIsRead(io, input)) return std::nullopt;
  Output output(io, blocks);
  for (std::string_view piece = input.Next(); !piece.empty();
       piece = input.Next()) {
    output.Write(piece);
  }
  output.Finish();
  return 0;
}

std::optional<int> StreamCount(const std::vector<std::string>& files,
                               const FilterFiles& io) {
  CleanedFiles input(files, io.input);
  std::array<int64_t, 26> counts{};
  int64_t total = 0;
  for (std::string_view piece = input.Next(); !piece.empty();
       piece = input.Next()) {
    const std::array<int64_t, 26> more = core::CountLetters(piece);
    for (std::size_t letter = 0; letter < counts.size(); ++letter) {
      counts[letter] += more[letter];
    }
    total += static_cast<int64_t>(piece.size());
  }
  const auto frequencies = core::EvaluateFrequencies(counts, {}, total, ',');
  std::string table;
  for (int letter = 0; letter < 26; ++letter) {
    const core::LetterFrequency& f = frequencies[letter];
    table += static_cast<char>('A' + letter);
    table += '\t';
    table += std::to_string(f.input_count);
    table += '\t';
    table += f.percent_defined ? f.input_text : std::string("-");
    table += '\n';
  }
  table += "Summe\t" + std::to_string(total) + '\n';
  WriteAll(io.output, table.data(), table.size(), CannotWriteOutput);
  return 0;
}

std::optional<int> StreamCipher(const StreamCipherCall& call,
                                core::RandomSource& random,
                                const FilterFiles& io) {
  const core::KeySettings& settings = call.settings;
  const core::PiecewiseNeed need = core::NeedOf(settings, call.branch);
  const std::optional<std::string>& along_file =
      call.running_key_file ? call.running_key_file : call.stream_key_file;
  const bool reads_along = core::KeyIsReadAlong(settings);
  if (reads_along && (!along_file || *along_file == "-")) return std::nullopt;

  // The key's text first, as the window has it before the input.
  std::optional<CleanedFiles> along_files;
  if (reads_along) along_files.emplace(std::vector{*along_file}, io.input);
  CleanedFiles input(call.files, io.input);
  CleanedFiles* const along_pointer = along_files ? &*along_files : nullptr;
  // Everything is read before anything is written where the output is one
  // of the files read. (The key file is a new file until the end.)
  bool whole = need == core::PiecewiseNeed::kWholeText ||
               OutputIsRead(io, input) ||
               (along_files && OutputIsRead(io, *along_files));
  // A pipe cannot be read twice.
  whole |= need == core::PiecewiseNeed::kSummary &&
           (!input.Rewindable() || (along_files && !along_files->Rewindable()));
  if (whole) return RunWhole(call, input, along_pointer, random, io);

  core::InputSummary summary;
  std::size_t along_length = 0;
  if (need == core::PiecewiseNeed::kSummary) {
    summary.length = CountAndRewind(input, 0, &summary.last_letter);
    if (summary.length == 0) return NoLetters(call, io);
    if (along_files) {
      along_length = CountAndRewind(*along_files, summary.length + 1, nullptr);
    }
    const core::KeyWarning warning =
        core::PiecewiseWarning(settings, summary.length, along_length);
    if (warning != core::KeyWarning::kNone) {
      throw FilterFailure{core::KeyWarningText(warning)};
    }
    if (core::EndsInsideKeyBlock(settings, summary.length)) {
      // A few letters, ending inside the keyword's block.
      return RunWhole(call, input, along_pointer, random, io);
    }
  }

  core::PiecewiseCipher cipher(settings, call.branch, summary, random);
  std::optional<Along> along;
  if (along_files) along.emplace(*along_files);
  Output output(io, call.blocks);
  KeyFile* const key_file = call.key_out;
  bool started = false;
  std::unique_ptr<char[]> out;
  std::size_t out_size = 0;
  std::string key_text;
  for (std::string_view piece = input.Next(); !piece.empty();
       piece = input.Next()) {
    if (!started) {
      // The key's head (a primer) before the first key letters.
      started = true;
      if (key_file != nullptr) key_file->Write(cipher.KeyTextHead());
    }
    if (out_size < piece.size()) {
      out_size = piece.size();
      out = Room(out_size);
    }
    const std::string_view letters_along =
        along ? along->Take(piece.size()) : std::string_view();
    key_text.clear();
    cipher.Feed(piece, letters_along, out.get(),
                key_file != nullptr ? &key_text : nullptr);
    if (key_file != nullptr) key_file->Write(key_text);
    output.Write(std::string_view(out.get(), piece.size()));
  }
  if (!started) return NoLetters(call, io);
  if (key_file != nullptr) key_file->Write("\n");
  output.Finish();
  return 0;
}

}  // namespace cli

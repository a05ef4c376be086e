/*
 * Reads the input of a call whole into memory, decodes it to the working text, and formats results
 * and German failure messages. ReadInput goes through ReadBytes for each path, which takes "-"
 * from the stream and anything else from a descriptor opened by OpenForReading; a failure on that
 * way is thrown as Failure with a finished message. The message builders share Named and
 * WithReason, so `errno` has to be picked up before another system call can change it. The spool
 * functions depend on the environment variable TMPDIR.
 */
#include "cli/files.h"

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <vector>

#include "core/error_reason.h"
#include "core/text_encoding.h"

namespace cli {
namespace {

std::string ReadStream(std::istream& in) {
  return std::string(std::istreambuf_iterator<char>(in),
                     std::istreambuf_iterator<char>());
}

// An open file descriptor, closed at the end of the scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    // A negative number stands for no open file and is skipped.
    if (fd_ >= 0) close(fd_);
  }
  // A copy would close the same number twice, by then perhaps that of another file.
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// Opens `path` for reading; a folder opens but is no file to read.
int OpenForReading(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw Failure{CannotOpen(path, errno)};
  // Zeroed so that S_ISDIR is false when fstat fails; the choice of the error below relies on it.
  struct stat status {};
  if (fstat(fd, &status) != 0 || S_ISDIR(status.st_mode)) {
    // For a folder fstat succeeded and `errno` says nothing, so EISDIR is set by hand. The number
    // is kept before close(), which may change `errno`.
    const int error = S_ISDIR(status.st_mode) ? EISDIR : errno;
    close(fd);
    throw Failure{CannotRead(path, error)};
  }
  return fd;
}

}  // namespace

namespace {

// A path in German quotes; one longer than any path can be (an option
// value of 128 KiB) is cut as a rejected value is.
std::string QuotedPath(const std::string& path) {
  return path.size() > PATH_MAX ? Quoted(path) : "„" + path + "“";
}

// The subject of a message on `path`: "-" is standard input.
std::string Named(const std::string& path) {
  return path == "-" ? std::string("Die Standardeingabe")
                     : "Die Datei " + QuotedPath(path);
}

// `what` and, for a known error number, why.
std::string WithReason(std::string what, int error_number) {
  if (error_number != 0)
    what.append(" ").append(core::ErrorReason(error_number));
  return what;
}

}  // namespace

std::string CannotOpen(const std::string& path, int error_number) {
  return WithReason(Named(path) + " lässt sich nicht öffnen.", error_number);
}

std::string CannotRead(const std::string& path, int error_number) {
  return WithReason(Named(path) + " lässt sich nicht lesen.", error_number);
}

std::string CannotWrite(const std::string& path, int error_number) {
  return WithReason(Named(path) + " lässt sich nicht schreiben.", error_number);
}

std::string CannotWriteOutput(int error_number) {
  return WithReason("Die Ausgabe lässt sich nicht schreiben.", error_number);
}

std::string SpoolFolder() {
  const char* dir = std::getenv("TMPDIR");
  return dir == nullptr || *dir == '\0' ? "/tmp" : dir;
}

int OpenSpool() {
  const std::string dir = SpoolFolder();
#ifdef O_TMPFILE
  // Creates a file that never has a name. Where the folder's file system does not support this,
  // the call fails and the named way below is tried.
  const int fd = open(dir.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd >= 0) return fd;
#endif
  // mkostemp writes the chosen name over the X's, so the string must be writable and is the name
  // to unlink afterwards.
  std::string name = dir + "/vigenere-XXXXXX";
  const int named = mkostemp(name.data(), O_CLOEXEC);
  // The file loses its name at once but lives until its descriptor is closed. Nothing is unlinked
  // after a failure, so `errno` is still that of mkostemp for the caller.
  if (named >= 0) unlink(name.c_str());
  return named;
}

std::string CannotSpool(const std::string& path, int error_number) {
  return (path == "-" ? std::string("Der Rest der Standardeingabe")
                      : "Der Rest der Datei „" + path + "“") +
         " lässt sich im Ordner für temporäre Dateien „" + SpoolFolder() +
         "“ nicht zwischenspeichern. " + core::ErrorReason(error_number) +
         " Einen anderen Ordner nennt die Umgebungsvariable TMPDIR.";
}

std::string ReadBytes(const std::string& path, std::istream& in) {
  if (path == "-") return ReadStream(in);
  const Descriptor file(OpenForReading(path));
  std::string bytes;
  std::vector<char> block(1 << 16);
  for (;;) {
    const ssize_t got = read(file.get(), block.data(), block.size());
    if (got == 0) break;
    if (got < 0) {
      // A signal interrupted the read before any byte came: try again. A read shorter than the
      // block is no error, only `got` bytes are appended.
      if (errno == EINTR) continue;
      throw Failure{CannotRead(path, errno)};
    }
    bytes.append(block.data(), static_cast<size_t>(got));
  }
  return bytes;
}

void CheckReadable(const std::string& path) {
  if (path == "-") return;
  // Opening and the folder check are the whole test; the destructor closes the file again.
  const Descriptor file(OpenForReading(path));
}

std::string ReadInput(const Call& call, std::istream& in) {
  const std::vector<std::string> files =
      call.files.empty() ? std::vector<std::string>{"-"} : call.files;
  std::string text;
  for (const std::string& path : files) {
    // Decoded file by file, so that UTF-8 and Windows-1252 files can be mixed in one call. Nothing
    // is put between them: without a final newline, the last line of one runs on into the next.
    text += core::DecodeText(ReadBytes(path, in));
  }
  return text;
}

std::string Decimal(double value, int decimals) {
  char buffer[64];
  // 6.5 with two decimals gives "6.50" and then "6,50". The buffer holds 63 characters; a longer
  // number is cut.
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  std::string text = buffer;
  std::replace(text.begin(), text.end(), '.', ',');
  return text;
}

void Print(std::ostream& out, std::string_view cp1252) {
  out << core::Cp1252ToUtf8(cp1252) << '\n';
}

}  // namespace cli

#include "cli/key_file.h"

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <filesystem>

#include "cli/files.h"
#include "cli/options.h"
#include "core/error_reason.h"
#include "core/text_encoding.h"
#include "core/text_stream.h"

namespace cli {
namespace {

// What the signal handler needs, prepared before it is installed: it may
// only call async-signal-safe functions.
char g_temporary[PATH_MAX + 64];
char g_message[2 * PATH_MAX + 256];
size_t g_message_size = 0;

// Signals that end the process by default and that a user sends (Ctrl+C,
// the terminal's quit key, kill, a closed terminal).
constexpr std::array<int, 4> kEnding = {SIGINT, SIGQUIT, SIGTERM, SIGHUP};
std::array<struct sigaction, kEnding.size()> g_previous;
// Signals that would end the process in the middle of a write: ignored, so
// that the write fails with EPIPE or EFBIG and the run ends as after any
// other failed write.
constexpr std::array<int, 2> kIgnored = {SIGPIPE, SIGXFSZ};
std::array<struct sigaction, kIgnored.size()> g_previous_ignored;

extern "C" void RemoveAndEnd(int signal_number) {
  const int saved = errno;
  if (g_temporary[0] != '\0') unlink(g_temporary);
  ssize_t written = write(STDERR_FILENO, g_message, g_message_size);
  (void)written;
  errno = saved;
  // SA_RESETHAND gave the signal its default action back: once this
  // handler returns, it ends the process as the signal would have.
  raise(signal_number);
}

sigset_t Guarded() {
  sigset_t set;
  sigemptyset(&set);
  for (const int s : kEnding) sigaddset(&set, s);
  return set;
}

void Guard() {
  struct sigaction action {};
  action.sa_handler = RemoveAndEnd;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND;
  for (size_t i = 0; i < kEnding.size(); ++i) {
    sigaction(kEnding[i], nullptr, &g_previous[i]);
    // An ignored signal (nohup, a background job of a script) stays
    // ignored: it does not end the run, so there is nothing to clean up.
    if (g_previous[i].sa_handler != SIG_IGN) {
      sigaction(kEnding[i], &action, nullptr);
    }
  }
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  for (size_t i = 0; i < kIgnored.size(); ++i) {
    sigaction(kIgnored[i], &ignore, &g_previous_ignored[i]);
  }
}

void Unguard() {
  for (size_t i = 0; i < kEnding.size(); ++i) {
    sigaction(kEnding[i], &g_previous[i], nullptr);
  }
  for (size_t i = 0; i < kIgnored.size(); ++i) {
    sigaction(kIgnored[i], &g_previous_ignored[i], nullptr);
  }
}

// Copies `text` into `buffer` with its end; false when it does not fit.
template <size_t N>
bool Keep(char (&buffer)[N], std::string_view text) {
  if (text.size() + 1 > N) return false;
  std::memcpy(buffer, text.data(), text.size());
  buffer[text.size()] = '\0';
  return true;
}

// The folder `path` lies in.
std::string FolderOf(const std::string& path) {
  const std::filesystem::path parent =
      std::filesystem::path(path).parent_path();
  return parent.empty() ? std::string(".") : parent.string();
}

// Where the link `path` leads, link by link as open() follows it, also
// when the file at its end is not there yet. After as many links as the
// system follows the path is left at a link, whose stat then names the
// loop.
std::string Followed(std::string path) {
  for (int links = 0; links < 40; ++links) {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) break;
    std::array<char, PATH_MAX> target;
    const ssize_t size = readlink(path.c_str(), target.data(), target.size());
    if (size <= 0 || static_cast<size_t>(size) >= target.size()) break;
    const std::string next(target.data(), static_cast<size_t>(size));
    path = next.front() == '/' ? next : FolderOf(path) + "/" + next;
  }
  return path;
}

}  // namespace

KeyFile::KeyFile(const std::string& path) : path_(path), target_(path) {
  struct stat status {};
  // A link is followed, as writing through it would: the file it names is
  // replaced, not the link.
  if (lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) {
    if (char* const real = realpath(path.c_str(), nullptr)) {
      target_ = real;
      free(real);
    } else if (errno == ENOENT && stat(path.c_str(), &status) != 0 &&
               errno == ENOENT) {
      // Writing through the link would create the file it names. A link
      // that leads to no path but opens (a pipe as /dev/fd/63) is taken
      // as it is.
      target_ = Followed(path);
    }
  }
  if (stat(target_.c_str(), &status) == 0) {
    existed_ = true;
    if (S_ISDIR(status.st_mode)) {
      throw Failure{CannotWrite(path_, EISDIR)};
    }
    if (!S_ISREG(status.st_mode)) {
      // A terminal, a FIFO, /dev/null: nothing there to keep or replace.
      direct_ = true;
      fd_ = open(target_.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
      if (fd_ < 0) throw Failure{CannotWrite(path_, errno)};
      return;
    }
    // A file its user may not write keeps its key: renaming over it needs
    // only the folder, and would take the protection away with the file.
    // A read-only file system is named where the new file cannot be made.
    if (faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) != 0 &&
        (errno == EACCES || errno == EPERM)) {
      const int error = errno;
      throw Failure{CannotWrite(path_, error) + " " + Untouched()};
    }
  } else if (errno != ENOENT) {
    throw Failure{CannotWrite(path_, errno)};
  }
  const std::string folder = FolderOf(target_);
  temporary_ = folder + "/.vigenere-schluessel-XXXXXX";
  if (!Keep(g_temporary, temporary_)) {
    throw Failure{CannotWrite(path_, ENAMETOOLONG)};
  }
  const std::string message =
      "vigenere: Der Lauf wurde abgebrochen. " + Untouched() + "\n";
  g_message_size = Keep(g_message, message) ? message.size() : 0;
  // No signal between creating the file and guarding it.
  const sigset_t guarded = Guarded();
  sigset_t previous;
  sigprocmask(SIG_BLOCK, &guarded, &previous);
  fd_ = mkostemp(temporary_.data(), O_CLOEXEC);
  const int error = errno;
  if (fd_ >= 0) {
    Keep(g_temporary, temporary_);
    Guard();
    guarding_ = true;
  }
  sigprocmask(SIG_SETMASK, &previous, nullptr);
  if (fd_ < 0) {
    temporary_.clear();
    throw Failure{"Der Schlüssel lässt sich im Ordner „" + folder +
                  "“ nicht anlegen. " + core::ErrorReason(error) + " " +
                  Untouched()};
  }
  // The new file gets the mode an existing one had, or that of a new file.
  mode_t mode;
  if (existed_) {
    mode = status.st_mode & 07777;
    // Best effort: only the owner's own groups or root can hand the file
    // back to its owner; else it belongs to whoever ran the tool, as any
    // replaced file does.
    if (status.st_uid != geteuid() || status.st_gid != getegid()) {
      if (fchown(fd_, status.st_uid, status.st_gid) != 0) {
        // Kept by whoever ran the tool.
      }
    }
  } else {
    const mode_t mask = umask(0);
    umask(mask);
    mode = 0666 & ~mask;
  }
  if (fchmod(fd_, mode) != 0) {
    const int error = errno;
    Discard();
    throw Failure{CannotWrite(path_, error) + " " + Untouched()};
  }
}

KeyFile::~KeyFile() {
  if (!committed_) Discard();
}

void KeyFile::Discard() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  if (!temporary_.empty()) unlink(temporary_.c_str());
  temporary_.clear();
  g_temporary[0] = '\0';
  if (guarding_) Unguard();
  guarding_ = false;
}

void KeyFile::WriteAll(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd_, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      throw Failure{CannotWrite(path_, errno)};
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
}

void KeyFile::Write(std::string_view cp1252) {
  if (core::AsciiPrefixLength(cp1252) == cp1252.size()) {
    WriteAll(cp1252);
  } else {
    WriteAll(core::Cp1252ToUtf8(cp1252));
  }
}

void KeyFile::Commit() {
  if (direct_) {
    const int closed = close(fd_);
    fd_ = -1;
    if (closed != 0) throw Failure{CannotWrite(path_, errno)};
    committed_ = true;
    return;
  }
  // On the disk before it replaces anything: a crash later leaves the old
  // file or the whole new one. Some file systems report a failed write
  // only here, or only at the close.
  int error = fsync(fd_) == 0 ? 0 : errno;
  if (close(fd_) != 0 && error == 0) error = errno;
  fd_ = -1;
  if (error != 0) throw Failure{CannotWrite(path_, error)};
  // No signal between the rename and forgetting the temporary file's name:
  // the handler would remove a name that now belongs to the key.
  const sigset_t guarded = Guarded();
  sigset_t previous;
  sigprocmask(SIG_BLOCK, &guarded, &previous);
  if (rename(temporary_.c_str(), target_.c_str()) != 0) {
    const int error = errno;
    sigprocmask(SIG_SETMASK, &previous, nullptr);
    throw Failure{"Die Datei „" + path_ + "“ lässt sich nicht ersetzen. " +
                  core::ErrorReason(error)};
  }
  committed_ = true;
  temporary_.clear();
  g_temporary[0] = '\0';
  Unguard();
  guarding_ = false;
  sigprocmask(SIG_SETMASK, &previous, nullptr);
  // The rename itself on the disk; a folder that cannot be synced (some
  // file systems refuse it) still holds the new name.
  const std::string folder = FolderOf(target_);
  const int directory =
      open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (directory >= 0) {
    fsync(directory);
    close(directory);
  }
}

std::string KeyFile::Untouched() const {
  if (direct_) {
    return "In „" + path_ + "“ steht womöglich ein Teil des Schlüssels.";
  }
  return existed_ ? "Die bisherige Schlüsseldatei „" + path_ +
                        "“ bleibt unverändert."
                  : "Die Schlüsseldatei „" + path_ + "“ wurde nicht angelegt.";
}

}  // namespace cli

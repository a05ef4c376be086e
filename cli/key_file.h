// The file of --key-out. A stream key may be the only way to decode its
// cipher text, and the file it replaces may hold the key of an earlier one:
// the key is written to a temporary file in the target's folder and moved
// into place (rename) only once the whole run has succeeded, its output
// included. Until then, and after any failure or an interruption (Ctrl+C,
// SIGTERM, SIGHUP), the file that stood there stays as it was and the
// temporary file is removed.
#ifndef CLI_KEY_FILE_H_
#define CLI_KEY_FILE_H_

#include <sys/types.h>

#include <string>
#include <string_view>

namespace cli {

class KeyFile {
 public:
  // Opens the temporary file beside `path`; a device or FIFO (nothing to
  // keep) is written directly. Throws Failure. At most one at a time.
  explicit KeyFile(const std::string& path);
  // Removes the temporary file unless Commit succeeded.
  ~KeyFile();
  KeyFile(const KeyFile&) = delete;
  KeyFile& operator=(const KeyFile&) = delete;

  // Appends `cp1252`, a working text, as UTF-8. Throws Failure.
  void Write(std::string_view cp1252);

  // Syncs and closes the temporary file and moves it into place. Throws
  // Failure; the old file is then still there.
  void Commit();

  // What became of the file named, once the run failed: one sentence.
  std::string Untouched() const;

 private:
  void WriteAll(std::string_view bytes);
  // Removes the temporary file and gives the signals back.
  void Discard();

  std::string path_;    // as the call names it
  std::string target_;  // the file the rename replaces (a link followed)
  std::string temporary_;
  int fd_ = -1;
  bool existed_ = false;
  bool direct_ = false;  // a device or FIFO, written in place
  bool committed_ = false;
  bool guarding_ = false;  // the signal handlers are ours
};

}  // namespace cli

#endif  // CLI_KEY_FILE_H_

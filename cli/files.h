// The files of a call: the input and the key files read as the window's
// memos read a file, results printed as the window shows them, and the
// messages of a file that fails.
#ifndef CLI_FILES_H_
#define CLI_FILES_H_

#include <iosfwd>
#include <string>
#include <string_view>

#include "cli/options.h"

namespace cli {

// The bytes of a file, or of standard input for "-". Throws Failure.
std::string ReadBytes(const std::string& path, std::istream& in);

// Whether `path` can be read, without reading it: the same failures as
// ReadBytes, at the place of the call where the file is named.
void CheckReadable(const std::string& path);

// The files of the call one after another (standard input without any),
// each read as UTF-8 or Windows-1252 as the window's memos read a file.
std::string ReadInput(const Call& call, std::istream& in);

// The messages of a failed file operation: what failed, then why, in
// German (core/error_reason.h).
std::string CannotOpen(const std::string& path, int error_number);
std::string CannotRead(const std::string& path, int error_number);
std::string CannotWrite(const std::string& path, int error_number);
// Standard output.
std::string CannotWriteOutput(int error_number);

// The folder for the unnamed files that keep what a pipe must give twice:
// TMPDIR, else /tmp.
std::string SpoolFolder();
// An unnamed file there, removed when closed; -1 with errno on failure.
int OpenSpool();
// That the rest of `path` ("-": standard input) cannot be kept there: the
// folder is named, so that the user can free it or choose another.
std::string CannotSpool(const std::string& path, int error_number);

// Numbers as the window shows them: a decimal comma.
std::string Decimal(double value, int decimals);

// A working text (Windows-1252) as a line of UTF-8.
void Print(std::ostream& out, std::string_view cp1252);

}  // namespace cli

#endif  // CLI_FILES_H_

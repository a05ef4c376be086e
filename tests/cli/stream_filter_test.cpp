// The program reads, ciphers and writes its filter commands in blocks;
// this holds it to the tool reading the whole text first (cli::Run on
// streams): the same output, key file, messages and exit code, for files
// larger than a block with the first umlaut or the one byte that is no
// UTF-8 far behind the start, for pipes and redirected files, in every key
// mode, and for the warnings.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "cli/vigenere_cli.h"

namespace {

namespace fs = std::filesystem;

// One run's results, from the program and from the call in this process alike, so that the two
// compare field by field. `key` is filled only when the caller names a key file.
struct Result {
  int code = -1;
  std::string out;
  std::string err;
  std::string key;  // the --key-out file, if any
};

// A file that cannot be opened reads as the empty string, so a missing key file and an empty one
// look the same to the comparisons.
std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream s;
  s << file.rdbuf();
  return s.str();
}

// The folder is named after the process id alone: two of these alive at once in one process would
// share it, and the first to go would delete it for both. The fixture holds one per test.
class Scratch {
 public:
  Scratch() {
    path_ = fs::temp_directory_path() /
            ("stream_filter_test_" + std::to_string(::getpid()));
    fs::create_directories(path_);
  }
  ~Scratch() { fs::remove_all(path_); }
  // The temporary stream closes at the end of its statement, so the file is complete before a
  // command is given its path.
  std::string Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(path_ / name, std::ios::binary) << bytes;
    return Path(name);
  }
  std::string Path(const std::string& name) const {
    return (path_ / name).string();
  }

 private:
  fs::path path_;
};

std::string Quote(const std::string& text) { return "'" + text + "'"; }

// Prose of about `size` bytes in UTF-8 or Windows-1252, with umlauts only
// after `plain` bytes of ASCII, and CR LF line ends.
std::string Prose(std::size_t size, std::size_t plain, bool utf8,
                  unsigned seed) {
  // The standard fixes the sequence of mt19937, so a seed gives the same text on every platform.
  std::mt19937 random(seed);
  const char* const kWords[] = {"Wer ",  "eine ",   "Nachricht ", "vor ",
                                "1987 ", "allen, ", "Augen\r\n",  "verbirgt. "};
  // The e after \x9F is spelled \x65: a plain e is a hex digit and would be taken into the escape
  // before it.
  const char* const kUtf8[] = {"Gr\xC3\xB6\xC3\x9F\x65 ", "\xC3\x84rger ",
                               "\xE2\x82\xAC ", "\xC3\xBC\r\n"};
  // The words of kUtf8 in the same order, one byte a character. None of them is valid UTF-8, so
  // the first one drawn already makes the whole text Windows-1252.
  const char* const kCp1252[] = {"Gr\xF6\xDF\x65 ", "\xC4rger ", "\x80 ",
                                 "\xFC\r\n"};
  const char* const* const encoded = utf8 ? kUtf8 : kCp1252;
  std::string text;
  // Whole words are added until `size` is reached, so the text may run over by up to nine bytes
  // but never ends inside a UTF-8 character.
  while (text.size() < size) {
    if (text.size() >= plain && random() % 5 == 0) {
      text += encoded[random() % 4];
    } else {
      text += kWords[random() % 8];
    }
  }
  return text;
}

class StreamFilterTest : public testing::Test {
 protected:
  // The program, with `stdin_from` as standard input ("" for none, "|file"
  // for a pipe from the file, "<file" redirected).
  Result Program(const std::vector<std::string>& args,
                 const std::string& stdin_from = "",
                 const std::string& key_out = "") {
    std::string command = "";
    // A pipeline returns the status of its last command, so the exit code seen is the program's
    // and not that of cat.
    if (!stdin_from.empty() && stdin_from[0] == '|') {
      command += "cat " + Quote(stdin_from.substr(1)) + " | ";
    }
    command += Quote(VIGENERE_PROGRAM);
    for (const std::string& arg : args) {
      command += ' ';
      command += Quote(arg);
    }
    if (!stdin_from.empty() && stdin_from[0] == '<') {
      command += " <" + Quote(stdin_from.substr(1));
    } else if (stdin_from.empty()) {
      // An empty input in place of the test runner's own, on which the program could wait without
      // end.
      command += " </dev/null";
    }
    command += " >" + Quote(scratch_.Path("out")) + " 2>" +
               Quote(scratch_.Path("err"));
    // A key file left by the run before would pass for this run's if the program wrote none.
    fs::remove(scratch_.Path("key"));
    const int status = std::system(command.c_str());
    Result result;
    // WEXITSTATUS has a meaning only after a normal exit. The -1 lies outside 0 to 255 and so
    // equals no real exit code.
    result.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = ReadFile(scratch_.Path("out"));
    result.err = ReadFile(scratch_.Path("err"));
    if (!key_out.empty()) result.key = ReadFile(key_out);
    return result;
  }

  // The tool reading everything first.
  Result Whole(const std::vector<std::string>& args,
               const std::string& standard_input, const std::string& key_out) {
    std::istringstream in(standard_input);
    std::ostringstream out;
    std::ostringstream err;
    fs::remove(scratch_.Path("key"));
    Result result;
    result.code = cli::Run(args, in, out, err);
    result.out = out.str();
    result.err = err.str();
    if (!key_out.empty()) result.key = ReadFile(key_out);
    return result;
  }

  // Runs the same arguments through Whole and then Program and compares all they give. `how` is
  // "|" or "<" and counts only with a `stdin_file`. The command must come first in `args`, because
  // args[0] is read unchecked.
  void ExpectSame(const std::vector<std::string>& args,
                  const std::string& stdin_file = "",
                  const std::string& how = "|") {
    std::vector<std::string> with_key = args;
    std::string key_out;
    const bool has_key_out =
        std::find(args.begin(), args.end(), "--key-out") != args.end();
    // These two commands get a key file added, so that the key is compared as well. A call that
    // names its own keeps it, and its key is then not read.
    if ((args[0] == "encode" || args[0] == "decode") && !has_key_out) {
      key_out = scratch_.Path("key");
      with_key.push_back("--key-out");
      with_key.push_back(key_out);
    }
    const Result whole = Whole(
        with_key, stdin_file.empty() ? "" : ReadFile(stdin_file), key_out);
    // Both runs use one key path. That works because Whole has already read the key into its
    // result when Program deletes the file.
    const Result streamed =
        Program(with_key, stdin_file.empty() ? "" : how + stdin_file, key_out);
    std::string call;
    for (const std::string& arg : with_key) call += arg + " ";
    // A failed ASSERT leaves only this helper and the test goes on with its next call, so each
    // message carries the arguments.
    ASSERT_EQ(streamed.code, whole.code) << call << streamed.err;
    ASSERT_EQ(streamed.err, whole.err) << call;
    ASSERT_EQ(streamed.out.size(), whole.out.size()) << call;
    // ASSERT_EQ would print both texts on a mismatch, here hundreds of thousands of bytes.
    ASSERT_TRUE(streamed.out == whole.out) << call;
    ASSERT_TRUE(streamed.key == whole.key) << call;
  }

  Scratch scratch_;
};

TEST_F(StreamFilterTest, FilesLargerThanABlockInEveryEncoding) {
  const std::string utf8 =
      scratch_.Write("utf8", Prose(700000, 600000, true, 1));
  const std::string bom =
      scratch_.Write("bom", "\xEF\xBB\xBF" + Prose(300000, 0, true, 2));
  const std::string cp1252 =
      scratch_.Write("cp1252", Prose(700000, 400000, false, 3));
  // Valid UTF-8 up to its very last byte.
  const std::string late =
      scratch_.Write("late", Prose(600000, 1000, true, 4) + "\xC3\xA4\xC3");
  // The limit of 1 << 30 bytes is never reached by a text of 300000, so no umlaut is drawn.
  const std::string ascii =
      scratch_.Write("ascii", Prose(300000, 1 << 30, true, 5));
  const std::string empty = scratch_.Write("empty", "");
  for (const std::string& file : {utf8, bom, cp1252, late, ascii, empty}) {
    ExpectSame({"clean", file});
    ExpectSame({"count", file});
    ExpectSame({"clean", "-"}, file, "|");
    ExpectSame({"clean", "--blocks"}, file, "<");
  }
  // Both encodings in one call, with standard input between the files: what is found out about one
  // input must not carry over to the next.
  ExpectSame({"clean", utf8, "-", cp1252, late}, bom, "|");
  ExpectSame({"count", ascii, "-", cp1252}, utf8, "<");
}

TEST_F(StreamFilterTest, EveryKeyModeAsTheWholeRun) {
  const std::string text =
      scratch_.Write("text", Prose(600000, 300000, true, 6));
  const std::string running =
      scratch_.Write("running", Prose(900000, 0, false, 7));
  const std::string short_running =
      scratch_.Write("short", Prose(1000, 0, false, 8));
  const std::vector<std::vector<std::string>> calls = {
      {"-k", "SCHLUESSEL"},
      {"-k", "SCHLUESSEL", "-p", "7", "-v", "beaufort", "-x", "revers"},
      {"-m", "autokey", "-k", "ANKER"},
      {"-m", "autokey", "-k", "ANKER", "--primer", "XY", "-x", "revers"},
      {"-m", "running", "--running-key", running, "-u", "without"},
      {"-m", "running", "--running-key", short_running, "-u", "without"},
      {"-m", "extended", "-k", "ANKER", "-b", "Q", "-p", "3"},
      {"-m", "extended", "-k", "ANKER", "-b", "Q", "-v", "beaufort"},
  };
  // Eight option sets, two commands and two ways of feeding the text make 32 comparisons.
  for (const std::vector<std::string>& options : calls) {
    for (const char* command : {"encode", "decode"}) {
      std::vector<std::string> args = {command};
      args.insert(args.end(), options.begin(), options.end());
      args.push_back(text);
      ExpectSame(args);
      // The file name goes, so that the text is read from standard input.
      args.pop_back();
      args.push_back("--blocks");
      ExpectSame(args, text, "|");
    }
  }
  // Each run draws its own stream key. Only a fixed seed makes the two alike.
  std::vector<std::string> seeded = {"encode", "-m", "stream",
                                     "--seed", "5",  text};
  ExpectSame(seeded);
  // The stream key brought back, long enough or not.
  const std::string key_file = scratch_.Write("stream_key", ReadFile(running));
  ExpectSame({"decode", "-m", "stream", "--stream-key", key_file, text});
  ExpectSame({"decode", "-m", "stream", "--stream-key", short_running, text});
  const std::string empty = scratch_.Write("empty", "");
  ExpectSame({"decode", "-m", "stream", "--stream-key", empty, text});
  // Modes that read the text twice, from a pipe: the whole text is held.
  ExpectSame({"encode", "-m", "running", "--running-key", running, "-u",
              "without", "-"},
             text, "|");
  ExpectSame({"encode", "-m", "extended", "-k", "ANKER", "-b", "Q", "-p", "3"},
             text, "|");
  ExpectSame({"encode", "-k", "ANKER", "-p", "3", "--blocks"}, text, "|");
}

// A key file that is the input file is written after the input is read.
TEST_F(StreamFilterTest, KeyFileThatIsTheInput) {
  const std::string plain = Prose(400000, 1000, true, 9);
  // Two copies, because each run overwrites its own input with the key.
  const std::string streamed_file = scratch_.Write("streamed", plain);
  const std::string whole_file = scratch_.Write("whole", plain);
  const Result streamed = Program(
      {"encode", "-k", "ANKER", "--key-out", streamed_file, streamed_file});
  const Result whole = Whole(
      {"encode", "-k", "ANKER", "--key-out", whole_file, whole_file}, "", "");
  EXPECT_EQ(streamed.code, whole.code);
  EXPECT_TRUE(streamed.out == whole.out);
  EXPECT_TRUE(ReadFile(streamed_file) == ReadFile(whole_file));
}

TEST_F(StreamFilterTest, WarningsAndFailuresAsTheWholeRun) {
  const std::string empty = scratch_.Write("empty", "");
  // Cleaned, this is ZUKURZEINSZWEI, 14 letters: position 8 lies inside the text only thanks to
  // the digits spelled out, position 100 beyond it.
  const std::string few = scratch_.Write("few", "Zu kurz, 12.");
  ExpectSame({"encode", "-k", "A", empty});
  ExpectSame({"encode", "-k", "A", "-p", "100", few});
  ExpectSame({"encode", "-k", "A", "-p", "8", few});
  ExpectSame({"encode", "-m", "autokey", "-k", "ANKER", empty});
  ExpectSame({"decode", "-m", "autokey", "-k", "ANKER", empty});
  ExpectSame({"encode", "-m", "extended", "-k", "ANKER", "-b", "Q", few});
  ExpectSame({"clean", few, "/nonexistent/x.txt"});
  ExpectSame({"encode", "-k", "A", "--key-out", "/nonexistent/k.txt", few});
}

TEST_F(StreamFilterTest, ADirectoryIsUnreadable) {
  // Path("") gives the folder with a separator at its end, and the message must quote it just so.
  const std::string directory = scratch_.Path("");
  const Result result = Program({"clean", directory});
  EXPECT_EQ(result.code, cli::kFailed);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "vigenere: Die Datei „" + directory +
                            "“ lässt sich nicht lesen. Das ist ein Ordner, "
                            "keine Datei.\n");
  EXPECT_EQ(Whole({"clean", directory}, "", "").err, result.err);
}

}  // namespace

// The program under faults: a --key-out file replaces the old one only
// after the whole run succeeded (a full standard output, a broken pipe, a
// key file that cannot grow, Ctrl+C and SIGTERM leave the old key whole and
// no temporary file behind); the key file is never standard output; and
// every failed file operation says why in German. The faults are made
// here: /dev/full, a pipe without reader, a file size limit (which holds
// for root too), signals.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "cli/cipher_input.h"
#include "cli/vigenere_cli.h"
#include "core/error_reason.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream s;
  s << file.rdbuf();
  return s.str();
}

class Scratch {
 public:
  Scratch() {
    path_ = fs::temp_directory_path() /
            ("key_file_test_" + std::to_string(::getpid()) + "_" +
             std::to_string(counter_++));
    fs::create_directories(path_);
  }
  ~Scratch() {
    std::error_code ignored;
    fs::permissions(path_, fs::perms::owner_all, ignored);
    fs::remove_all(path_, ignored);
  }
  std::string Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(path_ / name, std::ios::binary) << bytes;
    return Path(name);
  }
  std::string Path(const std::string& name) const {
    return (path_ / name).string();
  }
  // The names in the folder, sorted.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(path_)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }
  bool HasTemporary() const {
    for (const std::string& name : Names()) {
      if (name.rfind(".vigenere", 0) == 0) return true;
    }
    return false;
  }

 private:
  static inline int counter_ = 0;
  fs::path path_;
};

// How the program is started: its descriptors, a file size limit, TMPDIR.
struct Start {
  int in = -1;   // standard input; /dev/null when -1
  int out = -1;  // standard output; /dev/null when -1
  std::string err_path;
  rlim_t file_size_limit = RLIM_INFINITY;
  rlim_t address_space_limit = RLIM_INFINITY;
  uid_t user = 0;  // run as this user and group (root can drop to one)
  std::string tmpdir;
  bool close_out = false;      // standard output closed (`>&-`)
  bool ignore_hangup = false;  // as under nohup
};

// The exit code of a child that could not become start.user.
constexpr int kCannotDrop = 78;

pid_t Spawn(const std::vector<std::string>& args, const Start& start) {
  std::vector<std::string> argv_strings = {VIGENERE_PROGRAM};
  argv_strings.insert(argv_strings.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& arg : argv_strings) argv.push_back(arg.data());
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid != 0) return pid;
  // The child: the default signal actions a shell would give it.
  signal(SIGPIPE, SIG_DFL);
  signal(SIGINT, SIG_DFL);
  signal(SIGQUIT, SIG_DFL);
  signal(SIGTERM, SIG_DFL);
  // SIGQUIT dumps a core by default; none is wanted from these runs.
  const rlimit no_core{0, 0};
  setrlimit(RLIMIT_CORE, &no_core);
  signal(SIGHUP, start.ignore_hangup ? SIG_IGN : SIG_DFL);
  const int null = open("/dev/null", O_RDWR);
  dup2(start.in >= 0 ? start.in : null, 0);
  dup2(start.out >= 0 ? start.out : null, 1);
  const int err =
      open(start.err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  dup2(err, 2);
  if (start.close_out) close(1);
  if (start.file_size_limit != RLIM_INFINITY) {
    const rlimit limit{start.file_size_limit, start.file_size_limit};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  if (start.address_space_limit != RLIM_INFINITY) {
    const rlimit limit{start.address_space_limit, start.address_space_limit};
    setrlimit(RLIMIT_AS, &limit);
  }
  if (!start.tmpdir.empty()) setenv("TMPDIR", start.tmpdir.c_str(), 1);
  if (start.user != 0 && (setgroups(0, nullptr) != 0 ||
                          setgid(start.user) != 0 || setuid(start.user) != 0)) {
    _exit(kCannotDrop);
  }
  execv(argv[0], argv.data());
  _exit(127);
}

int Wait(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return status;
}

// A pipe whose reading end holds `bytes`, written by a child of its own
// (more than a pipe holds would block the test).
int PipeWith(const std::string& bytes) {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return -1;
  if (fork() == 0) {
    close(ends[0]);
    size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t n =
          write(ends[1], bytes.data() + done, bytes.size() - done);
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    _exit(0);
  }
  close(ends[1]);
  return ends[0];
}

std::string Prose(size_t size) {
  const std::string words = "Wer eine Nachricht vor allen Augen verbirgt, ";
  std::string text;
  while (text.size() < size) text += words;
  return text;
}

const std::string kOldKey = "DERSCHLUESSELDESLETZTENMALS\n";

// The ways a run with --key-out can fail once it has started.
enum class Fault { kFullOutput, kBrokenPipe, kKeyCannotGrow };

struct FaultCase {
  const char* name;
  Fault fault;
  std::vector<std::string> args;  // before --key-out; "IN" is the input
  bool key_from_standard_input = false;
  std::string reason;  // the sentence of core::ErrorReason
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class KeyFileFaultTest : public testing::TestWithParam<FaultCase> {};

// The run fails after (or while) the key is written: the old key file is
// whole, there is no temporary file, exit 1, and the message gives the
// reason and says the old key file was kept. A key file that did not exist
// is not created.
TEST_P(KeyFileFaultTest, KeepsTheOldKeyFile) {
  const FaultCase& c = GetParam();
  for (const bool existed : {true, false}) {
    SCOPED_TRACE(existed ? "existing key file" : "new key file");
    Scratch scratch;
    // Large enough that key and output pass the file size limit and a pipe.
    const std::string input = scratch.Write("in.txt", Prose(300000));
    const std::string running = scratch.Write("running.txt", Prose(400000));
    const std::string key = scratch.Path("key.txt");
    if (existed) scratch.Write("key.txt", kOldKey);
    std::vector<std::string> args;
    for (const std::string& arg : c.args) {
      args.push_back(arg == "IN" ? input : arg);
    }
    args.insert(args.end(), {"--key-out", key});
    Start start;
    start.err_path = scratch.Path("err");
    int pipe_ends[2] = {-1, -1};
    int output = -1;
    switch (c.fault) {
      case Fault::kFullOutput:
        output = open("/dev/full", O_WRONLY);
        break;
      case Fault::kBrokenPipe:
        ASSERT_EQ(pipe2(pipe_ends, O_CLOEXEC), 0);
        close(pipe_ends[0]);  // nobody reads
        output = pipe_ends[1];
        break;
      case Fault::kKeyCannotGrow:
        start.file_size_limit = 64 << 10;
        break;
    }
    start.out = output;
    int input_pipe = -1;
    if (c.key_from_standard_input) {
      input_pipe = PipeWith(ReadFile(running));
      start.in = input_pipe;
    }
    scratch.Write("err", "");
    const std::vector<std::string> before = scratch.Names();
    const int status = Wait(Spawn(args, start));
    if (output >= 0) close(output);
    if (input_pipe >= 0) close(input_pipe);
    const std::string err = ReadFile(start.err_path);
    ASSERT_TRUE(WIFEXITED(status)) << "signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 1) << err;
    EXPECT_NE(err.find(c.reason), std::string::npos) << err;
    EXPECT_EQ(scratch.Names(), before);
    if (existed) {
      EXPECT_EQ(ReadFile(key), kOldKey);
      EXPECT_NE(err.find("Die bisherige Schlüsseldatei „" + key +
                         "“ bleibt unverändert."),
                std::string::npos)
          << err;
    } else {
      EXPECT_FALSE(fs::exists(key));
      EXPECT_NE(
          err.find("Die Schlüsseldatei „" + key + "“ wurde nicht angelegt."),
          std::string::npos)
          << err;
    }
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  }
}

const std::string kFull = core::ErrorReason(ENOSPC);
const std::string kNoReader = core::ErrorReason(EPIPE);
const std::string kTooLarge = core::ErrorReason(EFBIG);

// Streamed in one pass, in two passes, the whole cleaned text, and the
// tool reading everything first (a running key from standard input).
INSTANTIATE_TEST_SUITE_P(
    Faults, KeyFileFaultTest,
    testing::Values(
        FaultCase{"StreamKeyFullOutput",
                  Fault::kFullOutput,
                  {"encode", "-m", "stream", "IN"},
                  false,
                  kFull},
        FaultCase{"TwoPassesFullOutput",
                  Fault::kFullOutput,
                  {"encode", "-k", "ANKER", "-p", "4", "IN"},
                  false,
                  kFull},
        FaultCase{"WholeTextFullOutput",
                  Fault::kFullOutput,
                  {"decode", "-m", "extended", "-k", "ANKER", "-b", "Q", "IN"},
                  false,
                  kFull},
        FaultCase{"ReadWholeFullOutput",
                  Fault::kFullOutput,
                  {"encode", "-m", "running", "--running-key", "-", "IN"},
                  true,
                  kFull},
        FaultCase{"StreamKeyBrokenPipe",
                  Fault::kBrokenPipe,
                  {"encode", "-m", "stream", "IN"},
                  false,
                  kNoReader},
        FaultCase{"ReadWholeBrokenPipe",
                  Fault::kBrokenPipe,
                  {"encode", "-m", "running", "--running-key", "-", "IN"},
                  true,
                  kNoReader},
        FaultCase{"StreamKeyCannotGrow",
                  Fault::kKeyCannotGrow,
                  {"encode", "-m", "stream", "IN"},
                  false,
                  kTooLarge},
        FaultCase{"WholeTextKeyCannotGrow",
                  Fault::kKeyCannotGrow,
                  {"decode", "-m", "extended", "-k", "ANKER", "-b", "Q", "IN"},
                  false,
                  kTooLarge},
        FaultCase{"ReadWholeKeyCannotGrow",
                  Fault::kKeyCannotGrow,
                  {"encode", "-m", "running", "--running-key", "-", "IN"},
                  true,
                  kTooLarge}),
    [](const auto& info) { return std::string(info.param.name); });

// AddressSanitizer reserves terabytes of address space for its shadow and
// cannot start under a limit of it.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

// A text larger than the memory the run may take (an address space limit
// of 48 MiB, the program itself needs about 25): the run ends with the
// reason in German and exit 1, the old key file whole and no temporary
// file left (the C++ runtime's English "terminate called after throwing an
// instance of 'std::bad_alloc'" and a core dump before).
TEST(KeyFileTest, TooLittleMemoryIsNamed) {
  if (kAddressSanitizer) {
    GTEST_SKIP() << "AddressSanitizer needs more address space than this";
  }
  Scratch scratch;
  const std::string input_text = Prose(24 << 20);
  const std::string input = scratch.Write("in.txt", input_text);
  const std::string key = scratch.Path("key.txt");
  for (std::vector<std::string> args : std::vector<std::vector<std::string>>{
           {"decode", "-k", "ANKER", "--layout"},
           {"decode", "-m", "extended", "-k", "ANKER", "-b", "Q"},
           {"break"}}) {
    SCOPED_TRACE(testing::PrintToString(args));
    const bool with_key = args.front() != "break";
    if (with_key) args.insert(args.end(), {"--key-out", key});
    args.push_back(input);
    scratch.Write("key.txt", kOldKey);
    Start start;
    start.err_path = scratch.Path("err");
    start.address_space_limit = 48 << 20;
    scratch.Write("err", "");
    const std::vector<std::string> before = scratch.Names();
    const int status = Wait(Spawn(args, start));
    const std::string err = ReadFile(start.err_path);
    ASSERT_TRUE(WIFEXITED(status)) << "signal " << WTERMSIG(status) << err;
    EXPECT_EQ(WEXITSTATUS(status), 1) << err;
    std::string expected = "vigenere: " + core::ErrorReason(ENOMEM);
    if (!with_key) {
      // break reads its text a block at a time and says what it passed
      // over before its attacks run out of memory.
      std::ostringstream skipped;
      cli::NoteSkipped(skipped,
                       std::count(input_text.begin(), input_text.end(), ','));
      expected = skipped.str() + expected;
    }
    if (with_key) {
      expected +=
          " Die bisherige Schlüsseldatei „" + key + "“ bleibt unverändert.";
    }
    EXPECT_EQ(err, expected + "\n");
    EXPECT_EQ(ReadFile(key), kOldKey);
    EXPECT_EQ(scratch.Names(), before);
  }
}

// Writes all of `bytes`; false when the reader went away.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// German words drawn at random (seeded): a plain text that does not
// repeat itself, in lines of words, handed out a block at a time.
class DrawnProse {
 public:
  explicit DrawnProse(uint32_t seed) : random_(seed) {}
  // The next words, about `size` bytes.
  std::string Next(size_t size) {
    static const char* const kWords[] = {
        "wer",         "eine",        "nachricht",   "vor",         "allen",
        "fremden",     "augen",       "verbirgt",    "braucht",     "mehr",
        "als",         "ein",         "alphabet",    "geduld",      "gutes",
        "gedaechtnis", "und",         "kennwort",    "das",         "er",
        "nie",         "aufschreibt", "die",         "zeitung",     "schrieb",
        "ueber",       "kunst",       "geheimnisse", "zu",          "bewahren",
        "solange",     "menschen",    "einander",    "nachrichten", "schicken",
        "groessere",   "texte",       "lassen",      "sich",        "leichter",
        "brechen",     "kurze",       "langer",      "brief",       "verraet",
        "seinen",      "schluessel",  "eher",        "notiz",       "am",
        "abend",       "kam",         "der",         "bote",        "mit",
        "dem",         "zug",         "in",          "stadt"};
    std::string text;
    while (text.size() < size) {
      text += kWords[random_() % std::size(kWords)];
      text += ++words_ % 12 == 0 ? '\n' : ' ';
    }
    return text;
  }

 private:
  std::mt19937 random_;
  int64_t words_ = 0;
};

// Its letters enciphered with a repeated keyword (Vigenère, c = p + k),
// the blanks and line breaks kept.
std::string Enciphered(const std::string& text, const std::string& keyword,
                       int64_t& done) {
  std::string cipher = text;
  for (char& c : cipher) {
    if (c < 'a' || c > 'z') continue;
    const int k = keyword[done++ % static_cast<int64_t>(keyword.size())] - 'A';
    c = static_cast<char>('A' + (c - 'a' + k) % 26);
  }
  return cipher;
}

// break on a long text holds only what its search needs: 200 MiB of cipher
// text through a pipe break in a run that may take 128 MiB of address
// space (it needs about 64), and the plain text comes out whole. Before,
// every letter was kept and each attack copied the text: 100 MiB took
// 833 MB, and here the run ran out of memory.
TEST(KeyFileTest, BreakOnALongTextNeedsNoMoreMemory) {
  if (kAddressSanitizer) {
    GTEST_SKIP() << "AddressSanitizer needs more address space than this";
  }
  Scratch scratch;
  constexpr size_t kSize = size_t{200} << 20;
  const std::string keyword = "GEHEIMNIS";
  int input[2];
  int output[2];
  ASSERT_EQ(pipe2(input, O_CLOEXEC), 0);
  ASSERT_EQ(pipe2(output, O_CLOEXEC), 0);
  Start start;
  start.in = input[0];
  start.out = output[1];
  start.err_path = scratch.Path("err");
  start.address_space_limit = rlim_t{128} << 20;
  start.tmpdir = scratch.Path("");
  // A run that ends early closes the pipe under the writer.
  const auto old_pipe_action = signal(SIGPIPE, SIG_IGN);
  const pid_t pid = Spawn({"break"}, start);
  close(input[0]);
  close(output[1]);
  // The cipher text is written while the output is read.
  std::thread writer([&] {
    DrawnProse prose(7);
    int64_t done = 0;
    for (size_t written = 0; written < kSize;) {
      const std::string piece = Enciphered(prose.Next(1 << 20), keyword, done);
      if (!WriteAll(input[1], piece)) break;
      written += piece.size();
    }
    close(input[1]);
  });
  // The output as it comes: the key lines, then the plain text compared
  // with the letters drawn, a block at a time.
  std::string head;
  bool in_plain = false;
  DrawnProse again(7);
  size_t drawn = 0;
  std::string expected;  // the letters drawn and not yet compared
  size_t compared = 0;
  size_t first_wrong = std::string::npos;
  std::string block(1 << 20, '\0');
  auto compare = [&](std::string_view shown) {
    while (expected.size() < shown.size() && drawn < kSize) {
      const std::string piece = again.Next(1 << 20);
      drawn += piece.size();
      for (const char c : piece) {
        if (c >= 'a' && c <= 'z') expected.push_back(static_cast<char>(c - 32));
      }
      if (drawn >= kSize) expected.push_back('\n');
    }
    const size_t n = std::min(shown.size(), expected.size());
    if (first_wrong == std::string::npos &&
        (n < shown.size() || shown.substr(0, n) != expected.substr(0, n))) {
      first_wrong = compared;
    }
    expected.erase(0, n);
    compared += shown.size();
  };
  for (;;) {
    const ssize_t got = read(output[0], block.data(), block.size());
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    std::string_view piece(block.data(), static_cast<size_t>(got));
    if (!in_plain) {
      head.append(piece);
      const size_t at = head.find("Klartext:\n");
      if (at == std::string::npos) continue;
      in_plain = true;
      const std::string rest = head.substr(at + 10);
      head.resize(at);
      compare(rest);
      continue;
    }
    compare(piece);
  }
  close(output[0]);
  writer.join();
  signal(SIGPIPE, old_pipe_action);
  const int status = Wait(pid);
  const std::string err = ReadFile(start.err_path);
  ASSERT_TRUE(WIFEXITED(status)) << "signal " << WTERMSIG(status) << err;
  ASSERT_EQ(WEXITSTATUS(status), 0) << err;
  ASSERT_TRUE(in_plain) << head.substr(0, 400);
  EXPECT_EQ(head.rfind("Schlüsselart: Key-Repeater\n", 0), 0u) << head;
  EXPECT_NE(head.find("\nSchlüssel: GEHEIMNIS\n"), std::string::npos) << head;
  EXPECT_EQ(first_wrong, std::string::npos);
  EXPECT_TRUE(expected.empty() && drawn >= kSize) << compared;
  EXPECT_EQ(scratch.Names(), std::vector<std::string>{"err"});
}

// Standard output closed: the key file must not become descriptor 1 and
// take the cipher text in with the key (exit 0 and such a file before).
TEST(KeyFileTest, ClosedStandardOutputIsNoKeyFile) {
  Scratch scratch;
  const std::string key = scratch.Write("key.txt", kOldKey);
  const std::string input = scratch.Write("in.txt", "Treffpunkt am Tor");
  Start start;
  start.err_path = scratch.Path("err");
  start.close_out = true;
  const int status =
      Wait(Spawn({"encode", "-k", "ANKER", "--key-out", key, input}, start));
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(ReadFile(key), kOldKey);
  EXPECT_EQ(ReadFile(start.err_path),
            "vigenere: Die Ausgabe lässt sich nicht schreiben. " +
                core::ErrorReason(EBADF) + " Die bisherige Schlüsseldatei „" +
                key + "“ bleibt unverändert.\n");
  EXPECT_FALSE(scratch.HasTemporary());
}

// Ctrl+C, the terminal's quit key (SIGQUIT), SIGTERM or a closed terminal
// in the middle of a run (the input still coming): the process ends by the
// signal, the old key file is whole, the temporary file gone, and one line
// says so (SIGQUIT left the temporary file with its part of the key
// before).
TEST(KeyFileTest, InterruptedRunKeepsTheOldKeyFile) {
  for (const int signal_number : {SIGINT, SIGQUIT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal_number);
    Scratch scratch;
    const std::string key = scratch.Write("key.txt", kOldKey);
    int input[2];
    ASSERT_EQ(pipe2(input, O_CLOEXEC), 0);
    Start start;
    start.in = input[0];
    start.err_path = scratch.Path("err");
    const pid_t pid =
        Spawn({"encode", "-m", "stream", "--key-out", key}, start);
    close(input[0]);
    const std::string some = Prose(1000);
    ASSERT_EQ(write(input[1], some.data(), some.size()),
              static_cast<ssize_t>(some.size()));
    // Until the program has its temporary file (ten seconds at most).
    for (int i = 0; i < 1000 && !scratch.HasTemporary(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(scratch.HasTemporary());
    kill(pid, signal_number);
    const int status = Wait(pid);
    close(input[1]);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), signal_number);
    EXPECT_EQ(ReadFile(key), kOldKey);
    EXPECT_FALSE(scratch.HasTemporary());
    EXPECT_EQ(ReadFile(start.err_path),
              "vigenere: Der Lauf wurde abgebrochen. Die bisherige "
              "Schlüsseldatei „" +
                  key + "“ bleibt unverändert.\n");
  }
}

// Under nohup a hang-up stays ignored while the key file is written: the
// run goes on and its key replaces the old one.
TEST(KeyFileTest, IgnoredHangUpStaysIgnored) {
  Scratch scratch;
  const std::string key = scratch.Write("key.txt", kOldKey);
  int input[2];
  ASSERT_EQ(pipe2(input, O_CLOEXEC), 0);
  Start start;
  start.in = input[0];
  start.err_path = scratch.Path("err");
  start.ignore_hangup = true;
  const pid_t pid =
      Spawn({"encode", "-m", "stream", "--seed", "1", "--key-out", key}, start);
  close(input[0]);
  const std::string some = "Treffpunkt am Tor";
  ASSERT_EQ(write(input[1], some.data(), some.size()),
            static_cast<ssize_t>(some.size()));
  for (int i = 0; i < 1000 && !scratch.HasTemporary(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(scratch.HasTemporary());
  kill(pid, SIGHUP);
  close(input[1]);
  const int status = Wait(pid);
  ASSERT_TRUE(WIFEXITED(status)) << "signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0) << ReadFile(start.err_path);
  EXPECT_EQ(ReadFile(key).size(), std::string("TREFFPUNKTAMTOR\n").size());
  EXPECT_FALSE(scratch.HasTemporary());
}

// A run that succeeds replaces the old key file with the new key; its
// permissions stay, a link stays a link to the file it named, and a device
// is written, never replaced.
TEST(KeyFileTest, SuccessReplacesTheOldKeyFile) {
  Scratch scratch;
  const std::string key = scratch.Write("key.txt", kOldKey);
  fs::permissions(key, fs::perms::owner_read | fs::perms::owner_write |
                           fs::perms::group_read);
  const std::string link = scratch.Path("link.txt");
  fs::create_symlink(key, link);
  const std::string input = scratch.Write("in.txt", "Treffpunkt am Tor");
  for (const std::string& key_out : {key, link}) {
    Start start;
    start.err_path = scratch.Path("err");
    const int status = Wait(Spawn(
        {"encode", "-m", "stream", "--seed", "4", "--key-out", key_out, input},
        start));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << ReadFile(start.err_path);
    EXPECT_EQ(ReadFile(key).size(), std::string("TREFFPUNKTAMTOR\n").size());
    EXPECT_NE(ReadFile(key), kOldKey);
    EXPECT_EQ(
        fs::status(key).permissions() & fs::perms::all,
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_FALSE(scratch.HasTemporary());
  }
  Start start;
  start.err_path = scratch.Path("err");
  start.out = open(scratch.Path("out").c_str(), O_WRONLY | O_CREAT, 0600);
  const int status = Wait(
      Spawn({"encode", "-k", "ANKER", "--key-out", "/dev/null", input}, start));
  close(start.out);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << ReadFile(start.err_path);
  EXPECT_EQ(ReadFile(scratch.Path("out")), "TEOJWPHXOKAZDSI\n");
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

// A pipe named by its descriptor, as bash's process substitution
// `--key-out >(gpg -c > key.gpg)` names it (/dev/fd/63): the link the
// system shows for it leads to no path, and the key goes into the pipe.
TEST(KeyFileTest, KeyIntoAPipeNamedByItsDescriptor) {
  Scratch scratch;
  const std::string input = scratch.Write("in.txt", "Treffpunkt am Tor");
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);  // the writing end is the child's too
  fcntl(ends[0], F_SETFD, FD_CLOEXEC);
  Start start;
  start.err_path = scratch.Path("err");
  const pid_t pid = Spawn({"encode", "-m", "stream", "--seed", "4", "--key-out",
                           "/dev/fd/" + std::to_string(ends[1]), input},
                          start);
  close(ends[1]);
  std::string key;
  char buffer[4096];
  for (ssize_t got; (got = read(ends[0], buffer, sizeof buffer)) > 0;) {
    key.append(buffer, static_cast<size_t>(got));
  }
  close(ends[0]);
  const int status = Wait(pid);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << ReadFile(start.err_path);
  EXPECT_EQ(key.size(), std::string("TREFFPUNKTAMTOR\n").size());
  EXPECT_FALSE(scratch.HasTemporary());
}

// A link to a key file not yet there, relative and through a second link:
// the key is written where the links lead, as `>` would write it, and the
// links stay (the first link was replaced by the key file before).
TEST(KeyFileTest, LinkToANewKeyFileStaysALink) {
  Scratch scratch;
  fs::create_directory(scratch.Path("keys"));
  fs::create_symlink("keys/next.txt", scratch.Path("link.txt"));
  fs::create_symlink("link.txt", scratch.Path("outer.txt"));
  const std::string input = scratch.Write("in.txt", "Treffpunkt am Tor");
  Start start;
  start.err_path = scratch.Path("err");
  const int status = Wait(Spawn({"encode", "-m", "stream", "--seed", "4",
                                 "--key-out", scratch.Path("outer.txt"), input},
                                start));
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << ReadFile(start.err_path);
  EXPECT_TRUE(fs::is_symlink(scratch.Path("outer.txt")));
  EXPECT_TRUE(fs::is_symlink(scratch.Path("link.txt")));
  EXPECT_EQ(ReadFile(scratch.Path("keys/next.txt")).size(),
            std::string("TREFFPUNKTAMTOR\n").size());
  EXPECT_FALSE(scratch.HasTemporary());
}

// The key file is not standard output: `>> F` (or `> F`) with --key-out F,
// and --key-out /dev/stdout, are refused before anything is written (F
// held only the cipher text, exit 0, before).
TEST(KeyFileTest, KeyFileIsNotStandardOutput) {
  Scratch scratch;
  const std::string input = scratch.Write("in.txt", "Treffpunkt am Tor");
  const std::string key = scratch.Write("key.txt", kOldKey);
  for (const std::string& key_out : {key, std::string("/dev/stdout")}) {
    SCOPED_TRACE(key_out);
    Start start;
    start.out = open(key.c_str(), O_WRONLY | O_APPEND);
    start.err_path = scratch.Path("err");
    const int status = Wait(
        Spawn({"encode", "-m", "stream", "--key-out", key_out, input}, start));
    close(start.out);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2);
    EXPECT_EQ(ReadFile(key), kOldKey);
    EXPECT_EQ(ReadFile(start.err_path)
                  .rfind("vigenere: --key-out „" + key_out +
                             "“ ist die Standardausgabe",
                         0),
              0u)
        << ReadFile(start.err_path);
  }
  // Standard output a pipe: /dev/stdout is that pipe.
  int ends[2];
  ASSERT_EQ(pipe2(ends, O_CLOEXEC), 0);
  Start start;
  start.out = ends[1];
  start.err_path = scratch.Path("err");
  const int status = Wait(Spawn(
      {"encode", "-k", "ANKER", "--key-out", "/dev/stdout", input}, start));
  close(ends[0]);
  close(ends[1]);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2);
}

// /dev/stdin as the running key while the text comes from the same pipe,
// or "-" as the key while the text is named /dev/stdin: one of them would
// get everything (an empty line and exit 0 before). A regular file as
// standard input opens afresh and may be both.
TEST(KeyFileTest, KeyAndTextNotBothFromOnePipe) {
  Scratch scratch;
  const std::string text = Prose(2000);
  const std::string file = scratch.Write("text.txt", text);
  struct KeyAndText {
    std::vector<std::string> args;
    std::string refusal;  // the start of the message for a pipe
  };
  const std::vector<KeyAndText> calls = {
      {{"encode", "-m", "running", "--running-key", "/dev/stdin"},
       "--running-key „/dev/stdin“"},
      {{"encode", "-m", "running", "--running-key", "-", "/dev/stdin"},
       "--running-key -"},
      {{"decode", "-m", "stream", "--stream-key", "-", "/dev/fd/0"},
       "--stream-key -"},
      {{"encode", "-m", "running", "--running-key", "/dev/stdin",
        "/proc/self/fd/0"},
       "--running-key „/dev/stdin“"},
  };
  for (const KeyAndText& call : calls) {
    for (const bool pipe : {true, false}) {
      SCOPED_TRACE(testing::PrintToString(call.args) +
                   (pipe ? " from a pipe" : " from a file"));
      Start start;
      start.in = pipe ? PipeWith(text) : open(file.c_str(), O_RDONLY);
      start.out =
          open(scratch.Path("out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      start.err_path = scratch.Path("err");
      const int status = Wait(Spawn(call.args, start));
      close(start.in);
      close(start.out);
      ASSERT_TRUE(WIFEXITED(status));
      if (pipe) {
        EXPECT_EQ(WEXITSTATUS(status), 2);
        EXPECT_EQ(ReadFile(start.err_path)
                      .rfind("vigenere: " + call.refusal +
                                 " und die Eingabe lesen beide die "
                                 "Standardeingabe",
                             0),
                  0u)
            << ReadFile(start.err_path);
      } else {
        EXPECT_EQ(WEXITSTATUS(status), 0) << ReadFile(start.err_path);
        EXPECT_GT(ReadFile(scratch.Path("out")).size(), 1000u);
      }
    }
  }
}

// Why a file could not be opened, read or written, in German, the same in
// the program (in blocks) and in the tool reading everything first.
struct ReasonCase {
  const char* name;
  std::vector<std::string> args;  // "DIR/" is the scratch folder
  std::string message;            // the whole first line after "vigenere: "
};

void PrintTo(const ReasonCase& c, std::ostream* os) { *os << c.name; }

class FileReasonTest : public testing::TestWithParam<ReasonCase> {};

TEST_P(FileReasonTest, SaysWhy) {
  Scratch scratch;
  scratch.Write("in.txt", "Treffpunkt am Tor");
  fs::create_symlink("loop", scratch.Path("loop"));
  fs::create_directory(scratch.Path("folder"));
  auto place = [&scratch](std::string text) {
    for (size_t at; (at = text.find("DIR/")) != std::string::npos;) {
      text.replace(at, 4, scratch.Path(""));
    }
    return text;
  };
  std::vector<std::string> args;
  for (const std::string& arg : GetParam().args) args.push_back(place(arg));
  const std::string expected = "vigenere: " + place(GetParam().message) + "\n";
  std::istringstream in;
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(cli::Run(args, in, out, err), cli::kFailed);
  EXPECT_EQ(err.str(), expected);
  Start start;
  start.err_path = scratch.Path("err");
  const int status = Wait(Spawn(args, start));
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
  EXPECT_EQ(ReadFile(start.err_path), expected);
  EXPECT_FALSE(scratch.HasTemporary());
}

INSTANTIATE_TEST_SUITE_P(
    Causes, FileReasonTest,
    testing::Values(
        ReasonCase{"MissingInput",
                   {"clean", "DIR/fehlt.txt"},
                   "Die Datei „DIR/fehlt.txt“ lässt sich nicht öffnen. " +
                       core::ErrorReason(ENOENT)},
        ReasonCase{"InputLinkLoop",
                   {"encode", "-k", "A", "DIR/loop"},
                   "Die Datei „DIR/loop“ lässt sich nicht öffnen. " +
                       core::ErrorReason(ELOOP)},
        ReasonCase{"InputFolder",
                   {"count", "DIR/folder"},
                   "Die Datei „DIR/folder“ lässt sich nicht lesen. " +
                       core::ErrorReason(EISDIR)},
        // A value of 100 KiB is no path: shown cut, as a rejected value
        // (one argument of 128 KiB is more than exec passes on).
        ReasonCase{"NameTooLong",
                   {"clean", std::string(100 << 10, 'x')},
                   "Die Datei „" + std::string(60, 'x') +
                       "…“ lässt sich nicht öffnen. " +
                       core::ErrorReason(ENAMETOOLONG)},
        ReasonCase{"BreakInputMissing",
                   {"break", "DIR/fehlt.txt"},
                   "Die Datei „DIR/fehlt.txt“ lässt sich nicht öffnen. " +
                       core::ErrorReason(ENOENT)},
        ReasonCase{"AnalyseInputFolder",
                   {"analyse", "DIR/folder"},
                   "Die Datei „DIR/folder“ lässt sich nicht lesen. " +
                       core::ErrorReason(EISDIR)},
        ReasonCase{"RunningKeyMissing",
                   {"encode", "-m", "running", "--running-key", "DIR/fehlt",
                    "DIR/in.txt"},
                   "Die Datei „DIR/fehlt“ lässt sich nicht öffnen. " +
                       core::ErrorReason(ENOENT)},
        ReasonCase{"KeyOutInMissingFolder",
                   {"encode", "-k", "A", "--key-out", "DIR/fehlt/key.txt",
                    "DIR/in.txt"},
                   "Der Schlüssel lässt sich im Ordner „DIR/fehlt“ nicht "
                   "anlegen. " +
                       core::ErrorReason(ENOENT) +
                       " Die Schlüsseldatei „DIR/fehlt/key.txt“ wurde nicht "
                       "angelegt."},
        ReasonCase{
            "KeyOutFolder",
            {"encode", "-k", "A", "--key-out", "DIR/folder", "DIR/in.txt"},
            "Die Datei „DIR/folder“ lässt sich nicht schreiben. " +
                core::ErrorReason(EISDIR)},
        ReasonCase{"KeyOutLinkLoop",
                   {"encode", "-k", "A", "--key-out", "DIR/loop", "DIR/in.txt"},
                   "Die Datei „DIR/loop“ lässt sich nicht schreiben. " +
                       core::ErrorReason(ELOOP)}),
    [](const auto& info) { return std::string(info.param.name); });

// Standard input that is a folder (`< /tmp`) is named as standard input,
// not as a file called "-".
TEST(KeyFileTest, StandardInputIsNamedAsSuch) {
  Scratch scratch;
  for (const char* command : {"clean", "encode", "break"}) {
    Start start;
    start.in = open(scratch.Path("").c_str(), O_RDONLY | O_DIRECTORY);
    start.err_path = scratch.Path("err");
    std::vector<std::string> args = {command};
    if (std::string(command) == "encode") args.insert(args.end(), {"-k", "A"});
    const int status = Wait(Spawn(args, start));
    close(start.in);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << command;
    EXPECT_EQ(ReadFile(start.err_path),
              "vigenere: Die Standardeingabe lässt sich nicht lesen. " +
                  core::ErrorReason(EISDIR) + "\n")
        << command;
  }
}

// Permission bits do not stop root: this one runs for other users only.
TEST(KeyFileTest, MissingPermissionIsNamed) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads and writes regardless";
  Scratch scratch;
  const std::string locked = scratch.Write("locked.txt", "abc");
  fs::permissions(locked, fs::perms::none);
  std::istringstream in;
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(cli::Run({"clean", locked}, in, out, err), cli::kFailed);
  EXPECT_EQ(err.str(), "vigenere: Die Datei „" + locked +
                           "“ lässt sich nicht öffnen. Die Berechtigung "
                           "fehlt.\n");
  const std::string folder = scratch.Path("folder");
  fs::create_directory(folder);
  const std::string key = scratch.Write("folder/key.txt", kOldKey);
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  std::ostringstream err2;
  std::istringstream text("abc");
  EXPECT_EQ(cli::Run({"encode", "-k", "A", "--key-out", key}, text, out, err2),
            cli::kFailed);
  EXPECT_NE(err2.str().find(core::ErrorReason(EACCES)), std::string::npos);
  EXPECT_EQ(ReadFile(key), kOldKey);
}

// A key file its user may not write is not replaced behind its
// permission: writing into it would fail, and renaming over it would not
// (the folder is writable), so the write-protected key was gone and its
// successor belonged to someone else. Root writes regardless; the test
// runs the program as "nobody" then.
TEST(KeyFileTest, WriteProtectedKeyFileStays) {
  Scratch scratch;
  fs::permissions(scratch.Path(""), fs::perms::all);
  const std::string input = scratch.Write("in.txt", "Treffpunkt am Tor");
  fs::permissions(input, fs::perms::owner_read | fs::perms::group_read |
                             fs::perms::others_read);
  const std::string key = scratch.Write("key.txt", kOldKey);
  fs::permissions(key, fs::perms::owner_read | fs::perms::group_read |
                           fs::perms::others_read);
  Start start;
  start.err_path = scratch.Path("err");
  scratch.Write("err", "");
  fs::permissions(start.err_path, fs::perms::all);
  if (geteuid() == 0) start.user = 65534;
  const std::vector<std::string> before = scratch.Names();
  const int status =
      Wait(Spawn({"encode", "-m", "stream", "--key-out", key, input}, start));
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == kCannotDrop) {
    GTEST_SKIP() << "root could not become another user here";
  }
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(ReadFile(start.err_path),
            "vigenere: Die Datei „" + key + "“ lässt sich nicht schreiben. " +
                core::ErrorReason(EACCES) + " Die bisherige Schlüsseldatei „" +
                key + "“ bleibt unverändert.\n");
  EXPECT_EQ(ReadFile(key), kOldKey);
  EXPECT_EQ(scratch.Names(), before);
}

// A key file on a read-only file system says so, not that a permission is
// missing. The file system is a tmpfs mounted read-only in a mount
// namespace of the test's own; where the test may not make one, it skips.
TEST(KeyFileTest, ReadOnlyFileSystemIsNotAMissingPermission) {
  Scratch scratch;
  const std::string read_only = scratch.Path("ro");
  fs::create_directory(read_only);
  const std::string key = read_only + "/key.txt";
  const std::string input = scratch.Write("in.txt", "Treffpunkt am Tor");
  const std::string err = scratch.Path("err");
  constexpr int kCannot = 77;
  const pid_t pid = fork();
  if (pid == 0) {
    const int flags =
        geteuid() == 0 ? CLONE_NEWNS : CLONE_NEWUSER | CLONE_NEWNS;
    if (unshare(flags) != 0 ||
        mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("none", read_only.c_str(), "tmpfs", 0, nullptr) != 0) {
      _exit(kCannot);
    }
    const int old = open(key.c_str(), O_WRONLY | O_CREAT, 0600);
    if (old < 0 || write(old, kOldKey.data(), kOldKey.size()) < 0 ||
        close(old) != 0 ||
        mount(nullptr, read_only.c_str(), nullptr, MS_REMOUNT | MS_RDONLY,
              nullptr) != 0) {
      _exit(kCannot);
    }
    const int null = open("/dev/null", O_RDWR);
    dup2(null, 0);
    dup2(null, 1);
    const int err_fd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(err_fd, 2);
    std::vector<std::string> args = {VIGENERE_PROGRAM, "encode", "-k", "ANKER",
                                     "--key-out",      key,      input};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  const int status = Wait(pid);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == kCannot) {
    GTEST_SKIP() << "no mount namespace for a read-only file system here";
  }
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(ReadFile(err), "vigenere: Der Schlüssel lässt sich im Ordner „" +
                               read_only + "“ nicht anlegen. " +
                               core::ErrorReason(EROFS) +
                               " Die bisherige Schlüsseldatei „" + key +
                               "“ bleibt unverändert.\n");
}

// A pipe whose rest must be kept to be read twice names the folder it could
// not be kept in: one that does not exist, and one whose file cannot grow.
TEST(KeyFileTest, SpoolFailureNamesTheTemporaryFolder) {
  Scratch scratch;
  // The first byte above 0x7F after a block, so that the rest is spooled.
  const std::string text = Prose(300000) + "Gr\xC3\xBC\xC3\x9F" + Prose(200000);
  for (const bool missing : {true, false}) {
    Start start;
    start.tmpdir = missing ? scratch.Path("fehlt") : scratch.Path("");
    if (!missing) start.file_size_limit = 64 << 10;
    start.in = PipeWith(text);
    start.err_path = scratch.Path("err");
    const int status = Wait(Spawn({"clean"}, start));
    close(start.in);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
    const std::string err = ReadFile(start.err_path);
    EXPECT_EQ(err.rfind("vigenere: Der Rest der Standardeingabe lässt sich im "
                        "Ordner für temporäre Dateien „" +
                            start.tmpdir + "“ nicht zwischenspeichern. " +
                            core::ErrorReason(missing ? ENOENT : EFBIG),
                        0),
              0u)
        << err;
  }
}

}  // namespace

// Reading and ciphering in pieces gives what reading and ciphering the
// whole gives: the UTF-8 check, the memo text and the cleaned text of
// files cut anywhere (inside a UTF-8 sequence, the byte order mark, a
// CR LF), and output and key text of every branch a key mode runs in
// pieces, against BuildKeyText and RunBranch over the whole text.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/branches.h"
#include "core/cipher.h"
#include "core/key_modes.h"
#include "core/key_text.h"
#include "core/piecewise_cipher.h"
#include "core/random_source.h"
#include "core/text_cleaning.h"
#include "core/text_encoding.h"
#include "core/text_stream.h"

namespace core {
namespace {

// Cuts `text` at random places, pieces of 0 to `most` bytes.
std::vector<std::string_view> Cut(std::string_view text, std::mt19937& random,
                                  std::size_t most) {
  // The pieces are views into `text`, which must outlive them. An empty text gives no pieces at
  // all.
  std::vector<std::string_view> pieces;
  std::size_t at = 0;
  while (at < text.size()) {
    // The draw may be 0, so empty pieces occur between the others and have to be harmless; the
    // minimum keeps the last piece inside the text.
    const std::size_t size = std::min(text.size() - at, random() % (most + 1));
    pieces.push_back(text.substr(at, size));
    at += size;
  }
  return pieces;
}

struct ReadCase {
  const char* name;
  std::string bytes;
};

// The generator has a fixed seed, so each run reads the same bytes.
std::vector<ReadCase> ReadCases() {
  std::mt19937 random(3);
  std::string mixed;
  for (int i = 0; i < 3000; ++i) mixed += static_cast<char>(random());
  std::string utf8_prose;
  // The words mix sequences of two, three and four bytes with single CR, single LF and CR LF. The
  // 'e' of the first word is written \x65 because a plain e after \x9F would be taken as a further
  // hex digit.
  const char* const kWords[] = {"Gr\xC3\xBC\xC3\x9F\x65 ",
                                "\xC3\x84rger\r\n",
                                "\xE2\x82\xAC 17 ",
                                "\xF0\x9F\x98\x80 x",
                                "\xC3\xB6l\n",
                                "\xC3\xA9t\xC3\xA9\r",
                                "\xE2\x80\xA8"};
  for (int i = 0; i < 500; ++i) utf8_prose += kWords[random() % 7];
  std::string cp1252_prose;
  // The fourth entry on its own would be valid UTF-8. It must still be read as two Windows-1252
  // characters, because the encoding is settled for the whole text and not piece by piece.
  const char* const kCp1252[] = {"Gr\xFC\xDF\x65 ", "\xC4rger\r\n", "\x80 17 ",
                                 "\xC3\xA4 ",       "\xA0\r",       "\n"};
  for (int i = 0; i < 500; ++i) cp1252_prose += kCp1252[random() % 6];
  // The case with a lone \xC3 at its end is wrong only because nothing follows, which no single
  // piece can tell. The next one holds an overlong form, a surrogate and a code point above
  // U+10FFFF, and the truncated mark stops after two of its three bytes.
  return {
      {"empty", ""},
      {"ascii", "Hallo Welt 1234\r\nzweite Zeile\rdritte\n"},
      {"utf8", utf8_prose},
      {"utf8_bom", "\xEF\xBB\xBF" + utf8_prose},
      {"cp1252", cp1252_prose},
      {"utf8_then_invalid", utf8_prose + "\xC3"},
      {"overlong_and_surrogate", "a\xC0\xAF b\xED\xA0\x80 c\xF4\x90\x80\x80"},
      {"bom_only", "\xEF\xBB\xBF"},
      {"truncated_bom", "\xEF\xBB"},
      {"random_bytes", mixed},
  };
}

TEST(PiecewiseReadingTest, PiecesReadAsTheWhole) {
  std::mt19937 random(5);
  for (const ReadCase& c : ReadCases()) {
    // The encoding is found on the whole text and then handed to the decoders, which do not have
    // to detect it from the first piece.
    const TextEncoding encoding = DetectTextEncoding(c.bytes);
    const bool utf8 = encoding != TextEncoding::kWindows1252;
    const std::string memo = DecodeText(c.bytes);
    const std::string cleaned = CleanText(memo);
    // Pieces of at most one byte cut through each longer sequence, while the large sizes often
    // take the rest of the text at once.
    for (const std::size_t most : {1, 2, 3, 7, 64, 5000}) {
      for (int round = 0; round < 4; ++round) {
        const std::vector<std::string_view> pieces = Cut(c.bytes, random, most);
        Utf8Check check;
        TextDecoder decoder(encoding);
        CleaningDecoder cleaner(utf8);
        std::string decoded;
        // The cleaner writes straight into this buffer without growing it, so it needs room for
        // the whole input beforehand. The '#' cannot occur in a cleaned text, so a letter left
        // unwritten shows.
        std::string room(CleaningDecoder::Room(c.bytes.size()), '#');
        char* end = room.data();
        for (const std::string_view piece : pieces) {
          check.Feed(piece);
          decoder.Feed(piece, decoded);
          // Each call returns where it stopped writing, and the next must start there; starting
          // again at the front would overwrite the letters of the piece before.
          end = cleaner.Feed(piece, end);
        }
        // The check is asked only after the last piece, since a sequence left open at the end
        // makes the text invalid.
        ASSERT_EQ(check.Valid(), utf8) << c.name << " pieces of " << most;
        ASSERT_EQ(decoded, memo) << c.name << " pieces of " << most;
        ASSERT_EQ(std::string(room.data(), end), cleaned)
            << c.name << " pieces of " << most;
      }
    }
  }
}

TEST(PiecewiseReadingTest, AsciiPrefixStopsAtTheFirstHighByte) {
  EXPECT_EQ(AsciiPrefixLength(""), 0u);
  EXPECT_EQ(AsciiPrefixLength("abc"), 3u);
  // The high byte is tried at each of the 40 places, so that it falls at the start, the middle and
  // the end of any wider reading step.
  for (std::size_t at = 0; at < 40; ++at) {
    std::string text(40, 'x');
    text[at] = '\x80';
    EXPECT_EQ(AsciiPrefixLength(text), at);
  }
}

// --- Ciphering in pieces ---------------------------------------------------

struct Setting {
  KeyMode mode;
  Direction direction;
  // The procedure and the matrix entry are kept as 0 or 1 and cast to their enums when the branch
  // is selected.
  int procedure;
  int matrix;
  int insert_position;
  const char* keyword;
};

std::string Letters(std::mt19937& random, std::size_t n) {
  std::string text(n, 'A');
  for (char& c : text) c = static_cast<char>('A' + random() % 26);
  return text;
}

TEST(PiecewiseCipherTest, PiecesCipherAsTheWhole) {
  std::mt19937 random(9);
  std::vector<Setting> settings;
  // Five modes, two directions, two procedures, two entries, three positions and two keywords make
  // 240 settings.
  for (const KeyMode mode : {kKeyRepeater, kClassicAutoKey, kStreamKey,
                             kRunningKey, kExtendedAutoKey}) {
    for (const Direction direction : {kEncode, kDecode}) {
      for (int procedure = 0; procedure < 2; ++procedure) {
        for (int matrix = 0; matrix < 2; ++matrix) {
          for (const int position : {1, 2, 5}) {
            for (const char* keyword : {"K", "SCHLUESSEL"}) {
              settings.push_back(
                  {mode, direction, procedure, matrix, position, keyword});
            }
          }
        }
      }
    }
  }
  int piecewise_runs = 0;
  for (const Setting& s : settings) {
    KeySettings key_settings;
    key_settings.KeyMode = s.mode;
    key_settings.Direction = s.direction;
    key_settings.Keyword = s.keyword;
    key_settings.PrimerText = "PRIMER";
    key_settings.InsertPosition = s.insert_position;
    key_settings.BlenderLetter.assign(1, 'Q');
    // The running key takes its letters from its own text, so it is the one mode here selected
    // without a keyword.
    const int keyword_use = s.mode == kRunningKey ? 0 : 1;
    const int branch =
        SelectBranch(s.mode, s.direction, static_cast<Procedure>(s.procedure),
                     static_cast<KeywordUsage>(keyword_use),
                     static_cast<MatrixEntry>(s.matrix));
    ASSERT_NE(branch, 0);
    const PiecewiseNeed need = NeedOf(key_settings, branch);
    // Only the deciphering of the extended auto-key may ask for the whole text. Any other branch
    // doing so would drop out of the comparison unnoticed at the next step, so the demand is
    // tested first.
    EXPECT_EQ(need == PiecewiseNeed::kWholeText,
              s.mode == kExtendedAutoKey && s.direction == kDecode)
        << "mode " << static_cast<int>(s.mode);
    if (need == PiecewiseNeed::kWholeText) continue;
    // The short lengths lie around the insert positions and just beyond the ten letters of
    // SCHLUESSEL; the long ones run through many pieces.
    for (const std::size_t n : {0, 1, 2, 3, 5, 11, 12, 13, 40, 333, 2100}) {
      const std::string input = Letters(random, n);
      // The key text is at least as long as the input, by up to two letters, so a surplus at its
      // end must do no harm.
      const std::string along = Letters(random, n + random() % 3);
      key_settings.RunningKeyText = along;
      key_settings.EnteredKeyText = along;
      // The same seed is used again for each piecewise run. Otherwise the stream key would be
      // drawn differently, and the outputs could not be compared.
      SeededRandomSource whole_random(n);
      KeyBuildResult key = BuildKeyText(key_settings, input, whole_random);
      const KeyWarning warning = PiecewiseWarning(
          key_settings, n, KeyIsReadAlong(key_settings) ? along.size() : 0);
      // Both ways must warn alike, also for texts that are too short; only after that is a setting
      // with a warning skipped.
      ASSERT_EQ(warning, key.Warning) << "branch " << branch << " n " << n;
      if (warning != KeyWarning::kNone) continue;
      // Below this length the extended auto-key is not ciphered in pieces, so there is nothing to
      // compare.
      if (s.mode == kExtendedAutoKey &&
          n < ExtendedAutoKeyPiecewiseFrom(key_settings)) {
        continue;
      }
      // The key text is moved away here; from now on the reference is the one in `whole`.
      const CipherResult whole =
          RunBranch(branch, input, std::move(key.KeyText), key_settings.Keyword,
                    key_settings.BlenderLetter);
      InputSummary summary;
      summary.length = n;
      // The last letter is given in advance, because the pieces arrive from the front. An empty
      // input has none, and calling back() on it would be undefined.
      summary.last_letter = n > 0 ? input.back() : '\0';
      for (const std::size_t most : {1, 7, 1000}) {
        SeededRandomSource piece_random(n);
        PiecewiseCipher cipher(key_settings, branch, summary, piece_random);
        std::string output;
        // The part of the key text that is known before the first piece; Feed adds the rest.
        std::string key_text(cipher.KeyTextHead());
        std::size_t at = 0;
        for (const std::string_view piece : Cut(input, random, most)) {
          std::string out(piece.size(), '#');
          // The key is cut at the same offset as the input. The offset moves on only after Feed,
          // and as the key is no shorter than the input, substr stays in range.
          const std::string_view piece_along =
              KeyIsReadAlong(key_settings)
                  ? std::string_view(along).substr(at, piece.size())
                  : std::string_view();
          cipher.Feed(piece, piece_along, out.data(), &key_text);
          output += out;
          at += piece.size();
        }
        ASSERT_EQ(output, whole.OutputText)
            << "branch " << branch << " mode " << static_cast<int>(s.mode)
            << " position " << s.insert_position << " keyword " << s.keyword
            << " n " << n << " pieces of " << most;
        ASSERT_EQ(key_text, whole.KeyText)
            << "branch " << branch << " mode " << static_cast<int>(s.mode)
            << " position " << s.insert_position << " keyword " << s.keyword
            << " n " << n << " pieces of " << most;
        ++piecewise_runs;
      }
    }
  }
  // Guards against the skips above swallowing the test: 216 settings with 11 lengths and 3 piece
  // sizes allow 7128 runs at most.
  EXPECT_GT(piecewise_runs, 1000);
}

}  // namespace
}  // namespace core

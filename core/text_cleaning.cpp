#include "core/text_cleaning.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

#include "core/text_storage.h"
#include "core/vector_paths.h"

// Sixteen bytes at a time where the processor can shuffle bytes (SSSE3,
// chosen at run time); elsewhere eight at a time in plain C++.
#if defined(__x86_64__) && defined(__SSE2__) && \
    (defined(__GNUC__) || defined(__clang__))
#define CORE_CLEAN_WITH_SSE 1
#include <immintrin.h>
#else
#define CORE_CLEAN_WITH_SSE 0
#endif

namespace core {
namespace {

// What each Windows-1252 byte contributes to a cleaned text; an empty view
// means the byte is dropped. Looking the byte up once keeps cleaning linear
// and lets the first pass compute the exact result length.
using ReplacementTable = std::array<std::string_view, 256>;

constexpr ReplacementTable BuildReplacementTable() {
  ReplacementTable table{};
  constexpr std::string_view kCapitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  for (std::size_t i = 0; i < kCapitals.size(); ++i) {
    table['A' + i] = kCapitals.substr(i, 1);
    // Only a-z are upper-cased; accented small letters are not, so they fall
    // through to the drop below unless they are umlauts.
    table['a' + i] = kCapitals.substr(i, 1);
  }
  constexpr std::array<std::string_view, 10> kNumberWords = {
      "NULL",  "EINS",  "ZWEI",   "DREI", "VIER",
      "FUENF", "SECHS", "SIEBEN", "ACHT", "NEUN"};
  for (std::size_t digit = 0; digit < kNumberWords.size(); ++digit) {
    table['0' + digit] = kNumberWords[digit];
  }
  table[196] = "AE";  // Ä
  table[228] = "AE";  // ä
  table[214] = "OE";  // Ö
  table[246] = "OE";  // ö
  table[220] = "UE";  // Ü
  table[252] = "UE";  // ü
  table[223] = "SZ";  // ß
  return table;
}

// The replacements once more, each padded to eight bytes: the writing pass
// stores one whole word per byte and moves on by the replacement's length,
// without a loop or a branch per byte.
constexpr std::size_t kPad = 8;

struct PaddedTable {
  std::array<std::array<char, kPad>, 256> words{};
  std::array<unsigned char, 256> lengths{};
};

constexpr PaddedTable BuildPaddedTable() {
  PaddedTable table;
  constexpr ReplacementTable kReplacements = BuildReplacementTable();
  for (std::size_t code = 0; code < 256; ++code) {
    const std::string_view replacement = kReplacements[code];
    static_assert(kPad >= 6, "the longest number word is SIEBEN");
    for (std::size_t i = 0; i < replacement.size(); ++i) {
      table.words[code][i] = replacement[i];
    }
    table.lengths[code] = static_cast<unsigned char>(replacement.size());
  }
  return table;
}

constexpr PaddedTable kPadded = BuildPaddedTable();

// Writes the replacement of one byte and moves on by its length; `out`
// must have room for kPad bytes.
inline void PutPadded(unsigned char code, char*& out) {
  std::memcpy(out, kPadded.words[code].data(), kPad);
  out += kPadded.lengths[code];
}

// Eight input bytes give at most 48 output bytes, and the padded stores
// reach 8 bytes beyond the last of them.
constexpr std::ptrdiff_t kRoomForWord = 6 * kPad + kPad;

// Most of a text is letters. Eight bytes are tested at once: all of them
// ASCII, and each with bit 5 set in 'a'..'z'.
constexpr uint64_t kOnes = 0x0101010101010101u;
constexpr uint64_t kHighBits = kOnes * 0x80;

bool AllLetters(uint64_t word) {
  if ((word & kHighBits) != 0) return false;
  const uint64_t small = word | (kOnes * 0x20);
  // Bytes below 0x80 plus at most 0x1F cannot carry into their neighbour.
  const uint64_t at_least_a = small + kOnes * (0x80 - 'a');
  const uint64_t beyond_z = small + kOnes * (0x80 - 'z' - 1);
  return (at_least_a & ~beyond_z & kHighBits) == kHighBits;
}

uint64_t Capitals(uint64_t letters) { return letters & ~(kOnes * 0x20); }

// Cleans eight bytes per step while there is room; returns where it
// stopped.
const unsigned char* CleanWords(const unsigned char* in,
                                const unsigned char* in_end, char*& out_ref,
                                char* out_end) {
  // A local pointer: stores through a char* could change `out_ref` as far
  // as the compiler knows, so it would reload it after each one.
  char* out = out_ref;
  while (in_end - in >= static_cast<std::ptrdiff_t>(kPad) &&
         out_end - out >= kRoomForWord) {
    uint64_t word;
    std::memcpy(&word, in, kPad);
    if (AllLetters(word)) {
      const uint64_t capitals = Capitals(word);
      std::memcpy(out, &capitals, kPad);
      out += kPad;
    } else {
      // The bytes come from the word, not from memory again: the stores
      // might alias the input as far as the compiler knows.
      for (std::size_t k = 0; k < kPad; ++k) {
        PutPadded((word >> (8 * k)) & 0xFF, out);
      }
    }
    in += kPad;
  }
  out_ref = out;
  return in;
}

std::size_t CleanedLengthPortable(const unsigned char* in, std::size_t n) {
  // Eight bytes per step from one word, summed in two chains that do not
  // wait on each other. (Written byte by byte, the loop invites the
  // compiler to emulate a vector gather, which is slower.)
  std::size_t even = 0;
  std::size_t odd = 0;
  std::size_t i = 0;
  for (; i + kPad <= n; i += kPad) {
    uint64_t word;
    std::memcpy(&word, in + i, kPad);
    for (std::size_t k = 0; k < kPad; k += 2) {
      even += kPadded.lengths[(word >> (8 * k)) & 0xFF];
      odd += kPadded.lengths[(word >> (8 * k + 8)) & 0xFF];
    }
  }
  for (; i < n; ++i) even += kPadded.lengths[in[i]];
  return even + odd;
}

#if CORE_CLEAN_WITH_SSE
// Sixteen bytes at a time. The classes of a byte, from which the length
// of its replacement follows: a letter gives 1, an umlaut or sharp s 2, a
// digit 4, plus one more for 5 and 6 and two more for 7 (FUENF, SECHS,
// SIEBEN). A test holds this against the table for all 256 bytes.
struct Classes {
  __m128i capitals;  // the bytes with bit 5 cleared
  __m128i letter;
  __m128i expands;  // digit, umlaut or sharp s
  __m128i digit;
  __m128i umlaut;
};

inline Classes Classify(__m128i v) {
  Classes c;
  c.capitals = _mm_and_si128(v, _mm_set1_epi8(static_cast<char>(0xDF)));
  // 'A'..'Z' moved to -128..-103: one signed comparison.
  c.letter = _mm_cmplt_epi8(_mm_add_epi8(c.capitals, _mm_set1_epi8(0x80 - 'A')),
                            _mm_set1_epi8(-128 + 26));
  c.digit = _mm_cmplt_epi8(_mm_add_epi8(v, _mm_set1_epi8(0x80 - '0')),
                           _mm_set1_epi8(-128 + 10));
  // With bit 5 cleared, the small umlauts meet the capital ones.
  c.umlaut = _mm_or_si128(
      _mm_or_si128(
          _mm_cmpeq_epi8(c.capitals, _mm_set1_epi8(static_cast<char>(0xC4))),
          _mm_cmpeq_epi8(c.capitals, _mm_set1_epi8(static_cast<char>(0xD6)))),
      _mm_or_si128(
          _mm_cmpeq_epi8(c.capitals, _mm_set1_epi8(static_cast<char>(0xDC))),
          _mm_cmpeq_epi8(v, _mm_set1_epi8(static_cast<char>(0xDF)))));
  c.expands = _mm_or_si128(c.digit, c.umlaut);
  return c;
}

std::size_t CleanedLength(const unsigned char* in, std::size_t n) {
  constexpr std::size_t kBlock = 16;
  __m128i sums = _mm_setzero_si128();
  std::size_t i = 0;
  for (; i + kBlock <= n; i += kBlock) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
    const Classes c = Classify(v);
    __m128i length = _mm_and_si128(c.letter, _mm_set1_epi8(1));
    length = _mm_or_si128(length, _mm_and_si128(c.umlaut, _mm_set1_epi8(2)));
    length = _mm_or_si128(length, _mm_and_si128(c.digit, _mm_set1_epi8(4)));
    const __m128i five_or_six =
        _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('5')),
                     _mm_cmpeq_epi8(v, _mm_set1_epi8('6')));
    length = _mm_add_epi8(length, _mm_and_si128(five_or_six, _mm_set1_epi8(1)));
    length = _mm_add_epi8(
        length,
        _mm_and_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('7')), _mm_set1_epi8(2)));
    // Sixteen lengths of at most 6 summed into the two 64-bit halves.
    sums = _mm_add_epi64(sums, _mm_sad_epu8(length, _mm_setzero_si128()));
  }
  const std::size_t vector_part =
      static_cast<std::size_t>(_mm_cvtsi128_si64(sums)) +
      static_cast<std::size_t>(
          _mm_cvtsi128_si64(_mm_unpackhi_epi64(sums, sums)));
  return vector_part + CleanedLengthPortable(in + i, n - i);
}

// For each 8-bit mask, the positions of its set bits in ascending order,
// as shuffle indices (0x80 gives a zero byte), and their number.
struct PackTable {
  std::array<uint64_t, 256> indices{};
  std::array<unsigned char, 256> counts{};
};

constexpr PackTable BuildPackTable() {
  PackTable table;
  for (unsigned mask = 0; mask < 256; ++mask) {
    uint64_t indices = 0;
    unsigned count = 0;
    for (unsigned bit = 0; bit < 8; ++bit) {
      if (mask & (1u << bit)) indices |= uint64_t{bit} << (8 * count++);
    }
    for (unsigned rest = count; rest < 8; ++rest) {
      indices |= uint64_t{0x80} << (8 * rest);
    }
    table.indices[mask] = indices;
    table.counts[mask] = static_cast<unsigned char>(count);
  }
  return table;
}

constexpr PackTable kPack = BuildPackTable();

// Sixteen bytes per step while there is room. Eight bytes of letters and
// dropped bytes only (most of a prose text) keep their letters, upper-cased,
// with one shuffle; eight with a digit or an umlaut go byte by byte.
__attribute__((target("ssse3"))) const unsigned char* CleanBlocks(
    const unsigned char* in, const unsigned char* in_end, char*& out_ref,
    char* out_end) {
  char* out = out_ref;  // see CleanWords
  constexpr std::ptrdiff_t kBlock = 16;
  constexpr std::ptrdiff_t kRoom = 6 * kBlock + kPad;
  while (in_end - in >= kBlock && out_end - out >= kRoom) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
    const Classes c = Classify(v);
    const unsigned expands =
        static_cast<unsigned>(_mm_movemask_epi8(c.expands));
    const unsigned keep = static_cast<unsigned>(_mm_movemask_epi8(c.letter));
    const __m128i packed = _mm_shuffle_epi8(
        c.capitals,
        _mm_set_epi64x(
            static_cast<long long>(kPack.indices[keep >> 8] + kOnes * 8),
            static_cast<long long>(kPack.indices[keep & 0xFF])));
    // Each half of eight on its own: a digit or umlaut sends only its own
    // half byte by byte.
    if ((expands & 0xFF) == 0) {
      _mm_storel_epi64(reinterpret_cast<__m128i*>(out), packed);
      out += kPack.counts[keep & 0xFF];
    } else {
      for (std::ptrdiff_t k = 0; k < 8; ++k) PutPadded(in[k], out);
    }
    if ((expands >> 8) == 0) {
      _mm_storel_epi64(reinterpret_cast<__m128i*>(out),
                       _mm_unpackhi_epi64(packed, packed));
      out += kPack.counts[keep >> 8];
    } else {
      for (std::ptrdiff_t k = 8; k < kBlock; ++k) PutPadded(in[k], out);
    }
    in += kBlock;
  }
  out_ref = out;
  return in;
}
#endif
#if CORE_CLEAN_WITH_SSE
// 64 bytes at a time with AVX-512: letters are upper-cased and compressed
// together in one step (VBMI2); only a digit, an umlaut or a sharp s goes
// through the padded table, the letters between them again compressed.
#define CORE_CLEAN_AVX512 \
  __attribute__((         \
      target("avx512f,avx512bw,avx512vbmi,avx512vbmi2,bmi,bmi2,popcnt")))

struct Classes64 {
  __m512i capitals;
  __mmask64 letter;
  __mmask64 digit;
  __mmask64 umlaut;
};

CORE_CLEAN_AVX512 inline Classes64 Classify64(__m512i v) {
  Classes64 c;
  c.capitals = _mm512_and_si512(v, _mm512_set1_epi8(static_cast<char>(0xDF)));
  c.letter = _mm512_cmplt_epu8_mask(
      _mm512_sub_epi8(c.capitals, _mm512_set1_epi8('A')), _mm512_set1_epi8(26));
  c.digit = _mm512_cmplt_epu8_mask(_mm512_sub_epi8(v, _mm512_set1_epi8('0')),
                                   _mm512_set1_epi8(10));
  c.umlaut =
      _mm512_cmpeq_epi8_mask(c.capitals,
                             _mm512_set1_epi8(static_cast<char>(0xC4))) |
      _mm512_cmpeq_epi8_mask(c.capitals,
                             _mm512_set1_epi8(static_cast<char>(0xD6))) |
      _mm512_cmpeq_epi8_mask(c.capitals,
                             _mm512_set1_epi8(static_cast<char>(0xDC))) |
      _mm512_cmpeq_epi8_mask(v, _mm512_set1_epi8(static_cast<char>(0xDF)));
  return c;
}

CORE_CLEAN_AVX512 std::size_t CleanedLengthAvx512(const unsigned char* in,
                                                  std::size_t n) {
  constexpr std::size_t kBlock = 64;
  std::size_t length = 0;
  std::size_t i = 0;
  for (; i + kBlock <= n; i += kBlock) {
    const __m512i v = _mm512_loadu_si512(in + i);
    const Classes64 c = Classify64(v);
    length += static_cast<std::size_t>(_mm_popcnt_u64(c.letter) +
                                       2 * _mm_popcnt_u64(c.umlaut));
    if (c.digit != 0) {
      // Four letters per digit, one more for 5 and 6, two more for 7.
      const uint64_t five_or_six =
          _mm512_cmpeq_epi8_mask(v, _mm512_set1_epi8('5')) |
          _mm512_cmpeq_epi8_mask(v, _mm512_set1_epi8('6'));
      const uint64_t seven = _mm512_cmpeq_epi8_mask(v, _mm512_set1_epi8('7'));
      length += static_cast<std::size_t>(4 * _mm_popcnt_u64(c.digit) +
                                         _mm_popcnt_u64(five_or_six) +
                                         2 * _mm_popcnt_u64(seven));
    }
  }
  return length + CleanedLengthPortable(in + i, n - i);
}

// The first letter each umlaut and the sharp s is written with, by the low
// six bits of its capital (C4 Ä, D6 Ö, DC Ü, DF ß).
struct FirstLetters {
  alignas(64) std::array<char, 64> table{};
};

constexpr FirstLetters BuildFirstLetters() {
  FirstLetters letters;
  letters.table[0xC4 & 63] = 'A';
  letters.table[0xD6 & 63] = 'O';
  letters.table[0xDC & 63] = 'U';
  letters.table[0xDF & 63] = 'S';
  return letters;
}

alignas(64) constexpr FirstLetters kFirstLetters = BuildFirstLetters();

CORE_CLEAN_AVX512 const unsigned char* CleanBlocksAvx512(
    const unsigned char* in, const unsigned char* in_end, char*& out_ref,
    char* out_end) {
  char* out = out_ref;  // see CleanWords
  constexpr std::ptrdiff_t kBlock = 64;
  constexpr std::ptrdiff_t kRoom = 6 * kBlock + kBlock;
  constexpr uint64_t kEven = 0x5555555555555555u;
  const __m512i first_letters = _mm512_load_si512(kFirstLetters.table.data());
  while (in_end - in >= kBlock && out_end - out >= kRoom) {
    const __m512i v = _mm512_loadu_si512(in);
    const Classes64 c = Classify64(v);
    if (c.digit == 0) {
      // Letters and umlauts only, without a branch per byte: an umlaut is
      // its first letter, then a second one ('E', or 'Z' after the S of
      // the sharp s). Per half of 32 bytes, the kept bytes are compressed,
      // the second letters too, and both expanded into their places: in
      // the output every kept byte takes one place and an umlaut one more.
      const __m512i firsts = _mm512_mask_permutexvar_epi8(
          c.capitals, c.umlaut, c.capitals, first_letters);
      const __m512i seconds = _mm512_mask_blend_epi8(
          _mm512_cmpeq_epi8_mask(v, _mm512_set1_epi8(static_cast<char>(0xDF))),
          _mm512_set1_epi8('E'), _mm512_set1_epi8('Z'));
      const uint64_t kept_all = c.letter | c.umlaut;
      for (unsigned half = 0; half < 64; half += 32) {
        const uint64_t half_mask = uint64_t{0xFFFFFFFF} << half;
        const uint64_t kept = kept_all & half_mask;
        const uint64_t umlauts = c.umlaut & half_mask;
        const __m512i kept_letters = _mm512_maskz_compress_epi8(kept, firsts);
        const __m512i second_letters =
            _mm512_maskz_compress_epi8(umlauts, seconds);
        // Two bits per kept byte in output order: its own place (even bit)
        // and, for an umlaut, the place of its second letter (odd bit).
        const uint64_t count = _mm_popcnt_u64(kept);
        const uint64_t own = _pdep_u64(
            _bzhi_u64(~uint64_t{0}, static_cast<unsigned>(count)), kEven);
        const uint64_t extra = _pdep_u64(_pext_u64(umlauts, kept), ~kEven);
        const uint64_t places = own | extra;
        const __m512i letters = _mm512_or_si512(
            _mm512_maskz_expand_epi8(_pext_u64(own, places), kept_letters),
            _mm512_maskz_expand_epi8(_pext_u64(extra, places), second_letters));
        _mm512_storeu_si512(out, letters);
        out += _mm_popcnt_u64(places);
      }
      in += kBlock;
      continue;
    }
    uint64_t expands = c.digit | c.umlaut;
    uint64_t letters = c.letter;
    while (expands != 0) {
      // The letters before the next digit or umlaut, then its replacement.
      const unsigned at = static_cast<unsigned>(_tzcnt_u64(expands));
      const uint64_t before = _bzhi_u64(letters, at);
      _mm512_storeu_si512(out, _mm512_maskz_compress_epi8(before, c.capitals));
      out += _mm_popcnt_u64(before);
      PutPadded(in[at], out);
      letters &= ~_bzhi_u64(~uint64_t{0}, at + 1);
      expands = _blsr_u64(expands);
    }
    _mm512_storeu_si512(out, _mm512_maskz_compress_epi8(letters, c.capitals));
    out += _mm_popcnt_u64(letters);
    in += kBlock;
  }
  out_ref = out;
  return in;
}
#endif

// What the given path cleans: bytes up to the returned input position into
// `out`, whose end is out_end (CleanBlocks and CleanWords stop where
// too little room is left for their stores).
const unsigned char* CleanPrefix(VectorPath path, const unsigned char* in,
                                 const unsigned char* in_end, char*& out,
                                 char* out_end) {
#if CORE_CLEAN_WITH_SSE
  if (path == VectorPath::kAvx512) {
    in = CleanBlocksAvx512(in, in_end, out, out_end);
  } else if (path == VectorPath::kAvx2) {
    in = CleanBlocks(in, in_end, out, out_end);
  }
#else
  static_cast<void>(path);
#endif
  in = CleanWords(in, in_end, out, out_end);
  return in;
}

std::size_t CleanedLengthOn(VectorPath path, const unsigned char* in,
                            std::size_t n) {
#if CORE_CLEAN_WITH_SSE
  if (path == VectorPath::kAvx512) return CleanedLengthAvx512(in, n);
  if (path == VectorPath::kAvx2) return CleanedLength(in, n);
#else
  static_cast<void>(path);
#endif
  return CleanedLengthPortable(in, n);
}

// The last bytes one at a time; the padded stores need kPad bytes of room,
// and only the replacement is written where there is less.
char* CleanRest(const unsigned char* in, const unsigned char* in_end, char* out,
                char* out_end) {
  for (; in < in_end; ++in) {
    const std::size_t length = kPadded.lengths[*in];
    std::memcpy(
        out, kPadded.words[*in].data(),
        out_end - out >= static_cast<std::ptrdiff_t>(kPad) ? kPad : length);
    out += length;
  }
  return out;
}

}  // namespace

std::string CleanTextOn(VectorPath path, std::string_view source,
                        std::string storage) {
  const auto* in = reinterpret_cast<const unsigned char*>(source.data());
  const unsigned char* const in_end = in + source.size();
  std::string result = TakeStorage(storage, {source});
  char* out =
      PrepareOverwrite(result, CleanedLengthOn(path, in, source.size()));
  char* const out_end = out + result.size();
  in = CleanPrefix(path, in, in_end, out, out_end);
  CleanRest(in, in_end, out, out_end);
  return result;
}

std::string CleanText(std::string_view source, std::string storage) {
  return CleanTextOn(FastestVectorPath(), source, std::move(storage));
}

char* CleanInto(std::string_view source, char* out) {
  const auto* in = reinterpret_cast<const unsigned char*>(source.data());
  const unsigned char* const in_end = in + source.size();
  char* const out_end = out + CleanRoom(source.size());
  in = CleanPrefix(FastestVectorPath(), in, in_end, out, out_end);
  return CleanRest(in, in_end, out, out_end);
}

}  // namespace core

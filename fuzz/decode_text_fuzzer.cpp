// Any byte string read as a file or standard input goes through the
// encoding detection and DecodeText: every line break comes out as CR LF,
// a text that is Windows-1252 keeps every other byte, and the result read
// once more (written out as UTF-8 and decoded) stays the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/text_encoding.h"
#include "fuzz/fuzz_check.h"

namespace {

// Every CR is followed by LF and every LF follows a CR.
bool OnlyCrLfBreaks(std::string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')) {
      return false;
    }
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) return false;
  }
  return true;
}

// The Windows-1252 reading written out literally: breaks to CR LF, the
// no-break space to a blank, every other byte as it is.
std::string ReferenceCp1252(std::string_view bytes) {
  std::string out;
  for (size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == '\r') {
      out += "\r\n";
      if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    } else if (c == '\n') {
      out += "\r\n";
    } else if (static_cast<unsigned char>(c) == 0xA0) {
      out += ' ';
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const core::TextEncoding encoding = core::DetectTextEncoding(bytes);
  const std::string text = core::DecodeText(bytes);

  FUZZ_CHECK(OnlyCrLfBreaks(text));
  if (encoding == core::TextEncoding::kWindows1252) {
    FUZZ_CHECK(text == ReferenceCp1252(bytes));
  } else {
    // At most one byte per UTF-8 character, two for a line break.
    FUZZ_CHECK(text.size() <= 2 * size);
  }
  const std::string utf8 = core::Cp1252ToUtf8(text);
  FUZZ_CHECK(core::DetectTextEncoding(utf8) == core::TextEncoding::kUtf8);
  FUZZ_CHECK(core::DecodeText(utf8) == text);
  return 0;
}

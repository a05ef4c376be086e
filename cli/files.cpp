#include "cli/files.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

#include "core/text_encoding.h"

namespace cli {
namespace {

std::string ReadStream(std::istream& in) {
  return std::string(std::istreambuf_iterator<char>(in),
                     std::istreambuf_iterator<char>());
}

}  // namespace

std::string ReadBytes(const std::string& path, std::istream& in) {
  if (path == "-") return ReadStream(in);
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    throw Failure{"Die Datei „" + path + "“ lässt sich nicht öffnen."};
  }
  std::string bytes;
  try {
    bytes = ReadStream(file);
  } catch (const std::ios_base::failure&) {
    // A directory opens, but reading it throws from the stream buffer.
    file.setstate(std::ios::badbit);
  }
  if (file.bad()) {
    throw Failure{"Die Datei „" + path + "“ lässt sich nicht lesen."};
  }
  return bytes;
}

void CheckReadable(const std::string& path) {
  if (path == "-") return;
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    throw Failure{"Die Datei „" + path + "“ lässt sich nicht öffnen."};
  }
  try {
    file.peek();
  } catch (const std::ios_base::failure&) {
    file.setstate(std::ios::badbit);
  }
  if (file.bad()) {
    throw Failure{"Die Datei „" + path + "“ lässt sich nicht lesen."};
  }
}

std::string ReadInput(const Call& call, std::istream& in) {
  const std::vector<std::string> files =
      call.files.empty() ? std::vector<std::string>{"-"} : call.files;
  std::string text;
  for (const std::string& path : files) {
    text += core::DecodeText(ReadBytes(path, in));
  }
  return text;
}

void WriteFile(const std::string& path, std::string_view utf8) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(utf8.data(), static_cast<std::streamsize>(utf8.size()));
  file.put('\n');
  file.close();
  if (!file) {
    throw Failure{"Die Datei „" + path + "“ lässt sich nicht schreiben."};
  }
}

std::string Decimal(double value, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  std::string text = buffer;
  std::replace(text.begin(), text.end(), '.', ',');
  return text;
}

void Print(std::ostream& out, std::string_view cp1252) {
  out << core::Cp1252ToUtf8(cp1252) << '\n';
}

}  // namespace cli

// The commands of `vigenere`, each with the options of its call: reads
// the call's files, writes the result to `out` and returns the exit code;
// a wrong call throws UsageError, a run that cannot go on Failure.
#ifndef CLI_COMMANDS_H_
#define CLI_COMMANDS_H_

#include <iosfwd>

#include "cli/options.h"
#include "core/key_settings.h"

namespace cli {

// The cleaned text, in groups of five with --blocks.
int Clean(const Call& call, std::istream& in, std::ostream& out);

// "Text bereinigen", "&Alle Eingaben gültig???" and "Verschlüsseln" /
// "Entschlüsseln" with the settings of the call, in the window's order.
// `no_letters`, when given, tells whether the input had no letters (and so
// the key none).
int Cipher(const Call& call, core::Direction direction, std::istream& in,
           std::ostream& out, bool* no_letters = nullptr);

// The letter counts of the statistics window: count and share of each
// letter in the cleaned text.
int Count(const Call& call, std::istream& in, std::ostream& out);

// The three tests' figures. Notes and the progress line go to `err`.
int Analyse(const Call& call, std::istream& in, std::ostream& out,
            std::ostream& err);

// Breaking without the key, in the key mode given or recognised.
int Break(const Call& call, std::istream& in, std::ostream& out,
          std::ostream& err);

}  // namespace cli

#endif  // CLI_COMMANDS_H_

/*
 * Carries one call of the tool from its argument list to an exit code. Both Run overloads end in
 * RunCall and differ only in whether the caller's descriptors go along, which reach the commands
 * inside the parsed Call. RunCall settles help and version first, then checks the options against
 * the command and hands over to one command function. Trouble comes back as an exception: a wrong
 * call becomes kUsage, the other failures caught here become kFailed, each with its message on
 * `err`.
 */
#include "cli/vigenere_cli.h"

#include <cerrno>
#include <iostream>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/options.h"
#include "core/error_reason.h"
#include "core/key_modes.h"

namespace cli {

namespace {

int RunCall(const std::vector<std::string>& args, std::istream& in,
            std::ostream& out, std::ostream& err, const FilterFiles* files) {
  try {
    Call call = Parse(args);
    // Clean, Cipher and Count take only streams as parameters, so the descriptors travel in the
    // call; null means there are none.
    call.direct = files;
    if (call.help) {
      out << HelpText();
      return kOk;
    }
    if (call.version) {
      out << "vigenere " << kVersion << '\n';
      return kOk;
    }
    if (call.command.empty()) throw UsageError{"es fehlt der Befehl"};
    // An unknown command skips this check, so that the throw at the end names the command and not
    // one of its options.
    for (const auto& [option, value] : call.options) {
      if (IsCommand(call.command) && !OptionFits(call.command, option)) {
        throw UsageError{option + " gilt nicht für " + call.command};
      }
    }
    if (call.command == "clean") return Clean(call, in, out);
    if (call.command == "encode") {
      bool no_letters = false;
      // Must run before the warning is decided, since it fills `no_letters`. The index Choose
      // returns is used on KeyModes(), so KeyModeNames() has to keep the order of that table.
      const int code = Cipher(call, core::kEncode, in, out, &no_letters);
      // The drawn key exists nowhere else once the run is over; no letters
      // drew none.
      if (code == kOk && !no_letters && !call.Has("--key-out") &&
          core::KeyModes()[Choose(call, "--key-mode", KeyModeNames(), 0)]
              .draws_key) {
        if (const std::optional<std::string> seed = call.Get("--seed")) {
          // The seed draws the same key again: it is not lost for good.
          err << "vigenere: Ohne --key-out DATEI wird der Schlüssel der "
                 "Stromchiffre nicht gespeichert; derselbe Aufruf mit --seed "
              << *seed << " und --key-out DATEI erzeugt ihn wieder.\n";
        } else {
          err << "vigenere: Ohne --key-out DATEI geht der Schlüssel der "
                 "Stromchiffre verloren; ohne ihn lässt sich der Geheimtext "
                 "nie mehr entschlüsseln.\n";
        }
      }
      return code;
    }
    if (call.command == "decode") return Cipher(call, core::kDecode, in, out);
    if (call.command == "count") return Count(call, in, out);
    if (call.command == "analyse") return Analyse(call, in, out, err);
    if (call.command == "break") return Break(call, in, out, err);
    throw UsageError{"unbekannter Befehl " + Quoted(call.command)};
  } catch (const UsageError& error) {
    err << "vigenere: " << error.message << "\nMehr mit: vigenere --help\n";
    return kUsage;
  } catch (const Failure& failure) {
    err << "vigenere: " << failure.message << '\n';
    return kFailed;
  } catch (const FilterFailure& failure) {
    err << "vigenere: " << failure.message << '\n';
    return kFailed;
  } catch (const std::bad_alloc&) {
    // A text larger than the memory the run may take (break and analyse
    // hold the letters they search).
    err << "vigenere: " << core::ErrorReason(ENOMEM) << '\n';
    return kFailed;
  }
}

}  // namespace

int Run(const std::vector<std::string>& args, std::istream& in,
        std::ostream& out, std::ostream& err) {
  return RunCall(args, in, out, err, nullptr);
}

int Run(const std::vector<std::string>& args, std::istream& in,
        std::ostream& out, std::ostream& err, const FilterFiles& files) {
  return RunCall(args, in, out, err, &files);
}

}  // namespace cli

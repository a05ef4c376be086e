// The text of `vigenere --help`; the lines of the key modes come from the
// key mode table, those of break's modes from the modes it has an attack
// for.
#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/break_command.h"
#include "cli/options.h"
#include "cli/vigenere_cli.h"
#include "core/key_modes.h"

namespace cli {
namespace {

// Columns of a UTF-8 text: its code points.
size_t Columns(std::string_view text) {
  // Counts the bytes that do not continue a character, those other than 10xxxxxx. "ü" is C3 BC: C3
  // counts, BC does not, so two bytes make one column. This holds for text whose characters each
  // take one column and need no combining marks.
  return static_cast<size_t>(std::count_if(
      text.begin(), text.end(),
      [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// An option's line of the help: `option` and its description from column
// 27 on, wrapped at the blanks so that no line passes column 76.
std::string OptionHelp(std::string_view option, std::string_view description) {
  // The hand-wrapped options in HelpText keep to the same two columns; a change here must be made
  // there as well.
  constexpr size_t kDescriptionColumn = 27;
  constexpr size_t kLastColumn = 76;
  std::string help(option);
  // `option` may have at most 27 columns: the difference is unsigned and would wrap to a huge
  // count. "  -k, --keyword WORT" has 20 and gets 7 blanks; an option of exactly 27 would touch
  // its description.
  help.append(kDescriptionColumn - Columns(option), ' ');
  // The number of columns already filled on the current line, not of bytes; it decides where the
  // line breaks.
  size_t column = kDescriptionColumn;
  bool line_start = true;
  size_t from = 0;
  while (from < description.size()) {
    size_t to = description.find(' ', from);
    // The last word reaches to the end of the text. Without this, `to + 1` would overflow to 0 and
    // the loop would start over forever.
    if (to == std::string_view::npos) to = description.size();
    const std::string_view word = description.substr(from, to - from);
    // The 1 is the blank before the word. At column 70 a word of 5 columns ends at 76 and stays;
    // one of 6 would reach 77 and moves to the next line. A word wider than the 49 columns
    // available is not split: it stands on a line of its own and passes the limit, since a line
    // that is still empty is never broken.
    if (!line_start && column + 1 + Columns(word) > kLastColumn) {
      help += '\n';
      help.append(kDescriptionColumn, ' ');
      column = kDescriptionColumn;
      line_start = true;
    }
    // The blank belongs to the word after it, so a broken line ends without one and a new line
    // starts exactly at the description column.
    if (!line_start) {
      help += ' ';
      ++column;
    }
    help += word;
    column += Columns(word);
    line_start = false;
    // Steps over the one blank found. Two blanks in a row would give an empty word, so
    // descriptions should separate their words by single blanks.
    from = to + 1;
  }
  return help + '\n';
}

// Names as German lists them: "a, b und c" with `last` " und ".
std::string GermanList(std::span<const std::string_view> names,
                       std::string_view last) {
  std::string list;
  for (size_t i = 0; i < names.size(); ++i) {
    // The separator goes before each name but the first. With three names, i = 1 gives ", " and i
    // = 2, the last, gives `last`: "a, b und c". Two names give "a und b", one stands alone, and
    // no names give an empty string.
    if (i > 0) list += i + 1 == names.size() ? last : ", ";
    list += names[i];
  }
  return list;
}

// The --key-mode names of the key modes that have `property`: "a, b und c".
template <typename Property>
std::string ModeList(Property property) {
  // Collected first because GermanList must know which name is the last. The names keep the order
  // of the table; if no row has the property, the list is empty and the sentence around it has a
  // gap.
  std::vector<std::string_view> names;
  for (const core::KeyModeRow& row : core::KeyModes()) {
    if (property(row)) names.push_back(row.command_name);
  }
  return GermanList(names, " und ");
}

// --key-mode and --keyword, from the key mode table.
std::string KeyModeOptionsHelp() {
  std::string modes = "„Key-Verwendung“:";
  const std::span<const core::KeyModeRow> rows = core::KeyModes();
  for (size_t i = 0; i < rows.size(); ++i) {
    // The first row is labelled as the default by its position alone, so the table has to begin
    // with the mode that applies without --key-mode.
    modes += std::string(i == 0 ? " " : ", ") + rows[i].command_name + " (" +
             rows[i].name + (i == 0 ? ", Vorgabe)" : ")");
  }
  // The numbers offered are the positions in the table: eight rows would read "0 bis 7". Moving a
  // row therefore changes what the help says about the numbers too.
  modes += "; auch 0 bis " + std::to_string(rows.size() - 1);
  // The lists are put into the description before it is wrapped, so a new or renamed mode needs no
  // line breaks set by hand.
  return OptionHelp("  -m, --key-mode MODUS", modes) +
         OptionHelp(
             "  -k, --keyword WORT",
             "das Keyword (A–Z, Kleinbuchstaben werden groß); nötig "
             "für " +
                 ModeList([](const auto& row) { return row.needs_keyword; }));
}

// --keyword-use, --running-key and --blender, from the key mode table.
std::string KeywordUseOptionsHelp() {
  std::string forced;
  for (const core::KeyModeRow& row : core::KeyModes()) {
    // Rows that leave the choice to the user have no value here and must be skipped before it is
    // dereferenced below.
    if (!row.forced_keyword_usage) continue;
    // "a verlangt without, b with".
    forced +=
        std::string(forced.empty() ? "" : ", ") + row.command_name +
        (forced.empty() ? " verlangt " : " ") +
        std::string(
            kKeywordUses[static_cast<int>(*row.forced_keyword_usage)].front());
  }
  // The sentence on the keyword use expects at least one row that forces a usage; otherwise
  // `forced` is empty and the remark in brackets follows the semicolon directly.
  return OptionHelp("  -u, --keyword-use U",
                    "„Keyword-Nutzung“: with (Vorgabe) oder without; " +
                        forced + " (das Fenster stellt es ebenso ein)") +
         OptionHelp("      --running-key DATEI",
                    "der Text des Running-Keys (nötig für " +
                        ModeList([](const auto& row) {
                          return row.needs_running_key;
                        }) +
                        "); wird gelesen wie eine Eingabedatei und bereinigt "
                        "wie mit „Running-Key bereinigen“; „-“ liest die "
                        "Standardeingabe, dann muss die Eingabe eine DATEI "
                        "sein") +
         OptionHelp("  -b, --blender BUCHSTABE",
                    "der „Auto-Key Blender“ (nötig für " +
                        ModeList([](const auto& row) {
                          return row.needs_blender_letter;
                        }) +
                        ")");
}

// break's --mode: "auto", then the key modes break has an attack for.
std::string BreakModeOptionHelp() {
  // The first entry must exist and be the one for recognising the mode: it gets the remark on the
  // default, and subspan(1) lists the rest. From auto, a, b and c comes "auto (Vorgabe: erkennen),
  // a, b oder c".
  const std::span<const std::string_view> modes = BreakModes();
  return OptionHelp("      --mode MODUS",
                    "nur break: die Schlüsselart, " + std::string(modes[0]) +
                        " (Vorgabe: erkennen), " +
                        GermanList(modes.subspan(1), " oder ") +
                        "; findet sich kein glaubhafter Klartext, endet "
                        "break mit 1 und nennt keinen Schlüssel");
}

}  // namespace

// Joins hand-written raw strings with the generated option entries. Each entry ends with a newline
// and each raw piece before one ends at a line start, so they fit together without further
// separators. The text ends with a newline of its own. Limits such as 1.048.576 letters or key
// lengths up to 40 are plain text here and do not follow a change in the code that applies them.
std::string HelpText() {
  // The text starts right after the opening bracket, since a newline there would be printed. A
  // closing bracket followed by a straight double quote would end the raw string; the German
  // closing quote is another character and does not.
  return R"(Aufruf: vigenere BEFEHL [OPTION]... [DATEI]...

Die Werkbank für Vigenère- und Beaufort-Verschlüsselung als Filter: liest
die DATEIen nacheinander (ohne DATEI oder bei „-“ die Standardeingabe), jede
als UTF-8 (mit oder ohne BOM) oder, wenn sie kein gültiges UTF-8 ist, als
Windows-1252, und schreibt das Ergebnis als UTF-8 auf die Standardausgabe.
clean, encode, decode und count bereinigen den Text zuerst wie „Text
bereinigen“ im Fenster (nur A–Z, Ziffern als Zahlwörter, Umlaute und ß
umschrieben). Die Ergebnisse sind Byte für Byte die des Fensters. analyse
und break (und decode mit --layout) lesen einen Geheimtext, wie das
Analysefenster zählt: seine Buchstaben A–Z (klein wie groß); alles andere
bleibt außen vor und wird auf der Standardfehlerausgabe gezählt (bei
analyse und break). Von einem langen Text werten analyse die
ersten 1.048.576 Buchstaben und break im Running-Key die ersten 2.000
aus; die Ausgabe sagt es. break sucht den Schlüssel in den ersten
1.048.576 Buchstaben und entschlüsselt den ganzen Text, während es ihn
ein zweites Mal liest (die Standardeingabe aus einer temporären Datei in
TMPDIR, sonst /tmp), mit gleich wenig Speicher für jede Länge; nur das
erweiterte Auto-Key hält den ganzen Text im Speicher. Läuft es länger
als eine Sekunde, zeigt eine Zeile auf dem Terminal den Fortschritt.

Befehle:
  clean     den bereinigten Text ausgeben
  encode    verschlüsseln („Arbeitsrichtung“ Encode)
  decode    entschlüsseln („Arbeitsrichtung“ Decode)
  count     Anzahl und Anteil (Prozent) jedes Buchstabens, wie die
            „Statistische Auswertung“
  analyse   Kasiski-, Friedman- und Kappa-Test: Wiederholungen und ihre
            Abstände, Koinzidenzindizes, Koinzidenzraten, Schlüssellänge
  break     eine Vigenère- oder Beaufort-Verschlüsselung ohne Schlüssel
            brechen: Schlüsselart („Key-Verwendung“), Verfahren, Schlüssel
            (beim Keyword ab einer späteren Position mit der
            Einfügeposition) und Klartext; unbekannte Buchstaben stehen
            als „?“

Optionen für encode und decode (die Einstellungen des Fensters):
)" + KeyModeOptionsHelp() +
         R"(      --primer WORT        das Startwort des klassischen Auto-Keys (das Feld
                           unter der Keyword-Liste); Vorgabe: das Keyword;
                           leer wird es abgelehnt (ohne Startwort ließe
                           sich der Geheimtext nicht entschlüsseln)
  -p, --insert-position N  „... einfügen ab“: Position des Keywords, 1 bis
                           100 (Vorgabe 1)
  -v, --procedure V        „Verfahren“: vigenere (Vorgabe) oder beaufort
  -x, --matrix M           „Matrix-Eintrag“: standard (Vorgabe) oder revers
)" + KeywordUseOptionsHelp() +
         R"(      --seed N             nur encode mit stream: der Schlüsselstrom kommt
                           aus einem Zufallsgenerator mit diesem Startwert
                           (0 bis 4294967295) und ist wiederholbar; ohne
                           --seed aus dem Zufall des Systems wie im Fenster
      --stream-key DATEI   nur decode mit stream: der Schlüssel der
                           Verschlüsselung (etwa von --key-out), den das
                           Fenster im Feld „Aktueller Gesamtschlüssel“
                           nimmt; „-“ liest die Standardeingabe, dann muss
                           die Eingabe eine DATEI sein
      --key-out DATEI      schreibt den Schlüsseltext nach dem Lauf (was
                           „Aktueller Gesamtschlüssel“ zeigt) als UTF-8
                           in DATEI: erst in eine temporäre Datei im
                           selben Ordner, die DATEI erst ersetzt, wenn der
                           ganze Lauf samt Ausgabe gelungen ist; schlägt er
                           fehl oder wird er abgebrochen (Strg+C), bleibt
                           eine vorhandene DATEI unverändert. DATEI darf
                           nicht die Standardausgabe sein (auch nicht „-“)

Optionen für analyse und break:
  -l, --lang SPRACHE       Sprache des Klartexts: de (Vorgabe) oder en
)" + BreakModeOptionHelp() +
         R"(      --key-length N       nur break: Länge des Schlüssels oder des
                           Startworts vorgeben (1 bis 40)
      --variant V          nur break: vigenere, vigenere-revers oder
                           beaufort vorgeben; ohne: alle drei versuchen

Weitere Optionen:
      --blocks             clean, encode, decode, break: den Text in
                           Fünfer-Blöcken ausgeben
      --layout             decode, break: den Klartext in der Form des
                           Geheimtexts ausgeben: nur die Buchstaben A–Z
                           und a–z werden entschlüsselt und behalten groß
                           oder klein; Leerzeichen, Zeilen, Satzzeichen,
                           Ziffern und Umlaute bleiben, wo sie stehen, und
                           rücken den Schlüssel nicht weiter (nicht mit
                           --blocks)
  -h, --help               diese Hilfe zeigen und beenden
      --version            die Versionsnummer zeigen und beenden

Rückgabewert: 0 bei Erfolg, 1 wenn eine Datei nicht lesbar oder nicht
schreibbar ist (die Meldung nennt den Grund), der Lauf mit einer Warnung
des Fensters endet (die Warnung steht dann auf der Standardfehlerausgabe)
oder break keinen Klartext findet, 2 bei einem falschen Aufruf. Meldungen
stehen auf der Standardfehlerausgabe. Eine Eingabe ohne Buchstaben (leer,
nur Satzzeichen) gibt in jedem Modus eine leere Zeile und 0, mit --key-out
einen leeren Schlüssel.

Beispiele:
  vigenere clean brief.txt
  vigenere encode -k ANKER brief.txt > geheim.txt
  vigenere decode -k ANKER geheim.txt
  vigenere encode -m running --running-key buch.txt brief.txt
  vigenere encode -m stream --key-out schluessel.txt brief.txt > geheim.txt
  vigenere decode -m stream --stream-key schluessel.txt geheim.txt
  vigenere break --lang de geheim.txt
  vigenere break --mode autokey geheim.txt
  vigenere decode -k ANKER --layout geheim.txt
)";
}

}  // namespace cli

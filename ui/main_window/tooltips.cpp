// Short German help on the settings whose meaning is not plain from their
// caption: shown when the mouse rests on the control.
#include <QWidget>
#include <array>

#include "ui/main_window/main_window.h"

namespace {

// One row of the table. The members point at string literals, which live as long as the program,
// so the table can be constexpr and nobody has to free anything.
struct Tip {
  // Matched exactly against the object name, so renaming a control in the layout table means
  // renaming it here too.
  const char* control;  // objectName
  // Counted from 0 in the order of the group's radio items; any value of 0 or above requires that
  // the control is a vcl::RadioGroup.
  int item;             // radio item, or -1 for the control itself
  const char* text;
};

// The array takes its size from its rows, so a new row needs no count changed. The order of the
// rows does not matter as long as no control and item pair occurs twice; of two such rows the
// later would win, because setToolTip replaces the text.
constexpr std::array kTips = {
    Tip{"RadioGroup1", -1,
        "Wie der Schlüssel entsteht, mit dem jeder Buchstabe des Textes "
        "verschoben wird."},
    Tip{"RadioGroup1", 0,
        "Das Keyword wird ab der Einfügeposition immer wieder "
        "aneinandergereiht, "
        "bis der Schlüssel so lang ist wie der Text. Ein kurzes Keyword ist "
        "leicht zu brechen."},
    Tip{"RadioGroup1", 1,
        "Das Keyword steht am Anfang, danach setzt der Klartext selbst den "
        "Schlüssel fort. So wiederholt sich der Schlüssel nie."},
    Tip{"RadioGroup1", 2,
        "Jeder Buchstabe bekommt einen zufällig gezogenen Schlüsselbuchstaben. "
        "Entschlüsseln kann nur, wer genau diesen Schlüssel hat: ihn also "
        "aufbewahren (Kontextmenü „Speichern unter …“)."},
    Tip{"RadioGroup1", 3,
        "Der Schlüssel ist ein langer Text, etwa aus einem Buch, aus dem Feld "
        "„Einstellungen für den Running-Key“. Er muss mindestens so lang sein "
        "wie der Eingabetext."},
    Tip{"RadioGroup1", 4,
        "Wie der klassische Auto-Key, doch das Keyword steht an der "
        "Einfügeposition und der Blender-Buchstabe folgt ihm; den Rest bildet "
        "der um eine Stelle verschobene Klartext."},
    Tip{"RadioGroup3", 0,
        "Geheimbuchstabe = Klartextbuchstabe plus Schlüsselbuchstabe "
        "(A = 0, B = 1 …, über Z hinaus weiter bei A)."},
    Tip{"RadioGroup3", 1,
        "Geheimbuchstabe = Schlüsselbuchstabe minus Klartextbuchstabe. "
        "Verschlüsseln und Entschlüsseln sind derselbe Schritt."},
    Tip{"RadioGroup6", 0,
        "Die Tabelle wird wie üblich gelesen: beim Vigenère-Verfahren wird der "
        "Schlüsselbuchstabe zum Klartext addiert."},
    Tip{"RadioGroup6", 1,
        "Die Tabelle wird umgekehrt gelesen: beim Vigenère-Verfahren wird der "
        "Schlüsselbuchstabe vom Klartext abgezogen statt addiert."},
    Tip{"GroupBox7", -1,
        "Wie schwer der gewählte Schlüsselmodus zu brechen ist: Rot "
        "„potentiell unsicher“, Gelb „hinreichend sicher“, Grün „sehr "
        "sicher“."},
    Tip{"Shape6", -1,
        "Rot, potentiell unsicher: der Key-Repeater. Ein wiederholtes Keyword "
        "verrät sich durch die Abstände gleicher Buchstabenfolgen."},
    Tip{"Shape7", -1,
        "Gelb, hinreichend sicher: der klassische Auto-Key. Sein Schlüssel "
        "wiederholt sich nicht, hängt aber am Klartext."},
    Tip{"Shape8", -1,
        "Grün, sehr sicher: Stromchiffre, Running-Key und erweiterter "
        "Auto-Key, deren Schlüssel sich nicht wiederholen."},
    Tip{"GroupBox8", -1,
        "Der Blender-Buchstabe des erweiterten Auto-Keys: er steht im "
        "Schlüssel direkt hinter dem Keyword. Mit den Pfeilen wählen."},
    Tip{"Edit2", -1,
        "Der Blender-Buchstabe; die Pfeile daneben blättern durch A bis Z."},
    Tip{"Label15", -1,
        "Der Zweig, den der letzte Lauf genommen hat: er nennt Verfahren, "
        "Richtung und Matrix-Eintrag der Einstellungen."},
    Tip{"StaticText20", -1,
        "Der Zweig, den der letzte Lauf genommen hat: er nennt Verfahren, "
        "Richtung und Matrix-Eintrag der Einstellungen."},
};

}  // namespace

// Runs after the controls exist and carry their object names, as findChild searches the window's
// children by name. The row {"RadioGroup3", 1} first finds the group, then moves on to its second
// radio item and puts the text there, not on the group. A tip on a group itself also shows over
// child widgets without one, since Qt passes an unanswered tool tip event to the parent.
void MainWindow::SetToolTips() {
  for (const Tip& tip : kTips) {
    // A tip for a control the window does not have is a fault of this
    // table, as a wrong name in the layout table is: it stops the program.
    QWidget* control = findChild<QWidget*>(QString::fromLatin1(tip.control));
    if (control == nullptr) {
      qFatal("tool tip for %s: the window has no such control", tip.control);
    }
    if (tip.item >= 0) {
      auto* group = qobject_cast<vcl::RadioGroup*>(control);
      // A control that is no radio group and an index the group does not have both end as null, so
      // the one check below catches either mistake in a row.
      control = group != nullptr ? group->item(tip.item) : nullptr;
      if (control == nullptr) {
        qFatal("tool tip for item %d of %s: no such radio item", tip.item,
               tip.control);
      }
    }
    // The texts hold umlauts and German quotation marks as UTF-8; read as Latin-1 like the names,
    // each would turn into several wrong characters.
    control->setToolTip(QString::fromUtf8(tip.text));
  }
}

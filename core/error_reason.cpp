/*
 * Maps the error number of a failed system call to one German sentence through a single switch.
 * Numbers that mean the same to a user share a sentence. The number comes in as an argument and
 * errno is not read here, so a caller has to save errno before another call can change it.
 */
#include "core/error_reason.h"

#include <cerrno>

namespace core {

std::string ErrorReason(int error_number) {
  switch (error_number) {
    case ENOENT:
      return "Die Datei oder ein Ordner auf ihrem Weg ist nicht vorhanden.";
    case EACCES:
    case EPERM:
      return "Die Berechtigung fehlt.";
    case EROFS:
      return "Das Dateisystem ist schreibgeschützt (nur lesbar eingehängt).";
    case ENOSPC:
      return "Auf dem Datenträger ist kein Platz mehr frei.";
#ifdef EDQUOT
    // Not every platform defines this macro, and an undefined name as a case label would not
    // compile.
    case EDQUOT:
      return "Das Speicherkontingent auf dem Datenträger ist erschöpft.";
#endif
    case EFBIG:
      return "Die Datei würde größer, als das Dateisystem erlaubt.";
    case ELOOP:
      return "Die Verknüpfungen führen im Kreis (zu viele symbolische "
             "Verknüpfungen hintereinander).";
    case EISDIR:
      return "Das ist ein Ordner, keine Datei.";
    case ENOTDIR:
      return "Ein Teil des Pfads ist kein Ordner.";
    case ENAMETOOLONG:
      return "Der Dateiname ist zu lang.";
    case EIO:
      return "Der Datenträger meldet einen Lese- oder Schreibfehler.";
    case EPIPE:
      return "Der Empfänger hat die Verbindung geschlossen.";
    case EMFILE:
    case ENFILE:
      return "Es sind zu viele Dateien zugleich geöffnet.";
    case ENOMEM:
      return "Der Arbeitsspeicher reicht nicht aus.";
    case EBUSY:
    case ETXTBSY:
      return "Die Datei wird gerade von einem anderen Programm benutzt.";
    case EEXIST:
      return "Die Datei ist schon vorhanden.";
    case ENXIO:
    case ENODEV:
      return "Zu dieser Datei gehört kein Gerät, das antwortet.";
    case EINTR:
      return "Der Vorgang wurde unterbrochen.";
    // On Linux EWOULDBLOCK has the same value, so a case of its own beside this one would be a
    // duplicate label.
    case EAGAIN:
      return "Die Datei ist gerade nicht bereit.";
    case EXDEV:
      return "Die Datei liegt auf einem anderen Datenträger.";
    case EBADF:
      return "Die Datei ist nicht zum Lesen oder Schreiben geöffnet (etwa "
             "eine geschlossene Standardausgabe).";
    case EINVAL:
      return "Diese Datei lässt sich so nicht verwenden.";
    default:
      // Includes the number so that the cause can still be looked up; 0, for example, ends in
      // "Fehler Nummer 0."
      return "Das Betriebssystem meldet Fehler Nummer " +
             std::to_string(error_number) + ".";
  }
}

}  // namespace core

/*
 * Builds a fresh message box on the stack for each call and blocks in exec() until the user
 * answers.
 */
#include "ui/widgets/warning_box.h"

#include <QMessageBox>
#include <QPushButton>

namespace vcl {

void ShowWarning(QWidget* parent, const QString& message) {
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Achtung"), message,
                  QMessageBox::Ok, parent);
  box.setObjectName(QStringLiteral("WarningBox"));
  // Without this Qt guesses the format, and a message containing tags could be rendered as rich
  // text.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

bool AskYesNo(QWidget* parent, const QString& message) {
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Achtung"), message,
                  QMessageBox::NoButton, parent);
  box.setObjectName(QStringLiteral("QuestionBox"));
  box.setTextFormat(Qt::PlainText);
  // German whatever the language of Qt's own texts.
  QPushButton* yes = box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
  QPushButton* no = box.addButton(QStringLiteral("&Nein"), QMessageBox::NoRole);
  yes->setObjectName(QStringLiteral("Ja"));
  no->setObjectName(QStringLiteral("Nein"));
  box.setDefaultButton(no);
  box.setEscapeButton(no);
  box.exec();
  // Compares pointers because exec() returns an opaque value for custom buttons; closing the
  // window counts as the escape button, hence false.
  return box.clickedButton() == yes;
}

}  // namespace vcl

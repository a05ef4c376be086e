#include "ui/widgets/warning_box.h"

#include <QMessageBox>

namespace vcl {

void ShowWarning(QWidget* parent, const QString& message) {
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Achtung"), message,
                  QMessageBox::Ok, parent);
  box.setObjectName(QStringLiteral("WarningBox"));
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace vcl

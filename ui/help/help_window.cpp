/*
 * Shows the Markdown help sections in a text browser with buttons for the contents, back, forward
 * and close. ShowSection is the way in for callers: it settles which section exists, loads it if
 * it is not already shown and brings the window to the front. Links inside a section are followed
 * by the browser itself, whose history signals switch the two arrow buttons. TheHelpWindow keeps a
 * single instance, so history and reading position outlast closing the window.
 */
#include "ui/help/help_window.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "ui/help/help_sections.h"

namespace help {

// Has no parent, so it is a window of its own beside the others. The widgets made here are its
// children and are deleted with it.
HelpWindow::HelpWindow() : QWidget(nullptr, Qt::Window) {
  setObjectName(QStringLiteral("HelpWindow"));
  setWindowTitle(QStringLiteral("Hilfe"));
  setWindowIcon(
      QIcon(QStringLiteral(":/icons/256x256/apps/"
                           "vigenere-workbench.png")));
  resize(760, 820);

  browser_ = new QTextBrowser(this);
  browser_->setObjectName(QStringLiteral("HelpBrowser"));
  browser_->setAccessibleName(QStringLiteral("Hilfetext"));
  browser_->setSearchPaths({QStringLiteral(":/hilfe")});
  // Links lead to other sections; there is nothing outside to open.
  browser_->setOpenExternalLinks(false);
  // The browser loads a clicked section itself, which also enters it in the history behind the
  // arrow buttons.
  browser_->setOpenLinks(true);
  QFont font = browser_->font();
  font.setPointSizeF(font.pointSizeF() * 1.1);
  browser_->setFont(font);

  contents_ = new QPushButton(QStringLiteral("&Inhalt"), this);
  contents_->setObjectName(QStringLiteral("HelpContents"));
  back_ = new QPushButton(QStringLiteral("&Zurück"), this);
  back_->setObjectName(QStringLiteral("HelpBack"));
  forward_ = new QPushButton(QStringLiteral("&Vor"), this);
  forward_->setObjectName(QStringLiteral("HelpForward"));
  auto* close = new QPushButton(QStringLiteral("S&chließen"), this);
  close->setObjectName(QStringLiteral("HelpClose"));
  // There is no history yet; the availability signals connected below enable the buttons later.
  back_->setEnabled(false);
  forward_->setEnabled(false);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(contents_);
  buttons->addWidget(back_);
  buttons->addWidget(forward_);
  buttons->addStretch(1);
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(browser_, 1);

  connect(contents_, &QPushButton::clicked, this,
          [this] { ShowSection(QString::fromLatin1(kContents)); });
  connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  connect(forward_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  connect(browser_, &QTextBrowser::backwardAvailable, back_,
          &QWidget::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward_,
          &QWidget::setEnabled);
  // A link outside the help (none should be) is left alone rather than
  // handed to a browser.
  connect(browser_, &QTextBrowser::sourceChanged, this,
          [this](const QUrl& url) {
            // SectionUrl builds qrc addresses, so the source change made from here does not pass
            // this test again.
            if (url.scheme() != QLatin1String("qrc")) {
              ShowSection(QString::fromLatin1(kContents));
            }
          });
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, &QWidget::close);
}

void HelpWindow::ShowSection(const QString& section) {
  // Settled before the comparison below, so that an unknown name asked for while the contents are
  // open loads nothing.
  const QString shown =
      SectionExists(section) ? section : QString::fromLatin1(kContents);
  // Loading the section again would lose the reader's place. Before the first load the source is
  // empty and differs from every section.
  if (currentSection() != shown) {
    browser_->setSource(SectionUrl(shown), QTextDocument::MarkdownResource);
  }
  show();
  // show() alone does not bring forward a window that is already open behind another.
  raise();
  activateWindow();
}

QString HelpWindow::currentSection() const {
  // Takes "kasiski" from "qrc:/hilfe/kasiski.md"; an anchor after "#" is not part of the path and
  // does not matter.
  return QFileInfo(browser_->source().path()).completeBaseName();
}

HelpWindow& TheHelpWindow() {
  // The application deletes it with its other windows at the end.
  static QPointer<HelpWindow> window;
  // QPointer becomes null when the window is deleted, so a later call makes a new one instead of
  // using a dangling pointer.
  if (window.isNull()) window = new HelpWindow;
  return *window;
}

}  // namespace help

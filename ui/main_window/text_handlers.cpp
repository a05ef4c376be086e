// Cleaning of the input and running-key texts, and the five-letter blocks.
#include <QPushButton>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/blocks.h"
#include "core/text_cleaning.h"
#include "ui/main_window/form1.h"
#include "ui/widgets/cp1252.h"
#include "ui/widgets/warning_box.h"

namespace {

// The caption is the toggle's state: this one means "the memo shows the
// unbroken text".
QString UnformattedCaption() {
  return QStringLiteral("Fünfer Blöcke generieren");
}
QString FormattedCaption() { return QStringLiteral("Fünfer Blöcke löschen"); }

// Counters and the scroll bar hold 32-bit values; a memo cannot really hold
// more characters than that, but a wrap-around to a negative count must not
// be possible either.
int32_t ClampedLength(std::size_t length) {
  return static_cast<int32_t>(
      std::min<std::size_t>(length, static_cast<std::size_t>(INT32_MAX)));
}

QString Decimal(std::size_t length) { return QString::number(length); }

}  // namespace

void TForm1::WireTextHandlers() {
  connect(BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
  connect(BitBtn5, &QPushButton::clicked, this, &TForm1::BitBtn5Click);
  connect(BitBtn11, &QPushButton::clicked, this, &TForm1::BitBtn11Click);
  connect(BitBtn13, &QPushButton::clicked, this, &TForm1::BitBtn13Click);
  connect(BitBtn2, &QPushButton::clicked, this, &TForm1::BitBtn2Click);
  connect(BitBtn12, &QPushButton::clicked, this, &TForm1::BitBtn12Click);
  connect(BitBtn14, &QPushButton::clicked, this, &TForm1::BitBtn14Click);
}

void TForm1::BitBtn1Click() {
  BitBtn1->setEnabled(false);
  BitBtn3->setEnabled(false);
  BitBtn2->setEnabled(true);
  BitBtn10->setEnabled(true);

  const std::string source = Memo1->ansiText();
  Label5->setCaption(Decimal(source.size()));
  texts_.InputCount = ClampedLength(source.size());

  // A smaller maximum pulls the position down; the scroll bar then redraws
  // the strip at once, still over the previous InputText.
  if (texts_.InputCount >= 1) ScrollBar1->setMaximum(texts_.InputCount);

  if (texts_.InputCount == 0) {
    vcl::ShowWarning(this,
                     QStringLiteral("Die Eingabeseite darf nicht leer sein!"));
    Button1->setEnabled(true);
    texts_.InputText.clear();
  } else {
    texts_.InputText = core::CleanText(source);
    // The cleaned text has no line breaks and only A-Z, so the memo gives
    // back exactly InputText; no need to read it again.
    Memo1->setAnsiText(texts_.InputText);
    texts_.InputCount = ClampedLength(texts_.InputText.size());
  }

  const QString cleaned_length = Decimal(texts_.InputText.size());
  Label6->setCaption(cleaned_length);
  Label10->setCaption(cleaned_length);
  StatusBar1->setPanelText(7, cleaned_length);

  strip().ShowRowStart(AnalysisStrip::kInputRow, texts_.InputText);
}

void TForm1::BitBtn5Click() {
  const std::string source = Memo3->ansiText();
  std::size_t shown_length = 0;
  if (source.empty()) {
    vcl::ShowWarning(this,
                     QStringLiteral("Der Running-Key darf nicht leer sein!"));
  } else {
    const std::string cleaned = core::CleanText(source);
    Memo3->setAnsiText(cleaned);
    // Only A-Z: the memo holds exactly these characters.
    shown_length = cleaned.size();
  }
  Label14->setCaption(Decimal(shown_length));
}

void TForm1::BitBtn11Click() {
  BitBtn2->setCaption(UnformattedCaption());
  BitBtn1->setEnabled(true);
  BitBtn3->setEnabled(true);
  BitBtn2->setEnabled(false);
  texts_.InputText.clear();
  Memo1->clear();
}

void TForm1::BitBtn13Click() {
  Memo3->clear();
  Label14->setCaption(QStringLiteral("0"));
}

void TForm1::BitBtn2Click() {
  // Showing the input once more, in either form, is what unlocks the key
  // step.
  BitBtn6->setEnabled(true);
  if (BitBtn2->caption() == UnformattedCaption()) {
    BitBtn2->setCaption(FormattedCaption());
    texts_.BlockText = core::FormatBlocks(texts_.InputText);
    Memo1->setAnsiText(texts_.BlockText);
  } else {
    BitBtn2->setCaption(UnformattedCaption());
    Memo1->setAnsiText(texts_.InputText);
  }
}

void TForm1::BitBtn12Click() {
  if (BitBtn12->caption() == UnformattedCaption()) {
    // The memo's own text, which may differ from KeyText if the user typed
    // into it; switching back always shows the built key.
    texts_.BlockText = core::FormatBlocks(Memo4->ansiText());
    BitBtn12->setCaption(FormattedCaption());
    Memo4->setAnsiText(texts_.BlockText);
  } else {
    BitBtn12->setCaption(UnformattedCaption());
    Memo4->setAnsiText(texts_.KeyText);
  }
}

void TForm1::BitBtn14Click() {
  if (BitBtn14->caption() == UnformattedCaption()) {
    BitBtn14->setCaption(FormattedCaption());
    texts_.BlockText = core::FormatBlocks(texts_.OutputText);
    Memo2->setAnsiText(texts_.BlockText);
  } else {
    BitBtn14->setCaption(UnformattedCaption());
    Memo2->setAnsiText(texts_.OutputText);
  }
}

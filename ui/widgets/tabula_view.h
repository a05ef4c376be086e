// The Vigenère square drawn as a teacher draws it: a header row of plain
// letters, a header column of key letters, and 26 x 26 cipher letters, the
// cells taken from the engine's rule (core/tabula.h). A lookup highlights
// the key letter's row and the plain letter's column and marks the cell
// where they meet; the square scales with the widget, its letters with it.
#ifndef UI_WIDGETS_TABULA_VIEW_H_
#define UI_WIDGETS_TABULA_VIEW_H_

#include <QWidget>

#include "core/cipher.h"
#include "core/key_settings.h"
#include "core/tabula.h"

namespace vcl {

class TabulaView : public QWidget {
  Q_OBJECT
  // The looked-up row (key letter), column (plain letter) and cell (cipher
  // letter) as one-letter texts, empty without a lookup.
  Q_PROPERTY(QString rowLetter READ rowLetter)
  Q_PROPERTY(QString columnLetter READ columnLetter)
  Q_PROPERTY(QString cellLetter READ cellLetter)

 public:
  explicit TabulaView(QWidget* parent = nullptr);

  // The square of a procedure and matrix entry ("Verfahren",
  // "Matrix-Eintrag"); a lookup shown stays where it was.
  void setProcedure(core::Procedure procedure, core::MatrixEntry matrix_entry);
  core::BranchRule rule() const { return rule_; }

  // Shows the lookup of row `key` and column `plain` ('A'..'Z'). Encoding
  // reads the cell as the result; decoding finds the cipher letter in the
  // row and reads its column as the result, so the column header is marked
  // instead. Anything else than two letters clears the lookup.
  void showLookup(char key, char plain, core::Direction direction);
  // The same for decoding, from the key and the cipher letter found in its
  // row.
  void showReadBack(char key, char cipher);
  void clearLookup();
  bool hasLookup() const { return key_ != 0; }

  QString rowLetter() const;
  QString columnLetter() const;
  QString cellLetter() const;
  // The letter of cell (row key, column plain), as drawn.
  char cell(char key, char plain) const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override { return width; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void UpdateAccessibleText();

  core::BranchRule rule_ = core::BranchRule::kAdd;
  char key_ = 0;
  char plain_ = 0;
  core::Direction direction_ = core::kEncode;
};

}  // namespace vcl

#endif  // UI_WIDGETS_TABULA_VIEW_H_

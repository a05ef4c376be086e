// The cipher text in rows of the key length on the page "Schlüsselsuche":
// the key letters across the top, then row by row the cipher letters with
// their decryption beneath, the chosen column highlighted, so that the
// learner sees a column's letters change as its key letter changes.
#ifndef UI_ANALYSIS_WINDOW_KEY_ROWS_VIEW_H_
#define UI_ANALYSIS_WINDOW_KEY_ROWS_VIEW_H_

#include <QAbstractScrollArea>
#include <QString>
#include <string>
#include <string_view>

#include "core/analysis/key_recovery.h"
#include "core/analysis/key_rows.h"

class KeyRowsView : public QAbstractScrollArea {
  Q_OBJECT

 public:
  explicit KeyRowsView(QWidget* parent);

  // The letters (A..Z) written in rows of the key's length from the insert
  // position on, decrypted with `key` under `variant`. The view keeps its
  // own copy of the letters. An empty key shows nothing.
  void SetText(std::string letters, std::string key,
               core::analysis::Variant variant, int insert_position);
  // Another key letter (the key keeps its length): the rows follow.
  void SetKey(std::string key);
  // The column highlighted (0-based); it is scrolled into sight.
  void SetColumn(int column);
  void Clear();

  // What the view shows, for tests and screen readers.
  int column() const { return column_; }
  size_t rowCount() const { return core::analysis::RowCount(rows_); }
  QString cipherRow(size_t row) const;
  QString plainRow(size_t row) const;
  // The 1-based text position of the row's first letter.
  size_t rowPosition(size_t row) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void UpdateRanges();
  void Describe();
  int CellWidth() const;
  int LineHeight() const;
  int RowHeight() const;
  int NumberWidth() const;

  std::string letters_;
  std::string key_;
  core::analysis::Variant variant_ = core::analysis::Variant::kVigenere;
  core::analysis::KeyRows rows_{0, 1, 1};
  int column_ = 0;
};

#endif  // UI_ANALYSIS_WINDOW_KEY_ROWS_VIEW_H_

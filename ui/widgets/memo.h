// The multi-line text control. It holds texts of megabytes, most of them
// one single line (a cleaned text has no line breaks), and stays
// responsive with them.
#ifndef UI_WIDGETS_MEMO_H_
#define UI_WIDGETS_MEMO_H_

#include <QPlainTextEdit>
#include <QString>
#include <QStringView>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QMimeData;

namespace vcl {

// Qt lays out a whole paragraph at once, and wrapping one of megabytes
// takes seconds to minutes. So a long line is held as several paragraphs
// ("pieces") of a few dozen visual rows each, cut where the row would wrap
// anyway, so the screen shows the same rows; Qt then lays out only the
// pieces in view. A piece that continues the line before it carries a
// mark in its block format, and every way out of the memo (ansiText,
// unicodeText, copying, dragging) joins such pieces again; the way in
// (setting a text, pasting, dropping) cuts long lines into pieces. A piece
// mark travels with its text through editing and undo; Enter always makes
// a real line break.
class Memo : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit Memo(QWidget* parent);

  // Windows-1252 with CR LF per line break.
  std::string ansiText() const;
  void setAnsiText(std::string_view text);

  // The text with '\n' per line break, as toPlainText() would give it if
  // the memo did not cut long lines. Read the memo with this (or
  // ansiText); toPlainText() also breaks between the pieces of a line.
  QString unicodeText() const;
  void setUnicodeText(const QString& text);
  // The selection as unicodeText gives it.
  QString selectedUnicodeText() const;

  // Told how many characters of a pasted text are in so far.
  using PasteProgress = std::function<void(qsizetype done)>;
  // Replaces the whole text as selecting all and pasting `text` does, as
  // one step to undo. On a long text `progress` is called now and then,
  // each time with the document whole, so that the caller can keep the
  // window alive.
  void pasteReplacingAll(const QString& text,
                         const PasteProgress& progress = {});

  // Characters per visual row, from the width and the font.
  int rowLength() const;
  // Visual rows per piece of a long line.
  static constexpr int kRowsPerPiece = 32;

  // Where a line of `length` characters is cut into rows: the start of
  // every row after the first. Breaks after the last blank that still fits
  // (the blank stays at the end of its row), or anywhere in a word longer
  // than a row. `first_room` is the room left in the first row.
  static std::vector<qsizetype> RowStarts(QStringView line, int row_length,
                                          int first_room);

 protected:
  QMimeData* createMimeDataFromSelection() const override;
  void insertFromMimeData(const QMimeData* source) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // Cuts the text's long lines into pieces and shows it. Takes the text by
  // value so that it can drop it before the document takes its copy.
  void SetText(QString text);
  // The text between two document positions, pieces joined.
  QString TextBetween(int from, int to) const;
  // Inserts `text` at the cursor, cutting its long lines into pieces.
  void InsertAsPieces(QTextCursor& cursor, const QString& text,
                      const PasteProgress& progress = {});
  // Cuts the text anew after the row length changed.
  void CutAgainIfNeeded();
  int cut_row_length_ = 0;
};

}  // namespace vcl

#endif  // UI_WIDGETS_MEMO_H_

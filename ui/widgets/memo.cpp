#include "ui/widgets/memo.h"

#include <QAbstractTextDocumentLayout>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "ui/widgets/cp1252.h"
#include "ui/widgets/look.h"
#include "ui/widgets/memo_lines.h"

namespace vcl {
namespace {

// Set in the block format of a piece that continues the line before it.
constexpr int kPieceProperty = QTextFormat::UserProperty + 0x4d65;

bool IsPiece(const QTextBlock& block) {
  return block.blockFormat().hasProperty(kPieceProperty);
}

// IsPiece over consecutive blocks: blocks of equal format share an index,
// and looking at the index is much cheaper than fetching the format.
class PieceTest {
 public:
  bool operator()(const QTextBlock& block) {
    const int index = block.blockFormatIndex();
    if (index != index_) {
      index_ = index;
      is_piece_ = IsPiece(block);
    }
    return is_piece_;
  }

 private:
  int index_ = -1;
  bool is_piece_ = false;
};

QTextBlockFormat PieceFormat(QTextBlockFormat format) {
  format.setProperty(kPieceProperty, true);
  return format;
}

QTextBlockFormat LineFormat(QTextBlockFormat format) {
  format.clearProperty(kPieceProperty);
  return format;
}

// The pieces of one line: every kRowsPerPiece-th row start cuts.
std::vector<QStringView> Pieces(QStringView line, int row_length,
                                int first_room) {
  const std::vector<qsizetype> rows =
      Memo::RowStarts(line, row_length, first_room);
  std::vector<QStringView> pieces;
  qsizetype start = 0;
  for (size_t r = Memo::kRowsPerPiece - 1; r < rows.size();
       r += Memo::kRowsPerPiece) {
    pieces.push_back(line.mid(start, rows[r] - start));
    start = rows[r];
  }
  pieces.push_back(line.mid(start));
  return pieces;
}

}  // namespace

Memo::Memo(QWidget* parent) : QPlainTextEdit(parent) {
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  setTabChangesFocus(true);
  document()->setDocumentMargin(1);
  // The scroll bars keep the system colours, whatever the memo's text and
  // face colours are.
  KeepSystemColors(verticalScrollBar());
  KeepSystemColors(horizontalScrollBar());
}

std::string Memo::ansiText() const {
  // Block by block: the whole text as one QString first would double the
  // memory a large text needs for a moment.
  const QTextDocument* doc = document();
  std::string bytes;
  // A line break takes two bytes where the document counts one character.
  bytes.reserve(static_cast<size_t>(doc->characterCount()) +
                static_cast<size_t>(doc->blockCount()) + kAppendSlack);
  PieceTest is_piece;
  QString block_text;
  for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
    if (block != doc->begin() && !is_piece(block)) bytes += "\r\n";
    block_text.clear();
    AppendAsPlainText(block_text, block.text());
    AppendCp1252CrLf(bytes, block_text);
  }
  return bytes;
}

void Memo::setAnsiText(std::string_view text) {
  // The old text goes before the new one is made: on texts of megabytes
  // that keeps one copy less alive at the peak.
  clear();
  SetText(FromCp1252Lines(text));
}

QString Memo::unicodeText() const {
  const QTextDocument* doc = document();
  QString text;
  text.reserve(doc->characterCount());
  PieceTest is_piece;
  for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
    if (block != doc->begin() && !is_piece(block)) text.append(u'\n');
    AppendAsPlainText(text, block.text());
  }
  return text;
}

void Memo::setUnicodeText(const QString& text) { SetText(QString(text)); }

void Memo::SetText(QString text) {
  // The old text goes first, so that nothing lays it out again and its
  // memory is free before the new text takes more.
  clear();
  const int row_length = rowLength();
  cut_row_length_ = row_length;
  const qsizetype piece_room = qsizetype{row_length} * kRowsPerPiece;
  std::vector<QStringView> lines = Lines(text);
  if (std::none_of(lines.begin(), lines.end(), [&](QStringView line) {
        return line.size() > piece_room;
      })) {
    setPlainText(text);
    return;
  }
  // Every line cut into pieces, joined by line feeds, and which blocks are
  // pieces, in block order.
  QString joined;
  joined.reserve(text.size() + text.size() / piece_room + 1);
  std::vector<bool> is_piece;
  for (const QStringView line : lines) {
    if (!is_piece.empty()) joined.append(u'\n');
    is_piece.push_back(false);
    bool first = true;
    for (const QStringView piece : Pieces(line, row_length, row_length)) {
      if (!first) {
        joined.append(u'\n');
        is_piece.push_back(true);
      }
      first = false;
      joined.append(piece);
    }
  }
  // Only one copy of a large text at a time besides the document's.
  lines.clear();
  text = QString();
  setPlainText(joined);
  joined = QString();

  QTextDocument* doc = document();
  // Marking the pieces is no edit the user could undo.
  const bool undo_enabled = doc->isUndoRedoEnabled();
  doc->setUndoRedoEnabled(false);
  QTextCursor cursor(doc);
  cursor.beginEditBlock();
  size_t index = 0;
  for (QTextBlock block = doc->begin(); block.isValid();
       block = block.next(), ++index) {
    if (index < is_piece.size() && is_piece[index]) {
      cursor.setPosition(block.position());
      cursor.setBlockFormat(PieceFormat(block.blockFormat()));
    }
  }
  cursor.endEditBlock();
  doc->setUndoRedoEnabled(undo_enabled);
  // Until a block is laid out, the scroll bar counts it as one row; a
  // piece has kRowsPerPiece (the last of a line maybe fewer).
  for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
    const int rows =
        static_cast<int>((block.length() - 1 + row_length - 1) / row_length);
    if (block.lineCount() == 1 && rows > 1) block.setLineCount(rows);
  }
  QAbstractTextDocumentLayout* layout = doc->documentLayout();
  Q_EMIT layout->documentSizeChanged(layout->documentSize());
}

int Memo::rowLength() const {
  const QFontMetricsF metrics(font());
  qreal advance = metrics.horizontalAdvance(u'W');
  if (!QFontInfo(font()).fixedPitch()) {
    // Rows as long as the widest character allows: a row may then end
    // before Qt would wrap it, never after.
    const QString sample = QStringLiteral(
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"
        "ÄÖÜäöüß@%&");
    for (const QChar c : sample) {
      advance = std::max(advance, metrics.horizontalAdvance(c));
    }
  }
  // The viewport's width, also before the widget was first shown.
  int viewport_width = contentsRect().width();
  if (verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn) {
    viewport_width -= verticalScrollBar()->sizeHint().width();
  }
  const qreal text_width = viewport_width - 2 * document()->documentMargin();
  if (advance <= 0 || text_width <= advance) return 1;
  return static_cast<int>(text_width / advance);
}

std::vector<qsizetype> Memo::RowStarts(QStringView line, int row_length,
                                       int first_room) {
  std::vector<qsizetype> starts;
  const qsizetype n = line.size();
  const qsizetype full = std::max(row_length, 1);
  qsizetype start = 0;
  qsizetype room = std::clamp<qsizetype>(first_room, 0, full);
  while (n - start > room) {
    const qsizetype end = start + room;  // the first character not fitting
    qsizetype cut = end;
    if (line[end] == u' ') {
      // Blanks at the end of a row hang beyond it.
      while (cut < n && line[cut] == u' ') ++cut;
      if (cut == n) break;
    } else {
      for (qsizetype b = end - 1; b >= start; --b) {
        if (line[b] == u' ') {
          cut = b + 1;
          break;
        }
      }
      // Never between the two halves of a surrogate pair.
      if (cut == end && cut > start && line[cut].isLowSurrogate() &&
          line[cut - 1].isHighSurrogate()) {
        --cut;
      }
    }
    starts.push_back(cut);
    start = cut;
    room = full;
  }
  return starts;
}

QString Memo::TextBetween(int from, int to) const {
  const QTextDocument* doc = document();
  QString text;
  QTextBlock block = doc->findBlock(from);
  PieceTest is_piece;
  while (block.isValid() && block.position() <= to) {
    if (block.position() > from && !is_piece(block)) text.append(u'\n');
    const int begin = std::max(from - block.position(), 0);
    const int end = std::min(to - block.position(), block.length() - 1);
    if (end > begin) {
      AppendAsPlainText(text,
                        QStringView(block.text()).mid(begin, end - begin));
    }
    block = block.next();
  }
  return text;
}

QString Memo::selectedUnicodeText() const {
  const QTextCursor cursor = textCursor();
  return TextBetween(cursor.selectionStart(), cursor.selectionEnd());
}

QMimeData* Memo::createMimeDataFromSelection() const {
  auto* data = new QMimeData;
  data->setText(selectedUnicodeText());
  return data;
}

void Memo::insertFromMimeData(const QMimeData* source) {
  if (source == nullptr || !source->hasText()) return;
  QTextCursor cursor = textCursor();
  InsertAsPieces(cursor, source->text());
  setTextCursor(cursor);
  ensureCursorVisible();
}

void Memo::pasteReplacingAll(const QString& text,
                             const PasteProgress& progress) {
  QTextCursor cursor = textCursor();
  cursor.select(QTextCursor::Document);
  InsertAsPieces(cursor, text, progress);
  setTextCursor(cursor);
  ensureCursorVisible();
}

void Memo::InsertAsPieces(QTextCursor& cursor, const QString& text,
                          const PasteProgress& progress) {
  // How often a long paste reports: every this many characters.
  constexpr qsizetype kProgressStep = qsizetype{1} << 20;
  const int row_length = rowLength();
  cursor.beginEditBlock();
  cursor.removeSelectedText();
  // The first inserted line goes on in the row the cursor stands in.
  const QString before = cursor.block().text().left(cursor.positionInBlock());
  const std::vector<qsizetype> rows_before =
      RowStarts(before, row_length, row_length);
  const qsizetype column =
      before.size() - (rows_before.empty() ? 0 : rows_before.back());
  // Text goes in in as few calls as possible: a run of lines that need no
  // cutting is one insertText, whose line feeds start blocks in the format
  // of the block the run starts in. So a run must start in a line block.
  QString run;
  bool in_piece = IsPiece(cursor.block());
  // Where the text inserted so far ends, and where progress was last told.
  qsizetype done = 0;
  qsizetype told = 0;
  auto flush = [&] {
    if (!run.isEmpty()) cursor.insertText(run);
    run.clear();
    if (progress && done - told >= kProgressStep) {
      // The caller may let the window draw: the document is whole between
      // two edit blocks, and the second joins the first for undo.
      cursor.endEditBlock();
      progress(done);
      cursor.joinPreviousEditBlock();
      told = done;
    }
  };
  bool first_line = true;
  for (const QStringView line : Lines(text)) {
    if (!first_line) {
      if (in_piece) {
        flush();
        cursor.insertBlock(LineFormat(cursor.blockFormat()));
        in_piece = false;
      } else {
        run.append(u'\n');
      }
    }
    const int room =
        first_line ? static_cast<int>(row_length - column) : row_length;
    bool first_piece = true;
    for (const QStringView piece : Pieces(line, row_length, room)) {
      if (!first_piece) {
        flush();
        cursor.insertBlock(PieceFormat(cursor.blockFormat()));
        in_piece = true;
      }
      first_piece = false;
      run.append(piece);
      if (!piece.isEmpty()) {
        done = piece.data() + piece.size() - text.constData();
      }
    }
    first_line = false;
    if (progress && run.size() >= kProgressStep) flush();
  }
  flush();
  cursor.endEditBlock();
  if (progress) progress(text.size());
}

void Memo::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
  if (isReadOnly() || mods != Qt::NoModifier) {
    QPlainTextEdit::keyPressEvent(event);
    return;
  }
  QTextCursor cursor = textCursor();
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    // Qt's new block would copy the format, piece mark included.
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    cursor.insertBlock(LineFormat(cursor.blockFormat()));
    cursor.endEditBlock();
    setTextCursor(cursor);
    ensureCursorVisible();
    event->accept();
    return;
  }
  // Between two pieces there is no character to delete: Backspace and
  // Delete take the character on the other side, as in a wrapped line.
  if (!cursor.hasSelection() && key == Qt::Key_Backspace &&
      cursor.atBlockStart() && IsPiece(cursor.block()) &&
      cursor.block().previous().length() > 1) {
    QTextCursor before = cursor;
    before.movePosition(QTextCursor::PreviousCharacter);
    before.deletePreviousChar();
    event->accept();
    return;
  }
  if (!cursor.hasSelection() && key == Qt::Key_Delete && cursor.atBlockEnd() &&
      cursor.block().next().isValid() && IsPiece(cursor.block().next()) &&
      cursor.block().next().length() > 1) {
    QTextCursor after = cursor;
    after.movePosition(QTextCursor::NextCharacter);
    after.deleteChar();
    event->accept();
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

void Memo::resizeEvent(QResizeEvent* event) {
  QPlainTextEdit::resizeEvent(event);
  CutAgainIfNeeded();
}

void Memo::changeEvent(QEvent* event) {
  QPlainTextEdit::changeEvent(event);
  if (event->type() == QEvent::FontChange) CutAgainIfNeeded();
}

void Memo::CutAgainIfNeeded() {
  if (cut_row_length_ == 0 || rowLength() == cut_row_length_) return;
  for (QTextBlock block = document()->begin(); block.isValid();
       block = block.next()) {
    if (IsPiece(block)) {
      setUnicodeText(unicodeText());
      return;
    }
  }
}

}  // namespace vcl

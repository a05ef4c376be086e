// The memo's line scanner: a text's lines as the document splits them into
// blocks, and what the document reads back of a block's characters.
#ifndef UI_WIDGETS_MEMO_LINES_H_
#define UI_WIDGETS_MEMO_LINES_H_

#include <QString>
#include <QStringView>
#include <vector>

namespace vcl {

// The lines of a text, split where QTextCursor::insertText would start a
// new block (CR LF counting once), and at line separators, which read back
// as line breaks anyway.
std::vector<QStringView> Lines(const QString& text);

// What toPlainText() makes of the characters inside a block.
void AppendAsPlainText(QString& out, QStringView text);

}  // namespace vcl

#endif  // UI_WIDGETS_MEMO_LINES_H_

/*
 * A plain text editor for one long paragraph whose height follows its wrapped lines, up to four,
 * after which it scrolls. Every text change refits the height and reports the new text, except
 * while setText() is filling the box. Return is passed on to the parent rather than breaking the
 * line, and pasted line breaks become spaces.
 */
#include "tools/writer/window/textbox.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace writer {
namespace {

// Lines the box grows to before it scrolls.
constexpr int kMostLines = 4;

}  // namespace

TextBox::TextBox(QWidget* parent) : QPlainTextEdit(parent) {
    setTabChangesFocus(true);
    setUndoRedoEnabled(false);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        fitHeight();
        if (!setting_) emit textEdited(text());
    });
    // Fits the empty box to one line before any text arrives.
    fitHeight();
}

void TextBox::setText(const QString& text) {
    if (text == this->text()) return;
    // Raised while setPlainText runs so the textChanged handler does not report the set text as
    // typed.
    setting_ = true;
    setPlainText(text);
    setting_ = false;
}

void TextBox::setCursorPosition(int position) {
    QTextCursor cursor = textCursor();
    // The position is clamped to the text: 50 in a ten-character text lands at 10.
    cursor.setPosition(std::clamp(position, 0, static_cast<int>(text().size())));
    setTextCursor(cursor);
}

int TextBox::heightFor(int lines) const {
    const QMargins m = contentsMargins();
    // Height is lines times line spacing, plus the document margin on both sides, plus the
    // widget's top and bottom margins.
    return lines * fontMetrics().lineSpacing() +
           2 * static_cast<int>(document()->documentMargin()) + m.top() + m.bottom();
}

// As tall as its wrapped lines, from one to a few.
void TextBox::fitHeight() {
    int lines = 0;
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next())
        lines += std::max(1, b.layout() ? b.layout()->lineCount() : 1);
    // Six wrapped lines give a four-line box with a scroll bar.
    const int height = heightFor(std::clamp(lines, 1, kMostLines));
    if (height != this->height()) setFixedHeight(height);
    // The box shows every line up to the most; past that it scrolls.
    setVerticalScrollBarPolicy(lines > kMostLines ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

QSize TextBox::sizeHint() const {
    return {QPlainTextEdit::sizeHint().width(), heightFor(1)};
}

QSize TextBox::minimumSizeHint() const {
    return {fontMetrics().averageCharWidth() * 8, heightFor(1)};
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Ignored, the key goes on to the parent widget.
        event->ignore();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TextBox::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    // A new width rewraps the text, so the line count may change.
    fitHeight();
}

// Pasted lines join into one paragraph, as the texts are.
void TextBox::insertFromMimeData(const QMimeData* source) {
    QString pasted = source->text();
    // CRLF is replaced first so a Windows line break becomes one space, not two.
    pasted.replace(QLatin1String("\r\n"), QLatin1String(" "));
    pasted.replace(u'\n', u' ').replace(u'\r', u' ');
    insertPlainText(pasted);
}

}  // namespace writer

/*
 * Lets the user type an answer in a plain text editor that grows with its text from one to three
 * lines and submits on Enter. Its height is fitted on construction, on each change of blocks or
 * contents, and when shown.
 */
#include "pages/learning/speaking/composer_field.h"

#include "theme/quelm_palette.h"
#include "theme/quelm_text_styles.h"

#include <QKeyEvent>
#include <QTextBlock>

#include <algorithm>

namespace {

constexpr int radius = 16;
constexpr int padding = 10;
constexpr int border = 1;

} // namespace

ComposerField::ComposerField(const QString& hint, QWidget* parent)
    : QPlainTextEdit(parent)
{
    setPlaceholderText(hint);
    setAccessibleName(hint);
    setFont(quelmFont(QuelmTextStyle::inputText));
    setFrameShape(QFrame::NoFrame);
    setTabChangesFocus(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The arg calls fill the placeholders in order: fill and border colours, radius 16, padding
    // 10, text and focus colours, then the 1-pixel border as %7.
    setStyleSheet(QStringLiteral("QPlainTextEdit { background: %1; border: %7px solid %2; border-radius: %3px;"
                                 " padding: %4px; color: %5; }"
                                 "QPlainTextEdit:focus { border-color: %6; }")
                      .arg(quelmColor(QuelmPalette::inputFill).name(QColor::HexArgb),
                           quelmColor(QuelmPalette::muted, 0.18).name(QColor::HexArgb))
                      .arg(radius)
                      .arg(padding)
                      .arg(quelmColor(QuelmPalette::heading).name(QColor::HexArgb),
                           quelmColor(QuelmPalette::primary).name(QColor::HexArgb))
                      .arg(border));
    connect(this, &QPlainTextEdit::blockCountChanged, this, &ComposerField::_fitHeight);
    connect(document(), &QTextDocument::contentsChanged, this, &ComposerField::_fitHeight);
    _fitHeight();
}

void ComposerField::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter or keypad Enter without Shift submits and is consumed, so no line break is inserted.
    // With Shift, the base class inserts the new line.
    if (enter && !(event->modifiers() & Qt::ShiftModifier)) {
        event->accept();
        emit submitted();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void ComposerField::showEvent(QShowEvent* event)
{
    QPlainTextEdit::showEvent(event);
    _fitHeight();
}

void ComposerField::_fitHeight()
{
    int lines = 0;
    // Counts wrapped lines block by block, at least 1 per block, and stops once 3 are reached.
    for (QTextBlock block = document()->firstBlock(); block.isValid() && lines < maxVisibleLines;
         block = block.next())
        lines += std::max(1, block.layout() ? block.layout()->lineCount() : 1);
    // Example: two lines at a line spacing of 20 with a document margin of 4 give 2 * 20 + 8 + 22
    // = 70 pixels, where 22 = 2 * (10 + 1).
    const int chrome = 2 * (padding + border);
    setFixedHeight(std::clamp(lines, 1, maxVisibleLines) * fontMetrics().lineSpacing()
                   + int(2 * document()->documentMargin()) + chrome);
}

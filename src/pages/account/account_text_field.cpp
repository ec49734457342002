/*
 * Draws a line edit whose own panel is made transparent, so that a filled rounded box, a prefix
 * icon and a label, all painted first in paintEvent, show beneath the typed text. The two public
 * constructors turn an icon name or an artwork name into a QIcon in ink at 38 % opacity and hand
 * it to the private one, which sets height, font, style sheet and text margins. The label rests in
 * the middle or floats at the top depending on focus and text, so both focus handlers repaint to
 * move it.
 */
#include "pages/account/account_text_field.h"

#include "theme/quelm_artwork_icon.h"

#include "theme/quelm_palette.h"
#include "theme/quelm_text_styles.h"

#include <QPainter>

namespace {

constexpr qreal cornerRadius = 16;
constexpr int horizontalPadding = 20;
constexpr int iconSize = 24;
constexpr int iconLeft = 16;
constexpr int iconGap = 12;
// 16 + 24 + 12 = 52 pixels: the label and the typed text both start past the icon and its gap, so
// they line up with each other.
constexpr int textLeft = iconLeft + iconSize + iconGap;
// The floating label takes the top of the box; the text keeps one place below it, so nothing
// jumps while the user types.
constexpr int floatingLabelTop = 10;
constexpr int floatingLabelSize = 12;
constexpr int textTopMargin = 17;
constexpr int restingLabelSize = 15;

} // namespace

AccountTextField::AccountTextField(const QString& label, QuelmIconName icon, QWidget* parent)
    : AccountTextField(label, quelmIcon(icon, quelmColor(QuelmPalette::ink, 0.38)), parent)
{
}

AccountTextField::AccountTextField(const QString& label, const char* artwork, QWidget* parent)
    : AccountTextField(label, quelmArtworkIcon(artwork, quelmColor(QuelmPalette::ink, 0.38)), parent)
{
}

AccountTextField::AccountTextField(const QString& label, QIcon icon, QWidget* parent)
    : QLineEdit(parent)
    , _label(label)
    , _icon(std::move(icon))
{
    setFrame(false);
    setFixedHeight(fieldHeight);
    setFont(quelmFont(16, QFont::Normal));
    setAccessibleName(label);
    // The box is painted below the field's own painting, whose panel must stay clear even
    // under the app-wide style sheet.
    setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; color: %1; }")
                      .arg(quelmCssColor(quelmColorAtOpacity(QuelmPalette::ink, 0.87))));
    // Horizontal margins take 2 pixels off the label's 52 and the 20 padding; the top margin of 17
    // pushes the text below the band the floating label takes.
    setTextMargins(textLeft - 2, textTopMargin, horizontalPadding - 2, 0);
}

bool AccountTextField::labelFloats() const
{
    // An empty field without focus is the only case in which the label rests in the middle of the
    // box.
    return hasFocus() || !text().isEmpty();
}

void AccountTextField::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(quelmColor(QuelmPalette::neutralFieldFill));
        painter.drawRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);

        _icon.paint(&painter, QRect(iconLeft, (height() - iconSize) / 2, iconSize, iconSize));

        const bool floats = labelFloats();
        painter.setFont(quelmFont(floats ? floatingLabelSize : restingLabelSize, QFont::Normal));
        painter.setPen(quelmColor(QuelmPalette::ink, 0.45));
        // Clamped at 0 so that a field narrower than 72 pixels (52 on the left plus 20 on the
        // right) never gives elidedText a negative width.
        const int labelWidth = std::max(0, width() - textLeft - horizontalPadding);
        // Floating, the label fills an 18-pixel band from y 10 to y 28; resting, it is centred
        // over the whole 60-pixel height.
        const QRect labelRect = floats
            ? QRect(textLeft, floatingLabelTop, labelWidth, floatingLabelSize + 6)
            : QRect(textLeft, 0, labelWidth, height());
        painter.drawText(labelRect, Qt::AlignLeft | Qt::AlignVCenter,
                         painter.fontMetrics().elidedText(_label, Qt::ElideRight, labelWidth));
    }
    QLineEdit::paintEvent(event);
}

void AccountTextField::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // Repaints because labelFloats reads hasFocus(), and gaining or losing focus can move the
    // label.
    update();
}

void AccountTextField::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    update();
}

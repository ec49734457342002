/*
 * Draws one quiz option as a rounded, shadowed button whose fill, text and border colours follow
 * its OptionLook. render sets the label and look; when the look changes to an answered one while
 * the button is visible, a 200 ms animation blends the old colours into the new ones and repaints
 * at each step. paintEvent picks blended or final colours from the animation's state, and adds a
 * tick or cross for the right and wrongly chosen options.
 */
#include "pages/learning/vocab/quiz_option_button.h"

#include "l10n/app_localizations.h"
#include "theme/quelm_drill_colors.h"
#include "theme/quelm_icons.h"
#include "theme/quelm_palette.h"
#include "theme/quelm_shadow_layer.h"
#include "theme/quelm_shadows.h"
#include "theme/quelm_spacing.h"

#include <QPainter>
#include <QPainterPath>

namespace {

using namespace QuelmDrillColors;
using Look = VocabViewState::OptionLook;

constexpr qreal radius = 16;
constexpr int optionIconSize = 22;
constexpr int textPixelSize = 16;

struct Colours {
    QRgb fill;
    QRgb text;
    QRgb border;
};

QRgb mixed(QRgb from, QRgb to, qreal progress)
{
    // Moves each channel, alpha included, linearly from one colour to the other: red 0 to 200 at
    // progress 0.25 gives 50.
    const auto channel = [progress](int a, int b) { return qRound(a + (b - a) * progress); };
    return qRgba(channel(qRed(from), qRed(to)), channel(qGreen(from), qGreen(to)),
                 channel(qBlue(from), qBlue(to)), channel(qAlpha(from), qAlpha(to)));
}

Colours mixed(const Colours& from, const Colours& to, qreal progress)
{
    return {mixed(from.fill, to.fill, progress), mixed(from.text, to.text, progress),
            mixed(from.border, to.border, progress)};
}

Colours coloursOf(Look look)
{
    switch (look) {
    case Look::right:
        return {optionRightFill, optionRightText, right};
    case Look::chosenWrong:
        return {optionWrongFill, wrong, wrong};
    case Look::muted:
        return {optionIdleFill, optionMuted, QuelmPalette::divider};
    case Look::open:
        break;
    }
    // The open look shares this fallback after the switch: idle fill, heading text, divider
    // border.
    return {optionIdleFill, QuelmPalette::heading, QuelmPalette::divider};
}

} // namespace

QuizOptionButton::QuizOptionButton(QWidget* parent)
    : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    new QuelmShadowLayer(this, QuelmShadows::subtle(), radius);
    _colourChange.setDuration(colourChangeMs);
    _colourChange.setStartValue(0.0);
    _colourChange.setEndValue(1.0);
    connect(&_colourChange, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
}

void QuizOptionButton::render(int number, const VocabViewState::QuizOption& option)
{
    setText(AppLocalizations::of(*this).quizOption(number, option.word));
    // Only an open option can be clicked; the text is refreshed even when the look stays the same.
    setEnabled(option.look == Look::open);
    if (_look == option.look)
        return;
    _previousLook = _look;
    _look = option.look;
    // A change that comes before the previous blend ends stops it, and the new blend starts again
    // from 0.
    _colourChange.stop();
    // A new question starts plain at once; an answer shows itself by a change of colours.
    if (_look != Look::open && isVisible())
        _colourChange.start();
    // Without a running animation, paintEvent uses the new look's colours directly, which makes a
    // return to open, or a change while hidden, immediate.
    update();
}

QSize QuizOptionButton::sizeHint() const
{
    return {QuelmSpacing::xxxl * 4, optionHeight};
}

void QuizOptionButton::paintEvent(QPaintEvent*)
{
    const Colours colours = _colourChange.state() == QAbstractAnimation::Running
        ? mixed(coloursOf(_previousLook), coloursOf(_look), _colourChange.currentValue().toReal())
        : coloursOf(_look);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The box is inset by 1 so the 1.5 pixel border is not clipped at the edges.
    const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
    QPainterPath path;
    path.addRoundedRect(box, radius, radius);
    painter.fillPath(path, QColor::fromRgba(colours.fill));
    if (_look != Look::open)
        painter.strokePath(path, QPen(QColor::fromRgba(colours.border), 1.5));

    QRect textRect = rect().adjusted(QuelmSpacing::lg, 0, -QuelmSpacing::lg, 0);
    if (_look == Look::right || _look == Look::chosenWrong) {
        const QIcon icon = quelmIcon(_look == Look::right ? QuelmIconName::checkCircleFilled : QuelmIconName::cancelFilled,
                                     QColor::fromRgba(colours.border));
        // The icon sits at the right end of the text area, vertically centred, and the text area
        // is narrowed to stop before it.
        const QRect iconRect(textRect.right() - optionIconSize, (height() - optionIconSize) / 2, optionIconSize, optionIconSize);
        icon.paint(&painter, iconRect);
        textRect.setRight(iconRect.left() - QuelmSpacing::xs);
    }
    QFont font = this->font();
    font.setPixelSize(textPixelSize);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor::fromRgba(colours.text));
    // Text that does not fit is cut with an ellipsis on a single line.
    painter.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                     painter.fontMetrics().elidedText(text(), Qt::ElideRight, textRect.width()));
}

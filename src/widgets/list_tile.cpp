/*
 * Draws a whole-row button from two word-wrapped labels and an optional trailing icon, all in one
 * horizontal layout. The labels and icon let mouse events through, so presses land on the tile
 * itself. The size hints and height-for-width come straight from the layout, so a wrapped title
 * makes the tile taller. Painting adds only the hover tint and the ripple over a plain rectangle,
 * and the enter and leave events keep _hovered in step.
 */
#include "widgets/list_tile.h"

#include "theme/quelm_key_activation.h"
#include "theme/quelm_palette.h"
#include "theme/quelm_ripple.h"
#include "theme/quelm_text_styles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {

constexpr int horizontalPadding = 16;
constexpr int verticalPadding = 12;
constexpr int subtitleGap = 4;
constexpr int trailingIconSize = 20;
constexpr double hoverOpacity = 0.03;
constexpr double rippleOpacity = 0.08;

QLabel* tileLabel(const QFont& font, QRgb color)
{
    auto* label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(font);
    // Mouse events pass through to the tile, so pressing on the text presses the button.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgba(color));
    label->setPalette(palette);
    return label;
}

} // namespace

ListTile::ListTile(const QString& title, QWidget* parent)
    : QAbstractButton(parent)
    , _title(tileLabel(quelmFont(15, QFont::DemiBold), QuelmPalette::inkStrong))
    , _subtitle(tileLabel(quelmFont(13, QFont::Normal), QuelmPalette::inkSecondary))
    , _trailing(new QLabel)
    , _ripple(new QuelmRipple(this))
{
    setCursor(Qt::PointingHandCursor);
    quelmMakeKeyboardButton(this, 0);
    // The sizeHint acts as a floor, so the tile can grow taller but is never squeezed below the
    // height its wrapped text needs.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    _title->setText(title);
    _subtitle->hide();
    _trailing->hide();
    _trailing->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto* texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(subtitleGap);
    texts->addWidget(_title);
    texts->addWidget(_subtitle);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(horizontalPadding, verticalPadding, horizontalPadding, verticalPadding);
    row->setSpacing(horizontalPadding);
    row->addLayout(texts, 1);
    row->addWidget(_trailing, 0, Qt::AlignVCenter);
    setAccessibleName(title);
}

QString ListTile::title() const
{
    return _title->text();
}

void ListTile::setTitle(const QString& title)
{
    _title->setText(title);
    setAccessibleName(title);
}

QString ListTile::subtitle() const
{
    return _subtitle->text();
}

void ListTile::setSubtitle(const QString& subtitle)
{
    _subtitle->setText(subtitle);
    // A hidden subtitle leaves the layout, which also drops the 4-pixel gap before it.
    _subtitle->setVisible(!subtitle.isEmpty());
    setAccessibleDescription(subtitle);
}

void ListTile::setTrailingIcon(const QIcon& icon)
{
    _trailing->setPixmap(
        icon.pixmap(QSize(trailingIconSize, trailingIconSize), devicePixelRatioF()));
    // A null icon hides the label, so the texts take the whole row without the trailing spacing.
    _trailing->setVisible(!icon.isNull());
}

QSize ListTile::sizeHint() const
{
    return layout()->sizeHint();
}

QSize ListTile::minimumSizeHint() const
{
    return layout()->minimumSize();
}

int ListTile::heightForWidth(int width) const
{
    return layout()->heightForWidth(width);
}

void ListTile::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // A plain rectangle gives square corners, and the same path bounds the ripple.
    shape.addRect(QRectF(rect()));
    if (_hovered)
        painter.fillPath(shape, quelmColor(QuelmPalette::ink, hoverOpacity));
    _ripple->paint(painter, shape, quelmColor(QuelmPalette::ink, rippleOpacity));
}

void ListTile::enterEvent(QEnterEvent* event)
{
    _hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void ListTile::leaveEvent(QEvent* event)
{
    _hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

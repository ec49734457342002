/*
 * Builds one settings choice as a button that paints nothing itself. A RadioMark, two labels and a
 * SettingsIconSquare sit in a horizontal layout, and the size queries are answered by that layout.
 * The row holds the selection flag and the mark reads it by reference, so setSelected changes the
 * flag, the title weight and the square's look, then asks the mark to repaint. A click only emits
 * chosen with the row's value; the owner must call setSelected to move the selection.
 */
#include "pages/settings/settings_radio_row.h"

#include "pages/account/account_panel.h"
#include "pages/settings/settings_icon_square.h"
#include "theme/quelm_key_activation.h"
#include "theme/quelm_palette.h"
#include "theme/quelm_artwork_icon.h"
#include "theme/quelm_settings_colors.h"
#include "theme/quelm_text_styles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr int markSize = 20;
constexpr int titleSize = 16;

// The radio button's circle: a ring, with a dot while selected.
class RadioMark : public QWidget {
public:
    // Keeps a reference to the owning row's flag, so it always paints the row's current state
    // without being told; it must not outlive that row.
    explicit RadioMark(const bool& selected)
        : _selected(selected)
    {
        setFixedSize(markSize, markSize);
        // Clicks on the circle pass through to the row, which is the real button.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor color = quelmColor(_selected ? QuelmSettingsColors::radioSelected
                                                  : QuelmSettingsColors::radioUnselected);
        painter.setPen(QPen(color, 2));
        painter.setBrush(Qt::NoBrush);
        // On the 20-pixel square, a 2-pixel inset gives a 16 × 16 ring stroked 2 pixels wide. The
        // 6-pixel inset below gives an 8 × 8 dot.
        painter.drawEllipse(QRectF(rect()).adjusted(2, 2, -2, -2));
        if (_selected) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(color);
            painter.drawEllipse(QRectF(rect()).adjusted(6, 6, -6, -6));
        }
    }

private:
    const bool& _selected;
};

} // namespace

SettingsRadioRow::SettingsRadioRow(const QString& value, const char* artwork, QRgb color,
                                   const QString& title, const QString& subtitle, QWidget* parent)
    : QAbstractButton(parent)
    , _value(value)
    , _artwork(artwork)
    , _color(color)
    , _mark(new RadioMark(_selected))
    , _title(accountLabel(title, titleSize, QFont::Medium, QuelmPalette::inkStrong))
    , _subtitle(accountLabel(subtitle, 13, QFont::Normal, QuelmPalette::inkSecondary))
    , _square(new SettingsIconSquare)
{
    setCursor(Qt::PointingHandCursor);
    quelmMakeKeyboardButton(this, 0);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    setAccessibleName(title);
    setAccessibleDescription(subtitle);
    // The labels ignore the mouse, so a click on the title or subtitle still reaches the row's
    // button.
    for (QLabel* label : {_title, _subtitle})
        label->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto* labels = new QVBoxLayout;
    labels->setContentsMargins(0, 0, 0, 0);
    labels->setSpacing(4);
    labels->addWidget(_title);
    labels->addWidget(_subtitle);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 8, 16, 8);
    row->setSpacing(16);
    row->addWidget(_mark, 0, Qt::AlignVCenter);
    row->addLayout(labels, 1);
    row->addWidget(_square, 0, Qt::AlignVCenter);
    // Reports the value only; the row stays unselected until the group calls setSelected.
    connect(this, &QAbstractButton::clicked, this, [this] { emit chosen(_value); });
    // Applies the unselected font and grey square from the start, so the row never shows an
    // unstyled square.
    setSelected(false);
}

QString SettingsRadioRow::subtitle() const
{
    return _subtitle->text();
}

void SettingsRadioRow::setSelected(bool selected)
{
    _selected = selected;
    _title->setFont(quelmFont(titleSize, selected ? QFont::Bold : QFont::Medium));
    // Selected: the artwork in the choice's own colour on a fill tinted from that same colour.
    // Otherwise: a grey icon on a faint grey fill.
    if (selected)
        _square->setLook(quelmArtworkIcon(_artwork, QColor::fromRgba(_color)),
                         quelmColor(_color, QuelmSettingsColors::selectedIconFill));
    else
        _square->setLook(quelmArtworkIcon(_artwork, quelmColor(QuelmSettingsColors::idleIcon)),
                         quelmColor(QuelmSettingsColors::idleIconFill,
                                    QuelmSettingsColors::idleIconFillOpacity));
    // The mark keeps no state of its own, so a repaint is enough to show the new flag.
    _mark->update();
}

// QAbstractButton has no contents of its own, so all three size queries come from the row layout;
// the row's height follows what the layout needs at a given width.
QSize SettingsRadioRow::sizeHint() const
{
    return layout()->sizeHint();
}

QSize SettingsRadioRow::minimumSizeHint() const
{
    return layout()->minimumSize();
}

int SettingsRadioRow::heightForWidth(int width) const
{
    return layout()->heightForWidth(width);
}

// Left empty because QAbstractButton requires a paintEvent override, and the child widgets already
// draw everything.
void SettingsRadioRow::paintEvent(QPaintEvent*)
{
}

/*
 * Provides the side drawer that covers the page. A scrim widget fills the parent and paints a dark
 * overlay whose opacity follows the slide animation, and a child panel holds a header and
 * DrawerItem rows built from DrawerEntry values. open and close run one animation forward or
 * backward: each step repositions the panel and repaints the scrim, and the drawer hides itself
 * once a closing run ends. An event filter on the parent keeps the drawer sized to it, and focus
 * moves into the shown entries on open and back on close.
 */
#include "pages/translate/translate_drawer.h"

#include "l10n/app_localizations.h"
#include "theme/quelm_key_activation.h"
#include "theme/quelm_ripple.h"
#include "theme/quelm_theme.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {

constexpr int itemHeight = 52;
constexpr qreal itemRadius = 26;
constexpr int itemIconSide = 22;
constexpr qreal panelRadius = 24;
constexpr double scrimOpacity = 0.32;

// The panel: white, its right corners rounded.
class DrawerPanel : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        // The rect is widened by the radius to the left, so the left corners fall outside the
        // widget and only the right corners appear rounded.
        shape.addRoundedRect(QRectF(rect()).adjusted(-panelRadius, 0, 0, 0), panelRadius,
                             panelRadius);
        painter.fillPath(shape, quelmColor(QuelmPalette::surface));
    }
};

} // namespace

DrawerItem::DrawerItem(QuelmIconName icon, const QString& label, QWidget* parent)
    : QAbstractButton(parent)
    , _icon(quelmIcon(icon, quelmColor(QuelmPalette::heading)))
    , _ripple(new QuelmRipple(this))
{
    setText(label);
    setFont(quelmFont(15, QFont::DemiBold));
    setCursor(Qt::PointingHandCursor);
    // WA_Hover makes the item repaint on enter and leave, so the underMouse fill in paintEvent
    // appears and clears.
    setAttribute(Qt::WA_Hover);
    setAccessibleName(label);
    quelmMakeKeyboardButton(this, itemRadius);
}

QSize DrawerItem::sizeHint() const
{
    // The width sums a 16 inset, the 22 icon, a 14 gap, the label's advance and a 16 inset. A
    // 100-pixel label gives 168 by 52.
    return {16 + itemIconSide + 14 + fontMetrics().horizontalAdvance(text()) + 16, itemHeight};
}

void DrawerItem::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath pill;
    pill.addRoundedRect(QRectF(rect()), itemRadius, itemRadius);
    if (underMouse())
        painter.fillPath(pill, quelmColor(QuelmPalette::inputFill));
    // The ripple is drawn after the hover fill and before the icon and text, and it is given the
    // same pill shape.
    _ripple->paint(painter, pill, quelmColor(QuelmPalette::primaryDark, 0.08));
    _icon.paint(&painter, QRect(16, (height() - itemIconSide) / 2, itemIconSide, itemIconSide));
    painter.setPen(quelmColor(QuelmPalette::heading));
    painter.setFont(font());
    // The text starts at 52, past the icon, matching the sum in sizeHint.
    painter.drawText(rect().adjusted(16 + itemIconSide + 14, 0, -16, 0), Qt::AlignVCenter,
                     text());
}

TranslateDrawer::TranslateDrawer(QWidget* parent)
    : QWidget(parent)
    , _panel(new DrawerPanel)
    , _appName(quelmLabel(QString(), QuelmTextStyle::titleMedium))
{
    // The panel is a child of the drawer but is positioned by hand in place(), not by a layout on
    // the drawer.
    _panel->setParent(this);
    const AppLocalizations& texts = AppLocalizations::of(*this);
    auto* column = new QVBoxLayout(_panel);
    column->setContentsMargins(QuelmSpacing::sm, 28, QuelmSpacing::sm, QuelmSpacing::md);
    column->setSpacing(2);

    auto* header = new QWidget;
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(QuelmSpacing::sm, 0, QuelmSpacing::sm, 18);
    headerRow->setSpacing(14);
    headerRow->addWidget(new QuelmIconBadge(quelmIcon(QuelmIconName::translate),
                                            quelmColor(QuelmPalette::primary), 24, 12));
    _appName->setFont(quelmFont(18, QFont::ExtraBold));
    headerRow->addWidget(_appName, 1);
    column->addWidget(header);

    // Both the account and the sign-in items are built, and setSignedIn shows only one of them.
    column->addWidget(_buildDrawerItem(QuelmIconName::person, DrawerEntry::account, texts.account()));
    column->addWidget(
        _buildDrawerItem(QuelmIconName::mail, DrawerEntry::emailSignIn, texts.emailSignIn()));
    const auto divider = [column] {
        column->addSpacing(6);
        column->addWidget(quelmDivider());
        column->addSpacing(6);
    };
    divider();
    column->addWidget(
        _buildDrawerItem(QuelmIconName::book, DrawerEntry::dictionary, texts.dictionary()));
    divider();
    column->addWidget(_buildDrawerItem(QuelmIconName::history, DrawerEntry::history,
                                       texts.localTranslationHistory()));
    column->addWidget(
        _buildDrawerItem(QuelmIconName::bookmark, DrawerEntry::vocabulary, texts.vocabulary()));
    column->addWidget(
        _buildDrawerItem(QuelmIconName::settings, DrawerEntry::settings, texts.settings()));
    column->addWidget(_buildDrawerItem(QuelmIconName::info, DrawerEntry::about, texts.aboutQuelm()));
    column->addStretch(1);
    // This must follow building the items: setSignedIn looks up both entries in _items and
    // dereferences them.
    setSignedIn(false);

    _slide.setStartValue(0.0);
    _slide.setEndValue(1.0);
    _slide.setDuration(slideMs);
    _slide.setEasingCurve(QEasingCurve::OutCubic);
    // Each animation value moves the panel and repaints the scrim, so the two slide and fade
    // together.
    connect(&_slide, &QVariantAnimation::valueChanged, this, [this] {
        place();
        update();
    });
    // This fires at the end of either direction, but only a run that ends with _open false hides
    // the drawer.
    connect(&_slide, &QVariantAnimation::finished, this, [this] {
        if (!_open)
            hide();
    });
    setFocusPolicy(Qt::StrongFocus);
    // Watching the parent lets eventFilter follow its resizes, so this constructor needs a
    // non-null parent.
    parent->installEventFilter(this);
    hide();
}

DrawerItem* TranslateDrawer::_buildDrawerItem(QuelmIconName icon, DrawerEntry entry,
                                              const QString& label)
{
    auto* item = new DrawerItem(icon, label);
    // Closing before emitting means focus is already back on the earlier widget when entryChosen
    // is handled.
    connect(item, &QAbstractButton::clicked, this, [this, entry] {
        close();
        emit entryChosen(entry);
    });
    _items.insert(entry, item);
    return item;
}

void TranslateDrawer::setAppName(const QString& name)
{
    _appName->setText(name);
}

void TranslateDrawer::setSignedIn(bool signedIn)
{
    // value() gives null for a missing key, so both items must already be in _items.
    _items.value(DrawerEntry::account)->setVisible(signedIn);
    _items.value(DrawerEntry::emailSignIn)->setVisible(!signedIn);
}

void TranslateDrawer::open()
{
    if (_open)
        return;
    _open = true;
    // The drawer takes the parent's whole rect and is raised above its siblings, so the scrim
    // receives presses anywhere on the page.
    setGeometry(parentWidget()->rect());
    raise();
    show();
    // The keyboard starts on the first entry and goes back where it was once the drawer closes.
    _focusBefore = QApplication::focusWidget();
    // With no visible item, value(0) is null and the drawer itself takes focus, so Escape still
    // reaches keyPressEvent.
    if (DrawerItem* first = shownItems().value(0))
        first->setFocus(Qt::TabFocusReason);
    else
        setFocus();
    _slide.setDirection(QAbstractAnimation::Forward);
    _slide.start();
}

void TranslateDrawer::close()
{
    if (!_open)
        return;
    _open = false;
    _slide.setDirection(QAbstractAnimation::Backward);
    _slide.start();
    // QPointer becomes null if that widget was deleted while the drawer was open, and then nothing
    // is focused.
    if (_focusBefore)
        _focusBefore->setFocus(Qt::OtherFocusReason);
}

QList<DrawerItem*> TranslateDrawer::shownItems() const
{
    QList<DrawerItem*> shown;
    // The items appear in the order they were added to the panel's column, so Tab follows the
    // visual order.
    for (DrawerItem* item : _panel->findChildren<DrawerItem*>()) {
        // isVisibleTo checks only the chain up to the panel, so an item hidden by setSignedIn is
        // left out whether or not the drawer is on screen.
        if (item->isVisibleTo(_panel))
            shown.append(item);
    }
    return shown;
}

bool TranslateDrawer::focusNextPrevChild(bool next)
{
    // While open, Tab goes round the entries and never behind the scrim.
    const QList<DrawerItem*> items = shownItems();
    if (!_open || items.isEmpty())
        return QWidget::focusNextPrevChild(next);
    const auto at = std::find(items.cbegin(), items.cend(), QApplication::focusWidget());
    // When focus is outside the entries, Tab starts from -1, which steps to the first entry, and
    // Backtab starts from 0, which wraps to the last.
    const qsizetype index = at == items.cend() ? (next ? -1 : 0) : at - items.cbegin();
    const qsizetype count = items.size();
    // Adding count before the second modulo keeps the index non-negative. With 6 items, Backtab
    // from 0 gives (-1 % 6 + 6) % 6 = 5.
    items.at(((index + (next ? 1 : -1)) % count + count) % count)
        ->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void TranslateDrawer::place()
{
    // At least 56 pixels of scrim stay visible on the right. A 340-wide page gets a 284 panel, and
    // wider pages are capped at 304.
    const int panelWidth = std::min(maxPanelWidth, width() - 56);
    const qreal shown = _slide.currentValue().toReal();
    // A slide value of 0 puts the panel its full width off the left edge and 1 puts it at x 0. At
    // 0.5, a 304 panel sits at -152.
    _panel->setGeometry(qRound(-panelWidth * (1 - shown)), 0, panelWidth, height());
}

bool TranslateDrawer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
        place();
    }
    // The event is passed on, so the parent still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

void TranslateDrawer::paintEvent(QPaintEvent*)
{
    const qreal shown = _slide.currentValue().toReal();
    // The scrim's alpha runs from 0 to 0.32 with the slide, so it fades in and out with the panel.
    QPainter(this).fillRect(rect(), quelmColor(QuelmPalette::ink, scrimOpacity * shown));
}

void TranslateDrawer::mousePressEvent(QMouseEvent* event)
{
    // A press on the scrim closes the drawer; presses on the panel's blank parts do nothing.
    if (!_panel->geometry().contains(event->position().toPoint()))
        close();
}

void TranslateDrawer::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(event);
}

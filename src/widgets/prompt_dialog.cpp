/*
 * Builds the modal prompt: a frameless dialog holding a panel with the title, a content column and
 * a right-aligned action row. Each time the dialog is shown, coverOwner() chooses a form. With no
 * owning window, the dialog is the panel plus a margin. On Wayland, it is also panel-sized and a
 * WindowScrim dims the owner from inside. Elsewhere, it is moved over the owner and paints a grab
 * of it under a scrim. An event filter on the owner repeats this on moves and resizes, and the
 * action buttons finish with codes that outcomeOf() turns back into outcomes.
 */
#include "widgets/prompt_dialog.h"

#include "theme/quelm_palette.h"
#include "theme/quelm_shadow_layer.h"
#include "theme/quelm_spacing.h"
#include "theme/quelm_text_styles.h"
#include "theme/quelm_widget_styles.h"
#include "widgets/window_scrim.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr qreal panelRadius = 28;
constexpr int panelPadding = QuelmSpacing::xl;
constexpr int panelMaxWidth = 440;
constexpr int panelMinWidth = 240;
constexpr int sideInset = 28;
// Where the dialog does not cover a window, it leaves this much room around the panel for the
// panel's shadow (dimmed, or see-through where it floats).
constexpr int ownRoom = 40;
constexpr double scrimOpacity = 0.42;

// Uses heightForWidth() when the panel's layout supports it; a non-positive answer means it does
// not, so the size hint's height is used instead.
int panelHeightFor(const QWidget& widget, int width)
{
    const int height = widget.heightForWidth(width);
    return height > 0 ? height : widget.sizeHint().height();
}

// The white rounded surface of the prompt.
class PromptPanel : public QWidget {
public:
    explicit PromptPanel(QWidget* parent)
        : QWidget(parent)
    {
        new QuelmShadowLayer(this, QuelmShadows::floating(), panelRadius);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(quelmColor(QuelmPalette::surface));
        painter.drawRoundedRect(QRectF(rect()), panelRadius, panelRadius);
    }
};

// Wayland lets no window place itself: the compositor puts a dialog where it sees fit.
bool windowsPlaceThemselves()
{
    return !QGuiApplication::platformName().startsWith(u"wayland");
}

} // namespace

// Only a result that converts to int counts. Accepted (1) gives accepted and declinedCode (2)
// gives declined, while Rejected, an invalid variant or any other value gives dismissed.
PromptDialog::Outcome PromptDialog::outcomeOf(const QVariant& routeResult)
{
    bool isCode = false;
    const int code = routeResult.toInt(&isCode);
    if (isCode && code == QDialog::Accepted)
        return Outcome::accepted;
    if (isCode && code == declinedCode)
        return Outcome::declined;
    return Outcome::dismissed;
}

PromptDialog::PromptDialog(bool barrierDismissible, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , _barrierDismissible(barrierDismissible)
    , _panel(new PromptPanel(this))
    , _column(new QVBoxLayout(_panel))
    , _title(new QLabel(_panel))
    , _content(new QVBoxLayout)
    , _actions(new QHBoxLayout)
    , _scrimOpacity(scrimOpacity)
    , _floats(!windowsPlaceThemselves())
{
    if (_floats)
        setAttribute(Qt::WA_TranslucentBackground);
    _title->setTextFormat(Qt::PlainText);
    _title->setWordWrap(true);
    _title->setFont(quelmFont(19, QFont::Bold));
    QPalette palette = _title->palette();
    palette.setColor(QPalette::WindowText, quelmColor(QuelmPalette::heading));
    _title->setPalette(palette);

    // The bottom padding is xxs smaller, and the same xxs is added as spacing above the action
    // row.
    _column->setContentsMargins(panelPadding, panelPadding, panelPadding,
                                panelPadding - QuelmSpacing::xxs);
    _column->setSpacing(14);
    _column->addWidget(_title);
    _content->setSpacing(14);
    _column->addLayout(_content);
    _column->addSpacing(QuelmSpacing::xxs);
    _actions->setSpacing(6);
    _actions->addStretch(1);
    _column->addLayout(_actions);
}

PromptDialog::~PromptDialog()
{
    // The scrim is a child of the owner window, not of the dialog, so it must be deleted here.
    // Through QPointer this does nothing once the scrim is already gone.
    delete _ownerScrim;
}

void PromptDialog::setTitle(const QString& title)
{
    _title->setText(title);
    setWindowTitle(title);
}

// Moves the title out of the column into a new row beside the icon, inserted at the title's old
// index.
void PromptDialog::setTitleIcon(QWidget* icon)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    const int index = _column->indexOf(_title);
    _column->removeWidget(_title);
    row->addWidget(icon);
    row->addWidget(_title, 1);
    _column->insertLayout(index, row);
}

void PromptDialog::setScrimOpacity(double opacity)
{
    _scrimOpacity = opacity;
    if (_ownerScrim)
        _ownerScrim->setOpacity(opacity);
    update();
}

QString PromptDialog::title() const
{
    return _title->text();
}

void PromptDialog::setHeader(QWidget* widget)
{
    _column->insertWidget(0, widget, 0, Qt::AlignLeft);
}

void PromptDialog::addContent(QWidget* widget)
{
    _content->addWidget(widget);
}

QLabel* PromptDialog::addMessage(const QString& text)
{
    QLabel* label = quelmLabel(text, QuelmTextStyle::bodyMedium);
    addContent(label);
    return label;
}

void PromptDialog::addActionButton(QAbstractButton* button)
{
    _actions->addWidget(button);
}

void PromptDialog::addAction(QAbstractButton* button, Outcome outcome)
{
    addActionButton(button);
    const int code = outcome == Outcome::accepted   ? int(QDialog::Accepted)
                     : outcome == Outcome::declined ? declinedCode
                                                    : int(QDialog::Rejected);
    // The click calls done() directly, so the barrier check in reject() never applies to these
    // buttons.
    connect(button, &QAbstractButton::clicked, this, [this, code] { done(code); });
}

void PromptDialog::addDeclineAndAccept(const QString& declineText, const QString& acceptText)
{
    auto* decline = new QPushButton(declineText);
    // Only the accepting button is default, so Enter accepts; the decline button must not turn
    // default when it gets focus.
    decline->setAutoDefault(false);
    decline->setCursor(Qt::PointingHandCursor);
    quelmStyleTextButton(*decline);
    addAction(decline, Outcome::declined);
    auto* accept = new QPushButton(acceptText);
    accept->setDefault(true);
    accept->setCursor(Qt::PointingHandCursor);
    quelmStyleTextButton(*accept);
    addAction(accept, Outcome::accepted);
}

void PromptDialog::setVisible(bool visible)
{
    // The placement runs before the dialog appears, so it shows already in place; hiding drops the
    // owner's scrim.
    if (visible)
        coverOwner();
    else
        delete _ownerScrim;
    QDialog::setVisible(visible);
}

void PromptDialog::reject()
{
    // Escape and window-closing requests end here; a prompt that must be answered stays.
    if (_barrierDismissible)
        QDialog::reject();
}

void PromptDialog::coverOwner()
{
    QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    // When the owner changes, the filter moves to the new owner and the old owner's scrim is
    // deleted, so a scrim never stays on a window the dialog no longer covers.
    if (owner != _owner) {
        if (_owner)
            _owner->removeEventFilter(this);
        delete _ownerScrim;
        _owner = owner;
        if (_owner)
            _owner->installEventFilter(this);
    }
    if (!_owner)
        fitPanelWithRoom(panelMaxWidth);
    else if (_floats)
        floatOverOwner();
    else
        placeOverOwner();
}

void PromptDialog::placeOverOwner()
{
    // A picture of the window stands behind the scrim, so nothing needs a compositor.
    _backdrop = _owner->grab();
    // The dialog takes the owner's global position and size; paintEvent() draws the grab under the
    // scrim.
    setGeometry(QRect(_owner->mapToGlobal(QPoint(0, 0)), _owner->size()));
}

void PromptDialog::floatOverOwner()
{
    // The panel is the owner's width less 28 px on each side, kept between 240 and 440. An 800 px
    // window gives 440, a 400 px one gives 344 and a 200 px one gives 240.
    fitPanelWithRoom(std::clamp(_owner->width() - 2 * sideInset, panelMinWidth, panelMaxWidth));
    if (!_ownerScrim)
        _ownerScrim = new WindowScrim(_owner, _scrimOpacity);
}

void PromptDialog::fitPanelWithRoom(int panelWidth)
{
    _backdrop = {};
    // The dialog keeps 40 px around the panel on each side: a 440 px panel makes a 520 px wide
    // dialog.
    resize(panelWidth + 2 * ownRoom, panelHeightFor(*_panel, panelWidth) + 2 * ownRoom);
}

bool PromptDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Only moves and resizes of the owner, and only while the dialog is visible, place it again;
    // the event still passes on.
    if (watched == _owner && isVisible() &&
        (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        coverOwner();
    return QDialog::eventFilter(watched, event);
}

void PromptDialog::placePanel()
{
    // A floating dialog subtracts its shadow room and a covering one its side inset. A 1000 px
    // covering dialog leaves 944, clamped to 440. A 200 px one leaves 144, which the lower bound
    // min(200, 240) raises to 200, so the panel spans the full width.
    const int available = width() - 2 * (_floats ? ownRoom : sideInset);
    const int panelWidth = std::clamp(available, std::min(width(), panelMinWidth), panelMaxWidth);
    // A panel taller than the dialog is cut to the dialog's height; the panel is centred both
    // ways.
    const int panelHeight = std::min(height(), panelHeightFor(*_panel, panelWidth));
    _panel->setGeometry((width() - panelWidth) / 2, (height() - panelHeight) / 2, panelWidth,
                        panelHeight);
}

void PromptDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    placePanel();
}

void PromptDialog::paintEvent(QPaintEvent*)
{
    if (_floats)
        return;
    QPainter painter(this);
    if (_backdrop.isNull())
        painter.fillRect(rect(), quelmColor(QuelmPalette::pageBackground));
    else
        painter.drawPixmap(0, 0, _backdrop);
    // The ink colour is laid over the backdrop, or over the page colour when there is none, at the
    // current opacity (0.42 unless set).
    painter.fillRect(rect(), quelmColor(QuelmPalette::ink, _scrimOpacity));
}

bool PromptDialog::isOutsidePanel(const QPoint& position) const
{
    return !_panel->geometry().contains(position);
}

void PromptDialog::mousePressEvent(QMouseEvent* event)
{
    // Records a left press outside the panel. A tap counts only if the release is also outside, so
    // a drag that leaves the panel dismisses nothing.
    _pressedOutside =
        event->button() == Qt::LeftButton && isOutsidePanel(event->position().toPoint());
    QDialog::mousePressEvent(event);
}

void PromptDialog::mouseReleaseEvent(QMouseEvent* event)
{
    const bool tappedOutside = _pressedOutside && isOutsidePanel(event->position().toPoint());
    _pressedOutside = false;
    // A tap on the barrier calls done(Rejected) directly, which reads back as dismissed. For a
    // prompt that cannot be dismissed, the release goes on to QDialog.
    if (tappedOutside && _barrierDismissible)
        done(QDialog::Rejected);
    else
        QDialog::mouseReleaseEvent(event);
}

std::optional<bool> PromptDialog::answerOf(const QVariant& routeResult)
{
    switch (outcomeOf(routeResult)) {
    case Outcome::accepted:
        return true;
    case Outcome::declined:
        return false;
    case Outcome::dismissed:
        break;
    }
    return std::nullopt;
}

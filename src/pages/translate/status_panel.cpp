/*
 * Builds the status card: a stacked indicator holding an idle badge, the spinning hourglass and a
 * done badge, then the status line and the start-shortcut hint. setStatus picks the indicator page
 * from the tone and replaces an empty text with the localized ready text. setStartHint rebuilds
 * the hint from a shortcut label and shows or hides it.
 */
#include "pages/translate/status_panel.h"

#include "pages/translate/spinning_hourglass.h"
#include "l10n/app_localizations.h"
#include "theme/quelm_announce.h"
#include "theme/quelm_theme.h"

#include <QLabel>
#include <QPainter>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// An icon in a round badge, the size of the spinning hourglass.
class RoundIconBadge : public QWidget {
public:
    // The icon is tinted once here, and paintEvent only draws it.
    RoundIconBadge(QuelmIconName icon, const QColor& iconColor, const QColor& fill)
        : _icon(quelmIcon(icon, iconColor))
        , _fill(fill)
    {
        // It is the same size as the hourglass, so switching the stacked indicator does not shift
        // the text below.
        setFixedSize(SpinningHourglass::diameter, SpinningHourglass::diameter);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // A 32 icon in a 64 badge leaves a 16 ring of fill on each side.
        constexpr int iconSide = 32;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(_fill);
        painter.drawEllipse(QRectF(rect()));
        _icon.paint(&painter, QRect((width() - iconSide) / 2, (height() - iconSide) / 2,
                                    iconSide, iconSide));
    }

private:
    QIcon _icon;
    QColor _fill;
};

} // namespace

StatusPanel::StatusPanel(QWidget* parent)
    : QuelmCard(nullptr, parent)
    , _indicator(new QStackedWidget)
    , _hourglass(new SpinningHourglass)
    , _idleBadge(new RoundIconBadge(QuelmIconName::hourglass, quelmColor(QuelmPalette::primary),
                                    quelmColor(QuelmPalette::highlight)))
    , _doneBadge(new RoundIconBadge(QuelmIconName::checkCircle, quelmColor(QuelmPalette::positive),
                                    quelmColor(QuelmPalette::positive, QuelmOpacity::tint)))
    , _status(quelmLabel(QString(), QuelmTextStyle::titleMedium))
    , _startHint(quelmLabel(QString(), QuelmTextStyle::bodySmall))
{
    _indicator->setFixedSize(SpinningHourglass::diameter, SpinningHourglass::diameter);
    // Insertion order only sets indices; setStatus selects pages by widget, not by index.
    _indicator->addWidget(_idleBadge);
    _indicator->addWidget(_hourglass);
    _indicator->addWidget(_doneBadge);

    _status->setAlignment(Qt::AlignCenter);
    _status->setWordWrap(true);
    _status->setObjectName(QStringLiteral("statusText"));
    _startHint->setAlignment(Qt::AlignCenter);
    _startHint->setObjectName(QStringLiteral("startHint"));

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(_indicator, 0, Qt::AlignHCenter);
    column->addSpacing(QuelmSpacing::md);
    column->addWidget(_status);
    column->addSpacing(QuelmSpacing::xs);
    column->addWidget(_startHint);
    setChild(content);
    setPadding(QMargins(24, 28, 24, 26));
    // Starts idle with the ready text. Because the label is empty until now, this first call also
    // sets and announces it.
    setStatus(QString(), StatusTone::idle);
}

void StatusPanel::setStatus(const QString& text, StatusTone tone)
{
    // The comparison uses the shown text. So setStatus("", busy) while "Ready" is shown changes
    // only the indicator and announces nothing.
    const QString shown = text.isEmpty() ? AppLocalizations::of(*this).ready() : text;
    // Busy, done and failed are read out as they happen: a screen reader's user does not see
    // the line change.
    if (shown != _status->text()) {
        _status->setText(shown);
        quelmAnnounce(_status);
    }
    // The tone is applied even when the text is unchanged, so a tone-only change still swaps the
    // indicator.
    switch (tone) {
    case StatusTone::idle:
        _indicator->setCurrentWidget(_idleBadge);
        break;
    case StatusTone::busy:
        _indicator->setCurrentWidget(_hourglass);
        break;
    case StatusTone::done:
        _indicator->setCurrentWidget(_doneBadge);
        break;
    }
}

void StatusPanel::setStartHint(const QString& screenshotHotKeyLabel, bool shown)
{
    // The text is rebuilt on every call, even when hidden, so a changed shortcut label is already
    // in place when the hint shows again.
    _startHint->setText(AppLocalizations::of(*this).pressShortcutToStart(screenshotHotKeyLabel));
    _startHint->setVisible(shown);
}

QString StatusPanel::statusText() const
{
    return _status->text();
}

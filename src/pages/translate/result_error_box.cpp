/*
 * Shows a failure as a selectable label in the error text colour beside an error icon, inside a
 * rounded box painted with error-tinted outline and fill. Each new message is wrapped in the
 * localized result-error text and announced at the urgent level.
 */
#include "pages/translate/result_error_box.h"

#include "l10n/app_localizations.h"
#include "theme/quelm_announce.h"
#include "theme/quelm_theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

ResultErrorBox::ResultErrorBox(QWidget* parent)
    : QWidget(parent)
    , _text(quelmLabel(QString(), QuelmTextStyle::bodyMedium))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(QuelmSpacing::md, 14, QuelmSpacing::md, 14);
    row->setSpacing(QuelmSpacing::sm);
    auto* icon = new QLabel;
    icon->setPixmap(
        quelmIcon(QuelmIconName::error, quelmColor(QuelmPalette::error)).pixmap(22, 22));
    row->addWidget(icon, 0, Qt::AlignTop);
    QPalette palette = _text->palette();
    palette.setColor(QPalette::WindowText, quelmColor(QuelmPalette::errorText));
    _text->setPalette(palette);
    _text->setFont(quelmFont(15, QFont::DemiBold));
    _text->setMinimumHeight(22);
    // Selectable by mouse so the user can copy the error text.
    _text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    row->addWidget(_text, 1);
}

void ResultErrorBox::setMessage(const QString& message)
{
    // The localized wrapper is applied here, so text() returns the wrapped sentence, not the raw
    // message that was passed in.
    _text->setText(AppLocalizations::of(*this).resultError(message));
    quelmAnnounce(_text, QuelmAnnouncement::urgent);
}

QString ResultErrorBox::text() const
{
    return _text->text();
}

void ResultErrorBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(quelmColor(QuelmPalette::error, 0.28), 1));
    painter.setBrush(quelmColor(QuelmPalette::error, 0.08));
    // Same half-pixel inset as the other rounded boxes, so the 1-pixel outline is not clipped.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 16, 16);
}

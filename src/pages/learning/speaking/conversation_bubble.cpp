/*
 * Shows one conversation turn as a widget with rounded, tinted corners. It holds a selectable text
 * label and, for turns that are not the user's, one red line per correction object plus a speaker
 * button that emits speakRequested with the turn's text. The constructor builds all of the content
 * once from the SpeakingTurn. text() and correctionLines() read the labels back, and paintEvent
 * fills the whole rect with a tint chosen by _user.
 */
#include "pages/learning/speaking/conversation_bubble.h"

#include "l10n/app_localizations.h"
#include "theme/quelm_icon_button.h"
#include "theme/quelm_icons.h"
#include "theme/quelm_palette.h"
#include "theme/quelm_spacing.h"
#include "theme/quelm_text_styles.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {

// Corner radius, used as both the x and the y radius of the rounded rect that paintEvent fills.
constexpr qreal bubbleRadius = 16;
// Opacity given to the warning colour for the user's fill; the partner's highlight fill is
// requested with no opacity argument.
constexpr double userTintOpacity = 0.18;

// Missing keys become empty strings rather than absent values, so correctionLine always receives
// three strings. For example, an object with only "suggestion" yields ("", suggestion, "").
QString correctionText(const Json& correction, const SpeakingTexts& texts)
{
    const auto member = [&](const char* key) { return jsonMemberText(correction, key).value_or(QString()); };
    return texts.correctionLine(member("original"), member("suggestion"), member("explanation"));
}

} // namespace

ConversationBubble::ConversationBubble(const SpeakingTurn& turn, QWidget* parent)
    : QWidget(parent)
    , _user(turn.isUser())
    , _text(quelmLabel(turn.text, QuelmTextStyle::bodyMedium))
{
    const AppLocalizations& texts = AppLocalizations::of(*this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(QuelmSpacing::md, QuelmSpacing::sm, QuelmSpacing::md, QuelmSpacing::sm);
    column->setSpacing(QuelmSpacing::xxs);
    _text->setObjectName(QStringLiteral("bubbleText"));
    _text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QPalette palette = _text->palette();
    palette.setColor(QPalette::WindowText, quelmColor(QuelmPalette::heading));
    _text->setPalette(palette);
    column->addWidget(_text);
    // User turns stop here with no corrections and no speaker button, so their _corrections stays
    // empty and correctionLines() returns an empty list.
    if (_user)
        return;
    // An absent corrections list iterates as empty. Entries that are not JSON objects are skipped,
    // so the number of lines can be smaller than the list.
    for (const Json& correction : turn.corrections.value_or(QList<Json>())) {
        if (!correction.is_object())
            continue;
        QLabel* line = quelmLabel(correctionText(correction, texts), QuelmTextStyle::bodySmall);
        QPalette linePalette = line->palette();
        linePalette.setColor(QPalette::WindowText, quelmColor(QuelmPalette::errorText));
        line->setPalette(linePalette);
        _corrections.append(line);
        column->addWidget(line);
    }
    auto* speaker = new QuelmIconButton(quelmIcon(QuelmIconName::volume), texts.speakReplyTip());
    speaker->setObjectName(QStringLiteral("speakReplyButton"));
    speaker->setColor(quelmColor(QuelmPalette::primary));
    // The text is copied into the lambda, because the turn reference is only valid during
    // construction.
    const QString text = turn.text;
    connect(speaker, &QAbstractButton::clicked, this, [this, text] { emit speakRequested(text); });
    column->addWidget(speaker, 0, Qt::AlignLeft);
}

QString ConversationBubble::text() const
{
    return _text->text();
}

QStringList ConversationBubble::correctionLines() const
{
    QStringList lines;
    for (const QLabel* line : _corrections)
        lines.append(line->text());
    return lines;
}

void ConversationBubble::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), bubbleRadius, bubbleRadius);
    painter.fillPath(shape, _user ? quelmColor(QuelmPalette::warning, userTintOpacity)
                                  : quelmColor(QuelmPalette::highlight));
}

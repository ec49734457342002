/*
 * Builds the first-run guide from the prompt dialog's parts: a translate badge as the header, the
 * body message, a box naming the screenshot shortcut, and one primary button that closes it as
 * accepted. The shortcut label arrives already formatted and is only placed into the localized
 * sentence.
 */
#include "pages/translate/onboarding_dialog.h"

#include "l10n/app_localizations.h"
#include "theme/quelm_theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace {

// The full-width box naming the screenshot shortcut.
class HotKeyBox : public QWidget {
public:
    // The label stretches with factor 1 and wraps, so a long shortcut text makes the box taller
    // while the icon stays pinned to the top.
    explicit HotKeyBox(const QString& text)
    {
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(14, QuelmSpacing::sm, 14, QuelmSpacing::sm);
        row->setSpacing(10);
        auto* icon = new QLabel;
        icon->setPixmap(quelmIcon(QuelmIconName::keyboard, quelmColor(QuelmPalette::primary))
                            .pixmap(QSize(20, 20)));
        row->addWidget(icon, 0, Qt::AlignTop);
        auto* label = new QLabel(text);
        // Plain text, so a shortcut label containing characters such as angle brackets is shown as
        // typed rather than read as rich text.
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setFont(quelmFont(14, QFont::DemiBold));
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, quelmColor(QuelmPalette::primaryDark));
        label->setPalette(palette);
        label->setObjectName(QStringLiteral("hotKeyText"));
        row->addWidget(label, 1);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(quelmColor(QuelmPalette::primary, 0.12), 1));
        painter.setBrush(quelmColor(QuelmPalette::inputFill));
        // The rect is inset by half a pixel so the 1-pixel antialiased outline falls wholly inside
        // the widget instead of being clipped at its edges.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 14, 14);
    }
};

} // namespace

OnboardingDialog::OnboardingDialog(const QString& screenshotHotKeyLabel, QWidget* parent)
    : PromptDialog(false, parent)
{
    const AppLocalizations& texts = AppLocalizations::of(*this);
    setTitle(texts.onboardingTitle());
    setHeader(new QuelmIconBadge(quelmIcon(QuelmIconName::translate),
                                 quelmColor(QuelmPalette::primary), 24, 12));
    addMessage(texts.onboardingBody());
    addContent(new HotKeyBox(texts.screenshotShortcutLabel(screenshotHotKeyLabel)));
    auto* gotIt = new QuelmPrimaryButton(texts.gotIt());
    gotIt->setButtonHeight(48);
    addAction(gotIt, Outcome::accepted);
}

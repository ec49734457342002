/*
 * Shows a word's phonetics followed by the localized name of their scheme, as plain label text.
 * The constructor fixes the font and colour once, and refresh() rebuilds the text whenever the
 * scheme is set or the locale changes.
 */
#include "widgets/phonetic_text.h"

#include "l10n/app_localizations.h"
#include "theme/quelm_palette.h"
#include "theme/quelm_text_styles.h"

#include <QEvent>

PhoneticText::PhoneticText(const QString& phonetic, const QString& scheme, QWidget* parent)
    : PhoneticText(phonetic, scheme, defaultStyle(), parent)
{
}

PhoneticText::PhoneticText(const QString& phonetic, const QString& scheme,
                           const PhoneticTextStyle& style, QWidget* parent)
    : QLabel(parent)
    , _phonetic(phonetic)
    , _scheme(scheme)
{
    setTextFormat(Qt::PlainText);
    setFont(style.font);
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, style.color);
    setPalette(palette);
    refresh();
}

PhoneticTextStyle PhoneticText::defaultStyle()
{
    return {quelmFont(14, QFont::Normal), quelmColor(QuelmPalette::muted)};
}

void PhoneticText::setScheme(const QString& scheme)
{
    _scheme = scheme;
    refresh();
}

void PhoneticText::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    // Only a locale change rebuilds the text, because the scheme name comes from the widget's
    // localizations.
    if (event->type() == QEvent::LocaleChange)
        refresh();
}

void PhoneticText::refresh()
{
    const AppLocalizations& texts = AppLocalizations::of(*this);
    // Only a scheme spelled exactly "pinyin" (case-sensitive) gets the Pinyin name; every other
    // value, an empty one included, is named IPA.
    const QString schemeName = _scheme == QLatin1String("pinyin") ? texts.pinyin() : texts.ipa();
    setText(_phonetic + QStringLiteral("  ·  ") + schemeName);
}

/*
 * Builds the "How it works" column: a section title above a nested widget whose vertical layout
 * holds the guide cards. The QObject itself shows nothing; it keeps the holder widget and the last
 * content it built. setContent rebuilds every card only when the market or either shortcut label
 * differs from the previous call. That gives three fixed cards (screenshot, clipboard, vocabulary)
 * and a fourth that depends on the market. Only the CN-market learning card is tappable, and its
 * tap is forwarded as learnRequested.
 */
#include "pages/translate/guide_section.h"

#include "l10n/app_localizations.h"
#include "theme/quelm_theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

GuideSection::GuideSection(QWidget* parent)
    : QObject(parent)
    , _widget(new QWidget(parent))
    , _cards(new QWidget)
    , _cardLayout(new QVBoxLayout(_cards))
{
    auto* column = new QVBoxLayout(_widget);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new QuelmSectionTitle(AppLocalizations::of(*_widget).howItWorks()));
    _cardLayout->setContentsMargins(0, 0, 0, 0);
    _cardLayout->setSpacing(QuelmSpacing::sm);
    column->addWidget(_cards);
}

void GuideSection::setContent(AppMarket market, const QString& screenshotHotKeyLabel,
                              const QString& clipboardHotKeyLabel)
{
    // _market is an empty optional before the first call, and an empty optional never equals a
    // value, so the first call always builds the cards.
    if (_market == market && _screenshotLabel == screenshotHotKeyLabel
        && _clipboardLabel == clipboardHotKeyLabel)
        return;
    _market = market;
    _screenshotLabel = screenshotHotKeyLabel;
    _clipboardLabel = clipboardHotKeyLabel;
    // Empties the layout one item at a time until takeAt returns null. Deleting each card also
    // drops the learning card's tapped connection.
    while (QLayoutItem* item = _cardLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }

    const AppLocalizations& texts = AppLocalizations::of(*_widget);
    _cardLayout->addWidget(_buildGuideCard(texts.screenshotTranslateDescription(),
                                           screenshotHotKeyLabel, QuelmIconName::crop,
                                           texts.screenshotTranslate(), false));
    _cardLayout->addWidget(_buildGuideCard(texts.clipboardTranslateDescription(),
                                           clipboardHotKeyLabel, QuelmIconName::clipboard,
                                           texts.clipboardTranslate(), false));
    _cardLayout->addWidget(_buildGuideCard(texts.vocabularyDescription(), QString(),
                                           QuelmIconName::bookmark, texts.vocabulary(), false));
    // In the CN market the fourth card is tappable, shows a chevron and leads to learning.
    // Elsewhere it is a plain, untappable card.
    if (MarketConfig::isCN(market)) {
        QuelmCard* learning =
            _buildGuideCard(texts.englishLearningDescription(), QString(), QuelmIconName::school,
                            texts.englishLearning(), true);
        learning->setObjectName(QStringLiteral("learningGuideCard"));
        connect(learning, &QuelmCard::tapped, this, &GuideSection::learnRequested);
        _cardLayout->addWidget(learning);
    } else {
        _cardLayout->addWidget(_buildGuideCard(texts.learnFromRealChineseDescription(), QString(),
                                               QuelmIconName::book, texts.learnFromRealChinese(),
                                               false));
    }
}

QuelmCard* GuideSection::_buildGuideCard(const QString& description, const QString& hotKeyLabel,
                                         QuelmIconName icon, const QString& title,
                                         bool tappable) const
{
    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(14);
    row->addWidget(new QuelmIconBadge(quelmIcon(icon), quelmColor(QuelmPalette::primary), 22, 10),
                   0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(QuelmSpacing::xxs);
    QLabel* titleLabel = quelmLabel(title, QuelmTextStyle::titleMedium);
    // Replaces the title style's font with 16-point bold; word wrap lets a long title break
    // instead of widening the card.
    titleLabel->setFont(quelmFont(16, QFont::Bold));
    titleLabel->setWordWrap(true);
    texts->addWidget(titleLabel);
    texts->addWidget(quelmLabel(description, QuelmTextStyle::bodySmall));
    row->addLayout(texts, 1);
    // A shortcut label takes precedence, so a tappable card with a label would show the chip and
    // no chevron. An empty label on a shortcut card simply shows no chip.
    if (!hotKeyLabel.isEmpty()) {
        auto* chip = new QuelmTag(hotKeyLabel, quelmColor(QuelmPalette::primary));
        chip->setObjectName(QStringLiteral("hotKeyChip"));
        row->addWidget(chip, 0, Qt::AlignVCenter);
    } else if (tappable) {
        auto* chevron = new QLabel;
        chevron->setPixmap(quelmIcon(QuelmIconName::chevronRight, quelmColor(QuelmPalette::muted))
                               .pixmap(QSize(20, 20)));
        row->addWidget(chevron, 0, Qt::AlignVCenter);
    }
    // The card takes the content widget with equal medium padding on every side; only tappable
    // cards react to taps.
    auto* card = new QuelmCard(content);
    card->setPadding(
        QMargins(QuelmSpacing::md, QuelmSpacing::md, QuelmSpacing::md, QuelmSpacing::md));
    card->setTappable(tappable);
    return card;
}

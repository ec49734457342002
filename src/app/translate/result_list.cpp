/*
 * Shows translation results as two groups, phrases above words, each a heading over a column of
 * WordCards, with a gap between the groups shown only when both have content. setWords reconciles
 * each group with the new list, keeping the leading cards whose word is unchanged and rebuilding
 * the rest. The phonetic scheme and the two split sets are stored so that new cards start with the
 * current values. The cards' speak, save and split requests are forwarded as the list's own
 * signals.
 */
#include "app/translate/result_list.h"

#include "app/translate/split_button.h"
#include "app/translate/word_card.h"
#include "l10n/app_localizations.h"
#include "theme/quelm_theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int cardSpacing = 12;
constexpr int groupGap = 12;

QWidget* subHeading(QuelmIconName icon, const QString& title)
{
    auto* heading = new QWidget;
    auto* row = new QHBoxLayout(heading);
    row->setContentsMargins(4, 0, 0, 0);
    row->setSpacing(8);
    auto* iconLabel = new QLabel;
    iconLabel->setPixmap(quelmIcon(icon, quelmColor(QuelmPalette::primary)).pixmap(QSize(18, 18)));
    row->addWidget(iconLabel);
    QLabel* label = quelmLabel(title, QuelmTextStyle::bodyMedium);
    label->setFont(quelmFont(15, QFont::Bold));
    label->setWordWrap(false);
    row->addWidget(label);
    row->addStretch(1);
    return heading;
}

} // namespace

QList<WordCard*> ResultList::Group::cards() const
{
    QList<WordCard*> result;
    // Cards are held through QPointer, so any already deleted are skipped and callers get only
    // live cards.
    for (const QPointer<WordCard>& card : items) {
        if (card)
            result.append(card);
    }
    return result;
}

ResultList::ResultList(QWidget* parent)
    : QObject(parent)
    , _widget(new QWidget(parent))
    , _gap(new QWidget)
{
    const AppLocalizations& texts = AppLocalizations::of(*_widget);
    auto* column = new QVBoxLayout(_widget);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new QuelmSectionTitle(texts.translationHeading()));
    buildGroup(_phrases, QuelmIconName::list, texts.phrases(), column);
    _gap->setFixedHeight(groupGap);
    column->addWidget(_gap);
    buildGroup(_words, QuelmIconName::textFields, texts.words(), column);
}

void ResultList::buildGroup(Group& group, QuelmIconName icon, const QString& title,
                            QVBoxLayout* column)
{
    group.heading = subHeading(icon, title);
    column->addWidget(group.heading);
    column->addSpacing(10);
    group.holder = new QWidget;
    group.layout = new QVBoxLayout(group.holder);
    group.layout->setContentsMargins(0, 0, 0, 0);
    group.layout->setSpacing(cardSpacing);
    column->addWidget(group.holder);
}

void ResultList::setWords(const WordGroups& groups, const QString& phoneticScheme)
{
    // Only a changed scheme walks the existing cards; new cards receive it through their
    // constructor.
    if (phoneticScheme != _scheme) {
        _scheme = phoneticScheme;
        for (WordCard* card : phraseCards() + wordCards())
            card->setPhoneticScheme(_scheme);
    }
    sync(_phrases, groups.phrases, true);
    sync(_words, groups.words, false);
    const bool hasPhrases = !groups.phrases.isEmpty();
    const bool hasWords = !groups.words.isEmpty();
    _phrases.heading->setVisible(hasPhrases);
    _phrases.holder->setVisible(hasPhrases);
    // The gap only separates two visible groups; with words alone, or phrases alone, it stays
    // hidden.
    _gap->setVisible(hasPhrases && hasWords);
    _words.heading->setVisible(hasWords);
    _words.holder->setVisible(hasWords);
}

void ResultList::sync(Group& group, const QList<WordViewModel>& words, bool phrases)
{
    // Keep the cards that still show the same words in the same places.
    qsizetype kept = 0;
    // Example: old A, B, C and new A, B, D keep A and B, delete C and append one new card for D. A
    // null entry also ends the match.
    while (kept < group.items.size() && kept < words.size() && group.items[kept]
           && group.items[kept]->word() == words[kept])
        ++kept;
    // Cards after the first mismatch are all rebuilt, even when a later one still shows the same
    // word.
    while (group.items.size() > kept)
        delete group.items.takeLast().data();
    for (qsizetype index = kept; index < words.size(); ++index) {
        auto* card = new WordCard(words[index], phrases, _scheme);
        // Only cards with a split button take a state, read from the stored sets so a new card
        // matches the splits already in progress or done.
        if (SplitButton* button = card->splitButton())
            button->setSplitState(splitStateOf(card->word().original, _beingSplit, _alreadySplit));
        connect(card, &WordCard::speakRequested, this, &ResultList::speakRequested);
        connect(card, &WordCard::saveRequested, this, &ResultList::saveRequested);
        connect(card, &WordCard::splitRequested, this, &ResultList::splitRequested);
        group.layout->addWidget(card);
        group.items.append(card);
    }
}

void ResultList::setSplitStates(const QSet<QString>& phrasesBeingSplit,
                                const QSet<QString>& phrasesAlreadySplit)
{
    _beingSplit = phrasesBeingSplit;
    _alreadySplit = phrasesAlreadySplit;
    // Only phrase cards carry split buttons here; word cards are left untouched.
    for (WordCard* card : _phrases.cards()) {
        if (card->splitButton())
            card->splitButton()->setSplitState(
                splitStateOf(card->word().original, _beingSplit, _alreadySplit));
    }
}

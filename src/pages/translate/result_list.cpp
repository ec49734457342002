/*
 * Keeps two groups of word cards, phrases then words. Each group has a heading, a holder widget,
 * the cards built so far held by guarded pointers, and the full list of words it should show.
 * setWords keeps each group's matching leading cards, deletes the rest, and then builds the
 * missing ones: eight at once, then six per timer tick until none remain. The phonetic scheme and
 * the split states are stored, so cards built later start with the current values.
 */
#include "pages/translate/result_list.h"

#include "pages/translate/split_button.h"
#include "pages/translate/word_card.h"
#include "l10n/app_localizations.h"
#include "theme/quelm_theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int cardSpacing = 12;
constexpr int groupGap = 12;
// More than a tall window shows; each card takes about half a millisecond to build.
constexpr int cardsAtOnce = 8;
constexpr int cardsPerTurn = 6;

QWidget* subHeading(QuelmIconName icon, const QString& title)
{
    auto* heading = new QWidget;
    auto* row = new QHBoxLayout(heading);
    row->setContentsMargins(QuelmSpacing::xxs, 0, 0, 0);
    row->setSpacing(QuelmSpacing::xs);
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

// A guarded pointer turns null once its card is destroyed elsewhere; such entries are skipped, so
// callers get only live cards.
QList<WordCard*> ResultList::Group::cards() const
{
    QList<WordCard*> result;
    for (const QPointer<WordCard>& card : items) {
        if (card)
            result.append(card);
    }
    return result;
}

ResultList::ResultList(QWidget* parent, WordCard::Actions actions)
    : QObject(parent)
    , _widget(new QWidget(parent))
    , _gap(new QWidget)
    , _actions(actions)
{
    const AppLocalizations& texts = AppLocalizations::of(*_widget);
    auto* column = new QVBoxLayout(_widget);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new QuelmSectionTitle(texts.translationHeading()));
    _phrases.phrases = true;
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
    // Cards already built are updated here; cards built afterwards receive _scheme in their
    // constructor.
    if (phoneticScheme != _scheme) {
        _scheme = phoneticScheme;
        for (WordCard* card : phraseCards() + wordCards())
            card->setPhoneticScheme(_scheme);
    }
    sync(_phrases, groups.phrases);
    sync(_words, groups.words);
    // With 3 phrases and 10 words missing, this builds all 3 phrases and 5 words now, and the
    // other 5 on the next timer tick.
    buildCards(cardsAtOnce);
    const bool hasPhrases = !groups.phrases.isEmpty();
    const bool hasWords = !groups.words.isEmpty();
    _phrases.heading->setVisible(hasPhrases);
    _phrases.holder->setVisible(hasPhrases);
    _gap->setVisible(hasPhrases && hasWords);
    _words.heading->setVisible(hasWords);
    _words.holder->setVisible(hasWords);
}

void ResultList::sync(Group& group, const QList<WordViewModel>& words)
{
    // Keep the cards that still show the same words in the same places.
    qsizetype kept = 0;
    // Stops at the first card that is gone or shows a different word; with old [a, b, c] and new
    // [a, x], only a is kept.
    while (kept < group.items.size() && kept < words.size() && group.items[kept]
           && group.items[kept]->word() == words[kept])
        ++kept;
    // Deleting from the end leaves the kept prefix in place, and a deleted widget drops out of its
    // layout.
    while (group.items.size() > kept)
        delete group.items.takeLast().data();
    // Only the target list is stored here, so items can be shorter than words until buildCards
    // catches up.
    group.words = words;
}

bool ResultList::hasCardsToBuild() const
{
    return _phrases.items.size() < _phrases.words.size()
           || _words.items.size() < _words.words.size();
}

void ResultList::buildCards(int budget)
{
    for (Group* group : {&_phrases, &_words}) {
        // Phrases are filled first: a budget smaller than the number of missing phrases builds no
        // words in this call.
        while (budget > 0 && group->items.size() < group->words.size()) {
            buildCard(*group);
            --budget;
        }
    }
    // The flag stops a second timer when setWords runs again before the pending tick fires; that
    // tick then builds from the updated lists.
    if (!hasCardsToBuild() || _buildScheduled)
        return;
    _buildScheduled = true;
    // A timer rather than a posted call: the frame just asked for is painted first.
    QTimer::singleShot(std::chrono::milliseconds(1), Qt::PreciseTimer, this, [this] {
        _buildScheduled = false;
        buildCards(cardsPerTurn);
    });
}

void ResultList::buildCard(Group& group)
{
    // The next word is the one at the index equal to the number of cards already built, which
    // keeps items and words aligned by position.
    auto* card = new WordCard(group.words[group.items.size()], group.phrases, _scheme, _actions);
    // Made as wide as the cards beside it: a card shown later lays itself out before the list
    // places it, and at its default width that pass would measure every text for nothing.
    card->resize(group.holder->width(), card->height());
    // Takes the split state from the last setSplitStates call, so cards built late still match it.
    if (SplitButton* button = card->splitButton())
        button->setSplitState(splitStateOf(card->word().original, _beingSplit, _alreadySplit));
    connect(card, &WordCard::speakRequested, this, &ResultList::speakRequested);
    connect(card, &WordCard::saveRequested, this, &ResultList::saveRequested);
    connect(card, &WordCard::splitRequested, this, &ResultList::splitRequested);
    group.layout->addWidget(card);
    group.items.append(card);
}

void ResultList::setSplitStates(const QSet<QString>& phrasesBeingSplit,
                                const QSet<QString>& phrasesAlreadySplit)
{
    _beingSplit = phrasesBeingSplit;
    _alreadySplit = phrasesAlreadySplit;
    for (WordCard* card : _phrases.cards()) {
        if (card->splitButton())
            card->splitButton()->setSplitState(
                splitStateOf(card->word().original, _beingSplit, _alreadySplit));
    }
}

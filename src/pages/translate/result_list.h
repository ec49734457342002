#pragma once

#include "pages/translate/translate_page_view_state.h"
#include "pages/translate/word_card.h"
#include "theme/quelm_icons.h"

#include <QList>
#include <QObject>
#include <QPointer>

class QVBoxLayout;
class QWidget;

// The word cards of a result under the heading "Translation": the phrases, then the single
// words, each group under its own sub-heading. Setting the same words again keeps the cards
// (and the scroll position); words appended to a group only add cards.
//
// A long result shows its first cards at once; the others follow a few at a time on the next
// turns of the event loop, so the first screen paints quickly and the window keeps responding.
//
// The cards sit in plain holder widgets so that their shadows can spill over the holders'
// edges; this object manages them and is not a widget itself.
class ResultList : public QObject {
    Q_OBJECT

public:
    // The holder widget starts as a child of `parent`, until a layout takes it. The cards
    // carry `actions`.
    explicit ResultList(QWidget* parent, WordCard::Actions actions = WordCard::Actions::saveAndSplit);

    QWidget* widget() const { return _widget; }
    void setWords(const WordGroups& groups, const QString& phoneticScheme);
    void setSplitStates(const QSet<QString>& phrasesBeingSplit,
                        const QSet<QString>& phrasesAlreadySplit);

    // The cards built so far.
    QList<WordCard*> phraseCards() const { return _phrases.cards(); }
    QList<WordCard*> wordCards() const { return _words.cards(); }
    bool hasCardsToBuild() const;

signals:
    void speakRequested(const QString& original);
    void saveRequested(const WordViewModel& word);
    void splitRequested(const WordViewModel& word);

private:
    struct Group {
        QWidget* heading = nullptr;
        QWidget* holder = nullptr;
        QVBoxLayout* layout = nullptr;
        QList<QPointer<WordCard>> items;
        // What the group shows once every card is built.
        QList<WordViewModel> words;
        bool phrases = false;
        QList<WordCard*> cards() const;
    };

    void buildGroup(Group& group, QuelmIconName icon, const QString& title, QVBoxLayout* column);
    void sync(Group& group, const QList<WordViewModel>& words);
    // Builds up to `budget` missing cards, phrases first; schedules the rest for later.
    void buildCards(int budget);
    void buildCard(Group& group);

    QWidget* _widget;
    QWidget* _gap;
    Group _phrases;
    Group _words;
    QString _scheme;
    WordCard::Actions _actions;
    QSet<QString> _beingSplit;
    QSet<QString> _alreadySplit;
    bool _buildScheduled = false;
};

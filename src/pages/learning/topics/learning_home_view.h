#pragma once

#include "services/learning/learning_topic.h"

#include <QList>
#include <QWidget>
#include <optional>

class QStackedWidget;
class QVBoxLayout;
class TopicCard;

// What the topic list shows.
struct LearningHomeState {
    bool loading = true;
    std::optional<QString> errorText;
    QList<LearningTopic> topics;
    // Changes whenever `topics` is replaced, so the view rebuilds its cards only then.
    int topicsRevision = 0;
    std::optional<qint64> deletingId;
};

// The topic list's body: a spinner while loading, the error with a retry button, the empty
// state with a button to create a topic, or one card per topic.
class LearningHomeView : public QWidget {
    Q_OBJECT

public:
    explicit LearningHomeView(QWidget* parent = nullptr);

    void render(const LearningHomeState& state);
    // The cards built so far: a long list is built a screenful at a time.
    const QList<TopicCard*>& cards() const { return _cards; }
    // The page that shows now: "loading", "error", "empty" or "list".
    QString shownPage() const;
    QWidget* listPage() const { return _listPage; }

signals:
    void retryRequested();
    void createRequested();
    void topicOpened(const LearningTopic& topic);
    void deleteRequested(const LearningTopic& topic);

protected:
    void customEvent(QEvent* event) override;

private:
    QWidget* buildErrorPage();
    QWidget* buildEmptyPage();
    QWidget* buildListPage();
    void fillList(const QList<LearningTopic>& topics);
    // Builds the next few cards of `_listedTopics`, and asks for the rest in a later turn,
    // after the window has painted.
    void addPendingCards();
    void addCard(const LearningTopic& topic);

    QStackedWidget* _pages;
    QWidget* _loadingPage;
    QWidget* _errorPage;
    QWidget* _emptyPage;
    QWidget* _listPage;
    class QLabel* _errorText = nullptr;
    QVBoxLayout* _cardColumn = nullptr;
    QList<TopicCard*> _cards;
    QList<LearningTopic> _listedTopics;
    // Tells a later turn's cards whether the list they belong to still stands.
    int _fillGeneration = 0;
    std::optional<qint64> _deletingId;
    int _shownRevision = -1;
};

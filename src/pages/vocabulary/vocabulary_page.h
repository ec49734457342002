#pragma once

#include "services/vocabulary/cloud_vocab_item.h"
#include "services/vocabulary/vocab_service.h"

#include <QCoro/QCoroTask>

#include <QList>
#include <QWidget>

class AppContext;
class ListStatusStack;
class QuelmIconButton;
class QVBoxLayout;
class VocabCard;

// The signed-in user's saved words from the cloud: each can be heard and deleted. Signed out,
// it asks the user to sign in.
class VocabularyPage : public QWidget {
    Q_OBJECT

public:
    explicit VocabularyPage(AppContext& context, QWidget* parent = nullptr);

    bool isLoading() const { return _loading; }
    const QList<CloudVocabItem>& entries() const { return _entries; }
    QList<VocabCard*> cards() const;
    ListStatusStack& body() const { return *_body; }
    QuelmIconButton& refreshButton() const { return *_refresh; }

    // Loads the list again; the load started last decides what is shown.
    void reload();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QCoro::Task<> _load();
    QCoro::Task<> _remove(qint64 id);
    // Shows the state: the sign-in notice, loading, the empty notice or the cards.
    void _render();
    void _rebuildCards();

    AppContext& _context;
    VocabService _service;
    QuelmIconButton* _refresh;
    QWidget* _cardHolder;
    QVBoxLayout* _cardColumn;
    ListStatusStack* _body;
    QList<CloudVocabItem> _entries;
    bool _loading = true;
    bool _openedOnce = false;
    // Each load takes the next number; an answer for an older number is dropped.
    quint64 _loadGeneration = 0;
};

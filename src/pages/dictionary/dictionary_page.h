#pragma once

#include "app/app_context.h"
#include "services/learning/learning_service.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <optional>

class QAction;
class QLabel;
class QLineEdit;
class QStackedLayout;
class QVBoxLayout;
class QuelmButton;
class LearningCostNote;

// Looks up a word or a sentence in either direction; the server decides which from the text.
// Each lookup is charged at the light learning rate; every entry can be spoken.
class DictionaryPage : public QWidget {
    Q_OBJECT

public:
    explicit DictionaryPage(AppContext& context, QWidget* parent = nullptr);
    ~DictionaryPage() override;

    QLineEdit& queryField() const { return *_query; }
    QuelmButton& lookUpButton() const { return *_lookUp; }
    const QList<DictionaryEntry>& entries() const { return _entries; }
    bool isLoading() const { return _loading; }
    // What the result area shows after a failure; empty otherwise.
    QString errorText() const;
    bool isShowingEmptyState() const;

    QCoro::Task<> _translate();

private:
    void _render();
    void _renderEntries();
    void _renderCost();

    AppContext& _context;
    QPointer<AppContext> _contextAlive;
    LearningService _service;
    QList<DictionaryEntry> _entries;
    QString _direction;
    bool _loading = false;
    std::optional<QString> _error;

    QLineEdit* _query;
    QAction* _clear;
    QuelmButton* _lookUp;
    LearningCostNote* _cost;
    QStackedLayout* _results;
    QLabel* _errorLabel;
    QVBoxLayout* _entryColumn;
    QWidget* _emptyState;
};

#pragma once

#include <QCoro/QCoroTask>

#include <QWidget>

class AppContext;
class HistoryCardDelegate;
class HistoryListModel;
class ListStatusStack;
class QAction;
class QLineEdit;
class QListView;
class QuelmAppBar;
class ThumbnailCache;

// Past translations: the cloud history of a signed-in user, else (or when the cloud cannot be
// reached) the local history, with a search, the detail page of each entry and deletion of
// local entries. Which list it shows is decided anew at every load.
class HistoryPage : public QWidget {
    Q_OBJECT

public:
    // `serverOrigin` is put before the cloud entries' image paths.
    HistoryPage(AppContext& context, QString serverOrigin, QWidget* parent = nullptr);
    ~HistoryPage() override;

    bool isCloudList() const;
    bool isLoading() const { return _loading; }
    const QString& activeQuery() const { return _query; }
    HistoryListModel& model() const { return *_model; }
    QListView& listView() const { return *_list; }
    ListStatusStack& body() const { return *_body; }

    // Loads again with the current query; the load started last decides what is shown.
    void reload();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QCoro::Task<> _load();
    // Shows the local entries matching the query; throws when the history cannot be read.
    QCoro::Task<> _showLocal(quint64 generation, QString query);
    QCoro::Task<> _delete(int row);
    void _open(int row);
    void _submitSearch();
    void _clearSearch();
    void _setLoading(bool loading);
    void _showList();

    AppContext& _context;
    QString _serverOrigin;
    QuelmAppBar* _appBar;
    QLineEdit* _search;
    QAction* _clearAction;
    HistoryListModel* _model;
    ThumbnailCache* _thumbnails;
    HistoryCardDelegate* _delegate;
    QListView* _list;
    ListStatusStack* _body;
    QString _query;
    bool _loading = true;
    bool _loadedOnce = false;
    // Each load takes the next number; an answer for an older number is dropped.
    quint64 _loadGeneration = 0;
};

/*
 * Builds the history screen: an app bar with a refresh button, a search field, and a painted list
 * inside a status stack. The model is filled on first show and on every reload. Each load checks
 * for a stored session, showing the cloud list when one exists and the local list otherwise. A
 * failure falls back to the local list plus a snack bar. After every await, a QPointer and the
 * load generation are checked, so a destroyed page or a newer load drops older answers.
 */
#include "pages/history/history_page.h"

#include "app/app_context.h"
#include "core/async.h"
#include "core/log.h"
#include "l10n/app_localizations.h"
#include "navigation/navigator.h"
#include "pages/history/history_card_delegate.h"
#include "pages/history/history_detail_page.h"
#include "pages/history/history_list_model.h"
#include "pages/history/thumbnail_cache.h"
#include "services/auth/stored_session.h"
#include "services/history/database_service.h"
#include "services/history/history_filter.h"
#include "services/history/history_service.h"
#include "services/net/api_client.h"
#include "services/net/failure_text.h"
#include "theme/quelm_list_icons.h"
#include "theme/quelm_theme.h"
#include "widgets/list_status_stack.h"

#include <QAction>
#include <QCoro/QCoroFuture>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QShortcut>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace {

constexpr int headerHeight = 220;
// More entries than the tallest window shows: they are listed before the rest is read.
constexpr int firstScreenful = 40;

} // namespace

HistoryPage::HistoryPage(AppContext& context, QString serverOrigin, QWidget* parent)
    : QWidget(parent)
    , _context(context)
    , _serverOrigin(std::move(serverOrigin))
    , _search(new QLineEdit)
    , _model(new HistoryListModel(this))
    , _thumbnails(new ThumbnailCache(HistoryCardDelegate::thumbnailSide, this))
    , _delegate(new HistoryCardDelegate(*_thumbnails, this))
    , _list(new QListView)
{
    const AppLocalizations& texts = AppLocalizations::of(*this);
    auto* refresh = new QuelmIconButton(quelmListIcon(QuelmListIcon::refresh), texts.refresh());
    refresh->setObjectName(QStringLiteral("refreshButton"));
    connect(refresh, &QAbstractButton::clicked, this, &HistoryPage::reload);
    _appBar = quelmAppBar(texts.localTranslationHistory(), {refresh});

    _search->setObjectName(QStringLiteral("searchField"));
    _clearAction = quelmInputDecoration(_search, texts.searchHistoryHint(),
                                        quelmIcon(QuelmIconName::search),
                                        quelmIcon(QuelmIconName::close, quelmColor(QuelmPalette::muted)));
    // The clear action stays hidden until a non-empty query is submitted.
    _clearAction->setVisible(false);
    connect(_clearAction, &QAction::triggered, this, &HistoryPage::_clearSearch);
    connect(_search, &QLineEdit::returnPressed, this, &HistoryPage::_submitSearch);

    // Rows are painted, never built: a long history costs no widgets.
    _list->setModel(_model);
    _list->setItemDelegate(_delegate);
    _list->setUniformItemSizes(true);
    _list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    _list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _list->setSelectionMode(QAbstractItemView::NoSelection);
    _list->setFrameShape(QFrame::NoFrame);
    _list->setMouseTracking(true);
    _list->viewport()->setAutoFillBackground(false);
    _list->setAttribute(Qt::WA_TranslucentBackground);
    quelmStyleScrollBars(*_list);
    // Rows have no widgets of their own, so a finished thumbnail repaints the whole viewport.
    connect(_thumbnails, &ThumbnailCache::thumbnailChanged, _list->viewport(),
            qOverload<>(&QWidget::update));
    connect(_delegate, &HistoryCardDelegate::openRequested, this, &HistoryPage::_open);
    // One delete path is shared by the delegate's button and the Delete key; the coroutine is
    // started and not awaited.
    const auto deleteRow = [this](int row) {
        fireAndForget(_delete(row), QStringLiteral("Delete history entry: "));
    };
    connect(_delegate, &HistoryCardDelegate::deleteRequested, this, deleteRow);
    // From the keyboard: arrows move between entries, Enter opens one and Delete removes a
    // local one, as the row's delete button does.
    _list->setAccessibleName(texts.localTranslationHistory());
    connect(_list, &QAbstractItemView::activated, this,
            [this](const QModelIndex& index) { _open(index.row()); });
    // WidgetShortcut fires only while the list has focus, so pressing Delete in the search field
    // never removes an entry.
    auto* deleteKey = new QShortcut(QKeySequence::Delete, _list, nullptr, nullptr,
                                    Qt::WidgetShortcut);
    connect(deleteKey, &QShortcut::activated, this, [this, deleteRow] {
        // Cloud entries are never deleted; _delete also rejects them.
        if (_list->currentIndex().isValid() && !_model->isCloud())
            deleteRow(_list->currentIndex().row());
    });
    _body = new ListStatusStack(_list);

    auto* frame = new QuelmScreenFrame(_appBar, headerHeight);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 4, 0, 0);
    column->setSpacing(8);
    auto* searchRow = new QVBoxLayout;
    searchRow->setContentsMargins(16, 0, 16, 0);
    searchRow->addWidget(_search);
    column->addLayout(searchRow);
    column->addWidget(_body, 1);
    frame->layout()->addWidget(content);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);
}

HistoryPage::~HistoryPage() = default;

bool HistoryPage::isCloudList() const
{
    return _model->isCloud();
}

void HistoryPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Only the first show loads; later shows keep the list as it is until reload.
    if (_loadedOnce)
        return;
    _loadedOnce = true;
    reload();
}

void HistoryPage::reload()
{
    fireAndForget(_load(), QStringLiteral("History load: "));
}

void HistoryPage::_setLoading(bool loading)
{
    _loading = loading;
    // Turning loading off leaves the body as it is; _showList then chooses the notice or the list.
    if (loading)
        _body->showLoading();
}

void HistoryPage::_showList()
{
    const AppLocalizations& texts = AppLocalizations::of(*this);
    _appBar->setTitle(_model->isCloud() ? texts.cloudTranslationHistory()
                                        : texts.localTranslationHistory());
    if (_model->rowCount() == 0)
        _body->showNotice(QuelmIconName::history, texts.noHistoryYet());
    else
        _body->showContent();
}

QCoro::Task<> HistoryPage::_load()
{
    QPointer self = this;
    // Each load takes a new generation. Comparing it after every await lets only the latest load
    // touch the model.
    const quint64 generation = ++_loadGeneration;
    // Copied, so a search submitted during this load does not change the query this load uses.
    const QString query = _query;
    ApiClient& client = _context.apiClient();
    _setLoading(true);

    QString failure;
    try {
        const bool signedIn = co_await hasStoredSession(client.tokenStore());
        if (!self || generation != _loadGeneration)
            co_return;
        if (signedIn) {
            HistoryService service(client);
            CloudHistoryPage page = co_await service.getCloudHistories(query);
            if (!self || generation != _loadGeneration)
                co_return;
            _model->showCloud(std::move(page.records), _serverOrigin);
            _setLoading(false);
            _showList();
        } else {
            co_await _showLocal(generation, query);
        }
        // Success returns here, so the fallback below runs only after a caught exception.
        co_return;
    } catch (const std::exception& error) {
        failure = failureTextForm(error);
    }
    if (!self || generation != _loadGeneration)
        co_return;
    // The cloud (or the first local read) failed: the local list stands in, with a notice.
    try {
        co_await _showLocal(generation, query);
    } catch (const std::exception& error) {
        debugLog(QStringLiteral("History list: ") + QString::fromUtf8(error.what()));
        if (!self || generation != _loadGeneration)
            co_return;
        // When even the local history cannot be read, an empty local list brings up the no-history
        // notice.
        _model->showLocal({});
        _setLoading(false);
        _showList();
    }
    if (!self || generation != _loadGeneration)
        co_return;
    // The snack bar reports the first failure and appears whether or not the local fallback
    // succeeded.
    quelmPlainSnackBar(this, AppLocalizations::of(*this).couldNotLoadCloudHistory(failure));
}

QCoro::Task<> HistoryPage::_showLocal(quint64 generation, QString query)
{
    QPointer self = this;
    DatabaseService& database = _context.database();
    if (query.isEmpty()) {
        // The newest entries are listed at once, however long the history; the rest follows.
        QList<HistoryItem> newest = co_await database.getNewestHistories(firstScreenful);
        if (!self || generation != _loadGeneration)
            co_return;
        // The first 40 entries become visible while _loading stays true; it is cleared only after
        // the full read below.
        _model->showLocal(std::move(newest));
        _showList();
    }
    // The full history is read in both cases: a search filters it, and an empty query extends the
    // first screenful.
    QList<HistoryItem> items = co_await database.getHistories();
    if (!self || generation != _loadGeneration)
        co_return;
    if (query.isEmpty()) {
        // If an entry was added between the two reads, the full list no longer starts with the
        // shown rows and the model resets instead.
        _model->extendLocal(std::move(items));
    } else {
        // Searching a long history takes a while: it runs beside the user-interface thread.
        QList<HistoryItem> shown = co_await QtConcurrent::run(filterLocalHistory, items, query);
        if (!self || generation != _loadGeneration)
            co_return;
        _model->showLocal(std::move(shown));
    }
    _setLoading(false);
    _showList();
}

QCoro::Task<> HistoryPage::_delete(int row)
{
    // The row is checked against the current model, because the list may have changed since the
    // request was made.
    if (_model->isCloud() || row < 0 || row >= _model->rowCount())
        co_return;
    const std::optional<qint64> id = _model->localAt(row).id();
    // An entry without an id is left alone.
    if (!id)
        co_return;
    QPointer self = this;
    co_await _context.database().deleteHistory(*id);
    if (!self)
        co_return;
    // Reloading, rather than removing one row, makes the list match the database and decides anew
    // between cloud and local.
    reload();
}

void HistoryPage::_open(int row)
{
    if (row < 0 || row >= _model->rowCount())
        return;
    Navigator* navigator = Navigator::of(this);
    // Without a navigator, opening does nothing.
    if (!navigator)
        return;
    if (!_model->isCloud()) {
        navigator->open(new HistoryDetailPage(_context, HistoryDetailPage::local(_model->localAt(row))));
        return;
    }
    navigator->open(new HistoryDetailPage(
        _context, HistoryDetailPage::cloud(_model->cloudAt(row), _model->cloudImageUrl(row))));
}

void HistoryPage::_submitSearch()
{
    // Trimming makes a whitespace-only search count as empty, so the unfiltered local history is
    // listed.
    _query = _search->text().trimmed();
    _clearAction->setVisible(!_query.isEmpty());
    reload();
}

void HistoryPage::_clearSearch()
{
    _search->clear();
    _query.clear();
    _clearAction->setVisible(false);
    reload();
}

/*
 * Shows the signed-in user's saved words as cards in a scroll area, wrapped by a ListStatusStack
 * that shows a notice, a loading state or the cards. _render picks that state from the sign-in
 * status, _loading and _entries. _load fetches the list, stores the records, rebuilds the cards
 * and renders again. The first show sets up speech and starts the first load. The refresh button
 * starts later loads, and so does each successful card delete through _remove. A generation
 * counter lets only the most recently started load change the page.
 */
#include "pages/vocabulary/vocabulary_page.h"

#include "app/app_context.h"
#include "core/async.h"
#include "l10n/app_localizations.h"
#include "pages/vocabulary/vocab_card.h"
#include "platform/tts_config.h"
#include "providers/system_config_provider.h"
#include "providers/user_provider.h"
#include "services/net/failure_text.h"
#include "theme/quelm_list_icons.h"
#include "theme/quelm_scroll_area.h"
#include "theme/quelm_theme.h"
#include "widgets/list_status_stack.h"

#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int headerHeight = 220;

} // namespace

VocabularyPage::VocabularyPage(AppContext& context, QWidget* parent)
    : QWidget(parent)
    , _context(context)
    , _service(context.apiClient())
    , _refresh(new QuelmIconButton(quelmListIcon(QuelmListIcon::refresh),
                                   AppLocalizations::of(*this).refresh()))
    , _cardHolder(new QWidget)
    , _cardColumn(new QVBoxLayout(_cardHolder))
{
    _refresh->setObjectName(QStringLiteral("refreshButton"));
    connect(_refresh, &QAbstractButton::clicked, this, &VocabularyPage::reload);

    _cardColumn->setContentsMargins(16, 8, 16, 24);
    _cardColumn->setSpacing(12);
    // The stretch stays last, and _rebuildCards inserts cards ahead of it, so the cards pack at
    // the top of the column.
    _cardColumn->addStretch(1);
    _body = new ListStatusStack(quelmScrollArea(_cardHolder));

    auto* frame = new QuelmScreenFrame(
        quelmAppBar(AppLocalizations::of(*this).vocabularyCloud(), {_refresh}), headerHeight);
    frame->layout()->addWidget(_body);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);

    // Signing in or out changes what the page shows without fetching anything.
    connect(&_context.userProvider(), &UserProvider::changed, this, &VocabularyPage::_render);
    _render();
}

QList<VocabCard*> VocabularyPage::cards() const
{
    return _cardHolder->findChildren<VocabCard*>();
}

void VocabularyPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Speech setup and the first load happen on the first show, not at construction, so a page
    // that is never shown fetches nothing.
    if (_openedOnce)
        return;
    _openedOnce = true;
    configureQuelmTts(_context.speech());
    reload();
}

void VocabularyPage::reload()
{
    fireAndForget(_load(), QStringLiteral("Vocabulary load: "));
}

void VocabularyPage::_render()
{
    const AppLocalizations& texts = AppLocalizations::of(*this);
    const bool signedIn = _context.userProvider().isLoggedIn();
    _refresh->setVisible(signedIn);
    // The order decides priority: signed out beats loading, and loading beats an empty list.
    // Because _loading starts true, a signed-in user sees loading until the first load ends.
    if (!signedIn)
        _body->showNotice(QuelmIconName::lock, texts.signInToUseVocabulary());
    else if (_loading)
        _body->showLoading();
    else if (_entries.isEmpty())
        _body->showNotice(QuelmIconName::book, texts.noSavedWordsYet());
    else
        _body->showContent();
}

void VocabularyPage::_rebuildCards()
{
    // Deleting a card also takes it out of _cardColumn, so only the stretch remains before the new
    // cards go in.
    for (VocabCard* card : cards())
        delete card;
    const QString scheme = _context.systemConfigProvider().phoneticScheme();
    int position = 0;
    for (const CloudVocabItem& entry : std::as_const(_entries)) {
        auto* card = new VocabCard(entry, scheme);
        connect(card, &VocabCard::speakRequested, this,
                [this](const QString& word) { speakQuelm(_context.speech(), word); });
        connect(card, &VocabCard::deleteRequested, this, [this](qint64 id) {
            fireAndForget(_remove(id), QStringLiteral("Vocabulary remove: "));
        });
        // Positions count up from 0, so the cards keep the order of _entries and stay above the
        // stretch.
        _cardColumn->insertWidget(position++, card);
    }
}

QCoro::Task<> VocabularyPage::_load()
{
    QPointer self = this;
    // Example: load A takes generation 1, then a refresh starts load B with 2. If A answers after
    // that, 1 != 2 and its answer is dropped, so only B sets _entries.
    const quint64 generation = ++_loadGeneration;
    _loading = true;
    _render();
    QString failure;
    try {
        CloudVocabPage page = co_await _service.getVocabList();
        // The page may have been destroyed during the await, or a newer load may have started.
        if (!self || generation != _loadGeneration)
            co_return;
        _entries = std::move(page.records);
        _loading = false;
        _rebuildCards();
        _render();
        co_return;
    } catch (const std::exception& error) {
        failure = failureTextForm(error);
    }
    // A failed load that has been superseded shows no snack bar and leaves _loading to the newer
    // load.
    if (!self || generation != _loadGeneration)
        co_return;
    // The list keeps what it showed before.
    _loading = false;
    _render();
    quelmPlainSnackBar(this, AppLocalizations::of(*this).couldNotLoadVocabulary(failure));
}

QCoro::Task<> VocabularyPage::_remove(qint64 id)
{
    QPointer self = this;
    QString failure;
    try {
        co_await _service.removeVocab(id);
        // After a delete the whole list is fetched again rather than one card being removed, so
        // the cards match the server's list.
        if (!self)
            co_return;
        reload();
        co_return;
    } catch (const std::exception& error) {
        failure = failureTextForm(error);
    }
    if (!self)
        co_return;
    // On failure nothing is reloaded and the card stays where it was.
    quelmPlainSnackBar(this, AppLocalizations::of(*this).couldNotDelete(failure));
}

/*
 * Implements the dictionary page: a query field with a clear action, a look-up button, a cost note
 * and a stacked result area. The stack holds an error label, a scrolling list of entry cards and
 * an empty state. Enter or the button starts _translate, which calls the dictionary service,
 * rebuilds the cards through _renderEntries and refreshes the credit balance. _render then picks
 * the stack page, placeholder, clear icon and busy state from _loading, _error, _entries and
 * _direction. Each state change is followed by a _render call, so new state must be set before
 * _render runs. The cost note is redrawn whenever SystemConfigProvider emits changed.
 */
#include "pages/dictionary/dictionary_page.h"

#include "app/app_context.h"
#include "app/credit_prompt_flow.h"
#include "config/market_config.h"
#include "core/async.h"
#include "l10n/app_localizations.h"
#include "pages/dictionary/dictionary_entry_card.h"
#include "platform/tts_config.h"
#include "providers/system_config_provider.h"
#include "theme/quelm_app_bar.h"
#include "theme/quelm_icons.h"
#include "theme/quelm_input_decoration.h"
#include "theme/quelm_palette.h"
#include "theme/quelm_primary_button.h"
#include "theme/quelm_scroll_area.h"
#include "theme/quelm_spacing.h"
#include "theme/quelm_text_styles.h"
#include "widgets/credit_prompt.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {

constexpr int lookUpHeight = 54;
constexpr int emptyIconSize = 72;
constexpr double emptyIconOpacity = 0.3;

// Returns an empty list when "words" is missing or not an array; each element is passed to
// DictionaryEntry::fromJson as it is.
QList<DictionaryEntry> entriesOf(const Json& data)
{
    QList<DictionaryEntry> entries;
    const auto words = data.find("words");
    if (words == data.end() || !words->is_array())
        return entries;
    for (const Json& word : *words)
        entries.append(DictionaryEntry::fromJson(word));
    return entries;
}

// Falls back to "en2cn" when "direction" is missing or not a string; _render gives the Chinese
// hint only for exactly "cn2en", so any other value gets the default hint.
QString directionOf(const Json& data)
{
    const auto direction = data.find("direction");
    if (direction == data.end() || !direction->is_string())
        return QStringLiteral("en2cn");
    return QString::fromStdString(direction->get<std::string>());
}

} // namespace

DictionaryPage::DictionaryPage(AppContext& context, QWidget* parent)
    : QWidget(parent)
    , _context(context)
    , _contextAlive(&context)
    , _service(context.apiClient())
    , _direction(MarketConfig::defaultDictionaryDirection())
    , _query(new QLineEdit)
    , _lookUp(new QuelmPrimaryButton(AppLocalizations::of(*this).dictionaryLookUp()))
    , _cost(new LearningCostNote(QString()))
    , _results(new QStackedLayout)
    , _errorLabel(quelmLabel(QString(), QuelmTextStyle::bodyMedium))
    , _entryColumn(new QVBoxLayout)
    , _emptyState(new QWidget)
{
    const AppLocalizations& texts = AppLocalizations::of(*this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(quelmAppBar(texts.dictionary()));

    auto* body = new QVBoxLayout;
    body->setContentsMargins(QuelmSpacing::lg, QuelmSpacing::xs, QuelmSpacing::lg, 0);
    body->setSpacing(QuelmSpacing::sm);
    auto* row = new QHBoxLayout;
    _query->setObjectName(QStringLiteral("dictionaryQuery"));
    // The returned action is the trailing clear icon; _render shows it only while the field has
    // text.
    _clear = quelmInputDecoration(_query, QString(), quelmIcon(QuelmIconName::search),
                                  quelmIcon(QuelmIconName::close, QColor::fromRgba(QuelmPalette::muted)));
    connect(_clear, &QAction::triggered, _query, &QLineEdit::clear);
    // Every edit re-renders so the clear icon appears and disappears with the text.
    connect(_query, &QLineEdit::textChanged, this, &DictionaryPage::_render);
    // Enter and the button start the same lookup; the _loading check in _translate drops a second
    // one while the first runs.
    connect(_query, &QLineEdit::returnPressed, this,
            [this] { fireAndForget(_translate(), QStringLiteral("Dictionary lookup failed: ")); });
    row->addWidget(_query, 1);
    _lookUp->setObjectName(QStringLiteral("lookUpButton"));
    _lookUp->setButtonHeight(lookUpHeight);
    connect(_lookUp, &QAbstractButton::clicked, this,
            [this] { fireAndForget(_translate(), QStringLiteral("Dictionary lookup failed: ")); });
    row->addWidget(_lookUp);
    body->addLayout(row);
    body->addWidget(_cost);

    _errorLabel->setObjectName(QStringLiteral("dictionaryError"));
    _errorLabel->setAlignment(Qt::AlignCenter);
    _errorLabel->setWordWrap(true);
    QPalette errorPalette = _errorLabel->palette();
    errorPalette.setColor(QPalette::WindowText, QColor::fromRgba(QuelmPalette::error));
    _errorLabel->setPalette(errorPalette);
    // The order of addWidget sets the stack indices: error 0, list 1, empty state 2. _render
    // relies on index 1 being the list.
    _results->addWidget(_errorLabel);

    auto* list = new QWidget;
    auto* listColumn = new QVBoxLayout(list);
    listColumn->setContentsMargins(0, QuelmSpacing::xs, 0, QuelmSpacing::lg);
    listColumn->addLayout(_entryColumn);
    listColumn->addStretch(1);
    _results->addWidget(quelmScrollArea(list));

    auto* emptyColumn = new QVBoxLayout(_emptyState);
    auto* icon = new QLabel;
    icon->setPixmap(quelmIcon(QuelmIconName::translate, quelmColor(QuelmPalette::muted, emptyIconOpacity))
                        .pixmap(emptyIconSize, emptyIconSize));
    emptyColumn->addStretch(1);
    emptyColumn->addWidget(icon, 0, Qt::AlignHCenter);
    auto* emptyText = quelmLabel(texts.dictionaryEmptyState(), QuelmTextStyle::bodyMedium);
    emptyText->setAlignment(Qt::AlignCenter);
    emptyColumn->addWidget(emptyText);
    // Stretch 1 above and 2 below puts the icon and text a little above the centre.
    emptyColumn->addStretch(2);
    _results->addWidget(_emptyState);
    body->addLayout(_results, 1);
    layout->addLayout(body, 1);

    // Speech is set up with defaults here; _translate sets it up again with the server's TTS
    // locale before each lookup.
    configureQuelmTts(_context.speech());
    SystemConfigProvider& config = _context.systemConfigProvider();
    connect(&config, &SystemConfigProvider::changed, this, &DictionaryPage::_renderCost);
    // Both are run once so the cost note and the first result page are right before any signal
    // arrives.
    _renderCost();
    _render();
    setFocusProxy(_query);
}

DictionaryPage::~DictionaryPage()
{
    // At shut-down the app context (and its speech) can go before the window's pages.
    if (_contextAlive)
        _context.speech().stop();
}

QCoro::Task<> DictionaryPage::_translate()
{
    // A query that is empty after trimming, or a lookup that is already running, returns without a
    // request.
    const QString query = _query->text().trimmed();
    if (query.isEmpty() || _loading)
        co_return;
    // The old results are cleared and rendered before the await. With _loading set, _render shows
    // the now empty list page and the button shows busy.
    _loading = true;
    _error.reset();
    _entries.clear();
    _renderEntries();
    _render();
    // Checked after each suspension: the page may have been destroyed during the request, and
    // touching members then would reach freed memory.
    QPointer self = this;
    try {
        configureQuelmTts(_context.speech(), _context.systemConfigProvider().ttsLocale());
        const Json data = co_await _service.dictionary(query);
        if (!self)
            co_return;
        // The direction comes from the response, so the placeholder changes to match the language
        // the server detected.
        _direction = directionOf(data);
        _entries = entriesOf(data);
        _renderEntries();
        _render();
        // The credit balance is refreshed only after a successful lookup.
        refreshCreditBalance(*this);
    } catch (const std::exception& failure) {
        if (!self)
            co_return;
        // The failure becomes display text; the entries stay empty, so _render shows the error
        // page.
        _error = presentLearningFailure(*this, failure);
    }
    // Reached on both the success and the failure path, but not when the page is gone.
    _loading = false;
    _render();
}

void DictionaryPage::_renderEntries()
{
    // takeAt(0) runs until the layout is empty. Each card widget is deleted, which also drops its
    // connections, and each layout item is deleted separately because takeAt hands it back to the
    // caller.
    while (QLayoutItem* item = _entryColumn->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // The phonetic scheme is read at render time; a later config change does not redraw cards
    // already shown.
    const QString scheme = _context.systemConfigProvider().phoneticScheme();
    for (const DictionaryEntry& entry : std::as_const(_entries)) {
        auto* card = new DictionaryEntryCard(entry, scheme);
        connect(card, &DictionaryEntryCard::speakRequested, this,
                [this](const QString& word) { speakQuelm(_context.speech(), word); });
        _entryColumn->addWidget(card);
    }
}

void DictionaryPage::_renderCost()
{
    const SystemConfigProvider& config = _context.systemConfigProvider();
    // The cost uses the light learning rate, cast to int for display.
    _cost->setText(creditCostText(*this, int(config.learningCostLight()), config.creditDisplayName()));
}

void DictionaryPage::_render()
{
    const AppLocalizations& texts = AppLocalizations::of(*this);
    _query->setPlaceholderText(_direction == QStringLiteral("cn2en") ? texts.dictionaryChineseHint()
                                                                    : texts.dictionaryHint());
    _query->setAccessibleName(_query->placeholderText());
    _clear->setVisible(!_query->text().isEmpty());
    _lookUp->setBusy(_loading);
    // Priority: an error wins, then the list while there are entries or a lookup runs, else the
    // empty state. For example, a first lookup in flight shows the empty list, not the empty
    // state.
    if (_error) {
        _errorLabel->setText(texts.dictionaryFailure(*_error));
        _results->setCurrentWidget(_errorLabel);
    } else if (!_entries.isEmpty() || _loading) {
        _results->setCurrentIndex(1);
    } else {
        _results->setCurrentWidget(_emptyState);
    }
}

QString DictionaryPage::errorText() const
{
    // The label keeps its old text after _error is cleared, so its text is returned only while an
    // error is set.
    return _error ? _errorLabel->text() : QString();
}

bool DictionaryPage::isShowingEmptyState() const
{
    return _results->currentWidget() == _emptyState;
}

/*
 * Builds the settings page from four cards (shortcuts, word filter, translation detail and legal)
 * and rebuilds all of them whenever the settings, system config or user provider changes, or the
 * hotkeys finish loading. Radio choices are written straight to the settings provider, whose
 * change signal then triggers the rebuild. Hotkey, export and deletion actions run as detached
 * coroutines that check a QPointer to this page after their awaits and report through snack bars.
 */
#include "pages/settings/settings_page.h"

#include "app/app_context.h"
#include "config/market_config.h"
#include "core/async.h"
#include "hotkeys/hotkey_prefs.h"
#include "hotkeys/hotkey_prefs_store.h"
#include "l10n/app_localizations.h"
#include "navigation/navigator.h"
#include "pages/account/account_panel.h"
#include "pages/privacy/deletion_request_dialog.h"
#include "pages/settings/settings_radio_row.h"
#include "pages/settings/shortcut_row.h"
#include "providers/settings_provider.h"
#include "providers/system_config_provider.h"
#include "providers/user_provider.h"
#include "services/net/failure_text.h"
#include "services/privacy/privacy_export.h"
#include "services/privacy/privacy_service.h"
#include "services/support/support_email.h"
#include "services/system/system_config.h"
#include "theme/quelm_palette.h"
#include "theme/quelm_artwork_icon.h"
#include "theme/quelm_settings_colors.h"
#include "theme/quelm_snack_bar.h"
#include "widgets/contact_support_tiles.h"
#include "widgets/legal_policy_links.h"
#include "widgets/list_tile.h"
#include "widgets/row_divider.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int headerHeight = 280;
constexpr int sideMargin = 20;
constexpr int listPadding = 16;
constexpr int sectionGap = 32;
constexpr int endGap = 40;
constexpr qreal cardRadius = 20;
constexpr int rowIndent = 64;
constexpr int legalIndent = 16;

// A 4-pixel left inset and 12 pixels below separate each heading from its card.
QWidget* sectionTitle(const QString& text)
{
    QLabel* label = accountLabel(text, 17, QFont::Bold, QuelmPalette::inkStrong);
    label->setContentsMargins(4, 0, 0, 12);
    return label;
}

// Cards get only vertical padding, so rows and dividers reach the card's side edges.
AccountPanel* card(int padding)
{
    return new AccountPanel(cardRadius, QMargins(0, padding, 0, padding));
}

// One radio row of a choice card. Its value is both the setting it stores and the suffix of the
// row's object name.
struct Choice {
    const char* value;
    const char* artwork;
    QRgb color;
    QString title;
    QString subtitle;
};

// A card of radio rows for one setting: choosing a row hands its value to `choose`.
template<typename Choose>
QWidget* choiceCard(const char* name, const QString& selected, const QList<Choice>& choices,
                    QObject* context, Choose choose)
{
    AccountPanel* panel = card(0);
    panel->setObjectName(QLatin1String(name));
    for (const Choice& choice : choices) {
        // Dividers go only between rows, found by comparing addresses with the first element. With
        // two choices the column holds row, divider, row.
        if (&choice != &choices.constFirst())
            panel->column()->addWidget(rowDivider(rowIndent));
        auto* row = new SettingsRadioRow(QLatin1String(choice.value), choice.artwork, choice.color,
                                         choice.title, choice.subtitle);
        // For example, the simple row of the filter card is named filterLevel_simple.
        row->setObjectName(QLatin1String(name) + QLatin1Char('_') + QLatin1String(choice.value));
        // Only the row whose value equals the stored one is selected; an unknown stored value
        // leaves every row unselected.
        row->setSelected(selected == QLatin1String(choice.value));
        // The connection has context as its receiver, so it ends when that object is destroyed.
        QObject::connect(row, &SettingsRadioRow::chosen, context, choose);
        panel->column()->addWidget(row);
    }
    return panel;
}

} // namespace

SettingsPage::SettingsPage(AppContext& context, HotKeyUpdate updateScreenshot,
                           HotKeyUpdate updateClipboard, QWidget* parent)
    : AccountScreen(headerHeight, parent)
    , _context(context)
    , _updateScreenshot(std::move(updateScreenshot))
    , _updateClipboard(std::move(updateClipboard))
{
    setTitle(AppLocalizations::of(*this).settings());
    connect(&context.settingsProvider(), &SettingsProvider::changed, this, &SettingsPage::_render);
    connect(&context.systemConfigProvider(), &SystemConfigProvider::changed, this,
            &SettingsPage::_render);
    connect(&context.userProvider(), &UserProvider::changed, this, &SettingsPage::_render);
    // The first render happens with both hotkeys unknown, so the shortcut rows show no text until
    // loading finishes.
    _render();
    fireAndForget(_loadHotKeys(), QStringLiteral("Load hotkeys error: "));
}

// Loads both hotkeys in turn, checking after each await that the page still exists. Only then are
// both members assigned together, so no render ever sees one loaded and the other not.
QCoro::Task<> SettingsPage::_loadHotKeys()
{
    QPointer self = this;
    HotKey screenshot = co_await loadScreenshotHotKey(_context.preferences());
    if (!self)
        co_return;
    HotKey clipboard = co_await loadClipboardHotKey(_context.preferences());
    if (!self)
        co_return;
    _screenshotHotKey = std::move(screenshot);
    _clipboardHotKey = std::move(clipboard);
    _render();
}

// Every call builds fresh content and hands it to setContent, instead of updating the existing
// cards.
void SettingsPage::_render()
{
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(sideMargin, listPadding, sideMargin, listPadding);
    column->setSpacing(0);
    const AppLocalizations& texts = AppLocalizations::of(*this);
    // The order here is the order on screen.
    const std::pair<QString, QWidget*> sections[] = {
        {texts.shortcuts(), _shortcutsCard()},
        {texts.wordFilter(), _filterCard()},
        {texts.translationDetailLevel(), _detailCard()},
        {texts.legal(), _legalCard()},
    };
    for (const auto& [title, sectionCard] : sections) {
        // Gaps go only between sections: the column is empty before the first title.
        if (column->count() > 0)
            column->addSpacing(sectionGap);
        column->addWidget(sectionTitle(title));
        column->addWidget(sectionCard);
    }
    column->addSpacing(endGap);
    column->addStretch(1);
    setContent(content);
}

QWidget* SettingsPage::_shortcutsCard()
{
    const AppLocalizations& texts = AppLocalizations::of(*this);
    AccountPanel* panel = card(8);
    panel->setObjectName(QStringLiteral("shortcuts"));
    // hotKey refers to the page's member, so each row shows the value held at this render.
    const struct {
        HotKeyKind kind;
        const char* name;
        const char* artwork;
        QRgb color;
        QString title;
        const std::optional<HotKey>& hotKey;
    } rows[] = {
        {HotKeyKind::screenshot, "screenshotShortcut", QuelmArtwork::crop,
         QuelmSettingsColors::screenshotShortcut, texts.screenshotTranslate(), _screenshotHotKey},
        {HotKeyKind::clipboard, "clipboardShortcut", QuelmArtwork::clipboard,
         QuelmSettingsColors::clipboardShortcut, texts.clipboardTranslate(), _clipboardHotKey},
    };
    for (const auto& entry : rows) {
        // The divider goes before the clipboard row, which follows the screenshot row.
        if (entry.kind == HotKeyKind::clipboard)
            panel->column()->addWidget(rowDivider(rowIndent));
        auto* row = new ShortcutRow(entry.artwork, entry.color, entry.title);
        row->setObjectName(QLatin1String(entry.name));
        // A hotkey that is not loaded yet leaves the row without shortcut text.
        if (entry.hotKey)
            row->setShortcutText(formatHotKey(*entry.hotKey));
        // The kind is copied for the lambda, since entry does not outlive the loop.
        const HotKeyKind kind = entry.kind;
        connect(row, &ShortcutRow::changeRequested, this, [this, kind] {
            fireAndForget(_showHotKeyDialog(kind), QStringLiteral("Hotkey dialog error: "));
        });
        panel->column()->addWidget(row);
    }
    return panel;
}

QWidget* SettingsPage::_filterCard()
{
    const AppLocalizations& texts = AppLocalizations::of(*this);
    SettingsProvider& settings = _context.settingsProvider();
    // The second row's subtitle depends on the market: Chinese particles for the US, English
    // stopwords elsewhere.
    return choiceCard(
        "filterLevel", settings.filterLevel(),
        {{"none", QuelmArtwork::infinity, QuelmSettingsColors::allWords, texts.translateAllWords(),
          texts.translateFullSelection()},
         {"simple", QuelmArtwork::filter, QuelmSettingsColors::skipCommonWords,
          texts.skipCommonWords(),
          MarketConfig::isUS() ? texts.skipChineseParticles() : texts.skipEnglishStopwords()}},
        &settings, [&settings](const QString& value) { settings.setFilterLevel(value); });
}

QWidget* SettingsPage::_detailCard()
{
    const AppLocalizations& texts = AppLocalizations::of(*this);
    SettingsProvider& settings = _context.settingsProvider();
    const SystemConfigProvider& config = _context.systemConfigProvider();
    // Until the config is loaded, the prices come from default CreditRules. The config provider's
    // change signal then re-renders them.
    const CreditRules rules = config.config() ? config.config()->creditRules : CreditRules();
    // Low and medium both state costNormal; only high states costHigh.
    const int standard = int(rules.costNormal);
    const QString credits = config.creditDisplayName();
    return choiceCard(
        "detailLevel", settings.detailLevel(),
        {{"low", QuelmArtwork::bolt, QuelmSettingsColors::basicDetail, texts.basicTranslation(),
          texts.basicTranslationSubtitle(standard, credits)},
         {"medium", QuelmArtwork::book, QuelmSettingsColors::mediumDetail,
          texts.pinyinAndPartOfSpeech(), texts.pinyinAndPartOfSpeechSubtitle(standard, credits)},
         {"high", QuelmArtwork::sparkles, QuelmSettingsColors::highDetail,
          texts.pinyinPartOfSpeechAndExamples(),
          texts.pinyinPartOfSpeechAndExamplesSubtitle(int(rules.costHigh), credits)}},
        &settings, [&settings](const QString& value) { settings.setDetailLevel(value); });
}

QWidget* SettingsPage::_legalCard()
{
    const AppLocalizations& texts = AppLocalizations::of(*this);
    // Both subtitles reflect sign-in at render time, and a change of user re-renders them.
    const bool signedIn = _context.userProvider().isLoggedIn();
    AccountPanel* panel = card(0);
    panel->setObjectName(QStringLiteral("legal"));
    const LegalPolicyAddresses policies =
        LegalPolicyAddresses::from(_context.systemConfigProvider().config());
    // The policy links and their divider appear only when at least one policy address is
    // available.
    if (LegalPolicyLinks::hasAny(policies)) {
        panel->column()->addWidget(new LegalPolicyLinks(policies));
        panel->column()->addWidget(rowDivider(legalIndent));
    }

    auto* exportRow = new ListTile(texts.downloadMyData());
    exportRow->setObjectName(QStringLiteral("exportData"));
    exportRow->setSubtitle(signedIn ? texts.downloadMyDataSubtitle()
                                    : texts.downloadMyDataSignedOut());
    connect(exportRow, &QAbstractButton::clicked, this, [this] {
        // The row is clickable even when signed out, so sign-in is checked again at click time.
        if (_context.userProvider().isLoggedIn())
            fireAndForget(_exportMyData(), QStringLiteral("Export error: "));
    });
    panel->column()->addWidget(exportRow);
    panel->column()->addWidget(rowDivider(legalIndent));

    auto* deletionRow = new ListTile(texts.requestDataDeletion());
    deletionRow->setObjectName(QStringLiteral("requestDeletion"));
    deletionRow->setSubtitle(signedIn ? texts.requestDataDeletionSubtitle(_supportAddress())
                                      : texts.requestDataDeletionSignedOut());
    connect(deletionRow, &QAbstractButton::clicked, this, [this] {
        if (_context.userProvider().isLoggedIn())
            fireAndForget(_confirmDeletionRequest(), QStringLiteral("Deletion request error: "));
    });
    panel->column()->addWidget(deletionRow);
    panel->column()->addWidget(rowDivider(legalIndent));

    panel->column()->addWidget(new ContactSupportTiles(_context));
    return panel;
}

QString SettingsPage::_supportAddress() const
{
    const QString configured = resolveSupportEmail(_context.systemConfigProvider());
    // An empty configured address falls back to placeholderSupportEmail.
    return configured.isEmpty() ? QString::fromLatin1(placeholderSupportEmail) : configured;
}

QCoro::Task<> SettingsPage::_showHotKeyDialog(HotKeyKind kind)
{
    const bool screenshot = kind == HotKeyKind::screenshot;
    const std::optional<HotKey> current = screenshot ? _screenshotHotKey : _clipboardHotKey;
    // Without a navigator there is nowhere to push the dialog, so nothing happens.
    Navigator* navigator = Navigator::of(this);
    // Until the shortcuts are loaded there is nothing to compare a new one with.
    if (!current || !navigator)
        co_return;
    // The other kind's hotkey lets the dialog refuse a duplicate. The update callback matching
    // this kind is copied in.
    auto* dialog = new HotKeyDialog(_context, kind, *current,
                                    screenshot ? _clipboardHotKey : _screenshotHotKey,
                                    screenshot ? _updateScreenshot : _updateClipboard);
    // The dialog has already stored the combination, so only the edited member changes and the
    // page is rebuilt.
    connect(dialog, &HotKeyDialog::saved, this, [this, screenshot](const HotKey& hotKey) {
        (screenshot ? _screenshotHotKey : _clipboardHotKey) = hotKey;
        _render();
    });
    co_await navigator->push(dialog);
}

QCoro::Task<> SettingsPage::_exportMyData()
{
    QPointer self = this;
    // The service lives in the coroutine frame, so it stays valid across the awaits even if the
    // page is destroyed.
    PrivacyService service(_context.apiClient());
    std::optional<QString> failure;
    QString path;
    try {
        Json data = co_await service.exportMyData();
        // If the page went away during the request, the fetched data is never written to disk.
        if (!self)
            co_return;
        // The export goes into the export folder, stamped with the current time, and the returned
        // path is shown on success.
        path = co_await savePrivacyExport(privacyExportFolder(), std::move(data),
                                          QDateTime::currentDateTime());
    } catch (const std::exception& error) {
        // A std::exception from either fetching or saving becomes the failure text in the snack
        // bar.
        failure = failureTextForm(error);
    }
    if (!self)
        co_return;
    const AppLocalizations& texts = AppLocalizations::of(*this);
    quelmPlainSnackBar(this, failure ? texts.couldNotExportData(*failure) : texts.savedTo(path));
}

QCoro::Task<> SettingsPage::_confirmDeletionRequest()
{
    QPointer self = this;
    Navigator* navigator = Navigator::of(this);
    if (!navigator)
        co_return;
    const QVariant answer = co_await navigator->push(new DeletionRequestDialog);
    // Only an explicit accept, on a page that still exists, goes on to file the request; cancel or
    // dismissal ends here.
    if (!self || PromptDialog::outcomeOf(answer) != PromptDialog::Outcome::accepted)
        co_return;
    co_await _submitDeletionRequest();
}

QCoro::Task<> SettingsPage::_submitDeletionRequest()
{
    QPointer self = this;
    PrivacyService service(_context.apiClient());
    const QString configuredAddress = _supportAddress();
    std::optional<QString> failure;
    // The configured address is the default, so the message names an address even if the server
    // gives none.
    QString address = configuredAddress;
    try {
        const Json answer = co_await service.submitDeletionRequest();
        // The server may answer with its own address under data.support_email; when it is missing
        // or empty, the configured one is kept.
        const auto answered = answer.contains("data")
            ? jsonMemberText(answer.at("data"), "support_email")
            : std::nullopt;
        if (answered && !answered->isEmpty())
            address = *answered;
    } catch (const std::exception& error) {
        failure = failureTextForm(error);
    }
    if (!self)
        co_return;
    const AppLocalizations& texts = AppLocalizations::of(*this);
    // Failure and success share one snack bar, and the message is chosen by whether a failure text
    // was set.
    quelmPlainSnackBar(this, failure ? texts.couldNotSubmitDeletionRequest(*failure)
                                     : texts.deletionRequestRecorded(address));
}

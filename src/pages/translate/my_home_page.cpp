/*
 * Runs the translate page: it owns the TranslatePageView and rebuilds the view's whole state from
 * its own fields through _viewState. That happens whenever the status, the user, the configuration
 * or the tab changes. Each shortcut press calls _resetForPress, which clears the previous result
 * and increments a press counter. The capture, translation and splitting coroutines keep the
 * counter they started with and skip their screen updates once a newer press has arrived. Finished
 * translations are handled by server code: saved to history, or leading to the sign-in or top-up
 * prompts. Start-up work waits for the window's first frame.
 */
#include "pages/translate/my_home_page.h"

#include "app/app_context.h"
#include "app/hotkey_controller.h"
#include "app/tray_menu.h"
#include "shell/main_window.h"
#include "navigation/navigator.h"
#include "app/routes.h"
#include "pages/translate/result_view_models.h"
#include "pages/translate/translate_drawer.h"
#include "pages/translate/translate_page_view.h"
#include "config/market_config.h"
#include "core/async.h"
#include "core/log.h"
#include "l10n/app_localizations.h"
#include "platform/platform_services.h"
#include "providers/main_tab_controller.h"
#include "providers/settings_provider.h"
#include "providers/system_config_provider.h"
#include "providers/user_provider.h"
#include "services/history/database_service.h"
#include "services/history/history_item.h"
#include "services/net/service_failure.h"
#include "services/vocabulary/vocab_service.h"
#include "theme/quelm_snack_bar.h"
#include "hotkeys/hotkey_prefs.h"
#include "services/translate/learning_text.h"
#include "services/translate/screenshot_folder.h"
#include "pages/translate/onboarding.h"
#include "platform/tts_config.h"
#include "app/credit_prompt_flow.h"
#include "pages/translate/onboarding_dialog.h"
#include "pages/update/update_check.h"
#include "widgets/sign_in_prompt_dialog.h"

#include <QCoroFuture>
#include <QCoroTimer>
#include <QDateTime>
#include <QDir>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

using namespace std::chrono_literals;

namespace {

// The window leaves the picture before the screen is frozen for the selection.
constexpr auto hideBeforeCapture = 200ms;

// "required" or "balance" of a 402 answer's data, fractions dropped; 0 when missing.
qint64 dataAmount(const TranslationResult& result, const char* key)
{
    // Returns 0 when there is no data, the data is not an object, or the key is missing or not a
    // number; 12.7 becomes 12.
    const auto& data = result.data();
    if (!data || !data->is_object())
        return 0;
    const auto it = data->find(key);
    if (it == data->end() || !it->is_number())
        return 0;
    return it->is_number_float() ? qint64(it->get<double>()) : it->get<qint64>();
}

QString failureTextForm(const std::exception& error)
{
    // Service failures have their own text form; any other exception falls back to what(), read as
    // UTF-8.
    if (const auto* failure = dynamic_cast<const ServiceFailure*>(&error))
        return failure->textForm();
    return QString::fromUtf8(error.what());
}


// An already finished task answering false, handed back when the page no longer exists.
QCoro::Task<bool> refused()
{
    co_return false;
}

// The settings page swaps shortcuts through the page that holds them; once it is gone, a swap
// is refused.
HotKeyUpdate swapThroughPage(MyHomePage* page, QCoro::Task<bool> (MyHomePage::*swap)(HotKey))
{
    // The QPointer becomes null when the page is destroyed. A settings page that outlives it then
    // gets a refusal instead of a call on a deleted object.
    return [page = QPointer(page), swap](HotKey hotKey) {
        return page ? (page.data()->*swap)(std::move(hotKey)) : refused();
    };
}

} // namespace

MyHomePage::MyHomePage(AppContext& context, const QString& title, QWidget* parent)
    : QWidget(parent)
    , _context(context)
    , _translationService(context.apiClient(), context.settingsProvider())
{
    // _viewState reads only fields and providers, not _view, so it can supply the initial state
    // before the view exists.
    _view = new TranslatePageView(title, _viewState(), this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_view);

    connect(_view, &TranslatePageView::speakRequested, this,
            [this](const QString& original) { speakQuelm(_context.speech(), original); });
    connect(_view, &TranslatePageView::saveRequested, this, [this](const WordViewModel& word) {
        fireAndForget(_saveWord(word), QStringLiteral("Save word failed: "));
    });
    connect(_view, &TranslatePageView::splitRequested, this, [this](const WordViewModel& word) {
        fireAndForget(_splitPhrase(word), QStringLiteral("Split failed: "));
    });
    connect(_view, &TranslatePageView::learnRequested, &_context.mainTabController(),
            &MainTabController::showLearn);
    connect(_view, &TranslatePageView::profileRequested, this,
            [this] { _context.mainWindow().navigator().open(Routes::profile(_context)); });
    connect(_view, &TranslatePageView::aboutRequested, this,
            [this] { _context.mainWindow().navigator().open(Routes::about(_context)); });
    connect(_view, &TranslatePageView::drawerEntryChosen, this, &MyHomePage::_openDrawerEntry);

    // Any change of user, configuration or tab rebuilds the full view state.
    connect(&_context.userProvider(), &UserProvider::changed, this, &MyHomePage::_refreshView);
    connect(&_context.systemConfigProvider(), &SystemConfigProvider::changed, this,
            &MyHomePage::_refreshView);
    connect(&_context.mainTabController(), &MainTabController::changed, this,
            &MyHomePage::_refreshView);
    HotkeyController& hotkeys = _context.hotkeyController();
    connect(&hotkeys, &HotkeyController::screenshotPressed, this,
            &MyHomePage::_handleScreenshotHotKeyPressed);
    connect(&hotkeys, &HotkeyController::clipboardPressed, this,
            &MyHomePage::_handleClipboardHotKeyPressed);
    connect(&hotkeys, &HotkeyController::hotKeysChanged, this, &MyHomePage::_updateReadyStatus);
    // _hotKeysOff stays set until hotKeysChanged runs _updateReadyStatus, which clears it.
    connect(&hotkeys, &HotkeyController::hotKeysUnavailable, this, [this](const QString& message) {
        _hotKeysOff = true;
        _setStatus(message, StatusTone::idle);
    });
    // Deferred to the event loop, so the constructor returns before the start-up coroutine begins.
    QTimer::singleShot(0, this, [this] {
        fireAndForget(_start(), QStringLiteral("Translate page start failed: "));
    });
    // Connects the first-paint log only if nothing has been painted yet; the single-shot
    // connection fires once.
    if (_context.mainWindow().paintedFrames() == 0) {
        // Start-up measurements (bench/startup.sh) time the program up to this line.
        connect(
            &_context.mainWindow(), &MainWindow::framePainted, this,
            [] { debugLog(QStringLiteral("Translate page first painted")); },
            Qt::SingleShotConnection);
    }
}

MyHomePage::~MyHomePage()
{
    // Releases every global shortcut registered through the controller when the page goes away.
    _context.hotkeyController().releaseAll();
}

// --- Start: tray, speech, hotkeys, first-run guide ---------------------------------------

// Tray, speech and hotkeys wait for the window's first frame, so it shows at once.
QCoro::Task<> MyHomePage::_start()
{
    // After each co_await the page may have been destroyed, so members are touched only while self
    // is still set.
    QPointer self = this;
    co_await _context.mainWindow().firstFrame();
    if (!self)
        co_return;
    // Tray set-up is not awaited; a failure there does not stop speech, hotkeys or onboarding.
    fireAndForget(_initTray(), QStringLiteral("Tray set-up failed: "));
    _initTts();
    startUpdateCheck(*this, _context);
    // Shortcuts are registered before onboarding, so the dialog can show the stored screenshot
    // combination.
    co_await _registerHotkey();
    if (!self)
        co_return;
    co_await _maybeShowOnboarding();
}

QCoro::Task<> MyHomePage::_initTray()
{
    installTrayMenu(_context.tray(), _context.mainWindow());
    co_return;
}

void MyHomePage::_initTts()
{
    configureQuelmTts(_context.speech(), MarketConfig::ttsLanguage());
}

QCoro::Task<> MyHomePage::_registerHotkey()
{
    co_await _context.hotkeyController().registerStored(_context.preferences());
}

QCoro::Task<> MyHomePage::_maybeShowOnboarding()
{
    QPointer self = this;
    QSettings& preferences = _context.preferences();
    if (!shouldShowOnboarding(preferences))
        co_return;
    Navigator& navigator = _context.mainWindow().navigator();
    // Waits until the dialog closes. If the app quits while it is open, the guide is not marked
    // seen and shows again next time.
    co_await navigator.push(new OnboardingDialog(formatHotKey(_hotKey(HotkeyController::Action::screenshot))));
    if (!self)
        co_return;
    markOnboardingSeen(preferences);
}

QCoro::Task<bool> MyHomePage::_updateScreenshotHotKey(HotKey hotKey)
{
    // swap answers whether the new combination took effect; the task wraps it in the shape
    // HotKeyUpdate expects.
    co_return _context.hotkeyController().swap(HotkeyController::Action::screenshot, hotKey);
}

QCoro::Task<bool> MyHomePage::_updateClipboardHotKey(HotKey hotKey)
{
    co_return _context.hotkeyController().swap(HotkeyController::Action::clipboard, hotKey);
}

HotKey MyHomePage::_hotKey(HotkeyController::Action action) const
{
    return _context.hotkeyController().hotKey(action);
}

// --- Hotkey presses -----------------------------------------------------------------------

quint64 MyHomePage::_resetForPress(const QString& status)
{
    // Every press returns to the translate tab at the navigator's root and clears the image, the
    // result, the added words and both split sets.
    _context.mainWindow().navigator().closeAllAboveRoot();
    _context.mainTabController().showTranslate();
    _hasCapturedImage = false;
    _imagePath.reset();
    _currentResult.reset();
    _addedWords.clear();
    _phrasesBeingSplit.clear();
    _phrasesAlreadySplit.clear();
    _setStatus(status, StatusTone::busy);
    // Pre-increment returns the new press number. With _press at 4, this returns 5, and coroutines
    // still holding 4 see press != _press and stop touching the screen.
    return ++_press;
}

void MyHomePage::_handleClipboardHotKeyPressed()
{
    // Presses during a region selection are ignored, so they cannot reset the page under it.
    if (_selectingRegion)
        return;
    timingLog("hotkey pressed");
    const auto& texts = AppLocalizations::of(*this);
    const quint64 press = _resetForPress(texts.readingClipboard());
    const std::optional<QString> text = _context.clipboard().readText();
    // No clipboard text and empty text both end in the empty-clipboard status, with no request.
    if (text && !text->isEmpty()) {
        _setStatus(texts.translatingClipboard(), StatusTone::busy);
        fireAndForget(_translateText(*text, press),
                      QStringLiteral("Clipboard translation failed: "));
        return;
    }
    _setStatus(texts.clipboardEmpty(), StatusTone::idle);
}

void MyHomePage::_handleScreenshotHotKeyPressed()
{
    if (_selectingRegion)
        return;
    const quint64 press = _resetForPress(AppLocalizations::of(*this).capturingScreenshot());
    fireAndForget(_captureScreen(press), QStringLiteral("Screenshot failed: "));
}

QCoro::Task<> MyHomePage::_captureScreen(quint64 press)
{
    QPointer self = this;
    MainWindow& window = _context.mainWindow();
    QPointer windowGuard = &window;
    const auto& texts = AppLocalizations::of(*this);
    // Presses while the user picks the region would throw the selection away.
    _selectingRegion = true;
    try {
        // Hides the window and waits 200 ms so it is out of the picture before the capture starts.
        window.hide();
        co_await QCoro::sleepFor(hideBeforeCapture);
        if (!self)
            co_return;
        const QString folder = _privateScreenshotFolder();
        // Names the file after the current millisecond timestamp, inside the private folder; the
        // path is recorded before capturing because the capture writes to it.
        _imagePath = QDir(folder).filePath(
            QStringLiteral("screenshot-%1.png").arg(QDateTime::currentMSecsSinceEpoch()));
        const CaptureResult capture = co_await _context.regionCapture().captureRegion(*_imagePath);
        // The window is shown again whenever it still exists, even if this page is gone.
        if (windowGuard)
            window.showAndFocus();
        if (!self)
            co_return;
        _selectingRegion = false;
        if (press != _press)
            co_return;
        // A failed capture is turned into an exception so it ends in the same capture-error status
        // as other errors.
        if (capture.outcome == CaptureResult::Outcome::failed)
            throw std::runtime_error(capture.error.toStdString());
        if (capture.outcome == CaptureResult::Outcome::cancelled) {
            _imagePath.reset();
            _setStatus(texts.screenshotCancelled(), StatusTone::idle);
            co_return;
        }
        // From here the path counts as a captured image, and _viewState starts passing it to the
        // view.
        _hasCapturedImage = true;
        _setStatus(texts.screenshotCapturedTranslating(), StatusTone::busy);
        co_await _translateImage(*_imagePath, press);
    } catch (const std::exception& error) {
        // The window can still be hidden here when the error came before the capture, for example
        // when the screenshot folder was refused.
        if (windowGuard && !window.isVisible())
            window.showAndFocus();
        if (!self)
            co_return;
        _selectingRegion = false;
        if (press != _press)
            co_return;
        _imagePath.reset();
        _setStatus(texts.captureError(QString::fromUtf8(error.what())), StatusTone::idle);
    }
}

// A folder error is logged with its raw reason and rethrown with a localized message, which
// _captureScreen shows as the capture error.
QString MyHomePage::_privateScreenshotFolder() const
{
    const QString folder = screenshotFolderPath();
    try {
        return ensurePrivateFolder(folder);
    } catch (const ScreenshotFolderError& error) {
        debugLog(QStringLiteral("Screenshot folder refused: ") + QString::fromUtf8(error.what()));
        throw std::runtime_error(
            AppLocalizations::of(*this).screenshotFolderRefused(folder).toStdString());
    }
}

QCoro::Task<> MyHomePage::_translateText(QString text, quint64 press)
{
    QPointer self = this;
    try {
        TranslationResult result = co_await _translationService.translateText(std::move(text));
        if (!self)
            co_return;
        // A newer press owns the screen: this result is not shown, but a successful one is still
        // kept in history.
        if (press != _press) {
            _keepSupersededResult(result, QString());
            co_return;
        }
        _handleTranslationResult(std::move(result));
    } catch (const std::exception& error) {
        // Errors are shown only while the page exists and this press is still the latest.
        if (self && press == _press)
            _setStatus(AppLocalizations::of(*this).requestFailed(failureTextForm(error)),
                       StatusTone::idle);
    }
}

QCoro::Task<> MyHomePage::_translateImage(QString imagePath, quint64 press)
{
    QPointer self = this;
    try {
        TranslationResult result = co_await _translationService.translateImage(imagePath);
        if (!self)
            co_return;
        if (press != _press) {
            _keepSupersededResult(result, imagePath);
            co_return;
        }
        _handleTranslationResult(std::move(result), imagePath);
    } catch (const std::exception& error) {
        if (self && press == _press)
            _setStatus(AppLocalizations::of(*this).requestFailed(failureTextForm(error)),
                       StatusTone::idle);
    }
}

// --- Results ------------------------------------------------------------------------------

void MyHomePage::_handleTranslationResult(TranslationResult result,
                                          const std::optional<QString>& imagePath)
{
    const auto& texts = AppLocalizations::of(*this);
    // The result is stored before the switch, so the view shows it whatever its code.
    _currentResult = std::move(result);
    const TranslationResult& current = *_currentResult;
    // 200 records history and refreshes the balance, 401 asks the user to sign in, 402 offers a
    // top-up with the amounts from the answer, and any other code shows the server's message.
    switch (current.code()) {
    case 200:
        _setStatus(texts.translationComplete(), StatusTone::done);
        _timingMarkWhenPainted("result painted");
        _saveHistory(imagePath.value_or(QString()), current);
        refreshCreditBalance(*this);
        break;
    case 401:
        _setStatus(texts.signInRequiredOrExpired(), StatusTone::idle);
        fireAndForget(_showLoginPrompt(), QStringLiteral("Sign-in prompt failed: "));
        break;
    case 402:
        _setStatus(
            texts.notEnoughCreditsToTranslate(_context.systemConfigProvider().creditDisplayName()),
            StatusTone::idle);
        _showTopupPrompt(current);
        break;
    default:
        _setStatus(texts.translationFailed(current.message()), StatusTone::idle);
        break;
    }
    // Every outcome brings the window forward.
    _context.mainWindow().showAndFocus();
}

void MyHomePage::_keepSupersededResult(const TranslationResult& result, const QString& imagePath)
{
    // A newer press owns the screen, but the server charged for this translation: it goes to
    // the history, and the balance shows what it cost.
    if (result.code() != 200)
        return;
    _saveHistory(imagePath, result);
    refreshCreditBalance(*this);
}

void MyHomePage::_timingMarkWhenPainted(const char* mark)
{
    if (!timingLogEnabled())
        return;
    MainWindow& window = _context.mainWindow();
    const quint64 before = window.paintedFrames();
    // The lambda keeps a shared copy of its own connection so it can disconnect after the first
    // frame painted after `before`. With before at 10, frame 10 is ignored and frame 11 logs the
    // mark. Nothing is connected when timing logs are off.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(&window, &MainWindow::framePainted, this,
                          [before, mark, connection](quint64 frame) {
                              if (frame <= before)
                                  return;
                              timingLog(mark);
                              disconnect(*connection);
                          });
}

void MyHomePage::_saveHistory(const QString& imagePath, const TranslationResult& result)
{
    // A new entry without an id; text translations store an empty image path.
    HistoryItem item(std::nullopt, imagePath, result.toStoredJsonText(),
                     QDateTime::currentDateTime());
    fireAndForget(_context.database().insertHistory(std::move(item)),
                  QStringLiteral("Save history failed: "));
}

QCoro::Task<> MyHomePage::_showLoginPrompt()
{
    QPointer self = this;
    Navigator& navigator = _context.mainWindow().navigator();
    const QVariant answer = co_await navigator.push(new SignInPromptDialog);
    if (!self)
        co_return;
    // Only an accepted answer opens email sign-in; any other outcome does nothing.
    if (PromptDialog::outcomeOf(answer) == PromptDialog::Outcome::accepted)
        navigator.open(Routes::emailSignIn(_context));
}

void MyHomePage::_showTopupPrompt(const TranslationResult& result)
{
    // Passes the balance first, then the required amount; missing values arrive as 0.
    showInsufficientCreditsDialog(*this, dataAmount(result, "balance"),
                                  dataAmount(result, "required"));
}

// --- View ---------------------------------------------------------------------------------

void MyHomePage::_setStatus(const QString& text, StatusTone tone)
{
    _statusText = text;
    _statusTone = tone;
    // Every status change rebuilds the whole view state, not only the status line.
    _refreshView();
}

void MyHomePage::_updateReadyStatus()
{
    _hotKeysOff = false;
    _setStatus(AppLocalizations::of(*this).shortcutsReady(
                   formatHotKey(_hotKey(HotkeyController::Action::screenshot)),
                   formatHotKey(_hotKey(HotkeyController::Action::clipboard))),
               StatusTone::idle);
}

void MyHomePage::_refreshView()
{
    _view->setState(_viewState());
}

TranslatePageViewState MyHomePage::_viewState() const
{
    const UserProvider& user = _context.userProvider();
    const SystemConfigProvider& config = _context.systemConfigProvider();
    TranslatePageViewState state;
    state.statusText = _statusText;
    state.statusTone = _statusTone;
    state.hotKeysOff = _hotKeysOff;
    // The view gets the image only after a completed capture; a path set while capture is under
    // way stays hidden.
    if (_hasCapturedImage)
        state.capturedImagePath = _imagePath.value_or(QString());
    if (_currentResult)
        state.result = toResultViewModel(*_currentResult);
    for (const TranslationWord& word : _addedWords)
        state.addedWords.append(toWordViewModel(word));
    state.phrasesBeingSplit = _phrasesBeingSplit;
    state.phrasesAlreadySplit = _phrasesAlreadySplit;
    state.screenshotHotKeyLabel = formatHotKey(_hotKey(HotkeyController::Action::screenshot));
    state.clipboardHotKeyLabel = formatHotKey(_hotKey(HotkeyController::Action::clipboard));
    state.signedIn = user.isLoggedIn();
    // Missing credit info is read as an empty object, so the balance shows "0" and the plan is
    // looked up as "free".
    const Json credit = user.creditInfo().value_or(Json::object());
    state.creditBalanceText =
        jsonMemberText(credit, "credit_balance").value_or(QStringLiteral("0"));
    state.planName = config.getPlanName(
        jsonMemberText(credit, "subscription_plan").value_or(QStringLiteral("free")));
    state.selectedTabIndex = _context.mainTabController().index();
    state.phoneticScheme = config.phoneticScheme();
    return state;
}

void MyHomePage::_openDrawerEntry(DrawerEntry entry)
{
    Navigator& navigator = _context.mainWindow().navigator();
    switch (entry) {
    case DrawerEntry::account:
        navigator.open(Routes::profile(_context));
        break;
    case DrawerEntry::emailSignIn:
        navigator.open(Routes::emailSignIn(_context));
        break;
    case DrawerEntry::dictionary:
        navigator.open(Routes::dictionary(_context));
        break;
    case DrawerEntry::history:
        navigator.open(Routes::history(_context));
        break;
    case DrawerEntry::vocabulary:
        navigator.open(Routes::vocabulary(_context));
        break;
    case DrawerEntry::settings:
        // The settings page gets swap callbacks bound through a QPointer to this page.
        navigator.open(Routes::settings(
            _context, swapThroughPage(this, &MyHomePage::_updateScreenshotHotKey),
            swapThroughPage(this, &MyHomePage::_updateClipboardHotKey)));
        break;
    case DrawerEntry::about:
        navigator.open(Routes::about(_context));
        break;
    }
}

// --- Phrase splitting and the vocabulary book ---------------------------------------------

QSet<QString> MyHomePage::_knownTexts() const
{
    // Trimmed originals from the current result and from the words added by splitting; pieces
    // already on screen are skipped against this set.
    QSet<QString> known;
    if (_currentResult) {
        for (const TranslationWord& word :
             _currentResult->words().value_or(QList<TranslationWord>()))
            known.insert(word.original().trimmed());
    }
    for (const TranslationWord& word : _addedWords)
        known.insert(word.original().trimmed());
    return known;
}

QCoro::Task<> MyHomePage::_splitPhrase(WordViewModel word)
{
    const QString phrase = word.original.trimmed();
    // Ignores empty phrases and phrases whose split is already under way, such as a repeated
    // click.
    if (phrase.isEmpty() || _phrasesBeingSplit.contains(phrase))
        co_return;
    QSet<QString> known = _knownTexts();
    // Either translates the whole phrase again and keeps the new words, or splits it at whitespace
    // and translates each unknown piece.
    if (shouldResegmentPhrase(phrase)) {
        co_await _splitByResegmenting(phrase, std::move(known), _press);
        co_return;
    }
    const QStringList pieces = splitAtWhitespace(phrase);
    if (pieces.isEmpty())
        co_return;
    QStringList unknown;
    // With pieces "take" and "off" and "take" already known, only "off" is left to translate.
    for (const QString& piece : pieces) {
        if (!known.contains(piece))
            unknown << piece;
    }
    // When every piece is known, the phrase is marked split without any request.
    if (unknown.isEmpty()) {
        _phrasesAlreadySplit.insert(phrase);
        _refreshView();
        quelmPlainSnackBar(this, AppLocalizations::of(*this).wordsAlreadyInResult());
        co_return;
    }
    co_await _splitAtSpaces(phrase, unknown, _press);
}

QCoro::Task<> MyHomePage::_splitByResegmenting(QString phrase, QSet<QString> knownTexts,
                                               quint64 press)
{
    QPointer self = this;
    // Marked before the request, so the view shows progress and repeated clicks are ignored.
    _phrasesBeingSplit.insert(phrase);
    _refreshView();
    QString error;
    try {
        const TranslationResult answer = co_await _translationService.translateText(phrase);
        // A newer press cleared the result this phrase belonged to.
        if (!self || press != _press)
            co_return;
        if (answer.code() != 200) {
            error = answer.message();
        } else {
            QList<TranslationWord> newWords;
            for (const TranslationWord& word : answer.words().value_or(QList<TranslationWord>())) {
                const QString original = word.original().trimmed();
                // Keeps only words that are not already known and are not the whole phrase again.
                if (!knownTexts.contains(original) && original != phrase)
                    newWords.append(word);
            }
            _phrasesBeingSplit.remove(phrase);
            _phrasesAlreadySplit.insert(phrase);
            // Even with no new words the phrase counts as split, so it is not offered again.
            if (newWords.isEmpty())
                quelmPlainSnackBar(this, AppLocalizations::of(*this).wordsAlreadyInResult());
            _addedWords.append(newWords);
            _refreshView();
            co_return;
        }
    } catch (const std::exception& failure) {
        if (!self || press != _press)
            co_return;
        error = failureTextForm(failure);
    }
    // On a non-200 answer or an exception the phrase leaves the in-progress set without being
    // marked split, so it can be tried again.
    _phrasesBeingSplit.remove(phrase);
    _refreshView();
    quelmPlainSnackBar(this, AppLocalizations::of(*this).couldNotSplit(error));
}

QCoro::Task<> MyHomePage::_splitAtSpaces(QString phrase, QStringList pieces, quint64 press)
{
    QPointer self = this;
    _phrasesBeingSplit.insert(phrase);
    _refreshView();
    QList<TranslationWord> newWords;
    // Translates the pieces one at a time, in order. Each becomes a word whose original is the
    // piece itself, with the details of the first word the server returned.
    for (const QString& piece : pieces) {
        try {
            const TranslationResult answer = co_await _translationService.translateText(piece);
            if (!self || press != _press)
                co_return;
            const auto words = answer.words().value_or(QList<TranslationWord>());
            if (answer.code() == 200 && !words.isEmpty()) {
                const TranslationWord& first = words.constFirst();
                newWords.append(TranslationWord(piece, first.translation(), first.phonetic(),
                                                first.pos(), first.example()));
            } else {
                // A non-200 answer or one with no words still adds the piece, with the server's
                // message as its translation.
                newWords.append(TranslationWord(piece, answer.message()));
            }
        } catch (const std::exception& failure) {
            if (!self || press != _press)
                co_return;
            quelmPlainSnackBar(this,
                               AppLocalizations::of(*this).couldNotSplit(failureTextForm(failure)));
            // An exception stops the remaining pieces; words already gathered are still added and
            // the phrase is marked split.
            break;
        }
    }
    _phrasesBeingSplit.remove(phrase);
    _phrasesAlreadySplit.insert(phrase);
    _addedWords.append(newWords);
    _refreshView();
}

QCoro::Task<> MyHomePage::_saveWord(WordViewModel word)
{
    QPointer self = this;
    const auto& texts = AppLocalizations::of(*this);
    // Without sign-in only a notice is shown; no request is sent.
    if (!_context.userProvider().isLoggedIn()) {
        quelmPlainSnackBar(this, texts.signInToUseVocabulary());
        co_return;
    }
    try {
        VocabService service(_context.apiClient());
        co_await service.addVocab(word.original, word.translation, word.phonetic, word.example);
        // The snack bar appears only if the page survived the request.
        if (self)
            quelmPlainSnackBar(this, texts.addedToVocabulary(word.original));
    } catch (const std::exception& failure) {
        if (self)
            quelmPlainSnackBar(this, texts.couldNotSaveWord(failureTextForm(failure)));
    }
}

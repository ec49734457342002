#pragma once

#include "app/hotkey_controller.h"
#include "pages/translate/translate_page_view_state.h"
#include "services/translate/translation_result.h"
#include "services/translate/translation_service.h"
#include "hotkeys/hotkey.h"

#include <QCoro/QCoroTask>

#include <QSet>
#include <QWidget>

#include <optional>

class AppContext;
class TranslatePageView;
enum class DrawerEntry;

// The translate page: it answers the two global hotkeys (translate the clipboard; capture a
// screen region and translate it), shows the result as word cards, saves every success to
// the local history, and leads to sign-in or top-up when the server asks for them. It starts
// the tray icon, the hotkeys (held by the app context's hotkey controller) and the first-run
// guide.
class MyHomePage : public QWidget {
    Q_OBJECT

public:
    MyHomePage(AppContext& context, const QString& title, QWidget* parent = nullptr);
    // Releases the global hotkeys.
    ~MyHomePage() override;

    TranslatePageView& view() const { return *_view; }

    // Swap a hotkey for a new one; true when the new one is in force. The previous one stays
    // in force when the new one cannot be registered.
    QCoro::Task<bool> _updateScreenshotHotKey(HotKey hotKey);
    QCoro::Task<bool> _updateClipboardHotKey(HotKey hotKey);

    void _handleClipboardHotKeyPressed();
    void _handleScreenshotHotKeyPressed();

private:
    // Writes a timing mark once the next frame, which shows the view as it is now, is painted.
    void _timingMarkWhenPainted(const char* mark);
    QCoro::Task<> _start();
    QCoro::Task<> _initTray();
    void _initTts();
    QCoro::Task<> _registerHotkey();
    QCoro::Task<> _maybeShowOnboarding();
    HotKey _hotKey(HotkeyController::Action action) const;

    // Back to the home screen on the translate tab, with the result state cleared.
    quint64 _resetForPress(const QString& status);
    QCoro::Task<> _captureScreen(quint64 press);
    QCoro::Task<> _translateText(QString text, quint64 press);
    QCoro::Task<> _translateImage(QString imagePath, quint64 press);
    void _handleTranslationResult(TranslationResult result,
                                  const std::optional<QString>& imagePath = std::nullopt);
    void _saveHistory(const QString& imagePath, const TranslationResult& result);
    void _keepSupersededResult(const TranslationResult& result, const QString& imagePath);
    // The screenshot folder, made private; throws a failure worded for the user.
    QString _privateScreenshotFolder() const;
    QCoro::Task<> _showLoginPrompt();
    void _showTopupPrompt(const TranslationResult& result);

    void _setStatus(const QString& text, StatusTone tone);
    void _updateReadyStatus();
    void _refreshView();
    TranslatePageViewState _viewState() const;
    void _openDrawerEntry(DrawerEntry entry);

    QCoro::Task<> _splitPhrase(WordViewModel word);
    // Both stop once a newer press (`press` is the one the phrase belongs to) clears the result.
    QCoro::Task<> _splitByResegmenting(QString phrase, QSet<QString> knownTexts, quint64 press);
    QCoro::Task<> _splitAtSpaces(QString phrase, QStringList pieces, quint64 press);
    QCoro::Task<> _saveWord(WordViewModel word);
    QSet<QString> _knownTexts() const;

    AppContext& _context;
    TranslationService _translationService;
    TranslatePageView* _view = nullptr;

    QString _statusText;
    StatusTone _statusTone = StatusTone::idle;
    std::optional<QString> _imagePath;
    bool _hasCapturedImage = false;
    bool _hotKeysOff = false;
    bool _selectingRegion = false;
    std::optional<TranslationResult> _currentResult;
    QList<TranslationWord> _addedWords;
    QSet<QString> _phrasesBeingSplit;
    QSet<QString> _phrasesAlreadySplit;
    // Counts hotkey presses: an answer that belongs to an earlier press is dropped, so the
    // latest press always wins.
    quint64 _press = 0;
};

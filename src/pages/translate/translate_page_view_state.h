#pragma once

#include "config/market_config.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

// What the status panel's indicator shows.
enum class StatusTone { idle, busy, done };

// One entry of a result as the page shows it.
struct WordViewModel {
    QString original;
    QString translation;
    // Absent when the server sent none; an empty text is kept as the server sent it.
    std::optional<QString> phonetic;
    QString pos;
    std::optional<QString> example;
    // The server's phrase flag, when it sent one.
    std::optional<bool> isPhrase;

    friend bool operator==(const WordViewModel&, const WordViewModel&) = default;
};

// A translation result as the page shows it.
struct ResultViewModel {
    int code = 0;
    QString message;
    QList<WordViewModel> words;

    friend bool operator==(const ResultViewModel&, const ResultViewModel&) = default;
};

// Everything the translate page shows; the page's logic fills it and the view draws it.
struct TranslatePageViewState {
    QString statusText;
    StatusTone statusTone = StatusTone::idle;
    // Present while a captured screenshot exists; its PNG file, or empty without one.
    std::optional<QString> capturedImagePath;
    std::optional<ResultViewModel> result;
    // Words that phrase splitting added; shown after the result's own words.
    QList<WordViewModel> addedWords;
    QSet<QString> phrasesBeingSplit;
    QSet<QString> phrasesAlreadySplit;
    QString screenshotHotKeyLabel;
    QString clipboardHotKeyLabel;
    // The desktop took the hotkeys back or never granted them.
    bool hotKeysOff = false;
    bool signedIn = false;
    QString creditBalanceText = QStringLiteral("0");
    QString planName;
    // The main shell's selected tab: 0 = translate.
    int selectedTabIndex = 0;
    AppMarket market = MarketConfig::market();
    // The configured phonetic scheme ("pinyin", "ipa", ...).
    QString phoneticScheme;

    friend bool operator==(const TranslatePageViewState&, const TranslatePageViewState&) = default;
};

// The result's words followed by the added words, split into phrases and single words, each
// group in its original order.
struct WordGroups {
    QList<WordViewModel> phrases;
    QList<WordViewModel> words;
};
WordGroups groupResultWords(const QList<WordViewModel>& resultWords,
                            const QList<WordViewModel>& addedWords, AppMarket market);

// Whether the result shows as word cards (code 200 with words) rather than as an error box.
bool showsWordCards(const ResultViewModel& result);

/*
 * Speaks through Qt's QTextToSpeech, starting engines by name on first need and picking the first
 * one with a voice for the set language. speak() records the engine in _speaking and arms a
 * single-shot timer sized by the text's length. onStateChanged ends the speech on Ready after
 * Speaking, or on Error. endSpeech stops the timer and emits finished(). Started engines are
 * cached in _engines, failures as null, and _chosen is reused until the language changes or that
 * engine reports Error.
 */
#include "platform/system_text_to_speech.h"

#include "core/log.h"

#include <QLocale>
#include <QVoice>

#include <algorithm>

namespace {

// Points `engine` at a voice of `language`; false when it has none.
bool selectLanguage(QTextToSpeech& engine, const QLocale& language)
{
    const QList<QLocale> locales = engine.availableLocales();
    // A match on both language and territory wins over a match on language alone; for "zh-CN" a
    // zh_TW locale is used only when no zh_CN one is listed.
    const auto exact = std::find_if(locales.begin(), locales.end(), [&](const QLocale& locale) {
        return locale.language() == language.language()
            && locale.territory() == language.territory();
    });
    const auto sameLanguage = std::find_if(locales.begin(), locales.end(), [&](const QLocale& locale) {
        return locale.language() == language.language();
    });
    if (exact != locales.end() || sameLanguage != locales.end()) {
        engine.setLocale(exact != locales.end() ? *exact : *sameLanguage);
        return true;
    }
    // Speech dispatcher lists some voices (espeak's Mandarin among them) under no locale, named
    // after their language: "Chinese (Mandarin, latin as English)". Variants carry a "+".
    const QString languageName = QLocale::languageToString(language.language());
    // availableVoices() lists the voices of the current locale, so the C locale is set to reach
    // the voices listed under no locale.
    engine.setLocale(QLocale::c());
    const QList<QVoice> voices = engine.availableVoices();
    const auto named = std::find_if(voices.begin(), voices.end(), [&](const QVoice& voice) {
        // Names containing "+" are skipped, so the base voice is picked over its variants.
        return voice.name().startsWith(languageName) && !voice.name().contains(QLatin1Char('+'));
    });
    if (named == voices.end())
        return false;
    engine.setVoice(*named);
    return true;
}

} // namespace

QStringList SystemTextToSpeech::preferredEngines()
{
    return {QStringLiteral("speechd"), QStringLiteral("flite")};
}

SystemTextToSpeech::SystemTextToSpeech(QStringList engineNames, SpeechTimeLimit timeLimit,
                                       QObject* parent)
    : TextToSpeech(parent)
    , _engineNames(std::move(engineNames))
    , _timeLimit(timeLimit)
{
    _speakingLimit.setSingleShot(true);
    connect(&_speakingLimit, &QTimer::timeout, this, [this] {
        debugLog(QStringLiteral("Text-to-speech: gave up waiting for the end of speech"));
        interrupt();
    });
}

void SystemTextToSpeech::setLanguage(const QString& language)
{
    // The same language keeps _chosen, so the engines are not searched again.
    if (language == _language)
        return;
    _language = language;
    // Clearing _chosen makes the next speak() search the engines for a voice of the new language.
    _chosen = nullptr;
}

void SystemTextToSpeech::setRate(double rate)
{
    _rate = std::clamp(rate, 0.0, 1.0);
}

bool SystemTextToSpeech::speak(const QString& text)
{
    if (text.trimmed().isEmpty())
        return false;
    QTextToSpeech* engine = engineForLanguage();
    if (!engine) {
        debugLog(QStringLiteral("Text-to-speech: no working engine speaks ") + _language);
        return false;
    }
    // The previous text gets its finished() before this one starts. Below, a rate of 0.75 becomes
    // Qt's 0.5, and 0 becomes -1.
    if (_speaking)
        interrupt();
    // Qt's scale runs from -1 to 1 around the normal pace.
    engine->setRate((_rate - 0.5) * 2);
    _speaking = engine;
    // Reset so that a Ready still pending from the replaced text is not taken as this text's end.
    _speakingConfirmed = false;
    // With the default limits, a 20-character text gets 10000 + 150 × 20 = 13000 ms.
    _speakingLimit.start(_timeLimit.base + _timeLimit.perCharacter * text.size());
    engine->say(text);
    return true;
}

void SystemTextToSpeech::stop()
{
    if (_speaking)
        interrupt();
}

void SystemTextToSpeech::interrupt()
{
    // Qt 6.4's flite engine crashes when stopped in its first few hundred milliseconds; its
    // texts are single words and short phrases, so it is left to finish unheard of.
    if (_speaking->engine() != QLatin1String("flite"))
        _speaking->stop();
    // finished() is emitted at once even when flite is left talking; its later state changes are
    // ignored, since _speaking no longer points at it.
    endSpeech();
}

QTextToSpeech* SystemTextToSpeech::engineForLanguage()
{
    if (_chosen && _chosen->state() != QTextToSpeech::Error)
        return _chosen;
    const QLocale language(_language);
    for (const QString& name : _engineNames) {
        QTextToSpeech* engine = startedEngine(name);
        // Names are tried in the order given, which by default is speechd, then flite.
        if (engine && engine->state() != QTextToSpeech::Error && selectLanguage(*engine, language)) {
            _chosen = engine;
            return engine;
        }
    }
    return nullptr;
}

QTextToSpeech* SystemTextToSpeech::startedEngine(const QString& name)
{
    // Cached results, including null for a failed start, are returned, so each name is started at
    // most once.
    if (const auto found = _engines.find(name); found != _engines.end())
        return found->second;
    QTextToSpeech* engine = nullptr;
    if (QTextToSpeech::availableEngines().contains(name)) {
        engine = new QTextToSpeech(name, this);
        if (engine->state() == QTextToSpeech::Error) {
            debugLog(QStringLiteral("Text-to-speech: engine %1 failed to start: %2")
                         .arg(name, engine->errorString()));
            delete engine;
            engine = nullptr;
        } else {
            connect(engine, &QTextToSpeech::stateChanged, this,
                    [this, engine](QTextToSpeech::State state) { onStateChanged(engine, state); });
        }
    } else {
        debugLog(QStringLiteral("Text-to-speech: engine %1 is not installed").arg(name));
    }
    _engines[name] = engine;
    return engine;
}

void SystemTextToSpeech::onStateChanged(QTextToSpeech* engine, QTextToSpeech::State state)
{
    // Changes from any engine other than the one speaking our current text are ignored.
    if (engine != _speaking)
        return;
    switch (state) {
    case QTextToSpeech::Speaking:
        _speakingConfirmed = true;
        break;
    case QTextToSpeech::Error:
        debugLog(QStringLiteral("Text-to-speech: ") + engine->errorString());
        endSpeech();
        break;
    case QTextToSpeech::Ready:
        // A Ready before Speaking belongs to the text this one replaced.
        if (_speakingConfirmed)
            endSpeech();
        break;
    case QTextToSpeech::Paused:
        // A pause keeps both the speech and its time limit running.
        break;
    }
}

void SystemTextToSpeech::endSpeech()
{
    _speakingLimit.stop();
    // _speaking is cleared before the emit, so a slot that calls speak() starts fresh instead of
    // interrupting.
    _speaking = nullptr;
    _speakingConfirmed = false;
    emit finished();
}

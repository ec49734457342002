#pragma once

#include "services/translate/translation_result.h"

#include <QCoro/QCoroTask>

#include <QString>

class ApiClient;
class SettingsProvider;

// Sends text or a captured image to the server for a word-by-word translation. Once a request
// is sent it never fails: every outcome, network trouble included, is a result with a code.
// It fails only before sending, when the image file cannot be read.
class TranslationService {
public:
    // `client` and `settings` must outlive the service. The word filter and detail level sent
    // are the ones the settings hold when a call starts.
    TranslationService(ApiClient& client, const SettingsProvider& settings);

    QCoro::Task<TranslationResult> translateText(QString text);
    QCoro::Task<TranslationResult> translateImage(QString imagePath);

private:
    ApiClient& _client;
    const SettingsProvider& _settings;
};

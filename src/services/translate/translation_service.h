#pragma once

#include "services/translate/translation_result.h"

#include <QCoro/QCoroTask>

#include <QString>

class ApiClient;
class QSettings;

// Sends text or a captured image to the server for a word-by-word translation. Once a request
// is sent it never fails: every outcome, network trouble included, is a result with a code.
// It fails only before sending, when the image file cannot be read.
class TranslationService {
public:
    // `client` and `preferences` must outlive the service.
    TranslationService(ApiClient& client, QSettings& preferences);

    QCoro::Task<TranslationResult> translateText(QString text);
    QCoro::Task<TranslationResult> translateImage(QString imagePath);

private:
    QString preference(const char* key, const char* fallback) const;

    ApiClient& _client;
    QSettings& _preferences;
};

#pragma once

#include <QCoro/QCoroTask>

#include <QString>

#include <optional>

class ApiClient;

// The cloud vocabulary book. Calls fail with ServiceFailure carrying the server's message or
// a fixed text; without a stored session they fail before sending.
class VocabService {
public:
    // `client` must outlive the service.
    explicit VocabService(ApiClient& client);

    QCoro::Task<> addVocab(QString word, QString translation, std::optional<QString> phonetic,
                           std::optional<QString> example);

private:
    QCoro::Task<> _ensureSignedIn();

    ApiClient& _client;
};

#pragma once

#include <QCoro/QCoroTask>

#include <QString>

#include <optional>

class ApiClient;
class TokenStore;

// The cloud vocabulary book. Calls fail with ServiceFailure carrying the server's message or
// a fixed text; without a stored session they fail before sending. A call reads no member once
// it waits: the screen that made the service may be gone by then.
class VocabService {
public:
    // `client` must outlive the service.
    explicit VocabService(ApiClient& client);

    QCoro::Task<> addVocab(QString word, QString translation, std::optional<QString> phonetic,
                           std::optional<QString> example);

private:
    static QCoro::Task<> _ensureSignedIn(TokenStore& tokens);

    ApiClient& _client;
};

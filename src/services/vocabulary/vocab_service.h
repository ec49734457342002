#pragma once

#include "services/net/record_page.h"
#include "services/vocabulary/cloud_vocab_item.h"

#include <QCoro/QCoroTask>

#include <QList>
#include <QString>

#include <optional>

class ApiClient;

using CloudVocabPage = RecordPage<CloudVocabItem>;

// The cloud vocabulary book. Calls fail with ServiceFailure carrying the server's message or
// a fixed text; without a stored session they fail before sending.
class VocabService {
public:
    static constexpr int pageSize = 20;

    // `client` must outlive every call.
    explicit VocabService(ApiClient& client);

    QCoro::Task<> addVocab(QString word, QString translation, std::optional<QString> phonetic,
                           std::optional<QString> example);
    // The first page of the book, newest first. One malformed entry fails the whole page.
    QCoro::Task<CloudVocabPage> getVocabList();
    QCoro::Task<> removeVocab(qint64 id);

private:
    ApiClient& _client;
};

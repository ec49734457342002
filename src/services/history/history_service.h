#pragma once

#include "services/net/record_page.h"
#include "services/history/cloud_history_item.h"

#include <QCoro/QCoroTask>

#include <QList>
#include <QString>

class ApiClient;

using CloudHistoryPage = RecordPage<CloudHistoryItem>;

// The cloud history of the signed-in user. Holds no state; fails with ServiceFailure.
class HistoryService {
public:
    static constexpr int pageSize = 20;

    // `client` must outlive every call.
    explicit HistoryService(ApiClient& client);

    // The first page of entries matching `query` ("" for all), in the server's order. Fails
    // before sending when no session is stored; a malformed record fails the whole page.
    QCoro::Task<CloudHistoryPage> getCloudHistories(QString query);

private:
    ApiClient& _client;
};

#pragma once

#include "core/json.h"
#include "core/json_fields.h"
#include "services/net/service_failure.h"

#include <QList>

// One page of a listing, with "total" and "page" as the server sent them.
template <typename Record> struct RecordPage {
    QList<Record> records;
    Json total;
    Json page;
};

// Reads "data" of a listing's answer: its "records" through Record::fromJson. A malformed
// record fails the whole page with a plain failure naming the fault.
template <typename Record> RecordPage<Record> recordPageFrom(const Json& body)
{
    try {
        const Json& data = JsonFields::objectMember(body, "data");
        RecordPage<Record> page;
        for (const Json& record : JsonFields::list(data, "records"))
            page.records.append(Record::fromJson(record));
        page.total = data.value("total", Json());
        page.page = data.value("page", Json());
        return page;
    } catch (const JsonFieldError& error) {
        throw ServiceFailure(QString::fromUtf8(error.what()));
    }
}

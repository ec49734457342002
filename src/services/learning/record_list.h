#pragma once

#include "core/json_fields.h"

#include <QList>

// Reads every element of a JSON list with `T::fromJson`; an element that is not an object
// makes the whole list unusable (JsonFieldError).
template <typename T> QList<T> recordList(const Json& list, const char* what)
{
    QList<T> records;
    records.reserve(qsizetype(list.size()));
    for (const Json& element : list)
        records.append(T::fromJson(JsonFields::object(element, what)));
    return records;
}

/*
 * One dictionary lookup result: the looked-up text and its translation as plain strings, plus four
 * optional details that fromJson fills from JSON.
 */
#pragma once

#include "core/json.h"

#include <QString>

#include <optional>

// One result of a dictionary lookup.
struct DictionaryEntry {
    QString original;
    QString translation;
    std::optional<QString> phonetic;
    std::optional<QString> pos;
    std::optional<QString> example;
    std::optional<QString> exampleCn;

    static DictionaryEntry fromJson(const Json& json);
};

#pragma once

#include <QByteArray>

// JSON written with single quotes for readability in test tables: {'a': 'b'} -> {"a": "b"}.
inline QByteArray jsonLiteral(const char* singleQuoted)
{
    return QByteArray(singleQuoted).replace('\'', '"');
}

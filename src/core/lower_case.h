#pragma once

#include <QByteArray>
#include <QByteArrayView>

// UTF-8 text in lower case, for searching without regard to case. Every character takes its
// simple lower-case mapping (one character for one). ASCII, which most of our texts are, goes
// eight bytes at a time, so tens of megabytes lower in a few milliseconds.
QByteArray lowerCaseUtf8(QByteArrayView utf8);

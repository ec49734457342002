#pragma once

#include <QList>
#include <QString>

// GCC 12 never frees the frame of a task awaited inside a condition or a larger expression
// (`if (!co_await f())`, `g(co_await f())`, `co_return co_await f()`), so this project awaits
// into a named value or as a statement of its own only:
//
//   const auto answer = co_await f();      answer = co_await f();      co_await f();
//
// The lines (counted from 1) of `source`, a C++ file, where a co_await breaks that rule.
QList<int> awaitRuleBreaches(const QString& source);

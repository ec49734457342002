/*
 * Checks of awaitRuleBreaches, which returns the 1-based lines where co_await appears anywhere
 * other than as a statement of its own or directly as the value stored into a declared name or
 * member. The first table pins that rule on small snippets, including ones where comments, string
 * literals and digit separators must not mislead the scan. The last slot applies the same scan to
 * every .cpp and .h file under the src and devserver folders and fails if any line breaks the
 * rule.
 */
#include "await_rule.h"

#include <QDirIterator>
#include <QFile>
#include <QTest>

class TestAwaitRule : public QObject {
    Q_OBJECT

private slots:
    void findsAwaitsOutsideANamedValue_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QList<int>>("lines");
        const QList<int> none;
        const QList<int> first = {1};

        QTest::newRow("into a new name") << "const auto answer = co_await f(a, b);" << none;
        QTest::newRow("into a typed name")
            << "std::optional<QString> value = co_await store.read(QString::fromLatin1(key));"
            << none;
        QTest::newRow("into a structured binding") << "const auto [a, b] = co_await pair();"
                                                   << none;
        QTest::newRow("into a member") << "self->_value = co_await qCoro(reply).waitForFinished(5s);"
                                       << none;
        QTest::newRow("a statement of its own") << "co_await std::move(task);" << none;
        // An await that forms the whole body of an unbraced branch counts as a statement of its
        // own.
        QTest::newRow("the body of a branch") << "if (!self)\n    co_await f();\nelse\n    co_await g();"
                                              << none;
        QTest::newRow("template arguments") << "auto n = co_await run<int, Json>(x);" << none;
        QTest::newRow("a chain over lines")
            << "auto r = co_await QtConcurrent\n    ::run(&pool(), f)\n    .then();" << none;
        QTest::newRow("in a lambda's body") << "auto t = [](int) -> QCoro::Task<> { co_await f(); };"
                                            << none;
        // Awaits inside comments and string literals are not counted.
        QTest::newRow("comments and texts") << "// if (!co_await f())\nauto s = \"co_return co_await\";"
                                                    "\n/* g(co_await h()) */ auto c = 'x';"
                                            << none;

        QTest::newRow("in a condition") << "if (!co_await f())\n    return;" << first;
        // The ' in 1'000 must not be taken as the start of a character literal, or the await after
        // it would be skipped.
        QTest::newRow("after a digit separator") << "auto n = 1'000; if (co_await f(n)) {}" << first;
        QTest::newRow("in a loop's condition") << "while (co_await next()) {}" << first;
        QTest::newRow("in a range") << "for (auto& item : co_await list()) {}" << first;
        QTest::newRow("returned") << "co_return co_await f();" << first;
        QTest::newRow("thrown") << "throw co_await f();" << first;
        QTest::newRow("an argument") << "g(co_await f());" << first;
        // The line reported is the one holding co_await, here 2, not the line where the statement
        // begins.
        QTest::newRow("an argument of a named value") << "auto x = g(1,\n      co_await f());"
                                                      << QList<int>{2};
        QTest::newRow("an operand") << "auto x = co_await f() && ready;" << first;
        QTest::newRow("negated") << "const bool ok = !co_await f();" << first;
        QTest::newRow("compared") << "ok = count >= co_await f();" << first;
        // Compound assignment combines the old value with the result, so it does not count as
        // storing into a named value.
        QTest::newRow("compound assignment") << "total += co_await f();" << first;
        QTest::newRow("a braced initialiser") << "auto v = Value{co_await f()};" << first;
        // The outer await is stored properly, but the inner one is an argument, so the line breaks
        // the rule.
        QTest::newRow("awaited inside an await") << "auto a = co_await f(co_await g());" << first;
        QTest::newRow("two on separate lines")
            << "co_return co_await f();\nauto fine = co_await f();\nif (co_await g()) {}"
            << QList<int>{1, 3};
    }
    void findsAwaitsOutsideANamedValue()
    {
        QFETCH(QString, source);
        QFETCH(QList<int>, lines);
        QCOMPARE(awaitRuleBreaches(source), lines);
    }

    void sourcesKeepTheRule()
    {
        int breaches = 0;
        for (const char* folder : {"src", "devserver"}) {
            // Walks both folders and all their subfolders under the source-directory macro, taking
            // only .cpp and .h files.
            QDirIterator files(QStringLiteral(QUELM_SOURCE_DIR "/") + QLatin1String(folder),
                               {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                               QDirIterator::Subdirectories);
            while (files.hasNext()) {
                QFile file(files.next());
                QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
                const QString source = QString::fromUtf8(file.readAll());
                // The source is split into lines only to quote the offending line in the warning;
                // line - 1 turns the 1-based number into a list index.
                const QStringList sourceLines = source.split(QLatin1Char('\n'));
                for (const int line : awaitRuleBreaches(source)) {
                    ++breaches;
                    qWarning("%s:%d: await into a named value: %s", qPrintable(file.fileName()),
                             line, qPrintable(sourceLines.value(line - 1).trimmed()));
                }
            }
        }
        // Every breach is printed first and the test then fails once, so a single run lists all of
        // them.
        QVERIFY2(breaches == 0, qPrintable(QStringLiteral("%1 awaits listed above").arg(breaches)));
    }
};

QTEST_APPLESS_MAIN(TestAwaitRule)
#include "tst_await_rule.moc"

/*
 * Checks which accessibility events TranslatePageView raises. A global update handler keeps only
 * NameChanged and Alert events, each with its target's accessible name, in a static list that each
 * test clears before setting a state. A status change must be announced once as a name change and
 * not again for an identical state. A failed result must end with an alert carrying the error box
 * text.
 */
#include "pages/translate/result_error_box.h"
#include "pages/translate/status_panel.h"
#include "pages/translate/translate_page_view.h"

#include <QAccessible>
#include <QLabel>
#include <QProcess>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// The translate page's status line and error box as a screen reader hears them. Runs on the
// real display with the accessibility bus up, so that Qt's bridge to assistive technologies is
// switched on, and catches the events the bridge would send.
namespace {

struct Heard {
    QAccessible::Event type;
    QString name;
};

QList<Heard>& heard()
{
    // Function-local static storage: installUpdateHandler takes a plain function pointer, so
    // listen cannot capture anything and keeps its events here.
    static QList<Heard> events;
    return events;
}

void listen(QAccessibleEvent* event)
{
    // Other event types are dropped, so the comparisons see only announcements.
    if (event->type() != QAccessible::NameChanged && event->type() != QAccessible::Alert)
        return;
    const QAccessibleInterface* target = event->accessibleInterface();
    // The target can be null, in which case an empty name is recorded.
    heard().append({event->type(), target ? target->text(QAccessible::Name) : QString()});
}

TranslatePageViewState stateWith(const QString& statusText, StatusTone tone)
{
    TranslatePageViewState state;
    state.market = AppMarket::cn;
    state.phoneticScheme = u"ipa"_s;
    state.statusText = statusText;
    state.statusTone = tone;
    return state;
}

QString describe(const QList<Heard>& events)
{
    QStringList lines;
    for (const Heard& event : events)
        lines.append((event.type == QAccessible::Alert ? u"alert "_s : u"name "_s) + event.name);
    return lines.join(u"; "_s);
}

} // namespace

Q_DECLARE_METATYPE(TranslatePageViewState)

class TestTranslateAnnouncements : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(u"zh"_s));
        // The bridge switches on once the session's accessibility bus is there.
        QCOMPARE(QProcess::execute(u"dbus-send"_s,
                                   {u"--session"_s, u"--print-reply"_s, u"--dest=org.a11y.Bus"_s,
                                    u"/org/a11y/bus"_s, u"org.a11y.Bus.GetAddress"_s}),
                 0);
        // Waits up to 10 s for the bridge to switch on before the handler is installed.
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
        QAccessible::installUpdateHandler(listen);
    }

    // Removes the handler so listen is not called after the tests end.
    void cleanupTestCase() { QAccessible::installUpdateHandler(nullptr); }

    void statusChangesAreReadOut_data()
    {
        QTest::addColumn<TranslatePageViewState>("state");
        QTest::addColumn<QString>("readOut");
        QTest::newRow("busy") << stateWith(u"正在翻译..."_s, StatusTone::busy) << u"正在翻译..."_s;
        QTest::newRow("done") << stateWith(u"翻译完成"_s, StatusTone::done) << u"翻译完成"_s;
        QTest::newRow("failed press, back to idle")
            << stateWith(u"剪贴板为空或不是文本"_s, StatusTone::idle) << u"剪贴板为空或不是文本"_s;
    }

    void statusChangesAreReadOut()
    {
        QFETCH(TranslatePageViewState, state);
        QFETCH(QString, readOut);
        TranslatePageView view(u"青岚"_s);
        view.show();
        // Cleared after show, so events raised while showing the view are not counted.
        heard().clear();
        view.setState(state);
        QCOMPARE(describe(heard()), u"name "_s + readOut);

        // The same status again is news to nobody.
        heard().clear();
        // Setting the same state a second time must raise no event.
        view.setState(state);
        QCOMPARE(describe(heard()), QString());
    }

    void aFailureRaisesAnAlert()
    {
        TranslatePageViewState failed = stateWith(u"翻译失败"_s, StatusTone::idle);
        failed.result = ResultViewModel{500, u"服务繁忙"_s, {}};
        TranslatePageView view(u"青岚"_s);
        view.show();
        heard().clear();
        view.setState(failed);
        // At least the status name change and the alert are expected; the alert must come last.
        QVERIFY2(heard().size() >= 2, qPrintable(describe(heard())));
        const Heard& last = heard().last();
        QCOMPARE(last.type, QAccessible::Alert);
        QCOMPARE(last.name, view.errorBox()->text());
        QVERIFY(last.name.contains(u"服务繁忙"_s));
    }
};

QTEST_MAIN(TestTranslateAnnouncements)
#include "tst_translate_announcements.moc"

/*
 * Checks that WrappedLabel's heightForWidth matches a plain word-wrapped QLabel with the same
 * text. The comparison is made once before a change, then at several widths after the same change
 * is applied to both labels.
 */
#include "widgets/wrapped_label.h"

#include <QTest>

#include <functional>

// Lets std::function<void(QLabel&)> be a QTest column type for the data rows below.
Q_DECLARE_METATYPE(std::function<void(QLabel&)>)

class TestWrappedLabel : public QObject {
    Q_OBJECT

private slots:
    // Whatever changed since the last answer, it answers what a plain label would.
    void aChangeIsMeasuredAgain_data()
    {
        QTest::addColumn<std::function<void(QLabel&)>>("change");
        QTest::newRow("nothing") << std::function<void(QLabel&)>([](QLabel&) {});
        QTest::newRow("longer text") << std::function<void(QLabel&)>([](QLabel& label) {
            label.setText(label.text().repeated(4));
        });
        QTest::newRow("larger font") << std::function<void(QLabel&)>([](QLabel& label) {
            QFont font = label.font();
            font.setPixelSize(40);
            label.setFont(font);
        });
        QTest::newRow("no wrapping") << std::function<void(QLabel&)>([](QLabel& label) {
            label.setWordWrap(false);
        });
        QTest::newRow("margins") << std::function<void(QLabel&)>([](QLabel& label) {
            label.setContentsMargins(0, 30, 0, 30);
        });
    }
    void aChangeIsMeasuredAgain()
    {
        QFETCH(std::function<void(QLabel&)>, change);
        const QString text = QStringLiteral("A line long enough to wrap at a narrow width, twice over.");
        WrappedLabel wrapped(text);
        QLabel plain(text);
        plain.setWordWrap(true);
        // Asks once at 120 before the change, so the later answers must follow the change rather
        // than repeat the first answer.
        QCOMPARE(wrapped.heightForWidth(120), plain.heightForWidth(120));

        change(wrapped);
        change(plain);

        // Goes from 120 to 60 and back to 120. Returning to a width already asked must still give
        // the plain label's answer.
        for (int width : {120, 60, 120})
            QCOMPARE(wrapped.heightForWidth(width), plain.heightForWidth(width));
    }
};

QTEST_MAIN(TestWrappedLabel)
#include "tst_wrapped_label.moc"

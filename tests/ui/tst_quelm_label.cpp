/*
 * Checks how QuelmLabel measures its height. With a style that sets a line height, each line takes
 * pixel size × line height, and the total is rounded up; this holds for wrapped heightForWidth and
 * for the unwrapped sizeHint. A style without a line height must measure exactly like a plain
 * QLabel with the same font. Heights are remembered per width, so the later tests change text,
 * font, wrapping or margins and ask again, showing that no stale answer comes back.
 */
#include "theme/quelm_label.h"

#include <QTest>

#include <cmath>
#include <functional>

// Registering std::function as a metatype lets it serve as a QTest data column and be fetched for
// each row.
Q_DECLARE_METATYPE(std::function<void(QLabel&)>)

class TestQuelmLabel : public QObject {
    Q_OBJECT

private slots:
    void linesAreSpacedByTheStylesLineHeight_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lines");
        QTest::newRow("one line") << QStringLiteral("Hello") << 1;
        QTest::newRow("a line break") << QStringLiteral("Hello\nworld") << 2;
        QTest::newRow("two line breaks") << QStringLiteral("a\nb\nc") << 3;
    }
    void linesAreSpacedByTheStylesLineHeight()
    {
        QFETCH(QString, text);
        QFETCH(int, lines);
        const QuelmTextStyle& style = QuelmTextStyle::bodyMedium; // 15 px, line height 1.6
        QuelmLabel label(text, style);
        label.setWordWrap(true);
        // 15 px × 1.6 = 24 px per line, so one to three lines give 24, 48 and 72.
        QCOMPARE(label.heightForWidth(400), lines * 24);

        QuelmLabel unwrapped(text, QuelmTextStyle::titleLarge); // 22 px, line height 1.3
        // 22 × 1.3 = 28.6 per line, rounded up only on the total: 29, 58 and 86 for one to three
        // lines.
        QCOMPARE(unwrapped.sizeHint().height(), int(std::ceil(lines * 22 * 1.3)));
    }

    void aNewTextIsMeasuredAgain()
    {
        QuelmLabel label(QStringLiteral("one line"), QuelmTextStyle::bodyMedium);
        label.setWordWrap(true);
        QCOMPARE(label.heightForWidth(400), 24);
        label.setText(QStringLiteral("two\nlines"));
        // The new text has two lines, so the height for width 400 must be measured again rather
        // than reused.
        QCOMPARE(label.heightForWidth(400), 48);
    }

    void narrowLabelsWrapIntoWholeLineBoxes()
    {
        QuelmLabel label(QStringLiteral("several words that cannot share one narrow line"),
                         QuelmTextStyle::bodySmall); // 13 px, line height 1.5
        label.setWordWrap(true);
        QCOMPARE(label.heightForWidth(2000), 20); // 13 px at 1.5, rounded up
        // A scroll area makes a label at least this high: one unwrapped line, not the height
        // of the narrowest layout.
        QCOMPARE(label.minimumSizeHint().height(), 20);
        const int narrow = label.heightForWidth(80);
        // 13 × 1.5 = 19.5 px per line, rounded up only at the end. For example, three lines give
        // 58.5 → 59, and qRound(59 / 19.5) gives 3 back.
        const int lines = qRound(narrow / 19.5);
        QVERIFY(lines > 1);
        QCOMPARE(narrow, int(std::ceil(lines * 19.5)));
    }

    void aStyleWithoutLineHeightKeepsTheFontsSpacing()
    {
        QuelmLabel styled(QStringLiteral("Title"), QuelmTextStyle::appBarTitle);
        QLabel plain(QStringLiteral("Title"));
        plain.setFont(styled.font());
        // appBarTitle sets no line height, so the whole size hint, not just its height, matches a
        // plain QLabel using the same font.
        QCOMPARE(styled.sizeHint(), plain.sizeHint());
    }

    // Heights are kept per width; whatever changed since the last answer, a label without a
    // line height answers what a plain label would.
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
        // Only pixel size and weight are set, so no line height applies.
        QuelmLabel styled(text, QuelmTextStyle{.pixelSize = 15, .weight = QFont::Medium});
        styled.setWordWrap(true);
        QLabel plain(text);
        plain.setFont(styled.font());
        plain.setWordWrap(true);
        // Before any change, both labels agree at 120 px.
        QCOMPARE(styled.heightForWidth(120), plain.heightForWidth(120));

        // The same change goes to both labels, so any difference afterwards comes from the styled
        // label's measuring.
        change(styled);
        change(plain);

        // The first 120 catches an answer kept from before the change; asking 120 again after 60
        // checks that the stored answer still matches.
        for (int width : {120, 60, 120})
            QCOMPARE(styled.heightForWidth(width), plain.heightForWidth(width));
    }
};

QTEST_MAIN(TestQuelmLabel)
#include "tst_quelm_label.moc"

/*
 * Checks that the elided label's cached measures are dropped when its text or font changes. Each
 * case first measures the label at a fixed width, changes the text and/or font, and measures
 * again. The second height must match the new line count times the line spacing, and the natural
 * width must match the new text.
 */
#include "pages/learning/topics/elided_label.h"

#include <QTest>

namespace {

const QString shortText = QStringLiteral("早餐");
// Repeated six times so the text needs more lines than the label allows at 200 pixels and is cut
// at two.
const QString longText = QStringLiteral("点餐、食物和早晨的习惯，以及更多日常用语。").repeated(6);
constexpr int width = 200;

} // namespace

// The label keeps what it measured per width: every change that alters the measure must
// drop it, or the layout and the painted lines would keep the old text's shape.
class TestElidedLabel : public QObject {
    Q_OBJECT

private slots:
    void measuresFollowChanges_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("pixelSizeAfter");
        QTest::addColumn<int>("linesAfter");
        QTest::newRow("short to long text") << shortText << longText << 14 << 2;
        QTest::newRow("long to short text") << longText << shortText << 14 << 1;
        QTest::newRow("larger font") << longText << longText << 28 << 2;
    }

    void measuresFollowChanges()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(int, pixelSizeAfter);
        QFETCH(int, linesAfter);
        // The label is made with a limit of two lines.
        ElidedLabel label(before, 2);
        QFont font = label.font();
        font.setPixelSize(14);
        label.setFont(font);
        const int naturalBefore = label.sizeHint().width();
        // Called only to fill the cache that the following changes must invalidate.
        label.heightForWidth(width);

        if (after != before)
            label.setText(after);
        font.setPixelSize(pixelSizeAfter);
        label.setFont(font);

        // Short text fits one line; long text is capped at two, so a larger font changes only the
        // line spacing.
        QCOMPARE(label.heightForWidth(width), linesAfter * label.fontMetrics().lineSpacing());
        // The natural width is the text's advance plus one pixel.
        const int naturalAfter = label.fontMetrics().horizontalAdvance(after) + 1;
        QCOMPARE(label.sizeHint().width(), naturalAfter);
        // With unchanged text only the doubled font size changed the measure, so the natural width
        // must grow.
        QVERIFY(before == after ? naturalAfter > naturalBefore : naturalAfter != naturalBefore);
    }
};

QTEST_MAIN(TestElidedLabel)
#include "tst_elided_label.moc"

/*
 * Checks the palette helpers that turn an opacity into a color's alpha byte and that map a level
 * code to a color. Each data row gives an input and the exact ARGB value expected, so rounding and
 * clamping are fixed to the byte.
 */
#include "theme/quelm_palette.h"

#include <QTest>

class TestQuelmPalette : public QObject {
    Q_OBJECT

private slots:
    void colorAtOpacity_data()
    {
        QTest::addColumn<QRgb>("color");
        QTest::addColumn<double>("opacity");
        QTest::addColumn<QRgb>("expected");
        // Alpha is opacity times 255, rounded to nearest: 0.05 gives 12.75, so 0x0D; 0.03 gives
        // 7.65, so 0x08; 0.04 gives 10.2, so 0x0A. The RGB bytes are kept as given.
        QTest::newRow("card shadow 0.05") << QRgb(0xFF4E342E) << 0.05 << QRgb(0x0D4E342E);
        QTest::newRow("card shadow 0.03") << QRgb(0xFF4E342E) << 0.03 << QRgb(0x084E342E);
        QTest::newRow("subtle 0.04") << QRgb(0xFF4E342E) << 0.04 << QRgb(0x0A4E342E);
        // 0.1 times 255 is exactly 25.5, which must become 26 (0x1A), not 25.
        QTest::newRow("floating 0.1, a half rounds up") << QRgb(0xFF4E342E) << 0.1
                                                         << QRgb(0x1A4E342E);
        QTest::newRow("button shadow 0.25") << QRgb(0xFF4E342E) << 0.25 << QRgb(0x404E342E);
        QTest::newRow("outline 0.4") << QRgb(0xFFA89C92) << 0.4 << QRgb(0x66A89C92);
        QTest::newRow("input border 0.18") << QRgb(0xFFA89C92) << 0.18 << QRgb(0x2EA89C92);
        QTest::newRow("header glow 0.18") << QRgb(0xFFE8A33D) << 0.18 << QRgb(0x2EE8A33D);
        QTest::newRow("fully transparent") << QRgb(0xFFFBF8F1) << 0.0 << QRgb(0x00FBF8F1);
        QTest::newRow("exact half 127.5 -> 128") << QRgb(0xFF000000) << 0.5 << QRgb(0x80000000);
        // The input's alpha of 0x40 is ignored: opacity 1.0 sets it to 0xFF instead of scaling it.
        QTest::newRow("alpha is replaced, not scaled") << QRgb(0x40FFFFFF) << 1.0
                                                        << QRgb(0xFFFFFFFF);
        // Out-of-range opacities are clamped, so 1.5 acts as 1.0 and -0.2 as 0.0.
        QTest::newRow("above one clamps") << QRgb(0x00123456) << 1.5 << QRgb(0xFF123456);
        QTest::newRow("below zero clamps") << QRgb(0xFF123456) << -0.2 << QRgb(0x00123456);
    }
    void colorAtOpacity()
    {
        QFETCH(QRgb, color);
        QFETCH(double, opacity);
        QFETCH(QRgb, expected);
        // Compared as hex text so a mismatch prints the alpha byte readably; the QColor variant
        // must then give the same value.
        QCOMPARE(QString::number(quelmColorAtOpacity(color, opacity), 16),
                 QString::number(expected, 16));
        QCOMPARE(quelmColor(color, opacity).rgba(), expected);
    }

    void difficultyColor_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QRgb>("expected");
        // Only these six exact, upper-case codes get a color; lower case, padding, empty or
        // unknown text all get one shared fallback.
        QTest::newRow("A1") << "A1" << QRgb(0xFF5BA85B);
        QTest::newRow("A2") << "A2" << QRgb(0xFF5BA85B);
        QTest::newRow("B1") << "B1" << QRgb(0xFFE8A33D);
        QTest::newRow("B2") << "B2" << QRgb(0xFFE8A33D);
        QTest::newRow("C1") << "C1" << QRgb(0xFFE0584B);
        QTest::newRow("C2") << "C2" << QRgb(0xFFE0584B);
        QTest::newRow("lower case b1") << "b1" << QRgb(0xFFA89C92);
        QTest::newRow("empty") << "" << QRgb(0xFFA89C92);
        QTest::newRow("padded") << " A1" << QRgb(0xFFA89C92);
        QTest::newRow("unknown level A3") << "A3" << QRgb(0xFFA89C92);
        QTest::newRow("word") << "easy" << QRgb(0xFFA89C92);
    }
    void difficultyColor()
    {
        QFETCH(QString, level);
        QFETCH(QRgb, expected);
        QCOMPARE(QString::number(quelmDifficultyColor(level).rgba(), 16),
                 QString::number(expected, 16));
    }
};

QTEST_APPLESS_MAIN(TestQuelmPalette)
#include "tst_quelm_palette.moc"

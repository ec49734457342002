/*
 * Checks the text rules that decide whether an original counts as a phrase, whether a Han run
 * should be resegmented, and how text splits at whitespace. Each row checks isPhraseOriginal for
 * both markets. An explicit flag decides outright. Otherwise, inner whitespace makes a phrase
 * everywhere, while a run of three or more Han characters is a phrase only for the US market.
 * Whitespace includes the no-break and ideographic spaces.
 */
#include "services/translate/learning_text.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestLearningText : public QObject {
    Q_OBJECT

private slots:
    void isPhraseOriginal_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<bool>>("flagged");
        QTest::addColumn<bool>("us");
        QTest::addColumn<bool>("cn");
        const std::optional<bool> none;
        // A present flag wins even over the inner space that would otherwise make the text a
        // phrase.
        QTest::newRow("flag false wins over spaces") << "take off" << std::optional(false) << false
                                                     << false;
        QTest::newRow("flag true wins") << "word" << std::optional(true) << true << true;
        QTest::newRow("two words") << "take off" << none << true << true;
        // Blanks at the ends do not count; only whitespace between characters makes a phrase.
        QTest::newRow("surrounding blanks only") << "  word  " << none << false << false;
        QTest::newRow("four han") << "学习中文" << none << true << false;
        // Three Han characters are the shortest run the US market treats as a phrase; two are not
        // enough in either market.
        QTest::newRow("three han") << "图书馆" << none << true << false;
        QTest::newRow("two han") << "中文" << none << false << false;
        QTest::newRow("han with spaces") << "中文 学习" << none << true << true;
        QTest::newRow("no-break space") << u"take\u00A0off"_s << none << true << true;
        QTest::newRow("ideographic space") << u"学习\u3000中文"_s << none << true << true;
    }
    void isPhraseOriginal()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<bool>, flagged);
        QFETCH(bool, us);
        QFETCH(bool, cn);
        QCOMPARE(::isPhraseOriginal(text, flagged, AppMarket::us), us);
        QCOMPARE(::isPhraseOriginal(text, flagged, AppMarket::cn), cn);
    }

    void shouldResegmentPhrase_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("resegment");
        // shouldResegmentPhrase takes no market argument, so the expected value for a Han run
        // follows the built market. Text that whitespace already splits is never resegmented, nor
        // is a two-character run.
        const bool us = MarketConfig::isUS();
        QTest::newRow("han run") << " 学习中文 " << us;
        QTest::newRow("two han") << "中文" << false;
        QTest::newRow("spaces split instead") << "学习 中文" << false;
        QTest::newRow("english phrase") << "take off" << false;
        QTest::newRow("ideographic space splits instead") << u"学习\u3000中文"_s << false;
    }
    void shouldResegmentPhrase()
    {
        QFETCH(QString, text);
        QFETCH(bool, resegment);
        QCOMPARE(::shouldResegmentPhrase(text), resegment);
    }

    void splitAtWhitespace_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("pieces");
        // Leading, trailing and repeated whitespace produce no empty pieces.
        QTest::newRow("runs of blanks") << " take  off\t" << QStringList{"take", "off"};
        QTest::newRow("no-break and ideographic spaces")
            << u"walk\u00A0in\u3000the park"_s << QStringList{"walk", "in", "the", "park"};
        // Text made only of whitespace gives an empty list.
        QTest::newRow("blank only") << u" \u3000 "_s << QStringList{};
    }
    void splitAtWhitespace()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, pieces);
        QCOMPARE(::splitAtWhitespace(text), pieces);
    }
};

QTEST_APPLESS_MAIN(TestLearningText)
#include "tst_learning_text.moc"

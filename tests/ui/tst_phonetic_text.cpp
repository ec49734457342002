/*
 * Checks the label that shows a pronunciation, then two spaces, a middle dot, two spaces and a
 * name for its scheme. The name is taken from the default locale or from a locale set later, and
 * the checks cover the label's default and styled looks.
 */
#include "theme/quelm_palette.h"
#include "widgets/phonetic_text.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestPhoneticText : public QObject {
    Q_OBJECT

private slots:
    void namesTheScheme_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QString>("expected");
        QTest::newRow("pinyin, Chinese") << u"zh"_s << u"pinyin"_s << u"xué xí  ·  拼音"_s;
        QTest::newRow("pinyin, English") << u"en"_s << u"pinyin"_s << u"xué xí  ·  Pinyin"_s;
        QTest::newRow("ipa, Chinese") << u"zh"_s << u"ipa"_s << u"xué xí  ·  音标"_s;
        // Only the exact lower-case 'pinyin' counts as pinyin. Any other scheme, including an
        // empty one, is named as IPA.
        QTest::newRow("other case is not pinyin") << u"en"_s << u"Pinyin"_s << u"xué xí  ·  IPA"_s;
        QTest::newRow("no scheme") << u"en"_s << QString() << u"xué xí  ·  IPA"_s;
    }

    void namesTheScheme()
    {
        QFETCH(QString, language);
        QFETCH(QString, scheme);
        QFETCH(QString, expected);
        QLocale::setDefault(QLocale(language));
        const PhoneticText text(u"xué xí"_s, scheme);
        QCOMPARE(text.text(), expected);
    }

    void followsSchemeAndLanguageChanges()
    {
        QLocale::setDefault(QLocale(u"zh"_s));
        PhoneticText text(u"/dɪˈleɪ/"_s, u"ipa"_s);
        // Changing the scheme or the locale after construction rebuilds the text on the same
        // widget.
        text.setScheme(u"pinyin"_s);
        QCOMPARE(text.text(), u"/dɪˈleɪ/  ·  拼音"_s);
        text.setLocale(QLocale(u"en"_s));
        QCOMPARE(text.text(), u"/dɪˈleɪ/  ·  Pinyin"_s);
    }

    void greySizeFourteenUnlessStyled()
    {
        QLocale::setDefault(QLocale(u"en"_s));
        const PhoneticText plain(u"/ɒf/"_s, u"ipa"_s);
        QCOMPARE(plain.font().pixelSize(), 14);
        QCOMPARE(plain.palette().color(QPalette::WindowText), quelmColor(QuelmPalette::muted));

        QFont large;
        large.setPixelSize(20);
        // Without a style the label uses a 14-pixel font in the muted palette colour, and a given
        // font and colour replace both.
        const PhoneticText styled(u"/ɒf/"_s, u"ipa"_s, {large, Qt::darkRed});
        QCOMPARE(styled.font().pixelSize(), 20);
        QCOMPARE(styled.palette().color(QPalette::WindowText), QColor(Qt::darkRed));
    }
};

QTEST_MAIN(TestPhoneticText)
#include "tst_phonetic_text.moc"

/*
 * Checks how the interface language is chosen. The text catalogue follows each widget's locale and
 * throws for one it lacks, and a pushed page's back button takes its tooltip from the catalogue.
 * Toolkit translations install for Chinese and report their absence for Esperanto. With the
 * simplified Chinese preference set, Chinese text is drawn in a simplified Chinese face while
 * Latin text keeps the application's face.
 */
#include "await_task.h"
#include "interface_language/interface_fonts.h"
#include "interface_language/toolkit_translations.h"
#include "l10n/app_localizations.h"
#include "navigation/navigator.h"
#include "theme/quelm_app_bar.h"
#include "theme/quelm_icon_button.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QLabel>
#include <QPushButton>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace {

// The one face a line of one script is drawn with.
QRawFont faceOf(const QString& text)
{
    // Lays the text out as one line; a single glyph run means one face drew all of it, and
    // anything else gives a null font, so the family check fails.
    QTextLayout layout(text, QApplication::font());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    return runs.size() == 1 ? runs.first().rawFont() : QRawFont();
}

} // namespace

class TestInterfaceLanguage : public QObject {
    Q_OBJECT

private slots:
    void catalogueFollowsTheWidgetsLocale()
    {
        QWidget window;
        auto* label = new QLabel(&window);
        // The locale is set on the window and the label inherits it, which is where
        // AppLocalizations::of looks.
        window.setLocale(QLocale(QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::Taiwan));
        QCOMPARE(AppLocalizations::of(*label).signOut(), u"退出登录"_s);
        window.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(AppLocalizations::of(*label).signOut(), u"Sign out"_s);
        window.setLocale(QLocale(QLocale::German));
        // No catalogue exists for German, so of throws std::invalid_argument.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, AppLocalizations::of(*label));
    }

    // The toolkit has no word for this button: the catalogue gives it.
    void backButtonOfAPushedPageInChinese()
    {
        Navigator navigator;
        navigator.setLocale(QLocale(u"zh"_s));
        navigator.setRoot(new QWidget);
        auto* page = new QWidget;
        quelmAppBar(QString(), {}, page);
        // The task finishes when the page is closed; it is kept so it can be awaited below.
        QCoro::Task<QVariant> route = navigator.push(page);
        navigator.show();
        auto* back = page->findChild<QuelmIconButton*>();
        QVERIFY(back);
        QCOMPARE(back->toolTip(), u"返回"_s);
        // Closing the page and awaiting the route ends the push before the navigator goes away.
        navigator.close(page);
        awaitTask(std::move(route));
    }

    void toolkitTextsInChinese()
    {
        // Installed on the application, so button boxes created afterwards show the translated
        // texts.
        QVERIFY(installToolkitTranslations(*qApp, QLocale(u"zh"_s)));
        QDialogButtonBox buttons(QDialogButtonBox::Cancel);
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), u"取消"_s);
    }

    void toolkitTextsMissingForTheLanguage()
    {
        QVERIFY(!installToolkitTranslations(*qApp, QLocale(QLocale::Esperanto)));
    }

    void chineseTakesASimplifiedFaceAndLatinKeepsItsOwn()
    {
        // The check needs this face installed; without it the test is skipped rather than failed.
        if (!QFontDatabase::families().contains(u"Noto Sans CJK SC"_s))
            QSKIP("fonts-noto-cjk is not installed");
        // Read before the preference change, so the comparison shows Latin text keeps its face.
        const QString latinFace = QFontInfo(QApplication::font()).family();
        preferSimplifiedChineseFonts();

        QCOMPARE(faceOf(u"Quelm"_s).familyName(), latinFace);
        // 骨 and 直 are drawn differently in the mainland and Japanese forms.
        const QRawFont chineseFace = faceOf(u"骨直"_s);
        QCOMPARE(chineseFace.familyName(), u"Noto Sans CJK SC"_s);
        QVERIFY(chineseFace.supportsCharacter(QChar(u'骨')));
    }
};

QTEST_MAIN(TestInterfaceLanguage)
#include "tst_interface_language.moc"

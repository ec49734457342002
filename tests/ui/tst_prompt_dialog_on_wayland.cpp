#include "prompt_gestures.h"
#include "widgets/confirm_charge_dialog.h"

#include <QCoro/QCoroTask>
#include <QGuiApplication>

using namespace Qt::Literals::StringLiterals;

namespace {

int lightnessAt(QWidget& window, QPoint point)
{
    return window.grab().toImage().pixelColor(point).lightness();
}

} // namespace

Q_DECLARE_METATYPE(std::optional<bool>)

// Wayland lets no window place itself, so a prompt cannot lie over the window that opened it:
// there the prompt is its panel alone and the window dims itself until the prompt is answered.
class TestPromptDialogOnWayland : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), u"wayland"_s);
        QLocale::setDefault(QLocale(u"zh"_s));
    }

    void thePanelFloatsOverTheDimmedWindow_data()
    {
        QTest::addColumn<PromptGesture>("gesture");
        QTest::addColumn<QString>("button");
        QTest::addColumn<std::optional<bool>>("answer");
        QTest::newRow("continue") << PromptGesture::pressButton << u"继续"_s << std::optional(true);
        QTest::newRow("click beside the panel")
            << PromptGesture::clickOutside << QString() << std::optional<bool>();
        QTest::newRow("escape") << PromptGesture::pressEscape << QString() << std::optional<bool>();
    }

    void thePanelFloatsOverTheDimmedWindow()
    {
        QFETCH(PromptGesture, gesture);
        QFETCH(QString, button);
        QFETCH(std::optional<bool>, answer);
        PromptOwnerWindow window;
        QVERIFY(QTest::qWaitForWindowExposed(&window.navigator));
        const QPoint corner(5, 5);
        const int undimmed = lightnessAt(window.navigator, corner);

        auto* dialog = new ConfirmChargeDialog(u"生成单词"_s, u"将消耗 15 点岚露。"_s);
        QCoro::Task<QVariant> route = window.navigator.push(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        // The panel with room for its shadow, see-through around it.
        QVERIFY(dialog->testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(dialog->height() < window.navigator.height() / 2);
        QVERIFY(dialog->rect().marginsRemoved({28, 16, 28, 40}).contains(
            dialog->panel()->geometry()));
        QVERIFY(lightnessAt(window.navigator, corner) < undimmed - 40);

        // The dimming follows the window when it grows, and the panel widens with it.
        const int narrowPanel = dialog->panel()->width();
        window.navigator.resize(900, 932);
        QTRY_VERIFY(lightnessAt(window.navigator, QPoint(890, 920)) < undimmed - 40);
        QTRY_VERIFY(dialog->panel()->width() > narrowPanel);

        perform(*dialog, gesture, button);
        const QVariant result = QCoro::waitFor(std::move(route));
        QCOMPARE(ConfirmChargeDialog::answerOf(result), answer);
        QCOMPARE(lightnessAt(window.navigator, corner), undimmed);
    }
};

QTEST_MAIN(TestPromptDialogOnWayland)
#include "tst_prompt_dialog_on_wayland.moc"

/*
 * Opens the translate page view in one sample state chosen on the command line, so its look can be
 * checked or captured. Options are parsed first; the market then sets the default locale, and
 * theme and fonts are installed before the view is built. After 300 ms a timer activates the
 * window, applies the scroll offset, and opens the drawer and any requested prompt. With --shot, a
 * second timer at 1200 ms saves the window's screen area to a file and exits.
 */
#include "fake_installer_downloader.h"
#include "fake_installer_hand_off.h"
#include "sample_states.h"
#include "pages/update/mandatory_update_dialog.h"
#include "theme/quelm_button.h"

#include "pages/translate/translate_page_view.h"
#include "interface_language/interface_fonts.h"
#include "theme/quelm_theme.h"
#include "widgets/credit_prompt.h"
#include "pages/translate/onboarding_dialog.h"
#include "widgets/sign_in_prompt_dialog.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace {

// The mandatory update dialog; downloading, it waits at 42 %.
PromptDialog* makeUpdateDialog(bool downloading, bool cn, QWidget* owner)
{
    // 4,200,000 of 10,000,000 bytes is where the 42 % comes from.
    auto downloader = std::make_shared<FakeInstallerDownloader>();
    downloader->steps = {{4'200'000, 10'000'000}};
    downloader->held = true;
    const QString notes = cn ? u"• 截图翻译更快\n• 修复托盘图标在部分桌面上不显示的问题\n• 生词本同步更稳定"_s
                             : u"• Faster screenshot translation\n• The tray icon shows on every desktop\n"
                               u"• Steadier vocabulary sync"_s;
    auto* dialog = new MandatoryUpdateDialog({u"1.5.0"_s, notes, u"https://example.com/Quelm-Setup-1.5.0.exe"_s},
                                             downloader, std::make_shared<FakeInstallerHandOff>(),
                                             [](int) {}, owner);
    // The zero-delay click runs once control returns to the event loop, after the caller has
    // opened the dialog, so the dialog appears already downloading.
    if (downloading)
        QTimer::singleShot(0, &dialog->updateButton(), &QAbstractButton::click);
    return dialog;
}

PromptDialog* makeDialog(const QString& name, bool cn, QWidget* owner)
{
    const QString credits = cn ? u"岚露"_s : u"Credits"_s;
    // Names that match no branch, including an empty --dialog, fall through to nullptr, which
    // main() treats as no prompt.
    if (name == u"onboarding")
        return new OnboardingDialog(u"Ctrl + Alt + Shift + M"_s, owner);
    if (name == u"signin")
        return new SignInPromptDialog(owner);
    if (name == u"confirm")
        return new ConfirmChargeDialog(cn ? u"生成单词"_s : u"Generate words"_s,
                                       cn ? u"将为该主题生成 25 个单词，消耗 15 点岚露。"_s
                                          : u"This creates 25 words for the topic and uses 15 Credits."_s,
                                       owner);
    if (name == u"credits")
        return new InsufficientCreditsDialog(3, 15, credits, owner);
    if (name == u"update" || name == u"update-downloading")
        return makeUpdateDialog(name == u"update-downloading", cn, owner);
    return nullptr;
}

} // namespace

// Shows the translate page in one state. Options: --state idle|busy|result|error,
// --market cn|us, --signed-in, --drawer,
// --dialog onboarding|signin|confirm|credits|update|update-downloading,
// --scroll PIXELS, --shot FILE (saves the window and what covers it, then exits; exit() rather
// than quit(), which a prompt that must be answered would refuse).
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOptions({{u"state"_s, u"Page state"_s, u"state"_s, u"idle"_s},
                       {u"market"_s, u"cn or us"_s, u"market"_s, u"cn"_s},
                       {u"signed-in"_s, u"Signed in"_s},
                       {u"drawer"_s, u"Open the drawer"_s},
                       {u"dialog"_s, u"Open a prompt"_s, u"dialog"_s},
                       {u"scroll"_s, u"Scroll down"_s, u"pixels"_s, u"0"_s},
                       {u"shot"_s, u"Screenshot file"_s, u"file"_s}});
    parser.process(app);

    // Any market value other than us selects cn, including a misspelt one.
    const AppMarket market = parser.value(u"market"_s) == u"us" ? AppMarket::us : AppMarket::cn;
    const bool cn = MarketConfig::isCN(market);
    QLocale::setDefault(QLocale(MarketConfig::locale(market)));
    installQuelmTheme();
    preferSimplifiedChineseFonts();

    const QMap<QString, SampleKind> kinds{{u"idle"_s, SampleKind::idle},
                                          {u"busy"_s, SampleKind::busy},
                                          {u"result"_s, SampleKind::result},
                                          {u"error"_s, SampleKind::error}};
    // An unknown --state also falls back to idle rather than stopping the tool.
    const SampleKind kind = kinds.value(parser.value(u"state"_s), SampleKind::idle);

    TranslatePageView view(MarketConfig::appTitle(market));
    view.setWindowTitle(u"Quelm translate page preview"_s);
    // Only the result state gets a drawn screenshot written to disk; every other state passes an
    // empty path.
    view.setState(sampleState(kind, market, parser.isSet(u"signed-in"_s),
                              kind == SampleKind::result ? writeSampleScreenshot(market)
                                                         : QString()));
    view.resize(430, 932);
    view.show();

    // The lambda captures parser and view by reference; both live in main's scope until exec()
    // returns.
    QTimer::singleShot(300, &view, [&] {
        view.activateWindow();
        // A --scroll value that does not parse as a number converts to 0, so the page stays at the
        // top.
        view.scrollArea()->verticalScrollBar()->setValue(parser.value(u"scroll"_s).toInt());
        if (parser.isSet(u"drawer"_s))
            view.drawer()->open();
        if (PromptDialog* dialog = makeDialog(parser.value(u"dialog"_s), cn, &view)) {
            // The prompt deletes itself when it closes, since nothing else keeps the pointer.
            dialog->setAttribute(Qt::WA_DeleteOnClose);
            dialog->open();
        }
    });
    if (parser.isSet(u"shot"_s)) {
        // Fires 900 ms after the setup timer, by which point the drawer and the prompt have been
        // opened.
        QTimer::singleShot(1200, &view, [&] {
            const QRect area = view.geometry();
            // grabWindow(0, ...) captures the screen region under the view's geometry, so prompts
            // and drawers drawn over the view are in the picture.
            view.screen()
                ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                .save(parser.value(u"shot"_s));
            QApplication::exit(0);
        });
    }
    return QApplication::exec();
}

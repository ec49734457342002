/*
 * Supplies fixed sample data for the translate preview: a page state for each SampleKind and a
 * drawn screenshot image. sampleState fills the fields every kind shares, then the switch adds
 * status text, tone and result data for the chosen kind, with strings picked by market. The cn
 * market is shown translating English into Chinese and the us market the reverse. That choice
 * decides the result list, the phonetic scheme and the screenshot subtitle.
 */
#include "sample_states.h"

#include "theme/quelm_text_styles.h"

#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

using namespace Qt::Literals::StringLiterals;

namespace {

// English terms with Chinese meanings for the cn market. The last entry passes an empty string
// where the others carry an example sentence, so the list includes an entry without one.
ResultViewModel englishResult()
{
    return {200,
            u"success"_s,
            {
                {u"take off"_s, u"起飞；脱下（衣物）"_s, u"/teɪk ɒf/"_s, u"phrasal verb"_s,
                 u"The plane will take off in ten minutes."_s, std::nullopt},
                {u"look forward to"_s, u"期待；盼望"_s, u"/lʊk ˈfɔːwəd tuː/"_s, u"phrase"_s,
                 u"I look forward to hearing from you."_s, std::nullopt},
                {u"schedule"_s, u"时间表；日程安排"_s, u"/ˈʃedjuːl/"_s, u"n."_s,
                 u"The project is ahead of schedule."_s, std::nullopt},
                {u"delay"_s, u"延误；推迟"_s, u"/dɪˈleɪ/"_s, u"v."_s, QString(), std::nullopt},
            }};
}

// The us market's Chinese terms, with pinyin in the phonetic slot; here too the last entry has no
// example sentence.
ResultViewModel chineseResult()
{
    return {200,
            u"success"_s,
            {
                {u"人工智能"_s, u"artificial intelligence"_s, u"rén gōng zhì néng"_s, u"noun"_s,
                 u"人工智能正在改变我们的生活。"_s, std::nullopt},
                {u"学习"_s, u"to study; to learn"_s, u"xué xí"_s, u"verb"_s,
                 u"我每天学习中文。"_s, std::nullopt},
                {u"字幕"_s, u"subtitles; captions"_s, u"zì mù"_s, u"noun"_s, QString(),
                 std::nullopt},
            }};
}

} // namespace

TranslatePageViewState sampleState(SampleKind kind, AppMarket market, bool signedIn,
                                   const QString& screenshotPath)
{
    const bool cn = MarketConfig::isCN(market);
    TranslatePageViewState state;
    state.market = market;
    // cn readers see English words, hence IPA; us readers see Chinese words, hence pinyin.
    state.phoneticScheme = cn ? u"ipa"_s : u"pinyin"_s;
    state.screenshotHotKeyLabel = u"Ctrl + Alt + Shift + M"_s;
    state.clipboardHotKeyLabel = u"Ctrl + Alt + Shift + C"_s;
    state.signedIn = signedIn;
    state.creditBalanceText = u"128"_s;
    state.planName = cn ? u"免费版"_s : u"Free"_s;

    // idle keeps the default tone; only busy and result set one.
    switch (kind) {
    case SampleKind::idle:
        state.statusText = cn ? u"快捷键已就绪\n截图: Ctrl + Alt + Shift + M\n划词: Ctrl + Alt + Shift + C"_s
                              : u"Shortcuts ready\nScreenshot: Ctrl + Alt + Shift + M\nClipboard: Ctrl + Alt + Shift + C"_s;
        break;
    case SampleKind::busy:
        state.statusText = cn ? u"正在翻译剪贴板内容..."_s : u"Translating clipboard..."_s;
        state.statusTone = StatusTone::busy;
        break;
    case SampleKind::result:
        state.statusText = cn ? u"翻译完成"_s : u"Translation complete"_s;
        state.statusTone = StatusTone::done;
        state.capturedImagePath = screenshotPath;
        state.result = cn ? englishResult() : chineseResult();
        if (cn) {
            // Only the cn sample carries split-word data: take off is listed as already split into
            // take and off, and look forward to as still being split.
            state.addedWords = {{u"take"_s, u"拿；取"_s, u"/teɪk/"_s, u"v."_s, QString(), {}},
                                {u"off"_s, u"离开；脱落"_s, u"/ɒf/"_s, u"adv."_s, QString(), {}}};
            state.phrasesAlreadySplit = {u"take off"_s};
            state.phrasesBeingSplit = {u"look forward to"_s};
        }
        break;
    case SampleKind::error:
        state.statusText = cn ? u"翻译遇到问题: 图片中没有识别到文字"_s
                              : u"Translation failed: No text found in the image"_s;
        // Code 500 with the failure message and an empty list, paired with the matching status
        // text.
        state.result = ResultViewModel{500, cn ? u"图片中没有识别到文字"_s
                                               : u"No text found in the image"_s, {}};
        break;
    }
    return state;
}

// Paints a 960 × 400 gradient with two dark ellipses centred below the bottom edge, so only their
// tops show; the first reaches up to y 250. One line of subtitle text is drawn in the band from y
// 280 to 370.
QString writeSampleScreenshot(AppMarket market)
{
    QImage image(960, 400, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, image.height());
    sky.setColorAt(0, QColor(0x35, 0x4A, 0x5F));
    sky.setColorAt(1, QColor(0x1C, 0x24, 0x30));
    painter.fillRect(image.rect(), sky);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0x2A, 0x36, 0x44));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(720, 420), 360, 170);
    painter.drawEllipse(QPointF(180, 440), 300, 150);
    painter.setFont(quelmFont(48, QFont::DemiBold));
    painter.setPen(Qt::white);
    const QString subtitle = MarketConfig::isCN(market)
                                 ? u"The plane will take off soon."_s
                                 : u"人工智能正在改变我们的生活"_s;
    painter.drawText(QRect(0, 280, image.width(), 90), Qt::AlignCenter, subtitle);
    painter.end();
    // The fixed file name in the temp directory means each run overwrites the previous picture.
    const QString path = QDir::temp().filePath(u"quelm_preview_screenshot.png"_s);
    image.save(path);
    return path;
}

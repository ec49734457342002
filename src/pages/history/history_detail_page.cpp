/*
 * Implements the detail page for one local or cloud history entry. An Entry is made by local() or
 * cloud(), and resultOf turns it into a TranslationResult once, in the constructor. The screenshot
 * section and the translation section are each added only when they have something to show. When a
 * preview is built, its image loads asynchronously after construction. Tapping the preview opens a
 * FullScreenImage with the same transition key.
 */
#include "pages/history/history_detail_page.h"

#include "app/app_context.h"
#include "config/market_config.h"
#include "core/async.h"
#include "l10n/app_localizations.h"
#include "navigation/navigator.h"
#include "pages/history/full_screen_image.h"
#include "pages/history/history_image.h"
#include "pages/history/history_image_preview.h"
#include "pages/translate/result_list.h"
#include "pages/translate/result_view_models.h"
#include "platform/tts_config.h"
#include "providers/system_config_provider.h"
#include "services/history/cloud_history_item.h"
#include "theme/quelm_theme.h"

#include <QFileInfo>
#include <QPointer>
#include <QVBoxLayout>

namespace {

constexpr int headerHeight = 220;
// The viewer zooms up to six times: keep enough detail for that on a large screen.
constexpr QSize largestImage(4096, 4096);

} // namespace

HistoryDetailPage::Entry HistoryDetailPage::local(const HistoryItem& item)
{
    // Local entries carry no URL and no inline result, so resultOf parses their stored JSON.
    return Entry{item, false, std::nullopt, std::nullopt};
}

HistoryDetailPage::Entry HistoryDetailPage::cloud(const CloudHistoryItem& item,
                                                  std::optional<QUrl> imageUrl)
{
    // The cloud item becomes a HistoryItem without an id or image path, with the result dumped as
    // text.
    HistoryItem made(std::nullopt, QString(), QString::fromStdString(item.result().dump()),
                     item.createdAt());
    return Entry{std::move(made), true, std::move(imageUrl), item.result()};
}

TranslationResult HistoryDetailPage::resultOf(const Entry& entry)
{
    try {
        // An inline cloud result is wrapped in a code 200 envelope so fromJson reads it as a
        // successful answer.
        if (entry.result) {
            Json answer = Json::object();
            answer["code"] = 200;
            answer["message"] = "success";
            answer["data"] = *entry.result;
            return TranslationResult::fromJson(std::move(answer));
        }
        Json stored = parseJsonLenient(entry.item.translationJsonUtf8());
        // Unparsable text is turned into an exception so it reaches the same handler as fromJson
        // failures.
        if (stored.is_discarded())
            throw std::invalid_argument("The stored result is not JSON");
        return TranslationResult::fromJson(std::move(stored));
    } catch (const std::exception& error) {
        // Any failure becomes a result with code 500 and the error text, so the constructor gets a
        // result instead of an exception.
        return TranslationResult(500, QString::fromUtf8(error.what()));
    }
}

HistoryDetailPage::HistoryDetailPage(AppContext& context, Entry entry, QWidget* parent)
    : QWidget(parent)
    , _context(context)
    , _entry(std::move(entry))
    , _result(resultOf(_entry))
{
    configureQuelmTts(_context.speech());

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 8, 16, 24);
    column->setSpacing(20);
    // This call sets _preview, which the image load below checks, so the sections must be built
    // first.
    if (QWidget* screenshot = _buildScreenshotSection())
        column->addWidget(screenshot);
    if (QWidget* translation = _buildTranslationSection())
        column->addWidget(translation);
    column->addStretch(1);

    auto* frame = new QuelmScreenFrame(
        quelmAppBar(AppLocalizations::of(*this).translationDetail()), headerHeight);
    frame->setScrollContent(content);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);

    if (_preview)
        fireAndForget(_loadImage(), QStringLiteral("History image: "));
}

QString HistoryDetailPage::transitionKey() const
{
    // Every cloud entry shares one key; local keys add the id, or "null" without one.
    if (_entry.isCloud)
        return QStringLiteral("cloud_image_");
    return QStringLiteral("local_image_")
           + (_entry.item.id() ? QString::number(*_entry.item.id()) : QStringLiteral("null"));
}

QWidget* HistoryDetailPage::_buildScreenshotSection()
{
    const QString& path = _entry.item.imagePath();
    // A cloud entry needs a URL; a local one needs a non-empty path that exists on disk when the
    // page is built.
    const bool hasImage = _entry.isCloud ? _entry.imageUrl.has_value()
                                         : !path.isEmpty() && QFileInfo::exists(path);
    if (!hasImage)
        return nullptr;
    auto* section = new QWidget;
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new QuelmSectionTitle(AppLocalizations::of(*this).screenshotPreview()));
    _preview = new HistoryImagePreview;
    _preview->setObjectName(transitionKey());
    connect(_preview, &HistoryImagePreview::tapped, this, &HistoryDetailPage::_openViewer);
    column->addWidget(_preview);
    return section;
}

QWidget* HistoryDetailPage::_buildTranslationSection()
{
    const ResultViewModel result = toResultViewModel(_result);
    // The word list is shown only for code 200 with words present.
    if (result.code != 200 || !_result.words())
        return nullptr;
    _resultList = new ResultList(this, WordCard::Actions::none);
    _resultList->setWords(groupResultWords(result.words, {}, MarketConfig::market()),
                          _context.systemConfigProvider().phoneticScheme());
    connect(_resultList, &ResultList::speakRequested, this,
            [this](const QString& original) { speakQuelm(_context.speech(), original); });
    return _resultList->widget();
}

QCoro::Task<> HistoryDetailPage::_loadImage()
{
    QPointer self = this;
    // This runs only when _preview exists, which for a cloud entry requires imageUrl.
    const HistoryImage image = _entry.isCloud ? HistoryImage::remote(*_entry.imageUrl)
                                              : HistoryImage::file(_entry.item.imagePath());
    // The load is capped at largestImage, fitted inside it.
    QImage loaded = co_await loadHistoryImage(image, largestImage, ImageFit::inside);
    if (!self)
        co_return;
    _preview->setImage(std::move(loaded));
}

void HistoryDetailPage::_openViewer()
{
    if (Navigator* navigator = Navigator::of(this))
        navigator->open(new FullScreenImage(_preview->image(), transitionKey()));
}

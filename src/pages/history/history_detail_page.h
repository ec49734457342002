#pragma once

#include "core/json.h"
#include "services/history/history_item.h"
#include "services/translate/translation_result.h"

#include <QCoro/QCoroTask>

#include <QUrl>
#include <QWidget>

#include <optional>

class AppContext;
class CloudHistoryItem;
class HistoryImagePreview;
class ResultList;

// One past translation: its screenshot when there is one (tapping it opens the full-screen
// viewer) and its words as cards, phrases first, each reading its word aloud when tapped.
class HistoryDetailPage : public QWidget {
    Q_OBJECT

public:
    // What the history list hands over.
    struct Entry {
        HistoryItem item;
        bool isCloud = false;
        // Cloud entries only.
        std::optional<QUrl> imageUrl;
        std::optional<Json> result;
    };
    static Entry local(const HistoryItem& item);
    static Entry cloud(const CloudHistoryItem& item, std::optional<QUrl> imageUrl);

    // The result an entry stands for: its result object as a code-200 answer, else its stored
    // JSON; text that is not a result gives code 500 with the failure as its message.
    static TranslationResult resultOf(const Entry& entry);

    HistoryDetailPage(AppContext& context, Entry entry, QWidget* parent = nullptr);

    const TranslationResult& result() const { return _result; }
    // Null when the entry has no image to show.
    HistoryImagePreview* imagePreview() const { return _preview; }
    ResultList* resultList() const { return _resultList; }
    // "local_image_<id>" or "cloud_image_".
    QString transitionKey() const;

private:
    QWidget* _buildScreenshotSection();
    QWidget* _buildTranslationSection();
    QCoro::Task<> _loadImage();
    void _openViewer();

    AppContext& _context;
    Entry _entry;
    TranslationResult _result;
    HistoryImagePreview* _preview = nullptr;
    ResultList* _resultList = nullptr;
};

#pragma once

#include <QPixmap>
#include <QStyledItemDelegate>

class ThumbnailCache;

// Paints one history entry as a card: a rounded thumbnail, the time, "Tap for details", and a
// chevron (cloud entries) or a delete button (local entries). Pressing the delete button asks
// for deletion; pressing anywhere else on the card asks to open the entry.
class HistoryCardDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr int thumbnailSide = 56;

    HistoryCardDelegate(ThumbnailCache& thumbnails, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    // Where the delete button of a card drawn in `rowRect` is.
    static QRect deleteButtonRect(const QRect& rowRect);

signals:
    void openRequested(int row);
    void deleteRequested(int row);

private:
    // The card's shadow and surface, the same on every row: painted once for a card size and
    // screen, then drawn as one pixmap per row.
    const QPixmap& _cardBackground(QSize card, qreal dpr) const;

    ThumbnailCache& _thumbnails;
    mutable QPixmap _background;
    mutable QSize _backgroundCard;
};

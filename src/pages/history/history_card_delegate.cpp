/*
 * Implements an item delegate that draws each row of a HistoryListModel as a card and turns clicks
 * into openRequested or deleteRequested. The card geometry comes from the row rect through
 * cardRect, thumbnailRect and trailingRect. These serve both painting and hit-testing in
 * editorEvent and helpEvent, so changing one moves both. The shadow and surface are cached in one
 * pixmap per card size and device pixel ratio. Thumbnails come from ThumbnailCache, with a plain
 * fill or a placeholder icon until one is ready. Rows whose model is not a HistoryListModel are
 * not painted and ignore events.
 */
#include "pages/history/history_card_delegate.h"

#include "l10n/app_localizations.h"
#include "pages/history/history_list_model.h"
#include "pages/history/thumbnail_cache.h"
#include "theme/quelm_focus_ring.h"
#include "theme/quelm_list_icons.h"
#include "theme/quelm_theme.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

namespace {

constexpr int cardHeight = 88;
// Subtracted from the row rect, so the card is 32 px narrower and 12 px shorter than its row.
constexpr QMargins cardMargin{16, 6, 16, 6};
constexpr int cardPadding = 16;
constexpr qreal cardRadius = 20;
constexpr qreal thumbnailRadius = 12;
constexpr int trailingSide = 40;
constexpr int trailingIcon = 24;
constexpr int placeholderIcon = 28;
constexpr int textGap = 14;

const QuelmShadowList& cardShadows()
{
    return QuelmShadows::subtle();
}

QRect cardRect(const QRect& rowRect)
{
    return rowRect - cardMargin;
}

// The thumbnail sits one padding in from the left edge, centred vertically.
QRect thumbnailRect(const QRect& card)
{
    return QRect(card.left() + cardPadding,
                 card.top() + (card.height() - HistoryCardDelegate::thumbnailSide) / 2,
                 HistoryCardDelegate::thumbnailSide, HistoryCardDelegate::thumbnailSide);
}

QRect trailingRect(const QRect& card)
{
    // QRect::right() is left + width - 1, and the square sits 6 px past the padding. Example: left
    // 16, width 400 gives right 415 and x = 415 - 16 + 6 - 40 = 365.
    return QRect(card.right() - cardPadding + 6 - trailingSide,
                 card.top() + (card.height() - trailingSide) / 2, trailingSide, trailingSide);
}

QRect centred(const QRect& area, int side)
{
    return QRect(area.center() - QPoint(side / 2, side / 2), QSize(side, side));
}

// A ready thumbnail is drawn. A failed one, or none at all, gets the fill and the placeholder
// icon; any other status gets only the fill. Everything is clipped to the rounded rect.
void paintThumbnail(QPainter& painter, const QRect& area, const ThumbnailCache::Thumbnail* thumbnail,
                    QuelmListIcon placeholder)
{
    QPainterPath clip;
    clip.addRoundedRect(QRectF(area), thumbnailRadius, thumbnailRadius);
    painter.save();
    painter.setClipPath(clip);
    if (thumbnail && thumbnail->status == ThumbnailCache::Status::ready) {
        painter.drawPixmap(area, thumbnail->pixmap);
    } else {
        painter.fillRect(area, quelmColor(QuelmPalette::inputFill));
        if (!thumbnail || thumbnail->status == ThumbnailCache::Status::failed) {
            quelmListIcon(placeholder, quelmColor(QuelmPalette::muted))
                .paint(&painter, centred(area, placeholderIcon));
        }
    }
    painter.restore();
}

} // namespace

HistoryCardDelegate::HistoryCardDelegate(ThumbnailCache& thumbnails, QObject* parent)
    : QStyledItemDelegate(parent)
    , _thumbnails(thumbnails)
{
}

const QPixmap& HistoryCardDelegate::_cardBackground(QSize card, qreal dpr) const
{
    // The cached pixmap is reused while both the card size and the pixel ratio match; rows share
    // one size, so it is repainted only when that size or the screen changes.
    if (!_background.isNull() && _backgroundCard == card && _background.devicePixelRatio() == dpr)
        return _background;
    const QMargins extent = quelmShadowExtent(cardShadows());
    // Grown by the shadow extent so the shadows are not clipped, and scaled by dpr to device
    // pixels.
    _background = QPixmap((QSizeF(card.grownBy(extent)) * dpr).toSize());
    _background.setDevicePixelRatio(dpr);
    _background.fill(Qt::transparent);
    _backgroundCard = card;
    QPainter painter(&_background);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box(QPointF(extent.left(), extent.top()), QSizeF(card));
    paintQuelmShadows(painter, box, cardRadius, cardShadows());
    painter.setPen(Qt::NoPen);
    painter.setBrush(quelmColor(QuelmPalette::surface));
    painter.drawRoundedRect(box, cardRadius, cardRadius);
    return _background;
}

QRect HistoryCardDelegate::deleteButtonRect(const QRect& rowRect)
{
    return trailingRect(cardRect(rowRect));
}

QSize HistoryCardDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    // Example: 16 + 16 + 2 × 56 = 144 wide and 88 + 6 + 6 = 100 tall.
    return QSize(cardMargin.left() + cardMargin.right() + 2 * thumbnailSide,
                 cardHeight + cardMargin.top() + cardMargin.bottom());
}

void HistoryCardDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const
{
    const auto* model = qobject_cast<const HistoryListModel*>(index.model());
    if (!model)
        return;
    const int row = index.row();
    const QRect card = cardRect(option.rect);
    // The pixel ratio is taken from the painted device, or 1 without one.
    const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const QMargins extent = quelmShadowExtent(cardShadows());
    painter->save();
    // Drawn offset up and left by the shadow extent, so the surface in the pixmap lands on the
    // card rect.
    painter->drawPixmap(card.topLeft() - QPoint(extent.left(), extent.top()),
                        _cardBackground(card.size(), dpr));
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    // The row the keyboard is on while the list has focus.
    if (option.state & QStyle::State_HasFocus)
        QuelmFocusRing::paint(*painter, {QRectF(card), cardRadius});

    const QRect thumbnailArea = thumbnailRect(card);
    // A row without an image gets the plain image placeholder.
    const std::optional<HistoryImage> image = model->imageAt(row);
    if (image) {
        const ThumbnailCache::Thumbnail thumbnail = _thumbnails.thumbnail(*image, dpr);
        // A cloud image that cannot be fetched is broken; a local file that is gone is simply
        // not available any more.
        paintThumbnail(*painter, thumbnailArea, &thumbnail,
                       model->isCloud() ? QuelmListIcon::brokenImage : QuelmListIcon::image);
    } else {
        paintThumbnail(*painter, thumbnailArea, nullptr, QuelmListIcon::image);
    }

    const QRect trailing = trailingRect(card);
    if (model->isCloud()) {
        quelmIcon(QuelmIconName::chevronRight, quelmColor(QuelmPalette::muted))
            .paint(painter, centred(trailing, trailingIcon));
    } else {
        quelmListIcon(QuelmListIcon::deleteItem, quelmColor(QuelmPalette::error))
            .paint(painter, centred(trailing, trailingIcon));
    }

    // Text runs from 14 px right of the thumbnail to 8 px before the trailing icon.
    const int textLeft = thumbnailArea.right() + 1 + textGap;
    const QRect textArea(textLeft, card.top(), trailing.left() - 8 - textLeft, card.height());
    const QFont titleFont = quelmFont(QuelmTextStyle::titleMedium);
    const QFont subtitleFont = quelmFont(QuelmTextStyle::bodySmall);
    const int titleHeight = QFontMetrics(titleFont).height();
    const int subtitleHeight = QFontMetrics(subtitleFont).height();
    // The title, a 4 px gap and the subtitle are centred together vertically in the card.
    const int top = textArea.top() + (textArea.height() - titleHeight - 4 - subtitleHeight) / 2;
    painter->setFont(titleFont);
    painter->setPen(quelmTextColor(QuelmTextStyle::titleMedium));
    painter->drawText(QRect(textArea.left(), top, textArea.width(), titleHeight),
                      Qt::AlignLeft | Qt::AlignVCenter, model->titleAt(row));
    painter->setFont(subtitleFont);
    painter->setPen(quelmTextColor(QuelmTextStyle::bodySmall));
    const QWidget* widget = option.widget;
    // Localisation needs option.widget; without one the subtitle is empty.
    const QString subtitle = widget ? AppLocalizations::of(*widget).tapForDetails() : QString();
    painter->drawText(QRect(textArea.left(), top + titleHeight + 4, textArea.width(), subtitleHeight),
                      Qt::AlignLeft | Qt::AlignVCenter, subtitle);
    painter->restore();
}

bool HistoryCardDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                      const QStyleOptionViewItem& option, const QModelIndex& index)
{
    const auto* history = qobject_cast<const HistoryListModel*>(model);
    // Only left-button releases act; presses and other events are not consumed.
    if (!history || event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    const QPoint at = mouse->position().toPoint();
    // Releases in the margin around the card are ignored.
    if (!cardRect(option.rect).contains(at))
        return false;
    // Cloud rows have no delete button, so a release anywhere on the card opens them.
    if (!history->isCloud() && deleteButtonRect(option.rect).contains(at))
        emit deleteRequested(index.row());
    else
        emit openRequested(index.row());
    return true;
}

bool HistoryCardDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                    const QStyleOptionViewItem& option, const QModelIndex& index)
{
    const auto* history = qobject_cast<const HistoryListModel*>(index.model());
    // A tooltip is shown only over the delete button of local entries; everything else falls back
    // to the base class.
    if (event->type() == QEvent::ToolTip && history && !history->isCloud()
        && deleteButtonRect(option.rect).contains(event->pos())) {
        QToolTip::showText(event->globalPos(), AppLocalizations::of(*view).deleteTooltip(), view);
        return true;
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

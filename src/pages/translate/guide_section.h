#pragma once

#include "config/market_config.h"
#include "theme/quelm_icons.h"

#include <QObject>

#include <optional>

class QuelmCard;
class QVBoxLayout;
class QWidget;

// "How it works": what the two shortcuts and the vocabulary book do, and a learning card by
// market (in the CN market it leads to the learn tab). Its cards sit in a plain holder widget
// so that their shadows are not clipped; this object manages it.
class GuideSection : public QObject {
    Q_OBJECT

public:
    // The holder widget starts as a child of `parent`, until a layout takes it.
    explicit GuideSection(QWidget* parent);

    QWidget* widget() const { return _widget; }
    // Rebuilds the cards when anything they show changed.
    void setContent(AppMarket market, const QString& screenshotHotKeyLabel,
                    const QString& clipboardHotKeyLabel);

signals:
    void learnRequested();

private:
    // A card: icon badge, title above description, and on the right the shortcut chip when a
    // label is given, otherwise a chevron when the card can be tapped.
    QuelmCard* _buildGuideCard(const QString& description, const QString& hotKeyLabel,
                               QuelmIconName icon, const QString& title, bool tappable) const;

    QWidget* _widget;
    QWidget* _cards;
    QVBoxLayout* _cardLayout;
    std::optional<AppMarket> _market;
    QString _screenshotLabel;
    QString _clipboardLabel;
};

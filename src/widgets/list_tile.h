#pragma once

#include <QAbstractButton>
#include <QIcon>

class QLabel;
class QuelmRipple;

// A tappable row inside a white panel: a title, an optional subtitle below it and an optional
// icon at the end. The whole row is the tap target and shows a ripple.
class ListTile : public QAbstractButton {
    Q_OBJECT

public:
    explicit ListTile(const QString& title, QWidget* parent = nullptr);

    QString title() const;
    void setTitle(const QString& title);
    QString subtitle() const;
    // An empty subtitle takes no room.
    void setSubtitle(const QString& subtitle);
    void setTrailingIcon(const QIcon& icon);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QLabel* _title;
    QLabel* _subtitle;
    QLabel* _trailing;
    QuelmRipple* _ripple;
    bool _hovered = false;
};

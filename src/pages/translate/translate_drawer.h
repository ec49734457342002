#pragma once

#include "theme/quelm_icons.h"

#include <QAbstractButton>
#include <QMap>
#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

class QLabel;
class QuelmRipple;

// The pages the side drawer leads to.
enum class DrawerEntry { account, emailSignIn, dictionary, history, vocabulary, settings, about };

// One entry of the drawer: an icon and a label on a rounded row.
class DrawerItem : public QAbstractButton {
    Q_OBJECT

public:
    DrawerItem(QuelmIconName icon, const QString& label, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QIcon _icon;
    QuelmRipple* _ripple;
};

// The side drawer of the translate page, over the whole page: a dimmed scrim and a white panel
// that slides in from the left with the app's name and its other pages. Choosing an entry
// closes the drawer first, then reports the entry. While open it keeps the keyboard: Tab goes
// round its entries and Escape closes it.
class TranslateDrawer : public QWidget {
    Q_OBJECT

public:
    static constexpr int maxPanelWidth = 304;
    static constexpr int slideMs = 220;

    explicit TranslateDrawer(QWidget* parent);

    void setAppName(const QString& name);
    // Signed in offers the account page; signed out the e-mail sign-in.
    void setSignedIn(bool signedIn);

    void open();
    void close();
    bool isOpen() const { return _open; }
    DrawerItem* item(DrawerEntry entry) const { return _items.value(entry); }
    // 0 closed, 1 open; tests drive it through the animation's time.
    QVariantAnimation& slide() { return _slide; }

signals:
    void entryChosen(DrawerEntry entry);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    QList<DrawerItem*> shownItems() const;
    DrawerItem* _buildDrawerItem(QuelmIconName icon, DrawerEntry entry, const QString& label);
    void place();

    QWidget* _panel;
    QLabel* _appName;
    QMap<DrawerEntry, DrawerItem*> _items;
    QVariantAnimation _slide;
    QPointer<QWidget> _focusBefore;
    bool _open = false;
};

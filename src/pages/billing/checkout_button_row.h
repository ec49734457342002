#pragma once

#include <QWidget>

class QBoxLayout;

// The plans page's checkout buttons: side by side, sharing the width equally, where their
// labels fit that way; one above the other, each the full width, on a narrower window.
class CheckoutButtonRow : public QWidget {
    Q_OBJECT

public:
    explicit CheckoutButtonRow(const QList<QWidget*>& buttons, QWidget* parent = nullptr);

    bool isSideBySide() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int _sideBySideWidth() const;

    QBoxLayout* _layout;
};

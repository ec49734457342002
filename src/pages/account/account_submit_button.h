#pragma once

#include "theme/quelm_button_base.h"

#include <QVariantAnimation>

// The submit button of the e-mail account screens: flat 87 % black with white content. While
// busy it is disabled and shows a turning white progress circle instead of its label.
class AccountSubmitButton : public QuelmButtonBase {
    Q_OBJECT

public:
    static constexpr int buttonHeight = 54;

    explicit AccountSubmitButton(const QString& text, QWidget* parent = nullptr);

    void setBusy(bool busy);
    bool isBusy() const { return _busy; }

protected:
    void paintFill(QPainter& painter, const QPainterPath& shape) const override;
    QColor contentColor() const override;
    QColor overlayColor() const override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool _busy = false;
    QVariantAnimation _spin;
};

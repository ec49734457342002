#pragma once

#include <QAbstractButton>

class QuelmRipple;

// The floating pill at the bottom right of the translate page: a bolt, the credit balance, a
// thin divider and the plan name. Clicking it asks for the profile page.
class CreditBadge : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr int badgeHeight = 44;

    explicit CreditBadge(QWidget* parent = nullptr);

    void setCredits(const QString& balanceText, const QString& planName);
    QString balanceText() const { return _balance; }
    QString planName() const { return _plan; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QuelmRipple* _ripple;
    QString _balance;
    QString _plan;
};

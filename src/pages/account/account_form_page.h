#pragma once

#include <QWidget>

class QLabel;
class QVBoxLayout;

// The frame the e-mail account screens share: a white page with a cream band fading out
// behind its top, a transparent app bar whose back arrow closes the page, and a centred,
// scrolling column 32 from the sides and 24 from top and bottom whose children fill its width.
class AccountFormPage : public QWidget {
    Q_OBJECT

public:
    static constexpr int bandHeight = 300;

protected:
    explicit AccountFormPage(QWidget* parent = nullptr);

    QVBoxLayout* column() const { return _column; }
    // The page's heading and the line below it, in the screens' shared look.
    static QLabel* titleLabel();
    static QLabel* subtitleLabel();

    void paintEvent(QPaintEvent* event) override;

private:
    void closePage();

    QVBoxLayout* _column;
};

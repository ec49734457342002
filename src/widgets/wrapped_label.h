#pragma once

#include <QHash>
#include <QLabel>

// A word-wrapped plain-text label that works its height out once per width: while a page is
// built, its layouts ask every label the same question many times, and each answer would lay
// the whole text out again.
class WrappedLabel : public QLabel {
    Q_OBJECT

public:
    explicit WrappedLabel(const QString& text, QWidget* parent = nullptr);

    int heightForWidth(int width) const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    // The text and wrapping the heights were measured for.
    mutable QString _measuredText;
    mutable bool _measuredWrap = true;
    mutable QHash<int, int> _heights;
};

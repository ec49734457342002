#pragma once

#include <QAbstractButton>

// A level chip ("A1" … "C2"): a rounded pill, highlighted while chosen.
class LevelChip : public QAbstractButton {
    Q_OBJECT

public:
    explicit LevelChip(const QString& level, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// An emoji tile to choose a topic's icon: an amber border on cream while chosen.
class EmojiTile : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr int side = 48;

    explicit EmojiTile(const QString& emoji, QWidget* parent = nullptr);

    QSize sizeHint() const override { return {side, side}; }

protected:
    void paintEvent(QPaintEvent* event) override;
};

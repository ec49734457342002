#pragma once

#include <QWidget>

// A topic's emoji, large, in a rounded square with a warm gradient.
class TopicEmojiTile : public QWidget {
    Q_OBJECT

public:
    explicit TopicEmojiTile(const QString& emoji, int side = 52, QWidget* parent = nullptr);

    void setEmoji(const QString& emoji);
    QString emoji() const { return _emoji; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString _emoji;
};

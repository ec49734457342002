#pragma once

#include "services/learning/speaking_session.h"

#include <QWidget>

class QLabel;

// One line of the conversation: the user's on the right on an amber tint, the partner's on
// the left on cream with the corrections of the user's line below it and a speaker button.
class ConversationBubble : public QWidget {
    Q_OBJECT

public:
    explicit ConversationBubble(const SpeakingTurn& turn, QWidget* parent = nullptr);

    bool isUser() const { return _user; }
    QString text() const;
    QStringList correctionLines() const;

signals:
    void speakRequested(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool _user;
    QLabel* _text;
    QList<QLabel*> _corrections;
};

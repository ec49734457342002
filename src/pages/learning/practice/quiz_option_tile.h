#pragma once

#include <QAbstractButton>

class QLabel;

// One option of a comprehension question, full width: a radio mark and the option's text,
// wrapped. Chosen, the mark fills and the tile takes the page's accent as outline and tint.
class QuizOptionTile : public QAbstractButton {
    Q_OBJECT

public:
    QuizOptionTile(const QString& text, const QColor& accent, QWidget* parent = nullptr);

    void setChosen(bool chosen);
    bool isChosen() const { return _chosen; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* _label;
    QColor _accent;
    bool _chosen = false;
};

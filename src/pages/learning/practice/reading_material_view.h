#pragma once

#include "services/learning/practice_material.h"

#include <QWidget>

class QLabel;
class QuelmTag;

// The reading article: a card with its title and a tag with its level and length, then a card
// with its text.
class ReadingMaterialView : public QWidget {
    Q_OBJECT

public:
    explicit ReadingMaterialView(QWidget* parent = nullptr);

    void render(const ReadingArticle& article);

    QString titleText() const;
    QString tagText() const;
    QString contentText() const;

private:
    QLabel* _title;
    QuelmTag* _tag;
    QLabel* _content;
};

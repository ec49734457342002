#pragma once

#include "services/vocabulary/cloud_vocab_item.h"
#include "theme/quelm_card.h"

class QuelmIconButton;

// One saved word: the word with its phonetics, the translation, the example and the review
// stage badge on the left; a speaker and a delete button on the right.
class VocabCard : public QuelmCard {
    Q_OBJECT

public:
    VocabCard(const CloudVocabItem& entry, const QString& phoneticScheme, QWidget* parent = nullptr);

    QuelmIconButton* speakButton() const { return _speak; }
    QuelmIconButton* deleteButton() const { return _delete; }

signals:
    void speakRequested(const QString& word);
    void deleteRequested(qint64 id);

private:
    QWidget* _buildTexts(const CloudVocabItem& entry, const QString& phoneticScheme);

    QuelmIconButton* _speak;
    QuelmIconButton* _delete;
};

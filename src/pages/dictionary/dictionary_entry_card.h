#pragma once

#include "services/learning/dictionary_entry.h"
#include "theme/quelm_card.h"

// One dictionary entry: the headword with a speaker button and its part of speech, the
// phonetic, the translation on cream, and the example with its translation when there is one.
class DictionaryEntryCard : public QuelmCard {
    Q_OBJECT

public:
    DictionaryEntryCard(const DictionaryEntry& entry, const QString& phoneticScheme,
                        QWidget* parent = nullptr);

signals:
    void speakRequested(const QString& headword);
};

#pragma once

#include "pages/translate/translate_page_view_state.h"
#include "theme/quelm_card.h"

class PhoneticText;
class QuelmIconButton;
class SplitButton;

// The card of one result entry: a speaker badge, the original in bold with its phonetics and
// part of speech, a split button for phrases and a save button; below a divider the
// translation and, when there is one, the example. Tapping the card anywhere but its buttons
// asks to speak the original.
class WordCard : public QuelmCard {
    Q_OBJECT

public:
    // The buttons a card carries: on a fresh result a save button, and a split button on
    // phrases; a past result's cards only read their word aloud.
    enum class Actions { saveAndSplit, none };

    WordCard(const WordViewModel& word, bool isPhrase, const QString& phoneticScheme,
             Actions actions = Actions::saveAndSplit, QWidget* parent = nullptr);

    const WordViewModel& word() const { return _word; }
    void setPhoneticScheme(const QString& scheme);
    // Null for single words and cards without actions.
    SplitButton* splitButton() const { return _splitButton; }
    // Null for cards without actions.
    QuelmIconButton* saveButton() const { return _saveButton; }

signals:
    void speakRequested(const QString& original);
    void saveRequested(const WordViewModel& word);
    void splitRequested(const WordViewModel& word);

private:
    QWidget* buildHeadline(const QString& phoneticScheme);
    QWidget* buildTranslation() const;
    QWidget* buildExample() const;

    WordViewModel _word;
    PhoneticText* _phonetic = nullptr;
    SplitButton* _splitButton = nullptr;
    QuelmIconButton* _saveButton = nullptr;
};

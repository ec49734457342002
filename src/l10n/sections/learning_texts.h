/*
 * Declares the learning texts as const getters, grouped into topic list and creation, the mode hub
 * with its cost notes, and the word drill. Parameters are caller text such as names, icons,
 * formatted costs and words, plain counts, or a LearningSkill from learning_topic.h, which is why
 * that header is included.
 */
#pragma once

#include "l10n/catalogue_section.h"
#include "services/learning/learning_topic.h"

#include <QStringList>

// The texts of the learning topics: the topic list, topic creation and the topic hub. The
// learning side exists in the CN build only; the English texts keep the catalogue complete.
class LearningTexts : private CatalogueSection {
public:
    using CatalogueSection::CatalogueSection;

    QString newTopic() const;
    QString refresh() const;
    QString retry() const;
    QString noLearningTopics() const;
    QString mine() const;
    QString topicCompleted() const;
    // Names joined with " · "; an empty list leaves the bare label.
    QString stillToDo(const QStringList& skills) const;
    // Short name of a skill; an unmatched value yields an empty string.
    QString skillName(LearningSkill skill) const;
    QString topicWordCount(qint64 count) const;
    // Digits and a percent sign, shared by topicProgress.
    QString percent(qint64 value) const;
    QString more() const;
    QString deleteTopic() const;
    QString deleteButton() const;
    QString confirmDeleteTopic(const QString& name) const;
    QString topicDeleted(const QString& name) const;
    QString topicName() const;
    QString topicNameHint() const;
    QString topicDescriptionOptional() const;
    QString topicDescriptionHint() const;
    QString difficulty() const;
    QString topicIcon() const;
    QString createAndStartLearning() const;
    QString firstWordsCost(const QString& costText) const;
    QString creatingTopic() const;
    QString enterTopicName() const;
    QString wordListFailed(const QString& error) const;
    // Builds on percent, so both render numbers identically.
    QString topicProgress(qint64 percent) const;
    QString topicFinished() const;
    QString chooseLearningMode() const;
    QString chargedModesNote(const QString& creditName) const;
    QString learningModeTitle(LearningSkill skill) const;
    QString vocabularyModeCost(const QString& heavyCost) const;
    // essayShort and essayMax form the marking range, printed as short–max.
    QString writingModeCost(const QString& lightCost, qint64 essayShort, qint64 essayMax) const;
    QString readingModeCost(const QString& passageCost) const;
    QString listeningModeCost(const QString& passageCost) const;
    // Costs are ordered opening, per turn, scoring.
    QString speakingModeCost(const QString& lightCost, const QString& turnCost,
                             const QString& heavyCost) const;

    // Word learning: flashcards and the quiz.
    QString vocabPageTitle(const QString& icon, const QString& topicName) const;
    QString switchToQuiz() const;
    QString switchToFlashcards() const;
    QString noVocabulary() const;
    QString generateVocabulary() const;
    QString generateWordListTitle() const;
    QString generateWordListMessage(const QString& heavyCost) const;
    QString moreWordsButton(int count) const;
    QString generatingMoreWords() const;
    QString moreWordsTitle(int count) const;
    // cost is appended after the count sentence, outside the arg substitution.
    QString moreWordsMessage(int count, const QString& cost) const;
    QString noNewWordsRefunded() const;
    // added fills %1 and total fills %2.
    QString wordsAdded(qint64 added, qint64 total) const;
    QString wordCopied(const QString& word) const;
    QString flashcardsFinished() const;
    QString quizFinished() const;
    // Returns "current / total" with no translation.
    QString drillPosition(qint64 current, qint64 total) const;
    QString wordLearned() const;
    QString wordLearnedTip() const;
    QString markWordLearned() const;
    QString markWordLearnedTip() const;
    QString speakWordTip() const;
    QString copyWordTip() const;
    QString tapToRevealMeaning() const;
    QString previousWord() const;
    QString previousWordTip() const;
    QString flipCardHint() const;
    QString flipCardTip() const;
    QString nextWord() const;
    QString nextWordTip() const;
    QString wordDrillKeys() const;
    QString tooFewWordsForQuiz() const;
    QString chooseMatchingWord() const;
    QString quizAnswerRight() const;
    QString quizAnswerWrong(const QString& word) const;
    // number is printed as given, followed by ". " and the word.
    QString quizOption(int number, const QString& word) const;
};

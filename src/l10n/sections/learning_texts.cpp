/*
 * Builds the learning texts: topic list and creation, the mode hub with its cost notes, and the
 * flashcard and quiz drill. Most getters pass English then Chinese to the inherited pick; counts
 * go through QString::number or QString::arg, and caller-given names, icons, costs and words are
 * spliced in unchanged, sometimes outside pick so they appear identically in both variants.
 * percent, drillPosition and quizOption skip pick entirely.
 */
#include "l10n/sections/learning_texts.h"

using namespace Qt::Literals::StringLiterals;

QString LearningTexts::newTopic() const
{
    return pick(u"New topic"_s, u"新建主题"_s);
}
QString LearningTexts::refresh() const
{
    return pick(u"Refresh"_s, u"刷新"_s);
}
QString LearningTexts::retry() const
{
    return pick(u"Retry"_s, u"重试"_s);
}
QString LearningTexts::noLearningTopics() const
{
    return pick(u"No learning topics yet"_s, u"暂无学习主题"_s);
}
QString LearningTexts::mine() const
{
    return pick(u"Mine"_s, u"我的"_s);
}
QString LearningTexts::topicCompleted() const
{
    return pick(u"Completed ✓"_s, u"已完成 ✓"_s);
}
QString LearningTexts::stillToDo(const QStringList& skills) const
{
    // Joins with a middle dot between names; {"Vocabulary", "Writing"} gives "Still to do:
    // Vocabulary · Writing", and an empty list leaves only the label.
    const QString joined = skills.join(u" · "_s);
    return pick(u"Still to do: "_s + joined, u"未完成："_s + joined);
}
QString LearningTexts::skillName(LearningSkill skill) const
{
    // Short skill names; learningModeTitle below maps the same enumerators to longer titles.
    switch (skill) {
    case LearningSkill::vocabulary:
        return pick(u"Vocabulary"_s, u"词汇"_s);
    case LearningSkill::writing:
        return pick(u"Writing"_s, u"写作"_s);
    case LearningSkill::reading:
        return pick(u"Reading"_s, u"阅读"_s);
    case LearningSkill::listening:
        return pick(u"Listening"_s, u"听力"_s);
    case LearningSkill::speaking:
        return pick(u"Speaking"_s, u"口语"_s);
    }
    // Reached only for a value matching no case, such as one cast from an out-of-range integer;
    // the result is then an empty string.
    return {};
}
QString LearningTexts::topicWordCount(qint64 count) const
{
    // The count leads in both languages: 25 gives "25 words".
    return pick(QString::number(count) + u" words"_s, QString::number(count) + u"个词汇"_s);
}
QString LearningTexts::percent(qint64 value) const
{
    // Language-neutral and unclamped: 42 gives "42%", 150 gives "150%".
    return QString::number(value) + u'%';
}
QString LearningTexts::more() const
{
    return pick(u"More"_s, u"更多"_s);
}
QString LearningTexts::deleteTopic() const
{
    return pick(u"Delete topic"_s, u"删除主题"_s);
}
QString LearningTexts::deleteButton() const
{
    return pick(u"Delete"_s, u"删除"_s);
}
QString LearningTexts::confirmDeleteTopic(const QString& name) const
{
    // English wraps the name in curly quotes, Chinese in corner brackets; topicDeleted below keeps
    // the same pairing.
    return pick(u"Delete “"_s + name
                    + u"”? Its words, progress and exercises are deleted with it."_s,
                u"确定删除「"_s + name + u"」？主题下的词汇、进度和练习记录会一起删除。"_s);
}
QString LearningTexts::topicDeleted(const QString& name) const
{
    return pick(u"Deleted “"_s + name + u"”"_s, u"已删除「"_s + name + u"」"_s);
}
QString LearningTexts::topicName() const
{
    return pick(u"Topic name"_s, u"主题名称"_s);
}
QString LearningTexts::topicNameHint() const
{
    return pick(u"For example: breakfast"_s, u"例如：早餐"_s);
}
QString LearningTexts::topicDescriptionOptional() const
{
    return pick(u"Description (optional)"_s, u"描述（可选）"_s);
}
QString LearningTexts::topicDescriptionHint() const
{
    return pick(u"Ordering, food, morning habits…"_s, u"点餐、食物、早晨习惯…"_s);
}
QString LearningTexts::difficulty() const
{
    return pick(u"Level"_s, u"难度"_s);
}
QString LearningTexts::topicIcon() const
{
    return pick(u"Icon"_s, u"图标"_s);
}
QString LearningTexts::createAndStartLearning() const
{
    return pick(u"Create and start learning"_s, u"创建并开始学习"_s);
}
QString LearningTexts::firstWordsCost(const QString& costText) const
{
    // The batch size 25 is written into both texts, as in generateWordListMessage and
    // vocabularyModeCost; costText is inserted as given.
    return pick(u"The first 25 words: "_s + costText + u". You can add more while learning"_s,
                u"先生成 25 个词，"_s + costText + u"。学习时还可以继续追加"_s);
}
QString LearningTexts::creatingTopic() const
{
    return pick(u"Creating the topic and its word list…\nThis usually takes a few seconds"_s,
                u"正在创建主题并生成词表…\n通常需要几秒到十几秒"_s);
}
QString LearningTexts::enterTopicName() const
{
    return pick(u"Enter a topic name"_s, u"请输入主题名称"_s);
}
QString LearningTexts::wordListFailed(const QString& error) const
{
    return pick(u"Topic created, but its word list could not be made: "_s + error,
                u"主题已创建，但词表生成失败："_s + error);
}
QString LearningTexts::topicProgress(qint64 percent) const
{
    // this-> is needed because the parameter percent hides the member function of that name; 60
    // gives "Progress 60%".
    return pick(u"Progress "_s, u"完成进度 "_s) + this->percent(percent);
}
QString LearningTexts::topicFinished() const
{
    return pick(u"Topic completed ✓"_s, u"主题已完成 ✓"_s);
}
QString LearningTexts::chooseLearningMode() const
{
    return pick(u"Choose how to learn"_s, u"选择学习模式"_s);
}
QString LearningTexts::chargedModesNote(const QString& creditName) const
{
    return pick(u"Items with a cost note use "_s + creditName
                    + u". Flashcards, quizzes and answering questions are free."_s,
                u"带消耗说明的项目会扣"_s + creditName + u"。闪卡、测验和答题不扣。"_s);
}
QString LearningTexts::learningModeTitle(LearningSkill skill) const
{
    // Same enumerators as skillName with the longer mode titles; an unmatched value also falls
    // through to an empty string.
    switch (skill) {
    case LearningSkill::vocabulary:
        return pick(u"Vocabulary"_s, u"词汇学习"_s);
    case LearningSkill::writing:
        return pick(u"Writing practice"_s, u"写作练习"_s);
    case LearningSkill::reading:
        return pick(u"Reading comprehension"_s, u"阅读理解"_s);
    case LearningSkill::listening:
        return pick(u"Listening practice"_s, u"听力训练"_s);
    case LearningSkill::speaking:
        return pick(u"Speaking practice"_s, u"口语练习"_s);
    }
    return {};
}
QString LearningTexts::vocabularyModeCost(const QString& heavyCost) const
{
    // States the 25-word first batch and a 200-word ceiling; heavyCost is inserted right after the
    // batch phrase.
    return pick(u"Flashcards and quizzes are free. The first 25 words: "_s + heavyCost
                    + u"; ask for more batches, up to 200"_s,
                u"闪卡和测验不扣费。首次生成 25 个词"_s + heavyCost
                    + u"，不够还可以再要一批，最多 200 个"_s);
}
QString LearningTexts::writingModeCost(const QString& lightCost, qint64 essayShort,
                                       qint64 essayMax) const
{
    // Joined with an en dash: essayShort 2 and essayMax 8 give "2–8"; the two values are used in
    // the order passed, unchecked.
    const QString range = QString::number(essayShort) + u'–' + QString::number(essayMax);
    return pick(u"A prompt: "_s + lightCost + u"; marking by length, "_s + range + u" credits"_s,
                u"出题"_s + lightCost + u"，批改按字数 "_s + range + u" 点"_s);
}
QString LearningTexts::readingModeCost(const QString& passageCost) const
{
    return pick(u"Article and questions: "_s + passageCost + u"; answering is free"_s,
                u"生成文章和题目"_s + passageCost + u"，答题不扣费"_s);
}
QString LearningTexts::listeningModeCost(const QString& passageCost) const
{
    return pick(u"Listening material: "_s + passageCost + u"; answering is free"_s,
                u"生成听力材料"_s + passageCost + u"，答题不扣费"_s);
}
QString LearningTexts::speakingModeCost(const QString& lightCost, const QString& turnCost,
                                        const QString& heavyCost) const
{
    // Three caller-formatted costs, for the opening, each turn and the scoring, are placed in that
    // order.
    return pick(u"Opening: "_s + lightCost + u"; each turn: "_s + turnCost + u"; scoring: "_s
                    + heavyCost,
                u"开场"_s + lightCost + u"，每轮"_s + turnCost + u"，评分"_s + heavyCost);
}

QString LearningTexts::vocabPageTitle(const QString& icon, const QString& topicName) const
{
    // The icon, a space and the topic name stay outside pick; icon "X" and name "Breakfast" give
    // "X Breakfast · Vocabulary" in English.
    return icon + u' ' + topicName + pick(u" · Vocabulary"_s, u" · 词汇"_s);
}
QString LearningTexts::switchToQuiz() const
{
    return pick(u"Quiz"_s, u"切换测验"_s);
}
QString LearningTexts::switchToFlashcards() const
{
    return pick(u"Flashcards"_s, u"切换闪卡"_s);
}
QString LearningTexts::noVocabulary() const
{
    return pick(u"No words yet"_s, u"暂无词汇"_s);
}
QString LearningTexts::generateVocabulary() const
{
    return pick(u"Generate words"_s, u"生成词汇"_s);
}
QString LearningTexts::generateWordListTitle() const
{
    return pick(u"Generate a word list"_s, u"生成词表"_s);
}
QString LearningTexts::generateWordListMessage(const QString& heavyCost) const
{
    // heavyCost follows "Generating 25 words " directly, with no separator added.
    return pick(u"This topic has no word list yet. Generating 25 words "_s + heavyCost
                    + u". Flashcards and the quiz themselves are free."_s,
                u"这个主题还没有词表。生成 25 个词将"_s + heavyCost + u"。闪卡和测验本身不扣费。"_s);
}
QString LearningTexts::moreWordsButton(int count) const
{
    // arg runs on pick's result, so one call fills %1 in whichever pattern came back; count 10
    // gives "10 more".
    return pick(u"%1 more"_s, u"再来 %1 个"_s).arg(count);
}
QString LearningTexts::generatingMoreWords() const
{
    return pick(u"Generating…"_s, u"生成中…"_s);
}
QString LearningTexts::moreWordsTitle(int count) const
{
    return pick(u"%1 more words"_s, u"再来 %1 个词"_s).arg(count);
}
QString LearningTexts::moreWordsMessage(int count, const QString& cost) const
{
    // arg binds to each literal before cost and the final stop are appended; count 10 and cost
    // "Uses 3 credits" give "10 new words on this topic, none repeated, are added after the
    // current list. Uses 3 credits."
    return pick(u"%1 new words on this topic, none repeated, are added after the current list. "_s
                    .arg(count) + cost + u'.',
                u"会按这个主题再生成 %1 个不重复的新词，接在现有词表后面。"_s.arg(count) + cost + u'。');
}
QString LearningTexts::noNewWordsRefunded() const
{
    return pick(u"No new words this time; the charge was refunded"_s, u"这次没有新词，费用已退回"_s);
}
QString LearningTexts::wordsAdded(qint64 added, qint64 total) const
{
    // Chained arg fills %1 with added and %2 with total: 8 and 33 give "Added 8 words, 33 in all".
    return pick(u"Added %1 words, %2 in all"_s, u"新增了 %1 个词，现在共 %2 个"_s).arg(added).arg(total);
}
QString LearningTexts::wordCopied(const QString& word) const
{
    // The word is substituted once into the picked pattern's %1, inside straight double quotes.
    return pick(u"Copied \"%1\" to the clipboard"_s, u"已复制 \"%1\" 到剪贴板"_s).arg(word);
}
QString LearningTexts::flashcardsFinished() const
{
    return pick(u"🎉 Well done! You have finished these flashcards!"_s, u"🎉 恭喜！本组闪卡全部完成！"_s);
}
QString LearningTexts::quizFinished() const
{
    return pick(u"🎉 Well done! You have finished the quiz!"_s, u"🎉 恭喜！测验全部完成！"_s);
}
QString LearningTexts::drillPosition(qint64 current, qint64 total) const
{
    // Language-neutral counter: 3 of 20 gives "3 / 20".
    return QString::number(current) + u" / "_s + QString::number(total);
}
QString LearningTexts::wordLearned() const
{
    return pick(u"Learned"_s, u"已学会"_s);
}
QString LearningTexts::wordLearnedTip() const
{
    return pick(u"You have learned this word"_s, u"这个词已经学会"_s);
}
QString LearningTexts::markWordLearned() const
{
    // The key names in this label and the tips below match those listed in wordDrillKeys, so
    // changing one means changing the others.
    return pick(u"Mark learned (Enter)"_s, u"标记已学会 (Enter)"_s);
}
QString LearningTexts::markWordLearnedTip() const
{
    return pick(u"Shortcut: Enter"_s, u"快捷键: Enter"_s);
}
QString LearningTexts::speakWordTip() const
{
    return pick(u"Speak the word (S)"_s, u"朗读单词 (S)"_s);
}
QString LearningTexts::copyWordTip() const
{
    return pick(u"Copy the word"_s, u"复制单词"_s);
}
QString LearningTexts::tapToRevealMeaning() const
{
    return pick(u"Click to see the meaning"_s, u"点击查看释义"_s);
}
QString LearningTexts::previousWord() const
{
    return pick(u"Previous"_s, u"上一个"_s);
}
QString LearningTexts::previousWordTip() const
{
    return pick(u"Shortcut: ←"_s, u"快捷键: ←"_s);
}
QString LearningTexts::flipCardHint() const
{
    return pick(u"Click to flip (Space)"_s, u"点击翻转 (Space)"_s);
}
QString LearningTexts::flipCardTip() const
{
    return pick(u"Shortcut: Space"_s, u"快捷键: Space"_s);
}
QString LearningTexts::nextWord() const
{
    return pick(u"Next"_s, u"下一个"_s);
}
QString LearningTexts::nextWordTip() const
{
    return pick(u"Shortcut: →"_s, u"快捷键: →"_s);
}
QString LearningTexts::wordDrillKeys() const
{
    // The quiz's 1 to 4 refer to the numbers quizOption places before each answer.
    return pick(u"Left and Right arrows move between words, Space turns the card, Enter marks the word learned and S speaks it. In the quiz, 1 to 4 choose an answer."_s,
                u"左右方向键切换单词，空格翻转卡片，回车标记为已掌握，S 朗读单词。测验中按 1 到 4 选择答案。"_s);
}
QString LearningTexts::tooFewWordsForQuiz() const
{
    return pick(u"Too few words for a quiz"_s, u"词汇太少，无法测验"_s);
}
QString LearningTexts::chooseMatchingWord() const
{
    return pick(u"Choose the matching word"_s, u"选择对应的单词"_s);
}
QString LearningTexts::quizAnswerRight() const
{
    return pick(u"Correct"_s, u"答对了"_s);
}
QString LearningTexts::quizAnswerWrong(const QString& word) const
{
    // The correct word is appended after the picked prefix, outside pick.
    return pick(u"Wrong, the answer is "_s, u"答错了，正确答案是 "_s) + word;
}
QString LearningTexts::quizOption(int number, const QString& word) const
{
    // Language-neutral; number is used as given, so 1 and "apple" give "1. apple".
    return QString::number(number) + u". "_s + word;
}

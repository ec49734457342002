/*
 * Builds the form page for a new learning topic and submits it. The constructor puts an app bar
 * over a scroll area that holds the form card and a footer stack: page 0 has the create button and
 * cost note, and page 1 a spinner card. _setSubmitting switches between these pages and disables
 * the inputs while a request runs. The name field's Return key and the create button both start
 * the _submit coroutine. It checks the trimmed name, calls the learning service, refreshes the
 * credit balance and closes the page through the Navigator with the new LearningTopic. The chosen
 * level and icon live in _difficulty and _icon, and the chip and tile groups only mirror them.
 */
#include "pages/learning/topics/create_topic_page.h"

#include "app/app_context.h"
#include "app/credit_prompt_flow.h"
#include "core/async.h"
#include "l10n/app_localizations.h"
#include "navigation/navigator.h"
#include "pages/learning/topics/topic_choice_buttons.h"
#include "providers/system_config_provider.h"
#include "services/learning/topic_responses.h"
#include "theme/quelm_app_bar.h"
#include "theme/quelm_card.h"
#include "theme/quelm_icons.h"
#include "theme/quelm_input_decoration.h"
#include "theme/quelm_primary_button.h"
#include "theme/quelm_scroll_area.h"
#include "theme/quelm_snack_bar.h"
#include "theme/quelm_spacing.h"
#include "theme/quelm_text_styles.h"
#include "widgets/credit_prompt.h"
#include "widgets/flow_layout.h"
#include "widgets/progress_spinner.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// Spacing used only on this page: sectionGap separates cards and form sections, and labelGap
// separates a label from its field.
constexpr int pageMargin = QuelmSpacing::lg;
constexpr int cardPadding = QuelmSpacing::lg;
constexpr int labelGap = QuelmSpacing::xs;
constexpr int sectionGap = QuelmSpacing::lg;
// The number of visible text rows the description field is sized for in buildForm.
constexpr int descriptionLines = 3;
constexpr int chipGap = QuelmSpacing::xs;

QLabel* fieldLabel(const QString& text)
{
    return quelmLabel(text, QuelmTextStyle::fieldLabel);
}

} // namespace

// Shown in this order as chips and tiles. chooseDifficulty and chooseIcon find the selected button
// by comparing its text with these strings.
const QStringList CreateTopicPage::difficulties{"A1", "A2", "B1", "B2", "C1", "C2"};
const QStringList CreateTopicPage::icons{"🍳", "📚", "💼", "✈️", "🏃", "📰", "🎯", "🏠", "🤖", "🎓"};

CreateTopicPage::CreateTopicPage(AppContext& context, QWidget* parent)
    : QWidget(parent)
    , _context(context)
    , _service(context.apiClient())
    , _nameField(new QLineEdit)
    , _descriptionField(new QTextEdit)
    , _levelChips(new QButtonGroup(this))
    , _iconTiles(new QButtonGroup(this))
    , _footer(new QStackedWidget)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(quelmAppBar(AppLocalizations::of(*this).newTopic()));

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(pageMargin, QuelmSpacing::xs, pageMargin, pageMargin);
    column->setSpacing(sectionGap);
    // The order in which the footer pages are added matters: index 0 is the actions and index 1
    // the submitting card, as _setSubmitting expects.
    column->addWidget(buildForm());
    _footer->addWidget(buildActions());
    _footer->addWidget(buildSubmittingCard());
    column->addWidget(_footer);
    column->addStretch(1);

    layout->addWidget(quelmScrollArea(content), 1);
    // Focusing the page puts the cursor in the name field.
    setFocusProxy(_nameField);
}

QWidget* CreateTopicPage::buildForm()
{
    const AppLocalizations& texts = AppLocalizations::of(*this);
    auto* form = new QWidget;
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(labelGap);

    column->addWidget(fieldLabel(texts.topicName()));
    _nameField->setObjectName(QStringLiteral("topicNameField"));
    quelmInputDecoration(_nameField, texts.topicNameHint());
    // Return submits the same way as the create button, and _submit itself rejects an empty name
    // and a second submit while one is running.
    connect(_nameField, &QLineEdit::returnPressed, this,
            [this] { fireAndForget(_submit(), QStringLiteral("Creating a topic failed: ")); });
    column->addWidget(_nameField);
    // The column spacing already adds labelGap after the field, so this raises the gap between
    // sections to sectionGap in total.
    column->addSpacing(sectionGap - labelGap);

    column->addWidget(fieldLabel(texts.topicDescriptionOptional()));
    _descriptionField->setObjectName(QStringLiteral("topicDescriptionField"));
    // Refusing rich text keeps pasted formatting out. Tab moves focus on instead of inserting a
    // tab character.
    _descriptionField->setAcceptRichText(false);
    _descriptionField->setTabChangesFocus(true);
    quelmInputDecoration(_descriptionField, texts.topicDescriptionHint());
    // The height follows the font's line spacing, so descriptionLines rows fit at whatever font
    // the field uses, plus a fixed number of extra pixels.
    const int lineHeight = _descriptionField->fontMetrics().lineSpacing();
    _descriptionField->setFixedHeight(descriptionLines * lineHeight + 2 * 16 + 4);
    column->addWidget(_descriptionField);
    column->addSpacing(sectionGap - labelGap);

    column->addWidget(fieldLabel(texts.difficulty()));
    auto* chips = new QWidget;
    auto* chipRow = new FlowLayout(chips, chipGap, chipGap);
    for (const QString& level : difficulties) {
        auto* chip = new LevelChip(level);
        // Only the chip that matches the current _difficulty starts checked.
        chip->setChecked(level == _difficulty);
        _levelChips->addButton(chip);
        chipRow->addWidget(chip);
        // A click goes through chooseDifficulty, which sets every chip's checked state again by
        // comparing texts.
        connect(chip, &QAbstractButton::clicked, this, [this, level] { chooseDifficulty(level); });
    }
    column->addWidget(chips);
    column->addSpacing(sectionGap - labelGap);

    column->addWidget(fieldLabel(texts.topicIcon()));
    auto* tiles = new QWidget;
    auto* tileRow = new FlowLayout(tiles, chipGap, chipGap);
    for (const QString& emoji : icons) {
        auto* tile = new EmojiTile(emoji);
        tile->setChecked(emoji == _icon);
        _iconTiles->addButton(tile);
        tileRow->addWidget(tile);
        connect(tile, &QAbstractButton::clicked, this, [this, emoji] { chooseIcon(emoji); });
    }
    column->addWidget(tiles);

    // The form is wrapped in a padded card, and the card is what the page lays out.
    auto* card = new QuelmCard(form);
    card->setPadding(QMargins(cardPadding, cardPadding, cardPadding, cardPadding));
    return card;
}

QWidget* CreateTopicPage::buildActions()
{
    const AppLocalizations& texts = AppLocalizations::of(*this);
    auto* actions = new QWidget;
    auto* column = new QVBoxLayout(actions);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(QuelmSpacing::sm);
    auto* submit = new QuelmPrimaryButton(texts.createAndStartLearning());
    submit->setObjectName(QStringLiteral("createButton"));
    submit->setIcon(quelmIcon(QuelmIconName::add));
    submit->setExpand(true);
    connect(submit, &QAbstractButton::clicked, this,
            [this] { fireAndForget(_submit(), QStringLiteral("Creating a topic failed: ")); });
    column->addWidget(submit);
    SystemConfigProvider& config = _context.systemConfigProvider();
    // The text is recomputed on each call and not stored, so the note always shows the current
    // heavy cost and credit name.
    const auto costText = [this, &config] {
        return AppLocalizations::of(*this).firstWordsCost(
            creditCostText(*this, int(config.learningCostHeavy()), config.creditDisplayName()));
    };
    auto* note = new LearningCostNote(costText());
    note->setObjectName(QStringLiteral("costNote"));
    // The note is the connection's context object, so the connection ends when the note is
    // destroyed; until then every config change rewrites the text.
    connect(&config, &SystemConfigProvider::changed, note,
            [note, costText] { note->setText(costText()); });
    column->addWidget(note);
    return actions;
}

QWidget* CreateTopicPage::buildSubmittingCard()
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(QuelmSpacing::sm);
    // The spinner sits beside the creating-topic text; this card is footer page 1.
    layout->addWidget(new ProgressSpinner(20), 0, Qt::AlignVCenter);
    auto* text =
        quelmLabel(AppLocalizations::of(*this).creatingTopic(), QuelmTextStyle::bodyMedium);
    text->setObjectName(QStringLiteral("submittingText"));
    layout->addWidget(text, 1);
    auto* card = new QuelmCard(row);
    card->setPadding(QMargins(cardPadding, cardPadding, cardPadding, cardPadding));
    return card;
}

// Stores the level, then checks exactly the chips whose text equals it. A level that is not in
// difficulties leaves every chip unchecked.
void CreateTopicPage::chooseDifficulty(const QString& level)
{
    _difficulty = level;
    for (QAbstractButton* chip : _levelChips->buttons())
        chip->setChecked(chip->text() == level);
}

// Works like chooseDifficulty: an emoji that is not in icons leaves every tile unchecked.
void CreateTopicPage::chooseIcon(const QString& emoji)
{
    _icon = emoji;
    for (QAbstractButton* tile : _iconTiles->buttons())
        tile->setChecked(tile->text() == emoji);
}

// _submitting is also the re-entry guard that _submit checks. The create button is not disabled;
// switching the footer to page 1 hides it instead.
void CreateTopicPage::_setSubmitting(bool submitting)
{
    _submitting = submitting;
    _nameField->setEnabled(!submitting);
    _descriptionField->setEnabled(!submitting);
    for (QAbstractButton* button : _levelChips->buttons() + _iconTiles->buttons())
        button->setEnabled(!submitting);
    _footer->setCurrentIndex(submitting ? 1 : 0);
}

QCoro::Task<> CreateTopicPage::_submit()
{
    // Both fields are trimmed, so a name made only of spaces counts as empty.
    const TopicDraft draft{_nameField->text().trimmed(), _descriptionField->toPlainText().trimmed(),
                           _difficulty, _icon};
    // An empty name shows a snack bar and sends nothing. This check comes before the busy check,
    // so it still fires while a submit is running.
    if (draft.name.isEmpty()) {
        quelmSnackBar(this, AppLocalizations::of(*this).enterTopicName(), true);
        co_return;
    }
    if (_submitting)
        co_return;
    _setSubmitting(true);
    // The page can be closed while the request is pending. The QPointer then becomes null, and
    // each resume checks it before touching members.
    QPointer self = this;
    try {
        const Json created = co_await _service.createTopic(draft.name, draft.description,
                                                           draft.difficulty, draft.icon);
        if (!self)
            co_return;
        // The balance is refreshed on every answer from the server, even one whose word list
        // failed.
        refreshCreditBalance(*this);
        // A topic can come back with a word-list error. The error is shown, but the page still
        // closes with the topic.
        if (const auto error = wordsError(created))
            quelmSnackBar(this, AppLocalizations::of(*this).wordListFailed(*error));
        // The topic is built from both the server response and the draft the user entered.
        const LearningTopic topic = createdTopic(created, draft);
        // The form is re-enabled before closing, so the page is not left disabled when no
        // Navigator is found and nothing closes it.
        _setSubmitting(false);
        if (Navigator* navigator = Navigator::of(this))
            navigator->close(this, QVariant::fromValue(topic));
        co_return;
    } catch (const std::exception& failure) {
        if (!self)
            co_return;
        quelmSnackBar(this, presentLearningFailure(*this, failure), true);
    }
    _setSubmitting(false);
}

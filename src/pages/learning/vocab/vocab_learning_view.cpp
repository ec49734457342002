/*
 * Holds the word-learning page's widgets and switches between them from a VocabViewState. The
 * constructor stacks five bodies under the app bar in a QStackedLayout: loading spinner, failure
 * message, empty message, flashcards and quiz. render chooses the body from state.body and passes
 * the state on to the flashcard or quiz view. It returns early when the state equals the last one
 * rendered, so callers can render after every change. Both message bodies come from buildMessage,
 * and both of their buttons emit loadRequested.
 */
#include "pages/learning/vocab/vocab_learning_view.h"

#include "l10n/app_localizations.h"
#include "pages/learning/vocab/flashcard_view.h"
#include "pages/learning/vocab/quiz_view.h"
#include "theme/quelm_app_bar.h"
#include "theme/quelm_icons.h"
#include "theme/quelm_primary_button.h"
#include "theme/quelm_spacing.h"
#include "theme/quelm_text_styles.h"
#include "theme/quelm_widget_styles.h"
#include "widgets/progress_spinner.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

VocabLearningView::VocabLearningView(const QString& title, QWidget* parent)
    : QWidget(parent)
    , _appBar(quelmAppBar(title))
    , _modeButton(new QPushButton)
    , _body(new QStackedLayout)
    , _loading(new QWidget)
    , _flashcards(new FlashcardView)
    , _quiz(new QuizView)
{
    const AppLocalizations& texts = AppLocalizations::of(*this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    _modeButton->setObjectName(QStringLiteral("modeButton"));
    quelmStyleTextButton(*_modeButton);
    connect(_modeButton, &QPushButton::clicked, this, &VocabLearningView::modeSwitchRequested);
    _appBar->setActions({_modeButton});
    layout->addWidget(_appBar);
    // Stretch factor 1 gives the body all height below the app bar.
    layout->addLayout(_body, 1);

    auto* spinnerColumn = new QVBoxLayout(_loading);
    spinnerColumn->addWidget(new ProgressSpinner, 0, Qt::AlignCenter);
    _body->addWidget(_loading);
    // buildMessage fills _errorLabel through its reference parameter; its text is set again on
    // each error render.
    _failure = buildMessage(_errorLabel, texts.retry(), QuelmIconName::refresh, "retryButton");
    _body->addWidget(_failure);
    // The empty body's label is only needed here, so it is kept in a local and given its fixed
    // text once.
    QLabel* noWords = nullptr;
    _empty = buildMessage(noWords, texts.generateVocabulary(), QuelmIconName::sparkle, "generateButton");
    noWords->setText(texts.noVocabulary());
    _body->addWidget(_empty);
    _body->addWidget(_flashcards);
    _body->addWidget(_quiz);
}

// Builds a centred column of a label above a button. label is an out parameter so the caller keeps
// the label to fill later, and the equal stretches above and below centre the pair vertically.
QWidget* VocabLearningView::buildMessage(QLabel*& label, const QString& buttonText, QuelmIconName icon,
                                         const char* name)
{
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(QuelmSpacing::xl, 0, QuelmSpacing::xl, 0);
    column->setSpacing(QuelmSpacing::md);
    label = quelmLabel(QString(), QuelmTextStyle::bodyMedium);
    label->setAlignment(Qt::AlignCenter);
    auto* button = new QuelmPrimaryButton(buttonText);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(quelmIcon(icon));
    // The retry and generate buttons both emit loadRequested; the caller tells them apart only by
    // which body is showing.
    connect(button, &QAbstractButton::clicked, this, &VocabLearningView::loadRequested);
    column->addStretch(1);
    column->addWidget(label);
    column->addWidget(button, 0, Qt::AlignHCenter);
    column->addStretch(1);
    return box;
}

void VocabLearningView::render(const VocabViewState& state)
{
    // _rendered forces the first call through even when the state equals the default-constructed
    // _state.
    if (_rendered && state == _state)
        return;
    _rendered = true;
    _state = state;
    const AppLocalizations& texts = AppLocalizations::of(*this);
    // The mode button's label is updated for every state, including loading and error, since the
    // app bar is always visible.
    _modeButton->setText(state.quizMode ? texts.switchToFlashcards() : texts.switchToQuiz());
    switch (state.body) {
    case VocabViewState::Body::loading:
        _body->setCurrentWidget(_loading);
        break;
    case VocabViewState::Body::error:
        // The label is refreshed before switching, so the failure body never shows a stale
        // message.
        _errorLabel->setText(state.error);
        _body->setCurrentWidget(_failure);
        break;
    case VocabViewState::Body::empty:
        _body->setCurrentWidget(_empty);
        break;
    case VocabViewState::Body::flashcard:
        _flashcards->render(state);
        _body->setCurrentWidget(_flashcards);
        break;
    case VocabViewState::Body::quiz:
        _quiz->render(state);
        _body->setCurrentWidget(_quiz);
        break;
    }
}

QString VocabLearningView::errorText() const
{
    return _errorLabel->text();
}

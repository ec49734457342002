/*
 * Builds a comprehension page's widgets and shows one ComprehensionViewState at a time. The
 * stacked body holds three pages in a fixed order: the loading holder at index 0, the empty label
 * at index 1 and the scrolled exercise at index 2, and render switches between them. render skips
 * a state equal to the last one, and remakes the loading view and the cost texts only when the
 * cost or the credit name changed.
 */
#include "pages/learning/practice/comprehension_view.h"

#include "l10n/app_localizations.h"
#include "pages/learning/practice/quiz_answer_sheet.h"
#include "theme/quelm_app_bar.h"
#include "theme/quelm_header_background.h"
#include "theme/quelm_icon_button.h"
#include "theme/quelm_list_icons.h"
#include "theme/quelm_scroll_area.h"
#include "theme/quelm_spacing.h"
#include "theme/quelm_tab_order.h"
#include "theme/quelm_text_styles.h"
#include "widgets/credit_prompt.h"

#include <QLabel>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {

constexpr int headerBackgroundHeight = 220;
constexpr int pageMargin = QuelmSpacing::lg;

} // namespace

ComprehensionView::ComprehensionView(ComprehensionKind kind, const QString& topicIcon,
                                     QWidget* parent)
    : QWidget(parent)
    , _texts(comprehensionTexts(kind, AppLocalizations::of(*this), topicIcon))
    , _appBar(quelmAppBar(_texts.title))
    , _newExercise(new QuelmIconButton(quelmListIcon(QuelmListIcon::refresh), QString()))
    , _body(new QStackedLayout)
    , _empty(quelmLabel(_texts.nothingYet, QuelmTextStyle::bodyMedium))
    , _exercise(new QWidget)
    , _costNote(new LearningCostNote(QString()))
    , _materialSlot(new QVBoxLayout)
    , _sheet(new QuizAnswerSheet(quizSheetStyle(kind, AppLocalizations::of(*this))))
{
    new QuelmHeaderBackground(headerBackgroundHeight, true, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    _newExercise->setObjectName(QStringLiteral("newExerciseButton"));
    connect(_newExercise, &QAbstractButton::clicked, this, &ComprehensionView::newExerciseRequested);
    _appBar->setActions({_newExercise});
    layout->addWidget(_appBar);
    layout->addLayout(_body, 1);

    // The loading view is made anew whenever the cost it states changes.
    auto* loadingHolder = new QWidget;
    // The holder is the stack's first page, and render reaches the loading view through index 0.
    _loadingSlot = new QVBoxLayout(loadingHolder);
    _loadingSlot->setContentsMargins(0, 0, 0, 0);
    _body->addWidget(loadingHolder);
    _empty->setAlignment(Qt::AlignCenter);
    _body->addWidget(_empty);

    auto* column = new QVBoxLayout(_exercise);
    column->setContentsMargins(pageMargin, QuelmSpacing::xs, pageMargin, pageMargin);
    column->setSpacing(QuelmSpacing::sm);
    _costNote->setObjectName(QStringLiteral("answeringIsFreeNote"));
    column->addWidget(_costNote);
    _materialSlot->setContentsMargins(0, 0, 0, 0);
    _materialSlot->setSpacing(QuelmSpacing::sm);
    column->addLayout(_materialSlot);
    column->addSpacing(QuelmSpacing::xs);
    column->addWidget(_sheet);
    column->addStretch(1);
    // Added third, so it is the stack's index 2.
    _body->addWidget(quelmScrollArea(_exercise));
}

void ComprehensionView::setMaterialView(QWidget* material)
{
    _materialSlot->addWidget(material);
    quelmPlaceBeforeTabStopsOf(quelmTabStopsWithin(material), _sheet);
}

void ComprehensionView::render(const ComprehensionViewState& state)
{
    if (_rendered && state == _state)
        return;
    // The first render always counts as a cost change, so the tooltip, the note and the loading
    // view all get their texts.
    const bool costChanged =
        !_rendered || state.cost != _state.cost || state.creditName != _state.creditName;
    _rendered = true;
    _state = state;
    const AppLocalizations& texts = AppLocalizations::of(*this);
    if (costChanged) {
        _newExercise->setToolTip(texts.newPassageTip(state.cost));
        _costNote->setText(
            texts.answeringIsFree(creditCostText(*this, int(state.cost), state.creditName)));
        // This runs before the page switch, so index 0 already holds a loading view when it is
        // shown.
        _showLoading(state.cost, state.creditName);
    }
    switch (state.body) {
    case ComprehensionViewState::Body::loading:
        _body->setCurrentIndex(0);
        break;
    case ComprehensionViewState::Body::empty:
        _body->setCurrentWidget(_empty);
        break;
    case ComprehensionViewState::Body::exercise:
        // The sheet gets its new state before it becomes the visible page.
        _sheet->render(state.sheet);
        _body->setCurrentIndex(2);
        break;
    }
}

void ComprehensionView::_showLoading(qint64 cost, const QString& creditName)
{
    // Deleting null does nothing on the first call; an old view is taken out of its layout as it
    // is destroyed.
    delete _loading;
    _loading = learningCostLoading(*this, int(cost), _texts.generating, creditName);
    _loadingSlot->addWidget(_loading);
}

QString ComprehensionView::loadingText() const
{
    // This is valid only after the first render, which creates _loading.
    return _loading->findChild<LearningCostNote*>()->text();
}

QString ComprehensionView::emptyText() const
{
    return _empty->text();
}

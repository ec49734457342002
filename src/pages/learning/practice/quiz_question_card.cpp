/*
 * Builds one question card from a question and a style: a heading with an optional number badge
 * and the question text, then either a line edit or one tile per option. Choices leave as answered
 * or answerCleared signals carrying the question id. The card marks no tile itself until render is
 * called with the answer to show.
 */
#include "pages/learning/practice/quiz_question_card.h"

#include "pages/learning/practice/practice_blocks.h"
#include "pages/learning/practice/quiz_option_tile.h"
#include "theme/quelm_input_decoration.h"
#include "theme/quelm_palette.h"
#include "theme/quelm_spacing.h"
#include "theme/quelm_text_styles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

constexpr int cardPadding = QuelmSpacing::md;
constexpr int badgeSide = 24;

// The question's position in a small round badge of the accent colour.
QLabel* numberBadge(int number, const QColor& accent)
{
    auto* badge = new QLabel(QString::number(number));
    badge->setObjectName(QStringLiteral("questionNumber"));
    badge->setAlignment(Qt::AlignCenter);
    badge->setFixedSize(badgeSide, badgeSide);
    badge->setFont(quelmFont(QuelmTextStyle::tagLabel));
    // A border radius of half the 24-pixel side, 12 pixels, turns the square label into a circle.
    badge->setStyleSheet(QStringLiteral("color: %1; background: %2; border-radius: %3px;")
                             .arg(quelmCssColor(QuelmPalette::onDark),
                                  quelmCssColor(accent.rgba()), QString::number(badgeSide / 2)));
    return badge;
}

} // namespace

QuizQuestionCard::QuizQuestionCard(const QuizSheetState::Question& question, int number,
                                   const QuizSheetStyle& style, QWidget* parent)
    : QuelmCard(nullptr, parent)
    , _questionId(question.id)
{
    setPadding(QMargins(cardPadding, cardPadding, cardPadding, cardPadding));
    auto* content = new QWidget;
    QVBoxLayout* column = practiceColumn(content, QuelmSpacing::sm);

    auto* heading = new QHBoxLayout;
    heading->setSpacing(QuelmSpacing::xs);
    // A number of zero or below shows no badge.
    if (number > 0)
        heading->addWidget(numberBadge(number, quelmColor(style.accent)), 0, Qt::AlignTop);
    QLabel* text = wrappingLabel(question.text, QuelmTextStyle::fieldLabel);
    text->setObjectName(QStringLiteral("questionText"));
    heading->addWidget(text, 1);
    column->addLayout(heading);

    if (question.textField) {
        _field = new QLineEdit;
        _field->setObjectName(QStringLiteral("answerField"));
        quelmInputDecoration(_field, style.fieldHint);
        connect(_field, &QLineEdit::textChanged, this, &QuizQuestionCard::_onFieldEdited);
        column->addWidget(_field);
    } else {
        for (const QuizSheetState::Option& option : question.options) {
            auto* tile = new QuizOptionTile(option.text, quelmColor(style.accent));
            // A tile emits the option's key, not its visible text, and leaves the marking to the
            // next render.
            connect(tile, &QAbstractButton::clicked, this,
                    [this, key = option.key] { emit answered(_questionId, key); });
            column->addWidget(tile);
            _tiles.append(tile);
            // _keys runs parallel to _tiles, so render pairs tile i with key i.
            _keys.append(option.key);
        }
    }
    setChild(content);
}

void QuizQuestionCard::render(const std::optional<QString>& answer, bool submitted)
{
    for (qsizetype i = 0; i < _tiles.size(); ++i) {
        // A nullopt answer never equals a key, so no tile is marked; an answer that matches no key
        // has the same effect.
        _tiles[i]->setChosen(answer == _keys[i]);
        _tiles[i]->setEnabled(!submitted);
    }
    // render never writes the answer into the field, so the field keeps what was typed until the
    // card is rebuilt.
    if (_field)
        _field->setEnabled(!submitted);
}

void QuizQuestionCard::_onFieldEdited(const QString& text)
{
    // A field holding only white space counts as cleared; any other text goes out untrimmed.
    if (text.trimmed().isEmpty())
        emit answerCleared(_questionId);
    else
        emit answered(_questionId, text);
}

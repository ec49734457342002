/*
 * Turns credit amounts into localized texts and builds the small widgets that show them. The three
 * text functions only forward to the localization of the given widget. learningCostLoading joins
 * the caller's message and the cost text into one LearningCostNote under a spinner. It returns a
 * widget with no parent, which the caller must place or delete.
 */
#include "widgets/credit_prompt.h"

#include "l10n/app_localizations.h"
#include "theme/quelm_theme.h"
#include "widgets/progress_spinner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

QString creditCostText(const QWidget& context, int amount, const QString& creditName)
{
    return AppLocalizations::of(context).creditCost(amount, creditName);
}

QString insufficientCreditsTitle(const QWidget& context, const QString& creditName)
{
    return AppLocalizations::of(context).notEnoughCredits(creditName);
}

QString insufficientCreditsText(const QWidget& context, int balance, int required,
                                const QString& creditName)
{
    // The localized message takes the required amount before the balance, the reverse of this
    // function's parameter order.
    return AppLocalizations::of(context).insufficientCreditsMessage(required, balance, creditName);
}

QString learningFailureText(const QString& failureTextForm)
{
    static const QString prefix = QStringLiteral("Exception: ");
    // Strips only one leading prefix: "Exception: Exception: x" becomes "Exception: x", and any
    // other text passes unchanged.
    return failureTextForm.startsWith(prefix) ? failureTextForm.mid(prefix.size())
                                              : failureTextForm;
}

LearningCostNote::LearningCostNote(const QString& text, QWidget* parent)
    : QWidget(parent)
    , _label(quelmLabel(text, QuelmTextStyle::bodySmall))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    auto* bolt = new QLabel;
    bolt->setPixmap(
        quelmIcon(QuelmIconName::bolt, quelmColor(QuelmPalette::warning)).pixmap(QSize(16, 16)));
    row->addWidget(bolt, 0, Qt::AlignTop);
    // Set after quelmLabel has built the label, so this 12-point medium font is the one shown.
    _label->setFont(quelmFont(12, QFont::Medium));
    row->addWidget(_label, 1, Qt::AlignTop);
}

QString LearningCostNote::text() const
{
    return _label->text();
}

void LearningCostNote::setText(const QString& text)
{
    _label->setText(text);
}

QWidget* learningCostLoading(const QWidget& context, int amount, const QString& message,
                             const QString& creditName)
{
    auto* view = new QWidget;
    auto* column = new QVBoxLayout(view);
    column->setSpacing(QuelmSpacing::md);
    // This stretch and the equal one after the note keep the spinner and note centred vertically
    // in whatever height the view gets.
    column->addStretch(1);
    column->addWidget(new ProgressSpinner, 0, Qt::AlignHCenter);
    auto* note = new LearningCostNote(message + QStringLiteral("，")
                                      + creditCostText(context, amount, creditName));
    // Centred between stretches rather than by alignment: an aligned note that wraps would get
    // the height of its lines at the whole width, and lose its last line.
    auto* centredNote = new QHBoxLayout;
    centredNote->addStretch(1);
    centredNote->addWidget(note);
    centredNote->addStretch(1);
    column->addLayout(centredNote);
    column->addStretch(1);
    return view;
}

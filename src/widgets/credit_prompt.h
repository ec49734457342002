#pragma once

// What screens use to state credit costs, ask before a charge and explain a shortage. The
// credit currency's display name is passed in; the screens take it from the system
// configuration.
#include "widgets/confirm_charge_dialog.h"
#include "widgets/insufficient_credits_dialog.h"

#include <QString>
#include <QWidget>

class QLabel;

// "消耗 15 点岚露" / "Uses 15 Credits", in `context`'s interface language.
QString creditCostText(const QWidget& context, int amount, const QString& creditName);
// The short shortage text: "岚露余额不足" / "Not enough Credits"; also the dialog's title.
QString insufficientCreditsTitle(const QWidget& context, const QString& creditName);
// The shortage dialog's body with the required amount and the balance.
QString insufficientCreditsText(const QWidget& context, int balance, int required,
                                const QString& creditName);
// What a screen shows for a failed learning call: its text form less a leading "Exception: ".
QString learningFailureText(const QString& failureTextForm);

// A cost stated under a button or a mode card: an amber bolt and the text in small muted type.
class LearningCostNote : public QWidget {
    Q_OBJECT

public:
    explicit LearningCostNote(const QString& text, QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);

private:
    QLabel* _label;
};

// The busy view of a charged generation: a centred spinner above a note that says what is
// being made and what it costs ("message，消耗 15 点岚露").
QWidget* learningCostLoading(const QWidget& context, int amount, const QString& message,
                             const QString& creditName);

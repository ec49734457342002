#pragma once

#include "widgets/prompt_dialog.h"

#include <QCoro/QCoroTask>

class QComboBox;
class QLineEdit;
class QTextEdit;

// What the user wrote in the ticket dialog.
struct SupportTicketDraft {
    QString category;
    QString subject;
    QString body;
};

// The support ticket form: a category (preselected "other"), a one-line subject and a
// description of three to six lines before it scrolls. Nothing is required.
class SupportTicketDialog : public PromptDialog {
    Q_OBJECT

public:
    explicit SupportTicketDialog(QWidget* parent = nullptr);

    // The entries as typed, surrounding white space removed.
    SupportTicketDraft draft() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void _fitDescription();

    QComboBox* _category;
    QLineEdit* _subject;
    QTextEdit* _description;
};

// Asks for a ticket over `context`'s window and, when the user sends it, files it and tells
// the outcome in a snack bar while `context` is still shown.
QCoro::Task<> showSupportTicketDialog(QWidget* context);

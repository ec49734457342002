/*
 * Declares the create-topic page: the lists of offered levels and icons, accessors to read or set
 * the form, and _submit, the coroutine that sends it. The chosen level and icon are kept as plain
 * strings, and the chip and tile groups reflect them.
 */
#pragma once

#include "services/learning/learning_service.h"

#include <QCoro/QCoroTask>
#include <QWidget>

class AppContext;
class QButtonGroup;
class QLineEdit;
class QStackedWidget;
class QTextEdit;

// Creates a topic and lets the server make its first 25 words. Closes with the new
// LearningTopic; leaving it closes with nothing.
class CreateTopicPage : public QWidget {
    Q_OBJECT

public:
    static const QStringList difficulties;
    static const QStringList icons;

    explicit CreateTopicPage(AppContext& context, QWidget* parent = nullptr);

    QLineEdit* nameField() const { return _nameField; }
    QTextEdit* descriptionField() const { return _descriptionField; }
    QString difficulty() const { return _difficulty; }
    QString icon() const { return _icon; }
    bool isSubmitting() const { return _submitting; }
    void chooseDifficulty(const QString& level);
    void chooseIcon(const QString& emoji);

    // Public, so it can be awaited directly. It returns at once when the name is empty or a submit
    // is already running.
    QCoro::Task<> _submit();

private:
    QWidget* buildForm();
    QWidget* buildActions();
    QWidget* buildSubmittingCard();
    void _setSubmitting(bool submitting);

    AppContext& _context;
    LearningService _service;
    QLineEdit* _nameField;
    QTextEdit* _descriptionField;
    QButtonGroup* _levelChips;
    QButtonGroup* _iconTiles;
    QStackedWidget* _footer;
    // Each default is one of the entries in difficulties and icons, so exactly one chip and one
    // tile start checked.
    QString _difficulty = QStringLiteral("B1");
    QString _icon = QStringLiteral("🍳");
    bool _submitting = false;
};

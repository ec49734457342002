#pragma once

#include "services/learning/essay_length.h"

#include <QTextEdit>

// The essay field: plain text that grows with its lines up to 15 and scrolls beyond. It keeps
// the essay's charged length up to date from each edit's position in the document, so telling
// the cost on every keystroke costs the same for a long essay as for a short one.
class EssayEditor : public QTextEdit {
    Q_OBJECT

public:
    static constexpr int maxVisibleLines = 15;
    static constexpr int minVisibleLines = 6;

    explicit EssayEditor(QWidget* parent = nullptr);

    qsizetype essayLength() const { return _length.length(); }
    bool hasContent() const { return _length.hasContent(); }

signals:
    // The text changed; essayLength() and hasContent() already tell the new text.
    void essayChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void _noteChange(int position, int removed, int added);
    QString _documentText(int from, int count) const;
    void _fitHeight();

    EssayLength _length;
};

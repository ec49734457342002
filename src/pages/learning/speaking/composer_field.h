#pragma once

#include <QPlainTextEdit>

// The typed answer: one to three lines high. Enter submits; Shift+Enter starts a new line.
class ComposerField : public QPlainTextEdit {
    Q_OBJECT

public:
    static constexpr int maxVisibleLines = 3;

    explicit ComposerField(const QString& hint, QWidget* parent = nullptr);

signals:
    void submitted();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void _fitHeight();
};

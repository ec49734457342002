#pragma once

#include "theme/quelm_icons.h"

#include <QLineEdit>

// A text field of the e-mail account screens: a filled rounded box without an outline, a
// muted prefix icon, and a label that sits in the box while the field is empty and moves
// above the text once the field has focus or text.
class AccountTextField : public QLineEdit {
    Q_OBJECT

public:
    static constexpr int fieldHeight = 60;

    AccountTextField(const QString& label, QuelmIconName icon, QWidget* parent = nullptr);
    // With one of the QuelmArtwork icons.
    AccountTextField(const QString& label, const char* artwork, QWidget* parent = nullptr);

    QString label() const { return _label; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    AccountTextField(const QString& label, QIcon icon, QWidget* parent);
    bool labelFloats() const;

    QString _label;
    QIcon _icon;
};

#include "theme/quelm_input_decoration.h"

#include "theme/quelm_icons.h"
#include "theme/quelm_palette.h"
#include "theme/quelm_text_styles.h"

#include <QAction>
#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QTextEdit>

namespace {

constexpr qreal cornerRadius = 16;
constexpr int horizontalPadding = 18;
constexpr int verticalPadding = 16;

// Paints the filled box and its outline under the field's own painting.
class InputBoxPainter : public QObject {
public:
    explicit InputBoxPainter(QWidget* field)
        : QObject(field)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* field = static_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::Paint:
            paintBox(*field);
            break;
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            field->update();
            break;
        default:
            break;
        }
        return false;
    }

private:
    static void paintBox(QWidget& field)
    {
        QPainter painter(&field);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(quelmColor(QuelmPalette::inputFill));
        painter.drawRoundedRect(QRectF(field.rect()), cornerRadius, cornerRadius);
        if (!field.isEnabled())
            return;
        const bool focused = field.hasFocus();
        const qreal width = focused ? 1.4 : 1.0;
        painter.setPen(QPen(focused ? quelmColor(QuelmPalette::primary)
                                    : quelmColor(QuelmPalette::muted, 0.18),
                            width));
        painter.setBrush(Qt::NoBrush);
        const qreal inset = width / 2;
        painter.drawRoundedRect(QRectF(field.rect()).adjusted(inset, inset, -inset, -inset),
                                cornerRadius - inset, cornerRadius - inset);
    }
};

// The box is painted under the field, so the field's own panel must stay clear; a style
// sheet of its own keeps it so even under an app-wide style sheet.
void applyCommonLook(QWidget* field, const QString& hintText, const QString& clearPanel)
{
    field->setFont(quelmFont(QuelmTextStyle::inputText));
    field->setStyleSheet(clearPanel);
    field->setAttribute(Qt::WA_Hover);
    field->installEventFilter(new InputBoxPainter(field));
    field->setProperty("placeholderText", hintText);
    // The hint says what goes in the field; a screen reader needs that even once it is typed in.
    if (field->accessibleName().isEmpty())
        field->setAccessibleName(hintText);
}

} // namespace

QAction* quelmInputDecoration(QLineEdit* field, const QString& hintText, const QIcon& prefixIcon,
                              const QIcon& suffixIcon)
{
    field->setFrame(false);
    applyCommonLook(field, hintText,
                    QStringLiteral("QLineEdit { background: transparent; border: none; }"));
    // The line edit adds its own small margin around the text and its icons.
    field->setTextMargins(horizontalPadding - 2, verticalPadding - 1, horizontalPadding - 2,
                          verticalPadding - 1);
    if (!prefixIcon.isNull())
        field->addAction(quelmTintedIcon(prefixIcon, quelmColor(QuelmPalette::muted)),
                         QLineEdit::LeadingPosition);
    if (suffixIcon.isNull())
        return nullptr;
    return field->addAction(suffixIcon, QLineEdit::TrailingPosition);
}

void quelmInputDecoration(QTextEdit* field, const QString& hintText)
{
    field->setFrameShape(QFrame::NoFrame);
    applyCommonLook(field, hintText,
                    QStringLiteral("QTextEdit { background: transparent; border: none;"
                                   " padding: %1px %2px; }")
                        .arg(verticalPadding)
                        .arg(horizontalPadding));
    field->document()->setDocumentMargin(0);
    // Tab moves on to the next control, as in every other field; nobody types tabs here.
    field->setTabChangesFocus(true);
}

/*
 * Styles a label as a section heading, with the title font and colour and the given padding.
 */
#include "theme/quelm_section_title.h"

#include "theme/quelm_text_styles.h"

QuelmSectionTitle::QuelmSectionTitle(const QString& text, const QMargins& padding,
                                     QWidget* parent)
    : QLabel(text, parent)
{
    // As plain text, any markup in the title shows literally.
    setTextFormat(Qt::PlainText);
    setFont(quelmFont(QuelmTextStyle::titleMedium));
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, quelmTextColor(QuelmTextStyle::titleMedium));
    setPalette(palette);
    setContentsMargins(padding);
}

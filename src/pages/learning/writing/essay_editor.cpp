#include "pages/learning/writing/essay_editor.h"

#include "theme/quelm_input_decoration.h"
#include "theme/quelm_text_styles.h"

#include <QAbstractTextDocumentLayout>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

EssayEditor::EssayEditor(QWidget* parent)
    : QTextEdit(parent)
{
    setAcceptRichText(false);
    setTabChangesFocus(true);
    setFont(quelmFont(QuelmTextStyle::inputText));
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QTextDocument* doc = document();
    _length.reset(_documentText(0, doc->characterCount()));
    connect(doc, &QTextDocument::contentsChange, this, &EssayEditor::_noteChange);
    connect(doc->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            &EssayEditor::_fitHeight);
    _fitHeight();
}

void EssayEditor::showEvent(QShowEvent* event)
{
    QTextEdit::showEvent(event);
    _fitHeight();
}

void EssayEditor::_noteChange(int position, int removed, int added)
{
    _length.replace(position, removed, _documentText(position, added));
    // The document sometimes reports its closing paragraph mark as part of an edit; should
    // the mirror ever disagree in size, it starts over from the whole text.
    const int size = document()->characterCount();
    if (_length.text().size() != size)
        _length.reset(_documentText(0, size));
    emit essayChanged();
}

QString EssayEditor::_documentText(int from, int count) const
{
    const QTextDocument* doc = document();
    const int end = std::min(from + count, doc->characterCount());
    QString text;
    text.reserve(std::max(0, end - from));
    for (int i = std::max(0, from); i < end; ++i)
        text.append(doc->characterAt(i));
    return text;
}

void EssayEditor::_fitHeight()
{
    const int line = fontMetrics().lineSpacing();
    // The padding and frame around the text: whatever the field has beyond its viewport.
    const int chrome = std::max(0, height() - viewport()->height());
    const int documentHeight = int(std::ceil(document()->size().height()));
    const int height = std::clamp(documentHeight, minVisibleLines * line, maxVisibleLines * line);
    setFixedHeight(height + chrome);
}

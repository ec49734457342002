#include "label_fit.h"

#include "theme/quelm_label.h"

#include <QAbstractScrollArea>
#include <QLabel>
#include <QRegularExpression>

namespace {

QString named(const QLabel* label)
{
    return QStringLiteral("\"%1\" (%2)").arg(label->text().left(40), label->objectName());
}

// Whether the text was set at all and is drawn as text.
bool showsText(const QLabel* label)
{
    return label->isVisible() && !label->text().trimmed().isEmpty()
        && (label->pixmap().isNull());
}

QString fitProblem(const QLabel* label)
{
    const QSize size = label->size();
    if (label->wordWrap()) {
        const int needed = label->heightForWidth(size.width());
        if (needed > size.height() + 1)
            return QStringLiteral("needs %1 px of height at width %2, has %3")
                .arg(needed).arg(size.width()).arg(size.height());
        // A plain label breaks Latin lines between words only (Chinese between any two
        // characters): a word wider than the label runs out of it. The theme's labels break a
        // word that does not fit.
        if (qobject_cast<const QuelmLabel*>(label))
            return {};
        const int room = label->contentsRect().width();
        static const QRegularExpression space(QStringLiteral("\\s+"));
        for (const QString& word : label->text().split(space)) {
            const bool breaksAnywhere = std::any_of(word.cbegin(), word.cend(), [](QChar c) {
                return c.unicode() >= 0x2E80;
            });
            if (!breaksAnywhere && label->fontMetrics().horizontalAdvance(word) > room + 1)
                return QStringLiteral("\"%1\" is wider than its %2 px").arg(word).arg(room);
        }
        return {};
    }
    const QSize hint = label->sizeHint();
    if (hint.width() > size.width() + 1)
        return QStringLiteral("needs %1 px of width, has %2").arg(hint.width()).arg(size.width());
    if (hint.height() > size.height() + 1)
        return QStringLiteral("needs %1 px of height, has %2").arg(hint.height()).arg(size.height());
    return {};
}

// The part of the label a parent would cut off: parents clip their children, except that a
// scroll area's view shows its content through a moving window on purpose.
QString clipProblem(const QLabel* label)
{
    QRect inParent = label->geometry();
    for (const QWidget* child = label; child->parentWidget() && !child->isWindow();
         child = child->parentWidget()) {
        const QWidget* parent = child->parentWidget();
        const auto* area = qobject_cast<const QAbstractScrollArea*>(parent->parentWidget());
        if (area && parent == area->viewport())
            return {};
        if (!parent->rect().contains(inParent))
            return QStringLiteral("reaches out of %1 (%2 beyond %3)")
                .arg(QString::fromLatin1(parent->metaObject()->className()))
                .arg(QStringLiteral("%1,%2 %3x%4").arg(inParent.x()).arg(inParent.y())
                         .arg(inParent.width()).arg(inParent.height()))
                .arg(QStringLiteral("%1x%2").arg(parent->width()).arg(parent->height()));
        inParent.translate(parent->pos());
    }
    return {};
}

// The label's text box on screen, as far as its parents show it.
QRect shownOnScreen(const QLabel* label)
{
    const QRect shown = label->visibleRegion().boundingRect();
    return shown.isEmpty() ? QRect() : QRect(label->mapToGlobal(shown.topLeft()), shown.size());
}

} // namespace

QStringList labelsThatDoNotFit(QWidget* window)
{
    QStringList problems;
    QList<const QLabel*> shown;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (label->window() != window || !showsText(label))
            continue;
        shown.append(label);
        for (const QString& problem : {fitProblem(label), clipProblem(label)}) {
            if (!problem.isEmpty())
                problems.append(named(label) + QStringLiteral(": ") + problem);
        }
    }
    for (qsizetype i = 0; i < shown.size(); ++i) {
        for (qsizetype j = i + 1; j < shown.size(); ++j) {
            const QLabel* one = shown[i];
            const QLabel* other = shown[j];
            if (one->isAncestorOf(other) || other->isAncestorOf(one))
                continue;
            // One pixel of touching edges is rounding, not overlap.
            const QRect overlap = shownOnScreen(one).intersected(shownOnScreen(other));
            if (overlap.width() > 1 && overlap.height() > 1)
                problems.append(named(one) + QStringLiteral(" overlaps ") + named(other));
        }
    }
    return problems;
}

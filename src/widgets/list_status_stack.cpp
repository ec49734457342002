/*
 * Holds three pages in one stack: a spinner page, a notice page with an icon over a text, and the
 * caller's content. It starts on the spinner. The show methods only switch the current page, and
 * showNotice first refills the icon and text. shown() names the page by comparing the current
 * widget with the three it holds.
 */
#include "widgets/list_status_stack.h"

#include "theme/quelm_theme.h"
#include "widgets/progress_spinner.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int noticeIconSide = 72;

} // namespace

ListStatusStack::ListStatusStack(QWidget* content, QWidget* parent)
    : QStackedWidget(parent)
    , _loading(new QWidget)
    , _notice(new QWidget)
    , _noticeIcon(new QLabel)
    , _noticeText(quelmLabel(QString(), QuelmTextStyle::bodyMedium))
    , _content(content)
{
    auto* loadingColumn = new QVBoxLayout(_loading);
    loadingColumn->addWidget(new ProgressSpinner, 0, Qt::AlignCenter);

    auto* noticeColumn = new QVBoxLayout(_notice);
    noticeColumn->addStretch(1);
    _noticeIcon->setAlignment(Qt::AlignCenter);
    noticeColumn->addWidget(_noticeIcon);
    noticeColumn->addSpacing(12);
    _noticeText->setAlignment(Qt::AlignCenter);
    _noticeText->setObjectName(QStringLiteral("noticeText"));
    noticeColumn->addWidget(_noticeText);
    // Stretches of 1 above and 2 below put the notice a third of the way down the free space
    // rather than at its middle.
    noticeColumn->addStretch(2);

    addWidget(_loading);
    addWidget(_notice);
    addWidget(_content);
    setCurrentWidget(_loading);
}

void ListStatusStack::showLoading()
{
    setCurrentWidget(_loading);
}

void ListStatusStack::showNotice(QuelmIconName icon, const QString& text)
{
    _noticeIcon->setPixmap(quelmIcon(icon, quelmColor(QuelmPalette::muted))
                               .pixmap(QSize(noticeIconSide, noticeIconSide),
                                       devicePixelRatioF()));
    _noticeText->setText(text);
    setCurrentWidget(_notice);
}

void ListStatusStack::showContent()
{
    setCurrentWidget(_content);
}

ListStatusStack::Shown ListStatusStack::shown() const
{
    if (currentWidget() == _loading)
        return Shown::loading;
    return currentWidget() == _notice ? Shown::notice : Shown::content;
}

QString ListStatusStack::noticeText() const
{
    return _noticeText->text();
}

/*
 * Builds the support ticket form and the coroutine that shows it and files the result. The dialog
 * keeps the description field between three and six lines tall, refitting it when its document
 * size changes and once more on show. showSupportTicketDialog() pushes the dialog on the context's
 * Navigator and copies the draft if it is accepted. It then sends the draft through SupportService
 * and reports success or failure in a snack bar while the context still exists.
 */
#include "widgets/support_ticket_dialog.h"

#include "app/app_context.h"
#include "l10n/app_localizations.h"
#include "navigation/navigator.h"
#include "providers/system_config_provider.h"
#include "services/net/failure_text.h"
#include "services/support/support_email.h"
#include "services/support/support_service.h"
#include "theme/quelm_input_decoration.h"
#include "theme/quelm_snack_bar.h"
#include "theme/quelm_widget_styles.h"

#include <QAbstractTextDocumentLayout>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTextEdit>
#include <memory>

namespace {

constexpr int contentWidth = 420;
constexpr int descriptionMinLines = 3;
constexpr int descriptionMaxLines = 6;

} // namespace

SupportTicketDialog::SupportTicketDialog(QWidget* parent)
    : PromptDialog(true, parent)
    , _category(new QComboBox)
    , _subject(new QLineEdit)
    , _description(new QTextEdit)
{
    const AppLocalizations& texts = AppLocalizations::of(*this);
    setTitle(texts.openSupportTicket());
    _category->setObjectName(QStringLiteral("ticketCategory"));
    _category->addItem(texts.billing(), QStringLiteral("billing"));
    _category->addItem(texts.privacy(), QStringLiteral("privacy"));
    _category->addItem(texts.technical(), QStringLiteral("technical"));
    _category->addItem(texts.other(), QStringLiteral("other"));
    _category->setCurrentIndex(_category->count() - 1);
    _category->setMinimumWidth(contentWidth);
    quelmStyleComboBox(*_category);
    _subject->setObjectName(QStringLiteral("ticketSubject"));
    quelmInputDecoration(_subject, texts.subject());
    _description->setObjectName(QStringLiteral("ticketBody"));
    _description->setAcceptRichText(false);
    quelmInputDecoration(_description, texts.howCanWeHelp());
    connect(_description->document()->documentLayout(),
            &QAbstractTextDocumentLayout::documentSizeChanged, this,
            &SupportTicketDialog::_fitDescription);
    _fitDescription();

    addContent(_category);
    addContent(_subject);
    addContent(_description);
    addDeclineAndAccept(texts.cancel(), texts.sendTicket());
}

SupportTicketDraft SupportTicketDialog::draft() const
{
    // The category is the item's data key (billing, privacy, technical or other), not its
    // localized label.
    return {_category->currentData().toString(), _subject->text().trimmed(),
            _description->toPlainText().trimmed()};
}

void SupportTicketDialog::showEvent(QShowEvent* event)
{
    PromptDialog::showEvent(event);
    // The frame around the text is only known once the field is laid out.
    _fitDescription();
}

void SupportTicketDialog::_fitDescription()
{
    const int lineHeight = _description->fontMetrics().lineSpacing();
    // Whatever the field draws around its text: frame, style padding and margins.
    const int padding = _description->height() - _description->viewport()->height();
    const int documentHeight = qCeil(_description->document()->size().height());
    // With 18 px lines and 10 px padding, a short text gives a 64 px field. The field grows with
    // the text and stops at 118 px, after which it scrolls.
    _description->setFixedHeight(padding
                                 + qBound(descriptionMinLines * lineHeight, documentHeight,
                                          descriptionMaxLines * lineHeight));
}

QCoro::Task<> showSupportTicketDialog(QWidget* context)
{
    QPointer<QWidget> self = context;
    Navigator* navigator = Navigator::of(context);
    if (!navigator)
        co_return;
    AppContext& app = AppContext::of(*context);
    const QString address = resolveSupportEmail(app.systemConfigProvider());

    // The dialog is gone once its route ends: keep what was typed when it closes.
    auto draft = std::make_shared<std::optional<SupportTicketDraft>>();
    auto* dialog = new SupportTicketDialog;
    // The copy is taken when the dialog is accepted, while it still exists; declining or
    // dismissing leaves the draft empty, so nothing is sent.
    QObject::connect(dialog, &QDialog::accepted, dialog,
                     [dialog, draft] { *draft = dialog->draft(); });
    co_await navigator->push(dialog);
    // Stops if the context was destroyed while the dialog was open or if nothing was accepted.
    if (!self || !*draft)
        co_return;

    SupportService service(app.apiClient());
    std::optional<QString> failure;
    // Any std::exception from the request becomes a message instead of leaving the coroutine.
    try {
        co_await service.createTicket((*draft)->body, (*draft)->category, (*draft)->subject);
    } catch (const std::exception& error) {
        failure = failureTextForm(error);
    }
    // The context can also vanish during the request, so it is checked again before the snack bar
    // is shown.
    if (!self)
        co_return;
    const AppLocalizations& texts = AppLocalizations::of(*self);
    if (failure)
        quelmPlainSnackBar(self, texts.couldNotSendTicket(*failure));
    else
        quelmPlainSnackBar(self, texts.ticketSent(address.isEmpty()
                                                      ? QString::fromLatin1(placeholderSupportEmail)
                                                      : address));
}

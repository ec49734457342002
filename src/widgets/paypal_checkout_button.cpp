/*
 * Starts a checkout for one plan on each click. _checkout asks the billing service for a link and
 * opens it, while _busy and the disabled state block a second request until it ends. _setBusy
 * switches the label between the plan name with a buy text and an opening text. paintEvent draws
 * the stock button with its label elided to fit, which lets minimumSizeHint ask for only six
 * average characters.
 */
#include "widgets/paypal_checkout_button.h"

#include "core/async.h"
#include "l10n/app_localizations.h"
#include "services/net/failure_text.h"
#include "theme/quelm_snack_bar.h"
#include "theme/quelm_text_styles.h"
#include "widgets/open_external_url.h"

#include <QPointer>
#include <QStyleOptionButton>
#include <QStylePainter>

PayPalCheckoutButton::PayPalCheckoutButton(ApiClient& client, QString planKey, QString planName,
                                           QWidget* parent)
    : QPushButton(parent)
    , _billing(client)
    , _planKey(std::move(planKey))
    , _planName(std::move(planName))
{
    // Each plan's button gets its own object name, such as checkout_basic for the plan key basic.
    setObjectName(QStringLiteral("checkout_") + _planKey);
    setCursor(Qt::PointingHandCursor);
    // Enter presses it while it has focus, as Space does; the style marks the focus.
    setAutoDefault(true);
    setMinimumHeight(44);
    // Its label's width is a wish, not a floor (see minimumSizeHint()).
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setFont(quelmFont(14, QFont::DemiBold));
    connect(this, &QAbstractButton::clicked, this,
            [this] { fireAndForget(_checkout(), QStringLiteral("PayPal checkout failed: ")); });
    _setBusy(false);
}

void PayPalCheckoutButton::_setBusy(bool busy)
{
    _busy = busy;
    const AppLocalizations& texts = AppLocalizations::of(*this);
    setText(busy ? texts.openingPayPal()
                 : _planName + QStringLiteral(" · ") + texts.buyWithPayPal());
    setEnabled(!busy);
}

QSize PayPalCheckoutButton::minimumSizeHint() const
{
    // Only the width is lowered; the height stays the stock button's.
    return {fontMetrics().averageCharWidth() * 6, QPushButton::minimumSizeHint().height()};
}

void PayPalCheckoutButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect label = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    const int margin = style()->pixelMetric(QStyle::PM_ButtonMargin, &option, this);
    option.text = option.fontMetrics.elidedText(text(), Qt::ElideRight, label.width() - margin);
    painter.drawControl(QStyle::CE_PushButton, option);
}

QCoro::Task<> PayPalCheckoutButton::_checkout()
{
    // A second click while a request is pending returns at once.
    if (_busy)
        co_return;
    _setBusy(true);
    // The button may be deleted while the request is awaited; the guard becomes null then, and
    // every later step is skipped.
    QPointer self = this;
    std::optional<QString> failure;
    try {
        const QString link = co_await _billing.createPayPalCheckout(_planKey);
        if (!self)
            co_return;
        // Throws when the link is not https or mailto or when nothing opens it, which leads to the
        // same snack bar as a failed request.
        openExternalUrl(*this, link);
    } catch (const std::exception& error) {
        failure = failureTextForm(error);
    }
    if (!self)
        co_return;
    if (failure)
        quelmPlainSnackBar(this, AppLocalizations::of(*this).couldNotStartPayPalCheckout(*failure));
    _setBusy(false);
}

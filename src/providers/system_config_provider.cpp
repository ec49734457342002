/*
 * Keeps the latest server configuration and answers each getter from it or from the market's
 * fallbacks. The constructor starts a repeating timer and one fetch at once, and also fetches
 * whenever the API client signals the server is back; all three paths run fetchConfig unawaited. A
 * fetch replaces the configuration only when the service returns one, so a failed fetch keeps the
 * previous values, and each success emits changed.
 */
#include "providers/system_config_provider.h"

#include "config/market_config.h"
#include "core/async.h"
#include "services/net/api_client.h"

#include <QPointer>

namespace {

// The loaded text trimmed, or the fallback when it is blank or nothing is loaded.
QString trimmedOr(const std::optional<SystemConfig>& config, QString SystemConfig::*field,
                  const QString& fallback)
{
    // Trimming makes a value of only spaces count as blank, so "  " gives the fallback while " x "
    // gives "x".
    const QString value = config ? ((*config).*field).trimmed() : QString();
    return value.isEmpty() ? fallback : value;
}

} // namespace

SystemConfigProvider::SystemConfigProvider(ApiClient& client, std::chrono::milliseconds interval,
                                           QObject* parent)
    : QObject(parent)
    , _service(client)
{
    _startTimer(interval);
    connect(&client, &ApiClient::serverBack, this,
            [this] { fireAndForget(fetchConfig(), QStringLiteral("fetchConfig failed: ")); });
    fireAndForget(fetchConfig(), QStringLiteral("fetchConfig failed: "));
}

void SystemConfigProvider::_startTimer(std::chrono::milliseconds interval)
{
    connect(&_timer, &QTimer::timeout, this,
            [this] { fireAndForget(fetchConfig(), QStringLiteral("fetchConfig failed: ")); });
    _timer.start(interval);
}

QCoro::Task<> SystemConfigProvider::fetchConfig()
{
    // Guards against the provider being destroyed while the request is pending; nothing is touched
    // after that.
    QPointer self = this;
    auto config = co_await _service.getConfig();
    if (!self || !config)
        co_return;
    _config = std::move(config);
    emit changed();
}

QString SystemConfigProvider::creditDisplayName() const
{
    return trimmedOr(_config, &SystemConfig::creditDisplayName, MarketConfig::fallbackCreditName());
}

qint64 SystemConfigProvider::learningCostLight() const
{
    return _config ? _config->creditRules.learningCostLight : CreditRules().learningCostLight;
}

qint64 SystemConfigProvider::learningCostHeavy() const
{
    return _config ? _config->creditRules.learningCostHeavy : CreditRules().learningCostHeavy;
}

qint64 SystemConfigProvider::wordBatchCost(int wordCount) const
{
    // Without configuration the count is ignored, so 1 word and 50 words both cost the default
    // heavy rate.
    return _config ? ::wordBatchCost(_config->creditRules, wordCount) : learningCostHeavy();
}

QString SystemConfigProvider::supportEmail() const
{
    // Unlike the other text getters there is no fallback: an empty string while nothing is loaded.
    return _config ? _config->supportEmail.trimmed() : QString();
}

QString SystemConfigProvider::phoneticScheme() const
{
    return trimmedOr(_config, &SystemConfig::phoneticScheme,
                     MarketConfig::phoneticSchemeFor(MarketConfig::market(), std::nullopt));
}

QString SystemConfigProvider::ttsLocale() const
{
    return trimmedOr(_config, &SystemConfig::ttsLocale, MarketConfig::ttsLanguage());
}

QString SystemConfigProvider::getPlanName(const QString& planKey) const
{
    if (_config) {
        if (const SubscriptionPlan* plan = _config->plan(planKey))
            return plan->name;
    }
    return MarketConfig::fallbackPlanName(planKey);
}

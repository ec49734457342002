#pragma once

#include "services/system/system_config.h"
#include "services/system/system_service.h"

#include <QCoro/QCoroTask>

#include <QObject>
#include <QTimer>

#include <chrono>
#include <optional>

class ApiClient;

// The latest server configuration, refreshed every ten minutes and as soon as the server answers
// again after it could not be reached. Each getter answers with a fallback while no
// configuration has arrived (or the loaded value is blank).
class SystemConfigProvider : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::seconds refreshInterval{600};

    // Starts the refresh timer and the first fetch at once.
    explicit SystemConfigProvider(ApiClient& client,
                                  std::chrono::milliseconds interval = refreshInterval,
                                  QObject* parent = nullptr);

    // Absent until the first successful fetch; never removed by a failed one.
    const std::optional<SystemConfig>& config() const { return _config; }

    QCoro::Task<> fetchConfig();

    QString creditDisplayName() const;
    qint64 learningCostLight() const;
    qint64 learningCostHeavy() const;
    // What `wordCount` more words of a topic cost; the heavy rate whatever the count while no
    // configuration has arrived.
    qint64 wordBatchCost(int wordCount) const;
    QString supportEmail() const;
    QString phoneticScheme() const;
    QString ttsLocale() const;
    QString getPlanName(const QString& planKey) const;

signals:
    void changed();

private:
    void _startTimer(std::chrono::milliseconds interval);

    SystemService _service;
    std::optional<SystemConfig> _config;
    QTimer _timer;
};

#include "providers/settings_provider.h"

#include "config/market_config.h"

#include <QSettings>

SettingsProvider::SettingsProvider(QSettings& preferences, QObject* parent)
    : QObject(parent)
    , _preferences(preferences)
{
    _loadSettings();
}

QString SettingsProvider::defaultDetailLevel()
{
    return MarketConfig::isUS() ? QStringLiteral("medium") : QStringLiteral("low");
}

void SettingsProvider::_loadSettings()
{
    _filterLevel = _preferences.value(filterLevelKey, QStringLiteral("none")).toString();
    _detailLevel = _preferences.value(detailLevelKey, defaultDetailLevel()).toString();
    // The store is read at once, so translations never send a value it does not hold; the
    // notification waits for the event loop, when whoever created the provider observes it.
    QMetaObject::invokeMethod(this, &SettingsProvider::changed, Qt::QueuedConnection);
}

void SettingsProvider::setFilterLevel(const QString& level)
{
    _filterLevel = level;
    _preferences.setValue(filterLevelKey, level);
    emit changed();
}

void SettingsProvider::setDetailLevel(const QString& level)
{
    _detailLevel = level;
    _preferences.setValue(detailLevelKey, level);
    emit changed();
}

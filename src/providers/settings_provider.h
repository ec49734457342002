#pragma once

#include <QObject>
#include <QString>

class QSettings;

// The word filter and detail level of translations, kept in the preferences store. It is the
// one owner of both keys and their defaults: translations send what it holds. Values are kept as
// stored, unknown ones included. It notifies once when it has read the store, and after every
// change.
class SettingsProvider : public QObject {
    Q_OBJECT

public:
    static constexpr const char* filterLevelKey = "filter_level";
    static constexpr const char* detailLevelKey = "detail_level";

    // `preferences` must outlive the provider.
    explicit SettingsProvider(QSettings& preferences, QObject* parent = nullptr);

    const QString& filterLevel() const { return _filterLevel; }
    const QString& detailLevel() const { return _detailLevel; }
    void setFilterLevel(const QString& level);
    void setDetailLevel(const QString& level);

    // Detail level used when none is stored: "medium" in the US market, "low" elsewhere.
    static QString defaultDetailLevel();

signals:
    void changed();

private:
    void _loadSettings();

    QSettings& _preferences;
    QString _filterLevel = QStringLiteral("none");
    QString _detailLevel = QStringLiteral("low");
};

#pragma once

#include <QString>
#include <QWidget>

#include <optional>

struct SystemConfig;
class QVBoxLayout;

// The four policy addresses the server publishes; empty when it gave none.
struct LegalPolicyAddresses {
    QString privacyPolicy;
    QString termsOfService;
    QString refundPolicy;
    QString copyrightPolicy;

    // All empty while no configuration is loaded.
    static LegalPolicyAddresses from(const std::optional<SystemConfig>& config);
};

// One row per published policy, in a fixed order, each opening its address in the browser.
// Shows nothing when no address is published.
class LegalPolicyLinks : public QWidget {
    Q_OBJECT

public:
    explicit LegalPolicyLinks(const LegalPolicyAddresses& addresses, QWidget* parent = nullptr);

    // Whether any address is published: callers leave the legal block out otherwise.
    static bool hasAny(const LegalPolicyAddresses& addresses);

private:
    void addLink(const QString& label, const QString& address);

    QVBoxLayout* _rows;
};

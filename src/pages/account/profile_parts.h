#pragma once

#include "theme/quelm_icons.h"

#include <QWidget>

class AppLocalizations;
class QuelmCard;

// The round avatar of the profile header: a white ring with a soft shadow around a grey disc
// holding a person icon.
class ProfileAvatar : public QWidget {
    Q_OBJECT

public:
    explicit ProfileAvatar(QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The values of the asset card, already worded.
struct ProfileAssets {
    QString creditName;
    QString balance;
    QString planName;
    // Empty when the plan has no end date.
    QString expiry;
};

QuelmCard* profileAssetCard(const AppLocalizations& texts, const ProfileAssets& assets);

// A tappable card leading to another page: an icon square, a title over a subtitle, and a
// chevron at the end.
QuelmCard* profileEntryCard(QWidget* iconSquare, const QString& title, const QString& subtitle);
// The plans entry's white diamond on an amber gradient.
QWidget* plansEntryIcon();
// The credit history entry's brown receipt on cream.
QWidget* ledgerEntryIcon();

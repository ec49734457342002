#pragma once

class QSettings;

// The first-run guide is shown once per installation, until it has been closed once.
bool shouldShowOnboarding(const QSettings& preferences);
void markOnboardingSeen(QSettings& preferences);

/*
 * Keeps one boolean preference: the guide is due while the key is unset or false, and marking it
 * sets it true.
 */
#include "pages/translate/onboarding.h"

#include <QSettings>

namespace {

constexpr const char* onboardingSeenKey = "onboarding_seen_v1";

} // namespace

bool shouldShowOnboarding(const QSettings& preferences)
{
    return !preferences.value(onboardingSeenKey, false).toBool();
}

void markOnboardingSeen(QSettings& preferences)
{
    preferences.setValue(onboardingSeenKey, true);
}

/*
 * Declares the speaking practice getters over a privately inherited CatalogueSection, reusing its
 * constructors. Every getter is const and returns a new QString.
 */
#pragma once

#include "l10n/catalogue_section.h"

// The texts of speaking practice. The page exists in the CN build only; the English texts keep
// the catalogue complete.
class SpeakingTexts : private CatalogueSection {
public:
    using CatalogueSection::CatalogueSection;

    QString speakingPageTitle(const QString& icon) const;
    QString preparingScenario() const;
    QString speakingStartFailed() const;
    // Both cost parameters are qint64 and are substituted into a %1 placeholder by arg.
    QString retrySpeakingStart(qint64 lightCost) const;
    QString finishAndScore(qint64 heavyCost) const;
    QString speakOneTurnFirst() const;
    QString guidedMode() const;
    QString freeMode() const;
    // Counts are printed as given. Nothing compares userTurns with targetTurns, so 6 and 5 print
    // as "6 / 5".
    QString turnProgress(qint64 userTurns, qint64 targetTurns) const;
    QString waitingForOpening() const;
    // explanation may be empty, and only then is the parenthesised reason left off.
    QString correctionLine(const QString& original, const QString& suggestion,
                           const QString& explanation) const;
    QString speakReplyTip() const;
    QString turnCost(const QString& costText) const;
    QString recordingReleaseToSend() const;
    QString speakingInputHint() const;
    QString sendTurnTip() const;
    QString holdToSpeakTip() const;
    QString microphoneUnavailable() const;
    QString recordingCouldNotStart() const;
    QString recordingLost() const;
    QString finishNeedsOneTurn() const;
    QString speakingScore(const QString& score) const;
    QString practiceCompleted() const;
    QString speakingStrengths() const;
    QString speakingSuggestions() const;
    QString feedbackLine(const QString& item) const;
    QString practiseAgain() const;
};

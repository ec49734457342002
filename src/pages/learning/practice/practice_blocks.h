#pragma once

#include "theme/quelm_spacing.h"

#include <QString>

class QLabel;
class QVBoxLayout;
class QWidget;
class QuelmCard;
struct QuelmTextStyle;

// The small pieces the practice pages' cards are made of.

// `content` (taken over) on a white card with even padding.
QuelmCard* practiceCard(QWidget* content, int padding = QuelmSpacing::lg);
// A label in `style` that wraps, and cuts a word longer than the card at its edge instead of
// widening the page.
QLabel* wrappingLabel(const QString& text, const QuelmTextStyle& style);
// A column on `owner` without margins.
QVBoxLayout* practiceColumn(QWidget* owner, int spacing);

#pragma once

#include "theme/quelm_icon_button.h"

#include <QSet>

class ProgressSpinner;

// Where a phrase is in being split into its words.
enum class SplitState {
    ready,     // not split yet: the split icon
    splitting, // a split is running: a small spinner, disabled
    split,     // split before: a check mark; pressing splits again
};

// The state of the phrase `original`, looked up as it is in the page's two sets.
SplitState splitStateOf(const QString& original, const QSet<QString>& phrasesBeingSplit,
                        const QSet<QString>& phrasesAlreadySplit);

// The split button of a phrase card.
class SplitButton : public QuelmIconButton {
    Q_OBJECT

public:
    explicit SplitButton(QWidget* parent = nullptr);

    void setSplitState(SplitState state);
    SplitState splitState() const { return _state; }
    ProgressSpinner* spinner() const { return _spinner; }

private:
    ProgressSpinner* _spinner;
    SplitState _state = SplitState::ready;
};

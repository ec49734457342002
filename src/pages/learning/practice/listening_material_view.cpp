/*
 * Draws the listening passage's player card and transcript card, and shows one
 * ListeningMaterialState at a time. PlayButton is a painted round button that switches between
 * play and stop marks. Clicks on it and on the transcript button only emit playToggled and
 * transcriptToggled; the page replies with a new state through render. render skips a state equal
 * to the last one and otherwise sets every widget from the state.
 */
#include "pages/learning/practice/listening_material_view.h"

#include "l10n/app_localizations.h"
#include "pages/learning/practice/practice_blocks.h"
#include "theme/quelm_card.h"
#include "theme/quelm_icons.h"
#include "theme/quelm_key_activation.h"
#include "theme/quelm_palette.h"
#include "theme/quelm_spacing.h"
#include "theme/quelm_text_styles.h"
#include "theme/quelm_widget_styles.h"
#include "widgets/progress_spinner.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Pixel sizes of the button, of the icon drawn at its middle, and of the spinner beside the
// playing text.
constexpr int playSide = 64;
constexpr int playIconSide = 30;
constexpr int spinnerSide = 16;

// The round play button in the listening accent; shows a stop mark while the passage plays.
class PlayButton : public QAbstractButton {
public:
    PlayButton()
    {
        setObjectName(QStringLiteral("playButton"));
        setFixedSize(playSide, playSide);
        setCursor(Qt::PointingHandCursor);
        // Hover events make enter and leave repaint, so the underMouse highlight follows the
        // pointer.
        setAttribute(Qt::WA_Hover);
        quelmMakeKeyboardButton(this, -1);
    }

    void setPlaying(bool playing)
    {
        _playing = playing;
        const AppLocalizations& texts = AppLocalizations::of(*this);
        setToolTip(playing ? texts.stopPassageTip() : texts.playPassageTip());
        // The accessible name follows the tooltip, so screen readers announce play or stop to
        // match the button.
        setAccessibleName(toolTip());
        update();
    }
    bool isPlaying() const { return _playing; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(quelmColor(QuelmPalette::listeningAccent));
        painter.drawEllipse(QRectF(rect()));
        // When pressed or hovered, a second ellipse in primaryDark is drawn over the accent, with
        // 0.16 passed while pressed and 0.08 on hover.
        if (isDown() || underMouse()) {
            painter.setBrush(quelmColor(QuelmPalette::primaryDark, isDown() ? 0.16 : 0.08));
            painter.drawEllipse(QRectF(rect()));
        }
        // Centres the icon: a 64-pixel button with a 30-pixel icon gives an offset of 17 on each
        // side.
        const QRect iconRect((width() - playIconSide) / 2, (height() - playIconSide) / 2,
                             playIconSide, playIconSide);
        quelmIcon(_playing ? QuelmIconName::stop : QuelmIconName::play,
                  quelmColor(QuelmPalette::onDark))
            .paint(&painter, iconRect);
    }

private:
    bool _playing = false;
};

} // namespace

ListeningMaterialView::ListeningMaterialView(QWidget* parent)
    : QWidget(parent)
    , _play(new PlayButton)
    , _title(wrappingLabel(QString(), QuelmTextStyle::titleMedium))
    , _duration(wrappingLabel(QString(), QuelmTextStyle::bodySmall))
    , _playing(new QWidget)
    , _transcriptButton(new QPushButton)
    , _transcript(wrappingLabel(QString(), QuelmTextStyle::bodyMedium))
{
    const AppLocalizations& texts = AppLocalizations::of(*this);
    QVBoxLayout* column = practiceColumn(this, QuelmSpacing::sm);

    auto* player = new QWidget;
    QVBoxLayout* playerColumn = practiceColumn(player, QuelmSpacing::xs);
    playerColumn->addWidget(_play, 0, Qt::AlignHCenter);
    _title->setObjectName(QStringLiteral("passageTitle"));
    // The title and the length are centred under the button.
    for (QLabel* label : {_title, _duration}) {
        label->setAlignment(Qt::AlignCenter);
        playerColumn->addWidget(label);
    }
    // The row centres the spinner and its text between two stretches; render hides the whole row
    // unless the passage is playing.
    auto* playingRow = new QHBoxLayout(_playing);
    playingRow->setContentsMargins(0, 0, 0, 0);
    playingRow->setSpacing(QuelmSpacing::xs);
    auto* spinner = new ProgressSpinner(spinnerSide);
    spinner->setColor(quelmColor(QuelmPalette::listeningAccent));
    playingRow->addStretch(1);
    playingRow->addWidget(spinner);
    playingRow->addWidget(quelmLabel(texts.playingPassage(), QuelmTextStyle::bodySmall));
    playingRow->addStretch(1);
    playerColumn->addWidget(_playing);
    _transcriptButton->setObjectName(QStringLiteral("transcriptButton"));
    quelmStyleTextButton(*_transcriptButton);
    playerColumn->addWidget(_transcriptButton, 0, Qt::AlignHCenter);
    column->addWidget(practiceCard(player));

    _transcript->setObjectName(QStringLiteral("transcript"));
    // The transcript text can be selected with the mouse.
    _transcript->setTextInteractionFlags(Qt::TextSelectableByMouse);
    _transcriptCard = practiceCard(_transcript);
    column->addWidget(_transcriptCard);

    connect(_play, &QAbstractButton::clicked, this, &ListeningMaterialView::playToggled);
    connect(_transcriptButton, &QAbstractButton::clicked, this,
            &ListeningMaterialView::transcriptToggled);
}

void ListeningMaterialView::render(const ListeningMaterialState& state)
{
    if (_rendered && state == _state)
        return;
    _rendered = true;
    _state = state;
    const AppLocalizations& texts = AppLocalizations::of(*this);
    // _play is always created as a PlayButton in the constructor, so this cast holds.
    static_cast<PlayButton*>(_play)->setPlaying(state.playing);
    _title->setText(state.title);
    _duration->setText(texts.aboutSeconds(state.durationSeconds));
    _playing->setVisible(state.playing);
    _transcriptButton->setText(state.transcriptShown ? texts.hideTranscript()
                                                     : texts.showTranscript());
    // The transcript switch disappears once the answers are submitted.
    _transcriptButton->setVisible(!state.submitted);
    _transcript->setText(state.content);
    // The text stays hidden while the passage plays, even if asked for, and returns when playback
    // stops with transcriptShown still set.
    _transcriptCard->setVisible(state.transcriptShown && !state.playing);
}

QAbstractButton& ListeningMaterialView::playButton() const
{
    return *_play;
}

QString ListeningMaterialView::durationText() const
{
    return _duration->text();
}

bool ListeningMaterialView::showsPlaying() const
{
    // isHidden rather than isVisible, so the answer does not depend on whether the view itself is
    // on screen; showsTranscript works the same way.
    return !_playing->isHidden();
}

QString ListeningMaterialView::transcriptText() const
{
    return _transcript->text();
}

bool ListeningMaterialView::showsTranscript() const
{
    return !_transcriptCard->isHidden();
}

#pragma once

#include <QString>
#include <QWidget>

class QAbstractButton;
class QLabel;
class QPushButton;
class ProgressSpinner;
class QuelmCard;

// What the listening page shows of its passage, as one value.
struct ListeningMaterialState {
    QString title;
    QString content;
    qint64 durationSeconds = 0;
    bool playing = false;
    bool transcriptShown = false;
    bool submitted = false;

    friend bool operator==(const ListeningMaterialState&, const ListeningMaterialState&) = default;
};

// The listening passage: the player card (a round play or stop button, the title, the length,
// "playing" while it plays and, until the answers are in, the switch for the text) and, when
// asked for and not playing, the passage's text.
class ListeningMaterialView : public QWidget {
    Q_OBJECT

public:
    explicit ListeningMaterialView(QWidget* parent = nullptr);

    void render(const ListeningMaterialState& state);

    QAbstractButton& playButton() const;
    QPushButton& transcriptButton() const { return *_transcriptButton; }
    QString durationText() const;
    bool showsPlaying() const;
    QString transcriptText() const;
    bool showsTranscript() const;

signals:
    void playToggled();
    void transcriptToggled();

private:
    ListeningMaterialState _state;
    bool _rendered = false;
    QAbstractButton* _play;
    QLabel* _title;
    QLabel* _duration;
    QWidget* _playing;
    QPushButton* _transcriptButton;
    QuelmCard* _transcriptCard;
    QLabel* _transcript;
};

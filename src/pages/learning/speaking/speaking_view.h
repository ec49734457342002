/*
 * Declares the speaking page's view widget, which takes a whole SpeakingViewState through render
 * and keeps a copy of it. The body is a QStackedLayout with one pane per kind of body: starting,
 * start error, conversation and result. The private _build helpers create the panes and the
 * _render helpers fill them from the state. User actions leave the view as signals, and the page
 * turns them into the next state. The accessors hand out the inner controls by reference so
 * callers can drive or inspect them.
 */
#pragma once

#include "pages/learning/speaking/speaking_view_state.h"

#include <QWidget>

class ComposerField;
class ConversationBubble;
class LearningCostNote;
class LevelChip;
class QLabel;
class QPushButton;
class QScrollArea;
class QStackedLayout;
class QStackedWidget;
class QVBoxLayout;
class QuelmButton;
class QuelmIconButton;

// The speaking page's widgets: the app bar with the finish action over the header band, and
// one of the charged loading view, the failed start with a retry, the conversation (scenario,
// bubbles, composer with the hold-to-speak button) or the scored result.
class SpeakingView : public QWidget {
    Q_OBJECT

public:
    explicit SpeakingView(const QString& title, QWidget* parent = nullptr);

    // Takes the full next state rather than single changes. SpeakingViewState compares with ==, so
    // a new state can be checked against the one kept in _state.
    void render(const SpeakingViewState& state);
    const SpeakingViewState& state() const { return _state; }
    // Animates the conversation to its end once the new bubbles are laid out.
    void scrollToEnd();

    // These accessors dereference pointers the view holds, so they return references and not
    // possibly-null pointers.
    QPushButton& finishButton() const { return *_finish; }
    LevelChip& guidedChip() const { return *_guided; }
    LevelChip& freeChip() const { return *_free; }
    QString progressText() const;
    // Returns a copy of the list of bubble pointers as it is at the time of the call.
    QList<ConversationBubble*> bubbles() const { return _bubbles; }
    ComposerField& field() const { return *_field; }
    QuelmIconButton& sendButton() const { return *_send; }
    QuelmIconButton& micButton() const { return *_mic; }
    LearningCostNote& turnCostNote() const { return *_turnCost; }
    bool isShowingRecordingLine() const;
    QString startErrorText() const;
    QString resultText() const;
    QString busyText() const;

signals:
    // User actions reach the page only through these signals; speakRequested carries the text it
    // concerns, and modeChosen carries the chosen mode as a string.
    void retryRequested();
    void finishRequested();
    void modeChosen(const QString& mode);
    void textSubmitted();
    void micPressed();
    void micReleased();
    void speakRequested(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* _buildStartError();
    QWidget* _buildConversation();
    QWidget* _buildComposer();
    QWidget* _buildResult();
    void _renderStarting(const SpeakingViewState& state);
    void _renderConversation(const SpeakingViewState& state);
    void _renderTurns(const QList<SpeakingTurn>& turns);
    void _renderResult(const SpeakingViewState& state);
    void _fitBubbles();

    // The last state passed to render, which state() returns.
    SpeakingViewState _state;
    bool _rendered = false;
    QStackedWidget* _finishAction;
    QPushButton* _finish;
    QStackedLayout* _body;
    QWidget* _starting;
    // This is the only widget pointer with a null default, so it can be absent until something
    // creates it; _startingKey is kept beside it.
    QWidget* _startingContent = nullptr;
    QString _startingKey;
    QWidget* _startError;
    QLabel* _startErrorLabel;
    QuelmButton* _retry;
    QWidget* _conversation;
    QLabel* _scenarioTitle;
    QLabel* _scenarioDescription;
    LevelChip* _guided;
    LevelChip* _free;
    QLabel* _progress;
    QStackedWidget* _turnsArea;
    QScrollArea* _turnsScroll;
    QVBoxLayout* _turnsColumn;
    // The bubble widgets currently shown in the turns column; bubbles() hands out a copy.
    QList<ConversationBubble*> _bubbles;
    QWidget* _composer;
    LearningCostNote* _turnCost;
    QLabel* _recordingLine;
    ComposerField* _field;
    QStackedWidget* _sendSlot;
    QuelmIconButton* _send;
    QuelmIconButton* _mic;
    QWidget* _result;
    QLabel* _score;
    QLabel* _comment;
    QVBoxLayout* _feedbackColumn;
    QuelmButton* _again;
};

/*
 * Adds the spoken passage to the comprehension flow. It asks the learning service for a listening
 * exercise, sends its answers, and plays the passage through the context's text-to-speech.
 * _playing and _transcriptShown live here and reach the material view through _renderMaterial. The
 * speech engine's finished signal and _beforeGeneration reset them.
 */
#include "pages/learning/practice/listening_page.h"

#include "app/app_context.h"
#include "l10n/app_localizations.h"
#include "pages/learning/practice/listening_material_view.h"
#include "platform/text_to_speech.h"
#include "platform/tts_config.h"
#include "theme/quelm_snack_bar.h"

namespace {

const QString passageLanguage = QStringLiteral("en-US");

} // namespace

ListeningPage::ListeningPage(AppContext& context, const LearningTopic& topic, QWidget* parent)
    : ComprehensionPage(context, topic, ComprehensionKind::listening, parent)
    , _contextAlive(&context)
    , _materialView(new ListeningMaterialView)
{
    TextToSpeech& speech = _context.speech();
    // The shared speech engine is set up for the passage's language and rate when the page is
    // made.
    configureQuelmTts(speech, passageLanguage, speechRate);
    connect(&speech, &TextToSpeech::finished, this, [this] {
        _playing = false;
        _render();
    });
    connect(_materialView, &ListeningMaterialView::playToggled, this,
            &ListeningPage::togglePlayback);
    connect(_materialView, &ListeningMaterialView::transcriptToggled, this,
            &ListeningPage::toggleTranscript);
    _start(_materialView);
}

ListeningPage::~ListeningPage()
{
    if (!_contextAlive)
        return;
    // Disconnects before stopping, so no signal from the engine reaches the page while it is being
    // destroyed.
    disconnect(&_context.speech(), nullptr, this, nullptr);
    _context.speech().stop();
}

QCoro::Task<ComprehensionMaterial> ListeningPage::_requestMaterial()
{
    ListeningExerciseModel exercise = co_await _service.generateListening(_topic.id);
    // The model is wrapped into the ComprehensionMaterial variant on return.
    co_return exercise;
}

QCoro::Task<QuizMarking> ListeningPage::_submitAnswers(qint64 materialId, QList<QuizAnswer> answers)
{
    return _service.submitListeningQuiz(materialId, std::move(answers));
}

void ListeningPage::_beforeGeneration()
{
    // A new exercise stops the old passage and hides its text again.
    _context.speech().stop();
    _playing = false;
    _transcriptShown = false;
}

void ListeningPage::togglePlayback()
{
    if (_playing)
        _stop();
    else
        _play();
}

void ListeningPage::_play()
{
    // Does nothing unless a listening exercise is loaded.
    const auto* exercise = material() ? std::get_if<ListeningExerciseModel>(&*material()) : nullptr;
    if (!exercise)
        return;
    // Marked as playing before speaking so the button shows stop at once; if speakQuelm returns
    // false, the state is undone and a snack bar reports it.
    _playing = true;
    _render();
    if (!speakQuelm(_context.speech(), exercise->content)) {
        _playing = false;
        _render();
        quelmSnackBar(this, AppLocalizations::of(*this).speechUnavailable(), true);
    }
}

void ListeningPage::_stop()
{
    _context.speech().stop();
    _playing = false;
    _render();
}

void ListeningPage::toggleTranscript()
{
    _transcriptShown = !_transcriptShown;
    _render();
}

void ListeningPage::_renderMaterial(const ComprehensionMaterial& material)
{
    // This page only ever receives listening material, so std::get holds here; any other
    // alternative would throw std::bad_variant_access.
    const auto& exercise = std::get<ListeningExerciseModel>(material);
    _materialView->render({exercise.title, exercise.content, exercise.durationSeconds, _playing,
                           _transcriptShown, isSubmitted()});
}

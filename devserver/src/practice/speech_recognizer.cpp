/*
 * Wraps a PocketSphinx decoder that is created on the first transcribe call and reused afterwards.
 * The mutex covers both loading and decoding, so concurrent calls wait and one utterance is
 * decoded at a time. The destructor frees whichever of decoder and configuration were created.
 */
#include "practice/speech_recognizer.h"

#include "practice/wav_audio.h"

#include <pocketsphinx.h>

#include <filesystem>
#include <stdexcept>

namespace devserver {

namespace {

constexpr const char* modelDir = "/usr/share/pocketsphinx/model/en-us";
// Speech that starts or ends at the edge of a recording is recognised better with some quiet
// around it.
constexpr std::size_t paddingSamples = speechSampleRate * 3 / 10;

} // namespace

SpeechRecognizer::SpeechRecognizer() = default;

SpeechRecognizer::~SpeechRecognizer()
{
    if (_decoder)
        ps_free(static_cast<ps_decoder_t*>(_decoder));
    if (_config)
        cmd_ln_free_r(static_cast<cmd_ln_t*>(_config));
}

void SpeechRecognizer::load() const
{
    const std::filesystem::path dir(modelDir);
    // One model file is checked before calling into the library, so a missing package gives a
    // readable error.
    if (!std::filesystem::exists(dir / "en-us" / "mdef"))
        throw std::runtime_error("the English speech model is missing (install pocketsphinx-en-us)");
    // Logging to /dev/null keeps the library's output off the server's streams.
    cmd_ln_t* config = cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", (dir / "en-us").c_str(), "-dict",
                                   (dir / "cmudict-en-us.dict").c_str(), "-lm", (dir / "en-us.lm.bin").c_str(),
                                   "-logfn", "/dev/null", nullptr);
    if (!config)
        throw std::runtime_error("the speech recogniser could not be configured");
    ps_decoder_t* decoder = ps_init(config);
    if (!decoder) {
        // The configuration is freed here because no decoder was created. On success both are kept
        // and freed in the destructor.
        cmd_ln_free_r(config);
        throw std::runtime_error("the speech recogniser could not be started");
    }
    // Both are stored only after both steps succeed, so a failed load leaves _decoder null and the
    // next call tries again.
    _config = config;
    _decoder = decoder;
}

std::string SpeechRecognizer::transcribe(const std::vector<std::int16_t>& samples) const
{
    std::lock_guard lock(_mutex);
    // Loading under the lock means two first calls cannot both build a decoder.
    if (!_decoder)
        load();
    auto* decoder = static_cast<ps_decoder_t*>(_decoder);
    // The recording is surrounded by paddingSamples of silence on each side.
    std::vector<std::int16_t> padded(paddingSamples, 0);
    padded.insert(padded.end(), samples.begin(), samples.end());
    padded.resize(padded.size() + paddingSamples, 0);
    if (ps_start_utt(decoder) < 0)
        throw std::runtime_error("the speech recogniser could not start an utterance");
    // The whole padded recording is passed in one call as a single utterance.
    ps_process_raw(decoder, padded.data(), padded.size(), FALSE, TRUE);
    ps_end_utt(decoder);
    std::int32_t score = 0;
    const char* heard = ps_get_hyp(decoder, &score);
    // No hypothesis gives "", which the turn route treats as nothing heard.
    return heard ? heard : "";
}

} // namespace devserver

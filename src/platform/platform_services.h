#pragma once

#include "platform/audio_engine.h"
#include "platform/audio_recorder.h"
#include "platform/clipboard_text.h"
#include "platform/global_hotkeys.h"
#include "platform/region_capture.h"
#include "platform/text_to_speech.h"
#include "platform/tray_icon.h"

#include <memory>

// The platform services the app uses, as one bundle start-up hands to the app context; tests
// hand in fakes instead.
struct PlatformServices {
    std::unique_ptr<GlobalHotkeys> hotkeys;
    std::unique_ptr<ClipboardText> clipboard;
    std::unique_ptr<RegionCapture> regionCapture;
    std::unique_ptr<TrayIcon> tray;
    std::unique_ptr<TextToSpeech> speech;
    std::unique_ptr<AudioEngine> audio;
    std::unique_ptr<AudioRecorder> recorder;
};

// The real backends of the platform the program was built for. Cheap: nothing slow (a speech
// engine, say) starts before it is first used.
PlatformServices createPlatformServices();

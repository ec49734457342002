/*
 * Builds a PlatformServices whose listed members each own a newly made fake with its default
 * settings. Each call makes fresh fakes, so two contexts never share recorded calls or scripted
 * answers. Any member not assigned here keeps its default.
 */
#pragma once

#include "fake_audio_engine.h"
#include "fake_audio_recorder.h"
#include "fake_clipboard_text.h"
#include "fake_global_hotkeys.h"
#include "fake_region_capture.h"
#include "fake_text_to_speech.h"
#include "fake_tray_icon.h"
#include "platform/platform_services.h"

// Every platform service as its fake, for an app context in tests and preview tools.
inline PlatformServices fakePlatformServices()
{
    PlatformServices services;
    services.hotkeys = std::make_unique<FakeGlobalHotkeys>();
    services.clipboard = std::make_unique<FakeClipboardText>();
    services.regionCapture = std::make_unique<FakeRegionCapture>();
    services.tray = std::make_unique<FakeTrayIcon>();
    services.speech = std::make_unique<FakeTextToSpeech>();
    services.audio = std::make_unique<FakeAudioEngine>();
    services.recorder = std::make_unique<FakeAudioRecorder>();
    return services;
}

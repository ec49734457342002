/*
 * Assembles the real backends into one PlatformServices. Hotkeys and region capture come from
 * factory functions, and the system speech engine is passed as a factory, so ThreadedTextToSpeech
 * decides when to create it.
 */
#include "platform/platform_services.h"

#include "platform/multimedia_audio_engine.h"
#include "platform/multimedia_audio_recorder.h"
#include "platform/system_clipboard_text.h"
#include "platform/system_text_to_speech.h"
#include "platform/system_tray_icon.h"
#include "platform/threaded_text_to_speech.h"

PlatformServices createPlatformServices()
{
    PlatformServices services;
    services.hotkeys = createGlobalHotkeys();
    services.clipboard = std::make_unique<SystemClipboardText>();
    services.regionCapture = createRegionCapture();
    services.tray = std::make_unique<SystemTrayIcon>();
    services.speech = std::make_unique<ThreadedTextToSpeech>(
        [] { return std::make_unique<SystemTextToSpeech>(); });
    services.audio = std::make_unique<MultimediaAudioEngine>();
    services.recorder = std::make_unique<MultimediaAudioRecorder>();
    return services;
}

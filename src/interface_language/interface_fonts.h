#pragma once

// Makes Chinese text take a Simplified Chinese face whatever the system's language: without
// it, fontconfig on an English or C locale falls back to the Japanese variant of the shared
// Han glyphs. Latin text keeps the system's default face. Call once the application exists.
void preferSimplifiedChineseFonts();

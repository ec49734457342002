#pragma once

#include <QColor>
#include <QIcon>

// The line icons of the account, billing, support and settings screens, by artwork file name.
namespace QuelmArtwork {
inline constexpr const char* bolt = "bolt";
inline constexpr const char* book = "book";
inline constexpr const char* clipboard = "clipboard";
inline constexpr const char* crop = "crop";
inline constexpr const char* diamond = "diamond";
inline constexpr const char* filter = "filter";
inline constexpr const char* infinity = "infinity";
inline constexpr const char* openInNew = "open_in_new";
inline constexpr const char* premium = "premium";
inline constexpr const char* receipt = "receipt";
inline constexpr const char* shield = "shield";
inline constexpr const char* sparkles = "sparkles";
inline constexpr const char* wallet = "wallet";
} // namespace QuelmArtwork

// The app's line icon `artwork` (a QuelmArtwork name) in `color`, drawn like quelmIcon().
QIcon quelmArtworkIcon(const char* artwork, const QColor& color);

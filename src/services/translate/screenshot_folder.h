#pragma once

#include <QString>

#include <stdexcept>

// A screenshot folder that cannot be used safely; the message names the folder and the reason.
class ScreenshotFolderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Screenshots are kept for the history, so they live in the user's own data folder (which
// survives a reboot, unlike the temporary folder) and only the user may read them.
QString screenshotFolderPath();

// Creates `folder` owner-only (0700) when it is missing and returns it. A folder that another
// user owns, or that is a link, is refused: someone else could read or swap the pictures.
// Throws ScreenshotFolderError.
QString ensurePrivateFolder(const QString& folder);

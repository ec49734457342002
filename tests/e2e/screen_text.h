#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include <optional>

// Text read off a picture of the screen with the tesseract OCR program, for tests that see the
// app only as a user does. `languages` are tesseract's names, such as "eng" or "chi_sim+eng".
namespace ScreenText {

// Where `phrase` is written on one line (compared without regard to case or spaces, so a
// Chinese phrase that OCR cuts into single characters is still found), if it is readable.
std::optional<QRect> find(const QImage& picture, const QString& phrase, const QString& languages);
// Every word read, separated by spaces, in reading order.
QString read(const QImage& picture, const QString& languages);

} // namespace ScreenText

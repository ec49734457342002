#pragma once

#include <QString>

class QWidget;

// Hands an https or mailto link to the system's default handler for its scheme (the browser
// or the mail program). The link goes over as one argument that no shell parses. Throws a
// ServiceFailure, worded for the user, when the link has another scheme or nothing takes it.
void openExternalUrl(const QWidget& context, const QString& link);

// openExternalUrl, telling the user in a snack bar when the link could not be opened.
void openExternalUrlOrTell(QWidget* context, const QString& link);

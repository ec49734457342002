#pragma once

#include "core/json.h"

#include <QCoro/QCoroTask>

#include <QDateTime>
#include <QString>

// "quelm-data-export-YYYYMMDD.json", dated by the local calendar day of `moment`.
QString privacyExportFileName(const QDateTime& moment);

// The user's Downloads folder, or Documents when the system names no Downloads folder.
QString privacyExportFolder();

// Writes `data` as JSON indented by two spaces, UTF-8 with non-ASCII text as it is, to
// `folder`/privacyExportFileName(moment), creating the folder when needed and replacing an export
// of the same day. The file is replaced in one step, so a failed write leaves any earlier file
// whole, and only its owner may read it. Returns the file's path; throws a ServiceFailure with
// the system's error text when the file cannot be written.
QString writePrivacyExport(const QString& folder, const Json& data, const QDateTime& moment);

// writePrivacyExport on a worker thread, so a large export never holds up the window.
QCoro::Task<QString> savePrivacyExport(QString folder, Json data, QDateTime moment);

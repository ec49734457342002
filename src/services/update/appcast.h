#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// One release announced in the release feed.
struct AppcastRelease {
    QString version; // never empty
    QString notes;   // plain text; may be empty
    QString url;     // the installer's address; empty when the enclosure has none
};

// The newest Windows release in the feed's text, or none. The feed is read with a few fixed
// patterns (items, enclosures, three attributes, the description's CDATA), not as XML, so a
// feed only has to be well-formed enough for them; every search runs forward only, so even a
// huge or broken feed takes one pass.
std::optional<AppcastRelease> latestReleaseForOs(QStringView feed);

// True when version `a` is newer than `b`: dotted numbers compared piece by piece (a piece that
// is not a number counts as 0, a missing one as 0), then the build number after "+".
bool isVersionGreater(QStringView a, QStringView b);

// The installer's file name from its address, or none when the address is not one we download
// and run: https only, a host, and a last path segment ending in ".exe" that holds no "..",
// no path separator and no control character.
std::optional<QString> windowsInstallerFileName(const QString& address);

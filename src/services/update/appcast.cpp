/*
 * Reads a release feed by forward-only text search instead of XML parsing. latestReleaseForOs
 * walks each item and each enclosure tag inside it. It keeps Windows enclosures that carry a
 * version and chooses the greatest by isVersionGreater, taking the notes from the chosen
 * enclosure's item. Versions are compared piece by piece as decimal integers of any length, held
 * as digit views. windowsInstallerFileName separately vets an installer address and its file name.
 */
#include "services/update/appcast.h"

#include <QUrl>

#include <algorithm>

namespace {

constexpr auto anyCase = Qt::CaseInsensitive;

// The text between the first `open` at or after `from` and the first `close` after that (the
// shortest match); `from` moves past `close`. None when either is missing.
std::optional<QStringView> nextElement(QStringView text, QLatin1StringView open,
                                       QLatin1StringView close, qsizetype& from)
{
    // For example, with "<item>a</item><item>b</item>" and from at 0, this returns "a" and moves
    // from to 14, so the next call returns "b".
    const qsizetype start = text.indexOf(open, from, anyCase);
    if (start < 0)
        return std::nullopt;
    const qsizetype contentStart = start + open.size();
    const qsizetype end = text.indexOf(close, contentStart, anyCase);
    // from is left unchanged when the element is unclosed. The caller's loop stops here because
    // the same search would fail again.
    if (end < 0)
        return std::nullopt;
    from = end + close.size();
    return text.sliced(contentStart, end - contentStart);
}

bool isWordCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

// The next `<enclosure …>` tag at or after `from`, without its brackets.
std::optional<QStringView> nextEnclosureTag(QStringView item, qsizetype& from)
{
    constexpr QLatin1StringView open("<enclosure");
    // Each retry resumes just past the previous tag name, so every candidate is looked at once.
    for (qsizetype start = item.indexOf(open, from, anyCase); start >= 0;
         start = item.indexOf(open, start + open.size(), anyCase)) {
        const qsizetype nameEnd = start + open.size();
        if (nameEnd < item.size() && isWordCharacter(item[nameEnd]))
            continue; // <enclosures>, <enclosure2>: another element
        const qsizetype end = item.indexOf(u'>', nameEnd);
        if (end < 0)
            return std::nullopt; // no later tag can close either
        from = end + 1;
        // The slice starts right after the element name, so well-formed attributes begin with
        // white space, which attribute() relies on.
        return item.sliced(nameEnd, end - nameEnd);
    }
    return std::nullopt;
}

// The value of `name="…"` in a tag, taken as it stands; none when the attribute is missing.
std::optional<QString> attribute(QStringView tag, QLatin1StringView name)
{
    // The name and the opening quote are matched together and case-insensitively. Only
    // double-quoted values are found.
    const QString opening = name + QLatin1StringView("=\"");
    for (qsizetype start = tag.indexOf(opening, 0, anyCase); start >= 0;
         start = tag.indexOf(opening, start + 1, anyCase)) {
        // For example, searching for url=" in ` sparkle:url="x" url="y"` skips the first match,
        // which follows a ':', and returns "y".
        if (start > 0 && !tag[start - 1].isSpace())
            continue; // part of a longer attribute name, such as "sparkle:url"
        const qsizetype valueStart = start + opening.size();
        const qsizetype end = tag.indexOf(u'"', valueStart);
        if (end < 0)
            return std::nullopt;
        // Entities are not decoded, so an &amp; in the value stays as written.
        return tag.sliced(valueStart, end - valueStart).toString();
    }
    return std::nullopt;
}

QString withoutTags(QStringView text)
{
    QString plain;
    plain.reserve(text.size());
    qsizetype from = 0;
    while (from < text.size()) {
        // For example, "<p>Fix</p> bugs" gives "Fix bugs". A '<' with no later '>' keeps the rest
        // of the text as it is.
        const qsizetype open = text.indexOf(u'<', from);
        const qsizetype close = open < 0 ? -1 : text.indexOf(u'>', open);
        if (close < 0) {
            plain += text.sliced(from);
            break;
        }
        plain += text.sliced(from, open - from);
        from = close + 1;
    }
    return plain.trimmed();
}

// The text of the item's first description CDATA, tags removed; empty when there is none.
QString releaseNotes(QStringView item)
{
    qsizetype from = 0;
    // Notes come only from a CDATA at or after the first description tag, and only when a closing
    // description tag follows the CDATA's end.
    const qsizetype description = item.indexOf(QLatin1StringView("<description>"), from, anyCase);
    if (description < 0)
        return {};
    from = description;
    const auto cdata = nextElement(item, QLatin1StringView("<![CDATA["), QLatin1StringView("]]>"), from);
    if (!cdata || item.indexOf(QLatin1StringView("</description>"), from, anyCase) < 0)
        return {};
    return withoutTags(*cdata);
}

// A decimal integer of any length, so that no version piece overflows.
struct Integer {
    bool negative = false;
    QStringView digits; // without leading zeros; empty for zero
};

// A text that is not an integer reads as zero.
Integer readInteger(QStringView text)
{
    Integer value;
    if (!text.isEmpty() && (text.front() == u'+' || text.front() == u'-')) {
        value.negative = text.front() == u'-';
        text = text.sliced(1);
    }
    const bool digitsOnly = !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return c >= u'0' && c <= u'9';
    });
    if (!digitsOnly)
        return {};
    // Leading zeros are stripped, so digits compare by length first and then character by
    // character.
    while (!text.isEmpty() && text.front() == u'0')
        text = text.sliced(1);
    // Returning a fresh value drops the sign, so "-0", "+000" and "0" are all the same zero.
    if (text.isEmpty())
        return {};
    value.digits = text;
    return value;
}

int compareIntegers(const Integer& a, const Integer& b)
{
    // Zero is never negative, so -3 against 0 ends here as smaller.
    if (a.negative != b.negative)
        return a.negative ? -1 : 1;
    int magnitude = 0;
    // With no leading zeros, more digits means a larger magnitude, so "10" beats "9". Equal
    // lengths compare character by character, which matches numeric order for digits, and the
    // clamp reduces any compare result to -1, 0 or 1.
    if (a.digits.size() != b.digits.size())
        magnitude = a.digits.size() < b.digits.size() ? -1 : 1;
    else
        magnitude = std::clamp(a.digits.compare(b.digits), -1, 1);
    // The order is reversed for negatives, so -12 comes before -3.
    return a.negative ? -magnitude : magnitude;
}

struct VersionParts {
    QList<QStringView> pieces;
    Integer build;
};

VersionParts versionParts(QStringView version)
{
    const qsizetype plus = version.indexOf(u'+');
    VersionParts parts;
    // For example, "1.2.3+45" gives pieces "1", "2", "3" and build 45. An empty piece, as in
    // "1..2", reads as zero, and without a '+' the build is zero.
    parts.pieces = (plus < 0 ? version : version.first(plus)).split(u'.');
    if (plus >= 0)
        parts.build = readInteger(version.sliced(plus + 1));
    return parts;
}

} // namespace

std::optional<AppcastRelease> latestReleaseForOs(QStringView feed)
{
    std::optional<AppcastRelease> best;
    qsizetype itemFrom = 0;
    while (const auto item = nextElement(feed, QLatin1StringView("<item>"),
                                         QLatin1StringView("</item>"), itemFrom)) {
        // Enclosure search starts over in each item because offsets are relative to that item's
        // text.
        qsizetype enclosureFrom = 0;
        while (const auto tag = nextEnclosureTag(*item, enclosureFrom)) {
            const QString os = attribute(*tag, QLatin1StringView("sparkle:os")).value_or(QString());
            const QString version =
                attribute(*tag, QLatin1StringView("sparkle:version")).value_or(QString());
            // The OS name is compared without regard to case. An enclosure with no version is
            // skipped, which is what keeps AppcastRelease::version non-empty.
            if (os.toLower() != QLatin1StringView("windows") || version.isEmpty())
                continue;
            // Only a strictly greater version replaces the current one, so among equal versions
            // the first in the feed wins.
            if (best && !isVersionGreater(version, best->version))
                continue;
            best = AppcastRelease{version, releaseNotes(*item),
                                  attribute(*tag, QLatin1StringView("url")).value_or(QString())};
        }
    }
    return best;
}

bool isVersionGreater(QStringView a, QStringView b)
{
    const VersionParts left = versionParts(a);
    const VersionParts right = versionParts(b);
    // Missing pieces count as zero, so "1.2" and "1.2.0" tie and fall through to the build. "1.10"
    // beats "1.9" because 10 is greater than 9.
    const qsizetype length = std::max(left.pieces.size(), right.pieces.size());
    for (qsizetype i = 0; i < length; ++i) {
        const Integer x = i < left.pieces.size() ? readInteger(left.pieces[i]) : Integer();
        const Integer y = i < right.pieces.size() ? readInteger(right.pieces[i]) : Integer();
        if (const int order = compareIntegers(x, y); order != 0)
            return order > 0;
    }
    // The build is compared only when every piece ties. For example, "1.0+2" is greater than
    // "1.0+1", but "1.0+0" is not greater than "1.0".
    return compareIntegers(left.build, right.build) > 0;
}

std::optional<QString> windowsInstallerFileName(const QString& address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1StringView("https") || url.host().isEmpty())
        return std::nullopt;
    // The encoded path keeps its percent escapes, so the last '/' found is a real separator and
    // not an encoded one.
    const QString path = url.path(QUrl::FullyEncoded);
    if (path.isEmpty())
        return std::nullopt;
    // The name is decoded before it is checked: "%2e%2e" and "%5c" must not slip through.
    const QString name =
        QUrl::fromPercentEncoding(path.sliced(path.lastIndexOf(u'/') + 1).toUtf8());
    // Any "..", even inside "a..b.exe", is rejected, as is any character in the Unicode Cc
    // category.
    const bool safe = !name.contains(QLatin1StringView("..")) &&
                      std::none_of(name.begin(), name.end(), [](QChar c) {
                          return c == u'/' || c == u'\\' || c == u':' || c.category() == QChar::Other_Control;
                      });
    // The extension test ignores case, so "Setup.EXE" passes. The name is returned decoded, with
    // its case unchanged.
    if (!safe || !name.toLower().endsWith(QLatin1StringView(".exe")))
        return std::nullopt;
    return name;
}

/*
 * Table-driven QtTest checks of the appcast reader. Feeds are built as text from small helpers and
 * passed to latestReleaseForOs, and the optional release it returns is compared field by field
 * with each row's version, url and notes. Further tables check isVersionGreater in both directions
 * and which download addresses windowsInstallerFileName accepts. One table also checks that broken
 * feeds of about twenty million characters are read within five seconds. Each *_data slot declares
 * columns and rows, and QtTest runs the slot of the same name once per row, with QFETCH reading
 * the values by column name.
 */
#include "services/update/appcast.h"

#include <QElapsedTimer>
#include <QTest>

namespace {

// Wraps the given attributes in a self-closing enclosure tag; length and type are fixed filler
// that no row reads back.
QString enclosure(const QString& attributes)
{
    return QStringLiteral("<enclosure %1 length=\"1\" type=\"application/octet-stream\" />").arg(attributes);
}

// Always writes url first, then version, then os, so rows that test another attribute order or a
// missing attribute call enclosure directly.
QString windows(const QString& version, const QString& url = QStringLiteral("https://example.com/a.exe"))
{
    return enclosure(QStringLiteral("url=\"%1\" sparkle:version=\"%2\" sparkle:os=\"windows\"").arg(url, version));
}

// Each item carries a title before its content, so the reader has to pass over other elements
// inside an item to reach the enclosure.
QString item(const QString& content)
{
    return QStringLiteral("<item>\n<title>Release</title>\n%1\n</item>\n").arg(content);
}

// Adds the XML declaration, the rss root and the sparkle namespace; the upper-case row and the
// empty-feed row leave this wrapper out, which shows the reader needs none of it.
QString feed(const QString& items)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<rss version=\"2.0\" "
                          "xmlns:sparkle=\"http://www.andymatuschak.org/xml-namespaces/sparkle\">\n"
                          "<channel>\n%1</channel>\n</rss>\n")
        .arg(items);
}

} // namespace

class TestAppcast : public QObject {
    Q_OBJECT

private slots:
    void latestRelease_data()
    {
        QTest::addColumn<QString>("feed");
        QTest::addColumn<QString>("version"); // empty: no release
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("notes");

        // The url windows() uses by default, so it is the expected url for every row that does not
        // pass its own.
        const QString a = QStringLiteral("https://example.com/a.exe");
        // Compared as text, 1.2.0 would sort after 1.10.0; compared piece by piece as numbers, 10
        // > 2, so b.exe wins even though it comes second.
        QTest::newRow("numeric, not text, order")
            << feed(item(windows("1.2.0")) + item(windows("1.10.0", "https://example.com/b.exe")))
            << "1.10.0" << "https://example.com/b.exe" << "";
        // The macOS enclosure has the higher version 9.0, but only the 1.1 Windows enclosure in
        // the same item counts.
        QTest::newRow("a newer macOS release is not ours")
            << feed(item(enclosure("url=\"https://example.com/m.dmg\" sparkle:version=\"9.0\" sparkle:os=\"macos\"")
                         + windows("1.1")))
            << "1.1" << a << "";
        // The attributes appear in another order and the os value is capitalised, and the release
        // is still found.
        QTest::newRow("operating system in any case")
            << feed(item(enclosure("sparkle:os=\"Windows\" sparkle:version=\"2.0\" url=\"" + a + "\"")))
            << "2.0" << a << "";
        QTest::newRow("no operating system never counts")
            << feed(item(enclosure("sparkle:version=\"2.0\" url=\"" + a + "\""))) << "" << "" << "";
        QTest::newRow("empty version never counts")
            << feed(item(enclosure("sparkle:os=\"windows\" sparkle:version=\"\" url=\"" + a + "\"")))
            << "" << "" << "";
        // 1.0 and 1.0.0 compare equal because a missing piece reads as zero, and the later one
        // does not replace it, so the version text stays 1.0 from first.exe.
        QTest::newRow("equal versions keep the first")
            << feed(item(windows("1.0", "https://example.com/first.exe"))
                    + item(windows("1.0.0", "https://example.com/second.exe")))
            << "1.0" << "https://example.com/first.exe" << "";
        // A missing url still gives a release; only its url field is empty.
        QTest::newRow("missing url is empty")
            << feed(item(enclosure("sparkle:os=\"windows\" sparkle:version=\"3\""))) << "3" << "" << "";
        // The attribute name must match in full, so the sparkle:url value is not taken for url.
        QTest::newRow("sparkle:url is not the url")
            << feed(item(enclosure("sparkle:url=\"https://x/y.exe\" sparkle:os=\"windows\" sparkle:version=\"3\"")))
            << "3" << "" << "";
        // No feed wrapper and no self-closing slash; this row shows that matching ignores case and
        // that line breaks inside a tag are accepted.
        QTest::newRow("tags and attributes in upper case, split over lines")
            << "<ITEM><ENCLOSURE\n URL=\"" + a + "\"\n SPARKLE:VERSION=\"4.0\"\n SPARKLE:OS=\"WINDOWS\">"
                   "</ENCLOSURE></ITEM>"
            << "4.0" << a << "";
        // The entity &amp; is not unescaped, so the url comes back with the same bytes as the
        // feed.
        QTest::newRow("values are taken as they stand")
            << feed(item(windows("1.0", "https://example.com/a.exe?x=1&amp;y=2")))
            << "1.0" << "https://example.com/a.exe?x=1&amp;y=2" << "";
        // Tags inside the CDATA are removed and the whitespace around them dropped, so the two
        // list entries join as FasterFixes with nothing between them.
        QTest::newRow("notes from CDATA, tags removed")
            << feed(item("<description><![CDATA[\n <ul><li>Faster</li><li>Fixes</li></ul>\n ]]></description>"
                         + windows("1.0")))
            << "1.0" << a << "FasterFixes";
        QTest::newRow("description without CDATA gives no notes")
            << feed(item("<description>Plain</description>" + windows("1.0"))) << "1.0" << a << "";
        // The CDATA has no ]]> closing it, so the notes stay empty while the release itself is
        // still found.
        QTest::newRow("CDATA without its end gives no notes")
            << feed(item("<description><![CDATA[never ends</description>" + windows("1.0")))
            << "1.0" << a << "";
        // A < with no > after it is not taken as the start of a tag, so the text comes back
        // unchanged.
        QTest::newRow("a lone < stays in the notes")
            << feed(item("<description><![CDATA[a < b]]></description>" + windows("1.0")))
            << "1.0" << a << "a < b";
        // The second item never closes, so its higher 2.0 release is ignored.
        QTest::newRow("an unclosed item is not read")
            << feed(item(windows("1.0")) + "<item>" + windows("2.0")) << "1.0" << a << "";
        QTest::newRow("enclosure without its closing bracket")
            << feed(item("<enclosure sparkle:os=\"windows\" sparkle:version=\"5\"")) << "" << "" << "";
        // The tag name must end after enclosure, so a longer name is a different element.
        QTest::newRow("<enclosures> is another element")
            << feed(item("<enclosures sparkle:os=\"windows\" sparkle:version=\"5\" />")) << "" << "" << "";
        // The quote that opens the version value is never closed, so the row expects no release at
        // all.
        QTest::newRow("unterminated attribute value")
            << feed(item("<enclosure sparkle:os=\"windows\" sparkle:version=\"5>")) << "" << "" << "";
        // A null QString goes straight to the reader with no wrapper.
        QTest::newRow("empty feed") << QString() << "" << "" << "";
    }
    // An expected release with an empty version would fail the has_value check, so rows that
    // expect no release also leave url and notes empty.
    void latestRelease()
    {
        QFETCH(QString, feed);
        QFETCH(QString, version);
        QFETCH(QString, url);
        QFETCH(QString, notes);
        const auto release = latestReleaseForOs(feed);
        QCOMPARE(release.has_value(), !version.isEmpty());
        if (!release)
            return;
        QCOMPARE(release->version, version);
        QCOMPARE(release->url, url);
        QCOMPARE(release->notes, notes);
    }

    // A large broken feed is read in one pass: every search runs forward.
    void hugeBrokenFeedsEndQuickly_data()
    {
        QTest::addColumn<QString>("feed");
        QTest::addColumn<bool>("found");
        // size counts QChars, so each feed is about twenty million characters, about 40 MB as
        // UTF-16.
        const qsizetype size = 20 * 1024 * 1024;
        // 20971520 / 17 = 1233618 copies of a 17-character piece, each opening an item and an
        // enclosure that never close.
        QTest::newRow("items never closed") << QString("<item><enclosure ").repeated(size / 17) << false;
        QTest::newRow("enclosures never closed")
            << "<item>" + QString("<enclosure sparkle:os=\"windows\" ").repeated(size / 33) + "</item>" << false;
        // CDATA sections open again and again without ]]>, and a valid enclosure follows them; the
        // release must still be found, with empty notes as the test slot checks.
        QTest::newRow("CDATA never closed")
            << "<item><description>" + QString("<![CDATA[ ").repeated(size / 10) + windows("1.0") + "</item>"
            << true;
        // Many complete items fill the same size, so every one of them is read and compared.
        QTest::newRow("many small items")
            << QString(item(windows("1.0"))).repeated(size / item(windows("1.0")).size()) << true;
    }
    void hugeBrokenFeedsEndQuickly()
    {
        QFETCH(QString, feed);
        QFETCH(bool, found);
        QElapsedTimer timer;
        timer.start();
        const auto release = latestReleaseForOs(feed);
        QCOMPARE(release.has_value(), found);
        if (release)
            QVERIFY(release->notes.isEmpty());
        // The failure message gives the elapsed milliseconds.
        QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
    }

    // Each pair is checked both ways; false in both columns means the two texts count as equal
    // versions.
    void versionOrder_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("aIsNewer");
        QTest::addColumn<bool>("bIsNewer");
        QTest::newRow("missing piece is zero") << "1.2" << "1.2.0" << false << false;
        // The number after + is compared only once the main parts are equal; 5 > 4.
        QTest::newRow("build number decides") << "1.2.0+5" << "1.2.0+4" << true << false;
        QTest::newRow("build beats none") << "1.2.0+5" << "1.2.0" << true << false;
        // The third piece 0-beta reads as zero, so the version equals 1.2.0.
        QTest::newRow("suffix piece reads as zero") << "1.2.0-beta" << "1.2.0" << false << false;
        QTest::newRow("numeric order") << "1.10" << "1.9" << true << false;
        // The main part decides first: 1.3 > 1.2, whatever the builds are.
        QTest::newRow("main part before build") << "1.3+0" << "1.2+99" << true << false;
        // The empty piece between the two dots reads as zero, which makes 1..2 equal to 1.0.2.
        QTest::newRow("empty piece") << "1..2" << "1.0.2" << false << false;
        QTest::newRow("plus alone") << "+" << "0" << false << false;
        // A 20-digit piece is still greater than the largest 64-bit value, with no overflow or
        // clamping.
        QTest::newRow("beyond 64 bits") << "99999999999999999999" << "9223372036854775807" << true << false;
        QTest::newRow("huge build numbers") << "1+99999999999999999999" << "1+99999999999999999998" << true << false;
        // 010 and 10 are the same number.
        QTest::newRow("leading zeros") << "1.010" << "1.10" << false << false;
        // The -1 piece ranks below the missing piece, which reads as zero, so b is the newer
        // version.
        QTest::newRow("signed pieces") << "1.-1" << "1" << false << true;
        // A build that is not a number makes no difference, so 1+abc equals 1.
        QTest::newRow("text build") << "1+abc" << "1" << false << false;
        QTest::newRow("empty texts") << "" << "" << false << false;
    }
    void versionOrder()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, aIsNewer);
        QFETCH(bool, bIsNewer);
        QCOMPARE(isVersionGreater(a, b), aIsNewer);
        // Checking both orders shows the relation is strict: equal versions give false both ways.
        QCOMPARE(isVersionGreater(b, a), bIsNewer);
    }

    // Only https addresses with a host and a final path name ending in .exe give a name, and
    // escapes are decoded before the name is checked.
    void installerFileName_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("name"); // empty: not acceptable
        QTest::newRow("plain") << "https://example.com/releases/Quelm-Setup-1.2.exe" << "Quelm-Setup-1.2.exe";
        QTest::newRow("upper-case extension kept") << "https://example.com/SETUP.EXE" << "SETUP.EXE";
        QTest::newRow("surrounding space") << "  https://example.com/a.exe \n" << "a.exe";
        QTest::newRow("query after the name") << "https://example.com/a.exe?token=1" << "a.exe";
        // Only the path is read, so a .exe name in the query does not count.
        QTest::newRow("name only in the query") << "https://example.com/download?file=a.exe" << "";
        QTest::newRow("http") << "http://example.com/a.exe" << "";
        QTest::newRow("other extension") << "https://example.com/a.msi" << "";
        // Two dots in a row make the name unacceptable.
        QTest::newRow("dots in the name") << "https://example.com/a..exe" << "";
        // Once decoded, %2e%2e.exe becomes a name of dots only and is refused, as are the decoded
        // backslash, slash, colon and line feed in the rows below.
        QTest::newRow("encoded dots") << "https://example.com/%2e%2e.exe" << "";
        QTest::newRow("encoded backslash") << "https://example.com/sub%5Ca.exe" << "";
        QTest::newRow("encoded slash") << "https://example.com/sub%2Fa.exe" << "";
        QTest::newRow("encoded colon") << "https://example.com/a%3Ab.exe" << "";
        QTest::newRow("control character") << "https://example.com/a%0A.exe" << "";
        QTest::newRow("no path") << "https://example.com" << "";
        // A trailing slash leaves an empty last segment, so there is no file name.
        QTest::newRow("directory") << "https://example.com/a.exe/" << "";
        QTest::newRow("no host") << "https:///a.exe" << "";
        QTest::newRow("unparsable") << "https://exa mple.com/a.exe" << "";
        QTest::newRow("empty") << "" << "";
        // %20 decodes to a space, which is allowed, so the name comes back decoded.
        QTest::newRow("encoded space kept decoded") << "https://example.com/Quelm%20Setup.exe" << "Quelm Setup.exe";
    }
    void installerFileName()
    {
        QFETCH(QString, address);
        QFETCH(QString, name);
        // value_or(QString()) turns a refusal into an empty name so it can be compared with the
        // column.
        QCOMPARE(windowsInstallerFileName(address).value_or(QString()), name);
    }
};

QTEST_APPLESS_MAIN(TestAppcast)
#include "tst_appcast.moc"

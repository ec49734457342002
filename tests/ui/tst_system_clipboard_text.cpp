/*
 * Checks SystemClipboardText against the real application clipboard. Each data row puts text, an
 * image, a file URL or nothing on the clipboard. readText must return the text only when non-empty
 * text is there, and nullopt otherwise. A second test checks that writeText reaches the clipboard
 * and reads back through readText.
 */
#include "platform/system_clipboard_text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTest>
#include <QUrl>

class TestSystemClipboardText : public QObject {
    Q_OBJECT

private slots:
    void readText_data()
    {
        QTest::addColumn<QString>("content");
        // In "text" rows, expected also supplies the text put on the clipboard, so those rows
        // always hold a value.
        QTest::addColumn<std::optional<QString>>("expected");
        QTest::newRow("text kept as it is")
            << QStringLiteral("text") << std::optional(QStringLiteral("  take off\n"));
        QTest::newRow("Chinese text") << QStringLiteral("text")
                                      << std::optional(QStringLiteral("你好世界"));
        QTest::newRow("empty text") << QStringLiteral("text")
                                    << std::optional<QString>(QString());
        QTest::newRow("image only") << QStringLiteral("image") << std::optional<QString>();
        QTest::newRow("files only") << QStringLiteral("files") << std::optional<QString>();
        QTest::newRow("nothing") << QStringLiteral("nothing") << std::optional<QString>();
    }
    void readText()
    {
        QFETCH(QString, content);
        QFETCH(std::optional<QString>, expected);
        QClipboard* clipboard = QGuiApplication::clipboard();
        // setMimeData hands ownership of this object to the clipboard, so it is not deleted here.
        auto* data = new QMimeData;
        if (content == QLatin1String("text")) {
            // Only "text" rows dereference expected, and those rows always hold a value.
            data->setText(*expected);
        } else if (content == QLatin1String("image")) {
            QImage image(8, 8, QImage::Format_RGB32);
            image.fill(Qt::red);
            data->setImageData(image);
        } else if (content == QLatin1String("files")) {
            data->setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/a.png"))});
        }
        clipboard->setMimeData(data);

        SystemClipboardText text;
        // An empty text reads as no text at all.
        const auto wanted = expected && expected->isEmpty() ? std::nullopt : expected;
        QCOMPARE(text.readText(), wanted);
    }

    void writtenTextReadsBack()
    {
        SystemClipboardText text;
        text.writeText(QStringLiteral("apple"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("apple"));
        QCOMPARE(text.readText(), std::optional(QStringLiteral("apple")));
    }
};

QTEST_MAIN(TestSystemClipboardText)
#include "tst_system_clipboard_text.moc"

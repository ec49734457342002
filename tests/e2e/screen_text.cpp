/*
 * Reads words off a picture by saving it as a temporary PNG and running tesseract with TSV output.
 * Only word rows that have text are kept, each with its box and a block/paragraph/line key. find()
 * starts at each word in turn and joins the following words on the same line until the text is as
 * long as the phrase, then compares; read() joins all the words.
 */
#include "screen_text.h"

#include <QProcess>
#include <QTemporaryFile>

namespace {

struct ReadWord {
    QRect box;
    QString text;
    // Block, paragraph and line: words with the same one stand on one line.
    QByteArray line;
};

QString withoutSpaces(QString text)
{
    text.remove(QLatin1Char(' '));
    return text;
}

// tesseract's TSV: level, page, block, paragraph, line, word, left, top, width, height,
// confidence, text; level 5 rows are words.
QList<ReadWord> readWords(const QImage& picture, const QString& languages)
{
    // A relative template, so the file is made in the current directory; it is removed when `file`
    // goes out of scope, after tesseract has read it.
    QTemporaryFile file(QStringLiteral("screen-XXXXXX.png"));
    if (!file.open() || !picture.save(&file, "PNG"))
        return {};
    file.close();
    QProcess tesseract;
    tesseract.start(QStringLiteral("tesseract"),
                    {file.fileName(), QStringLiteral("stdout"), QStringLiteral("-l"), languages,
                     QStringLiteral("tsv")});
    if (!tesseract.waitForFinished(60000))
        return {};
    QList<ReadWord> words;
    const QList<QByteArray> lines = tesseract.readAllStandardOutput().split('\n');
    for (const QByteArray& line : lines) {
        const QList<QByteArray> fields = line.split('\t');
        // Skips the header row, a trailing empty line, any non-word level and any word whose text
        // is blank.
        if (fields.size() < 12 || fields[0] != "5" || fields[11].trimmed().isEmpty())
            continue;
        words.append({QRect(fields[6].toInt(), fields[7].toInt(), fields[8].toInt(), fields[9].toInt()),
                      QString::fromUtf8(fields[11].trimmed()),
                      fields[2] + '/' + fields[3] + '/' + fields[4]});
    }
    return words;
}

} // namespace

namespace ScreenText {

std::optional<QRect> find(const QImage& picture, const QString& phrase, const QString& languages)
{
    const QString wanted = withoutSpaces(phrase);
    const QList<ReadWord> words = readWords(picture, languages);
    for (qsizetype first = 0; first < words.size(); ++first) {
        QString joined;
        QRect box;
        // Stops at the line's end, or once the joined text is at least as long as the phrase.
        // Example: "Hello World" becomes "HelloWorld", and the words "Hello" and "World" on one
        // line join to 10 characters and match, with the union of both boxes.
        for (qsizetype last = first; last < words.size() && words[last].line == words[first].line
                                     && joined.size() < wanted.size();
             ++last) {
            joined += words[last].text;
            box |= words[last].box;
        }
        if (joined.compare(wanted, Qt::CaseInsensitive) == 0)
            return box;
    }
    return std::nullopt;
}

QString read(const QImage& picture, const QString& languages)
{
    QStringList texts;
    for (const ReadWord& word : readWords(picture, languages))
        texts.append(word.text);
    return texts.join(QLatin1Char(' '));
}

} // namespace ScreenText

/*
 * Tests TranslationResult and TranslationWord: how a server answer (with an optional HTTP status)
 * becomes a code, a message, optional data and an optional word list, which malformed answers
 * throw, and how results are written to and read back from their stored JSON text. Table-driven
 * cases fix the fallback rules, and the round-trip cases check that the stored text read back
 * without a status reproduces the same result.
 */
#include "json_literal.h"
#include "services/translate/translation_result.h"

#include <QTest>

namespace {

// A marker for missing optional fields, so a table column can tell "absent" apart from an empty
// string (see the "empty phonetic is present" row).
const QString absent = QStringLiteral("<absent>");

QString orAbsent(const std::optional<QString>& value)
{
    return value.value_or(absent);
}

// Renders an optional bool as "true", "false" or the marker, so the isPhrase column can be
// compared as text.
QString orAbsent(std::optional<bool> value)
{
    return value ? (*value ? QStringLiteral("true") : QStringLiteral("false")) : absent;
}

// Parses through parseJsonLenient, the same reader the table-driven cases use.
Json json(const char* singleQuoted)
{
    return parseJsonLenient(jsonLiteral(singleQuoted));
}

} // namespace

class TestTranslationResult : public QObject {
    Q_OBJECT

private slots:
    // The rows fix these rules. The code is the answer's "code" when it is an integer or integer
    // text that fits in an int; otherwise it is the HTTP status, and otherwise 500. The message is
    // "message", else "detail", else "Unknown error"; values that are not strings take their text
    // form. Data is kept only when it is an object.
    void resultFromJson_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("httpStatus"); // -1: none
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("wordCount"); // -1: words absent
        QTest::addColumn<bool>("hasData");

        // The code given as the text "200" is read as the number 200.
        QTest::newRow("code as text") << jsonLiteral("{'code':'200','message':'ok','data':{'words':[{}]}}")
                                      << 200 << 200 << "ok" << 1 << true;
        QTest::newRow("no code: HTTP status") << jsonLiteral("{'message':'ok'}") << 201 << 201
                                              << "ok" << -1 << false;
        QTest::newRow("no code, no status") << QByteArray("{}") << -1 << 500 << "Unknown error"
                                            << -1 << false;
        QTest::newRow("401 with detail only") << jsonLiteral("{'detail':'Not authenticated'}")
                                              << 401 << 401 << "Not authenticated" << -1 << false;
        // A usable code in the answer (402) beats the status (200). Data without words is still
        // kept.
        QTest::newRow("answer code wins over status") << jsonLiteral("{'code':402,'data':{'required':5}}")
                                                      << 200 << 402 << "Unknown error" << -1 << true;
        QTest::newRow("code not a number") << jsonLiteral("{'code':'abc'}") << 503 << 503
                                           << "Unknown error" << -1 << false;
        // A real number such as 200.0 is not accepted as a code, even when whole, so the status
        // 418 is used. The next three rows do the same for an out-of-range value, null and true.
        QTest::newRow("code a real") << jsonLiteral("{'code':200.0}") << 418 << 418
                                     << "Unknown error" << -1 << false;
        QTest::newRow("code beyond int") << jsonLiteral("{'code':99999999999}") << 200 << 200
                                         << "Unknown error" << -1 << false;
        QTest::newRow("code null") << jsonLiteral("{'code':null}") << -1 << 500 << "Unknown error"
                                   << -1 << false;
        QTest::newRow("code true") << jsonLiteral("{'code':true}") << 200 << 200 << "Unknown error"
                                   << -1 << false;
        QTest::newRow("message wins over detail") << jsonLiteral("{'message':'m','detail':'d'}")
                                                  << 200 << 200 << "m" << -1 << false;
        QTest::newRow("null message: detail") << jsonLiteral("{'message':null,'detail':'d'}")
                                              << 200 << 200 << "d" << -1 << false;
        QTest::newRow("message text form") << jsonLiteral("{'message':42}") << 200 << 200 << "42"
                                           << -1 << false;
        // The text form of a list prints keys unquoted, so [{'msg':'x'}] becomes "[{msg: x}]".
        QTest::newRow("detail list text form") << jsonLiteral("{'detail':[{'msg':'x'}]}") << 422
                                               << 422 << "[{msg: x}]" << -1 << false;
        // Data given as a list is dropped entirely, so hasData is false.
        QTest::newRow("data not an object") << jsonLiteral("{'data':[{'words':[]}]}") << 200
                                            << 200 << "Unknown error" << -1 << false;
        QTest::newRow("data without words") << jsonLiteral("{'data':{'other':1}}") << 200 << 200
                                            << "Unknown error" << -1 << true;
        // words null counts as no list (-1), while an empty list gives a list of size 0.
        QTest::newRow("words null") << jsonLiteral("{'data':{'words':null}}") << 200 << 200
                                    << "Unknown error" << -1 << true;
        QTest::newRow("words empty") << jsonLiteral("{'data':{'words':[]}}") << 200 << 200
                                     << "Unknown error" << 0 << true;
    }
    void resultFromJson()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, httpStatus);
        QFETCH(int, code);
        QFETCH(QString, message);
        QFETCH(int, wordCount);
        QFETCH(bool, hasData);

        // -1 in the table means fromJson gets std::nullopt rather than a status.
        const auto status = httpStatus < 0 ? std::nullopt : std::optional<int>(httpStatus);
        const TranslationResult result = TranslationResult::fromJson(parseJsonLenient(answer), status);
        QCOMPARE(result.code(), code);
        QCOMPARE(result.message(), message);
        // -1 stands for a result whose words() is empty.
        QCOMPARE(result.words() ? int(result.words()->size()) : -1, wordCount);
        QCOMPARE(result.data().has_value(), hasData);
    }

    // A top-up answer keeps its whole data object, including keys such as required and balance
    // that the result itself does not read.
    void topUpDataIsKept()
    {
        const auto result = TranslationResult::fromJson(
            json("{'code':402,'message':'no credits','data':{'required':5,'balance':2.5}}"), 402);
        QCOMPARE(result.code(), 402);
        QVERIFY(result.data());
        QCOMPARE(jsonTextForm(*result.data()), QStringLiteral("{required: 5, balance: 2.5}"));
    }

    // A root that is not an object, a words value that is present but not a list, and any list
    // element that is not an object all throw std::invalid_argument. By contrast, words null is
    // accepted above.
    void malformedAnswerFails_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("a list") << QByteArray("[]");
        QTest::newRow("words a text") << jsonLiteral("{'data':{'words':'x'}}");
        QTest::newRow("words an object") << jsonLiteral("{'data':{'words':{}}}");
        QTest::newRow("word not an object") << jsonLiteral("{'data':{'words':[{},1]}}");
    }
    void malformedAnswerFails()
    {
        QFETCH(QByteArray, answer);
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 TranslationResult::fromJson(parseJsonLenient(answer), 200));
    }

    // original and translation default to "". Optional fields are absent when missing or null.
    // Numbers and bools in text fields take their text form, and is_phrase counts only when it is
    // a real boolean.
    void wordFromJson_data()
    {
        QTest::addColumn<QByteArray>("word");
        QTest::addColumn<QString>("original");
        QTest::addColumn<QString>("translation");
        QTest::addColumn<QString>("phonetic");
        QTest::addColumn<QString>("pos");
        QTest::addColumn<QString>("example");
        QTest::addColumn<QString>("isPhrase");

        QTest::newRow("complete")
            << jsonLiteral("{'original':'look up','translation':'查找','phonetic':'lʊk ʌp','pos':'v.','example':'Look it up.','is_phrase':true}")
            << "look up" << "查找" << "lʊk ʌp" << "v." << "Look it up." << "true";
        QTest::newRow("empty object") << QByteArray("{}") << "" << "" << absent << absent << absent
                                      << absent;
        QTest::newRow("nulls") << jsonLiteral("{'original':null,'phonetic':null,'is_phrase':null}")
                               << "" << "" << absent << absent << absent << absent;
        QTest::newRow("numbers take their text form")
            << jsonLiteral("{'original':5,'translation':1.5,'pos':false}") << "5" << "1.5"
            << absent << "false" << absent << absent;
        // An empty string stays present, which is different from absent.
        QTest::newRow("empty phonetic is present") << jsonLiteral("{'phonetic':''}") << "" << ""
                                                   << "" << absent << absent << absent;
        QTest::newRow("is_phrase as text is absent") << jsonLiteral("{'is_phrase':'true'}") << ""
                                                     << "" << absent << absent << absent << absent;
        QTest::newRow("is_phrase as number is absent") << jsonLiteral("{'is_phrase':1}") << "" << ""
                                                       << absent << absent << absent << absent;
        QTest::newRow("is_phrase false") << jsonLiteral("{'is_phrase':false}") << "" << "" << absent
                                         << absent << absent << "false";
    }
    void wordFromJson()
    {
        QFETCH(QByteArray, word);
        const TranslationWord parsed = TranslationWord::fromJson(parseJsonLenient(word));
        QTEST(parsed.original(), "original");
        QTEST(parsed.translation(), "translation");
        QTEST(orAbsent(parsed.phonetic()), "phonetic");
        QTEST(orAbsent(parsed.pos()), "pos");
        QTEST(orAbsent(parsed.example()), "example");
        QTEST(orAbsent(parsed.isPhrase()), "isPhrase");
    }

    // toJson always writes original and translation, then the optional fields that are present, in
    // the fixed order phonetic, pos, example, is_phrase, whatever the input order. Unknown keys
    // and invalid values are dropped.
    void wordToJsonKeepsOrderAndSkipsAbsent_data()
    {
        QTest::addColumn<QByteArray>("word");
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("every field, any input order")
            << jsonLiteral("{'is_phrase':false,'example':'e','pos':'p','phonetic':'f','translation':'t','original':'o'}")
            << jsonLiteral("{'original':'o','translation':'t','phonetic':'f','pos':'p','example':'e','is_phrase':false}");
        QTest::newRow("only the required pair")
            << jsonLiteral("{'is_phrase':'yes','extra':1}")
            << jsonLiteral("{'original':'','translation':''}");
        QTest::newRow("some optional fields")
            << jsonLiteral("{'original':'o','example':'e','translation':'t'}")
            << jsonLiteral("{'original':'o','translation':'t','example':'e'}");
    }
    void wordToJsonKeepsOrderAndSkipsAbsent()
    {
        QFETCH(QByteArray, word);
        QFETCH(QByteArray, stored);
        // dump() without an indent gives the compact text, which is compared byte for byte.
        QCOMPARE(QByteArray::fromStdString(TranslationWord::fromJson(parseJsonLenient(word)).toJson().dump()),
                 stored);
    }

    // The stored form always holds the integer code, the chosen message, and data reduced to just
    // the words list.
    void storedForm_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<QByteArray>("stored");
        // The detail becomes the message and the status 402 becomes the code. The missing words
        // list is written as null.
        QTest::newRow("words absent are stored as null")
            << jsonLiteral("{'detail':'Insufficient','data':{'required':5}}") << 402
            << jsonLiteral("{'code':402,'message':'Insufficient','data':{'words':null}}");
        // The data's id is dropped, and so is the word's is_phrase, because "x" is not a boolean.
        QTest::newRow("only words are kept of data")
            << jsonLiteral("{'code':'200','message':'ok','data':{'id':9,'words':[{'original':'a','translation':'b','is_phrase':'x'}]}}")
            << 200
            << jsonLiteral("{'code':200,'message':'ok','data':{'words':[{'original':'a','translation':'b'}]}}");
        QTest::newRow("fallback code and message")
            << QByteArray("{}") << -1
            << jsonLiteral("{'code':500,'message':'Unknown error','data':{'words':null}}");
    }
    void storedForm()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, httpStatus);
        QFETCH(QByteArray, stored);
        const auto status = httpStatus < 0 ? std::nullopt : std::optional<int>(httpStatus);
        const TranslationResult result = TranslationResult::fromJson(parseJsonLenient(answer), status);
        QCOMPARE(result.toStoredJsonText().toUtf8(), stored);

        // Read back without an HTTP status, the stored form reproduces the result.
        const TranslationResult readBack = TranslationResult::fromJson(parseJsonLenient(stored));
        QCOMPARE(readBack.code(), result.code());
        QCOMPARE(readBack.message(), result.message());
        QCOMPARE(readBack.words(), result.words());
        QCOMPARE(readBack.toStoredJsonText(), result.toStoredJsonText());
    }

    void storedFormKeepsUnicodeAndEscapes()
    {
        // Covers a quote, a backslash, a newline, the control character U+0001 and a character
        // outside the Basic Multilingual Plane, which is a surrogate pair inside QString.
        const TranslationResult result(
            200, QStringLiteral("引号 \" 和 \\ 换行\n"),
            QList<TranslationWord>{TranslationWord(QStringLiteral("𝄞 \u0001"), QStringLiteral("音"),
                                                   QStringLiteral("yīn"), {}, {}, true)});
        const TranslationResult readBack =
            TranslationResult::fromJson(parseJsonLenient(result.toStoredJsonText().toUtf8()));
        QCOMPARE(readBack.message(), result.message());
        QCOMPARE(readBack.words(), result.words());
    }

    // Rows written before and after stay alike: the text matches the JSON library's own
    // compact form for every ASCII character and beyond.
    void storedTextMatchesLibraryForm()
    {
        QString every;
        // Every code point from U+0000 to U+007F, control characters and NUL included, followed by
        // CJK text, a character outside the Basic Multilingual Plane and é.
        for (char16_t c = 0; c < 0x80; ++c)
            every += QChar(c);
        every += QStringLiteral("引号𝄞é");
        // The code -7 shows that negative codes are written as they are. The three-argument word
        // leaves pos, example and isPhrase absent, so the expected word object below has only
        // three keys.
        const TranslationResult result(-7, every,
                                       QList<TranslationWord>{TranslationWord(every, every, every)});

        const Json word = {{"original", every.toStdString()},
                           {"translation", every.toStdString()},
                           {"phonetic", every.toStdString()}};
        // The expected text is the library's own dump() of the same structure, so each character
        // must be escaped or kept exactly as the library would.
        const Json stored = {{"code", -7},
                             {"message", every.toStdString()},
                             {"data", {{"words", Json::array({word})}}}};
        QCOMPARE(result.toStoredJsonText(), QString::fromStdString(stored.dump()));
    }
};

QTEST_APPLESS_MAIN(TestTranslationResult)
#include "tst_translation_result.moc"

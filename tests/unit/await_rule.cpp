/*
 * Finds co_await uses that break a placement rule and reports their 1-based line numbers. Each
 * co_await must stand as its own statement, be the body of an if, while, for or else, or be the
 * right side of a plain assignment, and its operand must run straight to ';'. awaitRuleBreaches
 * first blanks comments and literals with codeOnly. For each co_await it walks back with
 * statementStart, walks forward with operandEnd, checks what precedes it with isAllowedLead, and
 * then looks for the ';'. The scan works on text alone.
 */
#include "await_rule.h"

#include <QRegularExpression>

namespace {

bool isIdentifierChar(QChar c)
{
    // Counts any Unicode letter or digit, plus underscore.
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

// A ' that separates digits (1'000) rather than opening a character literal.
bool isDigitSeparator(const QString& text, qsizetype at)
{
    // Walks back over identifier characters, quotes and dots. For "1'000" the quote's run starts
    // at '1', a digit, so it is a separator. In "u8'x'" the run starts at 'u', so the quote opens
    // a literal.
    qsizetype start = at;
    while (start > 0 && (isIdentifierChar(text[start - 1]) || text[start - 1] == QLatin1Char('\'')
                         || text[start - 1] == QLatin1Char('.')))
        --start;
    return start < at && text[start].isDigit();
}

// `source` with comments and the insides of string and character literals blanked out, so
// only code is left to read; line breaks stay where they were.
QString codeOnly(const QString& source)
{
    QString code = source;
    // Replaces characters with spaces but keeps newlines, so offsets and line counts in the result
    // match the source.
    const auto blank = [&code](qsizetype from, qsizetype to) {
        for (qsizetype i = from; i < to && i < code.size(); ++i) {
            if (code[i] != QLatin1Char('\n'))
                code[i] = QLatin1Char(' ');
        }
    };
    qsizetype i = 0;
    while (i < code.size()) {
        const QStringView rest = QStringView(code).mid(i);
        if (rest.startsWith(u"//")) {
            const qsizetype end = code.indexOf(QLatin1Char('\n'), i);
            // An unterminated line comment runs to the end of the text.
            blank(i, end < 0 ? code.size() : end);
            i = end < 0 ? code.size() : end;
        } else if (rest.startsWith(u"/*")) {
            const qsizetype end = code.indexOf(QStringLiteral("*/"), i + 2);
            // An unterminated block comment blanks everything to the end.
            const qsizetype stop = end < 0 ? code.size() : end + 2;
            blank(i, stop);
            i = stop;
        } else if (code[i] == QLatin1Char('"') && i > 0 && code[i - 1] == QLatin1Char('R')) {
            const qsizetype open = code.indexOf(QLatin1Char('('), i);
            // The delimiter sits between the quote and '('. For R"x(a)x" the closing text is )x"
            // and only the characters between the two quotes are blanked.
            const QString closing = QLatin1Char(')') + code.mid(i + 1, open - i - 1)
                + QLatin1Char('"');
            const qsizetype end = open < 0 ? -1 : code.indexOf(closing, open);
            const qsizetype stop = end < 0 ? code.size() : end + closing.size();
            blank(i + 1, stop - 1);
            i = stop;
        } else if (code[i] == QLatin1Char('"')
                   || (code[i] == QLatin1Char('\'') && !isDigitSeparator(code, i))) {
            const QChar quote = code[i];
            qsizetype end = i + 1;
            // A backslash skips the following character. The scan also stops at a newline, so an
            // unclosed quote can't blank the rest of the file.
            while (end < code.size() && code[end] != quote && code[end] != QLatin1Char('\n'))
                end += code[end] == QLatin1Char('\\') ? 2 : 1;
            blank(i + 1, end);
            i = end + 1;
        } else {
            ++i;
        }
    }
    return code;
}

qsizetype skipSpaces(const QString& code, qsizetype at)
{
    while (at < code.size() && code[at].isSpace())
        ++at;
    return at;
}

// The end of the (), [] or {} group that opens at `at`, or -1 when it does not close.
qsizetype closingOf(const QString& code, qsizetype at)
{
    // `expected` is a stack of the closers still owed. A closer that doesn't match the top gives
    // -1, and the one that empties the stack is the answer.
    QString expected;
    for (qsizetype i = at; i < code.size(); ++i) {
        const QChar c = code[i];
        if (c == QLatin1Char('('))
            expected.append(QLatin1Char(')'));
        else if (c == QLatin1Char('['))
            expected.append(QLatin1Char(']'));
        else if (c == QLatin1Char('{'))
            expected.append(QLatin1Char('}'));
        else if (c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}')) {
            if (expected.isEmpty() || expected.back() != c)
                return -1;
            expected.chop(1);
            if (expected.isEmpty())
                return i;
        }
    }
    return -1;
}

// The end of the template arguments whose '<' is at `at`, or -1 when that '<' compares.
qsizetype templateArgumentsEnd(const QString& code, qsizetype at)
{
    // Counts angle brackets, skipping whole () and [] groups so a '>' inside a call argument can't
    // close the arguments. Any of ; { ) ] } first means the '<' was not opening template
    // arguments.
    int depth = 0;
    for (qsizetype i = at; i < code.size(); ++i) {
        const QChar c = code[i];
        if (c == QLatin1Char('<')) {
            ++depth;
        } else if (c == QLatin1Char('>')) {
            if (--depth == 0)
                return i;
        } else if (c == QLatin1Char('(') || c == QLatin1Char('[')) {
            i = closingOf(code, i);
            if (i < 0)
                return -1;
        } else if (QStringLiteral(";{)]}").contains(c)) {
            return -1;
        }
    }
    return -1;
}

// Where the operand of the co_await that ends at `at` ends: a name with its member accesses,
// calls, subscripts and template arguments. -1 when it is malformed.
qsizetype operandEnd(const QString& code, qsizetype at)
{
    at = skipSpaces(code, at);
    // Leading '*' and '&' before the operand are skipped.
    while (at < code.size() && (code[at] == QLatin1Char('*') || code[at] == QLatin1Char('&')))
        at = skipSpaces(code, at + 1);
    bool afterName = false;
    while (at < code.size()) {
        const QChar c = code[at];
        if (isIdentifierChar(c)) {
            while (at < code.size() && isIdentifierChar(code[at]))
                ++at;
            afterName = true;
        } else if (c == QLatin1Char('<') && afterName) {
            const qsizetype end = templateArgumentsEnd(code, at);
            const qsizetype next = end < 0 ? -1 : skipSpaces(code, end + 1);
            // After a name, '<' counts as template arguments only when followed by '(', '{' or
            // ':', as in f<int>(x) or T<U>::g. Otherwise the operand ends before the '<'.
            if (next < 0 || next >= code.size()
                || !(code[next] == QLatin1Char('(') || code[next] == QLatin1Char('{')
                     || code[next] == QLatin1Char(':')))
                return at; // a comparison, not template arguments
            at = end + 1;
            afterName = false;
        } else if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{')) {
            // Calls, subscripts and braced parts are taken whole; an unbalanced one makes the
            // operand malformed.
            const qsizetype end = closingOf(code, at);
            if (end < 0)
                return -1;
            at = end + 1;
            afterName = false;
        } else if (QStringView(code).mid(at).startsWith(u"::")
                   || QStringView(code).mid(at).startsWith(u"->") || c == QLatin1Char('.')) {
            at += c == QLatin1Char('.') ? 1 : 2;
            afterName = false;
        } else if (c.isSpace()) {
            // Whitespace is crossed only when the chain goes on with '.', '->', '::', '(' or '['.
            // In "co_await x + 1;" the operand ends at '+', so the ';' check fails.
            const qsizetype next = skipSpaces(code, at);
            if (next >= code.size())
                return next;
            const QStringView rest = QStringView(code).mid(next);
            if (!(rest.startsWith(u"::") || rest.startsWith(u"->") || rest.startsWith(u".")
                  || rest.startsWith(u"(") || rest.startsWith(u"[")))
                return next;
            at = next;
        } else {
            return at;
        }
    }
    return at;
}

// Whether the `{` at `at` opens a block (a body, a branch) rather than a braced initialiser.
bool opensBlock(const QString& code, qsizetype at)
{
    // Judges by the last non-space character before the brace. The start of the text, or any of )
    // ] ; { } : >, means a block. Otherwise the word before must be one of blockWords. For "x = {"
    // the word is "=", so it is an initialiser.
    qsizetype before = at - 1;
    while (before >= 0 && code[before].isSpace())
        --before;
    if (before < 0)
        return true;
    if (QStringLiteral(")];{}:>").contains(code[before]))
        return true;
    qsizetype wordStart = before;
    while (wordStart > 0 && isIdentifierChar(code[wordStart - 1]))
        --wordStart;
    static const QStringList blockWords = {
        QStringLiteral("else"),     QStringLiteral("do"),       QStringLiteral("try"),
        QStringLiteral("const"),    QStringLiteral("noexcept"), QStringLiteral("override"),
        QStringLiteral("mutable"),  QStringLiteral("final"),    QStringLiteral("namespace"),
    };
    return blockWords.contains(code.mid(wordStart, before - wordStart + 1));
}

// Where the statement holding the co_await at `at` starts, or -1 when the co_await sits inside
// parentheses, brackets or a braced initialiser.
qsizetype statementStart(const QString& code, qsizetype at)
{
    // Walks back with ')' and ']' raising the depth. An unmatched '(' or '[' means the co_await is
    // inside one. Only at depth zero does ';', '}' or a block brace end the search, and reaching
    // the start gives 0.
    int depth = 0;
    for (qsizetype i = at - 1; i >= 0; --i) {
        const QChar c = code[i];
        if (c == QLatin1Char(')') || c == QLatin1Char(']')) {
            ++depth;
        } else if (c == QLatin1Char('(') || c == QLatin1Char('[')) {
            if (depth == 0)
                return -1;
            --depth;
        } else if (depth == 0 && (c == QLatin1Char(';') || c == QLatin1Char('}'))) {
            return i + 1;
        } else if (depth == 0 && c == QLatin1Char('{')) {
            return opensBlock(code, i) ? i + 1 : -1;
        }
    }
    return 0;
}

// What may come before the co_await in its statement: nothing, the head of a branch or loop
// whose body it is, and a name it is assigned to.
bool isAllowedLead(QString lead)
{
    // Repeatedly strips a leading "else" and any if, while or for head with its parenthesised
    // condition. For "else if (a) while (b)" the lead reduces to nothing, which is allowed.
    static const QRegularExpression branch(QStringLiteral(R"(^(else\s+)?(if|while|for)\s*\()"));
    for (;;) {
        lead = lead.trimmed();
        // The character after "else" must not continue an identifier, so a name such as
        // "elsewhere" is left alone.
        if (lead.startsWith(QLatin1String("else")) && (lead.size() == 4 || !isIdentifierChar(lead[4]))) {
            lead = lead.mid(4);
            continue;
        }
        const QRegularExpressionMatch head = branch.match(lead);
        if (!head.hasMatch())
            break;
        // capturedEnd() - 1 is the '(' the branch pattern ended on, so closingOf finds the end of
        // the condition.
        const qsizetype end = closingOf(lead, head.capturedEnd() - 1);
        if (end < 0)
            return false;
        lead = lead.mid(end + 1);
    }
    if (lead.isEmpty())
        return true;
    static const QRegularExpression assignment(
        QStringLiteral(R"(^[\w\s:<>,*&\[\].-]*[\w\]]\s*=$)"));
    static const QRegularExpression keyword(
        QStringLiteral(R"(\b(return|co_return|co_yield|co_await|throw|case)\b)"));
    return assignment.match(lead).hasMatch() && !keyword.match(lead).hasMatch();
}

} // namespace

QList<int> awaitRuleBreaches(const QString& source)
{
    // Matching runs on the blanked code, so co_await inside comments or strings is never reported.
    const QString code = codeOnly(source);
    static const QRegularExpression awaitKeyword(QStringLiteral(R"(\bco_await\b)"));
    QList<int> lines;
    for (auto found = awaitKeyword.globalMatch(code); found.hasNext();) {
        const QRegularExpressionMatch match = found.next();
        const qsizetype at = match.capturedStart();
        const qsizetype start = statementStart(code, at);
        // The operand end is only looked for when the co_await is not nested inside a bracket or
        // initialiser.
        const qsizetype end = start < 0 ? -1 : operandEnd(code, match.capturedEnd());
        // The first non-space character after the operand must be ';'. For example, "co_await f()
        // + 1;" stops at '+' and is reported.
        const bool kept = start >= 0 && end >= 0 && isAllowedLead(code.mid(start, at - start))
            && skipSpaces(code, end) < code.size() && code[skipSpaces(code, end)] == QLatin1Char(';');
        if (!kept)
            lines.append(int(code.left(at).count(QLatin1Char('\n'))) + 1);
    }
    return lines;
}

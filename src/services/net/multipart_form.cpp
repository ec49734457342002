/*
 * Builds multipart/form-data bodies. addField and addFile append parts in call order, and encode
 * writes each part between boundary lines, giving a Content-Disposition header, a filename only
 * for files and a Content-Type only when one is set. encode draws random boundaries until none
 * appears inside any part's content.
 */
#include "services/net/multipart_form.h"

#include <QRandomGenerator>

namespace {

// Names end up inside a quoted header value: quotes and line breaks must not reach it.
QByteArray quotedHeaderValue(const QString& text)
{
    // The replacement works on UTF-8 bytes; multi-byte sequences never contain these ASCII bytes,
    // so other characters survive intact.
    QByteArray value = text.toUtf8();
    for (char& c : value) {
        if (c == '"' || c == '\r' || c == '\n')
            c = '_';
    }
    return '"' + value + '"';
}

} // namespace

void MultipartForm::addField(const QString& name, const QString& value)
{
    // An empty content type makes encode omit the Content-Type header for fields.
    _parts.append({name, std::nullopt, QByteArray(), value.toUtf8()});
}

void MultipartForm::addFile(const QString& name, const QString& fileName,
                            const QByteArray& content, const QByteArray& contentType)
{
    _parts.append({name, fileName, contentType, content});
}

MultipartForm::Encoded MultipartForm::encode() const
{
    QByteArray boundary;
    bool clashes = true;
    while (clashes) {
        // This is a random 64-bit number in base 36. Only letters, digits and hyphens are used, so
        // the boundary needs no quoting at 88.
        boundary = "quelm-" + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
        clashes = false;
        for (const Part& part : _parts)
            clashes = clashes || part.content.contains(boundary);
    }

    QByteArray bytes;
    for (const Part& part : _parts) {
        bytes += "--" + boundary + "\r\nContent-Disposition: form-data; name="
            + quotedHeaderValue(part.name);
        if (part.fileName)
            bytes += "; filename=" + quotedHeaderValue(*part.fileName);
        bytes += "\r\n";
        if (!part.contentType.isEmpty())
            bytes += "Content-Type: " + part.contentType + "\r\n";
        bytes += "\r\n" + part.content + "\r\n";
    }
    // The closing delimiter ends with "--". An empty form encodes to this line alone.
    bytes += "--" + boundary + "--\r\n";
    return {"multipart/form-data; boundary=" + boundary, bytes};
}

#include "services/net/multipart_form.h"

#include <QHttpMultiPart>

namespace {

// Names end up inside a quoted header value: quotes and line breaks must not reach it.
QByteArray quotedHeaderValue(const QString& text)
{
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
    _parts.append({name, std::nullopt, QByteArray(), value.toUtf8()});
}

void MultipartForm::addFile(const QString& name, const QString& fileName,
                            const QByteArray& content, const QByteArray& contentType)
{
    _parts.append({name, fileName, contentType, content});
}

QHttpMultiPart* MultipartForm::build(QObject* parent) const
{
    auto* multiPart = new QHttpMultiPart(QHttpMultiPart::FormDataType, parent);
    for (const Part& part : _parts) {
        QHttpPart httpPart;
        QByteArray disposition = "form-data; name=" + quotedHeaderValue(part.name);
        if (part.fileName)
            disposition += "; filename=" + quotedHeaderValue(*part.fileName);
        httpPart.setRawHeader("Content-Disposition", disposition);
        if (!part.contentType.isEmpty())
            httpPart.setRawHeader("Content-Type", part.contentType);
        httpPart.setBody(part.content);
        multiPart->append(httpPart);
    }
    return multiPart;
}

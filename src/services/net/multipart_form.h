#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// A multipart/form-data body kept as plain data, encoded afresh for every send.
class MultipartForm {
public:
    void addField(const QString& name, const QString& value);
    void addFile(const QString& name, const QString& fileName, const QByteArray& content,
                 const QByteArray& contentType = "application/octet-stream");

    struct Encoded {
        QByteArray contentType; // multipart/form-data with its boundary
        QByteArray bytes;
    };
    // The whole body, with a fresh boundary that none of the parts contains.
    Encoded encode() const;

private:
    struct Part {
        QString name;
        std::optional<QString> fileName;
        QByteArray contentType;
        QByteArray content;
    };
    QList<Part> _parts;
};

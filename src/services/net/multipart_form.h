#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

class QHttpMultiPart;
class QObject;

// A multipart/form-data body kept as plain data: a sent form's stream cannot be sent a second
// time, so every send builds a fresh one.
class MultipartForm {
public:
    void addField(const QString& name, const QString& value);
    void addFile(const QString& name, const QString& fileName, const QByteArray& content,
                 const QByteArray& contentType = "application/octet-stream");

    QHttpMultiPart* build(QObject* parent = nullptr) const;

private:
    struct Part {
        QString name;
        std::optional<QString> fileName;
        QByteArray contentType;
        QByteArray content;
    };
    QList<Part> _parts;
};

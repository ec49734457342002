#pragma once

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QUrl>

// Takes the place of the system's handler for `scheme` while it lives and keeps every link
// handed to it, so tests check what would be opened without starting a browser.
class LinkRecorder : public QObject {
    Q_OBJECT

public:
    explicit LinkRecorder(const QString& scheme = QStringLiteral("https"))
        : _scheme(scheme)
    {
        QDesktopServices::setUrlHandler(_scheme, this, "open");
    }
    ~LinkRecorder() override { QDesktopServices::unsetUrlHandler(_scheme); }

    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened.append(url); }

private:
    QString _scheme;
};

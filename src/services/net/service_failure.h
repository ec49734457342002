#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

// A failure meant for the user: it carries exactly one message. Screens show it in its text
// form ("Exception: " + message) or with that prefix removed.
class ServiceFailure : public std::exception {
public:
    explicit ServiceFailure(QString message);

    const QString& message() const { return _message; }
    virtual QString textForm() const;

    const char* what() const noexcept override { return _what.constData(); }

protected:
    // Subclasses with another text form call this once they are built.
    void _setWhat(const QString& text) { _what = text.toUtf8(); }

private:
    QString _message;
    QByteArray _what;
};

// The server refused an action for lack of credits.
class InsufficientCreditsException : public ServiceFailure {
public:
    InsufficientCreditsException(qint64 required, qint64 balance, QString message);

    qint64 required() const { return _required; }
    qint64 balance() const { return _balance; }

private:
    qint64 _required;
    qint64 _balance;
};

// A failure of the sign-in calls; its message is already worded for the market and its text
// form is the message alone.
class AuthException : public ServiceFailure {
public:
    explicit AuthException(QString message);

    QString textForm() const override { return message(); }
};

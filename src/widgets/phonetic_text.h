#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>

// How a phonetic line is drawn.
struct PhoneticTextStyle {
    QFont font;
    QColor color;
};

// A word's phonetics followed by the name of their scheme: "nǐ hǎo  ·  Pinyin" when the
// scheme is exactly "pinyin", "/həˈləʊ/  ·  IPA" for any other scheme, with the scheme name in
// the widget's interface language. The owner passes the configured scheme and sets it again
// when the configuration changes.
class PhoneticText : public QLabel {
    Q_OBJECT

public:
    PhoneticText(const QString& phonetic, const QString& scheme, QWidget* parent = nullptr);
    PhoneticText(const QString& phonetic, const QString& scheme, const PhoneticTextStyle& style,
                 QWidget* parent = nullptr);

    // Grey, size 14.
    static PhoneticTextStyle defaultStyle();

    void setScheme(const QString& scheme);
    QString scheme() const { return _scheme; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void refresh();

    QString _phonetic;
    QString _scheme;
};

#pragma once

#include <QWidget>

class QLabel;

// The red box that stands in for a result that failed or found no words.
class ResultErrorBox : public QWidget {
    Q_OBJECT

public:
    explicit ResultErrorBox(QWidget* parent = nullptr);

    // Shows "Error: " and `message` in the interface language.
    void setMessage(const QString& message);
    QString text() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* _text;
};

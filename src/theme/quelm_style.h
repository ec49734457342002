#pragma once

#include <QProxyStyle>

// The app's style for standard widgets: Fusion underneath, with the radio buttons and check
// boxes of the app's component style, flat dark tool tips, icons in text fields at 22 px and
// small bullets for hidden passwords. Focus frames are the theme's focus ring.
class QuelmStyle : public QProxyStyle {
    Q_OBJECT

public:
    QuelmStyle();

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};

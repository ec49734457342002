/*
 * Exercises the themed building blocks one at a time: tinted icons and their cache, blurred
 * shadows and their sliced template, buttons, cards, the navigation bar, the cross-fade and snack
 * bars. Most tests put one widget in a Host window and wait until it is exposed. They then compare
 * grabbed pixels, signal counts or accessibility answers with the look the widget promises. The
 * theme is installed once in initTestCase, so every widget below is built under it. Shadows are
 * drawn by separate QuelmShadowLayer widgets, and layerShown finds these among the window's
 * children to tell whether a shadow is present.
 */
#include "theme/quelm_button.h"
#include "theme/quelm_card.h"
#include "theme/quelm_cross_fade.h"
#include "theme/quelm_icons.h"
#include "theme/quelm_navigation_bar.h"
#include "theme/quelm_palette.h"
#include "theme/quelm_primary_button.h"
#include "theme/quelm_ripple.h"
#include "theme/quelm_shadow_cache.h"
#include "theme/quelm_shadow_layer.h"
#include "theme/quelm_shadows.h"
#include "theme/quelm_snack_bar.h"
#include "theme/quelm_theme.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <cmath>

namespace {

// A shown window holding `content` in a layout, `width` wide.
struct Host {
    // The layout re-parents the content into this window, so the content is deleted along with the
    // Host.
    QWidget window;
    explicit Host(QWidget* content, int width = 400)
    {
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(20, 20, 20, 20);
        layout->addWidget(content);
        // The stretch takes the spare height, so the content keeps its own height at the top of
        // the 300 px window.
        layout->addStretch(1);
        window.resize(width, 300);
        window.show();
    }
};

bool layerShown(const QWidget& window)
{
    // Shadow layers are children of the window rather than of the widget they shade, so the search
    // starts at the window. isVisibleTo asks whether a layer would show along with the window.
    const auto layers = window.findChildren<QuelmShadowLayer*>();
    return std::any_of(layers.begin(), layers.end(),
                       [&](const QuelmShadowLayer* layer) { return layer->isVisibleTo(&window); });
}

// `top` composited over the opaque `bottom`, per channel within one step of rounding.
bool looksLike(const QColor& actual, QRgb top, const QColor& bottom)
{
    // Straight alpha blending. For example, top 0x1F000000 has alpha 31, so over a white page each
    // channel should read 255 − 31 = 224, and anything from 223 to 225 passes.
    const double a = qAlpha(top) / 255.0;
    const auto near = [a](int actualValue, int topValue, int bottomValue) {
        return std::abs(actualValue - (topValue * a + bottomValue * (1 - a))) <= 1.0;
    };
    return near(actual.red(), qRed(top), bottom.red())
           && near(actual.green(), qGreen(top), bottom.green())
           && near(actual.blue(), qBlue(top), bottom.blue());
}

// A surface that paints itself in one colour.
class Swatch : public QWidget {
public:
    explicit Swatch(QColor colour)
        : colour(colour)
    {
        // The fixed size stops the layout from stretching the swatch across the window.
        setFixedSize(60, 60);
    }
    QColor colour;

protected:
    // Reads colour at each paint, so a test can change the field and see the new colour at the
    // next grab.
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), colour); }
};

} // namespace

class TestQuelmBlocks : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installQuelmTheme(); }

    // Before the event loop runs, a window made earlier keeps the old look unless it is handed on.
    void windowsMadeBeforeTheLookTakeItUp()
    {
        // Originals are kept because the application-wide font and palette are shared with every
        // later test in this process.
        const QFont appFont = QApplication::font();
        const QPalette appPalette = QApplication::palette();
        QWidget window;
        auto* label = new QLabel(&window);

        QFont font = appFont;
        font.setPixelSize(31);
        QPalette palette = appPalette;
        palette.setColor(QPalette::Window, Qt::darkCyan);
        QApplication::setFont(font);
        QApplication::setPalette(palette);
        // Both values are read right after the refresh, before an event loop turn could deliver
        // the font and palette change events.
        refreshLookOfExistingWindows();
        const int pixelSize = label->font().pixelSize();
        const QColor background = label->palette().color(QPalette::Window);
        // Restored before comparing, because a failing QCOMPARE returns at once and would leave
        // the changed look for later tests.
        QApplication::setFont(appFont);
        QApplication::setPalette(appPalette);

        QCOMPARE(pixelSize, 31);
        QCOMPARE(background, QColor(Qt::darkCyan));
    }

    // Icons come from a cache: the same artwork in another colour or mode is its own picture.
    void tintedIconsKeepTheirColoursAndModes()
    {
        // The most opaque pixel of the icon drawn at 48 px.
        const auto strongest = [](const QColor& tint, QIcon::Mode mode) {
            const QImage image =
                quelmIcon(QuelmIconName::check, tint).pixmap(QSize(48, 48), 1.0, mode).toImage();
            // The scan starts from a fully transparent pixel and keeps the first pixel with the
            // highest alpha; for a solid tint, that pixel carries the tint exactly.
            QRgb best = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    if (qAlpha(image.pixel(x, y)) > qAlpha(best))
                        best = image.pixel(x, y);
                }
            }
            return QColor::fromRgba(best);
        };
        // The second round reads pictures already in the cache, which checks that tint and mode
        // are part of what tells cached pictures apart.
        for (int round = 0; round < 2; ++round) {
            QCOMPARE(strongest(Qt::red, QIcon::Normal), QColor(Qt::red));
            QCOMPARE(strongest(Qt::blue, QIcon::Normal), QColor(Qt::blue));
            // Disabled mode draws the same artwork faded, staying below half opacity even at its
            // strongest pixel.
            QCOMPARE_LT(strongest(Qt::red, QIcon::Disabled).alpha(), 255 / 2);
        }
    }

    // Every new card tints a new copy of its icons; those copies must draw from the cache, or
    // it fills up with pictures of the same artwork.
    void tintedCopiesOfAnIconShareTheirPictures()
    {
        const auto tintedPixmap = [] {
            return quelmTintedIcon(quelmIcon(QuelmIconName::volume), Qt::darkRed)
                .pixmap(QSize(24, 24));
        };
        // Equal cache keys mean both calls got the very same pixmap, not two equal renderings.
        QCOMPARE(tintedPixmap().cacheKey(), tintedPixmap().cacheKey());
    }

    // Across a straight edge a blurred shadow fades like the Gaussian's integral, whatever
    // shortcuts the blur takes.
    void shadowEdgeFadesLikeAGaussian_data()
    {
        QTest::addColumn<qreal>("dpr");
        QTest::addColumn<qreal>("blurRadius");
        QTest::newRow("wide blur, 1x") << 1.0 << 28.0;
        QTest::newRow("wide blur, 2x") << 2.0 << 28.0;
        QTest::newRow("narrow blur, 1x") << 1.0 << 6.0;
    }
    void shadowEdgeFadesLikeAGaussian()
    {
        QFETCH(qreal, dpr);
        QFETCH(qreal, blurRadius);
        // A 300 × 300 opaque black box with corner radius 0, so the middle column crosses a
        // straight top edge and its alpha is the fade alone.
        const QImage shadow =
            renderQuelmShadow(QSize(300, 300), 0, blurRadius, qRgba(0, 0, 0, 255), dpr).toImage();
        // Sigma and reach are in logical pixels, so they are scaled to the image's device pixels.
        const qreal sigma = quelmShadowSigma(blurRadius) * dpr;
        const qreal edge = quelmShadowBlurReach(blurRadius) * dpr;
        int worst = 0;
        // The box edge sits at row `edge`, so rows 0 to 2·edge cover the whole fade outside the
        // box and as far again inside it.
        for (int y = 0; y < int(2 * edge); ++y) {
            // The Gaussian's cumulative curve at the row's centre. At y + 0.5 = edge, erfc(0) = 1
            // gives 127.5, half opacity. Far inside, erfc tends to 2 and alpha to 255; far
            // outside, it tends to 0.
            const qreal expected =
                255 * 0.5 * std::erfc(-(y + 0.5 - edge) / (sigma * std::sqrt(2.0)));
            worst = std::max(
                worst, std::abs(qAlpha(shadow.pixel(shadow.width() / 2, y)) - qRound(expected)));
        }
        QVERIFY2(worst <= 6, qPrintable(QStringLiteral("alpha differs by %1").arg(worst)));
    }

    // Large boxes paint from a shared nine-slice template; the result must look like the
    // shadow blurred at the box's own size.
    void slicedShadowMatchesFullBlur_data()
    {
        QTest::addColumn<qreal>("dpr");
        QTest::addColumn<QSize>("box");
        QTest::newRow("1x wide card") << 1.0 << QSize(360, 140);
        QTest::newRow("2x tall card") << 2.0 << QSize(150, 420);
        QTest::newRow("1.5x, one template wide") << 1.5 << QSize(169, 169);
        QTest::newRow("1x, wide but too short to slice down") << 1.0 << QSize(360, 90);
        QTest::newRow("2x, tall but too narrow to slice across") << 2.0 << QSize(100, 420);
    }
    void slicedShadowMatchesFullBlur()
    {
        QFETCH(qreal, dpr);
        QFETCH(QSize, box);
        // The widest blur, opaque so that every difference shows.
        const QuelmShadow shadow{qRgba(0, 0, 0, 255), QuelmShadows::floating().front().offset,
                                 QuelmShadows::floating().front().blurRadius};
        const qreal radius = 16;
        const int reach = quelmShadowBlurReach(shadow.blurRadius);
        // Every row must go through the sliced template, even rows that can slice in one direction
        // only; otherwise both images would come from the same full blur.
        QVERIFY(
            !cachedQuelmShadow(box, radius, shadow.blurRadius, shadow.color, dpr).slices.isNull());

        // The box is grown by the blur's reach on every side, plus 30 px of extra height.
        const QSize canvas = box.grownBy(QMargins(reach, reach, reach, reach)) + QSize(0, 30);
        const auto paint = [&](const std::function<void(QPainter&)>& draw) {
            // The canvas is sized in device pixels and tagged with dpr, so both painters draw in
            // logical coordinates at the same resolution.
            QImage image((QSizeF(canvas) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(dpr);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            draw(painter);
            return image;
        };
        const QImage sliced = paint([&](QPainter& painter) {
            // As list delegates paint, with smoothing on: it must not blend the slices together.
            painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
            // The box's top-left is placed at (reach, reach). The full pixmap below extends reach
            // past its box, so drawn at the shadow's offset its box lies at the same place.
            paintQuelmShadows(painter, QRectF(QPointF(reach, reach), box), radius, {shadow});
        });
        const QImage full = paint([&](QPainter& painter) {
            // The pixmap reaches past the box on every side.
            painter.drawPixmap(shadow.offset, renderQuelmShadow(box, radius, shadow.blurRadius,
                                                                shadow.color, dpr));
        });

        int worst = 0;
        // Every pixel's alpha is compared, so a seam between slices, or a blend across them, shows
        // anywhere on the canvas.
        for (int y = 0; y < full.height(); ++y) {
            for (int x = 0; x < full.width(); ++x)
                worst = std::max(worst,
                                 std::abs(qAlpha(sliced.pixel(x, y)) - qAlpha(full.pixel(x, y))));
        }
        QVERIFY2(worst <= 3, qPrintable(QStringLiteral("alpha differs by %1").arg(worst)));
    }

    void primaryButtonEnabledAndDisabledLook()
    {
        auto* button = new QuelmPrimaryButton(QStringLiteral("开始学习"));
        Host host(button);
        QVERIFY(QTest::qWaitForWindowExposed(&host.window));
        QSignalSpy clicks(button, &QAbstractButton::clicked);
        // Colour samples come from the middle row, 6 px in from each end, so they measure the fill
        // at both ends of the gradient.
        const int middle = button->height() / 2;

        // Enabled: an opaque gradient, lighter at the start than at the end, with a shadow.
        QImage look = button->grab().toImage();
        const QColor start = look.pixelColor(6, middle);
        const QColor end = look.pixelColor(look.width() - 7, middle);
        QCOMPARE(start.alpha(), 255);
        // If the gradient runs the wrong way, both colour names are printed.
        QVERIFY2(start.lightness() > end.lightness(), qPrintable(start.name() + end.name()));
        QVERIFY(start.red() > start.blue());
        // Shadows are separate layer widgets in the window, so they are looked for there rather
        // than in the button's grab.
        QVERIFY(layerShown(host.window));

        // No action: flat 12 % black over the page, no shadow, presses ignored.
        button->setEnabled(false);
        look = button->grab().toImage();
        const QColor page = host.window.palette().color(QPalette::Window);
        // Alpha 0x1F is 31 of 255, about 12 %. Both ends must match, since the gradient is gone.
        QVERIFY(looksLike(look.pixelColor(6, middle), 0x1F000000, page));
        QVERIFY(looksLike(look.pixelColor(look.width() - 7, middle), 0x1F000000, page));
        QVERIFY(!layerShown(host.window));
        // A disabled QAbstractButton receives no mouse presses, so the spy must stay at zero.
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(clicks.count(), 0);

        // Giving it an action back restores gradient and shadow.
        button->setEnabled(true);
        // Re-enabling must bring back exactly the earlier pixel, not just a near colour.
        QCOMPARE(button->grab().toImage().pixelColor(6, middle), start);
        QVERIFY(layerShown(host.window));
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(clicks.count(), 1);
    }

    void buttonStylesDisabledLook_data()
    {
        QTest::addColumn<QString>("variant");
        QTest::newRow("primary: flat grey, no shadow") << QStringLiteral("primary");
        QTest::newRow("secondary: no fill") << QStringLiteral("secondary");
        QTest::newRow("ink: keeps its fill") << QStringLiteral("ink");
    }

    void buttonStylesDisabledLook()
    {
        QFETCH(QString, variant);
        // The row's name picks the style; any name other than primary or secondary falls through
        // to ink.
        const QuelmButtonStyle& style =
            variant == QLatin1String("primary")     ? QuelmButtonStyle::primary()
            : variant == QLatin1String("secondary") ? QuelmButtonStyle::secondary()
                                                    : QuelmButtonStyle::ink();
        auto* button = new QuelmButton(QStringLiteral("提交"), style);
        Host host(button);
        QVERIFY(QTest::qWaitForWindowExposed(&host.window));
        // While enabled, a shadow layer shows exactly when the style has shadows.
        QCOMPARE(layerShown(host.window), !style.shadows.isEmpty());

        button->setEnabled(false);
        const QImage look = button->grab().toImage();
        const QColor page = host.window.palette().color(QPalette::Window);
        const QColor inside = look.pixelColor(6, button->height() / 2);
        // Each style's disabledFill, blended over the window's background, must be what shows just
        // inside the left end.
        QVERIFY2(looksLike(inside, style.disabledFill, page), qPrintable(inside.name()));
        // Disabling removes the shadow in every style.
        QVERIFY(!layerShown(host.window));
    }

    void busyButtonTurnsACircleInsteadOfItsLabel()
    {
        auto* button = new QuelmButton(QStringLiteral("登录"), QuelmButtonStyle::ink());
        Host host(button);
        QVERIFY(QTest::qWaitForWindowExposed(&host.window));
        const QImage idle = button->grab().toImage();

        button->setBusy(true);
        // Busy implies disabled, so presses are ignored while the circle turns.
        QVERIFY(!button->isEnabled());
        const QImage busy = button->grab().toImage();
        // The fill stays; only the middle changes, from the label to the circle.
        QCOMPARE(busy.pixelColor(6, busy.height() / 2), idle.pixelColor(6, idle.height() / 2));
        // The images are compared whole: the middle must differ even though the fill at the edge
        // matched.
        QVERIFY(busy != idle);

        button->setBusy(false);
        QVERIFY(button->isEnabled());
        // Leaving busy brings back the idle picture pixel for pixel, so no trace of the circle may
        // remain.
        QCOMPARE(button->grab().toImage(), idle);
    }

    void primaryButtonWidthFollowsExpand()
    {
        auto* holder = new QWidget;
        auto* layout = new QVBoxLayout(holder);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* hugging = new QuelmPrimaryButton(QStringLiteral("保存"));
        auto* expanded = new QuelmPrimaryButton(QStringLiteral("保存"));
        expanded->setExpand(true);
        // AlignLeft lets the hugging button keep its size hint instead of being stretched to the
        // layout's width.
        layout->addWidget(hugging, 0, Qt::AlignLeft);
        layout->addWidget(expanded);
        Host host(holder, 400);
        QVERIFY(QTest::qWaitForWindowExposed(&host.window));
        QCOMPARE(expanded->width(), holder->width());
        QCOMPARE(hugging->width(), hugging->sizeHint().width());
        // Host's 400 px window minus 20 px margins on each side leaves the holder 360 px, and the
        // short label keeps the hugging button under half of that.
        QVERIFY(hugging->width() < holder->width() / 2);
        // The height comes from the style's fixed height, not from the label.
        QCOMPARE(hugging->height(), QuelmButtonStyle::primary().height);
    }

    void cardTapCoversItsBoxButNotItsMargin()
    {
        auto* card = new QuelmCard(new QLabel(QStringLiteral("截图翻译")));
        card->setMargin(QMargins(10, 10, 10, 10));
        card->setPadding(QMargins(16, 16, 16, 16));
        Host host(card);
        QVERIFY(QTest::qWaitForWindowExposed(&host.window));
        QSignalSpy taps(card, &QuelmCard::tapped);
        // The centre lies inside both margin and padding, so this first click only shows that a
        // card that is not tappable ignores presses.
        const QPoint centre = card->rect().center();

        QTest::mouseClick(card, Qt::LeftButton, {}, centre);
        QCOMPARE(taps.count(), 0);
        QVERIFY(!card->ripple().isActive());

        card->setTappable(true);
        // (4, 4) lies in the 10 px margin, outside the card's box, so there is no tap and no
        // ripple.
        QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(4, 4));
        QCOMPARE(taps.count(), 0);
        QVERIFY(!card->ripple().isActive());
        // A press on the padding, inside the box, is still the card's tap.
        QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(14, 14));
        QCOMPARE(taps.count(), 1);
        QVERIFY(card->ripple().isActive());
        // Jumping the fade to its end shows that the ripple stops being active once the fade
        // finishes.
        card->ripple().fadeAnimation().setCurrentTime(QuelmRipple::fadeMs);
        QVERIFY(!card->ripple().isActive());
    }

    // A card's shadow lies around its box, just under the holder the card sits in, whatever
    // moves: the card, the holder, or the holder in the window's stack.
    void cardShadowFollowsItsCard()
    {
        QWidget window;
        auto* holder = new QWidget(&window);
        // The card sits at (10, 10) inside a holder at (20, 20), so its box starts at (30, 30) in
        // window coordinates.
        holder->setGeometry(20, 20, 300, 200);
        auto* card = new QuelmCard(nullptr, holder);
        card->setGeometry(10, 10, 200, 100);
        auto* sibling = new QLabel(QStringLiteral("旁边"), &window);
        window.resize(400, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The layer is a child of the window, not of the card or the holder, so it is found from
        // the window.
        auto* layer = window.findChild<QuelmShadowLayer*>();
        QVERIFY(layer && layer->isVisible());
        const auto box = [layer] {
            // The layer's geometry is the box grown by the card shadow's extent; removing the
            // extent gives the box back in window coordinates.
            return layer->geometry() - quelmShadowExtent(QuelmShadows::card());
        };
        const auto justUnderHolder = [&] {
            const QObjectList& stack = window.children();
            // A widget's children list is its stacking order from bottom to top, so the layer must
            // come directly before the holder.
            return stack.indexOf(layer) + 1 == stack.indexOf(holder);
        };
        QCOMPARE(box(), QRect(30, 30, 200, 100));
        QVERIFY(justUnderHolder());

        holder->move(40, 30);
        // Moving the holder by (20, 10) moves the box by the same amount, to (50, 40).
        QCOMPARE(box(), QRect(50, 40, 200, 100));
        card->setGeometry(0, 20, 150, 80);
        // Holder at (40, 30) plus card at (0, 20) gives (40, 50).
        QCOMPARE(box(), QRect(40, 50, 150, 80));
        holder->resize(200, 150);
        // Resizing the holder leaves the card where it was, so the box stays put.
        QCOMPARE(box(), QRect(40, 50, 150, 80));

        // lower and raise reorder the window's children, and each time the layer has to move along
        // with the holder.
        holder->lower();
        QVERIFY(justUnderHolder());
        sibling->raise();
        holder->raise();
        QVERIFY(justUnderHolder());
        card->hide();
        // Hiding the card hides its shadow too; showing it again brings the layer back just under
        // the holder.
        QVERIFY(!layer->isVisible());
        card->show();
        QVERIFY(layer->isVisible() && justUnderHolder());
    }

    // A tappable card is a Tab stop: its box gets the focus ring, Space and Enter tap it, and a
    // screen reader hears a button named by its labels that it can press. A plain card is none
    // of that.
    void tappableCardWorksFromTheKeyboardAndReadsAsAButton()
    {
        auto* content = new QWidget;
        auto* column = new QVBoxLayout(content);
        column->addWidget(new QLabel(QStringLiteral("截图翻译")));
        column->addWidget(new QLabel(QStringLiteral("按快捷键开始")));
        auto* card = new QuelmCard(content);
        card->setMargin(QMargins(10, 10, 10, 10));
        Host host(card);
        QVERIFY(QTest::qWaitForWindowExposed(&host.window));
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(card);
        // A plain card takes no focus and reads as a grouping, not as a control.
        QCOMPARE(card->focusPolicy(), Qt::NoFocus);
        QCOMPARE(read->role(), QAccessible::Grouping);

        card->setTappable(true);
        QSignalSpy taps(card, &QuelmCard::tapped);
        QCOMPARE(read->role(), QAccessible::Button);
        // The accessible name joins the texts of the labels inside, in order, separated by ", ".
        QCOMPARE(read->text(QAccessible::Name), QStringLiteral("截图翻译, 按快捷键开始"));
        read->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(taps.count(), 1);

        const auto ringAt = [card](const QPoint& at) {
            // The grab is in device pixels, so logical points are scaled by the card's device
            // pixel ratio.
            return card->grab().toImage().pixelColor(at * card->devicePixelRatioF());
        };
        // The box starts below the 10 px margin, so y = 11 lies on the box's top edge, halfway
        // across.
        const QPoint boxEdge(card->width() / 2, 11);
        const QColor unfocused = ringAt(boxEdge);
        card->setFocus(Qt::TabFocusReason);
        // Polled until the box edge has been painted in the primary colour.
        QTRY_COMPARE(ringAt(boxEdge), quelmColor(QuelmPalette::primary));
        QTest::keyClick(card, Qt::Key_Space);
        QTest::keyClick(card, Qt::Key_Return);
        // One tap from the accessible press, then one each from Space and Return: three in all.
        QCOMPARE(taps.count(), 3);
        card->clearFocus();
        // Clearing focus must bring back exactly the unfocused pixel.
        QTRY_COMPARE(ringAt(boxEdge), unfocused);
    }

    // The ring marks focus that came from the keyboard, never a click.
    void focusRingMarksKeyboardFocusOnly()
    {
        auto* button = new QuelmPrimaryButton(QStringLiteral("登录"));
        Host host(button);
        QVERIFY(QTest::qWaitForWindowExposed(&host.window));
        // TabFocus means the button takes focus from the keyboard, never from a click.
        QCOMPARE(button->focusPolicy(), Qt::TabFocus);
        const auto edge = [button] {
            return button->grab().toImage().pixelColor(
                QPoint(button->width() / 2, 0) * button->devicePixelRatioF());
        };
        const QColor plain = edge();
        button->setFocus(Qt::MouseFocusReason);
        // The short wait gives a ring time to appear; after focus from the mouse, the pixel must
        // not change.
        QTest::qWait(20);
        QCOMPARE(edge(), plain);
        button->clearFocus();
        // Backtab counts as keyboard focus, just as Tab does.
        button->setFocus(Qt::BacktabFocusReason);
        QTRY_COMPARE(edge(), quelmColor(QuelmPalette::primary));
        QSignalSpy clicks(button, &QAbstractButton::clicked);
        // Enter on the keypad arrives with KeypadModifier and must click just like the main Enter
        // key.
        QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
        QTRY_COMPARE(clicks.count(), 1);
    }

    // From the keyboard the bar is one stop: arrows move a ring between destinations, Space or
    // Enter chooses, and Ctrl+number chooses from anywhere. A screen reader sees a tab list.
    void navigationBarWorksFromTheKeyboardAndReadsAsTabs()
    {
        // Its tooltips come from the catalogue.
        QLocale::setDefault(QLocale(QStringLiteral("zh")));
        auto* bar = new QuelmNavigationBar;
        bar->addDestination(quelmIcon(QuelmIconName::translate), QStringLiteral("翻译"));
        bar->addDestination(quelmIcon(QuelmIconName::school), QStringLiteral("学习"));
        Host host(bar);
        host.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&host.window));
        QSignalSpy chosen(bar, &QuelmNavigationBar::destinationSelected);

        // The ring starts on the first destination, index 0.
        bar->setFocus(Qt::TabFocusReason);
        QTest::keyClick(bar, Qt::Key_Right);
        QCOMPARE(bar->focusedIndex(), 1);
        // At the last destination Right does nothing, so the ring does not wrap around.
        QTest::keyClick(bar, Qt::Key_Right);
        QCOMPARE(bar->focusedIndex(), 1);
        QTest::keyClick(bar, Qt::Key_Space);
        QTest::keyClick(bar, Qt::Key_Left);
        QTest::keyClick(bar, Qt::Key_Return);
        // Sent to the window, not the bar; Ctrl+2 picks the second destination, because the number
        // counts from 1.
        QTest::keyClick(&host.window, Qt::Key_2, Qt::ControlModifier);
        // The three choices so far: Space on 1, Return on 0 after Left, and Ctrl+2 on 1.
        QCOMPARE(chosen.count(), 3);
        QCOMPARE(chosen.at(0).at(0).toInt(), 1);
        QCOMPARE(chosen.at(1).at(0).toInt(), 0);
        QCOMPARE(chosen.at(2).at(0).toInt(), 1);
        // The shortcut, in the platform's native text, must appear in the second destination's
        // tooltip.
        QVERIFY2(bar->toolTip(1).contains(QKeySequence(Qt::CTRL | Qt::Key_2)
                                              .toString(QKeySequence::NativeText)),
                 qPrintable(bar->toolTip(1)));

        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(bar);
        QCOMPARE(read->role(), QAccessible::PageTabList);
        QVERIFY(!read->text(QAccessible::Name).isEmpty());
        QCOMPARE(read->childCount(), 2);
        QAccessibleInterface* learn = read->child(1);
        QCOMPARE(learn->role(), QAccessible::PageTab);
        QCOMPARE(learn->text(QAccessible::Name), QStringLiteral("学习"));
        QCOMPARE(read->indexOfChild(learn), 1);
        QVERIFY(!learn->state().selected);
        // The selected state follows setCurrentIndex, not the choices made from the keyboard
        // above.
        bar->setCurrentIndex(1);
        QVERIFY(learn->state().selected);
        // Pressing a tab through the accessibility interface reports a choice just as a click
        // does, making the fourth.
        learn->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(chosen.count(), 4);
    }

    void crossFadeShowsTheOldLookFadingIntoTheNew()
    {
        auto* swatch = new Swatch(Qt::red);
        Host host(swatch);
        QVERIFY(QTest::qWaitForWindowExposed(&host.window));
        auto* fade = new QuelmCrossFade(swatch, 320);
        const auto shown = [&] {
            return host.window.grab().toImage().pixelColor(swatch->geometry().center());
        };

        // fadeFrom takes the red look before the colour changes, so the fade has the old picture
        // to show over the new one.
        fade->fadeFrom();
        swatch->colour = Qt::blue;
        // Paused, so that only the test moves the animation's time.
        fade->animation().pause();
        fade->animation().setCurrentTime(0);
        QCOMPARE(shown(), QColor(Qt::red));
        // Halfway through the 320 given to the fade, both colours must show in the blend.
        fade->animation().setCurrentTime(160);
        QVERIFY2(shown().red() > 60 && shown().blue() > 60, qPrintable(shown().name()));
        fade->animation().resume();
        // Once resumed, the fade runs to its end, after which only the new colour shows.
        QTRY_VERIFY(!fade->isFading());
        QCOMPARE(shown(), QColor(Qt::blue));
    }

    void navigationBarReportsChoicesAndShowsTheOwnersSelection()
    {
        auto* bar = new QuelmNavigationBar;
        bar->addDestination(quelmIcon(QuelmIconName::translate), QStringLiteral("翻译"));
        bar->addDestination(quelmIcon(QuelmIconName::school), QStringLiteral("学习"));
        Host host(bar);
        QVERIFY(QTest::qWaitForWindowExposed(&host.window));
        QSignalSpy chosen(bar, &QuelmNavigationBar::destinationSelected);

        // Three quarters across lies in the second of the two halves, so the click chooses index
        // 1.
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() * 3 / 4, 20));
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.at(0).at(0).toInt(), 1);
        // The bar only reports the choice; its selection stays until the owner sets it.
        QCOMPARE(bar->currentIndex(), 0);

        // The selected pill is cream; the other destination has none.
        const auto pillPixel = [bar](int slot) {
            // Slot centres lie at width × (2·slot + 1) / 4. The sample is 26 px left of a centre
            // and 20 px down, inside a selected slot's pill.
            return bar->grab().toImage().pixel(bar->width() * (2 * slot + 1) / 4 - 26, 20);
        };
        QCOMPARE(pillPixel(0), QRgb(0xFFFFFDD0));
        bar->setCurrentIndex(1);
        // The indicator animation jumps to its end, so the pill has finished moving before it is
        // sampled.
        bar->indicatorAnimation().setCurrentTime(bar->indicatorAnimation().duration());
        QCOMPARE(pillPixel(1), QRgb(0xFFFFFDD0));
        // Slot 0 is no longer selected and shows plain white at the same point.
        QCOMPARE(pillPixel(0), QRgb(0xFFFFFFFF));
        // An index past the last destination is ignored, and the selection stays at 1.
        bar->setCurrentIndex(5);
        QCOMPARE(bar->currentIndex(), 1);
    }

    void newSnackBarReplacesTheCurrentOneAtOnce()
    {
        QWidget window;
        window.resize(400, 600);
        auto* child = new QLabel(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // The first and third bars are raised from the child, the second from the window itself.
        QPointer<QuelmSnackBar> first = quelmSnackBar(child, QStringLiteral("已加入生词本"));
        QPointer<QuelmSnackBar> second =
            quelmSnackBar(&window, QStringLiteral("Exception: 网络错误"), true);
        QPointer<QuelmSnackBar> third = quelmPlainSnackBar(child, QStringLiteral("plain"));

        // An earlier bar may be hidden or already deleted, so a null QPointer also passes.
        QVERIFY(!first || first->isHidden());
        QVERIFY(!second || second->isHidden());
        QVERIFY(third && third->isVisible());
        const auto bars = window.findChildren<QuelmSnackBar*>();
        // Among all of the window's children only one snack bar is visible, whichever widget it
        // was raised from.
        QCOMPARE(std::count_if(bars.begin(), bars.end(),
                               [](const QuelmSnackBar* bar) { return bar->isVisible(); }),
                 1);
        // The child's host reports the latest bar as current.
        QCOMPARE(QuelmSnackBarHost::of(child)->currentBar(), third.data());
        QCOMPARE(third->message(), QStringLiteral("plain"));

        // The colours follow the flag.
        QCOMPARE(quelmSnackBar(child, QStringLiteral("x"))->background().rgba(), QRgb(0xFF4E342E));
        QCOMPARE(quelmSnackBar(child, QStringLiteral("x"), true)->background().rgba(),
                 QRgb(0xFFE0584B));
    }
};

QTEST_MAIN(TestQuelmBlocks)
#include "tst_quelm_blocks.moc"

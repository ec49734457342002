/*
 * Defines the button variants as function-local statics, built once on first use and returned by
 * reference, which lets a button hold its style by reference for its whole life. Each variant sets
 * every colour field, its height, icon size and label. Radius, padding and icon gap keep their
 * defaults. Many colours are palette entries taken at an opacity through quelmColorAtOpacity.
 */
#include "theme/quelm_button_style.h"

#include "theme/quelm_palette.h"

namespace {

// Zero alpha: the button paints no fill and no outline for such a value.
constexpr QRgb none = 0x00000000;

} // namespace

const QuelmButtonStyle& QuelmButtonStyle::primary()
{
    using namespace QuelmPalette;
    // A gradient from primaryLight to primaryDark, with no outline, and one shadow tinted from
    // primaryDark at 25 %. The shadow is removed while the button is disabled.
    static const QuelmButtonStyle style{
        .height = 52,
        .iconSize = 20,
        .label = QuelmTextStyle::primaryButtonLabel,
        .fillStart = primaryLight,
        .fillEnd = primaryDark,
        .disabledFill = QuelmPalette::disabledFill,
        .outline = none,
        .disabledOutline = none,
        .content = onDark,
        // White on the flat grey would hardly read.
        .disabledContent = quelmColorAtOpacity(heading, QuelmOpacity::disabledContent),
        .overlay = quelmColorAtOpacity(onDark, 0.2),
        .shadows = {{quelmColorAtOpacity(primaryDark, 0.25), {0, 6}, 14}},
    };
    return style;
}

const QuelmButtonStyle& QuelmButtonStyle::secondary()
{
    using namespace QuelmPalette;
    // Fill is transparent in both states, so only the outline and the content show; the outline
    // drops to 12 % heading when disabled.
    static const QuelmButtonStyle style{
        .height = 48,
        .iconSize = 18,
        .label = QuelmTextStyle::secondaryButtonLabel,
        .fillStart = none,
        .fillEnd = none,
        .disabledFill = none,
        .outline = quelmColorAtOpacity(muted, 0.4),
        .disabledOutline = quelmColorAtOpacity(heading, 0.12),
        .content = heading,
        .disabledContent = quelmColorAtOpacity(heading, QuelmOpacity::disabledContent),
        .overlay = quelmColorAtOpacity(heading, 0.1),
        .shadows = {},
    };
    return style;
}

const QuelmButtonStyle& QuelmButtonStyle::ink()
{
    using namespace QuelmPalette;
    // The label style is given inline rather than as a named text style. Equal fill ends make the
    // fill flat.
    static const QuelmButtonStyle style{
        .height = 54,
        .iconSize = 20,
        .label = {16, QFont::DemiBold, 0.3, 0, onDark},
        .fillStart = inkStrong,
        .fillEnd = inkStrong,
        // Disabled only while busy, it keeps its fill: the white circle must stay readable.
        .disabledFill = inkStrong,
        .outline = none,
        .disabledOutline = none,
        .content = onDark,
        .disabledContent = onDark,
        .overlay = quelmColorAtOpacity(onDark, 0.2),
        .shadows = {},
    };
    return style;
}

const QuelmButtonStyle& QuelmButtonStyle::inkOnLight()
{
    using namespace QuelmPalette;
    // Enabled and disabled share the light grey fill; only the content colour changes, from
    // inkStrong to inkSecondary.
    static const QuelmButtonStyle style{
        .height = 56,
        .iconSize = 20,
        .label = {16, QFont::DemiBold, 0.3, 0, inkStrong},
        .fillStart = QuelmPalette::neutralFieldFill,
        .fillEnd = QuelmPalette::neutralFieldFill,
        // Disabled while sending or counting down; the circle and the seconds stay readable.
        .disabledFill = QuelmPalette::neutralFieldFill,
        .outline = none,
        .disabledOutline = none,
        .content = inkStrong,
        .disabledContent = QuelmPalette::inkSecondary,
        .overlay = quelmColorAtOpacity(inkStrong, 0.08),
        .shadows = {},
    };
    return style;
}

const QuelmButtonStyle& QuelmButtonStyle::destructiveOutlined()
{
    using namespace QuelmPalette;
    // The outline is the same in both states, so a disabled button differs only in its dimmed red
    // content.
    static const QuelmButtonStyle style{
        .height = 52,
        .iconSize = 20,
        .label = {16, QFont::DemiBold, 0, 0, destructive},
        .fillStart = surface,
        .fillEnd = surface,
        .disabledFill = surface,
        .outline = destructiveOutline,
        .disabledOutline = destructiveOutline,
        .content = destructive,
        .disabledContent = quelmColorAtOpacity(destructive, QuelmOpacity::disabledContent),
        .overlay = quelmColorAtOpacity(destructive, 0.12),
        .shadows = {},
    };
    return style;
}

#pragma once

#include <QColor>
#include <QIcon>

// The app's own line icons (24 × 24 artwork), drawn in one colour.
enum class QuelmIconName {
    add,
    arrowBack,
    bolt,
    book,
    bookmark,
    callSplit,
    cancelFilled,
    check,
    checkCircle,
    checkCircleFilled,
    circle,
    chevronRight,
    clipboard,
    close,
    cloudOff,
    crop,
    editNote,
    error,
    history,
    headphones,
    hourglass,
    info,
    keyboard,
    layers,
    list,
    lock,
    mail,
    menu,
    menuBook,
    mic,
    micFilled, // the recording form of mic
    moreHoriz,
    person,
    play,
    recordVoice,
    refresh,
    school,
    schoolFilled, // the selected form of school
    search,
    send,
    settings,
    sparkle,
    stop,
    systemUpdate,
    textFields,
    translate,
    visibility,
    volume,
};

// `name` in `color`; the disabled mode is drawn at 38 % of the colour.
QIcon quelmIcon(QuelmIconName name, const QColor& color);
// `name` for a block that draws its icons in a colour of its own (icon buttons and badges).
QIcon quelmIcon(QuelmIconName name);
// Any icon redrawn as a silhouette in `color`, the way the app's blocks show icons.
QIcon quelmTintedIcon(const QIcon& icon, const QColor& color);

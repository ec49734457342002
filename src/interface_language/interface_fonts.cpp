#include "interface_language/interface_fonts.h"

#include "core/log.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

void preferSimplifiedChineseFonts()
{
    // Linux (fonts-noto-cjk) and Windows faces with mainland glyph forms.
    static const QStringList simplifiedChineseFaces{QStringLiteral("Noto Sans CJK SC"),
                                                    QStringLiteral("Microsoft YaHei UI")};
    QFont font = QApplication::font();
    QStringList families{QFontInfo(font).family()};
    const QStringList installed = QFontDatabase::families();
    bool anyInstalled = false;
    for (const QString& face : simplifiedChineseFaces) {
        if (!installed.contains(face))
            continue;
        anyInstalled = true;
        if (!families.contains(face))
            families.append(face);
    }
    if (!anyInstalled)
        debugLog(QStringLiteral("No Simplified Chinese font installed; Chinese text may not show"));
    font.setFamilies(families);
    // Also reaches the widgets that exist already, such as the main window.
    QApplication::setFont(font);
}

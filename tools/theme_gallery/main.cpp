/*
 * Starts the theme gallery: it installs the theme before any widget exists and shows the gallery
 * window at 1240 × 940. 300 ms later it activates the window, focuses the named field and shows
 * one start-up snack bar.
 */
#include "gallery_window.h"

#include "theme/quelm_theme.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>

// Shows every theme block. Options: --error or --plain pick the snack bar shown at start.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    installQuelmTheme();

    GalleryWindow window;
    window.setWindowTitle(QStringLiteral("Quelm theme gallery"));
    window.resize(1240, 940);
    window.show();

    const QStringList arguments = QApplication::arguments();
    // The argument list is copied into the lambda. If both --plain and --error are given, --plain
    // wins because it is tested first.
    QTimer::singleShot(300, &window, [&window, arguments] {
        window.activateWindow();
        if (auto* field = window.findChild<QLineEdit*>(QStringLiteral("focusedField")))
            field->setFocus();
        if (arguments.contains(QStringLiteral("--plain")))
            quelmPlainSnackBar(&window, QStringLiteral("新快捷键注册失败，已保留原快捷键"));
        else if (arguments.contains(QStringLiteral("--error")))
            quelmSnackBar(&window, QStringLiteral("Exception: 网络连接失败，请稍后重试"), true);
        else
            quelmSnackBar(&window, QStringLiteral("已加入生词本 · Saved to your vocabulary"));
    });
    return QApplication::exec();
}

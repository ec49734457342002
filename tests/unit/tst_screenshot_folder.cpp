/*
 * Checks ensurePrivateFolder and the default screenshot folder. A missing folder is created with
 * no group or other permissions, and an existing folder has such permissions removed. A regular
 * file, a symbolic link or a folder owned by another user is refused with ScreenshotFolderError.
 * The default folder lies under the per-user application data location, not the temporary folder.
 */
#include "services/translate/screenshot_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

class TestScreenshotFolder : public QObject {
    Q_OBJECT

    static constexpr QFileDevice::Permissions groupOrOthers = QFileDevice::ReadGroup
        | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
        | QFileDevice::WriteOther | QFileDevice::ExeOther;

    // Created once with the test object, so every slot of a run shares it; each slot therefore
    // works under its own name inside it.
    QTemporaryDir _root;

private slots:
    void missingFolderIsCreatedOwnerOnly()
    {
        const QString folder = _root.filePath(QStringLiteral("data/app/quelm_screenshots"));
        // The folder, three missing levels deep, is created, and its path is returned unchanged.
        QCOMPARE(ensurePrivateFolder(folder), folder);
        const QFileInfo info(folder);
        QVERIFY(info.isDir());
        QCOMPARE(info.permissions() & groupOrOthers, QFileDevice::Permissions());
    }

    void openFolderIsClosedToOthers()
    {
        const QString folder = _root.filePath(QStringLiteral("open"));
        QVERIFY(QDir().mkdir(folder));
        // The folder is first opened to everyone, so the call below has real group and other bits
        // to take away.
        QVERIFY(QFile::setPermissions(folder, QFileDevice::Permissions(0x7777)));
        ensurePrivateFolder(folder);
        QCOMPARE(QFileInfo(folder).permissions() & groupOrOthers, QFileDevice::Permissions());
    }

    // The file and the link are made here, so they already exist when the test function runs. The
    // link points at _root itself, a real folder, yet must still be refused because it is a link.
    void unusableFoldersAreRefused_data()
    {
        QTest::addColumn<QString>("folder");
        const QString file = _root.filePath(QStringLiteral("a-file"));
        QFile(file).open(QIODevice::WriteOnly);
        const QString link = _root.filePath(QStringLiteral("a-link"));
        QFile::link(_root.path(), link);
        QTest::newRow("a file") << file;
        QTest::newRow("a link to another folder") << link;
        // A folder another user created first: made so when the test may hand it over,
        // otherwise the system's root folder stands for it.
        const QString foreign = _root.filePath(QStringLiteral("foreign"));
        QDir().mkdir(foreign);
        const uid_t nobody = 65534;
        // Handing the folder to another account works only with privileges. Otherwise "/" is used
        // when its owner differs from _root's owner; when neither holds, no row is added and that
        // case is not run.
        if (::chown(QFile::encodeName(foreign).constData(), nobody, nobody) == 0)
            QTest::newRow("owned by another user") << foreign;
        else if (QFileInfo(QStringLiteral("/")).ownerId() != QFileInfo(_root.path()).ownerId())
            QTest::newRow("owned by another user") << QStringLiteral("/");
    }
    void unusableFoldersAreRefused()
    {
        QFETCH(QString, folder);
        QVERIFY_THROWS_EXCEPTION(ScreenshotFolderError, ensurePrivateFolder(folder));
    }

    void defaultFolderIsThePerUserDataFolder()
    {
        // Test mode points QStandardPaths at test locations, so the real user data folder is left
        // alone.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(screenshotFolderPath().startsWith(
            QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)));
        QVERIFY(!screenshotFolderPath().startsWith(QDir::tempPath()));
    }
};

QTEST_APPLESS_MAIN(TestScreenshotFolder)
#include "tst_screenshot_folder.moc"

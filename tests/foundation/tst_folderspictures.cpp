/*
 * Checks helpers for folders, pictures and version numbers by their return values and by what they
 * do to an image passed in. Environment variables are changed through a scope object that restores
 * them even when a failed check leaves the test early. The folder opener and item shower are
 * replaced by lambdas that record URLs, and the tests put the previous ones back before comparing.
 * The picture tests use tiny images with known pixels, so each expected size or sum can be worked
 * out by hand.
 */
#include "common/uvotest.h"
#include "foundation/folders.h"
#include "foundation/pictures.h"
#include "foundation/versiontext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QUrl>

namespace {
// Sets or clears environment variables for one test and restores them.
class EnvironmentScope
{
public:
    // A null value removes the variable, any other value sets it. The old value has to be
    // remembered first, since it is gone after the change.
    void set(const char *name, const QByteArray &value)
    {
        remember(name);
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~EnvironmentScope()
    {
        for (const auto &[name, value] : m_saved) {
            if (value.isNull())
                qunsetenv(name.constData());
            else
                qputenv(name.constData(), value);
        }
    }

private:
    // Keeps only the value from before the first change. If the same name is set twice, the second
    // call finds the entry and returns, so the destructor restores the original and not the value
    // in between.
    void remember(const char *name)
    {
        for (const auto &entry : m_saved) {
            if (entry.first == name)
                return;
        }
        m_saved.append({QByteArray(name), qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray()});
    }
    // One entry per variable name; a null value stands for a variable that was not set and makes
    // the destructor remove it again.
    QList<QPair<QByteArray, QByteArray>> m_saved;
};
} // namespace

class TestFoldersPictures : public QObject
{
    Q_OBJECT
private slots:
    void folders_data()
    {
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<QString>("expected"); // empty: the system folder
        QTest::newRow("first variable") << QByteArray("/var/tmp") << QByteArray("/other") << "/var/tmp/";
        QTest::newRow("one trailing separator") << QByteArray("/var/tmp//") << QByteArray() << "/var/tmp/";
#ifdef Q_OS_WIN
        QTest::newRow("backslashes become slashes") << QByteArray("C:\\Temp\\") << QByteArray() << "C:/Temp/";
#else
        // A backslash is part of a folder's name here, not a separator.
        QTest::newRow("backslash kept in a name")
            << QByteArray("/tmp/a\\b") << QByteArray() << "/tmp/a\\b/";
        QTest::newRow("trailing backslash kept") << QByteArray("/tmp/c\\") << QByteArray() << "/tmp/c\\/";
#endif
        QTest::newRow("second variable") << QByteArray() << QByteArray("/scratch") << "/scratch/";
        QTest::newRow("neither set") << QByteArray() << QByteArray() << "";
    }
    void folders()
    {
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, second);
        QFETCH(QString, expected);
        EnvironmentScope env;
        // One row serves both functions: its first value goes to TMPDIR and USERPROFILE, its
        // second to TEMP and HOME. The row with both values set expects the first to win.
        env.set("TMPDIR", first);
        env.set("TEMP", second);
        env.set("USERPROFILE", first);
        env.set("HOME", second);
        QString temp = tempDirectory();
        QString home = homeDirectory();
        if (expected.isEmpty()) {
            // Adds a slash only where none is there, because a root folder already ends with one.
            // QDir reads the environment too, so these calls must run while env is still alive.
            auto withSlash = [](QString f) { return f.endsWith(QLatin1Char('/')) ? f : f + QLatin1Char('/'); };
            QCOMPARE(temp, withSlash(QDir::tempPath()));
            QCOMPARE(home, withSlash(QDir::homePath()));
            QVERIFY(temp != QLatin1String("\\") && temp != QLatin1String("/"));
        } else {
            QCOMPARE(temp, expected);
            QCOMPARE(home, expected);
        }
#ifdef Q_OS_WIN
        QVERIFY(!temp.contains(QLatin1Char('\\')));
#endif
        QVERIFY(!temp.endsWith(QLatin1String("//")));
    }

    void fileInAFolderNamedWithABackslash()
    {
#ifdef Q_OS_WIN
        QSKIP("A backslash separates folders on Windows");
#endif
        QTemporaryDir parent;
        // On this platform "office\temp" is a single folder name, so mkpath creates one folder
        // inside parent, not two nested ones.
        const QString folder = parent.filePath(QStringLiteral("office\\temp"));
        QVERIFY(QDir().mkpath(folder));
        EnvironmentScope env;
        env.set("TMPDIR", QFile::encodeName(folder));
        QCOMPARE(tempDirectory(), folder + QLatin1Char('/'));
        QFile file(tempDirectory() + QStringLiteral("script.vbs"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file's own folder is compared as well, which shows that the returned path works as a
        // prefix and the backslash did not send the file elsewhere.
        QCOMPARE(QFileInfo(file.fileName()).absolutePath(), folder);
    }

    void showInExplorerOpensTheFolder()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Only the path is formed and no file is created, so the folder has to be found even for a
        // file that does not exist.
        const QString file = dir.filePath(QStringLiteral("graph.uvo"));
        QList<QUrl> opened;
        // The lambda holds a reference to the local list, so the previous opener must be back
        // before this function returns.
        const UvoFolderOpener previous = setFolderOpener([&](const QUrl &url) { opened << url; });
        // No file manager answers: the folder is opened instead.
        const UvoItemShower previousShower = setItemShower([](const QUrl &) { return false; });
        {
            EnvironmentScope env;
            env.set("WINDIR", QByteArray("/nonexistent/program"));
            showInExplorer(file);            // a file: its folder
            showInExplorer(dir.path());      // a folder: itself
            showInExplorer(QString());       // nothing
        }
        setFolderOpener(previous);
        setItemShower(previousShower);
        // Three calls give two URLs: the empty path opens nothing, and the file and its folder
        // lead to the same one.
        QCOMPARE(opened.size(), 2);
        QCOMPARE(opened.at(0), QUrl::fromLocalFile(QDir(dir.path()).absolutePath()));
        QCOMPARE(opened.at(1), opened.at(0));
    }

    void showInExplorerSelectsTheFile()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath(QStringLiteral("graph one.uvo"));
        QList<QUrl> opened, shown;
        const UvoFolderOpener previous = setFolderOpener([&](const QUrl &url) { opened << url; });
        // Returning true reports the file as shown, so showInExplorer must not open its folder
        // too; the one entry in opened comes from the folder call.
        const UvoItemShower previousShower = setItemShower([&](const QUrl &url) {
            shown << url;
            return true;
        });
        showInExplorer(file);       // the file manager selects it
        showInExplorer(dir.path()); // a folder is opened as it is
        setFolderOpener(previous);
        setItemShower(previousShower);
        QCOMPARE(shown, QList<QUrl>{QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath())});
        QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(QDir(dir.path()).absolutePath())});
        // The item goes on the bus as an encoded file URI.
        QVERIFY(shown.first().toEncoded().startsWith("file:///"));
        QVERIFY(shown.first().toEncoded().contains("graph%20one.uvo"));
    }

    void fileManagerCallWithoutSessionBus()
    {
        // No session bus to reach: the call answers false at once and
        // showInExplorer falls back to opening the folder.
        EnvironmentScope env;
        env.set("DBUS_SESSION_BUS_ADDRESS", QByteArray("unix:path=/nonexistent/uvo-test-bus"));
        QVERIFY(!showItemWithFileManager(QUrl::fromLocalFile(QStringLiteral("/tmp/x.uvo")), 500));
        QVERIFY(!showItemWithFileManager(QUrl(), 500));
    }

    void formatTexts_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("filter");
        QTest::newRow("png") << "png" << "Portable Network Graphics (*.png)";
        QTest::newRow("jpeg") << "jpeg" << "Joint Photographic Experts Group File (*.jpeg)";
        // The extension is matched without regard to case and written in lower case in the
        // pattern.
        QTest::newRow("upper-case TIF") << "TIF" << "Tagged Image File Format (*.tif)";
        QTest::newRow("svg") << "svg" << "Scalable Vector Graphics (*.svg)";
        // An unknown extension has no description, but the space and the pattern remain, hence the
        // leading blank.
        QTest::newRow("unknown") << "abc" << " (*.abc)";
    }
    void formatTexts()
    {
        QFETCH(QString, extension);
        QFETCH(QString, filter);
        QCOMPARE(imageFileFilter(extension), filter);
    }

    void iconImage()
    {
        QImage image(100, 40, QImage::Format_ARGB32);
        image.fill(Qt::red);
        // The image is changed in place, and the result is square although the source is 100 by
        // 40.
        makeIconImage(image);
        QCOMPARE(image.size(), QSize(30, 30));
        QCOMPARE(image.pixel(15, 15), qRgb(255, 0, 0));
    }

    void padding_data()
    {
        QTest::addColumn<int>("resolution");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("markerRow"); // -1: no marker
        QTest::addColumn<int>("newHeight");
        QTest::addColumn<int>("result");
        // The rows fit one rule: the unit is resolution / 72 in whole pixels, at least 1, and the
        // height grows until its distance from the marker row, or from row 1 without a marker, is
        // a multiple of it. At 300 dpi the unit is 4, so 10 - 1 = 9 grows to 12, the height
        // becomes 13 and the result is -(12 / 4) = -3.
        QTest::newRow("300 dpi, no marker") << 300 << 10 << -1 << 13 << -3;
        QTest::newRow("96 dpi never pads") << 96 << 10 << 4 << 10 << -6;
        QTest::newRow("already whole points") << 300 << 9 << -1 << 9 << -2;
        // The distance from marker row 2 is 10 - 2 = 8, already two units of 4, so nothing is
        // added and the result is -2.
        QTest::newRow("marker row counts") << 300 << 10 << 2 << 10 << -2;
        QTest::newRow("below 72 dpi, unit of one pixel") << 50 << 10 << -1 << 10 << -9;
        QTest::newRow("zero dpi") << 0 << 10 << 3 << 10 << -7;
    }
    void padding()
    {
        QFETCH(int, resolution);
        QFETCH(int, height);
        QFETCH(int, markerRow);
        QFETCH(int, newHeight);
        QFETCH(int, result);
        QImage image(6, height, QImage::Format_ARGB32);
        image.fill(qRgba(0, 0, 0, 0));
        // The marker is opaque and differs from the white of the padding only in the lowest bit of
        // blue.
        if (markerRow >= 0)
            image.setPixel(3, markerRow, 0xFFFFFFFE);
        QCOMPARE(padImageToPoints(image, resolution), result);
        QCOMPARE(image.height(), newHeight);
        QCOMPARE(image.width(), 6);
        for (int y = height; y < newHeight; ++y)
            QCOMPARE(image.pixel(5, y), 0xFFFFFFFFu);
        if (newHeight > height)
            QCOMPARE(image.pixel(0, height - 1), 0u); // old rows stay
    }

    void cropping_data()
    {
        QTest::addColumn<int>("margin");
        QTest::addColumn<QRect>("box");
        QTest::newRow("no margin") << 0 << QRect(QPoint(10, 20), QPoint(10, 20));
        QTest::newRow("margin 5") << 5 << QRect(QPoint(5, 15), QPoint(15, 25));
        // Around (10, 20) a margin of 30 would reach from (-20, -10) to (40, 50); the 100 by 50
        // image limits that to (0, 0) and (40, 49).
        QTest::newRow("margin past the edges") << 30 << QRect(QPoint(0, 0), QPoint(40, 49));
    }
    void cropping()
    {
        QFETCH(int, margin);
        QFETCH(QRect, box);
        QImage image(100, 50, QImage::Format_RGB32);
        image.fill(Qt::white);
        image.setPixel(10, 20, qRgb(0, 0, 0));
        QCOMPARE(autoCropImage(image, margin, qRgb(255, 255, 255), qRgba(0, 0, 0, 0)), box);
        QCOMPARE(image.size(), box.size());
        // Cropping moves the origin to the box's corner: with margin 5 the black pixel goes from
        // (10, 20) to (5, 5).
        QCOMPARE(image.pixel(10 - box.left(), 20 - box.top()), qRgb(0, 0, 0));
    }

    void croppingNothingButBackground()
    {
        QImage image(8, 4, QImage::Format_ARGB32);
        image.fill(Qt::white);
        // With no pixel to crop around, the full rectangle comes back and the image keeps its
        // size.
        QCOMPARE(autoCropImage(image, 2, qRgb(255, 255, 255), qRgb(255, 255, 255)),
                 QRect(0, 0, 8, 4));
        QCOMPARE(image.size(), QSize(8, 4));
        QImage empty;
        autoCropImage(empty, 0, 0, 0);
        QVERIFY(empty.isNull());
    }

    void differences()
    {
        QImage a(2, 1, QImage::Format_ARGB32);
        a.fill(qRgba(10, 10, 10, 10));
        QImage b = a;
        QCOMPARE(imageDifference(a, b, 1000), 0u);
        b.setPixel(0, 0, qRgba(13, 10, 10, 10));
        // Differences are squared and summed over the channels: one channel differs by 3, so the
        // result is 9.
        QCOMPARE(imageDifference(a, b, 1000), 9u);
        b.fill(qRgba(20, 20, 20, 20)); // every byte differs by 10
        // Each byte adds 100, so the sum passes 250 at the third byte and stops at 300; the result
        // can exceed the limit. Without stopping, two pixels of four bytes give 800.
        QCOMPARE(imageDifference(a, b, 250), 300u); // stops once the limit is reached
        QCOMPARE(imageDifference(a, b, 100000), 800u);
        QCOMPARE(imageDifference(QImage(), b, 10), 1316134912u);
    }

    void versions()
    {
        QCOMPARE(versionText(), QStringLiteral("5.008.0"));
        // The minor number decides before the patch number: 5.0.10 passes despite its 10, while
        // 5.8.1 and 5.9.0 are later than 5.8.0 and are refused.
        QVERIFY(isCompatibleVersion(5, 0, 10));
        QVERIFY(isCompatibleVersion(6, 0, 0));
        QVERIFY(isCompatibleVersion(5, 8, 0));
        QVERIFY(!isCompatibleVersion(5, 8, 1));
        QVERIFY(!isCompatibleVersion(5, 9, 0));
        QVERIFY(!isCompatibleVersion(4, 9, 9));
    }
};

UVO_TEST_MAIN(TestFoldersPictures)
#include "tst_folderspictures.moc"

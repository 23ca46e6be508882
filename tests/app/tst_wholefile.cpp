// Saves and exports cut short by the disk: the old file stays byte for
// byte and the user is told why. The disk is made to refuse by a file size
// limit on a child process (this program run again with --cut-save), which
// does the real save or export and answers through its exit code.
#include "common/uvotest.h"
#include "linksfixture.h"
#include "scriptedprompts.h"

#include <QProcess>

#include <csignal>
#include <cstdio>
#include <sys/resource.h>

namespace {

const char cutSaveWord[] = "--cut-save";

// The child: kind is "document", "PNG", "SVG" or "Word picture"; the file
// may grow to limit bytes (0: no limit). It prints the message the user got
// and exits with 0 when the command reported success, 1 when it reported
// failure.
int cutSave(const QString &kind, const QString &path, qint64 limit)
{
    LinksFixture fixture;
    fixture.setUp();
    qputenv("TMPDIR", QFileInfo(path).absolutePath().toLocal8Bit());
    ScriptedPrompts prompts;
    auto w = LinksFixture::window();
    for (int i = 1; i <= 6; ++i)
        LinksFixture::addFunction(w->currentPage(), QStringLiteral("y=sin(%1x)+%1").arg(i));
    LinksFixture::paint(w.get());
    w->collection->exportResolution = 96;
    w->connectedProduct = 1;  // the picture handed to Word goes to the temp folder
    prompts.fileAnswers << path;
    if (limit > 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit size{rlim_t(limit), rlim_t(limit)};
        setrlimit(RLIMIT_FSIZE, &size);
    }
    bool done = false;
    if (kind == QLatin1String("document"))
        done = w->saveDocument(path);
    else if (kind == QLatin1String("PNG"))
        done = w->fileExport();
    else if (kind == QLatin1String("SVG"))
        done = w->fileSaveAsSVG();
    else
        done = w->greenTickCopy();
    const QStringList told = prompts.asked.filter(QStringLiteral("Uvo Graph: "));
    std::fputs(told.join(QLatin1Char('\n')).toUtf8().constData(), stdout);
    return done ? 0 : 1;
}

} // namespace

class TestWholeFile : public QObject, public LinksFixture
{
    Q_OBJECT

    struct Run
    {
        int code = -1;
        QString told;
    };

    Run runCutSave(const QString &kind, const QString &path, qint64 limit)
    {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {QLatin1String(cutSaveWord), kind, path, QString::number(limit)});
        Run run;
        if (!child.waitForFinished(120000) || child.exitStatus() != QProcess::NormalExit) {
            run.told = QString::fromLocal8Bit(child.readAllStandardError());
            return run;
        }
        run.code = child.exitCode();
        run.told = QString::fromUtf8(child.readAllStandardOutput());
        return run;
    }

private slots:
    void initTestCase() { setUp(); }

    // The limit stops the new file near its end (in the last buffered
    // bytes, which only the final flush writes) or half way.
    void cutFilesKeepTheOldOne_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("nearTheEnd");
        const struct
        {
            const char *kind, *name;
        } writers[] = {{"document", "lesson.uvog"},
                       {"PNG", "picture.png"},
                       {"SVG", "picture.svg"},
                       {"Word picture", "uvogtemp.png"}};
        for (const auto &writer : writers) {
            QTest::addRow("%s, cut near its end", writer.kind) << writer.kind << writer.name << true;
            QTest::addRow("%s, cut half way", writer.kind) << writer.kind << writer.name << false;
        }
    }
    void cutFilesKeepTheOldOne()
    {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(bool, nearTheEnd);
        QTemporaryDir whole, cut;
        const Run free = runCutSave(kind, whole.filePath(name), 0);
        QCOMPARE(free.code, 0);
        QCOMPARE(free.told, QString());
        const qint64 size = QFileInfo(whole.filePath(name)).size();
        QVERIFY2(size > 2000, qPrintable(QString::number(size)));

        const QString path = cut.filePath(name);
        const QByteArray old = QByteArray("the previous file, kept whole ").repeated(10);
        QVERIFY(writeBytes(path, old));
        const Run limited = runCutSave(kind, path, nearTheEnd ? size - 10 : size / 2);
        QCOMPARE(limited.code, 1);
        const QString told = QStringLiteral("Uvo Graph: Cannot write file %1:\n").arg(QDir::toNativeSeparators(path));
        QVERIFY2(limited.told.startsWith(told), qPrintable(limited.told));
        const QString reason = limited.told.mid(told.size());
        QVERIFY2(reason.size() > 1 && !reason.contains(QLatin1String("Unknown error")), qPrintable(reason));
        if (kind == QLatin1String("Word picture")) {
            // The insert script must not find an older picture.
            QVERIFY(!QFile::exists(path));
            QCOMPARE(QDir(cut.path()).entryList(QDir::Files), QStringList());
        } else {
            QCOMPARE(bytesOf(path), old);
            QCOMPARE(QDir(cut.path()).entryList(QDir::Files), QStringList{name});
        }
    }
};

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    app.setOrganizationName(QStringLiteral("Rederu"));
    app.setApplicationName(QStringLiteral("Uvo Graph 5 Test TestWholeFile"));
    if (argc == 5 && qstrcmp(argv[1], cutSaveWord) == 0)
        return cutSave(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                       QByteArray(argv[4]).toLongLong());
    TestWholeFile tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_wholefile.moc"

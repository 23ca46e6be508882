// The update check against a local stand-in server, its reply rules and the
// offer dialog.
#include "app/updatecheck.h"
#include "app/uvoupdateavailabledlg.h"
#include "common/uvotest.h"

#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

// Answers every GET with the body given, or says nothing at all.
class StandInServer : public QObject
{
    Q_OBJECT
public:
    // Listening without a port number lets the system pick a free one, so several servers can
    // exist at once and address() has a real port only after this constructor.
    StandInServer()
    {
        server.listen(QHostAddress::LocalHost);
        connect(&server, &QTcpServer::newConnection, this, &StandInServer::accept);
    }
    QString address() const { return QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort()); }

    QByteArray body;
    bool silent = false;
    // Holds the first line of each request, such as "GET /UvoVersions.php HTTP/1.1". It is filled
    // before the server decides how to answer, so a silent server still shows that a check
    // arrived.
    QStringList requests;
    // After the body: filler lines as fast as the client takes them, or one
    // byte every 20 ms, until `streamLimit` bytes or the client hangs up.
    enum class Stream { None, Flood, Trickle } stream = Stream::None;
    qint64 streamLimit = 0;
    // Counts filler bytes handed to the socket, not bytes the client has read; the body and the
    // header are left out.
    qint64 streamed = 0;
    // Set by the socket's disconnected signal, which also fires when the server itself closes at
    // streamLimit. A test that wants to prove the client left early must therefore compare
    // streamed with the limit too.
    bool clientHungUp = false;

private:
    void accept()
    {
        // nextPendingConnection() returns null once the queue is empty, which ends the loop.
        while (QTcpSocket *socket = server.nextPendingConnection()) {
            // A request may arrive in several pieces, so the bytes are gathered per socket until
            // the blank line that ends the header. A GET has no body, so that is the whole
            // request.
            connect(socket, &QTcpSocket::readyRead, this, [this, socket]() {
                buffer[socket] += socket->readAll();
                if (!buffer[socket].contains("\r\n\r\n"))
                    return;
                requests << QString::fromLatin1(buffer[socket].left(buffer[socket].indexOf("\r\n")));
                if (silent)
                    return;
                if (stream != Stream::None) {
                    startStream(socket);
                    return;
                }
                // Content-Length tells the client where the body ends, so it can tell a complete
                // reply from a broken one. disconnectFromHost() first sends what is still queued,
                // so the body is not lost.
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\nContent-Length: "
                              + QByteArray::number(body.size()) + "\r\n\r\n" + body);
                socket->disconnectFromHost();
            });
        }
    }

    void startStream(QTcpSocket *socket)
    {
        // No length: the body runs until the connection closes.
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\n" + body);
        connect(socket, &QTcpSocket::disconnected, this, [this]() { clientHungUp = true; });
        if (stream == Stream::Flood) {
            // 1023 characters and a newline make 1024 bytes, so a limit of 64 MB is 65536 lines.
            const QByteArray line = QByteArray(1023, '#') + '\n';
            // Runs again after each bytesWritten and tops the queue up to 256 KB. When the client
            // stops reading, the queue stays full and streamed stops growing, which is what makes
            // streamed a usable measure of how much the client took. The captures are copies
            // because the lambda outlives startStream().
            const auto more = [this, socket, line]() {
                // Keep a little queued, never the whole stream.
                while (socket->state() == QAbstractSocket::ConnectedState && streamed < streamLimit
                       && socket->bytesToWrite() < 256 * 1024) {
                    socket->write(line);
                    streamed += line.size();
                }
                if (streamed >= streamLimit)
                    socket->disconnectFromHost();
            };
            connect(socket, &QTcpSocket::bytesWritten, this, more);
            more();
        } else {
            // The socket is the parent, so the timer cannot outlive the socket it writes to.
            auto *timer = new QTimer(socket);
            connect(timer, &QTimer::timeout, this, [this, socket, timer]() {
                if (socket->state() != QAbstractSocket::ConnectedState || streamed >= streamLimit) {
                    timer->stop();
                    socket->disconnectFromHost();
                    return;
                }
                socket->write("#");
                ++streamed;
            });
            timer->start(20);
        }
    }

    QTcpServer server;
    // The keys stay unique because the sockets are children of the server and live until it is
    // destroyed, so no address is reused for a later connection.
    QHash<QTcpSocket *, QByteArray> buffer;
};

// Records the links the desktop would open.
class LinkRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // Must stay a slot with this name: QDesktopServices::setUrlHandler() is given the string
    // "open" and finds the method by name at run time.
    void open(const QUrl &url) { opened << url; }
};

// Qt Test runs each private slot as a test, once per row where a matching _data slot exists. The
// tests talk to the checker through the "Updates" settings group, a replaced clock and dialog
// hook, and the replyHandled signal, so no real date, window or remote server takes part.
class TestUpdateCheck : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;
    // A fixed day keeps the date arithmetic repeatable: 8 days ago is 4 December, 31 days ago is
    // 11 November.
    const QDate today{2026, 12, 12};

    // Copies of the dialog's texts, so a test can compare them after the hook has returned without
    // touching the dialog.
    struct Shown
    {
        QString title;
        QString label;
        QString versions;
    };

    // An invalid QVariant removes the key, which is how the tests express "never set";
    // QVariant(false) is valid and gets stored. The sync() writes the change out before the
    // checker reads it.
    static void setUpdates(const QString &key, const QVariant &value)
    {
        QSettings settings;
        settings.beginGroup(QStringLiteral("Updates"));
        if (value.isValid())
            settings.setValue(key, value);
        else
            settings.remove(key);
        settings.sync();
    }
    // Gives an invalid QVariant when the key is absent, so a test can tell "not written" from a
    // stored value.
    static QVariant updates(const QString &key)
    {
        QSettings settings;
        settings.beginGroup(QStringLiteral("Updates"));
        return settings.value(key);
    }

    // The hook keeps a reference to the list, so the list must still exist when the reply is
    // handled. It records the dialog instead of showing it, so no test waits for a user. The 300
    // ms limit keeps the timeout tests short.
    void prepare(UvoUpdateChecker &checker, QList<Shown> &shown)
    {
        checker.today = [this] { return today; };
        checker.timeoutMs = 300;
        checker.showDialog = [&shown](UvoUpdateAvailableDlg &dialog) {
            shown << Shown{dialog.windowTitle(), dialog.label->text(), dialog.versionCompare->text()};
        };
    }

    // Runs one forced check against the server and waits for its handling.
    QList<Shown> checkAgainst(StandInServer &server, const QByteArray &body)
    {
        server.body = body;
        // The port differs for each server, so the setting has to be written before check() reads
        // it.
        setUpdates(QStringLiteral("Server"), server.address());
        UvoUpdateChecker checker;
        QList<Shown> shown;
        prepare(checker, shown);
        // The spy must exist before check() so that the signal cannot be missed.
        QSignalSpy handled(&checker, &UvoUpdateChecker::replyHandled);
        // An empty list means either that nothing was sent or that nothing was offered. Tests that
        // expect no offer also count the server's requests to tell the two apart.
        if (checker.check(true) != UvoUpdateChecker::Status::Sent)
            return {};
        handled.wait(5000);
        return shown;
    }

private slots:
    void initTestCase()
    {
        // Sends settings created with the default constructor to an INI file in the temporary
        // folder, so the user's own settings are neither read nor changed. It has to happen before
        // the first QSettings object, since existing ones keep their path.
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
    }

    // Runs before every test and every data row, so a LastCheck or Server value left by one cannot
    // decide the next.
    void init()
    {
        QSettings settings;
        settings.remove(QStringLiteral("Updates"));
        settings.sync();
    }

    void parsesVersionLines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("parsed");
        QTest::addColumn<int>("product");
        QTest::addColumn<int>("minor");
        QTest::newRow("eight fields") << "VER;4;Uvo Graph;5;9;d;w;x" << true << 4 << 9;
        // A reply with CRLF line ends leaves the carriage return on the last field, here after
        // "x", and the line must still parse.
        QTest::newRow("carriage return at the end") << "VER;4;Uvo Graph;5;10;d;w;x\r" << true << 4 << 10;
        // A rejected line is expected to leave product at 12. The minor column is not compared in
        // those rows, so its 0 is only a filler.
        QTest::newRow("seven fields") << "VER;4;Uvo Graph;5;9;d;w" << false << 12 << 0;
        QTest::newRow("other tag") << "VERSION;4;Uvo Graph;5;9;d;w;x" << false << 12 << 0;
        QTest::newRow("number that is not one") << "VER;4;Uvo Graph;5;nine;d;w;x" << false << 12 << 0;
        // 99999999999 is beyond the 32-bit maximum of 2147483647, so it must be rejected and not
        // wrapped into some other version.
        QTest::newRow("number too large") << "VER;4;Uvo Graph;5;99999999999;d;w;x" << false << 12 << 0;
        QTest::newRow("empty") << "" << false << 12 << 0;
    }
    void parsesVersionLines()
    {
        QFETCH(QString, line);
        QFETCH(bool, parsed);
        QFETCH(int, product);
        QFETCH(int, minor);
        UvoUpdateChecker checker;
        QCOMPARE(checker.parseVersionLine(line), parsed);
        QCOMPARE(checker.line.product, product);
        // Split at the semicolons, the first row gives product 4, major 5, minor 9, download link
        // "d" and what's-new link "w". The fields are compared only for lines that parsed.
        if (checker.line.product == 4) {
            QCOMPARE(checker.line.major, 5);
            QCOMPARE(checker.line.minor, minor);
            QCOMPARE(checker.line.downloadUrl, QStringLiteral("d"));
            QCOMPARE(checker.line.whatsNewUrl, QStringLiteral("w"));
        }
    }

    void sendsNothingWithoutASafeServer()
    {
        StandInServer server;
        UvoUpdateChecker checker;
        QList<Shown> shown;
        prepare(checker, shown);
        QCOMPARE(checker.check(true), UvoUpdateChecker::Status::NoServer);
        QVERIFY(!UvoUpdateChecker::statusText(UvoUpdateChecker::Status::NoServer).isEmpty());
        // A check that was never sent must not count as done, or the next automatic one would be
        // put off.
        QVERIFY(!updates(QStringLiteral("LastCheck")).isValid());
        // Plain http only to this computer itself.
        setUpdates(QStringLiteral("Server"), QStringLiteral("http://updates.example"));
        QCOMPARE(checker.check(true), UvoUpdateChecker::Status::InsecureServer);
        // The loopback address is not enough by itself; the scheme is checked as well.
        setUpdates(QStringLiteral("Server"), QStringLiteral("ftp://127.0.0.1"));
        QCOMPARE(checker.check(true), UvoUpdateChecker::Status::InsecureServer);
        setUpdates(QStringLiteral("Server"), QStringLiteral("https://updates.example/any?x=1"));
        // Only the scheme and host of the setting survive here: the path "/any" is replaced and
        // the query "x=1" is dropped.
        QCOMPARE(UvoUpdateChecker::requestUrl(), QUrl(QStringLiteral("https://updates.example/UvoVersions.php")));
        QTest::qWait(50);
        QVERIFY(server.requests.isEmpty());
    }

    void offersANewMinorRelease()
    {
        StandInServer server;
        // The first line has the higher version, 9.0, but belongs to product 2 and is passed over;
        // 5.9 for product 4 is the one offered.
        const QList<Shown> shown = checkAgainst(
            server, "VER;2;Other;9;0;d;w;x\nVER;4;Uvo Graph;5;9;https://d.example/get;https://d.example/new;x\n");
        QCOMPARE(server.requests, QStringList{QStringLiteral("GET /UvoVersions.php HTTP/1.1")});
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.at(0).title, QStringLiteral("Update Available"));
        // The minor number is padded to three digits, so 9 reads 5.009. These texts and the
        // "running version" row below assume that 5.8 is running, and must change along with it.
        QCOMPARE(shown.at(0).versions, QStringLiteral("Current Version 5.008   -  New Version  5.009"));
        QCOMPARE(updates(QStringLiteral("LastCheck")).toDate(), today);
    }

    void repliesThatOfferNothing_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("running version") << QByteArray("VER;4;Uvo Graph;5;8;d;w;x\n");
        QTest::newRow("seven fields") << QByteArray("VER;4;Uvo Graph;5;9;d;w\n");
        // The second line has plenty of separators but neither tag nor numbers, so counting fields
        // alone would not reject it.
        QTest::newRow("garbage") << QByteArray("\x01\xff<html>not a list</html>\n;;;;;;;;\n");
        QTest::newRow("empty") << QByteArray();
    }
    void repliesThatOfferNothing()
    {
        QFETCH(QByteArray, body);
        StandInServer server;
        QVERIFY(checkAgainst(server, body).isEmpty());
        QCOMPARE(server.requests.size(), 1);
    }

    void aSilentServerTimesOut()
    {
        StandInServer server;
        server.silent = true;
        setUpdates(QStringLiteral("Server"), server.address());
        UvoUpdateChecker checker;
        QList<Shown> shown;
        prepare(checker, shown);
        QSignalSpy handled(&checker, &UvoUpdateChecker::replyHandled);
        QCOMPARE(checker.check(true), UvoUpdateChecker::Status::Sent);
        QVERIFY(handled.wait(5000));
        // The signal comes on failure too, with false as its first argument, so a caller waiting
        // for it is not left hanging.
        QCOMPARE(handled.at(0).at(0).toBool(), false);
        QVERIFY(shown.isEmpty());
    }

    void anEndlessReplyIsCutAtTheLimit()
    {
        // A server that never stops sending: the check reads its first
        // 64 KB, hangs up and offers what those lines name.
        StandInServer server;
        server.stream = StandInServer::Stream::Flood;
        server.streamLimit = 64 * 1024 * 1024;
        // The version line precedes the filler, so it lies within the part that is read. Being cut
        // at the limit still counts as a usable reply, unlike running out of time.
        const QList<Shown> shown = checkAgainst(server, "VER;4;Uvo Graph;5;9;d;w;x\n");
        QTRY_VERIFY_WITH_TIMEOUT(server.clientHungUp, 5000);
        // Half of the 64 MB limit leaves ample room for bytes queued here or held by the system,
        // yet shows that the client ended the transfer and not the server.
        QVERIFY2(server.streamed < 32 * 1024 * 1024, qPrintable(QString::number(server.streamed)));
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.at(0).versions, QStringLiteral("Current Version 5.008   -  New Version  5.009"));
    }

    void aTricklingReplyIsBoundedInTime()
    {
        // One byte every 20 ms never lets a wait for silence end; the whole
        // exchange is bounded instead, and an unfinished reply offers
        // nothing.
        StandInServer server;
        server.stream = StandInServer::Stream::Trickle;
        server.streamLimit = 1000; // 20 s
        // The body holds a complete offer line that arrives at once, so an empty result shows that
        // the unfinished reply was dropped, not that there was nothing to offer.
        server.body = "VER;4;Uvo Graph;5;9;d;w;x\n";
        setUpdates(QStringLiteral("Server"), server.address());
        UvoUpdateChecker checker;
        QList<Shown> shown;
        prepare(checker, shown);
        QSignalSpy handled(&checker, &UvoUpdateChecker::replyHandled);
        QCOMPARE(checker.check(true), UvoUpdateChecker::Status::Sent);
        // The wait is far shorter than the 20 s stream, so the signal can only come from the
        // checker's own time limit.
        QVERIFY(handled.wait(4000));
        QCOMPARE(handled.at(0).at(0).toBool(), false);
        QVERIFY(shown.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(server.clientHungUp, 2000);
        QVERIFY(server.streamed < server.streamLimit);
    }

    void manyLinesShowOneDialogForTheNewest()
    {
        StandInServer server;
        // The newest line stands in the middle, so taking the first or the last would fail.
        // Comparing as text would fail too, since "9" sorts after "12".
        const QList<Shown> shown = checkAgainst(server, "VER;4;Uvo Graph;5;9;d;w;x\n"
                                                        "VER;4;Uvo Graph;5;12;d;w;x\n"
                                                        "VER;4;Uvo Graph;5;10;d;w;x\n");
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.at(0).versions, QStringLiteral("Current Version 5.008   -  New Version  5.012"));
    }

    void checksWhenAWeekHasPassed_data()
    {
        QTest::addColumn<int>("daysAgo");
        QTest::addColumn<bool>("sent");
        // Exactly seven days is not yet due; the check goes out from the eighth day on.
        QTest::newRow("7 days") << 7 << false;
        QTest::newRow("8 days") << 8 << true;
        QTest::newRow("never") << -1 << true;
    }
    void checksWhenAWeekHasPassed()
    {
        QFETCH(int, daysAgo);
        QFETCH(bool, sent);
        StandInServer server;
        setUpdates(QStringLiteral("Server"), server.address());
        // A negative number removes the key, which stands for a check that was never made.
        setUpdates(QStringLiteral("LastCheck"), daysAgo >= 0 ? QVariant(today.addDays(-daysAgo)) : QVariant());
        UvoUpdateChecker checker;
        QList<Shown> shown;
        prepare(checker, shown);
        QSignalSpy handled(&checker, &UvoUpdateChecker::replyHandled);
        QCOMPARE(checker.check(false) == UvoUpdateChecker::Status::Sent, sent);
        if (sent) {
            QVERIFY(handled.wait(5000));
            QCOMPARE(server.requests.size(), 1);
        } else {
            QTest::qWait(50);
            QVERIFY(server.requests.isEmpty());
        }
        // Switched off: no unforced check at all.
        setUpdates(QStringLiteral("LastCheck"), QVariant());
        setUpdates(QStringLiteral("CheckForUpdates"), false);
        QCOMPARE(checker.check(false), UvoUpdateChecker::Status::NotDue);
    }

    void newMajorVersionAtMostOncePerMonth_data()
    {
        QTest::addColumn<QVariant>("checkSetting");
        QTest::addColumn<int>("lastOfferDaysAgo");
        QTest::addColumn<bool>("offered");
        QTest::addColumn<bool>("dateWritten");
        // Nothing is offered here, yet the stored date still moves from 2 December to today.
        QTest::newRow("offered 10 days ago") << QVariant() << 10 << false << true;
        QTest::newRow("offered 31 days ago") << QVariant() << 31 << true << true;
        QTest::newRow("never offered") << QVariant(true) << -1 << true << true;
        // The check is forced and so still goes out, but with the setting off a new major version
        // is not offered and the date stays at 11 November.
        QTest::newRow("automatic check off") << QVariant(false) << 31 << false << false;
    }
    void newMajorVersionAtMostOncePerMonth()
    {
        QFETCH(int, lastOfferDaysAgo);
        QFETCH(QVariant, checkSetting);
        QFETCH(bool, offered);
        QFETCH(bool, dateWritten);
        setUpdates(QStringLiteral("CheckForUpdates"), checkSetting);
        const QVariant before = lastOfferDaysAgo >= 0 ? QVariant(today.addDays(-lastOfferDaysAgo)) : QVariant();
        setUpdates(QStringLiteral("LastCheckMajor"), before);
        StandInServer server;
        // The line has no newline at its end, so this also covers a last line that simply stops.
        const QList<Shown> shown = checkAgainst(server, "VER;4;Uvo Graph;6;0;https://d.example/;https://d.example/;x");
        QCOMPARE(!shown.isEmpty(), offered);
        if (!shown.isEmpty())
            QCOMPARE(shown.at(0).label, QStringLiteral("Uvo Graph 6 Available"));
        const QVariant after = updates(QStringLiteral("LastCheckMajor"));
        if (dateWritten)
            QCOMPARE(after.toDate(), today);
        else
            QCOMPARE(after.toDate(), before.toDate());
    }

    void dialogOpensOnlyWebLinks()
    {
        LinkRecorder recorder;
        // Links of both schemes go to the recorder and not to the desktop, so a file link that did
        // get through would be seen in opened.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
        UvoUpdateAvailableDlg dialog;
        dialog.setUrls(QStringLiteral("file:///etc/passwd"), QStringLiteral("https://d.example/new"));
        QVERIFY(!dialog.downloadButton->isEnabled());
        QVERIFY(dialog.whatsNewButton->isEnabled());
        // Called directly because a disabled button would swallow a click: the method itself has
        // to refuse the link.
        dialog.download();
        QVERIFY(recorder.opened.isEmpty());
        QTest::mouseClick(dialog.whatsNewButton, Qt::LeftButton);
        QCOMPARE(recorder.opened, QList<QUrl>{QUrl(QStringLiteral("https://d.example/new"))});
        // The handlers are global to the process and point at a local object, so they are removed
        // before it goes out of scope.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));

        QCOMPARE(dialog.newVersion->text(), QStringLiteral("A new version of Uvo Graph is available for download."));
        QCOMPARE(dialog.downloadButton->text(), QStringLiteral("Download Uvo Graph"));
        dialog.setVersions(5, 9);
        dialog.show();
        // Saving an image does not create missing folders, so the output folder is made first.
        QDir().mkpath(QStringLiteral(UVO_TEST_OUTPUT_DIR));
        QVERIFY(dialog.grab().save(QStringLiteral(UVO_TEST_OUTPUT_DIR "/updatedialog.png")));
        dialog.setMajorUpdate(6);
        QCOMPARE(dialog.closeFirst->text(),
                 QStringLiteral("Please note that is a paid upgrade for perpetual license holders"));
    }
};

UVO_TEST_MAIN(TestUpdateCheck)
#include "tst_updatecheck.moc"

#pragma once
// The update check: at start-up, when more than seven days have passed
// since the last request, one GET of "/UvoVersions.php" from the update
// server asks for the current versions of the maker's programs; a newer
// release of this program is offered in a dialog (a newer major version at
// most once per 30 days). The server's address is the setting "Server" of
// the group "Updates" and has no default: without one nothing is sent. It
// must use https (plain http only for this computer's own loopback
// address). The whole exchange is bounded in time, and a reply longer
// than replyLimit is cut off there; at most one dialog is shown per reply.
#include <QDate>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;
class UvoUpdateAvailableDlg;

// One parsed line of the reply: "VER;product;name;major;minor;download;
// what's new;..." (at least eight fields).
struct UvoVersionLine
{
    int product = 12;
    QString name;
    int major = 0;
    int minor = 0;
    QString downloadUrl;
    QString whatsNewUrl;
};

// The releases a reply offers to this program: the newest minor release of
// the running major version and the newest later major version.
struct UvoUpdateOffers
{
    std::optional<UvoVersionLine> newerMinor;
    std::optional<UvoVersionLine> newerMajor;
};

class UvoUpdateChecker : public QObject
{
    Q_OBJECT
public:
    static constexpr int productNumber = 4;
    static constexpr int runningMajor = 5;
    static constexpr int runningMinor = 8;
    static constexpr int daysBetweenChecks = 7;
    static constexpr int daysBetweenMajorOffers = 30;
    // The largest reply read; the list of versions is a few lines.
    static constexpr qint64 replyLimit = 64 * 1024;

    enum class Status {
        Sent,           // a request is on its way
        NotDue,         // checked less than a week ago, or switched off
        NoServer,       // no update server is set: nothing sent
        InsecureServer, // the address is not https: nothing sent
    };

    UvoUpdateChecker();
    ~UvoUpdateChecker() override;

    // Starts a check now (force) or when due.
    Status check(bool force);
    Status sendRequest();
    // Fills `line` from one reply line; false when it does not parse (the
    // product is then 12, which matches nothing).
    bool parseVersionLine(const QString &text);
    static bool parseLine(const QString &text, UvoVersionLine &line);

    // Reads a reply body (at most replyLimit bytes of it): lines split at
    // line feeds, lines that do not parse or name another product skipped.
    static UvoUpdateOffers findOffers(const QByteArray &body);

    // The address the request goes to; empty when none is set or it is not
    // allowed.
    static QUrl requestUrl();
    static QString statusText(Status status);

    UvoVersionLine line;
    // Milliseconds that the whole exchange may take, answer included; a
    // server that is still sending then is cut off and nothing is offered.
    int timeoutMs = 15000;
    // Today's date (tests set their own day).
    std::function<QDate()> today = [] { return QDate::currentDate(); };
    // Runs an offer dialog; by default modally (tests read it instead).
    std::function<void(UvoUpdateAvailableDlg &)> showDialog;

signals:
    // A reply was handled; dialogs tells whether an offer was shown.
    void replyHandled(bool dialogShown);

public slots:
    void replyReceived(QNetworkReply *reply);

private:
    // What has arrived of one reply.
    struct Received;

    void offer(const UvoVersionLine &version, bool major);
    // Reads the reply as it arrives, stops it past replyLimit and after
    // timeoutMs.
    void watch(QNetworkReply *reply);
    // The body received: empty after an error or the time-out; cut after
    // its last whole line when the server sent more than replyLimit.
    static QByteArray takeBody(QNetworkReply *reply);

    QNetworkAccessManager *manager = nullptr;
};

/*
 * Asks the configured server for a list of released versions and offers the user a newer one.
 * check() decides whether a request is due, sendRequest() validates the address and starts the
 * download, and watch() collects the body under a size and time limit. When the exchange ends,
 * replyReceived() fetches the body through takeBody(), picks candidates with findOffers() and
 * shows at most one dialog before it emits replyHandled. The switch, the server and the dates of
 * earlier checks live in one QSettings group, so they outlast the program run.
 */
#include "app/updatecheck.h"

#include "app/uvoupdateavailabledlg.h"
#include "foundation/numbertext.h"
#include "foundation/undefinedvalues.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>
#include <QTimer>
#include <QVariant>

#include <cmath>
#include <limits>
#include <optional>

namespace {

const char group[] = "Updates";

// A whole number field of the reply; nothing for a field that is not a
// number or does not fit.
std::optional<int> numberField(const QString &text)
{
    const double value = textToNumber(text, true);
    // The range is tested before the cast, because converting a double that does not fit into an
    // int is undefined: with a 32-bit int, 2147483648 gives nothing.
    if (isUndefinedValue(value) || !std::isfinite(value) || value < std::numeric_limits<int>::min()
        || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(value);
}

bool isLoopback(const QString &host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

// A missing setting counts as switched on.
bool checkingSwitchedOn(QSettings &settings)
{
    return settings.value(QStringLiteral("CheckForUpdates"), true).toBool();
}

} // namespace

// The manager is a child of the checker, and its finished signal brings each reply to
// replyReceived(), failed and aborted ones included. The default showDialog blocks until the
// dialog is closed.
UvoUpdateChecker::UvoUpdateChecker()
{
    manager = new QNetworkAccessManager(this);
    connect(manager, &QNetworkAccessManager::finished, this, &UvoUpdateChecker::replyReceived);
    showDialog = [](UvoUpdateAvailableDlg &dialog) { dialog.exec(); };
}

UvoUpdateChecker::~UvoUpdateChecker() = default;

// With force, both the switch and the interval are passed over; the checks on the server address
// in sendRequest() still apply.
UvoUpdateChecker::Status UvoUpdateChecker::check(bool force)
{
    if (force)
        return sendRequest();
    QSettings settings;
    settings.beginGroup(QLatin1String(group));
    if (!checkingSwitchedOn(settings))
        return Status::NotDue;
    // The comparison is strict, so the full interval has to lie behind: were it 7 days, a check on
    // the 1st would make the next one due on the 9th, not the 8th.
    const QDate last = settings.value(QStringLiteral("LastCheck")).toDate();
    // A missing date counts as long ago: the first start checks at once.
    if (last.isValid() && !(last.addDays(daysBetweenChecks) < today()))
        return Status::NotDue;
    return sendRequest();
}

// Gives an empty URL both for a missing server and for one that is not allowed. Of the setting
// only scheme, host and port survive; path, query, fragment and user info are replaced or cleared.
QUrl UvoUpdateChecker::requestUrl()
{
    QSettings settings;
    settings.beginGroup(QLatin1String(group));
    const QString server = settings.value(QStringLiteral("Server")).toString().trimmed();
    if (server.isEmpty())
        return QUrl();
    QUrl url(server, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // Plain http is accepted only for this computer, where the request does not cross a network.
    const bool allowed = url.isValid() && !url.host().isEmpty()
                         && (scheme == QLatin1String("https")
                             || (scheme == QLatin1String("http") && isLoopback(url.host())));
    if (!allowed)
        return QUrl();
    url.setPath(QStringLiteral("/UvoVersions.php"));
    url.setQuery(QString());
    url.setFragment(QString());
    url.setUserInfo(QString());
    return url;
}

UvoUpdateChecker::Status UvoUpdateChecker::sendRequest()
{
    {
        // requestUrl() cannot tell a missing server from a refused one, so the missing one is
        // sorted out here to get its own status.
        QSettings settings;
        settings.beginGroup(QLatin1String(group));
        if (settings.value(QStringLiteral("Server")).toString().trimmed().isEmpty())
            return Status::NoServer;
    }
    const QUrl url = requestUrl();
    if (url.isEmpty())
        return Status::InsecureServer;
    // A server on this computer is reached directly, never through a proxy.
    manager->setProxy(isLoopback(url.host()) ? QNetworkProxy(QNetworkProxy::NoProxy)
                                              : QNetworkProxy(QNetworkProxy::DefaultProxy));
    QNetworkRequest request(url);
    // This limit concerns a stalled transfer; watch() adds one for the whole exchange.
    request.setTransferTimeout(timeoutMs);
    // The answer must come from the server asked, never from a redirect
    // to plain http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply *reply = manager->get(request);
    // The signals arrive through the event loop, so connecting right after get() misses none.
    watch(reply);
    QSettings settings;
    settings.beginGroup(QLatin1String(group));
    // The date records the sending, not the answer: after a failed request the next unforced check
    // still waits for the interval. The earlier returns leave the date untouched.
    settings.setValue(QStringLiteral("LastCheck"), today());
    settings.sync();
    return Status::Sent;
}

QString UvoUpdateChecker::statusText(Status status)
{
    switch (status) {
    case Status::Sent:
        return tr("Checking for updates...");
    case Status::NotDue:
        // Empty, since an unforced check that is not due has nothing to tell the user.
        return QString();
    case Status::NoServer:
        return tr("No update server is set: the check for updates sends nothing.");
    case Status::InsecureServer:
        return tr("The update server must be an https address: the check for updates sends nothing.");
    }
    return QString();
}

// Keeps the result in the member line; findOffers() works on a local one instead.
bool UvoUpdateChecker::parseVersionLine(const QString &text)
{
    return parseLine(text, line);
}

// The result is reset first and filled only after all three numbers have been read, so a rejected
// text leaves no half-filled line behind.
bool UvoUpdateChecker::parseLine(const QString &text, UvoVersionLine &line)
{
    line = UvoVersionLine();
    line.product = 12;
    const QStringList fields = text.split(QLatin1Char(';'), Qt::KeepEmptyParts);
    // Eight fields are required though only the first seven are read: VER;12;Name;4;2;d;w; passes
    // thanks to its last semicolon and gives version 4.2, while the same text without it has seven
    // fields and is refused. A carriage return at the line's end falls into an unread field.
    if (fields.size() < 8 || fields.at(0) != QLatin1String("VER"))
        return false;
    const std::optional<int> product = numberField(fields.at(1));
    const std::optional<int> major = numberField(fields.at(3));
    const std::optional<int> minor = numberField(fields.at(4));
    if (!product || !major || !minor)
        return false;
    line.product = *product;
    line.name = fields.at(2);
    line.major = *major;
    line.minor = *minor;
    line.downloadUrl = fields.at(5);
    line.whatsNewUrl = fields.at(6);
    return true;
}

// The dialog lives on the stack, so showDialog must be finished with it when it returns.
void UvoUpdateChecker::offer(const UvoVersionLine &version, bool major)
{
    UvoUpdateAvailableDlg dialog;
    dialog.setVersions(version.major, version.minor);
    dialog.setUrls(version.downloadUrl, version.whatsNewUrl);
    if (major)
        dialog.setMajorUpdate(version.major);
    showDialog(dialog);
}

UvoUpdateOffers UvoUpdateChecker::findOffers(const QByteArray &body)
{
    UvoUpdateOffers offers;
    UvoVersionLine line;
    const QStringList lines = QString::fromUtf8(body.left(replyLimit)).split(QLatin1Char('\n'));
    for (const QString &text : lines) {
        if (!parseLine(text, line) || line.product != productNumber)
            continue;
        if (line.major == runningMajor && line.minor > runningMinor) {
            if (!offers.newerMinor || line.minor > offers.newerMinor->minor)
                offers.newerMinor = line;
        } else if (line.major > runningMajor) {
            if (!offers.newerMajor || line.major > offers.newerMajor->major
                || (line.major == offers.newerMajor->major && line.minor > offers.newerMajor->minor))
                offers.newerMajor = line;
        }
    }
    return offers;
}

// The state of one exchange, created by watch() and deleted together with its reply.
struct UvoUpdateChecker::Received
{
    QByteArray body;
    QTimer timer;
    bool cut = false;      // more than replyLimit came: stopped
    bool timedOut = false; // the exchange took longer than timeoutMs
};

void UvoUpdateChecker::watch(QNetworkReply *reply)
{
    // The body is taken in as it arrives, and never more than replyLimit of
    // it: past the limit the exchange is stopped. The whole exchange, not
    // only each silence, is bounded by timeoutMs.
    reply->setReadBufferSize(replyLimit);
    auto *received = new Received;
    received->timer.setSingleShot(true);
    connect(&received->timer, &QTimer::timeout, reply, [reply, received]() {
        // Set before abort(), which emits finished at once and so leads straight into takeBody(),
        // where the flag is read.
        received->timedOut = true;
        reply->abort();
    });
    connect(reply, &QNetworkReply::readyRead, reply, [reply, received]() {
        if (received->cut)
            return;
        // With a limit of 1000 and 900 bytes held, at most 100 more are taken. A body that ends
        // exactly at the limit is not marked as cut, because nothing is left to read.
        const qint64 room = replyLimit - received->body.size();
        received->body += reply->read(room);
        if (received->body.size() >= replyLimit && reply->bytesAvailable() > 0) {
            // Stopped once this signal has returned.
            received->cut = true;
            // Queued, so that finished is not emitted from inside the readyRead handler.
            QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection);
        }
    });
    connect(reply, &QObject::destroyed, reply, [received]() { delete received; });
    // takeBody() finds the state again through this property.
    reply->setProperty("uvoReceived", QVariant::fromValue(static_cast<void *>(received)));
    received->timer.start(qMax(0, timeoutMs));
}

QByteArray UvoUpdateChecker::takeBody(QNetworkReply *reply)
{
    auto *received = static_cast<Received *>(reply->property("uvoReceived").value<void *>());
    if (!received) {
        // A reply that was not watched (tests hand replies in directly).
        return reply->error() == QNetworkReply::NoError ? reply->read(replyLimit) : QByteArray();
    }
    // A dialog shown later runs its own event loop, in which the timer could still fire.
    received->timer.stop();
    if (received->timedOut)
        return QByteArray();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // This case must come before the error test, because the abort at the limit itself leaves an
    // error on the reply. The status range keeps out a cut error page.
    if (received->cut && status >= 200 && status < 300) {
        // The versions come first; a line cut at the limit is left out.
        const qsizetype lastLine = received->body.lastIndexOf('\n');
        // Keeps everything up to and including the last line feed; without one, nothing is kept.
        return received->body.left(lastLine < 0 ? 0 : lastLine + 1);
    }
    if (reply->error() != QNetworkReply::NoError)
        return QByteArray();
    // Picks up bytes that readyRead has not delivered, still within the limit.
    received->body += reply->read(replyLimit - received->body.size());
    return received->body;
}

void UvoUpdateChecker::replyReceived(QNetworkReply *reply)
{
    if (!reply)
        return;
    // Deferred, because the reply is still emitting its signal here.
    reply->deleteLater();
    // A failed request (no server, time-out, an error page) shows nothing.
    const QByteArray body = takeBody(reply);

    // Of all the lines for this program, only the newest release is offered.
    const UvoUpdateOffers offers = findOffers(body);
    const std::optional<UvoVersionLine> &newerMinor = offers.newerMinor;
    const std::optional<UvoVersionLine> &newerMajor = offers.newerMajor;

    bool shown = false;
    if (newerMajor) {
        QSettings settings;
        settings.beginGroup(QLatin1String(group));
        // Asked again here, so a forced check offers no major release while checking is switched
        // off.
        if (checkingSwitchedOn(settings)) {
            const QDate last = settings.value(QStringLiteral("LastCheckMajor")).toDate();
            const bool due = !last.isValid() || last.addDays(daysBetweenMajorOffers) < today();
            settings.setValue(QStringLiteral("LastCheckMajor"), today());
            settings.sync();
            if (due) {
                offer(*newerMajor, true);
                shown = true;
            }
        }
    }
    // The minor release gets its turn when no major one was shown, whether none exists, none is
    // due or checking is off.
    if (!shown && newerMinor) {
        offer(*newerMinor, false);
        shown = true;
    }
    // Emitted for failed requests too, with false, and only after a shown dialog has returned.
    emit replyHandled(shown);
}

// The Help menu's commands, the about box and the update commands of the
// document window.
#include "app/helplinks.h"

#include "app/uvoaboutdialog.h"
#include "app/uvomainwindow.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStatusBar>

namespace {

const char appToken[] = "%APP%";

// Works on its own copy, so the caller's string keeps the token. The folder is converted to
// forward slashes before it goes in.
QString withApplicationFolder(QString path)
{
    return path.replace(QLatin1String(appToken), QDir::fromNativeSeparators(UvoMainWindow::applicationFolder()));
}

void showStatus(UvoMainWindow *window, const QString &text)
{
    if (!text.isEmpty())
        window->statusBar()->showMessage(text, 10000);
}

} // namespace

QUrl helpLinkUrl(const QString &link)
{
    if (link.contains(QLatin1String(appToken))) {
        QString path = link;
        if (path.startsWith(QLatin1String("file:///")))
            path.remove(0, 8);
        return QUrl::fromLocalFile(withApplicationFolder(path));
    }
    return QUrl(link, QUrl::TolerantMode);
}

void openLink(const QString &link)
{
    const QUrl url = helpLinkUrl(link);
    if (url.isValid() && !url.isEmpty())
        QDesktopServices::openUrl(url);
}

bool helpFileExists(const QString &path)
{
    return QFileInfo::exists(withApplicationFolder(path));
}

QUrl makerPageUrl(const QString &path)
{
    const QString site = QSettings().value(QStringLiteral("makerWebSite")).toString().trimmed();
    QUrl url(site, QUrl::StrictMode);
    // The host test catches a setting that parses as https but names no server. Each refusal gives
    // the empty URL that the menu commands test for.
    if (site.isEmpty() || !url.isValid() || url.scheme().toLower() != QLatin1String("https") || url.host().isEmpty())
        return QUrl();
    // Only the server part of the setting survives: a site ending in "/shop?x=1" and the path
    // "/newsletter.php" give the server followed by "/newsletter.php".
    url.setPath(path);
    url.setQuery(QString());
    url.setFragment(QString());
    return url;
}

void UvoMainWindow::helpReadFile()
{
    suspendFocusIn();
    openLink(QStringLiteral("file:///%APP%/mirl.chm"));
}

void UvoMainWindow::helpReadPDF()
{
    suspendFocusIn();
    openLink(QStringLiteral("file:///%APP%/zerk_manl.pdf"));
}

void UvoMainWindow::helpReadWhatsNew()
{
    suspendFocusIn();
    openLink(QStringLiteral("file:///%APP%/zerk_whatsnew.pdf"));
}

void UvoMainWindow::helpReadQuickRef()
{
    suspendFocusIn();
    openLink(QStringLiteral("file:///%APP%/zerk_quick.pdf"));
}

void UvoMainWindow::helpRegisterRederuNews()
{
    suspendFocusIn();
    const QUrl url = makerPageUrl(QStringLiteral("/newsletter.php"));
    if (url.isEmpty())
        showStatus(this, tr("No web site is set."));
    else
        QDesktopServices::openUrl(url);
}

void UvoMainWindow::helpRegisterEmailTutes()
{
    suspendFocusIn();
    const QUrl url = makerPageUrl(QStringLiteral("/emailtutes.php"));
    if (url.isEmpty())
        showStatus(this, tr("No web site is set."));
    else
        QDesktopServices::openUrl(url);
}

void UvoMainWindow::helpCheckForUpdates()
{
    // The automatic check is on unless switched off, in the menu as in the
    // checker.
    QSettings settings;
    settings.beginGroup(QStringLiteral("Updates"));
    // A missing value reads as true, so the first use of the command stores false. Later uses flip
    // the stored value, and the menu tick is then set from it rather than from its own state.
    const bool on = !settings.value(QStringLiteral("CheckForUpdates"), true).toBool();
    settings.setValue(QStringLiteral("CheckForUpdates"), on);
    settings.sync();
    if (checkUpdatesAct)
        checkUpdatesAct->setChecked(on);
}

void UvoMainWindow::checkForUpdates(bool forceCheck)
{
    const UvoUpdateChecker::Status status = updateChecker.check(forceCheck);
    // A request that was sent stays silent here; any other status shows its text, if it has one,
    // for ten seconds.
    if (status != UvoUpdateChecker::Status::Sent)
        showStatus(this, UvoUpdateChecker::statusText(status));
}

void UvoMainWindow::about()
{
    UvoAboutDialog dialog(nullptr);
    dialog.exec();
}

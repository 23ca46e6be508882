#pragma once
// The help files beside the program and the maker's web pages. "%APP%" in
// a link stands for the program's folder; such links name local files and
// open as file URLs. Web pages need the setting "makerWebSite" (an https
// address, no default).
#include <QString>
#include <QUrl>

// The URL a help link opens: a local file for "%APP%" links (with or
// without a leading "file:///"), else the link as a URL.
QUrl helpLinkUrl(const QString &link);
// Opens the link through the desktop's handler.
void openLink(const QString &link);
// True when the file named by the link ("%APP%" replaced) exists.
bool helpFileExists(const QString &path);
// The maker's page at the path on the "makerWebSite"; empty without a site
// or when the site is not https.
QUrl makerPageUrl(const QString &path);

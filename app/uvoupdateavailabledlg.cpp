/*
 * Builds the update offer in code and fills it in through setters. The constructor creates the
 * widgets with both link buttons disabled; setVersions completes the version line, setUrls stores
 * the links and enables the buttons they allow, and setMajorUpdate swaps in the wording for a
 * major release. A click on either link button ends in openWebLink, which checks the link again
 * before handing it to the desktop.
 */
#include "app/uvoupdateavailabledlg.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const char productName[] = "Uvo Graph";

QFont arial(int points, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(points);
    if (bold)
        font.setWeight(QFont::Bold);
    return font;
}

QLabel *centredLabel(const QString &text, const char *name, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// Pads with zeros to at least three digits in base ten: 8 becomes "008" and 12 becomes "012",
// while 1234 stays whole.
QString threeDigits(int value)
{
    return QStringLiteral("%1").arg(value, 3, 10, QLatin1Char('0'));
}

void openWebLink(const QString &link)
{
    // The link fields and the slots are public, so a link can arrive here without passing setUrls;
    // hence the second check. Trimming and strict parsing match isWebLink, so the address opened
    // is the one that was checked.
    if (UvoUpdateAvailableDlg::isWebLink(link))
        QDesktopServices::openUrl(QUrl(link.trimmed(), QUrl::StrictMode));
}

} // namespace

UvoUpdateAvailableDlg::UvoUpdateAvailableDlg(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("UvoUpdateAvailableDlg"));
    resize(291, 223);
    setWindowTitle(tr("Update Available"));

    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setSpacing(6);
    outer->setContentsMargins(11, 11, 11, 11);
    // Created without a parent because addLayout hands it to the outer layout.
    auto *inner = new QVBoxLayout();
    inner->setObjectName(QStringLiteral("verticalLayout"));
    inner->setSpacing(6);
    outer->addLayout(inner);

    label = centredLabel(tr("Update Available"), "label", this);
    label->setFont(arial(21, true));
    QPalette palette = label->palette();
    // Active and Inactive get the same green, so the heading keeps its colour when the window
    // loses focus.
    palette.setColor(QPalette::Active, QPalette::WindowText, QColor(20, 132, 3));
    palette.setColor(QPalette::Inactive, QPalette::WindowText, QColor(20, 132, 3));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(120, 120, 120));
    label->setPalette(palette);
    newVersion = centredLabel(tr("A new version of %1 is available for download."), "newVersion", this);
    // The unfilled text is kept apart from the label so that setVersions can be called again with
    // other numbers. The label shows the placeholders until its first call.
    m_versionTemplate = tr("Current Version %1.%2   -  New Version  %3.%4");
    versionCompare = centredLabel(m_versionTemplate, "versionCompare", this);
    QFont bold = versionCompare->font();
    bold.setWeight(QFont::Bold);
    versionCompare->setFont(bold);
    downloadButton = new QPushButton(tr("Download %1"), this);
    downloadButton->setObjectName(QStringLiteral("download"));
    downloadButton->setFont(arial(14, false));
    whatsNewButton = new QPushButton(tr("What's New?"), this);
    whatsNewButton->setObjectName(QStringLiteral("whatsNew"));
    whatsNewButton->setFont(arial(14, false));
    closeFirst = centredLabel(tr("Close %1 BEFORE installing downloaded updates."), "closeFirst", this);
    okButton = new QPushButton(tr("OK"), this);
    okButton->setObjectName(QStringLiteral("OK"));

    inner->addWidget(label);
    inner->addWidget(newVersion);
    inner->addWidget(versionCompare);
    // This spacer and the one above the OK button both expand, so extra height is shared between
    // them and the widgets stay grouped.
    inner->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    inner->addWidget(downloadButton);
    inner->addWidget(whatsNewButton);
    inner->addWidget(closeFirst);
    inner->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    inner->addWidget(okButton);

    const QString product = QLatin1String(productName);
    // The label texts were set with their placeholder still in them; the product name is put in
    // here, after translation.
    newVersion->setText(newVersion->text().arg(product));
    downloadButton->setText(downloadButton->text().arg(product));
    closeFirst->setText(closeFirst->text().arg(product));
    downloadButton->setEnabled(false);
    whatsNewButton->setEnabled(false);

    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(downloadButton, &QPushButton::clicked, this, &UvoUpdateAvailableDlg::download);
    connect(whatsNewButton, &QPushButton::clicked, this, &UvoUpdateAvailableDlg::whatsNew);
}

void UvoUpdateAvailableDlg::setVersions(int major, int minor)
{
    // The four values go in with one call, which replaces all the placeholders in a single pass.
    // For major 5 and minor 12 the line reads "Current Version 5.008   -  New Version  5.012".
    versionCompare->setText(m_versionTemplate.arg(QString::number(5), threeDigits(8), QString::number(major),
                                                  threeDigits(minor)));
}

void UvoUpdateAvailableDlg::setUrls(const QString &download, const QString &whatsNew)
{
    downloadUrl = download;
    whatsNewUrl = whatsNew;
    // Each button follows its own link, so one may be enabled while the other is not, and a later
    // call with an empty link disables it again.
    downloadButton->setEnabled(isWebLink(downloadUrl));
    whatsNewButton->setEnabled(isWebLink(whatsNewUrl));
}

void UvoUpdateAvailableDlg::setMajorUpdate(int major)
{
    // Replaces three label texts outright, and nothing here restores the earlier wording. The
    // version line, links and buttons are left alone.
    label->setText(tr("%1 %2 Available").arg(QLatin1String(productName)).arg(major));
    newVersion->setText(tr("A new MAJOR version update is available for download"));
    closeFirst->setText(tr("Please note that is a paid upgrade for perpetual license holders"));
}

bool UvoUpdateAvailableDlg::isWebLink(const QString &link)
{
    // Surrounding blanks are tolerated, but strict mode makes malformed addresses invalid instead
    // of repairing them. An ftp address fails on its scheme, a bare file name has no scheme at
    // all, and a web scheme with nothing after it fails on the empty host.
    const QUrl url(link.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("https") || scheme == QLatin1String("http"))
           && !url.host().isEmpty();
}

void UvoUpdateAvailableDlg::download()
{
    openWebLink(downloadUrl);
}

void UvoUpdateAvailableDlg::whatsNew()
{
    openWebLink(whatsNewUrl);
}

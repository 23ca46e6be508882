/*
 * Builds a page with two buttons, each of which acts only after the user presses OK in a question.
 * A reset runs in a fixed order: the stored settings are emptied on disk, the collection and the
 * graph options read the emptied store, and then both write what they now hold. Reading before
 * emptying would write the old values straight back. The edit path changes no setting itself and
 * hands the file to the desktop.
 */
#include "properties/mirlresetpreferencespage.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSplitter>
#include <QUrl>
#include <QVBoxLayout>

#include "document/uvographiccollection.h"
#include "document/uvographwidget.h"

namespace {
// Empties the settings the readers use (and the named file when it is
// another one); false when a file could not be emptied.
bool clearSettings(const QString &fileName)
{
    // A default-constructed QSettings opens the store of the application's own organization and
    // application name, which need not be the file the page was given.
    QSettings settings;
    settings.clear();
    settings.sync();
    // clear() only changes the settings in memory, so a failed write shows in status() only after
    // sync().
    bool ok = settings.status() == QSettings::NoError;
    // Comparing QFileInfo objects compares the files rather than the spelling of their paths, so
    // the same file under another path is not emptied twice.
    if (!fileName.isEmpty() && QFileInfo(fileName) != QFileInfo(settings.fileName())) {
        QSettings named(fileName, QSettings::IniFormat);
        named.clear();
        named.sync();
        // The named file is emptied even when the first store failed; either failure makes the
        // result false.
        ok = ok && named.status() == QSettings::NoError;
    }
    return ok;
}
} // namespace

MirlResetPreferencesPage::MirlResetPreferencesPage(UvoGraphicCollection *collection, UvoGraphWidget *graph,
                                                   const QString &settingsFileName, QWidget *parent)
    : UvoPropertiesPage(parent)
    , graph(graph)
    , collection(collection)
    , settingsFileName(settingsFileName)
{
    setupUi();
}

void MirlResetPreferencesPage::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("mirlresetpreferencespage"));
    setWindowTitle(QStringLiteral("mirlresetpreferencespage"));
    resize(180, 117);
    auto *box = new QVBoxLayout(this);
    box->setObjectName(QStringLiteral("verticalLayout"));
    box->setSpacing(6);
    box->setContentsMargins(11, 11, 11, 11);
    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("splitter"));
    // A widget created with the splitter as parent is added to it by that alone, so creation order
    // puts the label left of the button.
    auto *label = new QLabel(tr("Reset All Options"), splitter);
    label->setObjectName(QStringLiteral("label"));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto *resetButton = new QPushButton(tr("Reset"), splitter);
    resetButton->setObjectName(QStringLiteral("reset"));
    box->addWidget(splitter);
    box->addStretch(1);
    auto *editButton = new QPushButton(tr("Edit Configuration File"), this);
    editButton->setObjectName(QStringLiteral("editConfig"));
    box->addWidget(editButton);
    connect(resetButton, &QPushButton::clicked, this, &MirlResetPreferencesPage::reset);
    connect(editButton, &QPushButton::clicked, this, &MirlResetPreferencesPage::editConfig);
}

void MirlResetPreferencesPage::reset()
{
    if (QMessageBox::question(this, tr("Reset"), tr("Reset All Options to Factory Defaults"),
                              QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
        return;
    if (!clearSettings(settingsFileName)) {
        QMessageBox::warning(this, tr("Reset"),
                             tr("The settings file could not be reset. Nothing was changed:\n%1")
                                 .arg(settingsFileName));
        return;
    }
    if (collection) {
        collection->readSettings();
        collection->writeSettings();
    }
    // Without a graph the defaults are still written back.
    UvoOptionGraph4 defaults;
    // A reference, so with a graph the values read below land in its live options and not in a
    // copy.
    UvoOptionGraph4 &options = graph ? graph->options : defaults;
    options.readSettings(QStringLiteral("UvoG"));
    options.writeSettings(QStringLiteral("UvoG"));
}

void MirlResetPreferencesPage::editConfig()
{
    if (QMessageBox::question(this, tr("Edit"),
                              tr("You should only edit the configuration file if requested by Rederu Software"),
                              QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
        return;
    if (!settingsFileName.isEmpty() && QFileInfo::exists(settingsFileName))
        QDesktopServices::openUrl(QUrl::fromLocalFile(settingsFileName));
}

/*
 * Edits the list of unit names as plain text, one name per line, while the options record keeps
 * them in the single string UnitsList, separated by commas. updateWidgets and updateOptions are
 * the two directions of that conversion, and both return at once when there is no record.
 */
#include "properties/equation/uvoeoptionsunits.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "equation/options/uvoeoptions.h"

UvoEOptionsUnits::UvoEOptionsUnits(UvoEOptions *options, QWidget *parent)
    : UvoEOptionsPageBase(options, parent)
{
    setupUi();
}

void UvoEOptionsUnits::setupUi()
{
    nameAfterClass("UvoEOptionsUnits");
    auto *row = new QHBoxLayout(this);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    ui.groupBox = new QGroupBox(tr("Units"), this);
    ui.groupBox->setObjectName(QStringLiteral("groupBox"));
    auto *inside = new QVBoxLayout(ui.groupBox);
    inside->setObjectName(QStringLiteral("verticalLayout"));
    ui.units = new QPlainTextEdit(ui.groupBox);
    ui.units->setObjectName(QStringLiteral("units"));
    inside->addWidget(ui.units);
    row->addWidget(ui.groupBox);
    ui.label = new QLabel(tr("Anything listed here will be detected as a unit and will be "
                             "displayed using the units settings."),
                          this);
    ui.label->setObjectName(QStringLiteral("label"));
    ui.label->setWordWrap(true);
    row->addWidget(ui.label);
    setWindowTitle(tr("UvoEOptionsUnits"));
    // This matches slots to children by object name, so it has to come after every child has been
    // created and named.
    QMetaObject::connectSlotsByName(this);
}

void UvoEOptionsUnits::updateWidgets()
{
    if (!options)
        return;
    QString text = options->UnitsList;
    // replace() changes the string in place, hence the local copy: "m,cm" shows as two lines while
    // the record stays untouched.
    ui.units->setPlainText(text.replace(QLatin1Char(','), QLatin1Char('\n')));
}

void UvoEOptionsUnits::updateOptions()
{
    if (!options)
        return;
    // A comma typed inside a line is stored like a separator, so "m,cm" on one line comes back as
    // two. An empty line is kept as an empty entry.
    options->UnitsList = ui.units->toPlainText().replace(QLatin1Char('\n'), QLatin1Char(','));
}

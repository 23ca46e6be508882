/*
 * Edits the record's shortcut list as plain text. Two static string converters do the work:
 * updateWidgets() runs the stored list through linesFromList(), and updateOptions() runs the
 * edited text through listFromLines(). Since update() stores and then loads, a typed tab comes
 * back as » and blank lines disappear.
 */
#include "properties/equation/uvoeoptionsmacrospage.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QStringList>
#include <QVBoxLayout>

#include "equation/options/uvoeoptions.h"

namespace {
constexpr QChar PairMark(0x00bb); // »
}

QString UvoEOptionsMacrosPage::linesFromList(const QString &macroList)
{
    QString text = macroList;
    // Only the position of a "%" tells a pair separator from the end of a pair: "a%b%c%d" becomes
    // "a»b" and "c»d".
    bool odd = true;
    for (QChar &c : text) {
        if (c != QLatin1Char('%'))
            continue;
        c = odd ? PairMark : QChar(u'\n');
        odd = !odd;
    }
    return text;
}

QString UvoEOptionsMacrosPage::listFromLines(const QString &lines)
{
    QStringList parts;
    const QStringList all = lines.split(QLatin1Char('\n'));
    for (QString line : all) {
        // Done before the blank test, so that a line holding nothing but "%" is skipped too.
        line.remove(QLatin1Char('%'));
        if (line.trimmed().isEmpty())
            continue;
        // Only the first separator splits; "a»b»c" gives the shortcut "a" and the expansion "b»c".
        int split = -1;
        for (int i = 0; i < line.size(); ++i) {
            if (line.at(i) == PairMark || line.at(i) == QLatin1Char('\t')) {
                split = i;
                break;
            }
        }
        if (split < 0) {
            // The empty part keeps the alternation intact: the lines "a" and "b»c" give "a%%b%c",
            // not "a%b%c".
            parts << line << QString();
        } else {
            parts << line.left(split) << line.mid(split + 1);
        }
    }
    QString list = parts.join(QLatin1Char('%'));
    // A last pair with an empty expansion leaves a "%" at the end. It goes as well, and "a" still
    // loads as the shortcut "a".
    while (list.endsWith(QLatin1Char('%')))
        list.chop(1);
    return list;
}

UvoEOptionsMacrosPage::UvoEOptionsMacrosPage(UvoEOptions *options, QWidget *parent)
    : UvoEOptionsPageBase(options, parent)
{
    setupUi();
}

void UvoEOptionsMacrosPage::setupUi()
{
    nameAfterClass("UvoEOptionsMacrosPage");
    auto *page = new QVBoxLayout(this);
    page->setObjectName(QStringLiteral("verticalLayout_2"));
    ui.groupBox = new QGroupBox(tr("Shortcuts"), this);
    ui.groupBox->setObjectName(QStringLiteral("groupBox"));
    auto *inside = new QVBoxLayout(ui.groupBox);
    inside->setObjectName(QStringLiteral("verticalLayout"));
    ui.plainTextEdit = new QPlainTextEdit(ui.groupBox);
    ui.plainTextEdit->setObjectName(QStringLiteral("plainTextEdit"));
    inside->addWidget(ui.plainTextEdit);
    page->addWidget(ui.groupBox);
    setWindowTitle(tr("UvoEOptionsMacrosPage"));
    QMetaObject::connectSlotsByName(this);
}

void UvoEOptionsMacrosPage::updateWidgets()
{
    if (!options)
        return;
    ui.plainTextEdit->setPlainText(linesFromList(options->MacroList));
}

void UvoEOptionsMacrosPage::updateOptions()
{
    if (!options)
        return;
    options->MacroList = listFromLines(ui.plainTextEdit->toPlainText());
}

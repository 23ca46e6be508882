/*
 * Builds three entry dialogs: a bracketed column of boxes, a bracketed grid and a two-column table
 * of function pieces. Each constructor runs setupUi, which creates the line edits, lays them out
 * and appends them to the lists in ui in the order the accessors count on. The accessors turn a
 * row, a row and column, or a piece number into a list index and return the box itself, so a
 * caller can read or fill it directly. The tab order is chained last, once the button box exists.
 */
#include "properties/equation/uvoecellwizards.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "properties/equation/wizardform.h"

using namespace UvoWizardForm;

namespace {

// Turns a bad index into null, since QList::at itself demands an index within the list.
QLineEdit *at(const QList<QLineEdit *> &list, int i)
{
    return i >= 0 && i < list.size() ? list.at(i) : nullptr;
}

// Chains the boxes in list order, then the button box.
void chainTabOrder(const QList<QLineEdit *> &boxes, QWidget *last)
{
    // Starts at 1 because each step links a box to the one before it. setTabOrder places the
    // second widget right after the first, so the pairs have to run from front to back.
    for (int i = 1; i < boxes.size(); ++i)
        QWidget::setTabOrder(boxes.at(i - 1), boxes.at(i));
    if (!boxes.isEmpty())
        QWidget::setTabOrder(boxes.last(), last);
}

// Row and column are joined without a separator, so names stay distinct only while both are single
// digits: row 1, column 11 and row 11, column 1 would both give c111.
QString cellName(int r, int c)
{
    return QStringLiteral("c%1%2").arg(r).arg(c);
}

} // namespace

// ------------------------------------------------------------ column vector

UvoEColumnVectorWizard::UvoEColumnVectorWizard(QWidget *parent) : QDialog(parent)
{
    setupUi();
}

QLineEdit *UvoEColumnVectorWizard::entry(int r) const
{
    return at(ui.cells, r);
}

void UvoEColumnVectorWizard::setupUi()
{
    QVBoxLayout *outer = begin(this, "UvoEColumnVectorWizard", 238, 290);
    QBoxLayout *line = row();
    ui.label = label(this, "label", tr("("), 150);
    line->addWidget(ui.label);
    QBoxLayout *entries = column();
    entries->addItem(verticalSpacer());
    for (int r = 0; r < Rows; ++r) {
        QLineEdit *cell = box(this, "", 50);
        cell->setObjectName(cellName(r, 0));
        entries->addWidget(cell);
        ui.cells.append(cell);
    }
    line->addLayout(entries);
    ui.label_2 = label(this, "label_2", tr(")"), 150);
    line->addWidget(ui.label_2);
    outer->addLayout(line);
    ui.buttonBox = finish(this, outer);

    setWindowTitle(tr("Column Vector"));
    chainTabOrder(ui.cells, ui.buttonBox);
}

// ------------------------------------------------------------------- matrix

UvoEMatrixWizard::UvoEMatrixWizard(QWidget *parent) : QDialog(parent)
{
    setupUi();
}

QLineEdit *UvoEMatrixWizard::entry(int r, int c) const
{
    // The column needs its own check because the flat index can hide the error: row 0, column 8
    // would give 8, the box of row 1, column 0.
    if (r < 0 || r >= Rows || c < 0 || c >= Columns)
        return nullptr;
    // Row 2, column 3 gives 2 * 8 + 3 = 19.
    return at(ui.cells, r * Columns + c);
}

void UvoEMatrixWizard::setupUi()
{
    QVBoxLayout *outer = begin(this, "UvoEMatrixWizard", 632, 300);
    QBoxLayout *line = row();
    ui.label = label(this, "label", tr("["), 150);
    line->addWidget(ui.label);
    QBoxLayout *middle = column();
    middle->addItem(verticalSpacer());
    auto *grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(6);
    for (int r = 0; r < Rows; ++r) {
        for (int c = 0; c < Columns; ++c) {
            QLineEdit *cell = box(this, "", 50);
            cell->setObjectName(cellName(r, c));
            grid->addWidget(cell, r, c);
            ui.cells.append(cell);
        }
    }
    middle->addLayout(grid);
    middle->addItem(verticalSpacer());
    line->addLayout(middle);
    ui.label_2 = label(this, "label_2", tr("]"), 150);
    line->addWidget(ui.label_2);
    outer->addLayout(line);
    ui.buttonBox = finish(this, outer);

    setWindowTitle(tr("Matrix"));
    chainTabOrder(ui.cells, ui.buttonBox);
}

// -------------------------------------------------------- piecewise function

UvoEPDFWizard::UvoEPDFWizard(QWidget *parent) : QDialog(parent)
{
    setupUi();
}

QLineEdit *UvoEPDFWizard::function(int i) const
{
    return at(ui.functions, i);
}

QLineEdit *UvoEPDFWizard::domain(int i) const
{
    return at(ui.domains, i);
}

void UvoEPDFWizard::setupUi()
{
    QVBoxLayout *outer = begin(this, "UvoEPDFWizard", 334, 198);
    auto *grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(6);
    ui.label = label(this, "label", tr("Functions"));
    grid->addWidget(ui.label, 0, 0);
    ui.label_2 = label(this, "label_2", tr("Domains"));
    grid->addWidget(ui.label_2, 0, 1);
    // The accessors need functions and domains in separate lists, so this one interleaves them as
    // f1, f1_2, f2, f2_2 and Tab crosses a row before moving down.
    QList<QLineEdit *> order;
    for (int i = 0; i < Pieces; ++i) {
        QLineEdit *f = box(this, "");
        f->setObjectName(QStringLiteral("f%1").arg(i + 1));
        QLineEdit *d = box(this, "");
        d->setObjectName(QStringLiteral("f%1_2").arg(i + 1));
        // Row 0 holds the headings, so piece i sits in grid row i + 1.
        grid->addWidget(f, i + 1, 0);
        grid->addWidget(d, i + 1, 1);
        ui.functions.append(f);
        ui.domains.append(d);
        order << f << d;
    }
    outer->addLayout(grid);
    outer->addItem(verticalSpacer());
    ui.buttonBox = finish(this, outer);

    setWindowTitle(tr("Piecewise Defined Function"));
    chainTabOrder(order, ui.buttonBox);
}

#include "annotations/fragments.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

#include "foundation/numbertext.h"
#include "foundation/undefinedvalues.h"

namespace {

QString field(const UvoWizardFields &fields, const char *name)
{
    return fields.value(QLatin1String(name));
}

// What a stacked grid writes for a box left empty inside the filled block:
// an empty pair, which the equation engine stacks as a blank place of one
// line, so that the entries after it keep their rows and columns.
const QLatin1String EmptyEntry("()");
// What a stacked grid of one row puts below each of its entries: a pair
// holding the no-width hard space "!!", a row without height or ink. The
// engine stacks only columns of two or more entries, and an entry left on
// its own keeps its own brackets (or, as " (2) ", becomes an equation
// number), so a single row is written as entries over this empty row.
const QLatin1String NoRow("(!!)");

// The filled block of a grid: the rows and columns from the first to the
// last that hold a box with text. Empty when every box is empty.
struct FilledBlock
{
    int top = -1, bottom = -1, left = -1, right = -1;
    bool isEmpty() const { return top < 0; }
};

FilledBlock filledBlock(const QList<QStringList> &cells)
{
    FilledBlock block;
    for (int r = 0; r < cells.size(); ++r) {
        for (int c = 0; c < cells.at(r).size(); ++c) {
            if (cells.at(r).at(c).isEmpty())
                continue;
            if (block.isEmpty()) {
                block.top = block.bottom = r;
                block.left = block.right = c;
            }
            block.top = std::min(block.top, r);
            block.bottom = std::max(block.bottom, r);
            block.left = std::min(block.left, c);
            block.right = std::max(block.right, c);
        }
    }
    return block;
}

// The columns of the filled block, left to right, each written from the
// top row down and followed by two blanks: the entries as "(" + text + ")"
// joined by the separator, an empty box inside the block as EmptyEntry,
// and, when the block is one row high, NoRow below each entry. Nothing
// when every box is empty.
QString gridColumns(const QList<QStringList> &cells, QChar separator)
{
    const FilledBlock block = filledBlock(cells);
    if (block.isEmpty())
        return QString();
    QString text;
    for (int c = block.left; c <= block.right; ++c) {
        QString column;
        for (int r = block.top; r <= block.bottom; ++r) {
            const QString value = cells.at(r).value(c);
            if (r > block.top)
                column += separator;
            column += value.isEmpty() ? QString(EmptyEntry) : listItem(value, separator, false);
        }
        if (block.top == block.bottom)
            column += separator + QString(NoRow);
        text += column + QStringLiteral("  ");
    }
    return text;
}

// "name(lower,upper)": the operators written with their two bounds.
QString boundedFragment(QLatin1String name, const QString &lower, const QString &upper)
{
    return QString(name) + QLatin1Char('(') + lower + QLatin1Char(',') + upper + QLatin1Char(')');
}

} // namespace

QChar listSeparatorFor(const QLocale &locale)
{
    return locale.decimalPoint() == QLatin1String(".") ? QLatin1Char(',') : QLatin1Char(';');
}

QString listItem(const QString &value, QChar separator, bool addSeparator)
{
    if (value.isEmpty())
        return QString();
    QString item;
    if (addSeparator)
        item += separator;
    return item + QLatin1Char('(') + value + QLatin1Char(')');
}

QString rootFragment(const QString &root, const QString &subject)
{
    return QLatin1Char('(') + root + QStringLiteral(")root(") + subject + QLatin1Char(')');
}

QString limitFragment(const QString &variable, const QString &limit)
{
    return QStringLiteral("lim(") + variable + QStringLiteral("->") + limit + QLatin1Char(')');
}

QString integralFragment(const QString &lower, const QString &upper)
{
    return boundedFragment(QLatin1String("int"), lower, upper);
}

QString boundsFragment(const QString &subject, const QString &lower, const QString &upper)
{
    return QLatin1Char('[') + subject + QLatin1Char(']') + lower + QLatin1Char(',') + upper;
}

QString derivativeAtPointFragment(const QString &function, const QString &point)
{
    return QStringLiteral("d/dx ") + function + QStringLiteral(" @(") + point + QLatin1Char(')');
}

QString sumFragment(const QString &lower, const QString &upper)
{
    return boundedFragment(QLatin1String("sigma"), lower, upper);
}

QString productFragment(const QString &lower, const QString &upper)
{
    return boundedFragment(QLatin1String("product"), lower, upper);
}

QString columnVectorFragment(const QStringList &rows, QChar separator)
{
    QList<QStringList> cells;
    for (const QString &row : rows)
        cells << QStringList{row};
    return QLatin1Char('(') + gridColumns(cells, separator) + QLatin1Char(')');
}

QString piecewiseFragment(const QStringList &functions, const QStringList &domains, QChar separator)
{
    // Two columns, the functions and their domains, one row for each piece.
    QList<QStringList> cells;
    for (int k = 0; k < std::max(functions.size(), domains.size()); ++k)
        cells << QStringList{functions.value(k), domains.value(k)};
    return QStringLiteral("{  ") + gridColumns(cells, separator) + QLatin1Char('#');
}

QString matrixFragment(const QList<QStringList> &cells, QChar separator)
{
    return QLatin1Char('[') + gridColumns(cells, separator) + QLatin1Char(']');
}

QString wizardFragment(UvoEquationWizard wizard, const UvoWizardFields &fields, QChar separator)
{
    switch (wizard) {
    case UvoEquationWizard::Root:
        return rootFragment(field(fields, "root"), field(fields, "subject"));
    case UvoEquationWizard::Limit:
        return limitFragment(field(fields, "variable"), field(fields, "limit"));
    case UvoEquationWizard::Integral:
        return integralFragment(field(fields, "lower"), field(fields, "upper"));
    case UvoEquationWizard::Bounds:
        return boundsFragment(field(fields, "subject"), field(fields, "lower"), field(fields, "upper"));
    case UvoEquationWizard::DerivativeAtPoint:
        return derivativeAtPointFragment(field(fields, "function"), field(fields, "point"));
    case UvoEquationWizard::Sum:
        return sumFragment(field(fields, "lower"), field(fields, "upper"));
    case UvoEquationWizard::Product:
        return productFragment(field(fields, "lower"), field(fields, "upper"));
    case UvoEquationWizard::ColumnVector: {
        QStringList rows;
        for (int r = 0; r < 7; ++r)
            rows << fields.value(QStringLiteral("c") + QString::number(r) + QLatin1Char('0'));
        return columnVectorFragment(rows, separator);
    }
    case UvoEquationWizard::Matrix: {
        QList<QStringList> cells;
        for (int r = 0; r < 7; ++r) {
            QStringList row;
            for (int c = 0; c < 8; ++c)
                row << fields.value(QStringLiteral("c%1%2").arg(r).arg(c));
            cells << row;
        }
        return matrixFragment(cells, separator);
    }
    case UvoEquationWizard::Piecewise: {
        QStringList functions, domains;
        for (int k = 1; k <= 5; ++k) {
            functions << fields.value(QStringLiteral("f%1").arg(k));
            domains << fields.value(QStringLiteral("f%1_2").arg(k));
        }
        return piecewiseFragment(functions, domains, separator);
    }
    case UvoEquationWizard::Scientific:
        break;
    }
    return QString();
}

bool scientificFragment(const QString &selected, const QString &mantissa, const QString &exponent,
                        const QString &decimal, QString *result)
{
    if (!mantissa.isEmpty() || !exponent.isEmpty()) {
        *result = mantissa + QLatin1Char('E') + exponent;
        return true;
    }
    if (decimal.isEmpty()) {
        *result = QStringLiteral("1.2E5");
        return true;
    }
    const double v = textToNumber(decimal, true);
    if (v == UvoFailedStep || !std::isfinite(v))
        return false;
    if (v == 0.0) {
        *result = selected;
        return true;
    }
    // The logarithm of the magnitude; the sign is written in front.
    const double magnitude = std::fabs(v);
    int e = int(std::floor(std::log10(magnitude)));
    double m = magnitude / std::exp(std::log(10.0) * e);
    // Keep 1 <= m < 10 through rounding of the logarithm and of the text.
    if (m >= 10.0) {
        m /= 10.0;
        ++e;
    } else if (m < 1.0) {
        m *= 10.0;
        --e;
    }
    if (std::fabs(std::round(m * 1e6) / 1e6) >= 10.0) {
        m /= 10.0;
        ++e;
    }
    *result = (v < 0 ? QStringLiteral("-") : QString()) + formatNumber(m, -1) + QLatin1Char('E')
              + formatNumber(e, -1);
    return true;
}

double increasedFontSize(double s)
{
    if (s < 12)
        return s + 1;
    if (s < 36)
        return s + 2;
    if (s < 48)
        return s + 12;
    return s + 24;
}

double decreasedFontSize(double s)
{
    if (s < 1)
        return s;
    if (s < 14)
        return s - 1;
    if (s < 36)
        return s - 2;
    if (s < 48)
        return s - 4;
    if (s < 72)
        return s - 12;
    return s - 24;
}

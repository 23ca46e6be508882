#pragma once
// The number an exact form of a label stands for, worked out apart from the
// program: "(12sr(2)sr(3))/27", "-1sr(2)pi", "(-pi)/2", "2e", "(4)/3", with
// the minus of any locale. Long double, so that a form can be held against
// a double to its last digits.
#include <QRegularExpression>
#include <QString>

#include <cmath>

// False for a text that is no exact form (a decimal such as "0.697224").
inline bool exactFormValue(QString text, long double *value)
{
    text.replace(QChar(0x2212), QLatin1Char('-'));
    static const QRegularExpression form(
        QStringLiteral("^(\\()?(-)?(\\d*)((?:sr\\(\\d+\\))*)(pi)?(e)?(?:\\)/(\\d+))?$"));
    const QRegularExpressionMatch m = form.match(text);
    // A bracket comes with a denominator and a denominator with a bracket;
    // a lone "-" or an empty text is no number.
    if (!m.hasMatch() || m.captured(1).isEmpty() != m.captured(7).isEmpty())
        return false;
    const bool factor = !m.captured(4).isEmpty() || !m.captured(5).isEmpty() || !m.captured(6).isEmpty();
    if (m.captured(3).isEmpty() && !factor)
        return false;
    long double v = m.captured(3).isEmpty() ? 1.0L : (long double)(m.captured(3).toLongLong());
    if (!m.captured(2).isEmpty())
        v = -v;
    static const QRegularExpression root(QStringLiteral("sr\\((\\d+)\\)"));
    for (QRegularExpressionMatchIterator it = root.globalMatch(m.captured(4)); it.hasNext();)
        v *= std::sqrt((long double)(it.next().captured(1).toLongLong()));
    if (!m.captured(5).isEmpty())
        v *= 3.141592653589793238462643383279502884L;
    if (!m.captured(6).isEmpty())
        v *= 2.718281828459045235360287471352662498L;
    if (!m.captured(7).isEmpty())
        v /= (long double)(m.captured(7).toLongLong());
    *value = v;
    return true;
}

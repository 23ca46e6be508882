#pragma once
// Tests in the locales whose numbers differ: formatNumber writes -1.5 in
// English, -1,5 in German and −1,5 (with the minus sign U+2212) in Swedish.
#include <QLocale>
#include <QString>
#include <QTest>

// The default locale while it lives: numbers are written and read in it.
class DefaultLocale
{
public:
    explicit DefaultLocale(const QString &name) { QLocale::setDefault(QLocale(name)); }
    ~DefaultLocale() { QLocale::setDefault(m_previous); }
    DefaultLocale(const DefaultLocale &) = delete;
    DefaultLocale &operator=(const DefaultLocale &) = delete;

private:
    QLocale m_previous;
};

// One row each for English, German and Swedish, in the column "locale".
inline void addLocaleRows()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("English") << QStringLiteral("en_US");
    QTest::newRow("German") << QStringLiteral("de_DE");
    QTest::newRow("Swedish") << QStringLiteral("sv_SE");
}

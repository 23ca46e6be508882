// Automatic equation detection: word scores and the ranges underlined.
#include "annotations/uvoaeequationdetector.h"
#include "common/uvotest.h"

#include <QSettings>

using Ranges = QList<QPair<int, int>>;

// Checks the equation detector at three levels: the score of a single word, the ranges found in a
// whole text, and the macro names read from the settings. The first two are table driven, each
// _data slot feeding the slot of the same name, with a new detector for each row. The settings are
// state shared by the whole run, so the group in question is cleared at the start and again after
// the test that writes to it.
class TestAEDetector : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void wordScores_data();
    void wordScores();
    void ranges_data();
    void ranges();
    void shortcutNamesFromSettings();
};

void TestAEDetector::initTestCase()
{
    QSettings().remove(QStringLiteral("Default Equation Options"));
}

void TestAEDetector::wordScores_data()
{
    // Most scores are written as products to keep the separate factors visible: "is" expects
    // 0.999999 * 0.8 * 0.8, or 0.63999936.
    QTest::addColumn<QString>("word");
    QTest::addColumn<double>("score");
    QTest::newRow("x") << "x" << 1.386;
    QTest::newRow("2x+1") << "2x+1" << 0.999999 * 2 * 1.1 * 2 * 2;
    QTest::newRow("sin(x)") << "sin(x)" << 2.42;
    QTest::newRow("is") << "is" << 0.999999 * 0.8 * 0.8;
    QTest::newRow("the") << "the" << 0.999999 * 1.1 * 0.8;
    QTest::newRow("Let") << "Let" << 0.999999 * 0.8 * 0.8;
    QTest::newRow("AB") << "AB" << 1.26;
    QTest::newRow("ABC") << "ABC" << 1.26;
    QTest::newRow("LHS") << "LHS" << 0.999999 * 0.8 * 0.8 * 0.8;
    QTest::newRow("a") << "a" << 1.26 * 0.793650793;
    QTest::newRow("quoted") << "\"two words\"" << 1.0;
    QTest::newRow("element") << "element" << 1.0;
    QTest::newRow("logic") << "p_and" << 0.999999 * 0.8 * 4.0;
}

void TestAEDetector::wordScores()
{
    QFETCH(QString, word);
    QFETCH(double, score);
    UvoAEEquationDetector d;
    // Compares within a small tolerance because the products are rounded, and prints the actual
    // score to 12 digits on failure.
    QVERIFY2(qAbs(d.wordScore(word) - score) < 1e-9,
             qPrintable(QString::number(d.wordScore(word), 'g', 12)));
}

void TestAEDetector::ranges_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Ranges>("expected");
    // A range is a start and a length that includes the blank after the word. The last word counts
    // one too, so {4, 2} reaches one past the end of this text.
    QTest::newRow("a + b") << "a + b" << Ranges{{0, 2}, {2, 2}, {4, 2}};
    // The a after Let is left out, although a alone is marked in the next row.
    QTest::newRow("Let a = 2") << "Let a = 2" << Ranges{{6, 2}, {8, 2}};
    QTest::newRow("single a") << "a" << Ranges{{0, 2}};
    QTest::newRow("plain words") << "is the" << Ranges{};
    // The second blank yields a range of its own, {2, 1}.
    QTest::newRow("double blank") << "x  y" << Ranges{{0, 2}, {2, 1}, {3, 2}};
    // The quoted phrase stays one range despite its inner blank: 9 characters and the blank after
    // it make 10.
    QTest::newRow("quoted phrase between maths")
        << "x \"for all\" y" << Ranges{{0, 2}, {2, 10}, {12, 2}};
    QTest::newRow("odd quote protects the rest") << "x \"a b" << Ranges{{0, 2}, {2, 6}};
    QTest::newRow("empty") << "" << Ranges{};
}

void TestAEDetector::ranges()
{
    QFETCH(QString, text);
    QFETCH(Ranges, expected);
    UvoAEEquationDetector d;
    QCOMPARE(d.findEquationRanges(text), expected);
}

void TestAEDetector::shortcutNamesFromSettings()
{
    // Relies on the group being empty: these three names are what an unset list gives.
    QCOMPARE(storedMacroNames(), QStringList({QStringLiteral("qf"), QStringLiteral("pv7"),
                                              QStringLiteral("pv20")}));
    QSettings().setValue(QStringLiteral("Default Equation Options/MacroList"),
                         QStringLiteral("zz%1%%%ww%2"));
    const QStringList names = storedMacroNames();
    QCOMPARE(names, QStringList({QStringLiteral("zz"), QStringLiteral("ww")}));
    UvoAEEquationDetector d;
    d.macroNames = names;
    // Only the full name zz becomes x; the single w is not the name ww and stays.
    QCOMPARE(d.reduceKeywords(QStringLiteral("zzw")), QStringLiteral("xw"));
    // A failed comparison above returns before this line; the clearing in initTestCase covers the
    // next run.
    QSettings().remove(QStringLiteral("Default Equation Options"));
}

UVO_TEST_MAIN(TestAEDetector)
#include "tst_aedetector.moc"

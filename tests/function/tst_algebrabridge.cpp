#include "common/uvotest.h"
#include "function/uvoalgebrabridge.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QTemporaryDir>

// The algebra bridge against the real Mathomatic program, and against small
// scripted stand-ins for the ways a child process can misbehave.
class TestAlgebraBridge : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // Writes an executable shell script and returns its path.
    QString script(const QString &name, const QByteArray &body)
    {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return QString();
        f.write("#!/bin/sh\n" + body);
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

private slots:
    void bracketsAndSides_data();
    void bracketsAndSides();
    void textRewrites();
    void vocabulary_data();
    void vocabulary();
    void refusedBeforeSending();
    void solveAndSimplify();
    void fractionDenominator();
    void complexToCartesian();
    void complexToCartesianKeepsPi();
    void solveForY();
    void missingOrDeadProgram();
    void silentProgramTimesOut();
    void silentProgramIsLeftAloneUntilRetry();
    void missingProgramIsNotStartedPerCall();
    void answersAreRemembered();
    void failedSquareIsReported();
};

void TestAlgebraBridge::bracketsAndSides_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("relation");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::newRow("equation") << "y=x^2" << 1 << "y" << "x^2";
    QTest::newRow("no relation") << "x+1" << -1 << "x+1" << "";
    QTest::newRow("greater or equal typed") << "y>=x" << 1 << "y" << "x";
    QTest::newRow("less or equal typed") << "x^2<=4" << 3 << "x^2" << "4";
    QTest::newRow("greater or equal sign") << QString("y\u2265x") << 1 << "y" << "x";
    QTest::newRow("equals before less") << "x<2=y" << 3 << "x<2" << "y";
    QTest::newRow("less") << "abs(z-3)<2" << 8 << "abs(z-3)" << "2";
}

void TestAlgebraBridge::bracketsAndSides()
{
    QFETCH(QString, text);
    QFETCH(int, relation);
    QFETCH(QString, left);
    QFETCH(QString, right);
    QCOMPARE(UvoAlgebraBridge::relationPosition(text), relation);
    QCOMPARE(UvoAlgebraBridge::leftSide(text), left);
    QCOMPARE(UvoAlgebraBridge::rightSide(text), right);
}

void TestAlgebraBridge::textRewrites()
{
    const QString t = "(a(b))";
    QCOMPARE(UvoAlgebraBridge::matchingBracket(t, 0), 5);
    QCOMPARE(UvoAlgebraBridge::matchingBracket(t, 5), 0);
    QCOMPARE(UvoAlgebraBridge::matchingBracket(t, 1), -1);
    QCOMPARE(UvoAlgebraBridge::matchingBracket("((x)", 0), -1);
    QCOMPARE(UvoAlgebraBridge::matchingBracket(t, 17), -1);

    QString exponent, base;
    QVERIFY(!UvoAlgebraBridge::splitPower("y", exponent, base));
    QCOMPARE(exponent, QString("1"));
    QCOMPARE(base, QString("y"));
    QVERIFY(UvoAlgebraBridge::splitPower("(y-1)^(2)", exponent, base));
    QCOMPARE(base, QString("y-1"));
    QCOMPARE(exponent, QString("2"));
    QVERIFY(UvoAlgebraBridge::splitPower("y^2", exponent, base));
    QCOMPARE(base, QString("y"));
    QCOMPARE(exponent, QString("2"));

    QString s = "sqrt(sqrt(x)+1)";
    UvoAlgebraBridge::sqrtToPower(s);
    QCOMPARE(s, QString("((x)^0.5+1)^0.5"));
    s = "sqrt(x+sqrt(2";
    UvoAlgebraBridge::sqrtToPower(s); // unmatched: left as it is, no endless loop
    QCOMPARE(s, QString("sqrt(x+sqrt(2"));

    QString d;
    QVERIFY(UvoAlgebraBridge::stripOuterBrackets("((x+1)/(x-1))", d));
    QCOMPARE(d, QString("(x-1)"));
    QVERIFY(!UvoAlgebraBridge::stripOuterBrackets("(x+1)/x", d));
    QVERIFY(!UvoAlgebraBridge::stripOuterBrackets("(x+1)*(x-1)", d));
    // A slash inside the numerator is not the fraction's.
    QVERIFY(UvoAlgebraBridge::stripOuterBrackets("(x-pi/2)/(cos(x))", d));
    QCOMPARE(d, QString("(cos(x))"));
    QVERIFY(!UvoAlgebraBridge::stripOuterBrackets("(x-pi/2)*(cos(x))", d));

    QCOMPARE(UvoAlgebraBridge::imaginaryUnitToOne("y_imag=pi#*i#+i+sin(i)"),
             QString("y_imag=pi#*1+1+sin(1)"));
}

void TestAlgebraBridge::vocabulary_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("relation") << "x^2+y^2=1" << true;
    QTest::newRow("constants") << "y=pi#*x+e#^(2*i#)" << true;
    QTest::newRow("sign branches") << "y=x^(1/4)*sign0" << true;
    QTest::newRow("functions") << "y=sqrt(x)+sin(x)" << true;
    QTest::newRow("command quit") << "quit" << false;
    QTest::newRow("command read") << "read x" << false;
    QTest::newRow("command set") << "set display2d" << false;
    QTest::newRow("second line") << "x\nquit" << false;
    QTest::newRow("unknown name") << "y=foo(x)" << false;
    QTest::newRow("stray hash") << "y=#1" << false;
    QTest::newRow("pi sign") << QString("y=\u03c0x") << false;
    QTest::newRow("greater or equal sign") << QString("y\u2265x") << false;
    QTest::newRow("typed inequality") << "y>x" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("too long") << QString("x+").repeated(1000) + "1" << false;
    QTest::newRow("trailing line feed") << "x^2+y^2=1\n" << false;
    QTest::newRow("factorial") << "y=x!+(x+1)!" << true;
    QTest::newRow("double factorial") << "y=x!!" << true;
    QTest::newRow("leading bang") << "!w*z=0" << false;
    QTest::newRow("bang after a bracket") << "abs(!w*z)=1" << false;
    QTest::newRow("bang after an operator") << "y=x*!ls" << false;
    QTest::newRow("bang after a blank") << "y= !ls" << false;
}

void TestAlgebraBridge::vocabulary()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QCOMPARE(UvoAlgebraBridge::isAcceptedExpression(text), accepted);
}

void TestAlgebraBridge::refusedBeforeSending()
{
    // A text with a character above U+00FF is refused whole, not sent cut
    // short: the bridge does not even try to reach the program.
    UvoAlgebraBridge bridge;
    bridge.setProgram(m_dir.filePath("no-such-program"));
    QString answer;
    QVERIFY(!bridge.run(QString("x+1=\u03c0"), answer, true));
    QCOMPARE(answer, QString("Unrecognized character."));
    QVERIFY(!bridge.run(QString("x+").repeated(1000) + "1", answer, true));
    QCOMPARE(answer, QString("Expression too large."));
    // The bridge's own commands end where the text ends.
    QVERIFY(!bridge.run("clear all\n!ls", answer, true));
    QCOMPARE(answer, QString("Unrecognized character."));
    QVERIFY(!bridge.run("simplify\n", answer, true));
    QCOMPARE(answer, QString("Unrecognized character."));
    QVERIFY(!bridge.run("x+1", answer, true));
    QCOMPARE(answer, QString("Algebra program not available."));
}

void TestAlgebraBridge::solveAndSimplify()
{
    UvoAlgebraBridge bridge;
    QVERIFY(bridge.isAvailable());
    QString answer;
    QVERIFY(!bridge.solve("x^2+y^2=1", "s", answer));
    QVERIFY(bridge.solve("x^2+y^2=1", "y", answer));
    QCOMPARE(answer, QString("y=((1-x^2)^(1/2))*sign"));
    QVERIFY(bridge.solve("((y^2-1)^2-1)^2=x", "y", answer));
    QCOMPARE(answer, QString("y=(((((((x^(1/2))*sign)+1)^(1/2))*sign)+1)^(1/2))*sign"));
    QVERIFY(bridge.solve("x*y=1", "y", answer));
    QCOMPARE(answer, QString("y=1/x"));
    QVERIFY(bridge.simplify("x+x+pi#", answer));
    QCOMPARE(answer, QString("answer=(2*x)+pi#"));
    QVERIFY(bridge.simplify("y=x+x", answer));
    QCOMPARE(answer, QString("y=2*x"));
    // Exponent notation comes back as powers of ten, never as the constant e.
    QVERIFY(bridge.simplify("123456789012345678*x+0.000000000000123*e#", answer));
    QCOMPARE(answer, QString("answer=(1.2345678901235*10^(+17)*x)+(1.23*10^(-13)*e#)"));
    // A lone variable is entered, not solved for.
    QVERIFY(bridge.run("r", answer, true));
    QCOMPARE(answer, QString("answer=r"));
    QVERIFY(!bridge.run("2*", answer, false));
    QVERIFY(!answer.isEmpty());
}

void TestAlgebraBridge::fractionDenominator()
{
    UvoAlgebraBridge bridge;
    QString d;
    QVERIFY(bridge.toFraction("(x+1)/(x^2-1)+1/x", d));
    QCOMPARE(d, QString("(x^2-x)"));
    QVERIFY(!bridge.toFraction("x^2", d));
    QVERIFY(!bridge.toFraction("1/x", d));

    // A text already in the form (numerator)/(denominator) needs no library.
    bridge.setProgram(QString());
    QVERIFY(bridge.toFraction("(x^2)/(x-2)", d));
    QCOMPARE(d, QString("(x-2)"));
    QVERIFY(!bridge.toFraction("(x+1)/(x^2-1)+1/x", d));
}

void TestAlgebraBridge::complexToCartesian()
{
    UvoAlgebraBridge bridge;
    QString result;
    QVERIFY(bridge.complexToCartesian("abs(z-3-4*i)<2", result));
    QCOMPARE(result, QString("(x-(3))^(2)+(y-(4*1))^(2)<4"));
    QVERIFY(bridge.complexToCartesian("9=abs(z+1)", result));
    QCOMPARE(result, QString("81=(x-(-1))^(2)+(y-(0))^(2)"));
    QVERIFY(bridge.complexToCartesian("abs(z-1)>=2", result));
    QCOMPARE(result, QString("(x-(1))^(2)+(y-(0))^(2)>=4"));
    QVERIFY(!bridge.complexToCartesian("abs(x-1)<2", result));
    QVERIFY(!bridge.complexToCartesian("z<2", result));
    QVERIFY(!bridge.complexToCartesian("abs(z-1)", result));
}

void TestAlgebraBridge::complexToCartesianKeepsPi()
{
    // Only the imaginary unit becomes 1: pi stays pi.
    UvoAlgebraBridge bridge;
    QString result;
    QVERIFY(bridge.complexToCartesian("abs(z-pi#*i#)=1", result));
    QVERIFY2(result.contains("(y-(pi#*1))"), qPrintable(result));
    QVERIFY(!result.contains("p1"));
}

void TestAlgebraBridge::solveForY()
{
    UvoAlgebraBridge bridge;
    QString re, im, shiftRe = "unset", shiftIm = "unset", exponent;
    QVERIFY(bridge.solveForY("y^3=8", re, im, shiftRe, shiftIm, exponent));
    QCOMPARE(exponent, QString("3"));
    QCOMPARE(re, QString("y=8"));
    QCOMPARE(im, QString("y=0"));
    QCOMPARE(shiftRe, QString("y=0"));
    QCOMPARE(shiftIm, QString("y=0"));

    QVERIFY(bridge.solveForY("(y-1-i#)^2=4*i#", re, im, shiftRe, shiftIm, exponent));
    QCOMPARE(exponent, QString("2"));
    QCOMPARE(re, QString("y=0"));
    QCOMPARE(im, QString("y=4*1"));
    QCOMPARE(shiftRe, QString("y=1"));
    QCOMPARE(shiftIm, QString("y=1"));

    QVERIFY(!bridge.solveForY(QString("y^2=\u03c0"), re, im, shiftRe, shiftIm, exponent));
}

void TestAlgebraBridge::missingOrDeadProgram()
{
    UvoAlgebraBridge bridge;
    bridge.setProgram(m_dir.filePath("no-such-program"));
    QString answer;
    QVERIFY(!bridge.isAvailable());
    QVERIFY(!bridge.solve("x^2+y^2=1", "y", answer));
    QVERIFY(!bridge.simplify("x+x", answer));

    // A program that answers the set-up and then dies on the first command.
    const QString dying = script("dying.sh",
                                 "read a; echo Success.; read b; echo \"${b#echo }\";"
                                 "read c; echo Success.; read d; echo \"${d#echo }\"; exit 0\n");
    bridge.setProgram(dying, {});
    QVERIFY(!bridge.solve("x^2+y^2=1", "y", answer));
    QString re, im, sre, sim, ex;
    QVERIFY(!bridge.solveForY("y^3=8", re, im, sre, sim, ex));

    // The next call starts a working program afresh.
    bridge.setProgram("mathomatic");
    QVERIFY(bridge.solve("x^2=y", "y", answer));
    QCOMPARE(answer, QString("y=x^2"));
}

void TestAlgebraBridge::silentProgramTimesOut()
{
    UvoAlgebraBridge bridge;
    bridge.setProgram(script("silent.sh", "while read line; do :; done\n"), {});
    bridge.setTimeout(300);
    QString answer;
    QVERIFY(!bridge.run("x+1", answer, true));
    QVERIFY(!answer.isEmpty());
}

void TestAlgebraBridge::silentProgramIsLeftAloneUntilRetry()
{
    // A program that reads every command and never answers; each start is
    // counted in a file.
    const QString starts = m_dir.filePath("silent-starts");
    const QString silent = script("silent-counting.sh",
                                  "echo start >> '" + starts.toUtf8() + "'\nwhile read line; do :; done\n");
    auto startCount = [&]() {
        QFile f(starts);
        return f.open(QIODevice::ReadOnly) ? int(f.readAll().count('\n')) : 0;
    };
    UvoAlgebraBridge bridge;
    bridge.setProgram(silent, {});
    bridge.setTimeout(400);
    bridge.setRetryPause(1500);
    QString answer;
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!bridge.run("x+1", answer, true));
    QVERIFY(timer.elapsed() >= 400);
    QCOMPARE(startCount(), 1);
    QVERIFY(bridge.isPausing());

    // After the time-out every call answers at once, as "not available".
    timer.restart();
    QVERIFY(!bridge.run("x+2", answer, true));
    QCOMPARE(answer, QString("Algebra program not available."));
    QVERIFY(!bridge.solve("x^2+y^2=1", "y", answer));
    QString d;
    QVERIFY(!bridge.toFraction("x+1/x", d));
    QString re, im, sre, sim, ex;
    QVERIFY(!bridge.solveForY("y^3=8", re, im, sre, sim, ex));
    QVERIFY(!bridge.isAvailable());
    QVERIFY2(timer.elapsed() < 200, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(startCount(), 1);

    // After the pause the program is tried again, once.
    QThread::msleep(1600);
    QVERIFY(!bridge.isPausing());
    QVERIFY(!bridge.run("x+3", answer, true));
    QCOMPARE(startCount(), 2);

    // A second failure in a row doubles the pause: no start after the
    // first pause's length.
    QThread::msleep(1600);
    QVERIFY(bridge.isPausing());
    QVERIFY(!bridge.run("x+4", answer, true));
    QCOMPARE(startCount(), 2);
}

void TestAlgebraBridge::missingProgramIsNotStartedPerCall()
{
    // A program that counts its start and stops at once, as a missing or
    // broken installation does: it is not started again on every command.
    const QString starts = m_dir.filePath("quitting-starts");
    const QString quitting = script("quitting.sh", "echo start >> '" + starts.toUtf8() + "'\nexit 1\n");
    auto startCount = [&]() {
        QFile f(starts);
        return f.open(QIODevice::ReadOnly) ? int(f.readAll().count('\n')) : 0;
    };
    UvoAlgebraBridge bridge;
    bridge.setProgram(quitting, {});
    QString answer, d;
    for (int i = 0; i < 10; ++i) {
        QVERIFY(!bridge.solve(QString("x^2+y^2=%1").arg(i + 1), "y", answer));
        QVERIFY(!bridge.toFraction(QString("x+%1/x").arg(i + 1), d));
    }
    QCOMPARE(startCount(), 1);
    QCOMPARE(bridge.lastAnswer(), QString("Algebra program not available."));

    // Choosing the program again ends the pause.
    bridge.setProgram("mathomatic");
    QVERIFY(bridge.solve("x^2=y", "y", answer));
    QCOMPARE(answer, QString("y=x^2"));
}

void TestAlgebraBridge::answersAreRemembered()
{
    // A stand-in that logs the fractions it is asked for and brings every
    // entered text into the fraction (x^3+1)/(x); while the file "down"
    // exists it stops at the first line it reads.
    const QString log = m_dir.filePath("fraction-log");
    const QString down = m_dir.filePath("down");
    const QString fake = script("fraction.sh", R"sh(while IFS= read -r line; do
  [ -e ')sh" + down.toUtf8() + R"sh(' ] && exit 1
  case "$line" in
    "echo "*) echo "${line#echo }" ;;
    set*) echo "Success." ;;
    "clear all") ;;
    fraction) echo "fraction" >> ')sh" + log.toUtf8() + R"sh('; echo "#1: (x^3+1)/(x)" ;;
    *) echo "#1: $line" ;;
  esac
done
)sh");
    auto fractionCount = [&]() {
        QFile f(log);
        return f.open(QIODevice::ReadOnly) ? int(f.readAll().count('\n')) : 0;
    };
    UvoAlgebraBridge bridge;
    bridge.setProgram(fake, {});
    QString d;
    QVERIFY(bridge.toFraction("x^2+1/x", d));
    QCOMPARE(d, QString("(x)"));
    QCOMPARE(fractionCount(), 1);
    d.clear();
    QVERIFY(bridge.toFraction("x^2+1/x", d));
    QCOMPARE(d, QString("(x)"));
    QCOMPARE(fractionCount(), 1);
    QVERIFY(bridge.toFraction("x^2+2/x", d));
    QCOMPARE(fractionCount(), 2);

    // A failure because the program could not be reached is not kept: once
    // the program answers again, so does the bridge.
    bridge.setRetryPause(0);
    QFile(down).open(QIODevice::WriteOnly);
    QVERIFY(!bridge.toFraction("x^2+3/x", d));
    QVERIFY(!bridge.toFraction("x^2+3/x", d));
    QFile::remove(down);
    QVERIFY(bridge.toFraction("x^2+3/x", d));
    QCOMPARE(d, QString("(x)"));
}

void TestAlgebraBridge::failedSquareIsReported()
{
    // A stand-in that solves and takes parts like the library but cannot
    // simplify an expression that is not an equation: the square of the
    // radius fails, and the conversion must fail with it instead of
    // splicing the message into the relation.
    const QString fake = script("nosquare.sh", R"(last=""
while IFS= read -r line; do
  case "$line" in
    "echo "*) echo "${line#echo }" ;;
    set*) echo "Success." ;;
    "clear all") last="" ;;
    "solve z") last="z = 3"; echo "Solve successful:"; echo "#1: z = 3" ;;
    imaginary) echo "#2: z_imag = 0" ;;
    real) echo "#2: z_real = 3" ;;
    simplify)
      case "$last" in
        *=*) echo "#1: $last" ;;
        *) echo "Expression too large." ;;
      esac ;;
    *) last="$line"; echo "#1: $line" ;;
  esac
done
)");
    UvoAlgebraBridge bridge;
    bridge.setProgram(fake, {});
    QString result = "untouched";
    QVERIFY(!bridge.complexToCartesian("abs(z-3)<2", result));
    QCOMPARE(result, QString("untouched"));
}

UVO_TEST_MAIN(TestAlgebraBridge)
#include "tst_algebrabridge.moc"

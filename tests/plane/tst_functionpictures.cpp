// Renders typical teaching graphs onto a real plane to PNG files under the
// build folder's picture directory, for inspection by eye. Each picture is
// also checked to hold curve pixels of every function drawn.
#include <QDir>
#include <QtTest>
#include <functional>

#include "common/uvotest.h"
#include "functionfixture.h"

namespace {

// One row of test data: the equations drawn together on one plane, and the adjustments made for
// them. The rows fill it by position, so reordering the fields changes what every row means. The
// empty defaults let a row leave off whatever it does not need, since calling an empty
// std::function would throw.
struct Graph
{
    QStringList functions;
    std::function<void(UvoOptionPlane5 &)> plane = [](UvoOptionPlane5 &) {};
    // Called after the equation text and pen are set and before compile, so a row can override
    // either.
    std::function<void(UvoFunction5 &)> style = [](UvoFunction5 &) {};
    // Negative means plain curves, because 0 is itself a valid index, as the family row shows.
    int familyConstant = -1; // draw the functions as families of this constant
};

} // namespace

// Lets QTest carry a Graph through its data table, which stores values as QVariant. The macro has
// to stand at global scope, outside the anonymous namespace.
Q_DECLARE_METATYPE(Graph)

class TestFunctionPictures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void render_data();
    void render();

private:
    QDir outputDir;
};

// Qt Test runs this once before any row, and a failure here keeps the rows from running.
void TestFunctionPictures::initTestCase()
{
    outputDir = QDir(QStringLiteral(UVO_TEST_OUTPUT_DIR));
    QVERIFY(outputDir.mkpath(QStringLiteral("functions")));
    // cd fails on a directory that does not exist, so mkpath has to come first. From here on
    // outputDir is the picture directory itself.
    QVERIFY(outputDir.cd(QStringLiteral("functions")));
}

void TestFunctionPictures::render_data()
{
    QTest::addColumn<Graph>("graph");
    auto radians = [](UvoOptionPlane5 &o) {
        o.AngleSystem = 1;
        o.setAxesTrig();
    };
    auto degrees = [](UvoOptionPlane5 &o) {
        o.AngleSystem = 0;
        o.setAxesTrig();
    };
    auto square = [](UvoOptionPlane5 &o) {
        o.setAxesSquare();
    };
    // The row name also becomes the picture's file name, so it must be unique and valid in a file
    // name.
    QTest::newRow("polynomials") << Graph{{"y=x^2-4", "y=x^3-3x", "y=(x-1)(x+2)(x-3)/3", "y=-(x^4)/20+x^2"}};
    QTest::newRow("rational") << Graph{{"y=1/x", "y=2+1/(x-3)", "y=x+1/x", "y=(x^2-1)/(x^2-4)"},
                                       [](UvoOptionPlane5 &) {},
                                       [](UvoFunction5 &f) { f.options.hAsym = true; }};
    QTest::newRow("trig-radians") << Graph{{"y=sin(x)", "y=2cos(x)", "y=tan(x)"}, radians};
    QTest::newRow("trig-degrees") << Graph{{"y=sin(x)", "y=cos(2x)", "y=tan(x)"}, degrees};
    QTest::newRow("polar-roses") << Graph{{"r=8sin(3th)", "r=6cos(2th)", "r=th/60"}, square};
    // The third curve runs out of the view on purpose of its range: x = t/30 reaches 10 at t =
    // 300, while t goes on to 720.
    QTest::newRow("parametric") << Graph{{"x=8cos(t);y=5sin(t)", "x=6sin(2t);y=6sin(3t)", "x=t/30;y=8sin(t);[0,720]"}, square};
    QTest::newRow("implicit") << Graph{{"x^2+4y^2=36", "sin(xy)=0.5", "x^3+y^3=6xy", "y^2=x^3-4x"}, square};
    QTest::newRow("implicit-traced") << Graph{{"x^4+y^4-8xy=40", "sin(x)+sin(y)=1", "cos(xy)=y/5"},
                                              [](UvoOptionPlane5 &o) {
                                                  o.AngleSystem = 1;
                                                  o.setAxesSquare();
                                              }};
    QTest::newRow("inequalities") << Graph{{"y<x^2-3", "y>=2x+1", "y<-x", "sin(xy)<0.5"}, square};
    QTest::newRow("steps") << Graph{{"y=gint(x)", "y=-gint(x/2)+4", "y=sgn(x)-5", "y=x;[-8,-2)"}, square};
    QTest::newRow("slope-field") << Graph{{"y'=x-y", "y'=y/3"}, square};
    // The empty style is spelled out only to reach the fourth field by position.
    QTest::newRow("family") << Graph{{"y=ax^2", "y=x+a"}, square, [](UvoFunction5 &) {}, 0};
    QTest::newRow("points-vectors") << Graph{{"(1,2)+<3,4>+<2,-5>", "p(6,120)", "(-5,-5)", "z^5=32"},
                                              square,
                                              [](UvoFunction5 &f) { f.options.showConstructionLines = true; }};
    QTest::newRow("derivatives") << Graph{{"y=(x^3)/10-x", "y=sqrt(x)+1"},
                                          square,
                                          [](UvoFunction5 &f) {
                                              f.options.showFirstDerivative = true;
                                              f.options.showSecondDerivative = true;
                                          }};
    QTest::newRow("points-mode") << Graph{{"y=(x^2)/5-3", "x=5cos(t);y=5sin(t)"},
                                          square,
                                          [](UvoFunction5 &f) {
                                              f.options.plotAsPoints = true;
                                              f.options.pointStepText = "0.5";
                                          }};
}

void TestFunctionPictures::render()
{
    QFETCH(Graph, graph);
    UvoOptionPlane5 options = viewOptions("-10", "10", "-10", "10");
    // The hook must run before the plane is built from these options.
    graph.plane(options);
    FunctionPlane fp(options);
    fp.drawAll();
    // Marks of all functions are gathered here and painted after the loop, so no later curve
    // covers an earlier one's marks.
    QVector<UvoCurveMark> marks;
    QList<QColor> colours;
    {
        // The inner block ends the painter before the image is saved and its pixels are counted.
        QPainter painter(&fp.image);
        painter.setRenderHint(QPainter::Antialiasing);
        for (int i = 0; i < graph.functions.size(); ++i) {
            UvoFunction5 f(&fp.plane);
            f.options.constants = &fp.constants;
            f.options.equationText = graph.functions[i];
            f.options.setPenColor(UvoOptionFunction4::paletteColor(i));
            f.options.pen.setWidthPoints(1.5);
            graph.style(f);
            f.compile();
            // A failure returns from render at once, so the row then writes no picture.
            QVERIFY2(f.compiled, qPrintable(graph.functions[i]));
            f.replot(0);
            if (graph.familyConstant >= 0) {
                // The function holds a pointer to these same constants, so the index set here
                // reaches drawFamily.
                fp.constants.familyIndex = graph.familyConstant;
                f.drawFamily(&painter, &marks, 0, fp.constants.fadeFactor, fp.constants.graded, 1.0, false);
            } else {
                f.draw(&painter, &marks, 255, f.options.pen.widthPoints(), 1.0, false);
            }
            // Read back after the style hook, so the check below looks for the colour really used.
            // One entry per function keeps the indexes in step with graph.functions.
            colours << f.options.pen.color();
        }
        for (const UvoCurveMark &m : std::as_const(marks))
            m.draw(&painter, 1.0);
    }
    const QString file = outputDir.filePath(QString::fromLatin1(QTest::currentDataTag()) + ".png");
    // Saved before the colour check, so a row that fails there still leaves its picture to look
    // at.
    QVERIFY(fp.image.save(file));
    for (int i = 0; i < colours.size(); ++i)
        QVERIFY2(fp.countHue(colours[i], fp.image.rect()) > 20, qPrintable(graph.functions[i]));
}

UVO_TEST_MAIN(TestFunctionPictures)
#include "tst_functionpictures.moc"

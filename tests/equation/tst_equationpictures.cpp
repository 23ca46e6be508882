// Draws a fixed list of equations into PNG pictures for inspection by eye
// (UVO_TEST_OUTPUT_DIR/equations/<name>.png) and checks that each one paints
// something and keeps its ink near its measured box.
#include "common/uvotest.h"
#include "equation/uvoeengine.h"

#include <QDir>
#include <QImage>
#include <QPainter>

// Each data row is one run of picture(): it lays the text out, measures it on a throwaway image,
// sizes the real picture from that box, paints, scans for dark pixels and saves. Qt Test calls
// initTestCase() once before the rows, so the output folder exists by the time they save. A failed
// check returns from picture() at once, so a row that fails before the save writes no new PNG,
// while the remaining rows still run.
class TestEquationPictures : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // mkpath() creates missing parent folders and also succeeds when the folder is already
        // there, so repeated runs pass.
        QVERIFY(QDir().mkpath(outputDir()));
    }

    void picture_data()
    {
        // The column's name and type must match the QFETCH in picture(). Each row's name becomes a
        // file name, so keep it unique, or one picture overwrites another, and free of slashes.
        QTest::addColumn<QString>("text");
        QTest::newRow("fraction") << "y=(x+1)/(x-1)";
        QTest::newRow("nested-fraction") << "1/(1+1/(1+x))";
        QTest::newRow("power") << "e^(x^2)+x^2+x^(-1/2)";
        QTest::newRow("subscript") << "a\\n+x\\(i+1)";
        QTest::newRow("square-root") << "sr(x^2+1)";
        QTest::newRow("nested-roots") << "sr(1+sr(1+sr(x)))";
        QTest::newRow("nth-root") << "(3)root(x+1)+(n)root((a)/(b))";
        QTest::newRow("integral") << "int(0,1) x^2 dx";
        QTest::newRow("integral-fraction") << "int(a,b) (1)/(x^2+1) dx";
        QTest::newRow("sum") << "sum(i=1,n) i^2";
        QTest::newRow("product") << "product(k=1,n) k";
        QTest::newRow("limit") << "lim(x->0+) (sin x)/x";
        QTest::newRow("matrix") << "A=[  (1),(0),(2)  (3),(x^2),(5)  (1/2),(7),(8)  ]";
        QTest::newRow("column-vector") << "v=(1,2,3)";
        QTest::newRow("piecewise") << "f(x)={  (x^2),(x)  (x<0),(x>=0)  #";
        QTest::newRow("brackets-one-line") << "(x) [x] {x} |x|";
        QTest::newRow("brackets-fraction") << "((1)/(x)) [(1)/(x)] {(1)/(x)} |(1)/(x)|";
        QTest::newRow("brackets-every-height")
            << "(x) (1,2) [1,2,3] {1,2,3,4} |1,2,3,4,5| [|1,2,3,4,5,6|]";
        QTest::newRow("typical") << "f(x)=(sr(x^2+1))/(2pi)+al*sin(th x)-x^3";
        QTest::newRow("brackets-nested") << "(((1)/(2)+x)^2 + [(x)/(y)])";
        QTest::newRow("floor") << "[|(x)/(2)|]";
        QTest::newRow("greek") << "al+be=ga*pi*th*SI*OM";
        QTest::newRow("vectors") << "AB + -->(v) + <--(w) + <->(u)";
        QTest::newRow("letter-vectors") << "r=2i+3j-k";
        QTest::newRow("accents") << "x^^+y:+z::+a_";
        QTest::newRow("relations") << "x>=2 and x<=5 x<>3 a~~b x->y";
        QTest::newRow("inverse-function") << "sin-1(x)+cos x";
        QTest::newRow("box-so-bar") << "box(x+1) so(y) @(z)";
        QTest::newRow("sum-of-squares") << "sigma(i=1,n) i^2=(n(n+1)(2n+1))/6";
        QTest::newRow("brackets-meeting") << "(a+b)(a-b) (x+1)dx sr(sr(x))";
        QTest::newRow("binomial") << "(x+y)^n=sigma(k=0,n) (n/k) x^k y^(n-k)";
        QTest::newRow("matrix-on-axis") << "A=[  (1),(3)  (2),(4)  ]";
        QTest::newRow("compound-fractions") << "(a/b)/c = a/(b/c) = ((a/b)+1)/(c/d)";
        QTest::newRow("quadratic-formula") << "x=(-b+-sr(b^2-4ac))/(2a)";
        QTest::newRow("tall-brackets") << "(((1)/(2))/((3)/(4))) |((a)/(b))/((c)/(d))|";
        QTest::newRow("vector-arrows") << "-->(v)+-->(AB)+a+b";
        QTest::newRow("inverse-sine") << "sin-1(1/2)=30`";
    }

    void picture()
    {
        QFETCH(QString, text);
        UvoEOptions options(0);
        // Set before the first use, since the same options serve the layout, the measuring and the
        // painting.
        options.Font.setPointSize(24);
        UvoEEngine engine;
        engine.setEquationText(text, options);

        // Measuring needs an active painter but no room to draw. Both images have the default
        // resolution, so sizes taken here hold for the real picture.
        QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
        QPainter measure(&probe);
        const UvoEBox box = engine.sizeUnchecked(&measure, &options);
        measure.end();
        QVERIFY(box.width > 0);
        QVERIFY(box.height > 0);

        const int margin = 30;
        QImage image(box.width + 2 * margin, box.height + 2 * margin,
                     QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        // The engine is given a baseline, not a top edge: a box 40 high with descent 10 puts it at
        // 30 + 40 - 10 = 60, ten pixels above the box's bottom.
        const int baseline = margin + box.height - box.descent;
        engine.paint(&painter, margin, baseline, &options);
        // Ink stays near the measured box (some marks, such as the integral
        // sign and the limits of sums, are placed slightly outside it).
        QRect ink;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // On white (255), black counts as ink from roughly 37% coverage, so faint
                // anti-aliased edges don't widen the rectangle.
                if (qGray(image.pixel(x, y)) < 160)
                    ink |= QRect(x, y, 1, 1);
            }
        }
        const QRect measured(margin, margin, box.width, box.height);
        QVERIFY(!ink.isEmpty());
        const int slack = 6;
        // A box 100 wide allows ink in columns 24 to 135. The slack must stay below the margin, or
        // overshoot would be clipped by the image's edge and go unnoticed.
        QVERIFY2(measured.adjusted(-slack, -slack, slack, slack).contains(ink),
                 qPrintable(QStringLiteral("ink %1,%2 %3x%4 outside box %5x%6")
                                .arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())
                                .arg(box.width).arg(box.height)));
        // The measured box, for comparison with the ink.
        painter.setPen(QColor(255, 0, 0, 60));
        painter.setBrush(Qt::NoBrush);
        // Drawn after the scan so the frame is never counted as ink.
        painter.drawRect(margin, margin, box.width, box.height);
        painter.end();
        const QString file = outputDir() + QStringLiteral("/") + QString::fromLatin1(QTest::currentDataTag())
            + QStringLiteral(".png");
        // The format follows from the .png suffix.
        QVERIFY(image.save(file));
    }

private:
    static QString outputDir()
    {
        return QStringLiteral(UVO_TEST_OUTPUT_DIR) + QStringLiteral("/equations");
    }
};

UVO_TEST_MAIN(TestEquationPictures)
#include "tst_equationpictures.moc"

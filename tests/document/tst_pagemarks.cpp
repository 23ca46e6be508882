// Dotted joins between functions whose domains meet, and which curve marks
// are drawn with joining on and off.
#include "common/recordingdevice.h"
#include "common/uvotest.h"
#include "document/pagefixture.h"
#include "document/pagemarks.h"

#include <QPainter>

// Tests curve marks in two separate stages: computing the dotted joins from a page's functions,
// then painting hand-made marks onto a recording device. The data rows drive the first stage; the
// second needs no page, and counts the shapes that reach the paint engine.
class TestPageMarks : public QObject
{
    Q_OBJECT
private slots:
    void joinsWhereDomainsMeet_data();
    void joinsWhereDomainsMeet();
    void drawnOnlyWhenJoining();
};

void TestPageMarks::joinsWhereDomainsMeet_data()
{
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("marks");
    QTest::newRow("meeting") << "y=2-x;[1,2]" << 1;
    // The first curve ends at x = 1 and this one starts at 1.1, so the gap of 0.1 must give no
    // join.
    QTest::newRow("apart") << "y=2-x;[1.1,2]" << 0;
}

void TestPageMarks::joinsWhereDomainsMeet()
{
    QFETCH(QString, second);
    QFETCH(int, marks);
    PageFixture page;
    page.setTexts({"y=x+1;[0,1]", second});
    const QVector<UvoCurveMark> joins = UvoPageMarks::computeJumpMarks(page.view());
    QCOMPARE(joins.size(), marks);
    // first() needs a non-empty vector, so the row without joins ends here.
    if (marks == 0)
        return;
    const UvoCurveMark &m = joins.first();
    QCOMPARE(m.kind, int(UvoCurveMark::Segment));
    QCOMPARE(m.pen.style(), Qt::DotLine);
    QCOMPARE(m.pen.color(), QColor(128, 128, 128));
    // From f's end (1, 2) to g's start (1, 1).
    const UvoPoint a = page.plane.worldToScreen(UvoPoint(1, 2));
    const UvoPoint b = page.plane.worldToScreen(UvoPoint(1, 1));
    // Mark ends are in screen coordinates, hence the tolerance of half a pixel.
    QVERIFY((m.from - a).length() < 0.5);
    QVERIFY((m.to - b).length() < 0.5);
}

void TestPageMarks::drawnOnlyWhenJoining()
{
    UvoCurveMark join;
    join.kind = UvoCurveMark::Segment;
    join.from = UvoPoint(10, 10);
    join.to = UvoPoint(50, 10);
    UvoCurveMark segment = join;
    segment.from = UvoPoint(10, 30);
    segment.to = UvoPoint(50, 30);
    UvoCurveMark circle;
    circle.kind = UvoCurveMark::FilledCircle;
    circle.from = UvoPoint(80, 80);
    circle.size = 3;
    for (bool joining : {true, false}) {
        RecordingDevice device(200, 200);
        QPainter painter(&device);
        UvoPageMarks::drawCurveMarks(&painter, 1.0, joining, {join}, {segment, circle});
        painter.end();
        // Lines and polylines are summed, so either form of a segment counts. Joining gives join +
        // segment = 2; without it both are left out, but the circle stays.
        QCOMPARE(device.engine.lines.size() + device.engine.polylines.size(), joining ? 2 : 0);
        QCOMPARE(device.engine.ellipses.size(), 1);
    }
}

UVO_TEST_MAIN(TestPageMarks)
#include "tst_pagemarks.moc"

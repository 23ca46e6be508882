/*
 * Checks how a set of five named constants keeps its values, animates one of them and is stored in
 * documents. Most tests step the animation by calling animateTimer directly, so their results do
 * not depend on real time. Animation and family selection exclude each other, and stopping puts
 * the animated constant back to its base. The later tests write bytes to a buffer and read them
 * back, where the global documentGeneration decides which of the three read methods takes anything
 * from the stream.
 */
#include "common/uvotest.h"
#include "foundation/programstate.h"
#include "foundation/recordstream.h"
#include "function/uvoconstantset.h"

#include <QBuffer>
#include <QDataStream>
#include <QLocale>
#include <QSignalSpy>

class TstConstantSet : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QLocale::setDefault(QLocale::c());
        // documentGeneration is global and two tests lower it. Qt Test calls init before each test
        // function, so without this a later test would read its record under the wrong generation.
        documentGeneration = 5;
    }

    void construction();
    void rangeAndText();
    void toggleStartsAndStops();
    void toggleOutsideRangeOnlyClearsSelection();
    void familySelectionStopsAnimation();
    void speeds();
    void bouncingSequence();
    void jumpingSequence();
    void timerDrivesSteps();
    void copyValues();
    void recordRoundTrip();
    void recordWithFieldsOutOfBounds();
    void truncatedRecordLeavesFields();
    void generationFourRaw();
    void generationThreeSkipped();
};

void TstConstantSet::construction()
{
    UvoConstantSet set;
    const char *names[] = {"a", "b", "c", "d", "m"};
    for (int i = 0; i < 5; ++i) {
        const UvoConstant *c = set.constant(i);
        QVERIFY(c);
        QCOMPARE(c->name(), QLatin1String(names[i]));
        QCOMPARE(c->value, 1.0);
        QCOMPARE(c->delta(), 1.0);
        QCOMPARE(c->base, 1.0);
        QVERIFY(c->substitutable);
        QVERIFY(!c->isUsed());
        QCOMPARE(c->owner, &set);
    }
    QVERIFY(!set.constant(5));
    QVERIFY(!set.constant(-1));
    QCOMPARE(set.timer().timerType(), Qt::PreciseTimer);
    QVERIFY(!set.running);
    QCOMPARE(set.speed, 4);
    QCOMPARE(set.range, 5);

    set.constant(4)->value = 7.5;
    // Lookup by letter ignores case, and a letter that has no constant yields 1.0 instead of
    // failing.
    QCOMPARE(set.constantValue(QLatin1Char('m')), 7.5);
    QCOMPARE(set.constantValue(QLatin1Char('M')), 7.5);
    QCOMPARE(set.constantValue(QLatin1Char('x')), 1.0);
    const UvoConstantValues &values = set;
    QCOMPARE(values.constantValue(QLatin1Char('a')), 1.0);
}

void TstConstantSet::rangeAndText()
{
    UvoConstantSet set;
    UvoConstant *b = set.constant(1);
    b->setDelta(0.5);
    b->base = 2.0;
    // The ends are base minus and plus range times delta. With the default range of 5 that is 2 -
    // 5 * 0.5 = -0.5 and 2 + 5 * 0.5 = 4.5.
    QCOMPARE(b->minimum(), -0.5);
    QCOMPARE(b->maximum(), 4.5);
    QCOMPARE(set.selectedRangeText(), QStringLiteral("No Constant Selected"));
    set.toggleAnimation(1);
    QCOMPARE(set.selectedRangeText(), QStringLiteral("b [-0.5 , 4.5 ] "));
    // The text follows the latest selection. Choosing d ends the animation of b, and d still has
    // base 1 and delta 1, so its ends are -4 and 6.
    set.setFamilyConstant(3);
    QCOMPARE(set.selectedRangeText(), QStringLiteral("d [-4 , 6 ] "));

    const UvoConstant loose(QStringLiteral("a"));
    QCOMPARE(loose.minimum(), 0.0);
    QCOMPARE(loose.maximum(), 0.0);
}

void TstConstantSet::toggleStartsAndStops()
{
    UvoConstantSet set;
    UvoConstant *b = set.constant(1);
    b->base = 3.0;
    b->value = 3.0;
    set.toggleAnimation(1);
    QVERIFY(set.running);
    QCOMPARE(set.animatedIndex, 1);
    QVERIFY(set.timer().isActive());
    QCOMPARE(set.timer().interval(), 250);
    // Each step adds delta, so two steps take b from 3 to 5. The active timer cannot add steps of
    // its own, since its ticks need an event loop and this test runs none.
    set.animateTimer();
    set.animateTimer();
    QCOMPARE(b->value, 5.0);

    // Another constant takes over; the first goes back to its base.
    set.toggleAnimation(0);
    QCOMPARE(set.animatedIndex, 0);
    QCOMPARE(b->value, 3.0);
    set.animateTimer();
    QCOMPARE(set.constant(0)->value, 2.0);

    set.toggleAnimation(0);
    QVERIFY(!set.running);
    QCOMPARE(set.animatedIndex, -1);
    QVERIFY(!set.timer().isActive());
    QCOMPARE(set.constant(0)->value, 1.0);
}

void TstConstantSet::toggleOutsideRangeOnlyClearsSelection()
{
    UvoConstantSet set;
    set.animatedIndex = 3; // as read from a document, not running
    // An index without a constant selects nothing: the old index goes to -1 and no timer starts.
    set.toggleAnimation(7);
    QCOMPARE(set.animatedIndex, -1);
    QVERIFY(!set.running);
    QVERIFY(!set.timer().isActive());
    set.animateTimer(); // no animated constant: nothing to step
    for (int i = 0; i < 5; ++i)
        QCOMPARE(set.constant(i)->value, 1.0);
}

void TstConstantSet::familySelectionStopsAnimation()
{
    UvoConstantSet set;
    set.toggleAnimation(0);
    set.animateTimer();
    QCOMPARE(set.constant(0)->value, 2.0);
    set.setFamilyConstant(2);
    QCOMPARE(set.familyIndex, 2);
    QCOMPARE(set.animatedIndex, -1);
    QVERIFY(!set.running);
    QVERIFY(!set.timer().isActive());
    QCOMPARE(set.constant(0)->value, 1.0);

    set.toggleAnimation(4); // starting an animation clears the family
    QCOMPARE(set.familyIndex, -1);
    set.toggleAnimation(4);

    set.setFamilyConstant(2);
    set.setFamilyConstant(2); // the same again clears it
    QCOMPARE(set.familyIndex, -1);
    set.setFamilyConstant(1);
    set.setFamilyConstant(-3);
    QCOMPARE(set.familyIndex, -1);
}

void TstConstantSet::speeds()
{
    // Milliseconds, indexed by speed. Speeds 0 and 9 lie outside 1 to 8 and fall back to 250, the
    // same interval as the default speed 4.
    const int expected[] = {250, 750, 500, 375, 250, 175, 100, 50, 25, 250};
    for (int speed = 0; speed <= 9; ++speed)
        QCOMPARE(UvoConstantSet::intervalForSpeed(speed), expected[speed]);

    UvoConstantSet set;
    set.setSpeed(8);
    QVERIFY(!set.timer().isActive()); // idle: only stored
    set.toggleAnimation(2);
    QCOMPARE(set.timer().interval(), 25);
    // While running, a new speed changes the interval without stopping the timer. The 9 is stored
    // as given, although its interval is the fallback.
    set.setSpeed(9);
    QVERIFY(set.timer().isActive());
    QCOMPARE(set.timer().interval(), 250);
    QCOMPARE(set.speed, 9);
}

// With base 10, delta 2 and range 5 the ends are 20 and 0. The value climbs 5 steps to 20, falls
// 10 steps to 0 and climbs again, without repeating an end. One cycle takes 20 steps, so 22 reach
// into the second.
void TstConstantSet::bouncingSequence()
{
    UvoConstantSet set;
    UvoConstant *c = set.constant(2);
    c->base = 10.0;
    c->setDelta(2.0);
    set.toggleAnimation(2);
    QList<double> values;
    for (int i = 0; i < 22; ++i) {
        set.animateTimer();
        values << c->value;
    }
    const QList<double> expected{12, 14, 16, 18, 20, 18, 16, 14, 12, 10, 8,
                                 6,  4,  2,  0,  2,  4,  6,  8,  10, 12, 14};
    QCOMPARE(values, expected);
}

// Without bounce the value jumps from the upper end to the lower one and goes on climbing. Range 1
// and delta 0.5 around base 5 give the ends 5.5 and 4.5, so a cycle has three steps and six steps
// show it twice.
void TstConstantSet::jumpingSequence()
{
    UvoConstantSet set;
    set.bounce = false;
    set.range = 1;
    UvoConstant *d = set.constant(3);
    d->base = 5.0;
    d->setDelta(0.5);
    set.toggleAnimation(3);
    QList<double> values;
    for (int i = 0; i < 6; ++i) {
        set.animateTimer();
        values << d->value;
    }
    QCOMPARE(values, (QList<double>{5.5, 4.5, 5.0, 5.5, 4.5, 5.0}));
}

void TstConstantSet::timerDrivesSteps()
{
    UvoConstantSet set;
    QSignalSpy ticks(&set, &UvoConstantSet::animateTick);
    set.setSpeed(8);
    set.toggleAnimation(1);
    // wait runs the event loop until the signal arrives or 2 seconds pass. At speed 8 the first
    // tick is due after 25 ms, which leaves ample room on a slow machine.
    QVERIFY(ticks.wait(2000));
    QCOMPARE(ticks.first().at(0).toInt(), 1);
    QVERIFY(set.constant(1)->value != 1.0);
    set.toggleAnimation(1);
    QCOMPARE(set.constant(1)->value, 1.0);
}

// Delta, value, both flags and the owner pointer come from the source, while base and name stay
// with the target. Its base therefore remains 4, not 9, and its owner is one although it lives in
// two.
void TstConstantSet::copyValues()
{
    UvoConstantSet one, two;
    UvoConstant *source = one.constant(0);
    source->setDelta(0.25);
    source->value = 3.0;
    source->base = 9.0;
    source->substitutable = false;
    source->used = true;
    UvoConstant *target = two.constant(1);
    target->base = 4.0;
    target->copyValues(*source);
    QCOMPARE(target->delta(), 0.25);
    QCOMPARE(target->value, 3.0);
    QVERIFY(!target->substitutable);
    QVERIFY(target->isUsed());
    QCOMPARE(target->owner, &one);
    QCOMPARE(target->base, 4.0);
    QCOMPARE(target->name(), QStringLiteral("b"));
}

void TstConstantSet::recordRoundTrip()
{
    UvoConstantSet source;
    for (int i = 0; i < 5; ++i) {
        source.constant(i)->value = i + 0.5;
        source.constant(i)->setDelta(i + 2.0);
        source.constant(i)->base = -i;
        source.constant(i)->used = i % 2;
        source.constant(i)->substitutable = i != 3;
    }
    source.tick = 3;
    source.countingDown = true;
    source.fadeFactor = 0.7;
    source.speed = 6;
    source.range = 8;
    source.bounce = false;
    source.graded = false;
    source.familyIndex = 2;
    source.animatedIndex = -1;

    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        prepareRecordStream(out);
        source.write(out);
        // A string directly behind the record shows later that read consumes exactly what write
        // produced.
        out << QStringLiteral("next");
    }
    {
        // The record starts with its tag and the first constant's tag.
        QDataStream in(bytes);
        prepareRecordStream(in);
        QString tag, constantTag;
        in >> tag >> constantTag;
        QCOMPARE(tag, QStringLiteral("UvoConstantSet"));
        QCOMPARE(constantTag, QStringLiteral("UvoConstant"));
    }

    UvoConstantSet target;
    QDataStream in(bytes);
    prepareRecordStream(in);
    // If either call took bytes under generation 5, the read after them would start inside the
    // record.
    target.readVersion4(in); // other generations read nothing
    target.readVersion3(in);
    target.read(in);
    QString next;
    in >> next;
    QCOMPARE(next, QStringLiteral("next"));
    for (int i = 0; i < 5; ++i) {
        const UvoConstant *c = target.constant(i);
        QCOMPARE(c->value, i + 0.5);
        QCOMPARE(c->delta(), i + 2.0);
        QCOMPARE(c->base, double(-i));
        QCOMPARE(c->isUsed(), bool(i % 2));
        QCOMPARE(c->substitutable, i != 3);
        QCOMPARE(c->name(), source.constant(i)->name());
    }
    QCOMPARE(target.tick, 3);
    QVERIFY(target.countingDown);
    QCOMPARE(target.fadeFactor, 0.7);
    QCOMPARE(target.speed, 6);
    QCOMPARE(target.range, 8);
    QVERIFY(!target.bounce);
    QVERIFY(!target.graded);
    QCOMPARE(target.familyIndex, 2);
    QCOMPARE(target.animatedIndex, -1);
    QVERIFY(!target.running);
    QVERIFY(!target.timer().isActive());
}

void TstConstantSet::recordWithFieldsOutOfBounds()
{
    UvoConstantSet source;
    // After the round trip, indices without a constant are -1, the range of -7 is 0 and the tick,
    // here the largest int, is 1. selectedRangeText and animateTimer can then run without reaching
    // past the five constants.
    source.familyIndex = 12;
    source.animatedIndex = 40000;
    source.range = -7;
    source.tick = 2147483647;
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        prepareRecordStream(out);
        source.write(out);
    }
    UvoConstantSet target;
    QDataStream in(bytes);
    prepareRecordStream(in);
    target.read(in);
    QCOMPARE(target.familyIndex, -1);
    QCOMPARE(target.animatedIndex, -1);
    QCOMPARE(target.selectedRangeText(), QStringLiteral("No Constant Selected"));
    QCOMPARE(target.range, 0);
    QCOMPARE(target.tick, 1);
    target.animateTimer();
}

void TstConstantSet::truncatedRecordLeavesFields()
{
    UvoConstantSet source;
    source.speed = 7;
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        prepareRecordStream(out);
        source.write(out);
    }
    // Losing 12 bytes makes the record end too early. The speed of 7 must then not be taken over:
    // the target keeps its own speed 4 and range 5.
    bytes.chop(12);
    UvoConstantSet target;
    QDataStream in(bytes);
    prepareRecordStream(in);
    target.read(in);
    QCOMPARE(target.speed, 4);
    QCOMPARE(target.range, 5);
}

void TstConstantSet::generationFourRaw()
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setByteOrder(QDataStream::LittleEndian);
        out.setFloatingPointPrecision(QDataStream::DoublePrecision);
        // This layout has no tags: a constant is four doubles, 32 bytes. The leading 99 and 98
        // reach none of the fields checked, the third number is the delta and the fourth the
        // value, so i = 2 gives 2.25 and 20.
        for (int i = 0; i < 5; ++i)
            out << 99.0 << 98.0 << (i + 0.25) << (i * 10.0);
    }
    documentGeneration = 4;
    UvoConstantSet target;
    QDataStream in(bytes);
    prepareRecordStream(in);
    target.read(in); // the current layout is not read for generation 4
    QCOMPARE(in.device()->pos(), 0);
    target.readVersion4(in);
    target.readVersion3(in);
    QVERIFY(in.atEnd());
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(target.constant(i)->delta(), i + 0.25);
        QCOMPARE(target.constant(i)->value, i * 10.0);
        QCOMPARE(target.constant(i)->base, 1.0);
    }
}

void TstConstantSet::generationThreeSkipped()
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setByteOrder(QDataStream::LittleEndian);
        // A constant takes 4 + 2 bytes and then five entries of 1 + 3 + 8 + 1 = 13 bytes, 71 in
        // all, so the marker lies at offset 355.
        for (int i = 0; i < 5; ++i) {
            out << qint32(7);
            out.writeRawData("\x01\x00", 2);
            for (int k = 0; k < 5; ++k) {
                out << quint8(3);
                out.writeRawData("abc", 3);
                out << 4.5;
                out.writeRawData("\x01", 1);
            }
        }
        out << quint8(0xAB); // what follows the constants
    }
    documentGeneration = 3;
    UvoConstantSet target;
    QDataStream in(bytes);
    prepareRecordStream(in);
    // These constants are read only to get past them. Their values are dropped, but the position
    // must come out exact or whatever follows is misread.
    target.readVersion3(in);
    quint8 marker = 0;
    in >> marker;
    QCOMPARE(marker, quint8(0xAB));
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(target.constant(i)->value, 1.0);
        QCOMPARE(target.constant(i)->delta(), 1.0);
    }
}

UVO_TEST_MAIN(TstConstantSet)
#include "tst_constantset.moc"

// The slider constants a, b, c, d and m, their stored form and their
// animation. Their values are read by every evaluation.
#include "function/uvoconstantset.h"

#include "foundation/numbertext.h"
#include "foundation/programstate.h"
#include "foundation/recordstream.h"

#include <QDataStream>

#include <algorithm>

namespace {

// Keeps the five slider constants that evaluation reads, steps one of them on a timer, and moves
// the set to and from a data stream. UvoConstantSet owns the constants, and each points back to it
// because its minimum and maximum depend on the set's shared range. A timer tick moves the step
// count, writes the new value into the animated constant and then emits animateTick, so a receiver
// finds the value already in place. Stopping restores the base value, which needs animatedIndex to
// still name the old constant. Reading follows the global documentGeneration, so that must be set
// beforehand.
const QString ConstantTag = QStringLiteral("UvoConstant");
const QString SetTag = QStringLiteral("UvoConstantSet");

bool isConstantIndex(int index)
{
    return index >= 0 && index < UvoConstantSet::constantCount;
}

} // namespace

UvoConstant::UvoConstant(const QString &name, UvoConstantSet *owner)
    : owner(owner), m_name(name)
{
}

double UvoConstant::minimum() const
{
    // With base 2, delta 0.5 and range 5 this gives 2 - 5 * 0.5 = -0.5, and maximum() gives 4.5. A
    // negative delta makes this the larger of the two.
    return owner ? base - owner->range * m_delta : 0.0;
}

double UvoConstant::maximum() const
{
    return owner ? base + owner->range * m_delta : 0.0;
}

void UvoConstant::copyValues(const UvoConstant &other)
{
    m_delta = other.m_delta;
    value = other.value;
    substitutable = other.substitutable;
    used = other.used;
    owner = other.owner;
}

QDataStream &operator<<(QDataStream &s, const UvoConstant &c)
{
    // The order here must stay the same as in case 5 of the reading operator, since the stream
    // holds no field names.
    s << ConstantTag << c.m_delta << c.value << c.base << c.substitutable << c.used << c.m_name;
    return s;
}

QDataStream &operator>>(QDataStream &s, UvoConstant &c)
{
    switch (documentGeneration) {
    case 5: {
        QString tag;
        s >> tag >> c.m_delta >> c.value >> c.base >> c.substitutable >> c.used >> c.m_name;
        break;
    }
    case 4: {
        double skipped, delta, value;
        // The first two doubles are not kept, but they must be consumed for the next reads to land
        // on delta and value.
        readRawDouble(s, skipped);
        readRawDouble(s, skipped);
        readRawDouble(s, delta);
        readRawDouble(s, value);
        // Reading into locals first means that a record cut short leaves the constant's delta and
        // value as they were.
        if (s.status() == QDataStream::Ok) {
            c.m_delta = delta;
            c.value = value;
        }
        break;
    }
    case 3: {
        qint32 i;
        bool b;
        double d;
        QString text;
        readRawInt32(s, i);
        readRawBool(s, b);
        readRawBool(s, b);
        // Nothing is stored from this record; it is walked field by field so that the stream
        // stands at the next record. The status test ends the walk early on a failed stream.
        for (int k = 0; k < 5 && s.status() == QDataStream::Ok; ++k) {
            readLegacyString(s, text);
            readRawDouble(s, d);
            readRawBool(s, b);
        }
        break;
    }
    default:
        break;
    }
    return s;
}

UvoConstantSet::UvoConstantSet()
{
    static const char *const names[constantCount] = {"a", "b", "c", "d", "m"};
    // The constants get this set as owner but no QObject parent, so the destructor has to delete
    // them itself.
    for (int i = 0; i < constantCount; ++i)
        m_constants[i] = new UvoConstant(QLatin1String(names[i]), this);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &UvoConstantSet::animateTimer);
}

UvoConstantSet::~UvoConstantSet()
{
    m_timer.stop();
    for (UvoConstant *c : m_constants)
        delete c;
}

UvoConstant *UvoConstantSet::constant(int index) const
{
    return isConstantIndex(index) ? m_constants[index] : nullptr;
}

int UvoConstantSet::indexOfLetter(QChar letter)
{
    switch (letter.unicode()) {
    case u'a': case u'A': return 0;
    case u'b': case u'B': return 1;
    case u'c': case u'C': return 2;
    case u'd': case u'D': return 3;
    case u'm': case u'M': return 4;
    default: return -1;
    }
}

UvoConstant *UvoConstantSet::constant(QChar letter) const
{
    return constant(indexOfLetter(letter));
}

double UvoConstantSet::constantValue(QChar letter) const
{
    const int index = indexOfLetter(letter);
    return index >= 0 ? m_constants[index]->value : 1.0;
}

int UvoConstantSet::intervalForSpeed(int speed)
{
    switch (speed) {
    case 1: return 750;
    case 2: return 500;
    case 3: return 375;
    case 4: return 250;
    case 5: return 175;
    case 6: return 100;
    case 7: return 50;
    case 8: return 25;
    default: return 250;
    }
}

void UvoConstantSet::setSpeed(int newSpeed)
{
    speed = newSpeed;
    // An idle timer is left idle: the stored speed then takes effect when startAnimation next asks
    // for the interval.
    if (m_timer.isActive()) {
        m_timer.stop();
        m_timer.start(intervalForSpeed(speed));
    }
}

void UvoConstantSet::stopRunning()
{
    // Leaves running and animatedIndex untouched; the callers set them afterwards. They must call
    // this before changing animatedIndex, or the wrong constant would get its base value back.
    if (running) {
        if (UvoConstant *c = constant(animatedIndex))
            c->value = c->base;
        m_timer.stop();
    }
}

void UvoConstantSet::startAnimation(int index)
{
    stopRunning();
    running = false;
    if (!isConstantIndex(index)) {
        animatedIndex = -1;
        return;
    }
    animatedIndex = index;
    // Tick 0 stands for the base value, so the first timeout already shows a value one delta away
    // from it.
    tick = 0;
    m_timer.start(intervalForSpeed(speed));
    running = true;
}

void UvoConstantSet::toggleAnimation(int index)
{
    if (index != animatedIndex && isConstantIndex(index)) {
        startAnimation(index);
        familyIndex = -1;
        return;
    }
    stopRunning();
    animatedIndex = -1;
    running = false;
}

void UvoConstantSet::setFamilyConstant(int index)
{
    if (index == familyIndex || !isConstantIndex(index)) {
        familyIndex = -1;
        return;
    }
    familyIndex = index;
    stopRunning();
    animatedIndex = -1;
    running = false;
}

QString UvoConstantSet::selectedRangeText() const
{
    // toggleAnimation and setFamilyConstant each clear the other's selection to -1, so the larger
    // index is the chosen one: family -1 and animated 2 give constant 2. With both at -1 the
    // lookup returns null.
    const UvoConstant *c = constant(std::max(familyIndex, animatedIndex));
    if (!c)
        return tr("No Constant Selected");
    return c->name() + QStringLiteral(" [") + formatNumber(c->minimum()) + QStringLiteral(" , ")
           + formatNumber(c->maximum()) + QStringLiteral(" ] ");
}

void UvoConstantSet::animateTimer()
{
    UvoConstant *c = constant(animatedIndex);
    if (!c)
        return;
    tick += countingDown ? -1 : 1;
    c->value = tick * c->delta() + c->base;
    // With range 5 and bounce set, tick runs up to 5, turns, runs down to -5 and turns again.
    if (tick >= range) {
        if (bounce) {
            countingDown = true;
        } else {
            // One step below the lower end, because the next timeout adds 1 before it computes the
            // value: with range 5, tick goes from 5 to -6 here and the next value shown is that of
            // -5.
            tick = -range - 1;
            countingDown = false;
        }
    } else if (tick <= -range) {
        countingDown = false;
    }
    emit animateTick(animatedIndex);
}

void UvoConstantSet::write(QDataStream &s) const
{
    s << SetTag;
    for (const UvoConstant *c : m_constants)
        s << *c;
    s << qint32(tick) << countingDown << fadeFactor << qint32(speed) << qint32(range) << bounce
      << graded << qint32(familyIndex) << qint32(animatedIndex);
}

void UvoConstantSet::read(QDataStream &s)
{
    if (documentGeneration != 5)
        return;
    QString tag;
    s >> tag;
    for (UvoConstant *c : m_constants)
        s >> *c;
    qint32 t = 0, sp = 4, r = 5, family = -1, animated = -1;
    bool down = false, bnc = true, grd = true;
    double fade = 0.5;
    s >> t >> down >> fade >> sp >> r >> bnc >> grd >> family >> animated;
    // The set's own fields were read into locals, so a failed stream leaves them all unchanged.
    if (s.status() != QDataStream::Ok)
        return;
    // A range or step outside what the panel can set is brought back into
    // bounds, so that animation steps cannot overflow.
    range = std::clamp(int(r), 0, maximumRange);
    // The extra step on each side keeps -range - 1, the resting place of tick after a jump back,
    // valid in a stored document.
    tick = std::clamp(int(t), -range - 1, range + 1);
    countingDown = down;
    fadeFactor = fade;
    speed = sp;
    bounce = bnc;
    graded = grd;
    // A selection that names no constant selects none.
    familyIndex = isConstantIndex(family) ? family : -1;
    animatedIndex = isConstantIndex(animated) ? animated : -1;
}

void UvoConstantSet::readVersion4(QDataStream &s)
{
    if (documentGeneration != 4)
        return;
    for (UvoConstant *c : m_constants)
        s >> *c;
}

void UvoConstantSet::readVersion3(QDataStream &s)
{
    if (documentGeneration != 3)
        return;
    for (UvoConstant *c : m_constants)
        s >> *c;
}

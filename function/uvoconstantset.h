#pragma once
// The slider constants and the set of them a page holds.
#include "foundation/constantvalues.h"

#include <QObject>
#include <QString>
#include <QTimer>

class QDataStream;
class UvoConstantSet;

// One slider constant (a, b, c, d or m): its current value, the step of
// animation and family curves, and the base value at the centre of the
// animation range.
class UvoConstant : public QObject
{
    Q_OBJECT
public:
    explicit UvoConstant(const QString &name = QString(), UvoConstantSet *owner = nullptr);
    ~UvoConstant() override = default;

    QString name() const { return m_name; }
    double delta() const { return m_delta; }
    void setDelta(double delta) { m_delta = delta; }
    bool isUsed() const { return used; }

    // base - range * delta and base + range * delta of the owner's range;
    // 0 without an owner.
    double minimum() const;
    double maximum() const;

    // Copies delta, value, substitutable, used and owner; base and name stay.
    virtual void copyValues(const UvoConstant &other);

    double value = 1.0;         // the current value, read by evaluation
    double base = 1.0;          // the value at animation tick 0
    bool substitutable = true;  // equation texts may replace the letter by the value
    bool used = false;          // some function of the page uses the constant
    UvoConstantSet *owner = nullptr;

signals:
    void animationTick();

private:
    friend QDataStream &operator>>(QDataStream &s, UvoConstant &constant);
    friend QDataStream &operator<<(QDataStream &s, const UvoConstant &constant);

    double m_delta = 1.0;
    QString m_name;
};

// Record "UvoConstant": tag, delta, value, base, substitutable, used, name.
QDataStream &operator<<(QDataStream &s, const UvoConstant &constant);
// Reads the layout of the document generation being read (documentGeneration):
// 5 the record above, 4 four raw doubles (delta and value are the last two),
// 3 an older record whose contents are skipped.
QDataStream &operator>>(QDataStream &s, UvoConstant &constant);

// The five slider constants of a graph page with their animation: one
// constant at a time steps through base - range * delta .. base + range *
// delta on a precise timer, or one constant is chosen for family curves.
class UvoConstantSet : public QObject, public UvoConstantValues
{
    Q_OBJECT
public:
    static constexpr int constantCount = 5;
    // The largest range a document can set.
    static constexpr int maximumRange = 1000000;

    UvoConstantSet();
    ~UvoConstantSet() override;

    // Constant 0..4 (a, b, c, d, m); null for any other index.
    UvoConstant *constant(int index) const;
    // The constant of the letter a, b, c, d or m (either case); null otherwise.
    UvoConstant *constant(QChar letter) const;
    // Index 0..4 of the letter a, b, c, d or m (either case); -1 otherwise.
    static int indexOfLetter(QChar letter);

    // Current value of the constant of the letter; 1 for any other letter.
    double constantValue(QChar letter) const override;
    // Current value of constant 0..4 (a, b, c, d, m), read in place (the
    // evaluator's fast path); the index must be in range.
    double valueAt(int index) const { return m_constants[index]->value; }

    // Timer interval of a speed: 1 750 ms, 2 500, 3 375, 4 250, 5 175,
    // 6 100, 7 50, 8 25; any other speed 250 ms.
    static int intervalForSpeed(int speed);

    // Stores the speed; a running timer restarts with the new interval.
    void setSpeed(int speed);
    // Starts animating the constant (0..4) from tick 0; a running animation
    // first puts its constant back to its base value.
    void startAnimation(int index);
    // Starts animating a different constant (and clears the family
    // selection); the same index or one outside 0..4 stops the animation.
    void toggleAnimation(int index);
    // Selects the constant whose family is drawn, stopping any animation;
    // the selected index again or one outside 0..4 clears the selection.
    void setFamilyConstant(int index);
    // "b [-0.5 , 4.5 ] " for the family or animated constant, or
    // "No Constant Selected".
    QString selectedRangeText() const;

    // Record "UvoConstantSet": tag, the five constants, then the set's fields.
    void write(QDataStream &s) const;
    // Each reads only when documentGeneration is 5, 4 or 3 respectively;
    // the page reader calls all three in turn. Reading restores the fields
    // only: it neither starts nor stops the timer.
    void read(QDataStream &s);
    void readVersion4(QDataStream &s);
    void readVersion3(QDataStream &s);

    const QTimer &timer() const { return m_timer; }

    int tick = 0;               // current animation step
    bool countingDown = false;  // direction of the next step
    bool running = false;       // an animation runs
    double fadeFactor = 0.5;    // per-step fading of graded family curves
    int speed = 4;              // 1..8
    int range = 5;              // steps on each side of the base value
    bool bounce = true;         // reverse at the ends instead of jumping back
    bool graded = true;         // family curves fade with distance from the base
    int familyIndex = -1;       // constant whose family is drawn, -1 none
    int animatedIndex = -1;     // animated constant, -1 none

signals:
    void animateTick(int index);

public slots:
    // One animation step.
    void animateTimer();
    void updateConstant() {}

private:
    // Puts the animated constant back to its base and stops the timer.
    void stopRunning();

    UvoConstant *m_constants[constantCount];
    QTimer m_timer;
};

/*
 * Checks that three marker values are recognised as undefined while an ordinary 0.0 is not, and
 * that two of them differ from each other.
 */
#include "common/uvotest.h"
#include "foundation/undefinedvalues.h"

class TestUndefinedValues : public QObject
{
    Q_OBJECT
private slots:
    void marksAreDistinct()
    {
        QVERIFY(isUndefinedValue(UvoNoValue));
        QVERIFY(isUndefinedValue(UvoFailedStep));
        QVERIFY(isUndefinedValue(UvoNotAvailable));
        QVERIFY(!isUndefinedValue(0.0));
        QVERIFY(UvoNoValue != UvoFailedStep);
    }
};

UVO_TEST_MAIN(TestUndefinedValues)
#include "tst_undefinedvalues.moc"

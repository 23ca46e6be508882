// The undo stack: group numbering, the modes, edit and flag records, and
// the beep hook that empty undo and redo steps use.
#include "common/uvotest.h"

#include <QString>

#include "document/base/uvobeep.h"
#include "document/base/uvoundorecords.h"
#include "document/base/uvoundostack.h"
#include "function/uvofunction5.h"

namespace {

// A record that notes its undo and redo calls in a shared log.
class LogRecord : public UvoUndoRec
{
public:
    LogRecord(QString name, QStringList *log) : name(std::move(name)), log(log) {}
    void undo() override { log->append(QStringLiteral("u:") + name); }
    void redo() override { log->append(QStringLiteral("r:") + name); }
    QString name;
    QStringList *log;
};

// One undo step as the page takes it.
void undoStep(UvoUndoStack &stack)
{
    QCOMPARE(stack.beginUndo(), 0);
    while (UvoUndoRec *r = stack.takeUndo())
        r->undo();
    QCOMPARE(stack.endUndo(), 0);
}

void redoStep(UvoUndoStack &stack)
{
    QCOMPARE(stack.beginRedo(), 0);
    while (UvoUndoRec *r = stack.takeRedo())
        r->redo();
    QCOMPARE(stack.endRedo(), 0);
}

int beeps = 0;
void countBeep() { ++beeps; }

} // namespace

class TstUndoStack : public QObject
{
    Q_OBJECT

private slots:
    void newStackIsIdle()
    {
        UvoUndoStack s;
        QVERIFY(s.isIdle());
        QCOMPARE(s.canUndo(), 0);
        QCOMPARE(s.canRedo(), 0);
    }

    void workedExample()
    {
        QStringList log;
        UvoUndoStack s;
        s.beginGroup();
        s.add(new LogRecord("a1", &log));
        s.add(new LogRecord("a2", &log));
        s.endGroup();
        s.beginGroup();
        s.add(new LogRecord("b1", &log));
        s.endGroup();
        QCOMPARE(s.undoRecords.size(), 3);
        QCOMPARE(s.canUndo(), 2);

        undoStep(s);
        QCOMPARE(log, QStringList({"u:b1"}));
        QCOMPARE(s.redoGroup, 2);
        QCOMPARE(s.canUndo(), 1);
        QCOMPARE(s.canRedo(), 1);

        undoStep(s);
        QCOMPARE(log, QStringList({"u:b1", "u:a2", "u:a1"}));
        QCOMPARE(s.redoGroup, 1);
        QCOMPARE(s.canUndo(), 0);
        QCOMPARE(s.canRedo(), 1);  // redoGroup - group

        redoStep(s);
        QCOMPARE(log.mid(3), QStringList({"r:a1", "r:a2"}));
        QCOMPARE(s.canUndo(), 1);
        QCOMPARE(s.redoGroup, 2);
        QCOMPARE(s.canRedo(), 1);  // b1 is still redoable

        // A new action drops the redo side.
        s.beginGroup();
        QCOMPARE(s.group, 2);
        QVERIFY(s.redoRecords.isEmpty());
        s.add(new LogRecord("c1", &log));
        s.endGroup();
        QCOMPARE(s.canRedo(), 0);
    }

    void emptyGroupGivesItsNumberBack()
    {
        UvoUndoStack s;
        s.beginGroup();
        QCOMPARE(s.endGroup(), 0);
        QCOMPARE(s.canUndo(), 0);
    }

    void modesRefuseEachOther()
    {
        QStringList log;
        UvoUndoStack s;
        QCOMPARE(s.endGroup(), 2);
        QCOMPARE(s.endUndo(), 2);
        QCOMPARE(s.beginGroup(), 0);
        QCOMPARE(s.beginGroup(), 1);  // groups do not nest
        QCOMPARE(s.beginUndo(), 1);
        QCOMPARE(s.group, 1);
        s.add(new LogRecord("x", &log));
        QCOMPARE(s.endGroup(), 0);   // closes the outer group
        // Outside a group a record is not taken; its maker still owns it.
        LogRecord outside("y", &log);
        s.add(&outside);
        QCOMPARE(s.undoRecords.size(), 1);
        QCOMPARE(outside.group, -1);
        s.add(nullptr);
        QCOMPARE(s.undoRecords.size(), 1);
    }

    void undoWithNothingToUndoKeepsGroupZero()
    {
        UvoUndoStack s;
        QCOMPARE(s.beginUndo(), 4);
        QCOMPARE(s.takeUndo(), nullptr);
        QCOMPARE(s.endUndo(), 0);
        QCOMPARE(s.canUndo(), 0);
        QVERIFY(s.isIdle());
    }

    void editRecordSwaps()
    {
        QString value = QStringLiteral("before");
        UvoUndoStack s;
        auto *record = new UvoUndoEdit<QString>(&value);
        value = QStringLiteral("after");
        s.beginGroup();
        s.add(record);
        s.endGroup();
        undoStep(s);
        QCOMPARE(value, QStringLiteral("before"));
        redoStep(s);
        QCOMPARE(value, QStringLiteral("after"));
        QString text;
        record->describe(text);
        QVERIFY(text.startsWith(QStringLiteral("UndoEdit ")));

        UvoUndoEdit<int> none(nullptr);
        none.undo();  // nothing to swap with
    }

    // The flag record follows its function through growth of the list and
    // through a replacement of the whole list by another snapshot.
    void flagRecordFollowsTheListByIndex()
    {
        QVector<UvoFunction5> functions(2);
        functions[1].options.showFirstDerivative = false;
        UvoUndoStack s;
        auto *record = new UvoUndoFlag(&functions, 1, UvoFunctionFlag::FirstDerivative);
        functions[1].options.showFirstDerivative = true;
        s.beginGroup();
        s.add(record);
        s.endGroup();

        const QVector<UvoFunction5> shared = functions;  // a list snapshot shares storage
        for (int i = 0; i < 50; ++i)
            functions.append(UvoFunction5());             // storage moves

        undoStep(s);
        QCOMPARE(functions[1].options.showFirstDerivative, false);
        QCOMPARE(shared[1].options.showFirstDerivative, true);  // the snapshot is untouched
        redoStep(s);
        QCOMPARE(functions[1].options.showFirstDerivative, true);

        functions.resize(1);  // the function went away: nothing happens
        undoStep(s);
        QCOMPARE(functions.size(), 1);
    }

    void flagNamesEveryToggle_data()
    {
        QTest::addColumn<int>("flag");
        for (int f = 0; f <= int(UvoFunctionFlag::Arrows); ++f)
            QTest::addRow("flag %d", f) << f;
    }
    void flagNamesEveryToggle()
    {
        QFETCH(int, flag);
        UvoFunction5 f;
        bool *p = functionFlag(f, UvoFunctionFlag(flag));
        QVERIFY(p);
        const bool old = *p;
        QVector<UvoFunction5> list{f};
        UvoUndoFlag record(&list, 0, UvoFunctionFlag(flag));
        *functionFlag(list[0], UvoFunctionFlag(flag)) = !old;
        record.undo();
        QCOMPARE(*functionFlag(list[0], UvoFunctionFlag(flag)), old);
    }

    void beepHookCounts()
    {
        beeps = 0;
        const UvoBeepHook previous = setUvoBeepHook(&countBeep);
        uvoBeep();
        uvoBeep();
        setUvoBeepHook(previous);
        QCOMPARE(beeps, 2);
    }
};

UVO_TEST_MAIN(TstUndoStack)
#include "tst_undostack.moc"

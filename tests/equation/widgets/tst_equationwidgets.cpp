// The equation display and editor widgets on the offscreen platform.
#include "common/uvotest.h"
#include "equation/widgets/qequation.h"
#include "equation/widgets/qequationedit.h"

#include <QAction>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTextEdit>

// Drives the equation display and its editor off screen, and judges them by their signals, text
// and painted pixels. The display is painted twice over, once grabbed as a widget and once drawn
// into an image by a caller's painter. The editor gets its key strokes either as an argument or
// from the data of the action whose signal reached it. Each test builds its own widget, so no
// state passes between them.
class TestEquationWidgets : public QObject
{
    Q_OBJECT
private slots:
    void sameStringSignalsOnce()
    {
        QEquation w;
        QSignalSpy spy(&w, &QEquation::equationStringChanged);
        w.setEquationString(QStringLiteral("x^2+1"));
        // An equal string must not emit again, so the count is still 1 after this call and reaches
        // 2 only with "y".
        w.setEquationString(QStringLiteral("x^2+1"));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("x^2+1"));
        w.setEquationString(QStringLiteral("y"));
        QCOMPARE(spy.count(), 2);
        // The text property reads and writes the same string.
        QCOMPARE(w.property("text").toString(), QStringLiteral("y"));
        QVERIFY(w.setProperty("text", QStringLiteral("z")));
        QCOMPARE(spy.count(), 3);
        QCOMPARE(w.equationString(), QStringLiteral("z"));
    }

    void showsTheEquationOnItsBaseline()
    {
        QEquation w;
        w.resize(200, 150);
        // The grab of the empty widget is the reference, so a pixel that differs later belongs to
        // the equation, whatever the background looks like.
        QImage before = w.grab().toImage();
        w.setEquationString(QStringLiteral("(1)/(x)"));
        const QImage after = w.grab().toImage();
        // Starting values no row can have: the first differing pixel replaces both, and a bottom
        // still at -1 means nothing was drawn.
        int top = after.height(), bottom = -1;
        for (int y = 0; y < after.height(); ++y) {
            for (int x = 0; x < after.width(); ++x) {
                if (after.pixel(x, y) != before.pixel(x, y)) {
                    top = qMin(top, y);
                    bottom = qMax(bottom, y);
                }
            }
        }
        QVERIFY(bottom >= 0);           // something was drawn
        QVERIFY(top < 100 && bottom > 100); // a fraction straddles its baseline at y = 100
    }

    void paintEquationDrawsNearItsBaseline()
    {
        QEquation w;
        w.options().FontColor = Qt::gray;
        w.setEquationString(QStringLiteral("x"));
        QImage image(100, 120, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter p(&image);
        w.paintEquation(&p);
        w.paintEquation(nullptr); // ignored
        p.end();
        bool ink = false;
        for (int y = 80; y < 105 && !ink; ++y)
            for (int x = 0; x < 20 && !ink; ++x)
                ink = image.pixel(x, y) != qRgb(255, 255, 255);
        QVERIFY(ink);
    }

    void actionDataIsInsertedAtTheCursor()
    {
        QEquationEdit edit;
        QSignalSpy spy(&edit, &QEquationEdit::equationTextChanged);
        edit.addKeyStrokes(QStringLiteral("ab"));
        QTextCursor cursor = edit.editor()->textCursor();
        // Position 1 lies between "a" and "b", so inserting "sr( )" has to give "asr( )b" and not
        // text at the end.
        cursor.setPosition(1);
        edit.editor()->setTextCursor(cursor);
        QAction action;
        action.setData(QStringLiteral("sr( )"));
        // The slot is overloaded; qOverload<>() picks the version without arguments, which finds
        // its text through the sender.
        connect(&action, &QAction::triggered, &edit, qOverload<>(&QEquationEdit::addKeyStrokes));
        action.trigger();
        QCOMPARE(edit.editor()->toPlainText(), QStringLiteral("asr( )b"));
        QVERIFY(spy.count() >= 2);
        QCOMPARE(spy.last().at(0).toString(), QStringLiteral("asr( )b"));
    }

    void keyStrokesWithoutAnActionSenderAreIgnored()
    {
        QEquationEdit edit;
        edit.addKeyStrokes(QStringLiteral("x"));
        edit.addKeyStrokes(); // called directly: no sender
        QObject notAnAction;
        // This sender is a plain QObject, so there is no action data to read and the text must
        // stay "x".
        connect(&notAnAction, &QObject::objectNameChanged, &edit,
                qOverload<>(&QEquationEdit::addKeyStrokes));
        notAnAction.setObjectName(QStringLiteral("other"));
        QCOMPARE(edit.editor()->toPlainText(), QStringLiteral("x"));
    }
};

UVO_TEST_MAIN(TestEquationWidgets)
#include "tst_equationwidgets.moc"

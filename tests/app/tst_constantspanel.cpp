// The constants panel: which rows it shows, how the spring slider changes
// a constant, how slider moves are thinned and the animation controls.
#include "app/uvoconstantcontroller.h"
#include "app/uvoconstantrangewidget.h"
#include "app/uvoconstantwidget.h"
#include "foundation/numbertext.h"
#include "function/uvoconstantset.h"
#include "common/locales.h"
#include "common/typekeys.h"
#include "common/uvotest.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>

class TestConstantsPanel : public QObject
{
    Q_OBJECT

    qint64 clock = 10000;

    // A panel on a set whose functions use the given letters, shown and
    // painted once so that it passes changes on.
    struct Panel
    {
        UvoConstantSet set;
        UvoConstantController panel;
        explicit Panel(const QString &used)
        {
            for (QChar c : used)
                set.constant(c)->used = true;
            panel.setConstantSet(&set);
            panel.updateLayout();
            panel.show();
            QVERIFY(QTest::qWaitForWindowExposed(&panel));
            panel.repaint();
        }
        // The row of constant 0..4 showing the constant at value and delta.
        UvoConstantWidget *rowAt(int index, double value, double delta)
        {
            set.constant(index)->value = value;
            set.constant(index)->setDelta(delta);
            UvoConstantWidget *row = panel.row(index);
            row->loadWidget();
            return row;
        }
    };

    static QColor windowColour(QWidget *w) { return w->palette().color(QPalette::Window); }

private slots:
    void init()
    {
        clock = 10000;
        UvoConstantWidget::setClock([this] { return clock; });
    }
    void cleanup() { UvoConstantWidget::setClock({}); }

    void showsRowsOfUsedConstants()
    {
        Panel p(QStringLiteral("bm"));
        auto &panel = p.panel;
        QVERIFY(panel.title()->isVisible());
        QCOMPARE(panel.title()->text(), QStringLiteral("Constants"));
        const bool shown[5] = {false, true, false, false, true};
        for (int i = 0; i < 5; ++i)
            QCOMPARE(panel.row(i)->isVisible(), shown[i]);
        QVERIFY(panel.rangeWidget()->isVisible());
        QCOMPARE(windowColour(panel.row(1)), panel.shadeDark());
        QCOMPARE(windowColour(panel.row(4)), panel.shadeLight());
        QCOMPARE(windowColour(panel.rangeWidget()), panel.shadeDark());
        const int top = panel.title()->height();
        QCOMPARE(panel.row(1)->geometry(), QRect(0, top, 169, 56));
        QCOMPARE(panel.row(4)->geometry(), QRect(0, top + 56, 169, 56));
        QCOMPARE(panel.rangeWidget()->geometry(), QRect(0, top + 112, 169, 90));
        QCOMPARE(panel.minimumHeight(), top + 56 + 56 + 90);
        QCOMPARE(panel.row(1)->nameLabel()->text(), QStringLiteral("b ="));
        QCOMPARE(panel.row(4)->nameLabel()->text(), QStringLiteral("m ="));
    }

    // A shown panel paints when something changes, not over and over on
    // its own: its paint asks nothing of its rows that would paint it again.
    void idlePanelPaintsNothing()
    {
        Panel p(QStringLiteral("ab"));
        struct PaintCounter : QObject
        {
            int paints = 0;
            bool eventFilter(QObject *, QEvent *event) override
            {
                paints += event->type() == QEvent::Paint;
                return false;
            }
        } counter;
        p.panel.installEventFilter(&counter);
        QTest::qWait(200);
        counter.paints = 0;
        QTest::qWait(500);
        // at most the blinks of a text cursor
        QVERIFY2(counter.paints <= 3, qPrintable(QString::number(counter.paints)));
        // A change is still painted.
        p.panel.update();
        QTRY_VERIFY(counter.paints > 0);
    }

    void hidesEverythingWithoutConstants()
    {
        Panel p{QString()};
        QVERIFY(!p.panel.title()->isVisible());
        QVERIFY(!p.panel.rangeWidget()->isVisible());
        for (int i = 0; i < 5; ++i)
            QVERIFY(!p.panel.row(i)->isVisible());

        UvoConstantController detached;
        detached.updateLayout();
        QVERIFY(detached.title()->isHidden());
    }

    void springSliderAddsMultiplesOfDelta()
    {
        Panel p(QStringLiteral("a"));
        UvoConstantWidget *row = p.panel.row(0);
        row->valueEdit()->setText(QStringLiteral("2"));
        row->deltaEdit()->setText(QStringLiteral("0.5"));
        QSignalSpy changed(&p.panel, &UvoConstantController::constantChanged);

        row->slider()->setSliderDown(true);
        clock += 200;
        row->slider()->setSliderPosition(3);
        QCOMPARE(row->valueEdit()->text(), QStringLiteral("3.5"));
        QCOMPARE(p.set.constant(0)->value, 3.5);
        QCOMPARE(p.set.constant(0)->base, 3.5);
        QCOMPARE(changed.count(), 1);
        row->slider()->setSliderDown(false);
        QCOMPARE(row->slider()->value(), 0);
        QCOMPARE(row->valueEdit()->text(), QStringLiteral("3.5"));
        QCOMPARE(changed.count(), 1); // nothing held back
    }

    void closeMovesAreThinnedButTheLastCounts()
    {
        Panel p(QStringLiteral("a"));
        UvoConstantWidget *row = p.panel.row(0);
        row->valueEdit()->setText(QStringLiteral("0"));
        row->deltaEdit()->setText(QStringLiteral("1"));
        QSignalSpy changed(&p.panel, &UvoConstantController::constantChanged);

        row->slider()->setSliderDown(true);
        clock += 200;
        row->slider()->setSliderPosition(1);
        QCOMPARE(p.set.constant(0)->value, 1.0);
        clock += 30;
        row->slider()->setSliderPosition(2); // 30 ms later: dropped
        QCOMPARE(p.set.constant(0)->value, 1.0);
        QCOMPARE(row->valueEdit()->text(), QStringLiteral("1"));
        clock += 60;
        row->slider()->setSliderPosition(3); // accepted, but announced only 90 ms after the last
        QCOMPARE(p.set.constant(0)->value, 3.0);
        QCOMPARE(changed.count(), 1);
        clock += 20;
        row->slider()->setSliderPosition(4); // dropped again
        QCOMPARE(p.set.constant(0)->value, 3.0);
        row->slider()->setSliderDown(false);
        // Release applies and announces the last position.
        QCOMPARE(p.set.constant(0)->value, 4.0);
        QCOMPARE(row->valueEdit()->text(), QStringLiteral("4"));
        QCOMPARE(changed.count(), 2);
    }

    void unreadableNumbersAreRefused_data()
    {
        QTest::addColumn<bool>("valueField");
        QTest::newRow("value") << true;
        QTest::newRow("delta") << false;
    }
    void unreadableNumbersAreRefused()
    {
        QFETCH(bool, valueField);
        Panel p(QStringLiteral("c"));
        UvoConstantWidget *row = p.rowAt(2, 2.5, 0.25);
        UvoConstant *c = p.set.constant(2);
        QSignalSpy changed(&p.panel, &UvoConstantController::constantChanged);
        QLineEdit *edit = valueField ? row->valueEdit() : row->deltaEdit();
        edit->setText(QStringLiteral("2x+"));
        emit edit->editingFinished();
        QCOMPARE(c->value, 2.5);
        QCOMPARE(c->delta(), 0.25);
        // The typed text stays, selected, to be put right.
        QCOMPARE(edit->text(), QStringLiteral("2x+"));
        QCOMPARE(edit->selectedText(), QStringLiteral("2x+"));
        QCOMPARE(changed.count(), 0);

        edit->setText(QStringLiteral("pi/2"));
        emit edit->editingFinished();
        QCOMPARE(valueField ? c->value : c->delta(), M_PI / 2);
        if (valueField) {
            QCOMPARE(c->base, M_PI / 2);
            QCOMPARE(changed.count(), 1);
        }
    }

    // A slider's value or step is read whole as the number it says: 1e3 is
    // 1000 (it was 35.337664, 13 times e, while the field showed 1e3), and
    // "-", "3/" and "5/" are no numbers (they were -1, 3 and 5). A text
    // that is not read is refused with the message the value fields give,
    // and the field keeps the text, selected. In an English, a German and
    // a Swedish locale.
    void typedNumbersAreReadWholeOrRefused_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("valueField");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("number");  // NaN: refused
        const double none = qQNaN();
        const struct
        {
            const char *text;
            double number;
        } rows[] = {{"1e3", 1000.0}, {"2e3", 2000.0}, {"2,5E-1", 0.25}, {"2 pi", 2 * M_PI}, {"PI/2", M_PI / 2},
                    {"0,5", 0.5}, {"\u22121,5", -1.5}, {"+3", 3.0}, {"-", none}, {"3/", none}, {"5/", none},
                    {"2a", none}, {"1/0", none}, {"sqrt(2)", none}};
        for (const bool valueField : {true, false}) {
            const char *field = valueField ? "value" : "delta";
            for (const auto &row : rows)
                QTest::addRow("%s %s", field, row.text)
                    << "en_US" << valueField << QString::fromUtf8(row.text) << row.number;
            // The numbers as the locales write them.
            for (const char *locale : {"de_DE", "sv_SE"})
                for (const char *text : {"0,5", "-1,5", "\u22121,5"})
                    QTest::addRow("%s %s %s", field, text, locale)
                        << locale << valueField << QString::fromUtf8(text) << (text[0] == '0' ? 0.5 : -1.5);
        }
    }
    void typedNumbersAreReadWholeOrRefused()
    {
        QFETCH(QString, locale);
        QFETCH(bool, valueField);
        QFETCH(QString, typed);
        QFETCH(double, number);
        const DefaultLocale inLocale(locale);
        Panel p(QStringLiteral("a"));
        UvoConstantWidget *row = p.rowAt(0, 2.5, 0.25);
        UvoConstant *a = p.set.constant(0);
        QLineEdit *edit = valueField ? row->valueEdit() : row->deltaEdit();
        edit->setFocus();
        edit->selectAll();
        QSignalSpy changed(&p.panel, &UvoConstantController::constantChanged);
        typeKeys(edit, typed);
        QCOMPARE(edit->text(), typed);
        QTest::keyClick(edit, Qt::Key_Return);
        auto *box = p.panel.window()->findChild<QMessageBox *>(QStringLiteral("valueTextMessage"));
        if (std::isnan(number)) {
            QVERIFY(box && box->isVisible());
            const QString name = valueField ? QStringLiteral("a") : QStringLiteral("\u0394a");
            QVERIFY2(box->text().startsWith('"' + typed + "\" in \"" + name + "\" cannot be read: "),
                     qPrintable(box->text()));
            QVERIFY(box->text().contains("Type a number (2, -1.5), a fraction (3/4) or a multiple of pi or e"));
            QCOMPARE(a->value, 2.5);
            QCOMPARE(a->delta(), 0.25);
            // The field keeps what was typed, selected, as every other
            // field does (it snapped back to the old value, and the typed
            // text was lost).
            QCOMPARE(edit->text(), typed);
            QCOMPARE(edit->selectedText(), typed);
            QCOMPARE(changed.count(), 0);
            box->close();
            // Typed again right, it is taken.
            typeKeys(edit, QStringLiteral("3"));
            QTest::keyClick(edit, Qt::Key_Return);
            QCOMPARE(valueField ? a->value : a->delta(), 3.0);
        } else {
            QVERIFY(!box || !box->isVisible());
            QCOMPARE(valueField ? a->value : a->delta(), number);
            if (valueField) {
                QCOMPARE(a->base, number);
                QCOMPARE(changed.count(), 1);
            }
        }
    }

    // The fields read back what they show: a negative value written with
    // the minus sign U+2212 in Swedish, a decimal comma in German.
    void fieldsReadWhatTheyShow_data() { addLocaleRows(); }
    void fieldsReadWhatTheyShow()
    {
        QFETCH(QString, locale);
        const DefaultLocale inLocale(locale);
        Panel p(QStringLiteral("b"));
        UvoConstantWidget *row = p.rowAt(1, -1.5, -0.25);
        UvoConstant *b = p.set.constant(1);
        const QString shown = row->valueEdit()->text();
        emit row->valueEdit()->editingFinished();
        emit row->deltaEdit()->editingFinished();
        QCOMPARE(b->value, -1.5);
        QCOMPARE(b->delta(), -0.25);
        QCOMPARE(row->valueEdit()->text(), shown);
        QVERIFY(!p.panel.window()->findChild<QMessageBox *>(QStringLiteral("valueTextMessage")));
    }

    void animationLocksTheFields()
    {
        Panel p(QStringLiteral("abc"));
        QSignalSpy changed(&p.panel, &UvoConstantController::constantChanged);
        UvoConstantWidget *rowC = p.panel.row(2);
        emit rowC->animateButton()->pressed();
        QCOMPARE(p.set.animatedIndex, 2);
        QVERIFY(p.set.running);
        QVERIFY(rowC->animateButton()->isChecked());
        QVERIFY(!rowC->valueEdit()->isEnabled());
        QVERIFY(!rowC->deltaEdit()->isEnabled());
        QVERIFY(p.panel.row(0)->valueEdit()->isEnabled());
        for (int i = 0; i < 3; ++i)
            QVERIFY(!p.panel.row(i)->slider()->isEnabled());
        QVERIFY(changed.count() >= 1);
        QVERIFY(p.panel.rangeWidget()->rangeInfo()->text().startsWith(QLatin1Char('c')));

        // Typing a value while the animation runs changes nothing.
        const double before = p.set.constant(0)->value;
        p.panel.row(0)->valueEdit()->setText(QStringLiteral("7"));
        emit p.panel.row(0)->valueEdit()->editingFinished();
        QCOMPARE(p.set.constant(0)->value, before);

        emit rowC->animateButton()->pressed();
        QVERIFY(!p.set.running);
        QVERIFY(rowC->valueEdit()->isEnabled());
    }

    void animationTicksShowTheValue()
    {
        Panel p(QStringLiteral("d"));
        QSignalSpy changed(&p.panel, &UvoConstantController::constantChanged);
        p.set.constant(3)->value = 4.25;
        emit p.set.animateTick(1); // another row's tick leaves d's field alone
        QCOMPARE(p.panel.row(3)->valueEdit()->text(), QStringLiteral("1"));
        changed.clear();
        emit p.set.animateTick(3);
        QCOMPARE(p.panel.row(3)->valueEdit()->text(), QStringLiteral("4.25"));
        QCOMPARE(changed.count(), 1);

        p.panel.disconnectConstantSet();
        emit p.set.animateTick(3);
        QCOMPARE(changed.count(), 1);
    }

    void rangeControlsWriteTheSet()
    {
        Panel p(QStringLiteral("a"));
        UvoConstantRangeWidget *range = p.panel.rangeWidget();
        QCOMPARE(range->speedSlider()->value(), p.set.speed);
        QCOMPARE(range->rangeSlider()->value(), p.set.range);
        QSignalSpy changed(&p.panel, &UvoConstantController::constantChanged);
        range->speedSlider()->setValue(7);
        QCOMPARE(p.set.speed, 7);
        range->rangeSlider()->setValue(12);
        QCOMPARE(p.set.range, 12);
        QCOMPARE(range->reverseIcon(), QStringLiteral(":/Constants/TwoWay.png"));
        range->reverseButton()->click();
        QVERIFY(!p.set.bounce);
        QCOMPARE(range->reverseIcon(), QStringLiteral(":/Constants/OneWay.png"));
        range->gradedButton()->click();
        QVERIFY(!p.set.graded);
        QCOMPARE(range->gradedIcon(), QStringLiteral(":/Constants/UvoGFamilySolid.png"));
        QCOMPARE(changed.count(), 4);

        // A speed below the slider's range, as documents may hold, is not
        // overwritten by loading the controls.
        UvoConstantSet slow;
        slow.speed = 1;
        p.panel.disconnectConstantSet();
        p.panel.setConstantSet(&slow);
        QCOMPARE(slow.speed, 1);
        p.panel.disconnectConstantSet();
    }

    void detachedRowsForgetTheConstants()
    {
        UvoConstantController panel;
        auto *set = new UvoConstantSet;
        panel.setConstantSet(set);
        QCOMPARE(panel.row(2)->constant(), set->constant(2));
        panel.disconnectConstantSet();
        delete set;  // the page and its set are gone
        QVERIFY(!panel.row(2)->constant());
        panel.row(2)->valueEdit()->setText(QStringLiteral("5"));
        emit panel.row(2)->valueEdit()->editingFinished();  // reaches nothing
        emit panel.row(2)->deltaEdit()->editingFinished();
    }

    void familyButtonSelectsTheFamily()
    {
        Panel p(QStringLiteral("ab"));
        emit p.panel.row(1)->familyButton()->pressed();
        QCOMPARE(p.set.familyIndex, 1);
        QVERIFY(p.panel.row(1)->familyButton()->isChecked());
        QVERIFY(!p.panel.row(0)->familyButton()->isChecked());
    }
};

UVO_TEST_MAIN(TestConstantsPanel)
#include "tst_constantspanel.moc"

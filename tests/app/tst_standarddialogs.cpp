// The program's dialog opener behind a page's controller: the real
// tangent and graph dialogs run modally, played by a timer; an accepted
// edit is one undo step, a cancelled one none.
#include "common/uvotest.h"
#include "app/uvostandarddialogs.h"
#include "document/controllerfixture.h"
#include "overlays/uvoderivativelist.h"

#include <QDialog>
#include <QLineEdit>
#include <QTimer>

namespace {

// Real dialogs; the context menus choose the entry named `pick`.
struct RealDialogs : UvoStandardDialogOpener
{
    RealDialogs() { previous = setUvoDialogOpener(this); }
    ~RealDialogs() override { setUvoDialogOpener(previous); }
    QAction *runMenu(QMenu *menu, QPoint) override
    {
        for (QAction *a : menu->actions())
            if (a->text() == pick)
                return a;
        return nullptr;
    }
    UvoDialogOpener *previous = nullptr;
    QString pick;
};

// Plays the user on the next modal dialog once it is shown.
void whenDialogOpens(std::function<void(QDialog *)> act)
{
    auto *timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            act(d);
        }
    });
    timer->start();
}

UvoTangentLine *addTangent(ControllerFixture &f)
{
    auto *line = new UvoTangentLine(f.page.options.derivativeOptions);
    line->functionIndex = 0;
    line->xText = QStringLiteral("1");
    f.page.addTangent(line);
    f.draw();
    return line;
}

} // namespace

class TestStandardDialogs : public QObject
{
    Q_OBJECT
private slots:
    void tangentDialog_data();
    void tangentDialog();
    void cancelledGraphProperties();
};

void TestStandardDialogs::tangentDialog_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("OK") << true;
    QTest::newRow("Cancel") << false;
}

void TestStandardDialogs::tangentDialog()
{
    QFETCH(bool, accept);
    ControllerFixture f;
    f.setTexts({"y=x^2"});
    UvoTangentLine *line = addTangent(f);
    RealDialogs dialogs;
    dialogs.pick = QStringLiteral("Edit Properties...");
    bool ran = false;
    whenDialogOpens([&](QDialog *d) {
        ran = d->objectName() == QStringLiteral("UvoDerivativeProperties");
        d->findChild<QLineEdit *>(QStringLiteral("at"))->setText(QStringLiteral("2"));
        if (accept)
            d->accept();
        else
            d->reject();
    });
    // On the tangent y = 2x - 1, away from the curve.
    f.rightClick(f.pixel(4, 7));
    QVERIFY(ran);
    if (accept) {
        QCOMPARE(line->xText, QStringLiteral("2"));
        QCOMPARE(f.undoSteps(), 1);
        QVERIFY(f.page.isModified());
        f.page.undo();
        QCOMPARE(line->xText, QStringLiteral("1"));
    } else {
        QCOMPARE(line->xText, QStringLiteral("1"));
        QCOMPARE(f.undoSteps(), 0);
        QVERIFY(!f.page.isModified());
    }
}

void TestStandardDialogs::cancelledGraphProperties()
{
    ControllerFixture f;
    f.setTexts({"y=x^2"});
    RealDialogs dialogs;
    bool ran = false;
    whenDialogOpens([&](QDialog *d) {
        ran = true;
        d->reject();
    });
    f.rightClick(f.pixel(-7, -8));
    QVERIFY(ran);
    QCOMPARE(f.undoSteps(), 0);
    QVERIFY(!f.page.isModified());
    QCOMPARE(f.page.functions.size(), 1);
}

UVO_TEST_MAIN(TestStandardDialogs)
#include "tst_standarddialogs.moc"

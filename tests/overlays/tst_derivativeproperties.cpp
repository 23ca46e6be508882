// The tangent/secant line properties dialog: live edits into the page's
// line, Cancel putting it back, the function list by index, Set As Default
// and the typeset preview.
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTimer>
#include <QtTest>

#include "common/uvotest.h"
#include "dialogpage.h"
#include "overlays/uvoderivativeproperties.h"
#include "properties/widgets/uvocolorbutton.h"
#include "properties/widgets/uvostylecombos.h"

// Each test fills a page with setUp, builds the dialog on that page and compares the page's own
// line with what the widgets were given. The line has to be there and selected before the dialog
// is built, and the page has to outlive the dialog. Style 0 is a tangent and 1 a secant.
class tst_DerivativeProperties : public QObject
{
    Q_OBJECT

    // A page with the function and one line on it at x "1", selected.
    static void setUp(DialogPage &page, const QString &function, int style = 0)
    {
        page.addFunction(function);
        auto *line = new UvoTangentLine;
        // The function just added is the last one, so a test may add others first and the line
        // still gets its own.
        line->functionIndex = page.functionCount() - 1;
        line->xText = QStringLiteral("1");
        line->style = style;
        line->pen = UvoPen(QColor(200, 0, 0));
        line->pen.setWidthPoints(1.0);
        page.tangents.append(line);
        // Selects the line just appended, which is index 0 only while the page has no other line.
        page.tangent = 0;
    }

    // The preview's ink inside the frame.
    static QRect previewInk(UvoDerivativeProperties &dialog, QSize size)
    {
        // The picture comes first: it resizes the dialog and activates its layout, and the frame's
        // geometry below is that of this size.
        const QImage picture = dialogPicture(&dialog, size);
        const QRect frame = child<QFrame>(&dialog, "frame")->geometry();
        // Three pixels less on each side keep the frame's own border out of the ink.
        return inkBox(picture, frame.adjusted(3, 3, -3, -3));
    }

private slots:
    void initTestCase()
    {
        // The name is set before the settings are touched, because a default QSettings picks its
        // store by it. Clearing that store keeps defaults saved by an earlier run out of these
        // tests.
        QCoreApplication::setApplicationName(QStringLiteral("tst_derivativeproperties"));
        QSettings().clear();
    }

    // A place and a secant's step are taken only as the numbers they say:
    // one the line could not read is refused where it is typed, with a
    // message saying what may be typed and the line as it was after
    // Cancel; one it can read places the line there. In every angle unit.
    void typedPlaceAndStepAreReadOrRefused_data() { addTypedValueRows(); }
    void typedPlaceAndStepAreReadOrRefused()
    {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QFETCH(double, value);
        const DefaultLocale inLocale(locale);
        // The place is tried on a tangent and on a secant, the step on a secant only, since a
        // tangent's step field is disabled and takes no keys.
        const struct
        {
            const char *field;
            const char *name;
            int style;
        } fields[] = {{"at", "at", 0}, {"at", "at", 1}, {"delta", "delta", 1}};
        for (const int system : {0, 1, 2}) {
            UvoOptionPlane5 options = viewOptions("-10", "10", "-10", "10");
            options.AngleSystem = system;
            for (const auto &field : fields) {
                DialogPage page(options, QSize(600, 400));
                // Gives slider a the value the rows count on, so that 5a reads as 12.5.
                page.constants()->constant(0)->value = TypedA;
                setUp(page, QStringLiteral("y = x^2"), field.style);
                UvoTangentLine *line = page.tangents.line(0);
                UvoDerivativeProperties dialog(&page);
                dialog.show();
                const QString message = typeAndPressOk(dialog, field.field, typed);
                const bool at = QByteArray(field.field) == "at";
                if (std::isnan(value)) {
                    // typeAndPressOk also returns a text when the dialog stays open silently or
                    // typing fails, so the wording is checked and not just that there is some
                    // message.
                    QVERIFY2(saysWhatMayBeTyped(message, typed, field.name), qPrintable(message));
                    // The refused dialog is still open; rejecting it has to bring back both texts,
                    // whichever field was typed into.
                    dialog.reject();
                    QCOMPARE(line->xText, QStringLiteral("1"));
                    QCOMPARE(line->stepText, QStringLiteral("1"));
                    continue;
                }
                QVERIFY2(message.isEmpty(), qPrintable(message));
                // The line keeps the text as typed, spaces included: "2 pi" is not rewritten to
                // "2pi".
                QCOMPARE(at ? line->xText : line->stepText, typed);
                // An angle in degrees is read in the page's unit.
                const double read = inAngleSystem(typed, value, system);
                // The points are worked out from the texts here, so they show how the line itself
                // reads what the dialog accepted.
                line->recalculate(&page, page.constants());
                // Typing into the step leaves the place at 1. For 45° as the place, a page in
                // radians expects pi/4 and one in gradians 50.
                QCOMPARE(line->touchPoint.x, at ? read : 1.0);
                // The second point lies one step to the right of the place, and the field not
                // typed into still says 1: 3/4 gives 1.75 either way.
                if (field.style == 1)
                    QCOMPARE(line->secondPoint.x, at ? read + 1 : 1 + read);
            }
        }
    }

    // A tangent's step is not used: whatever it holds, the place decides.
    void tangentIgnoresItsStep()
    {
        DialogPage page;
        setUp(page, QStringLiteral("y = x^2"), 0);
        UvoTangentLine *line = page.tangents.line(0);
        // A root is among the forms refused when typed as a secant's step, so OK would fail here
        // if a tangent's step were checked too.
        line->stepText = QStringLiteral("sqrt(2)");
        UvoDerivativeProperties dialog(&page);
        dialog.show();
        QVERIFY(!child<QLineEdit>(&dialog, "delta")->isEnabled());
        // An empty result means that the dialog closed as accepted without a message.
        QCOMPARE(typeAndPressOk(dialog, "at", QStringLiteral("pi/4")), QString());
        QCOMPARE(line->xText, QStringLiteral("pi/4"));
    }

    void showsTheSelectedLine()
    {
        DialogPage page;
        // An x = g(y) function is not offered, so the line's function is
        // found by its index, not by its position in the list.
        page.addFunction(QStringLiteral("x = y^2"));
        setUp(page, QStringLiteral("y = x^2"), 1);
        UvoTangentLine *line = page.tangents.line(0);
        line->stepText = QStringLiteral("0.5");

        UvoDerivativeProperties dialog(&page);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Tangent/Secant Line Properties"));
        auto *functions = child<QComboBox>(&dialog, "firstFunction");
        QCOMPARE(functions->count(), 1);
        QCOMPARE(functions->currentText(), QStringLiteral("y = x^2"));
        // The only entry stands at position 0 but carries function index 1, as the x = y^2
        // function took index 0.
        QCOMPARE(functions->currentData().toInt(), 1);
        QCOMPARE(child<QLineEdit>(&dialog, "at")->text(), QStringLiteral("1"));
        QCOMPARE(child<QLineEdit>(&dialog, "delta")->text(), QStringLiteral("0.5"));
        QVERIFY(child<QRadioButton>(&dialog, "secant")->isChecked());
        QVERIFY(child<QLineEdit>(&dialog, "delta")->isEnabled());
        QCOMPARE(child<UvoColorButton>(&dialog, "penColor")->color(), QColor(200, 0, 0));
        QCOMPARE(child<QComboBox>(&dialog, "penWidth")->currentText(), QStringLiteral("1pt"));

        // An edit keeps the line on its own function.
        child<QLineEdit>(&dialog, "at")->setText(QStringLiteral("2"));
        // Writing the list position instead of the entry's data would move the line to function 0
        // here.
        QCOMPARE(line->functionIndex, 1);
        dialog.accept();
        QCOMPARE(line->functionIndex, 1);
        QCOMPARE(line->xText, QStringLiteral("2"));
    }

    void secantEnablesDeltaAndChangesThePreview()
    {
        DialogPage page;
        setUp(page, QStringLiteral("y = x^2"));
        UvoDerivativeProperties dialog(&page);
        auto *delta = child<QLineEdit>(&dialog, "delta");
        QVERIFY(!delta->isEnabled());
        // A tangent's preview names the place only; the secant's below adds the step.
        QCOMPARE(dialog.previewText(), QStringLiteral("d/dx x^2 @(x = 1)"));
        const QImage tangentPicture = dialogPicture(&dialog);

        child<QRadioButton>(&dialog, "secant")->click();
        QVERIFY(delta->isEnabled());
        // The style reaches the line with the click, before OK.
        QCOMPARE(page.tangents.line(0)->style, 1);
        QCOMPARE(dialog.previewText(), QStringLiteral("(tri)/(trix) x^2 @(x = 1 trix = 1)"));
        // The place and step as they are read.
        child<QLineEdit>(&dialog, "at")->setText(QStringLiteral("3 / 4"));
        child<QLineEdit>(&dialog, "delta")->setText(QStringLiteral("- pi / 2"));
        // The preview drops the spaces inside the values: "3 / 4" shows as 3/4 and "- pi / 2" as
        // -pi/2.
        QCOMPARE(dialog.previewText(), QStringLiteral("(tri)/(trix) x^2 @(x = 3/4 trix = -pi/2)"));
        const QImage secantPicture = dialogPicture(&dialog);
        // Both pictures are taken at the same default size, so one rectangle cuts the preview out
        // of either.
        const QRect frame = child<QFrame>(&dialog, "frame")->geometry().adjusted(3, 3, -3, -3);
        // Without ink in the first picture, the difference below could be a blank preview against
        // a drawn one.
        QVERIFY(!inkBox(tangentPicture, frame).isNull());
        QVERIFY(tangentPicture.copy(frame) != secantPicture.copy(frame));

        child<QRadioButton>(&dialog, "tangent")->click();
        QVERIFY(!delta->isEnabled());
        QCOMPARE(page.tangents.line(0)->style, 0);
    }

    void previewDropsTheFunctionName_data()
    {
        // The preview leaves out a leading "y =", in either case, and "f(x)=", whereas "g(x)="
        // stays. The function list shows the whole text in each row.
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("preview");
        QTest::newRow("y =") << "y = x^2" << "d/dx x^2 @(x = 1)";
        QTest::newRow("capital Y") << "Y=x^2" << "d/dx x^2 @(x = 1)";
        QTest::newRow("f(x)=") << "f(x)= x^2" << "d/dx x^2 @(x = 1)";
        QTest::newRow("g(x) kept") << "g(x)=x^2" << "d/dx g(x)=x^2 @(x = 1)";
    }
    void previewDropsTheFunctionName()
    {
        QFETCH(QString, function);
        QFETCH(QString, preview);
        DialogPage page;
        setUp(page, function);
        UvoDerivativeProperties dialog(&page);
        QCOMPARE(child<QComboBox>(&dialog, "firstFunction")->currentText(), function);
        QCOMPARE(dialog.previewText(), preview);
    }

    void typingWritesLiveAndCancelRestores()
    {
        DialogPage page;
        setUp(page, QStringLiteral("y = x^2"));
        UvoTangentLine *line = page.tangents.line(0);
        UvoDerivativeProperties dialog(&page);
        auto *at = child<QLineEdit>(&dialog, "at");
        at->clear();
        // Typed key by key, so the line is written while the field is being edited; the field must
        // still hold the same text afterwards.
        QTest::keyClicks(at, QStringLiteral("2a"));
        QCOMPARE(line->xText, QStringLiteral("2a"));
        // The line's use of slider a has to follow the edit as well, not just its text.
        QVERIFY(line->usesConstant(QStringLiteral("a")));
        QCOMPARE(at->text(), QStringLiteral("2a"));
        QCOMPARE(dialog.previewText(), QStringLiteral("d/dx x^2 @(x = 2a)"));

        // Cancel through the running dialog's own button.
        QTimer::singleShot(0, &dialog, [&dialog] {
            // Queued before exec(), which returns only when the dialog closes; the zero timer
            // fires once its event loop runs.
            child<QDialogButtonBox>(&dialog, "buttonBox")->button(QDialogButtonBox::Cancel)->click();
        });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QCOMPARE(line->xText, QStringLiteral("1"));
        QVERIFY(!line->usesConstant(QString()));
    }

    void penReachesTheLineWithTheNextEdit()
    {
        // A pen change alone stays in the dialog's widgets; the next edit of the line carries it
        // over together with that edit. Each block has a dialog of its own, so the second one
        // starts from the line as Cancel left it.
        DialogPage page;
        setUp(page, QStringLiteral("y = x^2"));
        UvoTangentLine *line = page.tangents.line(0);
        {
            UvoDerivativeProperties dialog(&page);
            child<QComboBox>(&dialog, "penWidth")->setEditText(QStringLiteral("3"));
            dialog.reject();
            QCOMPARE(line->pen.widthPoints(), 1.0);
        }
        {
            UvoDerivativeProperties dialog(&page);
            child<QComboBox>(&dialog, "penWidth")->setEditText(QStringLiteral("2mm"));
            // Still the old width: the pen waits for the edit of the place below.
            QCOMPARE(line->pen.widthPoints(), 1.0);
            child<QLineEdit>(&dialog, "at")->setText(QStringLiteral("3"));
            // 2 mm are 2 * 72 / 25.4, about 5.669 points.
            QVERIFY(qAbs(line->pen.widthPoints() - 2 * 72 / 25.4) < 1e-3);
            QCOMPARE(line->xText, QStringLiteral("3"));
            // Both come back with Cancel.
            dialog.reject();
            QCOMPARE(line->pen.widthPoints(), 1.0);
            QCOMPARE(line->xText, QStringLiteral("1"));
        }
    }

    void unlistedPenStyleSurvives()
    {
        DialogPage page;
        setUp(page, QStringLiteral("y = x^2"));
        UvoTangentLine *line = page.tangents.line(0);
        line->pen.setStyle(Qt::CustomDashLine);
        UvoDerivativeProperties dialog(&page);
        // The style has no entry in the list, so none is current. Accepting must then leave the
        // pen's style alone instead of writing a listed one over it.
        QCOMPARE(child<QComboBox>(&dialog, "penStyle")->currentIndex(), -1);
        dialog.accept();
        QCOMPARE(line->pen.style(), Qt::CustomDashLine);
    }

    void previewFitsTheFrame()
    {
        DialogPage page;
        setUp(page, QStringLiteral("y = x"));
        const QString longText = QStringLiteral("y = x^2 + 3x^3 - 4x^4 + 5x^5 - 6x^6 + 7x^7 - 8x^8 + 9x^9 - 10x^10");
        // Becomes function 1. Both functions are of the y = form and offered, so list position and
        // index agree here.
        page.addFunction(longText);

        UvoDerivativeProperties dialog(&page);
        const QSize size(420, 320);
        const QRect shortInk = previewInk(dialog, size);
        // Read after previewInk has laid the dialog out at this size.
        const QRect frame = child<QFrame>(&dialog, "frame")->geometry();
        QVERIFY(!shortInk.isNull());
        // Centred in the frame.
        QVERIFY(qAbs(shortInk.center().x() - frame.center().x()) <= 3);
        QVERIFY(qAbs(shortInk.center().y() - frame.center().y()) <= 3);
        // A short text stops at 30 points: a larger frame does not make it
        // larger.
        const QRect shortInkLarge = previewInk(dialog, QSize(900, 520));
        // The ink may differ by a pixel or two between the sizes, but it must not grow with the
        // frame.
        QVERIFY(qAbs(shortInkLarge.height() - shortInk.height()) <= 1);
        QVERIFY(qAbs(shortInkLarge.width() - shortInk.width()) <= 2);

        // A long text shrinks to nine tenths of the frame's width.
        child<QComboBox>(&dialog, "firstFunction")->setCurrentIndex(1);
        QCOMPARE(page.tangents.line(0)->functionIndex, 1);
        // Back to the first size, so that the long text's height can be compared with the short
        // one's.
        const QRect longInk = previewInk(dialog, size);
        const QRect longFrame = child<QFrame>(&dialog, "frame")->geometry();
        // The upper bound allows two pixels over nine tenths; the lower one below catches a text
        // shrunk much further than the width asks for.
        QVERIFY(longInk.width() <= 0.9 * longFrame.width() + 2);
        QVERIFY(longInk.width() > 0.7 * longFrame.width());
        QVERIFY(qAbs(longInk.center().x() - longFrame.center().x()) <= 3);
        // The text shrinks as a whole, so fitting the width also makes it lower than the short
        // one.
        QVERIFY(longInk.height() < shortInk.height());
    }

    void setAsDefaultSavesWhatTheDialogShows()
    {
        DialogPage page;
        setUp(page, QStringLiteral("y = x^2"));
        UvoDerivativeProperties dialog(&page);
        child<UvoColorButton>(&dialog, "penColor")->setColor(QColor(10, 120, 30));
        child<QRadioButton>(&dialog, "secant")->click();
        // Installs the hook and sets the count to 0, so it has to exist before the click that
        // beeps.
        BeepCounter beeps;
        child<QPushButton>(&dialog, "setAsDefault")->click();
        QCOMPARE(BeepCounter::count(), 1);

        // The defaults are checked in three places: in the page's record, in the stored settings
        // and in a line newly made from the record.
        QCOMPARE(page.derivativeOptions.Pen.color(), QColor(10, 120, 30));
        QCOMPARE(page.derivativeOptions.Style, 1);
        QSettings settings;
        settings.beginGroup(QStringLiteral("UvoG-Derivative"));
        QVERIFY(settings.contains(QStringLiteral("Pen")));
        QCOMPARE(settings.value(QStringLiteral("Style")).toInt(), 1);
        settings.endGroup();
        // A separate record read from the settings shows that the pen and style survive storing,
        // apart from what the page holds in memory.
        UvoOptionDerivative saved;
        saved.readSettings(QStringLiteral("UvoG-Derivative"));
        QCOMPARE(saved.Pen.color(), QColor(10, 120, 30));
        QCOMPARE(saved.Style, 1);

        // A new line takes its pen and style from the page's defaults, so it starts as the dialog
        // showed them.
        const UvoTangentLine fresh(*page.derivativeDefaults());
        QCOMPARE(fresh.pen.color(), QColor(10, 120, 30));
        QCOMPARE(fresh.style, 1);
    }
};

// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
UVO_TEST_MAIN(tst_DerivativeProperties)
#include "tst_derivativeproperties.moc"

// Annotation text is kept as it was written: the bounds on depth and length
// decide only how a text is laid out and drawn. Reading and writing the
// record, the document, an undo step and the properties dialog give back
// the text character for character; a long text keeps its formatting when
// drawn, and a deep one is drawn flat.
#include "annotations/annotationbounds.h"
#include "annotations/annotationeditor.h"
#include "annotations/uvoaetextstring.h"
#include "annotations/uvoannotation3properties.h"
#include "annotations/uvoannotationlist.h"
#include "annotationfixture.h"
#include "common/uvotest.h"
#include "document/base/uvoundorecords.h"
#include "document/documentfixture.h"
#include "foundation/programstate.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QSettings>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>

#include <functional>

namespace {

QString plainOf(const QString &html)
{
    QTextDocument doc;
    doc.setHtml(html);
    return doc.toPlainText();
}

// Runs `step` on the annotation dialog once it is shown (exec() blocks).
void onDialog(QTimer &timer, const std::function<void(UvoAnnotation3Properties *)> &step)
{
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, &timer, [&timer, step] {
        if (auto *dialog = qobject_cast<UvoAnnotation3Properties *>(QApplication::activeModalWidget())) {
            timer.stop();
            step(dialog);
        }
    });
    timer.start();
}

UvoOptionsAnnotation defaultOptions()
{
    UvoOptionsAnnotation defaults;
    defaults.setDefaults();
    return defaults;
}

int boldRuns(const UvoAEDocument &doc)
{
    int runs = 0;
    for (const UvoAELine *line : doc.lines)
        for (const UvoAEBase *element : line->elements)
            if (auto *run = dynamic_cast<const UvoAETextString *>(element))
                runs += run->style.font.bold() && run->text() == QLatin1String("gradient");
    return runs;
}

} // namespace

class TestAnnotationKeeping : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        documentFileVersion = 5;
        QSettings().remove(QStringLiteral("BaseDoc"));
    }

    void texts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("700 paragraphs with bold words") << noteWithBoldWords(700);
        QTest::newRow("1400 paragraphs, past the length bound") << noteWithBoldWords(1400);
        QTest::newRow("nested 10000 deep") << deepHtml(10000, true);
    }

    void recordGivesBackTheTextAsWritten_data() { texts_data(); }
    void recordGivesBackTheTextAsWritten()
    {
        QFETCH(QString, text);
        UvoAnnotation written;
        written.text = text;
        written.setAttached(true); // as in a page's list
        const QByteArray bytes = annotationRecord(written);
        QDataStream in(bytes);
        prepareRecordStream(in);
        UvoAnnotation read;
        QVERIFY(read.read(in));
        QCOMPARE(read.text, text);
        QCOMPARE(annotationRecord(read), bytes);
        // Drawing bounds what it lays out, not the text.
        QImage image(600, 400, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        read.draw(&painter, 1.0);
        QVERIFY(!read.document.lines.isEmpty());
        QCOMPARE(read.text, text);
    }

    void documentGivesBackTheTextAsWritten_data() { texts_data(); }
    void documentGivesBackTheTextAsWritten()
    {
        QFETCH(QString, text);
        OwnedCollection source;
        auto *note = new UvoAnnotation;
        note->text = text;
        source.addPage()->annotations->append(note);
        const QByteArray saved = writeCollection(source.collection);

        OwnedCollection opened;
        QCOMPARE(readCollection(saved, opened.collection), QDataStream::Ok);
        QCOMPARE(opened.page(0)->annotations->count(), 1);
        QCOMPARE(opened.page(0)->annotations->at(0)->text, text);
        QCOMPARE(writeCollection(opened.collection), saved);
    }

    void undoGivesBackTheTextAsItWas_data() { texts_data(); }
    void undoGivesBackTheTextAsItWas()
    {
        QFETCH(QString, text);
        UvoAnnotation live;
        live.text = text;
        UvoUndoEdit<UvoAnnotation> step(&live);
        live.text = QStringLiteral("changed");
        step.undo();
        QCOMPARE(live.text, text);
        step.redo();
        QCOMPARE(live.text, QStringLiteral("changed"));
        QCOMPARE(step.snapshot.text, text);
    }

    void longTextIsDrawnWithItsFormatting()
    {
        // 182 000 characters of short formatted paragraphs lay out in far
        // less than the time the length bound allows: every paragraph is a
        // line, every bold word drawn bold.
        const QString note = noteWithBoldWords(700);
        QVERIFY(note.size() > 180000);
        QVERIFY(UvoAnnotationBounds::withinBounds(note));
        UvoAnnotation a;
        a.text = note;
        a.equationMode = UvoEquationText;
        a.setAttached(true);
        QImage image(600, 400, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        a.draw(&painter, 1.0);
        QCOMPARE(a.document.lines.size(), 700);
        QCOMPARE(boldRuns(a.document), 700);
        QCOMPARE(a.document.lines.last()->elements.first()->text(),
                 QStringLiteral("Step 700 of the worked example: the "));
    }

    void pastedRichTextKeepsItsMarkup()
    {
        UvoAnnotationTextEdit edit;
        auto *mime = new QMimeData; // the clipboard owns it
        mime->setHtml(noteWithBoldWords(700));
        QGuiApplication::clipboard()->setMimeData(mime);
        edit.paste();
        QGuiApplication::clipboard()->clear();
        QTextDocument pasted;
        pasted.setHtml(edit.toHtml());
        QCOMPARE(pasted.blockCount(), 700);
        QCOMPARE(edit.toHtml().count(QLatin1String("font-weight:700;\">gradient</span>")), 700);
        QCOMPARE(pasted.lastBlock().text(),
                 QStringLiteral("Step 700 of the worked example: the gradient of the straight line through both points comes first."));
    }

    void dialogKeepsATextItDidNotChange_data() { texts_data(); }
    void dialogKeepsATextItDidNotChange()
    {
        // OK on the dialog without touching the text keeps the text as it
        // was, even one that the dialog shows flat.
        QFETCH(QString, text);
        UvoAnnotationList list;
        auto *a = new UvoAnnotation;
        a->text = text;
        list.append(a);
        UvoOptionsAnnotation defaults = defaultOptions();
        bool accepted = false;
        QTimer timer;
        onDialog(timer, [&accepted](UvoAnnotation3Properties *dialog) {
            dialog->accept();
            accepted = true;
        });
        list.edit(0, &defaults);
        QVERIFY(accepted);
        QCOMPARE(list.at(0)->text, text);
    }

    void dialogEditOfAFlatTextKeepsEveryWord()
    {
        // A text past the length bound is shown flat, every line of it; a
        // word typed at its end is added to all of them.
        const QString note = noteWithBoldWords(1400);
        QVERIFY(!UvoAnnotationBounds::withinBounds(note));
        UvoAnnotationList list;
        auto *a = new UvoAnnotation;
        a->text = note;
        list.append(a);
        UvoOptionsAnnotation defaults = defaultOptions();
        QTimer timer;
        onDialog(timer, [](UvoAnnotation3Properties *dialog) {
            dialog->ui.textEdit->moveCursor(QTextCursor::End);
            dialog->ui.textEdit->insertPlainText(QStringLiteral(" Done."));
            dialog->accept();
        });
        list.edit(0, &defaults);
        QCOMPARE(plainOf(list.at(0)->text), plainOf(note) + QStringLiteral(" Done."));
    }
};

UVO_TEST_MAIN(TestAnnotationKeeping)
#include "tst_annotationkeeping.moc"

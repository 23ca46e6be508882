#pragma once
// The hidden rich-text editor that normalises annotation HTML, and the
// document class every annotation editor uses: it loads nothing but the
// program's compiled-in ":/" resources, so HTML from a document can never
// make the program read a local file or reach the network (an <img> or a
// style sheet that names anything else gets an empty stand-in).
#include <QTextDocument>
#include <QTextEdit>

class QMimeData;
class QUrl;

class UvoSafeTextDocument : public QTextDocument
{
    Q_OBJECT
public:
    explicit UvoSafeTextDocument(QObject *parent = nullptr);

    // True for a compiled-in resource: ":/..." or "qrc:/...".
    static bool isCompiledResource(const QUrl &url);

protected:
    QVariant loadResource(int type, const QUrl &name) override;
};

// The editor of the annotation dialog: a safe document, and HTML pasted or
// dropped into it keeps its markup within the bounds that an annotation is
// drawn with; past them it goes in as its plain text, whole
// (annotations/annotationbounds.h).
class UvoAnnotationTextEdit : public QTextEdit
{
    Q_OBJECT
public:
    explicit UvoAnnotationTextEdit(QWidget *parent = nullptr);

protected:
    void insertFromMimeData(const QMimeData *source) override;
};

// Gives the editor a safe document (owned by the editor) and turns its
// undo history off.
void makeEditorSafe(QTextEdit *editor);

// The one hidden editor shared by all annotations (GUI thread only). Each
// caller starts from an empty document and the editor's default format;
// nothing is kept between uses. Destroyed with the application.
QTextEdit *sharedAnnotationEditor();
// Empties the shared editor and resets its character format.
QTextEdit *freshAnnotationEditor();

#include "annotations/annotationeditor.h"

#include "annotations/annotationbounds.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QPointer>
#include <QTextEdit>
#include <QUrl>

UvoSafeTextDocument::UvoSafeTextDocument(QObject *parent) : QTextDocument(parent) {}

bool UvoSafeTextDocument::isCompiledResource(const QUrl &url)
{
    if (url.scheme() == QLatin1String("qrc"))
        return true;
    return url.scheme().isEmpty() && url.path().startsWith(QLatin1String(":/"));
}

QVariant UvoSafeTextDocument::loadResource(int type, const QUrl &name)
{
    if (isCompiledResource(name)) {
        QString path = name.path();
        if (!path.startsWith(QLatin1Char(':')))
            path.prepend(QLatin1Char(':'));
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray data = file.readAll();
            if (type == QTextDocument::ImageResource) {
                QImage image;
                if (image.loadFromData(data))
                    return image;
            } else {
                return data;
            }
        }
    }
    // Anything else: a stand-in that is not null, so Qt never falls back to
    // reading the name as a file.
    if (type == QTextDocument::ImageResource) {
        QImage blank(1, 1, QImage::Format_ARGB32);
        blank.fill(Qt::transparent);
        return blank;
    }
    return QByteArray("");
}

UvoAnnotationTextEdit::UvoAnnotationTextEdit(QWidget *parent) : QTextEdit(parent)
{
    setDocument(new UvoSafeTextDocument(this));
    // Qt's fallback of breaking a word anywhere takes time that grows with
    // the square of the word's length: a word wider than the editor
    // stands as it is.
    setWordWrapMode(QTextOption::WordWrap);
}

void UvoAnnotationTextEdit::insertFromMimeData(const QMimeData *source)
{
    if (source && source->hasHtml() && !UvoAnnotationBounds::withinBounds(source->html())) {
        textCursor().insertText(UvoAnnotationBounds::plainTextOf(source->html()));
        ensureCursorVisible();
        return;
    }
    QTextEdit::insertFromMimeData(source);
}

void makeEditorSafe(QTextEdit *editor)
{
    auto *document = new UvoSafeTextDocument(editor);
    document->setUndoRedoEnabled(false);
    editor->setDocument(document);
    editor->setUndoRedoEnabled(false);
}

namespace {

QPointer<QTextEdit> g_editor;

void destroyEditor()
{
    delete g_editor.data();
}

} // namespace

QTextEdit *sharedAnnotationEditor()
{
    if (!g_editor) {
        g_editor = new QTextEdit;
        g_editor->setAttribute(Qt::WA_DontShowOnScreen);
        makeEditorSafe(g_editor);
        // Nothing is shown, so nothing needs breaking into lines; a long
        // word would cost time growing with the square of its length.
        g_editor->setLineWrapMode(QTextEdit::NoWrap);
        qAddPostRoutine(destroyEditor);
    }
    return g_editor;
}

QTextEdit *freshAnnotationEditor()
{
    QTextEdit *editor = sharedAnnotationEditor();
    editor->clear();
    editor->setCurrentCharFormat(QTextCharFormat());
    return editor;
}

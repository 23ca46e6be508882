/*
 * Composes the scripts that save, fill or read office documents and hands them to the current
 * UvoScriptRunner. The functions ending in Text only build strings; their counterparts build the
 * text at the moment of the call and return the runner's outcome. Results come back through files
 * in the temp folder: the report scripts leave the document's path in the hand-off file, the
 * extract script leaves two marker files. Nothing is kept between calls. Where a text swallows its
 * own errors, the outcome Ran means that the script reached its end, not that the office
 * application did what was asked.
 */
#include "app/officescripts.h"

#include "app/scriptrunner.h"
#include "foundation/folders.h"

#include <QDir>
#include <QStringList>

namespace UvoOfficeScripts {

namespace {

// Lines joined with line feeds, the last without one.
QString joined(const QStringList &lines)
{
    return lines.join(QLatin1Char('\n'));
}

// Lines each ended by a line feed.
QString terminated(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + QLatin1Char('\n');
    return text;
}

// GetObject with its first argument left out attaches to a running instance and does not start
// one. When that fails, On Error Resume Next carries on with filePath still empty, so the hand-off
// file gets an empty line rather than keeping an older path. The name filePath is fixed:
// connectionHandOffScript() writes out the variable of that name.
QString reportVbText(const char *application, const char *document)
{
    // The last line needs its line feed too, or the first statement of the hand-off fragment would
    // run on behind activeDoc.fullName.
    return terminated({
               QStringLiteral("On Error Resume Next"),
               QStringLiteral("Set objWord = GetObject(, \"%1\")").arg(QLatin1String(application)),
               QStringLiteral("objWord.Visible = True"),
               QStringLiteral("Dim activeDoc"),
               QStringLiteral("Set activeDoc = objWord.%1").arg(QLatin1String(document)),
               QStringLiteral("activeDoc.Save"),
               QStringLiteral("Dim filePath"),
               QStringLiteral("filePath =  activeDoc.fullName"),
           })
           + connectionHandOffScript();
}

// Each stage has its own try block, so that a failure does not stop the next one. If saving fails,
// filename may have no value; the second block then fails and handOff stays empty, and the third
// still writes the file. The end of file is set to 0 because opening for access keeps the old
// contents: a shorter path would otherwise be followed by the tail of a longer one.
QString reportAppleText(const char *application, const char *document, const QString &handOffPath)
{
    return terminated({
        QStringLiteral("try"),
        QStringLiteral("tell application \"%1\"").arg(QLatin1String(application)),
        QStringLiteral("    set doc to first %1").arg(QLatin1String(document)),
        QStringLiteral("\t  save doc"),
        QStringLiteral("    set filename to file of doc"),
        QStringLiteral("end tell"),
        QStringLiteral("end try"),
        // The document's path goes to the hand-off file as the Word report
        // leaves it: one line ended by CR LF, empty when there was none.
        QStringLiteral("set handOff to \"\""),
        QStringLiteral("try"),
        QStringLiteral("    set handOff to POSIX path of filename"),
        QStringLiteral("end try"),
        QStringLiteral("try"),
        QStringLiteral("    set handOffFile to open for access (POSIX file %1) with write permission")
            .arg(appleString(handOffPath)),
        QStringLiteral("    set eof of handOffFile to 0"),
        QStringLiteral("    write (handOff & return & linefeed) to handOffFile as \u00ABclass utf8\u00BB"),
        QStringLiteral("    close access handOffFile"),
        QStringLiteral("end try"),
    });
}

// The keystroke goes to whichever application is in front, so activate has to come before it.
QString pasteAppleText(const char *application)
{
    return terminated({
        QStringLiteral("try"),
        QStringLiteral("tell application \"%1\"").arg(QLatin1String(application)),
        QStringLiteral("    activate"),
        QStringLiteral("end tell"),
        QStringLiteral("tell application \"System Events\" to keystroke \"v\" using {command down}"),
        QStringLiteral("end try"),
    });
}

// The name is appended directly, so the folder text has to bring its own trailing separator.
QString handOffPath()
{
    return tempDirectory() + QLatin1String(handOffFileName);
}

} // namespace

// A backslash stays single, since VBScript has no backslash escapes: a"b becomes "a""b", and \name
// becomes "\name". Line breaks are not handled here and would end the literal.
QString vbString(const QString &text)
{
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString appleString(const QString &text)
{
    QString quoted = text;
    // Backslashes must go first. In the other order the backslash put before a quote would be
    // doubled as well: a"b would turn into a\\"b, where the quote ends the literal early, instead
    // of a\"b.
    quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    quoted.replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// A fragment that relies on the lines before it to set filePath. It reads the environment of the
// script host's process, where the real runner sets TEMP without a trailing separator; that is why
// the file name literal starts with a backslash. In OpenTextFile the 2 opens for writing and
// replaces older contents, and the 1 creates a missing file.
QString connectionHandOffScript()
{
    return joined({
        QStringLiteral("Set objShell = CreateObject(\"WScript.Shell\")"),
        QStringLiteral("Set colEnvironment = objShell.Environment(\"PROCESS\")"),
        QStringLiteral("objPath = colEnvironment(\"temp\")"),
        QStringLiteral("objPath = objPath & ") + vbString(QLatin1Char('\\') + QLatin1String(handOffFileName)),
        QStringLiteral("Set fso = CreateObject(\"Scripting.FileSystemObject\" )"),
        QStringLiteral("Set file = fso.OpenTextFile(objPath,2,1)"),
        QStringLiteral("file.WriteLine(filePath)"),
        QStringLiteral("file.Close()"),
    });
}

QString reportWordText()
{
    return reportVbText("Word.Application", "ActiveDocument");
}

QString reportPowerPointText()
{
    return reportVbText("Powerpoint.Application", "ActivePresentation");
}

QString reportPagesText(const QString &handOffPath)
{
    return reportAppleText("Pages", "document", handOffPath);
}

QString reportKeynoteText(const QString &handOffPath)
{
    return reportAppleText("Keynote", "slideshow", handOffPath);
}

// The branch that uses Shapes reads position, size and wrapping before the Delete, because the old
// shape cannot be asked afterwards, and then sets them on the new picture. The InlineShapes branch
// only swaps the picture, whose place comes from the text around it. With any other selection the
// picture is added and nothing is deleted.
QString insertIntoWordText(const QString &tempFolder)
{
    // A complete VBScript literal with its quotes, ready to stand as the argument of AddPicture.
    const QString path = vbString(QDir::toNativeSeparators(tempFolder) + QLatin1String("\\UvoGTemp.png"));
    QString text = joined({
        QStringLiteral("On Error Resume Next"),
        QStringLiteral("Set objWord = GetObject(, \"Word.Application\")"),
        QStringLiteral("objWord.WindowState = 6"),
        QStringLiteral("objWord.WindowState = 0"),
        QStringLiteral("objWord.Visible = True"),
        QStringLiteral("objWord.Application.Activate"),
        QStringLiteral("Set objSelection = objWord.Selection"),
        QStringLiteral("Dim shpLeft"),
        QStringLiteral("Dim shpTop"),
        QStringLiteral("Dim shpWidth"),
        QStringLiteral("Dim shpHeight"),
        QStringLiteral("Dim shpWrap"),
        QStringLiteral("Select Case objSelection.Type"),
        QStringLiteral("Case 8"),
        QStringLiteral("Set shp = objSelection.ShapeRange(1)"),
        QStringLiteral("shpLeft = shp.Left"),
        QStringLiteral("shpTop = shp.Top"),
        QStringLiteral("shpWidth = shp.Width"),
        QStringLiteral("shpHeight = shp.Height"),
        QStringLiteral("shpWrap = shp.WrapFormat.Type"),
        QStringLiteral("objSelection.Delete"),
        QStringLiteral("Set shp = objWord.ActiveDocument.Shapes.AddPicture(<<path>>)"),
        QStringLiteral("shp.Left = shpLeft"),
        QStringLiteral("shp.Top = shpTop"),
        QStringLiteral("shp.Width = shpWidth"),
        QStringLiteral("shp.Height = shpHeight"),
        QStringLiteral("shp.WrapFormat.Type = shpWrap"),
        QStringLiteral("Case 7"),
        QStringLiteral("Set shp = objSelection.ShapeRange(1)"),
        QStringLiteral("objSelection.Delete"),
        QStringLiteral("Set shp = objWord.ActiveDocument.InlineShapes.AddPicture(<<path>>)"),
        QStringLiteral("Case Else"),
        QStringLiteral("objWord.ActiveDocument.Shapes.AddPicture(<<path>>)"),
        QStringLiteral("End Select"),
    });
    // One call fills the marker in all three AddPicture lines.
    text.replace(QLatin1String("<<path>>"), path);
    return text;
}

// This text does not resume after errors: without a running PowerPoint or a selected shape it
// stops at the failing line, and the real runner then reports Failed. The new picture is left to
// the macro insertUvoImage, which PowerPoint must be able to find.
QString insertIntoPowerPointText()
{
    return joined({
        QStringLiteral("Set objpp = GetObject(, \"Powerpoint.Application\")"),
        QStringLiteral("objpp.Visible = True"),
        QStringLiteral("objpp.ActiveWindow.Activate"),
        QStringLiteral("Dim shpLeft"),
        QStringLiteral("Dim shpTop"),
        QStringLiteral("shpLeft = objpp.ActiveWindow.Selection.ShapeRange(1).Left"),
        QStringLiteral("shpTop = objpp.ActiveWindow.Selection.ShapeRange(1).Top"),
        QStringLiteral("objpp.ActiveWindow.Selection.Delete"),
        QStringLiteral("objpp.Run \"insertUvoImage\""),
    });
}

QString pasteIntoPagesText()
{
    return pasteAppleText("Pages");
}

QString pasteIntoKeynoteText()
{
    return pasteAppleText("Keynote");
}

// Two marker files frame the work: uvogExtract.ini gets the document's full name before the first
// graph is activated, uvogExtractFinished.ini gets its text after the last. Word keeps inline and
// floating shapes in separate collections, hence the two loops with the same ProgID test.
QString extractWordGraphsText()
{
    // Ends in an open concatenation, which each use completes with a quoted file name.
    const QString specialTemp =
        QStringLiteral("sFile = WScript.CreateObject(\"Scripting.FileSystemObject\").GetSpecialFolder(2) + ");
    // Both markers are written by these lines, so sFile and sText must be set anew before each
    // use.
    const QString markerWrite[] = {
        QStringLiteral("Set fso = CreateObject(\"Scripting.FileSystemObject\")"),
        QStringLiteral("Set fl = fso.OpenTextFile(sFile, 2, True)"),
        QStringLiteral("fl.Write(sText)"),
        QStringLiteral("fl.Close : Set fl = Nothing"),
        QStringLiteral("Set fso = Nothing"),
    };
    QStringList lines{
        QStringLiteral("On Error Resume Next"),
        QStringLiteral("Set objWord = GetObject(, \"Word.Application\")"),
        QStringLiteral("objWord.ActiveDocument.Save"),
        specialTemp + vbString(QStringLiteral("\\uvogExtract.ini")),
        QStringLiteral("sText = objWord.ActiveDocument.FullName"),
    };
    for (const QString &line : markerWrite)
        lines << line;
    lines << QStringLiteral("WScript.Sleep 5000")
          << QStringLiteral("For Each oIShape In objWord.ActiveDocument.InlineShapes")
          << QStringLiteral("If InStr(1, oIShape.OLEFormat.ProgID, \"VQ7\") Then")
          << QStringLiteral("oIShape.OLEFormat.Activate") << QStringLiteral("End If") << QStringLiteral("Next")
          << QStringLiteral("For Each oShape In objWord.ActiveDocument.Shapes")
          << QStringLiteral("If InStr(1, oShape.OLEFormat.ProgID, \"VQ7\") Then")
          << QStringLiteral("oShape.OLEFormat.Activate") << QStringLiteral("End If") << QStringLiteral("Next")
          << QStringLiteral("WScript.Sleep 2000") << specialTemp + vbString(QStringLiteral("\\uvogExtractFinished.ini"))
          << QStringLiteral("sText = \"Finished\"");
    for (const QString &line : markerWrite)
        lines << line;
    return joined(lines);
}

// No path is passed in: the script finds the folder through the TEMP that the real runner sets.
UvoScriptOutcome reportWordDocument()
{
    return UvoScriptRunner::current().runVbScript(reportWordText());
}

UvoScriptOutcome reportPowerPointDocument()
{
    return UvoScriptRunner::current().runVbScript(reportPowerPointText());
}

// Unlike the VBScript reports, the AppleScript carries the full hand-off path in its text.
UvoScriptOutcome reportPagesDocument()
{
    return UvoScriptRunner::current().runAppleScript(reportPagesText(handOffPath()));
}

UvoScriptOutcome reportKeynoteDocument()
{
    return UvoScriptRunner::current().runAppleScript(reportKeynoteText(handOffPath()));
}

UvoScriptOutcome insertIntoWord()
{
    return UvoScriptRunner::current().runVbScript(insertIntoWordText(tempDirectory()));
}

UvoScriptOutcome insertIntoPowerPoint()
{
    return UvoScriptRunner::current().runVbScript(insertIntoPowerPointText());
}

// The script only presses the paste keys, so the clipboard must hold the picture before this call.
UvoScriptOutcome pasteIntoPages()
{
    return UvoScriptRunner::current().runAppleScript(pasteIntoPagesText());
}

UvoScriptOutcome pasteIntoKeynote()
{
    return UvoScriptRunner::current().runAppleScript(pasteIntoKeynoteText());
}

// Activation time grows with the number of graphs in the document, so the limit is 120000 ms
// instead of the default 30000. A host stopped at the limit may leave the first marker without the
// second.
UvoScriptOutcome extractWordGraphs()
{
    // The script waits seven seconds of its own besides the office's work.
    return UvoScriptRunner::current().runVbScript(extractWordGraphsText(), 120000);
}

} // namespace UvoOfficeScripts

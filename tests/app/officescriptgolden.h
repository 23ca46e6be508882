/*
 * Holds script texts as constants, to be compared with generated ones. The two report scripts save
 * the active document and leave its path in filePath, which the hand-off fragment then writes to a
 * file in the temp folder, so the fragment has to come after one of them. The others insert a
 * picture, paste, or extract embedded objects. Spaces and line breaks inside the raw strings are
 * part of the expected text, so reformatting them changes it.
 */
#pragma once
// The office scripts as the program must write them, typed out here.
namespace {

const char handOffFragment[] = R"(Set objShell = CreateObject("WScript.Shell")
Set colEnvironment = objShell.Environment("PROCESS")
objPath = colEnvironment("temp")
objPath = objPath & "\uvog2011.dat"
Set fso = CreateObject("Scripting.FileSystemObject" )
Set file = fso.OpenTextFile(objPath,2,1)
file.WriteLine(filePath)
file.Close())";

// The closing line break lets another fragment follow directly on a line of its own.
const char wordReport[] = R"(On Error Resume Next
Set objWord = GetObject(, "Word.Application")
objWord.Visible = True
Dim activeDoc
Set activeDoc = objWord.ActiveDocument
activeDoc.Save
Dim filePath
filePath =  activeDoc.fullName
)";

const char powerPointReport[] = R"(On Error Resume Next
Set objWord = GetObject(, "Powerpoint.Application")
objWord.Visible = True
Dim activeDoc
Set activeDoc = objWord.ActivePresentation
activeDoc.Save
Dim filePath
filePath =  activeDoc.fullName
)";

// For a floating shape, place, size and wrapping are read before the deletion, since they can't be
// asked of it afterwards, and are then given to the new picture.
const char wordInsert[] = R"(On Error Resume Next
Set objWord = GetObject(, "Word.Application")
objWord.WindowState = 6
objWord.WindowState = 0
objWord.Visible = True
objWord.Application.Activate
Set objSelection = objWord.Selection
Dim shpLeft
Dim shpTop
Dim shpWidth
Dim shpHeight
Dim shpWrap
Select Case objSelection.Type
Case 8
Set shp = objSelection.ShapeRange(1)
shpLeft = shp.Left
shpTop = shp.Top
shpWidth = shp.Width
shpHeight = shp.Height
shpWrap = shp.WrapFormat.Type
objSelection.Delete
Set shp = objWord.ActiveDocument.Shapes.AddPicture("/t/\UvoGTemp.png")
shp.Left = shpLeft
shp.Top = shpTop
shp.Width = shpWidth
shp.Height = shpHeight
shp.WrapFormat.Type = shpWrap
Case 7
Set shp = objSelection.ShapeRange(1)
objSelection.Delete
Set shp = objWord.ActiveDocument.InlineShapes.AddPicture("/t/\UvoGTemp.png")
Case Else
objWord.ActiveDocument.Shapes.AddPicture("/t/\UvoGTemp.png")
End Select)";

// Without On Error Resume Next, a failing call ends this script before the macro runs.
const char powerPointInsert[] = R"(Set objpp = GetObject(, "Powerpoint.Application")
objpp.Visible = True
objpp.ActiveWindow.Activate
Dim shpLeft
Dim shpTop
shpLeft = objpp.ActiveWindow.Selection.ShapeRange(1).Left
shpTop = objpp.ActiveWindow.Selection.ShapeRange(1).Top
objpp.ActiveWindow.Selection.Delete
objpp.Run "insertUvoImage")";

// Pages is activated first because the keystroke goes to whichever application is in front.
const char pagesPaste[] = "try\n"
                          "tell application \"Pages\"\n"
                          "    activate\n"
                          "end tell\n"
                          "tell application \"System Events\" to keystroke \"v\" using {command down}\n"
                          "end try\n";

// The document path is written before the objects are activated and the "Finished" file after both
// loops, so that second file marks the end of the work.
const char wordExtract[] = R"(On Error Resume Next
Set objWord = GetObject(, "Word.Application")
objWord.ActiveDocument.Save
sFile = WScript.CreateObject("Scripting.FileSystemObject").GetSpecialFolder(2) + "\uvogExtract.ini"
sText = objWord.ActiveDocument.FullName
Set fso = CreateObject("Scripting.FileSystemObject")
Set fl = fso.OpenTextFile(sFile, 2, True)
fl.Write(sText)
fl.Close : Set fl = Nothing
Set fso = Nothing
WScript.Sleep 5000
For Each oIShape In objWord.ActiveDocument.InlineShapes
If InStr(1, oIShape.OLEFormat.ProgID, "VQ7") Then
oIShape.OLEFormat.Activate
End If
Next
For Each oShape In objWord.ActiveDocument.Shapes
If InStr(1, oShape.OLEFormat.ProgID, "VQ7") Then
oShape.OLEFormat.Activate
End If
Next
WScript.Sleep 2000
sFile = WScript.CreateObject("Scripting.FileSystemObject").GetSpecialFolder(2) + "\uvogExtractFinished.ini"
sText = "Finished"
Set fso = CreateObject("Scripting.FileSystemObject")
Set fl = fso.OpenTextFile(sFile, 2, True)
fl.Write(sText)
fl.Close : Set fl = Nothing
Set fso = Nothing)";

// Captures the quoted argument with its quotes; a doubled quote inside it counts as text and
// doesn't end it.
const char addPicturePattern[] = R"re(AddPicture\(("(?:[^"]|"")*")\)$)re";

} // namespace

#pragma once
// The scripts that drive the office applications: VBScript for Word and
// PowerPoint, AppleScript for Pages and Keynote. The texts are the
// program's protocol with those applications; the functions named after an
// action generate the text and run it through the script runner
// (app/scriptrunner.h), and report whether the script ran.
#include <QString>

enum class UvoScriptOutcome;

namespace UvoOfficeScripts {

// The hand-off file that report scripts write, in the temp folder.
inline constexpr const char handOffFileName[] = "uvog2011.dat";
// The picture that the insert scripts pick up, in the temp folder.
inline constexpr const char insertPictureName[] = "uvogtemp.png";

// A text as a VBScript string literal: quoted, quotes doubled.
QString vbString(const QString &text);
// A text as an AppleScript string literal: quoted, \ and " escaped.
QString appleString(const QString &text);

// The VBScript fragment that writes the variable filePath into the
// hand-off file of the folder named by the TEMP variable.
QString connectionHandOffScript();
QString reportWordText();
QString reportPowerPointText();
// The AppleScript reports save the front document and write its POSIX path
// and CR LF into the hand-off file at handOffPath (an empty line when no
// document could be saved).
QString reportPagesText(const QString &handOffPath);
QString reportKeynoteText(const QString &handOffPath);
// The Word insert script for the picture in tempFolder.
QString insertIntoWordText(const QString &tempFolder);
QString insertIntoPowerPointText();
QString pasteIntoPagesText();
QString pasteIntoKeynoteText();
QString extractWordGraphsText();

// Generate and run. The hand-off path and the picture path come from the
// program's temp folder.
UvoScriptOutcome reportWordDocument();
UvoScriptOutcome reportPowerPointDocument();
UvoScriptOutcome reportPagesDocument();
UvoScriptOutcome reportKeynoteDocument();
UvoScriptOutcome insertIntoWord();
UvoScriptOutcome insertIntoPowerPoint();
UvoScriptOutcome pasteIntoPages();
UvoScriptOutcome pasteIntoKeynote();
UvoScriptOutcome extractWordGraphs();

} // namespace UvoOfficeScripts

#pragma once
// The reading check of a typed function text. Compiling, before any
// sampling.
// Whether a typed function text can be read, and if not why: the one place
// that decides it. A text whose brackets do not pair up, or whose compiled
// code holds an operator without its operands, or a word or a minus that
// the evaluator cannot read ("floor", "x^2-"), is kept as typed but not
// drawn (the compile clears `compiled`), and the property pages and the
// main window tell the user which line and why. So is a relation that no
// drawing shows, such as "not equal", a chain of relations ("1<x<2"), a
// line longer than the compile reads, and a line that reads but makes
// nothing to draw: a letter of another kind of curve ("y=t*x"), a decimal
// comma where the comma separates items ("y=2,5x"), a number that does not
// exist ("y=1/0"). What a reason quotes of the text is kept short, so that
// every message fits the page that shows it.
#include <QString>
#include <QList>

#include <optional>

class UvoConstantValues;
class UvoExecArray;
class UvoFunction5;

namespace UvoFunctionTextCheck {

// Why the brackets of a typed text do not pair up; empty when they do.
// Round and square brackets close each other (intervals such as [0,5)
// mix them); braces close only braces.
QString bracketProblem(const QString &typed);

// Why a tokenized (infix) expression cannot be evaluated: an operator,
// function or relation without its operand ("2*", "x^^2", "sin()", "y=").
// A sign at the start or after a bracket or operator is no fault. Empty
// when every one has its operands.
QString operandProblem(const UvoExecArray &infix);

// Why an expression (in evaluator notation) holds a relation that no
// drawing shows: any but "=", "<", ">", "<=" and ">=" (and their signs).
// Not equal, typed "=/", "<>" or "!=", is one of them: it is read only in a
// restriction ("y=x^2;x=/2"), which is no expression. So are the other
// relation signs and arrows, and runs such as "==" or "=>". Empty when
// there is none.
QString relationProblem(const QString &expression);

// A typed part as a message quotes it: a long one keeps its start and its
// end around an ellipsis, so that the message fits beside the preview of
// the graph pages and in the status bar, however long the part is.
QString quotedPart(const QString &part);

// Why an expression holds a chain of relations, such as 1<x<2, 2>x>1 or
// y=x=2: a line draws one relation, and a chain would lose all but one of
// its bounds. The reason says how to type it, each link a line of its own
// as typed: split the chain into lines "1<x" and "x<2". It names up to
// three links, of a longer chain the first two and the last, and quotes a
// long side by its start and its end around an ellipsis. Empty for one
// relation or none. (A chain in a restriction, y=x^2;1<x<2, is no
// expression: it reads as an interval.)
QString chainProblem(const UvoExecArray &infix, const QString &typed);

// Why a tokenized (infix) expression holds a piece the evaluator cannot
// read, with the typed text it came from: a word whose letters are no
// variable, constant or function ("floor", "round"), named as typed; a
// minus with nothing to act on ("x^2-"). Empty when every piece reads.
QString unreadablePart(const UvoExecArray &infix, const QString &typed);

// Why a typed line is longer than the compile reads (the line is kept as
// typed and not drawn). Empty when it is not.
QString lengthProblem(const QString &typed);

// The checks for a compiled function: its length and its typed text, then
// each of the expressions the compile read, then whether what reads makes
// something to draw: a variable that the line's kind does not have (y=t*x;
// "cbrt" holds the r and t of other curves), one coordinate of a curve in
// t alone, a decimal comma where the comma separates items (y=2,5x), more
// restrictions, parts or "±" signs than a line takes, two sides that are
// the same (y=y), a line in x, in y or a polar curve without a value
// wherever it is probed (y=sqrt(-1-x^2)). Empty when the text
// reads fully. A restriction that holds for no value (y=x^2;2<x<1) draws
// nothing, and is no chain to split and no mistake to name.
// withoutValue, when given, tells whether the reason is that the line has
// no value wherever it is probed (or, an inequality, holds at no point).
QString problem(const UvoFunction5 &function, bool *withoutValue = nullptr);

// Whether a line that problem named as having no value wherever it is
// probed has one among the samples of the plane's present view (an
// inequality: holds at a point of it): the part of the probe that follows
// the view, asked again when the view moves.
bool hasValueInView(const UvoFunction5 &function);

// A typed value such as a marked point's coordinate, read as a function
// text reads it ("a*7", "7a", "a/2+1", "sqrt(a)"): with the slider
// constants' present values and angles in the given unit. Plain numbers and
// the typed forms ("2pi", "3/4", "-3,5") read as the number reader reads
// them. A text that cannot be read, or whose value does not exist (1/0),
// gives no value, and why says why (constants may be null: a text naming
// one then has no value).
std::optional<double> readValue(const QString &typed, const UvoConstantValues *constants,
                                double angleUnitsPerRadian, QString *why = nullptr);

// The message for a line (0-based) that cannot be read:
// "Line 2 cannot be read: a bracket is opened but never closed."
QString lineMessage(int line, const QString &why);

// Why a line drawn as points draws none in the present view: more
// multiples of its step lie in the view than a replot draws
// (UvoFunction5::tooManyPoints). A sentence of its own.
QString tooManyPoints();

// A line of a text (0-based) that cannot be read, and why; or, with
// readsButNotDrawn, one that reads but is not drawn in the present view, and why (a
// sentence: "Line 2: Too many points to draw: ...").
struct UnreadableLine
{
    int line = 0;
    QString why;
    bool readsButNotDrawn = false;
};

// What a graph page shows beside its preview: the messages of the first
// three such lines, one a line, then "and 4 more lines cannot be read" for
// the rest; empty when every line reads.
QString linesMessage(const QList<UnreadableLine> &lines);

// Numbers for the status bar: "2, 3, 5, 6 …" naming the first four.
QString shortNumberList(const QList<int> &numbers);

// The short form of the status bar: the message of a single line, or
// "Lines 2, 3, 5, 6 … cannot be read" naming the first four of several
// (and "Lines 4, 7 draw too many points for this view" for several that
// read but are not drawn).
QString shortLinesMessage(const QList<UnreadableLine> &lines);

// Why the restriction typed for a compiled line cannot be taken: it names
// a variable the line does not have, such as t of y = f(x) or r of a
// parametric curve ("y=x^2;t<3"). A line restricted on a coordinate of its
// points (y=x^2;y<4) or on its own variable reads. Empty when it reads.
QString restrictionProblem(const UvoFunction5 &function);

} // namespace UvoFunctionTextCheck

#pragma once
// The algebra bridge's interface. Compiling, before any sampling.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

class QProcess;

// The one door to the Mathomatic computer-algebra program. The compile of a
// function uses it to solve a relation for y, x or y', to bring a right side
// into one fraction, to turn a relation on the modulus of a complex number
// into a relation in x and y, and to split the solution of a complex
// equation into real and imaginary parts.
//
// Mathomatic runs as one persistent child process in its most secure mode
// (no shell, no files) and answers one line per command. Texts exchanged
// through this class follow the library's notation: "i#", "e#" and "pi#" for
// the imaginary unit, e and pi, "^" for powers, "sqrt(" for roots; the
// result of an entered expression that is not an equation is named
// "answer" ("answer=" once blanks are removed), the real and imaginary
// parts of an equation in y are named "y_real" and "y_imag".
//
// Only texts in the evaluator's own vocabulary reach the process; anything
// else is refused. When the program is missing, dies or does not answer in
// time, every operation fails cleanly, and for the pause that follows
// (retryPause) the bridge does not try again: every command is answered at
// once as "not available". The first call after the pause starts the
// program afresh. Each failure in a row doubles the pause, up to sixteen
// times retryPause, so a program that never answers costs one time-out in
// minutes, not one every half minute; an answered start ends the row.
//
// The answers of solve, simplify, toFraction, complexToCartesian and
// solveForY are remembered per input text, so compiling the same text again
// asks the program nothing. Only answers the program actually gave are
// remembered, never the failures of a program that could not be reached.
//
// GUI thread only; operations never overlap.
class UvoAlgebraBridge
{
public:
    // Size of the command buffer: a command holds at most bufferSize - 1
    // characters.
    static constexpr int bufferSize = 2000;
    // Longest wait for one answer, in milliseconds.
    static constexpr int defaultTimeout = 5000;
    // How long a program that was missing or stopped answering is left
    // alone before it is tried again, in milliseconds.
    static constexpr int defaultRetryPause = 30000;
    // Most input texts whose answers are remembered; the memory starts
    // afresh when it is full.
    static constexpr int rememberedAnswers = 4096;

    UvoAlgebraBridge();
    ~UvoAlgebraBridge();
    UvoAlgebraBridge(const UvoAlgebraBridge &) = delete;
    UvoAlgebraBridge &operator=(const UvoAlgebraBridge &) = delete;

    // The program-wide bridge. The child process starts on first use.
    static UvoAlgebraBridge &instance();

    // Which program to run (default "mathomatic" with the secure options).
    // Changing it stops a running process, ends a pause and forgets the
    // remembered answers. An empty program makes the bridge unavailable.
    void setProgram(const QString &program, const QStringList &arguments = defaultArguments());
    static QStringList defaultArguments();
    void setTimeout(int milliseconds) { m_timeout = milliseconds; }
    void setRetryPause(int milliseconds) { m_retryPause = milliseconds; }
    // True when the child process is running (it is started if need be,
    // unless the bridge is pausing after a failure).
    bool isAvailable();
    // True while the bridge leaves a missing or silent program alone.
    bool isPausing() const;
    // True when every command would be answered as "not available" without
    // trying the program: no program is set, or the bridge is pausing.
    bool isUnavailableForNow() const { return m_program.isEmpty() || isPausing(); }
    // Forgets the remembered answers.
    void forgetAnswers() { m_remembered.clear(); }
    // How many commands so far could not reach the program (missing,
    // pausing, silent or gone).
    quint64 unreachedCount() const { return m_unreachedCount; }

    // Sends one command or expression. The answer (the library's message on
    // failure) is returned in answer; with stripBlanks every " " is removed
    // from it. True when the library accepted the command. A text that holds
    // characters or names outside the evaluator's vocabulary, or is longer
    // than bufferSize - 1 characters, is refused without being sent.
    bool run(const QString &command, QString &answer, bool stripBlanks);
    // Clears all of the library's equation spaces.
    bool clearAll();
    // Enters the expression and solves it for the variable; the answer is
    // the solved equation without blanks.
    bool solve(const QString &expression, const QString &variable, QString &answer);
    // Enters the expression and simplifies it.
    bool simplify(const QString &expression, QString &answer);

    // Text helpers.
    static int matchingBracket(const QString &text, int position);
    // Index of the relation operator: "=" first, then U+2265, U+2264, ">",
    // "<"; a ">=" or "<=" is found at its first character. -1 for none.
    static int relationPosition(const QString &text);
    // Number of characters of the relation operator at relationPosition()
    // (1, or 2 for ">=" and "<="); 0 when there is none.
    static int relationLength(const QString &text);
    static QString leftSide(const QString &text);
    static QString rightSide(const QString &text);
    static QString subExpression(const QString &text, int position, bool forward);
    static bool splitPower(const QString &text, QString &exponent, QString &base);
    static void sqrtToPower(QString &text);
    static bool stripOuterBrackets(const QString &text, QString &denominator);
    // Replaces the imaginary unit ("i#", or a lone "i") by "1"; other names
    // that contain the letter i ("pi#", "sin") are left alone.
    static QString imaginaryUnitToOne(const QString &text);
    // True when the text may be entered into the library.
    static bool isAcceptedExpression(const QString &text);

    bool toFraction(const QString &text, QString &denominator);
    bool complexToCartesian(const QString &text, QString &result);
    bool solveForY(const QString &relation, QString &realPart, QString &imaginaryPart,
                   QString &shiftRealPart, QString &shiftImaginaryPart, QString &exponent);

    // The answer of the last command, as run() returned it before stripping.
    QString lastAnswer() const { return m_answer; }

private:
    struct Remembered
    {
        bool ok = false;
        QStringList texts;
    };
    // An operation's one answer: from memory, or from now(answer), which
    // is then remembered.
    template <typename Now>
    bool oneAnswer(const QString &key, QString &answer, Now now);
    // Looks up the answer of operation for input; false when none is kept.
    bool recall(const QString &key, Remembered &out) const;
    // Keeps the answer unless the program could not be reached since
    // startOperation().
    void remember(const QString &key, const Remembered &value);
    void startOperation() { m_unreachable = false; }

    bool solveNow(const QString &expression, const QString &variable, QString &answer);
    bool simplifyNow(const QString &expression, QString &answer);
    bool toFractionNow(const QString &text, QString &denominator);
    bool complexToCartesianNow(const QString &text, QString &result);
    bool solveForYNow(const QString &relation, QString &realPart, QString &imaginaryPart,
                      QString &shiftRealPart, QString &shiftImaginaryPart, QString &exponent,
                      bool *shiftSet);

    bool ensureStarted();
    // Stops the process and leaves the program alone for the retry pause.
    void pauseAfterFailure();
    void stopProcess();
    bool exchange(const QByteArray &line, QStringList &output);
    bool imaginaryProbe(const QString &equation, QString &part, const QString &partName);
    bool realProbe(const QString &equation, QString &part, const QString &partName);

    QProcess *m_process = nullptr;
    QString m_program;
    QStringList m_arguments;
    int m_timeout = defaultTimeout;
    int m_retryPause = defaultRetryPause;
    // Monotonic time in milliseconds before which the program is not tried
    // again; 0 when there is no pause.
    qint64 m_retryAt = 0;
    // Failures since the program last started and answered.
    int m_failuresInARow = 0;
    // Set when a command of the current operation could not reach the
    // program: its failure is then not remembered.
    bool m_unreachable = false;
    quint64 m_unreachedCount = 0;
    QHash<QString, Remembered> m_remembered;
    quint64 m_serial = 0;
    QByteArray m_commandBuffer; // bufferSize bytes, the last command, zero-terminated
    QString m_answer;
};

// The algebra bridge to Mathomatic, run as a child process. Compiling:
// solving a relation before any sampling.
#include "function/uvoalgebrabridge.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>

namespace {

// A constant added to probe equations so that they always have both a real
// and an imaginary part; it does not change the part asked for.
const QString probeConstant = QStringLiteral("1.23456789554157785447845");

// The commands that the bridge itself sends.
bool isBridgeCommand(const QString &text)
{
    // A solve command takes one plain identifier. "solve x y" does not match, goes on to
    // isAcceptedExpression() and is refused there, because "solve" is not an accepted name.
    static const QRegularExpression commands(
        QStringLiteral("^(clear all|simplify|fraction|real|imaginary|solve [A-Za-z_][A-Za-z0-9_]*)\\z"));
    return commands.match(text).hasMatch();
}

// Names of the evaluator's vocabulary that may reach the library.
const QSet<QString> &acceptedNames()
{
    // One-letter names are not listed, since isAcceptedExpression() lets them through by itself.
    // "answer", "y_real" and "y_imag" are here because the answer to one command is entered again
    // as part of a later one.
    static const QSet<QString> names = {
        QStringLiteral("pi"), QStringLiteral("pi#"), QStringLiteral("e#"), QStringLiteral("i#"),
        QStringLiteral("sign"), QStringLiteral("answer"), QStringLiteral("y_real"),
        QStringLiteral("y_imag"), QStringLiteral("sqrt"), QStringLiteral("sin"),
        QStringLiteral("cos"), QStringLiteral("tan"), QStringLiteral("asin"),
        QStringLiteral("acos"), QStringLiteral("atan"), QStringLiteral("abs"),
        QStringLiteral("gint"), QStringLiteral("exp"), QStringLiteral("ln"),
        QStringLiteral("log"), QStringLiteral("cosh"), QStringLiteral("sinh"),
        QStringLiteral("tanh"), QStringLiteral("sec"), QStringLiteral("cosec"),
        QStringLiteral("cot"), QStringLiteral("cis"), QStringLiteral("sgn"),
        QStringLiteral("normal"),
    };
    return names;
}

// Writes the library's names of e, i and pi in the exchange notation.
QString toExchangeNotation(const QString &text)
{
    // The "#" in both lookarounds keeps a text that is already converted unchanged: "pi#" does not
    // become "pi##". The letters and digits keep the "i" of "sin" from matching.
    static const QRegularExpression constants(
        QStringLiteral("(?<![A-Za-z0-9_#])(pi|e|i)(?![A-Za-z0-9_#])"));
    // Numbers in exponent notation ("9.5e+14") become powers of ten, so
    // that their "e" is not read as the constant.
    static const QRegularExpression exponent(QStringLiteral("([0-9.])e([+-]?[0-9]+)"));
    QString out = text;
    // One digit or point before the "e" is enough to match: "9.5e+14" matches at "5e+14" and
    // becomes "9.5*10^(+14)". This runs before the constants, because in "2.e+5" the "e" follows a
    // point and would otherwise be turned into "e#".
    out.replace(exponent, QStringLiteral("\\1*10^(\\2)"));
    out.replace(constants, QStringLiteral("\\1#"));
    // Every sign variable is a placeholder of its own, resolved in the order
    // of the text: their numbers carry nothing, and a long session would
    // otherwise reach names such as "sign12".
    static const QRegularExpression numberedSign(QStringLiteral("(?<![A-Za-z0-9_#])sign[0-9]+(?![A-Za-z0-9_#])"));
    out.replace(numberedSign, QStringLiteral("sign"));
    return out;
}

QString removeBlanks(QString text)
{
    text.remove(QLatin1Char(' '));
    return text;
}

qint64 monotonicMilliseconds()
{
    // A monotonic clock, so that setting the system time neither shortens nor lengthens a pause.
    return QDeadlineTimer::current().deadline();
}

// The key of one operation's input texts in the memory of answers.
QString answerKey(const char *operation, const QString &a, const QString &b = QString())
{
    // The zero characters keep the parts apart: solving "ab" for "c" and "a" for "bc" give
    // different keys.
    return QLatin1String(operation) + QChar(0) + a + QChar(0) + b;
}

} // namespace

// No process is started here. The buffer gets its full size at once, because run() writes into it
// by index, up to the terminator at bufferSize - 1.
UvoAlgebraBridge::UvoAlgebraBridge()
    : m_program(QStringLiteral("mathomatic")), m_arguments(defaultArguments()),
      m_commandBuffer(bufferSize, '\0')
{
}

UvoAlgebraBridge::~UvoAlgebraBridge()
{
    stopProcess();
}

UvoAlgebraBridge &UvoAlgebraBridge::instance()
{
    static UvoAlgebraBridge bridge;
    return bridge;
}

QStringList UvoAlgebraBridge::defaultArguments()
{
    return {QStringLiteral("-q"), QStringLiteral("-r"), QStringLiteral("-t"), QStringLiteral("-s"),
            QStringLiteral("4")};
}

void UvoAlgebraBridge::setProgram(const QString &program, const QStringList &arguments)
{
    // The old process has to go first, or ensureStarted() would find it running and keep using it.
    // The remembered answers came from the old program, and the row of failures was its own, so
    // both start afresh.
    stopProcess();
    m_program = program;
    m_arguments = arguments;
    m_retryAt = 0;
    m_failuresInARow = 0;
    m_remembered.clear();
}

bool UvoAlgebraBridge::isAvailable()
{
    // This can block while the program starts: up to 3 seconds for the start itself, then the wait
    // for the answers to the two settings.
    return ensureStarted();
}

bool UvoAlgebraBridge::isPausing() const
{
    return m_retryAt != 0 && monotonicMilliseconds() < m_retryAt;
}

void UvoAlgebraBridge::pauseAfterFailure()
{
    stopProcess();
    // One failure is reported by every step it passes through: it starts
    // one pause.
    if (isPausing())
        return;
    // The count is read before it is raised, so the first failure waits the plain pause. With the
    // default of 30000 ms the pauses are 30, 60, 120, 240 and then 480 seconds for the fifth
    // failure and those after it. The shift is done in 64 bits, so a large pause does not overflow
    // an int.
    const int doublings = qMin(m_failuresInARow, 4);
    ++m_failuresInARow;
    m_retryAt = monotonicMilliseconds() + (qint64(qMax(0, m_retryPause)) << doublings);
    // 0 means no pause; a pause of 0 ms is none.
    if (m_retryAt == 0)
        m_retryAt = 1;
}

bool UvoAlgebraBridge::recall(const QString &key, Remembered &out) const
{
    // On a miss, out is left untouched.
    const auto it = m_remembered.constFind(key);
    if (it == m_remembered.constEnd())
        return false;
    out = *it;
    return true;
}

void UvoAlgebraBridge::remember(const QString &key, const Remembered &value)
{
    // One unreached command anywhere in the operation is enough to keep its answer out, even if
    // the operation went on with a fallback such as the "0" of the probes.
    if (m_unreachable)
        return;
    // Dropping everything at the limit keeps the memory bounded without tracking which answers are
    // old. What is lost is asked for again.
    if (m_remembered.size() >= rememberedAnswers)
        m_remembered.clear();
    m_remembered.insert(key, value);
}

void UvoAlgebraBridge::stopProcess()
{
    if (!m_process)
        return;
    // The program is asked to quit and its input is closed. If it has not ended after 300 ms it is
    // killed, so stopping a hung process can hold up the caller for about 1.3 seconds.
    if (m_process->state() != QProcess::NotRunning) {
        m_process->write("quit\n");
        m_process->closeWriteChannel();
        if (!m_process->waitForFinished(300)) {
            m_process->kill();
            m_process->waitForFinished(1000);
        }
    }
    delete m_process;
    m_process = nullptr;
}

bool UvoAlgebraBridge::ensureStarted()
{
    if (m_process && m_process->state() == QProcess::Running)
        return true;
    // A process that has ended by itself still has its object here; it is deleted before a new one
    // is made.
    stopProcess();
    // An empty program name fails without starting a pause, so setting a program later takes
    // effect at once.
    if (m_program.isEmpty() || isPausing())
        return false;
    // The pause is over, but the count of failures stays: if this start fails too, the next pause
    // is longer.
    m_retryAt = 0;
    m_process = new QProcess;
    // Error messages arrive in the same stream as the answers, so exchange() collects them and
    // run() can hand them to the caller.
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    m_process->start(m_program, m_arguments);
    if (!m_process->waitForStarted(3000)) {
        pauseAfterFailure();
        return false;
    }
    // One-line answers, and no automatic solving or calculating of entered
    // texts: a lone variable is entered, not solved for.
    QStringList output;
    // These go through exchange() directly: run() would call ensureStarted() again and would
    // refuse "set" as an unknown name. They also prove that the program answers, not just that it
    // started.
    if (!exchange("set no display2d", output) || !exchange("set no auto", output)) {
        pauseAfterFailure();
        return false;
    }
    // Reached after both settings were answered. A program that starts but stays silent therefore
    // keeps lengthening its pauses.
    m_failuresInARow = 0;
    return true;
}

// Sends one line followed by an echo marker and collects the output lines up
// to the marker. False when the process is gone or the wait runs out; the
// process is then stopped, since its state is no longer known.
bool UvoAlgebraBridge::exchange(const QByteArray &line, QStringList &output)
{
    output.clear();
    if (!m_process || m_process->state() != QProcess::Running)
        return false;
    // The serial number makes each marker different, so the marker of an earlier line cannot end
    // the wait for this one. It keeps counting when the process is restarted.
    const QByteArray marker = "UvoEndOfAnswer" + QByteArray::number(++m_serial);
    m_process->write(line + "\necho " + marker + "\n");
    QDeadlineTimer deadline(m_timeout);
    QByteArray pending;
    while (true) {
        while (m_process->canReadLine()) {
            QByteArray l = m_process->readLine();
            while (l.endsWith('\n') || l.endsWith('\r'))
                l.chop(1);
            // The whole line must equal the marker once its line end is cut off, whether that is
            // "\n" or "\r\n".
            if (l == marker)
                return true;
            // Lines beyond the first 200 are read and dropped: the memory stays bounded and the
            // marker is still reached.
            if (output.size() < 200)
                output.append(QString::fromLatin1(l));
        }
        // Tested after the waiting lines have been read, so an answer that has already arrived
        // counts even when the time has just run out.
        if (deadline.hasExpired() || m_process->state() != QProcess::Running) {
            pauseAfterFailure();
            return false;
        }
        const int left = int(qMin<qint64>(deadline.remainingTime(), m_timeout));
        // A failed wait does not end the exchange by itself. The loop goes on unless the process
        // has gone or the deadline has passed.
        if (!m_process->waitForReadyRead(qMax(1, left))) {
            if (m_process->state() != QProcess::Running || deadline.hasExpired()) {
                pauseAfterFailure();
                return false;
            }
        }
    }
}

bool UvoAlgebraBridge::isAcceptedExpression(const QString &text)
{
    // The limit leaves room for the terminator in the command buffer: 1999 characters pass, 2000
    // do not.
    if (text.trimmed().isEmpty() || text.size() >= bufferSize)
        return false;
    // "\z", not "$": "$" also matches before a final line feed, which would
    // end the command line early.
    static const QRegularExpression allowed(QStringLiteral("^[A-Za-z0-9_#. +\\-*/^()=!,]*\\z"));
    if (!allowed.match(text).hasMatch())
        return false;
    // "!" is the factorial of the operand before it; anywhere else (at the
    // start of a line, after an operator or a bracket) the program reads it
    // as a command of its own.
    static const QRegularExpression strayBang(QStringLiteral("(?<![A-Za-z0-9_#.)!])!"));
    if (strayBang.match(text).hasMatch())
        return false;
    // A "#" belongs to the name before it, and one left over is refused: "pi##" gives "pi#" and
    // then "#". Digits do not start a name, so "2x" gives the name "x".
    static const QRegularExpression name(QStringLiteral("[A-Za-z_][A-Za-z0-9_]*#?|#"));
    auto it = name.globalMatch(text);
    while (it.hasNext()) {
        const QString n = it.next().captured();
        if (n == QLatin1String("#"))
            return false;
        // A single letter is a variable or a constant. A lone "_" is not a letter and is refused
        // further down.
        if (n.size() == 1 && n.at(0).isLetter())
            continue;
        if (acceptedNames().contains(n))
            continue;
        static const QRegularExpression signN(QStringLiteral("^sign[0-9]+$"));
        if (signN.match(n).hasMatch())
            continue;
        return false;
    }
    return true;
}

bool UvoAlgebraBridge::run(const QString &command, QString &answer, bool stripBlanks)
{
    m_answer.clear();
    answer.clear();
    // The text is checked before the program is started. A refused text thus costs no start and
    // does not count as unreached, so its failure may be remembered.
    const bool isCommand = isBridgeCommand(command);
    if (!isCommand && !isAcceptedExpression(command)) {
        // Other refusals, such as an unknown name or an empty text, share the second message.
        m_answer = command.size() >= bufferSize ? QStringLiteral("Expression too large.")
                                                : QStringLiteral("Unrecognized character.");
        answer = m_answer;
        return false;
    }
    // Every character fits in 8 bits here; the write is bounded by the
    // buffer and zero-terminated.
    const QByteArray bytes = command.toLatin1();
    // isAcceptedExpression() does not measure the bridge's own commands, so for "solve" with a
    // very long name this bound is what keeps the copy inside the buffer.
    const int n = int(qMin<qsizetype>(bytes.size(), bufferSize - 1));
    std::copy_n(bytes.constData(), n, m_commandBuffer.data());
    m_commandBuffer[n] = '\0';

    if (!ensureStarted()) {
        // The flag holds for the current operation and is cleared by startOperation(); the count
        // runs on for the life of the bridge.
        m_unreachable = true;
        ++m_unreachedCount;
        m_answer = QStringLiteral("Algebra program not available.");
        answer = m_answer;
        return false;
    }
    QStringList output;
    if (!exchange(QByteArray(m_commandBuffer.constData(), n), output)) {
        m_unreachable = true;
        ++m_unreachedCount;
        m_answer = QStringLiteral("Algebra program did not answer.");
        answer = m_answer;
        return false;
    }

    // Matches a numbered equation line: from "#3: y = x^2" it captures "y = x^2".
    static const QRegularExpression resultLine(QStringLiteral("^#[0-9]+: (.*)$"));
    QString result;
    bool found = false;
    // There is no early exit: when several lines match, the last one is the result.
    for (const QString &l : output) {
        const auto m = resultLine.match(l);
        if (m.hasMatch()) {
            result = m.captured(1);
            found = true;
        }
    }
    bool ok = found;
    if (found) {
        // A result without "=" gets a name, so that callers find a left and a right side: "x^2"
        // becomes "answer = x^2", or "answer=x^2" once blanks are removed.
        result = toExchangeNotation(result.trimmed());
        if (!result.contains(QLatin1Char('=')))
            result = QStringLiteral("answer = ") + result;
        m_answer = result;
    } else if (isCommand && command == QLatin1String("clear all") && output.isEmpty()) {
        // Silence counts as success for "clear all" alone. For other commands, a missing result
        // line is a failure, and the program's output becomes the message.
        ok = true;
    } else {
        QStringList messages;
        for (const QString &l : output)
            if (!l.trimmed().isEmpty())
                messages.append(l.trimmed());
        m_answer = messages.isEmpty() ? QStringLiteral("Unknown error.") : messages.join(QLatin1Char(' '));
    }
    // m_answer keeps its blanks for lastAnswer(); the caller's copy may lose them.
    answer = stripBlanks ? removeBlanks(m_answer) : m_answer;
    return ok;
}

bool UvoAlgebraBridge::clearAll()
{
    QString ignored;
    return run(QStringLiteral("clear all"), ignored, false);
}

// A failure that the program itself reported is remembered like a success, with its message as the
// text, so the same bad input is not sent twice. startOperation() has to come before now(),
// because remember() judges by the flag that the commands in between may set.
template <typename Now>
bool UvoAlgebraBridge::oneAnswer(const QString &key, QString &answer, Now now)
{
    Remembered r;
    if (!recall(key, r)) {
        startOperation();
        r.ok = now(answer);
        r.texts = {answer};
        remember(key, r);
        return r.ok;
    }
    answer = r.texts.value(0);
    return r.ok;
}

bool UvoAlgebraBridge::solve(const QString &expression, const QString &variable, QString &answer)
{
    // The variable is part of the key: the same expression solved for x and for y has two answers.
    return oneAnswer(answerKey("solve", expression, variable), answer,
                     [&](QString &out) { return solveNow(expression, variable, out); });
}

bool UvoAlgebraBridge::solveNow(const QString &expression, const QString &variable, QString &answer)
{
    // The result is not checked: if the program cannot be reached, entering the expression fails
    // as well. On failure, answer holds the message.
    clearAll();
    if (!run(expression, answer, false))
        return false;
    // "solve" works on the equation just entered, so nothing may be sent between the two. The
    // solved equation stays current, and other operations rely on that when they send "simplify"
    // next.
    return run(QStringLiteral("solve ") + variable, answer, true);
}

bool UvoAlgebraBridge::simplify(const QString &expression, QString &answer)
{
    return oneAnswer(answerKey("simplify", expression), answer,
                     [&](QString &out) { return simplifyNow(expression, out); });
}

bool UvoAlgebraBridge::simplifyNow(const QString &expression, QString &answer)
{
    clearAll();
    if (!run(expression, answer, false))
        return false;
    return run(QStringLiteral("simplify"), answer, true);
}

int UvoAlgebraBridge::matchingBracket(const QString &text, int position)
{
    if (position < 0 || position >= text.size())
        return -1;
    // Forwards from "(", backwards from ")".
    const QChar own = text.at(position);
    if (own != QLatin1Char('(') && own != QLatin1Char(')'))
        return -1;
    const QChar other = own == QLatin1Char('(') ? QLatin1Char(')') : QLatin1Char('(');
    const int step = own == QLatin1Char('(') ? 1 : -1;
    int count = 0;
    // The bracket at position counts up and its partner counts down. In "(a(b)c)" from 0 the count
    // goes 1, 2, 1, 0 and the answer is 6; from 6 the walk goes backwards and ends at 0. An
    // unmatched bracket gives -1.
    for (int i = position; i >= 0 && i < text.size(); i += step) {
        if (text.at(i) == own)
            ++count;
        else if (text.at(i) == other)
            --count;
        if (count == 0)
            return i;
    }
    return -1;
}

int UvoAlgebraBridge::relationPosition(const QString &text)
{
    // "=" comes first, so in "y>=x" it is found at 2 and the step back gives 1. In a text with
    // several relations this order decides, not the place in the text.
    static const QChar order[] = {QLatin1Char('='), QChar(0x2265), QChar(0x2264), QLatin1Char('>'),
                                  QLatin1Char('<')};
    for (QChar c : order) {
        const int p = text.indexOf(c);
        if (p < 0)
            continue;
        // ">=" and "<=" are one operator.
        if (c == QLatin1Char('=') && p > 0
            && (text.at(p - 1) == QLatin1Char('>') || text.at(p - 1) == QLatin1Char('<')))
            return p - 1;
        return p;
    }
    return -1;
}

int UvoAlgebraBridge::relationLength(const QString &text)
{
    const int p = relationPosition(text);
    if (p < 0)
        return 0;
    if ((text.at(p) == QLatin1Char('>') || text.at(p) == QLatin1Char('<')) && p + 1 < text.size()
        && text.at(p + 1) == QLatin1Char('='))
        return 2;
    return 1;
}

QString UvoAlgebraBridge::leftSide(const QString &text)
{
    // A text without a relation counts as a left side alone: this returns all of it, and
    // rightSide() returns an empty string.
    const int p = relationPosition(text);
    return p < 0 ? text : text.left(p);
}

QString UvoAlgebraBridge::rightSide(const QString &text)
{
    const int p = relationPosition(text);
    // Both characters of ">=" are skipped: "y>=x^2" has its relation at 1 with length 2, so the
    // right side starts at 3 and is "x^2".
    return p < 0 ? QString() : text.mid(p + relationLength(text));
}

QString UvoAlgebraBridge::subExpression(const QString &text, int position, bool forward)
{
    // splitPower() can ask for a place outside the text when "^" is its first or last character;
    // the part is then empty.
    if (position < 0 || position >= text.size())
        return QString();
    // Brackets limit the part and are dropped; without them it runs to the end of the text. From
    // 0, "(2)+1" gives "2" but "2+1" gives "2+1". The backward case mirrors this.
    if (forward) {
        if (text.at(position) == QLatin1Char('(')) {
            const int m = matchingBracket(text, position);
            if (m < 0)
                return text.mid(position + 1);
            return text.mid(position + 1, m - position - 1);
        }
        return text.mid(position);
    }
    if (text.at(position) == QLatin1Char(')')) {
        const int m = matchingBracket(text, position);
        if (m < 0)
            return text.left(position);
        return text.mid(m + 1, position - m - 1);
    }
    return text.left(position + 1);
}

bool UvoAlgebraBridge::splitPower(const QString &text, QString &exponent, QString &base)
{
    // The first "^" counts. "(y-1)^(2)" gives the exponent "2" and the base "y-1"; a text without
    // a power is its own base with the exponent "1".
    const int p = text.indexOf(QLatin1Char('^'));
    if (p < 0) {
        exponent = QStringLiteral("1");
        base = text;
        return false;
    }
    exponent = subExpression(text, p + 1, true);
    base = subExpression(text, p - 1, false);
    return true;
}

void UvoAlgebraBridge::sqrtToPower(QString &text)
{
    // An unmatched root bracket ends the rewriting: the rest is left as it is.
    while (true) {
        // Each round removes one "sqrt(", so the loop ends. Nested roots go from the outside in:
        // "sqrt(1+sqrt(x))" becomes "(1+sqrt(x))^0.5" and then "(1+(x)^0.5)^0.5".
        const int p = text.indexOf(QLatin1String("sqrt("));
        if (p < 0)
            return;
        const int open = p + 4;
        const int close = matchingBracket(text, open);
        if (close < 0)
            return;
        const QString inner = text.mid(open + 1, close - open - 1);
        text.replace(p, close - p + 1, QLatin1Char('(') + inner + QStringLiteral(")^0.5"));
    }
}

bool UvoAlgebraBridge::stripOuterBrackets(const QString &text, QString &denominator)
{
    QString copy = text;
    // Brackets come off while the first one closes at the very end: "((x))" becomes "x", but
    // "(x+1)/(x-1)" stays, because its first bracket closes before the slash.
    while (copy.startsWith(QLatin1Char('(')) && matchingBracket(copy, 0) == copy.size() - 1)
        copy = copy.mid(1, copy.size() - 2);
    // The slash between the two brackets, not one inside them (x-pi/2).
    int slash = -1;
    for (int i = 0, depth = 0; i < copy.size() && slash < 0; ++i) {
        if (copy.at(i) == QLatin1Char('('))
            ++depth;
        else if (copy.at(i) == QLatin1Char(')'))
            --depth;
        else if (copy.at(i) == QLatin1Char('/') && depth == 0)
            slash = i;
    }
    // Each side must be one bracket pair that spans it completely. "(x-pi/2)/(x+1)" passes and
    // gives "(x+1)", with its brackets. "(a)(b)/(c)" does not, because the bracket before the
    // slash opens at 3, not at 0.
    if (slash > 0 && slash + 1 < copy.size() && copy.at(slash - 1) == QLatin1Char(')')
        && matchingBracket(copy, slash - 1) == 0 && copy.at(slash + 1) == QLatin1Char('(')
        && matchingBracket(copy, slash + 1) == copy.size() - 1) {
        denominator = copy.mid(slash + 1);
        return true;
    }
    denominator = copy;
    return false;
}

QString UvoAlgebraBridge::imaginaryUnitToOne(const QString &text)
{
    static const QRegularExpression unit(QStringLiteral("(?<![A-Za-z0-9_#])i#?(?![A-Za-z0-9_#])"));
    QString out = text;
    out.replace(unit, QStringLiteral("1"));
    return out;
}

bool UvoAlgebraBridge::toFraction(const QString &text, QString &denominator)
{
    // A text already in the form (numerator)/(denominator) needs no
    // program.
    if (stripOuterBrackets(text, denominator))
        return true;
    // stripOuterBrackets() has already put the text without its outer brackets into denominator.
    // toFractionNow() overwrites it on success alone, so after a failure that text is what is
    // remembered and returned.
    return oneAnswer(answerKey("fraction", text), denominator,
                     [&](QString &out) { return toFractionNow(text, out); });
}

bool UvoAlgebraBridge::toFractionNow(const QString &text, QString &denominator)
{
    clearAll();
    QString answer;
    if (!run(text, answer, false))
        return false;
    if (!run(QStringLiteral("fraction"), answer, true))
        return false;
    // The name has to go, or the text would not start with a bracket and would not be seen as a
    // fraction. The blanks are already removed, so it is 7 characters long.
    if (answer.startsWith(QLatin1String("answer=")))
        answer.remove(0, 7);
    QString d;
    // A denominator without x or y does not count: "(x+1)/(2)" is a fraction, but the result is
    // false.
    if (stripOuterBrackets(answer, d) && (d.contains(QLatin1Char('x')) || d.contains(QLatin1Char('y')))) {
        denominator = d;
        return true;
    }
    return false;
}

bool UvoAlgebraBridge::imaginaryProbe(const QString &equation, QString &part, const QString &partName)
{
    // The added constant is real, so it goes into the real part and leaves the imaginary one as it
    // was. The part comes back as an equation in y with the unit replaced by 1; on failure it is a
    // bare "0".
    clearAll();
    QString answer;
    if (run(equation + QStringLiteral("+") + probeConstant, answer, false)
        && run(QStringLiteral("imaginary"), answer, true)) {
        answer.replace(partName, QStringLiteral("y"));
        part = imaginaryUnitToOne(answer);
        return true;
    }
    part = QStringLiteral("0");
    return false;
}

bool UvoAlgebraBridge::realProbe(const QString &equation, QString &part, const QString &partName)
{
    clearAll();
    QString answer;
    // Here the constant is multiplied by the imaginary unit, so it stays out of the real part.
    if (run(equation + QStringLiteral("+") + probeConstant + QStringLiteral("*i#"), answer, false)
        && run(QStringLiteral("real"), answer, true)) {
        answer.replace(partName, QStringLiteral("y"));
        part = answer;
        return true;
    }
    part = QStringLiteral("0");
    return false;
}

bool UvoAlgebraBridge::complexToCartesian(const QString &text, QString &result)
{
    const QString key = answerKey("cartesian", text);
    Remembered r;
    if (!recall(key, r)) {
        startOperation();
        // The conversion works on a copy, so that a failed one cannot change the caller's result.
        QString out = result;
        r.ok = complexToCartesianNow(text, out);
        r.texts = {out};
        remember(key, r);
    }
    // The result is left alone when the conversion fails.
    if (r.ok)
        result = r.texts.value(0);
    return r.ok;
}

bool UvoAlgebraBridge::complexToCartesianNow(const QString &text, QString &result)
{
    // Turns abs(z-c)=r into (x-re)^2+(y-im)^2=r*r, where re and im are the parts of c. The centre
    // c is found by setting the inside of the modulus to zero and solving for z. A text without
    // "abs(", without a relation or without z inside the modulus is refused before the program is
    // asked.
    const int p = text.indexOf(QLatin1String("abs("));
    if (p < 0)
        return false;
    const int r = relationPosition(text);
    if (r < 0)
        return false;
    const bool modulusOnLeft = r > p;
    // p + 3 is the opening bracket of "abs(", so this is the text inside the modulus.
    QString inner = subExpression(text, p + 3, true);
    if (!inner.contains(QLatin1Char('z')))
        return false;
    inner += QStringLiteral("=0");

    QString w;
    // Inside an operation the "Now" forms are used. solve() would call startOperation() and clear
    // the note that an earlier command did not reach the program, and a failure could then be
    // remembered as an answer.
    if (!solveNow(inner, QStringLiteral("z"), w))
        return false;
    if (!run(QStringLiteral("simplify"), w, true))
        return false;

    // The two probes are written out here because w is an equation in z: rightSide() drops the
    // name on the left, whatever it is. A part that cannot be worked out counts as "0".
    QString im;
    clearAll();
    QString answer;
    if (run(w + QStringLiteral("+") + probeConstant, answer, false)
        && run(QStringLiteral("imaginary"), answer, true))
        im = rightSide(imaginaryUnitToOne(answer));
    else
        im = QStringLiteral("0");
    QString re;
    clearAll();
    if (run(w + QStringLiteral("+") + probeConstant + QStringLiteral("*i#"), answer, false)
        && run(QStringLiteral("real"), answer, true))
        re = rightSide(answer);
    else
        re = QStringLiteral("0");

    const int m = matchingBracket(text, p + 3);
    if (m < 0)
        return false;
    // The brackets around both parts keep their signs right when a part is itself a sum: x-(a-b),
    // not x-a-b.
    QString out = text.left(p) + QStringLiteral("(x-(") + re + QStringLiteral("))^(2)+(y-(") + im
                  + QStringLiteral("))^(2)") + text.mid(m + 1);

    // The relation is looked up again because the new text differs in length from the modulus it
    // replaced.
    const int rel = relationPosition(out);
    const int relLength = relationLength(out);
    QString s = modulusOnLeft ? rightSide(out) : leftSide(out);
    // The side opposite the modulus is squared as a product, so "2" is sent as "(2)*(2)".
    s = QLatin1Char('(') + s + QStringLiteral(")*(") + s + QLatin1Char(')');
    QString squared;
    if (!simplifyNow(s, squared))
        return false;
    squared.remove(QStringLiteral("answer="));
    // The relation operator is kept as it was: it ends the kept part when the modulus is on the
    // left, and starts it when the modulus is on the right.
    if (modulusOnLeft)
        result = out.left(rel + relLength) + squared;
    else
        result = squared + out.mid(rel);
    return true;
}

bool UvoAlgebraBridge::solveForY(const QString &relation, QString &realPart, QString &imaginaryPart,
                                 QString &shiftRealPart, QString &shiftImaginaryPart,
                                 QString &exponent)
{
    const QString key = answerKey("solveForY", relation);
    Remembered r;
    if (!recall(key, r)) {
        startOperation();
        bool shiftSet = false;
        r.ok = solveForYNow(relation, realPart, imaginaryPart, shiftRealPart, shiftImaginaryPart,
                            exponent, &shiftSet);
        // The order here must match the reading below. Three texts mean that no shift was worked
        // out; five mean that both shift parts follow.
        r.texts = {realPart, imaginaryPart, exponent};
        if (shiftSet)
            r.texts << shiftRealPart << shiftImaginaryPart;
        remember(key, r);
        return r.ok;
    }
    realPart = r.texts.value(0);
    imaginaryPart = r.texts.value(1);
    exponent = r.texts.value(2);
    // Shift parts that could not be worked out are left as they were.
    if (r.texts.size() == 5) {
        shiftRealPart = r.texts.value(3);
        shiftImaginaryPart = r.texts.value(4);
    }
    return r.ok;
}

bool UvoAlgebraBridge::solveForYNow(const QString &relation, QString &realPart,
                                    QString &imaginaryPart, QString &shiftRealPart,
                                    QString &shiftImaginaryPart, QString &exponent,
                                    bool *shiftSet)
{
    // Roots are rewritten first, so that a root on the left is split like any other power:
    // "sqrt(y)=x" becomes "(y)^0.5=x", with the base "y" and the exponent "0.5".
    QString t = relation;
    sqrtToPower(t);
    const QString left = leftSide(t);
    const QString right = rightSide(t);
    QString base;
    splitPower(left, exponent, base);

    QString q;
    // The shift is the y at which the base is zero: for "(y-1)^(2)" the base is "y-1" and the
    // shift is 1. If it cannot be solved, the operation goes on without a shift.
    if (solveNow(base + QStringLiteral("= 0"), QStringLiteral("y"), q)
        && run(QStringLiteral("simplify"), q, true)) {
        const QString solution = q;
        imaginaryProbe(solution, shiftImaginaryPart, QStringLiteral("y_imag"));
        realProbe(solution, shiftRealPart, QStringLiteral("y_real"));
        *shiftSet = true;
    }

    // The right side is entered as an equation in y, so that its parts carry the names the probes
    // replace. The power on the left is not undone here; the caller gets it in exponent.
    if (!solveNow(QStringLiteral("y=") + right, QStringLiteral("y"), q))
        return false;
    if (!run(QStringLiteral("simplify"), q, true))
        return false;
    const QString solution = q;
    // The probes' own results are not checked: a part that fails is "0", and the operation still
    // succeeds.
    imaginaryProbe(solution, imaginaryPart, QStringLiteral("y_imag"));
    realProbe(solution, realPart, QStringLiteral("y_real"));
    return true;
}

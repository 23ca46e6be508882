/*
 * Checks the exact LaTeX, StarMath, MathML and Office Math text that the equation engine writes
 * for a token tree, and that the two XML outputs parse. A data function names a tree and the text
 * expected; the test of the same base name has buildTree put that tree into the shared engine's
 * root and then calls a writer. Other tests send typed text through setEquationText on an engine
 * of their own, so the parser takes part too. The shared engine keeps its root, options and run
 * styles from one test to the next, so a test has to set or clear what it depends on. The last
 * tests cover nesting depth and stray characters across all four writers.
 */
#include <QLocale>
#include <QThread>
#include <QXmlStreamReader>

#include "common/uvotest.h"
#include "equation/uvoeengine.h"

#if defined(__SANITIZE_ADDRESS__)
// The factor multiplies the 1 MB thread stack in deepNestingIsBounded, so a sanitized build gets 4
// MB.
constexpr int sanitizedStackFactor = 4;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// Clang answers through __has_feature rather than the macro above. The query has its own nested
// #if because a preprocessor that lacks __has_feature cannot parse the call, even behind a
// defined() test on the same line.
constexpr int sanitizedStackFactor = 4;
#else
constexpr int sanitizedStackFactor = 1;
#endif
#else
constexpr int sanitizedStackFactor = 1;
#endif

// Token trees are built by hand here so that every writer rule can be pinned
// down without depending on how the keystroke syntax is parsed.
class TestExportWriters : public QObject
{
    Q_OBJECT

    UvoEEngine engine;

    // Takes a token from the shared engine's factory and writes text and variant straight into its
    // fields, with no parsing. Nothing in this class deletes the token.
    UvoEToken *tok(int kind, const QString &text = QString(), int variant = 0)
    {
        UvoEToken *t = engine.factory.create(kind);
        t->text = text;
        t->variant = variant;
        return t;
    }
    UvoEToken *num(const QString &digits) { return tok(TK_NUMBER, digits); }
    UvoEToken *letter(const QString &l) { return tok(TK_LETTERS, l); }
    // Replaces all three lists, so one left out ends up empty. It returns the same token, which
    // lets trees be written inside out. What a list means depends on the kind: a fraction has its
    // numerator first and denominator second, a big operator its lower limit, upper limit and
    // operand.
    UvoEToken *with(UvoEToken *t, std::initializer_list<UvoEToken *> first,
                    std::initializer_list<UvoEToken *> second = {},
                    std::initializer_list<UvoEToken *> third = {})
    {
        t->childList.tokens = first;
        t->secondList.tokens = second;
        t->thirdList.tokens = third;
        return t;
    }
    // Replaces the top-level tokens and nothing else: engine.options and engine.runStyles stay as
    // the previous test left them.
    void setRoot(std::initializer_list<UvoEToken *> tokens)
    {
        engine.root.tokens = tokens;
    }

    // Fills in error only when the result is false.
    static bool isWellFormed(const QString &fragment, QString *error)
    {
        // A fragment may hold several top-level elements or none, and it uses the mml and m
        // prefixes without declaring them. The root element added here supplies both a single root
        // and the declarations.
        QXmlStreamReader xml(QStringLiteral("<root xmlns:mml=\"http://www.w3.org/1998/Math/MathML\" "
                                            "xmlns:m=\"http://schemas.openxmlformats.org/officeDocument/2006/math\">")
                             + fragment + QStringLiteral("</root>"));
        // atEnd is also true once the reader has met an error, so malformed input ends the loop
        // and hasError tells the two endings apart.
        while (!xml.atEnd())
            xml.readNext();
        if (xml.hasError())
            *error = xml.errorString() + QStringLiteral(" in ") + fragment;
        return !xml.hasError();
    }
    // A failed check is recorded and returns from this helper, not from the calling test, which
    // goes on with its next statement.
    void verifyXml()
    {
        QString error;
        QVERIFY2(isWellFormed(engine.toMathML(), &error), qPrintable(error));
        QVERIFY2(isWellFormed(engine.toOfficeMath(1.0), &error), qPrintable(error));
    }

    // Trees shared by the data-driven cases, by name.
    void buildTree(const QString &name)
    {
        // Options are reset along with the tokens so that a multiply style from an earlier row
        // cannot leak in. Callers must therefore change options after this call, not before it.
        engine.root.tokens.clear();
        engine.options = UvoEOptions(0);
        if (name == "empty") {
        } else if (name == "times") {
            setRoot({num("2"), tok(TK_TIMES, "*"), num("3")});
        } else if (name == "adjacent") {
            setRoot({num("2"), num("3")});
        } else if (name == "power") {
            setRoot({letter("x"), with(tok(TK_POWER, "^"), {num("2")})});
        } else if (name == "root") {
            // The empty second list is the missing index; the LaTeX and StarMath writers are
            // expected to fill in 2.
            setRoot({with(tok(TK_ROOT, "root"), {letter("x")}, {})});
        } else if (name == "leq") {
            setRoot({letter("x"), tok(TK_RELATION, QStringLiteral("\u2264")), num("1")});
        } else if (name == "subpower") {
            // The power follows the subscript on the same level, so a writer must take x with its
            // subscript as the base, not the subscript alone.
            setRoot({letter("x"), with(tok(TK_SUBSCRIPT, "\\"), {num("1")}), with(tok(TK_POWER, "^"), {num("2")})});
        } else if (name == "emptynumerator") {
            setRoot({with(tok(TK_FRACTION), {}, {num("2")})});
        } else if (name == "unmatched") {
            // A group's text holds its opening and closing brackets on either side of a comma.
            // Here nothing follows the comma, so the closing one is missing; "(,)" has both and
            // "," has neither.
            setRoot({with(tok(TK_DELIMITED, "(,"), {letter("x")})});
        } else if (name == "rootbase") {
            setRoot({tok(TK_ROOTBASE, "x")});
        } else if (name == "confused") {
            // Gives the kind as a bare number that the writers do not know, to reach their
            // fallback word Confused.
            setRoot({tok(60, "?")});
        } else if (name == "specials") {
            // The quotes belong to the token's text. The other characters cover the ones that XML
            // or LaTeX reserves, so each writer shows its own escaping.
            setRoot({tok(TK_TEXT, "\"a<&b%{#}\"")});
        } else if (name == "matrix") {
            // Cells are listed column by column, with a space token between columns: A, C, then B,
            // D. The writers must turn this round into the rows A B and C D.
            setRoot({with(tok(TK_MATRIXBLOCK), {tok(TK_RAW, "A"), tok(TK_RAW, "C"), tok(TK_SPACE, " "),
                                                tok(TK_RAW, "B"), tok(TK_RAW, "D")})});
        } else if (name == "ragged") {
            // The first column is one cell short, so the second row has no first cell. Writers
            // must leave an empty cell there, or D would slide under A.
            setRoot({with(tok(TK_MATRIXBLOCK), {tok(TK_RAW, "A"), tok(TK_SPACE, " "), tok(TK_RAW, "B"),
                                                tok(TK_RAW, "D")})});
        } else if (name == "column") {
            // A column is a chain: the token's first list is one row, and its second list holds
            // the token for the next. The rows are x-2 and y+1.
            UvoEToken *second = with(tok(TK_MATRIX), {letter("y"), tok(TK_PLUS, "+"), num("1")});
            setRoot({with(tok(TK_MATRIX), {letter("x"), tok(TK_MINUS, "-"), num("2")}, {second})});
        } else if (name == "arrows") {
            setRoot({with(tok(TK_ARROWRIGHT), {letter("u")}), with(tok(TK_ARROWLEFT), {letter("v")}),
                     with(tok(TK_ARROWBOTH), {letter("w")})});
        } else if (name == "sumnolimits") {
            // Both limit lists are empty and k is the operand, which tests a sign without limits.
            setRoot({with(tok(TK_BIGOP, "sum"), {}, {}, {letter("k")})});
        } else if (name == "integral") {
            setRoot({with(tok(TK_BIGOP, "int"), {num("0")}, {num("1")},
                          {letter("x"), with(tok(TK_POWER, "^"), {num("2")}), letter("d"), letter("x")})});
        } else if (name == "nested") {
            // x^(sqrt(1/2)) next to a matrix of fractions.
            UvoEToken *fraction = with(tok(TK_FRACTION), {num("1")}, {num("2")});
            // The fraction is the radical's only child, which lets nestedStructures check that
            // MathML puts it directly inside the root element.
            UvoEToken *radical = with(tok(TK_SQRT, "sqrt"), {fraction});
            // A group with no brackets on either side makes the whole fraction count as one cell
            // of the matrix.
            auto cell = [&](const char *a, const char *b) {
                return with(tok(TK_DELIMITED, ","), {with(tok(TK_FRACTION), {letter(a)}, {letter(b)})});
            };
            setRoot({letter("x"), with(tok(TK_POWER, "^"), {radical}), tok(TK_PLUS, "+"),
                     with(tok(TK_MATRIXBLOCK), {cell("a", "b"), cell("c", "d"), tok(TK_SPACE, " "),
                                                cell("e", "f"), cell("g", "h")})});
        } else {
            // Reports a misspelt name in a data row, which would otherwise be tested as an empty
            // tree.
            QFAIL("unknown tree");
        }
    }

private slots:
    // Qt Test runs this after each test function and data row, also when a check has failed, so
    // the German default locale set in decimalCommaLocale cannot reach later tests.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void latex_data()
    {
        QTest::addColumn<QString>("tree");
        QTest::addColumn<int>("multiplyStyle");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << "empty" << 0 << "";
        QTest::newRow("times") << "times" << 0 << "2\\times3";
        QTest::newRow("times as dot, not a decimal point") << "times" << 1 << "2\\cdot3";
        // The star comes from the writer, not the tree: without it 2 and 3 side by side would read
        // as 23.
        QTest::newRow("adjacent numbers") << "adjacent" << 0 << "2*3";
        QTest::newRow("power wraps the letter") << "power" << 0 << "{x}^2";
        QTest::newRow("root without index") << "root" << 0 << "\\sqrt[{2}]{x}";
        QTest::newRow("less or equal") << "leq" << 0 << "{x}\\leq1";
        QTest::newRow("power after subscript keeps its base") << "subpower" << 0 << "{x}_1^2";
        // An empty argument still needs its braces, or \frac would take the 2 as its numerator.
        // The single digit can go without.
        QTest::newRow("empty numerator") << "emptynumerator" << 0 << "\\frac{}2";
        // LaTeX demands a \right for each \left; the full stop after it stands for an invisible
        // bracket.
        QTest::newRow("unmatched bracket") << "unmatched" << 0 << "{\\left({x}\\right.}";
        // The token carries the text x, yet nothing of it may show up in the output.
        QTest::newRow("no debug text") << "rootbase" << 0 << "";
        QTest::newRow("unknown kind") << "confused" << 0 << "Confused";
        // LaTeX escapes the ampersand, percent sign, hash and braces, while the quotes and the
        // less-than sign pass through as they are.
        QTest::newRow("specials escaped") << "specials" << 0 << "\"a<\\&b\\%\\{\\#\\}\"";
        QTest::newRow("matrix") << "matrix" << 0 << "\\begin{matrix}A&B\\\\\nC&D\n\\end{matrix}";
        // The second row starts with the ampersand, which keeps D in the second column.
        QTest::newRow("ragged matrix") << "ragged" << 0 << "\\begin{matrix}A&B\\\\\n&D\n\\end{matrix}";
        QTest::newRow("column") << "column" << 0 << "\\begin{matrix}{x}-2\\\\\n{y}+1\n\\end{matrix}";
        QTest::newRow("integral") << "integral" << 0 << "\\int_{0} ^{1} {x}^2{d}{x}";
    }
    void latex()
    {
        QFETCH(QString, tree);
        QFETCH(int, multiplyStyle);
        QFETCH(QString, expected);
        buildTree(tree);
        // Set after buildTree, which replaces the options.
        engine.options.MultiplyStyle = multiplyStyle;
        QCOMPARE(engine.toLatex(), expected);
    }

    // A command name runs on through letters, so without the space LaTeX would read \timescm as
    // one command. In 2\times3 the digit ends the name and no space is needed.
    void latexSeparatesControlWords()
    {
        // The tree is set without buildTree, so the expected \times relies on a multiply style of
        // 0, which the last row of latex leaves behind.
        setRoot({num("2"), tok(TK_TIMES, "*"), tok(TK_UNIT, "cm")});
        QCOMPARE(engine.toLatex(), QStringLiteral("2\\times cm"));
    }

    // Typed texts through the parse: symbols a raw token carries go through
    // the symbol table, relations and minus signs are MathML operators.
    void typedSymbols_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("latex");
        QTest::addColumn<QStringList>("mathML");
        // Each typed space comes out as a tilde in LaTeX; the row a+-b, typed without spaces, has
        // none.
        QTest::newRow("plus or minus") << "x +- 1" << "{x}~\\pm~1" << QStringList{"<mml:mo>\u00B1</mml:mo>"};
        QTest::newRow("minus or plus") << "x -+ 1" << "{x}~\\mp~1" << QStringList{"<mml:mo>\u2213</mml:mo>"};
        QTest::newRow("plus or minus in a word") << "a+-b" << "{a}\\pm{b}" << QStringList{"<mml:mo>\u00B1</mml:mo>"};
        QTest::newRow("relations") << "x >= 2 <= 3 <> 4"
                                   << "{x}~\\geq~2~\\leq~3~\\neq~4"
                                   << QStringList{"<mml:mo>\u2265</mml:mo>", "<mml:mo>\u2264</mml:mo>",
                                                  "<mml:mo>\u2260</mml:mo>"};
        QTest::newRow("arrow") << "x -> 2" << "{x}~\\to~2" << QStringList{"<mml:mo>\u2192</mml:mo>"};
        // The first piece pins the leading minus right after the opening row element. The second
        // pins the inner minus, followed by an identifier that starts with a no-break space.
        QTest::newRow("minus") << "-x - 1" << "-{x}~-~1"
                               << QStringList{"<mml:mrow><mml:mo>\u2212</mml:mo>", "<mml:mo>\u2212</mml:mo><mml:mi>\u00A0"};
        // The MathML piece stops before the closing bracket of the tag, so attributes may follow
        // the element name.
        QTest::newRow("segment over two capitals") << "AB" << "\\overrightarrow{AB}" << QStringList{"<mml:mover"};
    }
    void typedSymbols()
    {
        QFETCH(QString, text);
        QFETCH(QString, latex);
        QFETCH(QStringList, mathML);
        UvoEEngine typed;
        typed.setEquationText(text, UvoEOptions(0));
        QCOMPARE(typed.toLatex(), latex);
        const QString markup = typed.toMathML();
        for (const QString &piece : mathML)
            QVERIFY2(markup.contains(piece), qPrintable(markup));
        // A minus must be written as U+2212; an ASCII hyphen as an operator fails the row.
        QVERIFY2(!markup.contains(QStringLiteral("<mml:mo>-</mml:mo>")), qPrintable(markup));
        // No relation or operator symbol is an identifier.
        for (const QChar c : {QChar(0x2265), QChar(0x2264), QChar(0x2260), QChar(0x00B1), QChar(0x2213), QChar(0x2192)})
            QVERIFY2(!markup.contains(QStringLiteral("<mml:mi>") + c), qPrintable(markup));
        // Every non-ASCII character of the LaTeX text is gone into commands.
        for (const QChar c : typed.toLatex())
            QVERIFY2(c.unicode() < 128, qPrintable(typed.toLatex()));
    }

    // An integral's label as the page writes it, the integrand straight
    // after the limits' bracket: the written LaTeX has the limits as the
    // sign's sub- and superscript and the integrand after them at full
    // size, never as a power of the limits.
    void integralLabelIntegrand_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("latex");
        QTest::newRow("2.5x") << "int(0,20)2.5x  dx" << "\\int_{0} ^{20} 2.5{x}";
        QTest::newRow("10^(x^2)") << "int(0,20)10^(x^2)  dx" << "\\int_{0} ^{20} 10^{{x}^{2}}";
        QTest::newRow("0.5") << "int(0,1)0.5  dx" << "\\int_{0} ^{1} 0.5";
        QTest::newRow("x^2") << "int(0,1)x^2  dx" << "\\int_{0} ^{1} {x}^{2}";
    }
    void integralLabelIntegrand()
    {
        QFETCH(QString, text);
        QFETCH(QString, latex);
        UvoEEngine typed;
        typed.setEquationText(text, UvoEOptions(5));
        // Compares the beginning only, so what the writer makes of the spaces and dx after the
        // integrand is left open.
        QVERIFY2(typed.toLatex().startsWith(latex), qPrintable(typed.toLatex()));
    }

    void latexSymbolTable()
    {
        QCOMPARE(UvoEToken::symbolToLatex(QStringLiteral("\u2264")), QStringLiteral("\\leq"));
        QCOMPARE(UvoEToken::symbolToLatex(QStringLiteral("\u03C6")), QStringLiteral("\\phi"));
        QCOMPARE(UvoEToken::symbolToLatex(QStringLiteral("\u03A9")), QStringLiteral("\\Omega"));
        QCOMPARE(UvoEToken::symbolToLatex(QStringLiteral("\u2115")), QStringLiteral("\\mathbb{N}"));
        // Text with no entry in the table comes back unchanged.
        QCOMPARE(UvoEToken::symbolToLatex(QStringLiteral("ab")), QStringLiteral("ab"));
    }

    void starMath_data()
    {
        QTest::addColumn<QString>("tree");
        QTest::addColumn<int>("multiplyStyle");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << "empty" << 0 << "";
        // The three multiply styles give three spellings: 0 is times, 1 is cdot and 2 is a star
        // without spaces.
        QTest::newRow("times") << "times" << 0 << "2 times 3";
        QTest::newRow("times as dot") << "times" << 1 << "2 cdot 3";
        QTest::newRow("times as star") << "times" << 2 << "2*3";
        QTest::newRow("adjacent numbers") << "adjacent" << 0 << "2*3";
        QTest::newRow("power") << "power" << 0 << "{x}^2";
        QTest::newRow("root without index") << "root" << 0 << "nroot{2}{x}";
        QTest::newRow("less or equal") << "leq" << 0 << "{x}<=1";
        QTest::newRow("power after subscript") << "subpower" << 0 << "{x}_1^2";
        // The word over needs an operand on each side, so an empty numerator is written as a pair
        // of braces.
        QTest::newRow("empty numerator") << "emptynumerator" << 0 << "{{} over 2}";
        QTest::newRow("unmatched bracket") << "unmatched" << 0 << "{left({x} right none}";
        QTest::newRow("no debug text") << "rootbase" << 0 << "";
        QTest::newRow("unknown kind") << "confused" << 0 << "Confused";
        QTest::newRow("quoted text stays one string") << "specials" << 0 << "\"a<&b%{#}\"";
        // A single hash parts the cells of a row and a double one parts the rows; the ragged
        // matrix fills its gap with empty braces.
        QTest::newRow("matrix") << "matrix" << 0 << " matrix {A#B##C#D}";
        QTest::newRow("ragged matrix") << "ragged" << 0 << " matrix {A#B##{}#D}";
        QTest::newRow("column") << "column" << 0 << "stack {{x}-2 # {y}+1 }";
        // Only the right arrow has a prefix command here. The left and double arrows are set above
        // their operand with csup, the double one as a quoted character.
        QTest::newRow("arrows keep their direction") << "arrows" << 0
                                                     << " widevec {u}{v} csup leftarrow {w} csup \"\u2194\" ";
        QTest::newRow("integral") << "integral" << 0 << " int _{0} ^{1} {x}^2{d}{x}";
    }
    void starMath()
    {
        QFETCH(QString, tree);
        QFETCH(int, multiplyStyle);
        QFETCH(QString, expected);
        buildTree(tree);
        engine.options.MultiplyStyle = multiplyStyle;
        QCOMPARE(engine.toStarMath(), expected);
    }

    // The expected texts leave out the outer row element, which the test adds itself, so the empty
    // tree still yields an empty row.
    void mathML_data()
    {
        QTest::addColumn<QString>("tree");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << "empty" << "";
        QTest::newRow("times is an operator") << "times" << "<mml:mn>2</mml:mn><mml:mo>\u00D7</mml:mo><mml:mn>3</mml:mn>";
        QTest::newRow("adjacent numbers") << "adjacent" << "<mml:mn>2</mml:mn><mml:mo>*</mml:mo><mml:mn>3</mml:mn>";
        QTest::newRow("power") << "power"
                               << "<mml:msup><mml:mrow><mml:mi>x</mml:mi></mml:mrow><mml:mrow><mml:mn>2</mml:mn></mml:mrow></mml:msup>";
        // The subscript element is nested as the base of the superscript element, rather than both
        // being merged into one.
        QTest::newRow("power after subscript")
            << "subpower"
            << "<mml:msup><mml:mrow><mml:msub><mml:mrow><mml:mi>x</mml:mi></mml:mrow><mml:mrow><mml:mn>1</mml:mn>"
               "</mml:mrow></mml:msub></mml:mrow><mml:mrow><mml:mn>2</mml:mn></mml:mrow></mml:msup>";
        // A fraction element must have exactly two children, so the empty numerator still gets its
        // own row element.
        QTest::newRow("empty numerator") << "emptynumerator"
                                         << "<mml:mfrac><mml:mrow></mml:mrow><mml:mrow><mml:mn>2</mml:mn></mml:mrow></mml:mfrac>";
        // The line breaks are part of the writer's output and are compared like any other
        // character.
        QTest::newRow("unmatched bracket")
            << "unmatched"
            << "<mml:mfenced open=\"(\" close=\"\" separators=\"|\">\r\n<mml:mrow><mml:mi>x</mml:mi></mml:mrow></mml:mfenced>\r\n";
        QTest::newRow("no debug text") << "rootbase" << "";
        QTest::newRow("unknown kind") << "confused" << "<mml:mtext>Confused</mml:mtext>";
        QTest::newRow("specials escaped") << "specials" << "<mml:mtext>&quot;a&lt;&amp;b%{#}&quot;</mml:mtext>";
        QTest::newRow("column writes whole rows")
            << "column"
            << "<mml:mtable><mml:mtr><mml:mtd><mml:mrow><mml:mi>x</mml:mi><mml:mo>\u2212</mml:mo><mml:mn>2</mml:mn></mml:mrow>"
               "</mml:mtd></mml:mtr><mml:mtr><mml:mtd><mml:mrow><mml:mi>y</mml:mi><mml:mo>+</mml:mo><mml:mn>1</mml:mn>"
               "</mml:mrow></mml:mtd></mml:mtr></mml:mtable>";
        QTest::newRow("ragged matrix")
            << "ragged"
            << "<mml:mrow><mml:mtable><mml:mtr><mml:mtd><mml:mtext>A</mml:mtext></mml:mtd><mml:mtd><mml:mtext>B</mml:mtext>"
               "</mml:mtd></mml:mtr><mml:mtr><mml:mtd></mml:mtd><mml:mtd><mml:mtext>D</mml:mtext></mml:mtd></mml:mtr>"
               "</mml:mtable></mml:mrow>";
    }
    void mathML()
    {
        QFETCH(QString, tree);
        QFETCH(QString, expected);
        buildTree(tree);
        QCOMPARE(engine.toMathML(), QStringLiteral("<mml:mrow>") + expected + QStringLiteral("</mml:mrow>"));
        // Also parses the Office Math of the same tree, which covers trees such as column that
        // have no row in officeMath_data.
        verifyXml();
    }

    void officeMath_data()
    {
        QTest::addColumn<QString>("tree");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << "empty" << "";
        QTest::newRow("adjacent numbers") << "adjacent" << "<m:r>2</m:r><m:r>*</m:r><m:r>3</m:r>";
        // Each run sits directly inside its base or superscript element; a run within a run would
        // not match.
        QTest::newRow("power has no nested runs")
            << "power" << "<m:sSup><m:e><m:r>x</m:r></m:e><m:sup><m:r>2</m:r></m:sup></m:sSup>";
        QTest::newRow("power after subscript")
            << "subpower"
            << "<m:sSup><m:e><m:sSub><m:e><m:r>x</m:r></m:e><m:sub><m:r>1</m:r></m:sub></m:sSub></m:e>"
               "<m:sup><m:r>2</m:r></m:sup></m:sSup>";
        // Both limits are marked hidden, yet their empty elements are still written.
        QTest::newRow("sum without limits")
            << "sumnolimits"
            << "<m:nary><m:naryPr><m:limLoc m:val=\"undOvr\"/><m:chr m:val=\"\u2211\"/><m:subHide m:val=\"on\"/>"
               "<m:supHide m:val=\"on\"/><m:ctrlPr></m:ctrlPr></m:naryPr><m:sub></m:sub><m:sup></m:sup>"
               "<m:e><m:r>k</m:r></m:e></m:nary>";
        QTest::newRow("unmatched bracket")
            << "unmatched"
            << "<m:d><m:dPr><m:begChr m:val=\"(\"/><m:endChr m:val=\"\"/><m:ctrlPr></m:ctrlPr></m:dPr>"
               "<m:e><m:r>x</m:r></m:e></m:d>";
        QTest::newRow("no debug text") << "rootbase" << "";
        QTest::newRow("unknown kind") << "confused" << "<m:r>Confused</m:r>";
        QTest::newRow("specials escaped") << "specials" << "<m:r>&quot;a&lt;&amp;b%{#}&quot;</m:r>";
        QTest::newRow("matrix")
            << "matrix"
            << "<m:m><m:mPr><m:mcs><m:mc><m:mcPr><m:count m:val=\"2\"/><m:mcJc m:val=\"center\"/></m:mcPr></m:mc>"
               "</m:mcs><m:ctrlPr></m:ctrlPr></m:mPr><m:mr><m:e><m:r>A</m:r></m:e><m:e><m:r>B</m:r></m:e></m:mr>"
               "<m:mr><m:e><m:r>C</m:r></m:e><m:e><m:r>D</m:r></m:e></m:mr></m:m>";
    }
    void officeMath()
    {
        QFETCH(QString, tree);
        QFETCH(QString, expected);
        buildTree(tree);
        QCOMPARE(engine.toOfficeMath(1.0), expected);
        verifyXml();
    }

    // With a comma as the decimal sign, a comma between the numbers would make 1,5,2 ambiguous, so
    // the separator turns into a semicolon in all four writers.
    void decimalCommaLocale()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        setRoot({num("1.5"), tok(TK_SEPARATOR, ","), num("2")});
        QCOMPARE(engine.toLatex(), QStringLiteral("1,5;2"));
        QCOMPARE(engine.toStarMath(), QStringLiteral("1,5;2"));
        QCOMPARE(engine.toMathML(),
                 QStringLiteral("<mml:mrow><mml:mn>1,5</mml:mn><mml:mo>;</mml:mo><mml:mn>2</mml:mn></mml:mrow>"));
        QCOMPARE(engine.toOfficeMath(1), QStringLiteral("<m:r>1,5</m:r><m:r>;</m:r><m:r>2</m:r>"));
    }

    void officeMathRunStyles()
    {
        UvoERunStyle style;
        style.font = QFont(QStringLiteral("Liberation Serif"));
        style.font.setPointSizeF(12);
        style.font.setBold(true);
        style.font.setItalic(true);
        style.color = Qt::red;
        engine.runStyles = {style};
        UvoEToken *n = num("7");
        // An index into engine.runStyles; 0 picks the one style set above.
        n->runStyleIndex = 0;
        setRoot({n});
        // The scale divides the font size: 12 pt at a scale of 2 is written as 6pt.
        const QString out = engine.toOfficeMath(2.0);
        QVERIFY2(out.startsWith(QStringLiteral("<b><i><span style='font-size:6pt;")), qPrintable(out));
        QVERIFY2(out.contains(QStringLiteral("color:#ff0000;'>")), qPrintable(out));
        QVERIFY2(out.endsWith(QStringLiteral("<m:r>7</m:r></span></i></b>")), qPrintable(out));
        // A scale of zero must not give endless font sizes.
        QVERIFY(!engine.toOfficeMath(0.0).contains(QStringLiteral("inf")));
        verifyXml();
        // buildTree does not clear the run styles, so they are removed here to keep the shared
        // engine plain for later tests.
        engine.runStyles.clear();
    }

    // Texts well inside the parse bound nest a thousand levels deep; the
    // writers stop at their depth limit instead of running out of a 1 MB
    // stack, and the XML they write stays well-formed.
    void deepNestingIsBounded_data()
    {
        QTest::addColumn<QString>("text");
        // Left unclosed on purpose: the parser must cope with 1000 open brackets, and the next row
        // has the closed form.
        QTest::newRow("brackets") << QString(1000, u'(') + u'x';
        QTest::newRow("closed brackets") << QString(900, u'(') + u'x' + QString(900, u')');
        QTest::newRow("roots") << QStringLiteral("sqrt(").repeated(300) + u'x';
        QTest::newRow("fractions") << QStringLiteral("1/(").repeated(500) + u'x';
        QTest::newRow("powers") << QStringLiteral("x^(").repeated(500) + u'x';
        QTest::newRow("absolute values") << QStringLiteral("|[").repeated(700) + u'x';
    }
    void deepNestingIsBounded()
    {
        QFETCH(QString, text);
        for (int preset : {0, 5}) {
            UvoEEngine deep;
            deep.setEquationText(text, UvoEOptions(preset));
            QString mathML, officeMath, latex, starMath;
            // The parse has already run on the test's own thread; just the four writers run on the
            // small stack. The lambda fills the strings by reference, so they must outlive the
            // thread.
            QThread *thread = QThread::create([&] {
                mathML = deep.toMathML();
                officeMath = deep.toOfficeMath(1.0);
                latex = deep.toLatex();
                starMath = deep.toStarMath();
            });
            // AddressSanitizer pads every local of the writers' large
            // switches with red zones, which makes each level many times
            // deeper than in a normal build.
            thread->setStackSize(sanitizedStackFactor * 1024 * 1024);
            // The stack size takes effect only if it is set before the thread starts.
            thread->start();
            // Waits up to 60 seconds and fails the row after that. Once the wait succeeds the
            // thread has finished, so the strings can be read without a lock.
            QVERIFY(thread->wait(60000));
            delete thread;
            QString error;
            // The message includes the whole fragment, which can be huge here, so it is cut to 200
            // characters.
            QVERIFY2(isWellFormed(mathML, &error), qPrintable(error.left(200)));
            QVERIFY2(isWellFormed(officeMath, &error), qPrintable(error.left(200)));
            QVERIFY(!latex.isEmpty());
            QVERIFY(!starMath.isEmpty());
        }
    }

    void handBuiltDepthIsBounded()
    {
        // Deeper than any parse gives: a chain of bracket groups.
        UvoEToken *inner = letter("x");
        // Each pass makes the previous group the only child of a new one. Building in a loop keeps
        // the set-up itself from recursing 20000 levels.
        for (int i = 0; i < 20000; ++i)
            inner = with(tok(TK_DELIMITED, "(,)"), {inner});
        setRoot({inner});
        QString error;
        QVERIFY2(isWellFormed(engine.toMathML(), &error), qPrintable(error.left(200)));
        QVERIFY(engine.toLatex().startsWith(QStringLiteral("{\\left(")));
        // An opening "{left(" alone takes 6 characters, so writing all 20000 levels would need at
        // least 120000. Staying under 80000 shows that the writer stopped early.
        QVERIFY(engine.toStarMath().size() < 20000 * 4);
        QVERIFY(isWellFormed(engine.toOfficeMath(1.0), &error));
    }

    // Every writer's text is clean Unicode: it survives UTF-8 both ways and
    // holds no control character other than the line ends and tabs that
    // some writers use for layout (a Latin-1 literal holding a non-ASCII
    // character turns into C1 controls).
    void everyWriterWritesCleanText_data()
    {
        // Each row fills one of the two columns; an empty tree name tells the test to parse the
        // text instead.
        QTest::addColumn<QString>("tree");
        QTest::addColumn<QString>("text");
        for (const char *name : {"empty", "times", "adjacent", "power", "root", "leq", "subpower",
                                 "emptynumerator", "unmatched", "rootbase", "confused", "specials",
                                 "matrix", "ragged", "column", "arrows", "sumnolimits", "integral",
                                 "nested"})
            QTest::addRow("tree %s", name) << QString::fromLatin1(name) << QString();
        for (const char *text :
             {"x +- 1", "x -+ 1", "a+-b", "x >= 2 <= 3 <> 4", "x -> 2", "-x - 1", "AB",
              "sin-1(1/2)=30`", "cos-1(x)+tan-1(y)", "sigma(i=1,n) i^2=(n(n+1)(2n+1))/6",
              "x=(-b+-sr(b^2-4ac))/(2a)", "A=[  (1),(3)  (2),(4)  ]", "f(x)={  (x^2),(x)  (x<0),(x>=0)  #",
              "((a/b)+1)/(c/d)", "al+be=ga*pi*th*SI*OM", "-->(v)+<->(u)", "int(0,1) x^2 dx",
              "lim(x->0+) (sin x)/x", "x^^+y:+z::+a_", "box(x+1) so(y) @(z)", "2i+3j-k"})
            QTest::addRow("typed %s", text) << QString() << QString::fromUtf8(text);
    }
    void everyWriterWritesCleanText()
    {
        QFETCH(QString, tree);
        QFETCH(QString, text);
        UvoEEngine typed;
        // Points at whichever engine holds the equation, so the checks below are the same for
        // built trees and typed texts.
        UvoEEngine *source = &engine;
        if (tree.isEmpty()) {
            typed.setEquationText(text, UvoEOptions(0));
            source = &typed;
        } else {
            buildTree(tree);
        }
        const QList<QPair<const char *, QString>> outputs{{"MathML", source->toMathML()},
                                                          {"LaTeX", source->toLatex()},
                                                          {"StarMath", source->toStarMath()},
                                                          {"OfficeMath", source->toOfficeMath(1.0)}};
        for (const auto &[writer, out] : outputs) {
            // A lone surrogate has no UTF-8 form and would come back changed. A replacement
            // character already in the output survives the round trip, which is why it has a check
            // of its own.
            QCOMPARE(QString::fromUtf8(out.toUtf8()), out);
            QVERIFY2(!out.contains(QChar::ReplacementCharacter), writer);
            for (const QChar c : out) {
                const char16_t u = c.unicode();
                // The second range is DEL and the C1 controls. For example, U+2264 is E2 89 A4 in
                // UTF-8; read as Latin-1, the middle byte becomes U+0089 and is caught.
                const bool control = (u < 0x20 && u != u'\n' && u != u'\r' && u != u'\t')
                                     || (u >= 0x7F && u <= 0x9F);
                QVERIFY2(!control,
                         qPrintable(QStringLiteral("%1 writes U+%2 in %3")
                                        .arg(QLatin1String(writer))
                                        .arg(int(u), 4, 16, QLatin1Char('0'))
                                        .arg(out)));
            }
        }
    }

    void inverseFunctionMinusIsOneCharacter()
    {
        UvoEEngine typed;
        typed.setEquationText(QStringLiteral("sin-1(1/2)=30`"), UvoEOptions(0));
        // The raised -1 must come out as an operator followed by a number, not as one piece of
        // text.
        QVERIFY2(typed.toMathML().contains(QStringLiteral("<mml:mo>\u2212</mml:mo><mml:mn>1</mml:mn>")),
                 qPrintable(typed.toMathML()));
    }

    // Nested structures stay well-formed in every writer.
    void nestedStructures()
    {
        for (const char *name : {"nested", "integral", "arrows", "column", "matrix"}) {
            buildTree(QString::fromLatin1(name));
            verifyXml();
            QVERIFY(!engine.toLatex().isEmpty());
            QVERIFY(!engine.toStarMath().isEmpty());
        }
        buildTree(QStringLiteral("nested"));
        // Shows the brace rule and the cell order together: the digits of \frac12 stand bare while
        // letters are wrapped, and a/b and c/d, listed first, form the left column.
        QCOMPARE(engine.toLatex(),
                 QStringLiteral("{x}^{\\sqrt{\\frac12}}+\\begin{matrix}{\\frac{a}{b}}&{\\frac{e}{f}}\\\\\n"
                                "{\\frac{c}{d}}&{\\frac{g}{h}}\n\\end{matrix}"));
        QVERIFY(engine.toMathML().contains(QStringLiteral("<mml:msqrt><mml:mfrac>")));
        QVERIFY(engine.toOfficeMath(1).contains(QStringLiteral("<m:rad>")));
    }
};

// The test class is declared in a source file, so the generated moc code is included below, after
// the class definition it needs.
UVO_TEST_MAIN(TestExportWriters)
#include "tst_exportwriters.moc"

/*
 * Checks that requested font names and old symbol codes lead to fonts and characters that can
 * really be drawn. The results depend on the Liberation, TeX Gyre and DejaVu families being
 * installed on the machine. Names are compared as text, missing glyphs by drawing them and
 * comparing whole pictures, and bracket pieces by asking the font for each character. The
 * substitutions come last, as Qt keeps font substitutions for the whole process.
 */
#include "common/uvotest.h"
#include "foundation/fontresolver.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

class TestFontResolver : public QObject
{
    Q_OBJECT
private slots:
    void familiesMapToInstalledOnes_data()
    {
        QTest::addColumn<QString>("requested");
        QTest::addColumn<QString>("installed");
        QTest::newRow("times") << "Times New Roman" << "Liberation Serif";
        QTest::newRow("arial") << "Arial" << "Liberation Sans";
        QTest::newRow("cambria") << "Cambria" << "TeX Gyre Termes Math";
        QTest::newRow("cambria math, any case") << "cambria math" << "TeX Gyre Termes Math";
        QTest::newRow("symbol") << "Symbol" << "DejaVu Serif";
        QTest::newRow("unknown stays") << "Some Other Face" << "Some Other Face";
    }
    void familiesMapToInstalledOnes()
    {
        QFETCH(QString, requested);
        QFETCH(QString, installed);
        QCOMPARE(UvoFontResolver::installedFamily(requested), installed);
        // A name that comes back unchanged need not be installed, so only real replacements are
        // looked up in the database.
        if (installed != requested)
            QVERIFY2(QFontDatabase::families().contains(installed), qPrintable(installed));
    }

    void installedFontKeepsEverythingButTheFamily()
    {
        // Size, weight and slant all differ from the usual defaults, so an attribute lost on the
        // way would show.
        QFont requested(QStringLiteral("Times New Roman"), 17, QFont::Bold, true);
        const QFont f = UvoFontResolver::installedFont(requested);
        QCOMPARE(requested.family(), QStringLiteral("Times New Roman")); // caller's copy kept
        QCOMPARE(f.family(), QStringLiteral("Liberation Serif"));
        QCOMPARE(f.pointSize(), 17);
        QCOMPARE(f.weight(), QFont::Bold);
        QVERIFY(f.italic());
        // family() only repeats the name asked for, whereas QFontInfo names the font Qt really
        // uses, so this fails if the family is missing.
        QCOMPARE(QFontInfo(f).family(), QStringLiteral("Liberation Serif"));
    }

    // Glyphs that a serif family lacks come from the math face, not from
    // whatever face the system would pick: drawn with the stand-in for
    // "Times New Roman", a symbol that Liberation Serif lacks is the math
    // face's own glyph.
    void missingGlyphsComeFromTheMathFace_data()
    {
        QTest::addColumn<QString>("glyph");
        QTest::newRow("therefore") << QStringLiteral("\u2234");
        QTest::newRow("element of") << QStringLiteral("\u2208");
        QTest::newRow("implies") << QStringLiteral("\u21D2");
        QTest::newRow("minus or plus") << QStringLiteral("\u2213");
        QTest::newRow("natural numbers") << QStringLiteral("\u2115");
    }
    void missingGlyphsComeFromTheMathFace()
    {
        QFETCH(QString, glyph);
        const QString math = UvoFontResolver::installedFamily(QStringLiteral("Cambria Math"));
        const QFont serif = UvoFontResolver::installedFont(QFont(QStringLiteral("Times New Roman"), 40));
        // The order matters: Qt tries the families in turn, so the math face supplies only the
        // glyphs that the serif face lacks.
        QCOMPARE(serif.families(), (QStringList{QStringLiteral("Liberation Serif"), math}));
        auto draw = [&](const QFont &font) {
            QImage image(120, 80, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPainter p(&image);
            p.setFont(font);
            p.drawText(10, 60, glyph);
            return image;
        };
        QFont mathFont(math, 40);
        QFont other(QStringLiteral("DejaVu Serif"), 40);
        QVERIFY(draw(serif) == draw(mathFont));
        // The glyph must also differ from another face's, otherwise the equality above would hold
        // if every font drew the same empty box.
        QVERIFY(draw(serif) != draw(other));
    }

    void symbolPiecesBecomeUnicode_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("unicode");
        QTest::newRow("( top") << 230 << 0x239B;
        QTest::newRow("( bottom") << 232 << 0x239D;
        QTest::newRow("[ extension") << 234 << 0x23A2;
        QTest::newRow("{ middle") << 237 << 0x23A8;
        QTest::newRow("brace extension") << 239 << 0x23AA;
        QTest::newRow("integral") << 242 << 0x222B;
        QTest::newRow("integral top") << 243 << 0x2320;
        QTest::newRow("integral extension") << 244 << 0x23AE;
        QTest::newRow("integral bottom") << 245 << 0x2321;
        QTest::newRow(") top") << 246 << 0x239E;
        QTest::newRow("] bottom") << 251 << 0x23A6;
        QTest::newRow("} bottom") << 254 << 0x23AD;
        QTest::newRow("ascii unchanged") << int('(') << int('(');
        // Codes without a piece come back as they are, so ordinary text can pass through the same
        // function.
        QTest::newRow("gap code unchanged") << 240 << 240;
    }
    void symbolPiecesBecomeUnicode()
    {
        QFETCH(int, code);
        QFETCH(int, unicode);
        QCOMPARE(int(UvoFontResolver::symbolChar(code).unicode()), unicode);
    }

    void pieceFontHasEveryPiece()
    {
        QFont f(UvoFontResolver::pieceFamily(), 20);
        QFontMetrics m(f);
        for (int code = 230; code <= 254; ++code) {
            // Of the 25 codes from 230 to 254 these two are left out, so 23 characters must be
            // present in the piece font.
            if (code == 240 || code == 241)
                continue;
            const QChar c = UvoFontResolver::symbolChar(code);
            QVERIFY2(m.inFont(c), qPrintable(QString::number(code)));
        }
        // Text is converted character by character, here 230 to 0x239B and 232 to 0x239D, with the
        // order kept.
        QCOMPARE(UvoFontResolver::symbolText(QString(QChar(230)) + QChar(232)),
                 QString(QChar(0x239B)) + QChar(0x239D));
    }

    void substitutionsResolveRequestedNames()
    {
        UvoFontResolver::installSubstitutions();
        UvoFontResolver::installSubstitutions(); // second call is harmless
        QFont f(QStringLiteral("Cambria Math"), 12);
        // The font keeps the name it was asked for; the replacement shows only in QFontInfo, once
        // Qt has matched the font.
        QCOMPARE(f.family(), QStringLiteral("Cambria Math"));
        QCOMPARE(QFontInfo(f).family(), QStringLiteral("TeX Gyre Termes Math"));
    }
};

UVO_TEST_MAIN(TestFontResolver)
#include "tst_fontresolver.moc"

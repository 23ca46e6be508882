#include "foundation/fontresolver.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QStringList>

namespace {

struct FamilyRule
{
    const char *requested;
    const char *candidates[4];
};

// The Times-like face with the mathematical glyphs (relations, arrows,
// Greek, the stacked bracket pieces): it stands in for the math families
// and is the one fall-back for glyphs a serif family lacks, so that all
// symbols share one weight and style.
constexpr const char *kMathFace = "TeX Gyre Termes Math"; // Debian: fonts-texgyre-math

// The first installed candidate wins; the last candidate is the fall-back
// when none is installed (or no GUI application exists to ask).
const FamilyRule kRules[] = {
    {"times new roman", {"Liberation Serif", "DejaVu Serif", nullptr, nullptr}},
    {"times", {"Liberation Serif", "DejaVu Serif", nullptr, nullptr}},
    {"arial", {"Liberation Sans", "DejaVu Sans", nullptr, nullptr}},
    {"helvetica", {"Liberation Sans", "DejaVu Sans", nullptr, nullptr}},
    {"courier new", {"Liberation Mono", "DejaVu Sans Mono", nullptr, nullptr}},
    {"cambria", {kMathFace, "DejaVu Serif", "Liberation Serif", nullptr}},
    {"cambria math", {kMathFace, "DejaVu Serif", "Liberation Serif", nullptr}},
    // The stacked bracket pieces: DejaVu Serif's join seamlessly.
    {"symbol", {"DejaVu Serif", "DejaVu Sans", nullptr, nullptr}},
    {"wingdings", {"DejaVu Sans", nullptr, nullptr, nullptr}},
};

// Serif families fall back to the math face for the glyphs they lack.
bool fallsBackToMathFace(const QString &requested)
{
    const QString key = requested.trimmed().toLower();
    return key == QLatin1String("times new roman") || key == QLatin1String("times")
        || key == QLatin1String("cambria") || key == QLatin1String("cambria math")
        || key == QLatin1String("symbol");
}

bool guiAvailable()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
}

bool familyInstalled(const QString &family)
{
    static QHash<QString, bool> known;
    const QString key = family.toLower();
    auto it = known.constFind(key);
    if (it != known.constEnd())
        return it.value();
    bool found = false;
    const QStringList families = QFontDatabase::families();
    for (const QString &f : families) {
        if (f.compare(family, Qt::CaseInsensitive) == 0) {
            found = true;
            break;
        }
    }
    if (known.size() > 512)
        known.clear();
    known.insert(key, found);
    return found;
}

const FamilyRule *ruleFor(const QString &requested)
{
    const QString key = requested.trimmed().toLower();
    for (const FamilyRule &rule : kRules) {
        if (key == QLatin1String(rule.requested))
            return &rule;
    }
    return nullptr;
}

// Symbol code -> Unicode for the stacked pieces (code 230 at index 0).
const char16_t kPieces[] = {
    0x239B, 0x239C, 0x239D, // 230-232 ( top, extension, bottom
    0x23A1, 0x23A2, 0x23A3, // 233-235 [ top, extension, bottom
    0x23A7, 0x23A8, 0x23A9, // 236-238 { top, middle, bottom
    0x23AA,                 // 239 brace extension
    0,      0,              // 240, 241: no piece
    0x222B, 0x2320, 0x23AE, 0x2321, // 242-245 integral, top, extension, bottom
    0x239E, 0x239F, 0x23A0, // 246-248 ) top, extension, bottom
    0x23A4, 0x23A5, 0x23A6, // 249-251 ] top, extension, bottom
    0x23AB, 0x23AC, 0x23AD, // 252-254 } top, middle, bottom
};

} // namespace

namespace {

QString resolveFamily(const QString &requested)
{
    const FamilyRule *rule = ruleFor(requested);
    if (!rule)
        return requested;
    const bool gui = guiAvailable();
    const char *last = nullptr;
    for (const char *candidate : rule->candidates) {
        if (!candidate)
            break;
        last = candidate;
        if (!gui || familyInstalled(QString::fromLatin1(candidate)))
            return QString::fromLatin1(candidate);
    }
    return last ? QString::fromLatin1(last) : requested;
}

} // namespace

QString UvoFontResolver::installedFamily(const QString &requested)
{
    // Painting asks for every token's font: answers are kept per exact name
    // once a GUI application can answer what is installed.
    if (!guiAvailable())
        return resolveFamily(requested);
    static QHash<QString, QString> answers;
    auto it = answers.constFind(requested);
    if (it != answers.constEnd())
        return it.value();
    const QString family = resolveFamily(requested);
    if (answers.size() > 512) // names come from documents: keep the memory bounded
        answers.clear();
    answers.insert(requested, family);
    return family;
}

QFont UvoFontResolver::installedFont(const QFont &requested)
{
    // The same installed QFont is handed out for the same request, so that
    // Qt's font engine, once found for it, is found again without a search.
    static QHash<QFont, QFont> known;
    auto it = known.constFind(requested);
    if (it != known.constEnd())
        return it.value();
    QFont f(requested);
    const QString family = installedFamily(requested.family());
    if (fallsBackToMathFace(requested.family())) {
        const QString math = installedFamily(QStringLiteral("Cambria Math"));
        f.setFamilies(family == math ? QStringList{family} : QStringList{family, math});
    } else if (family != requested.family()) {
        f.setFamilies(QStringList{family});
    }
    if (guiAvailable()) {
        if (known.size() > 512)
            known.clear();
        known.insert(requested, f);
    }
    return f;
}

bool UvoFontResolver::isSymbolFamily(const QString &family)
{
    return family.trimmed().compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0;
}

QString UvoFontResolver::pieceFamily()
{
    return installedFamily(QStringLiteral("Symbol"));
}

QChar UvoFontResolver::symbolChar(int code)
{
    if (code >= 230 && code <= 254) {
        const char16_t u = kPieces[code - 230];
        if (u != 0)
            return QChar(u);
    }
    if (code < 0 || code > 0xFFFF)
        return QChar();
    return QChar(static_cast<char16_t>(code));
}

QString UvoFontResolver::symbolText(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        out.append(symbolChar(c.unicode()));
    return out;
}

void UvoFontResolver::installSubstitutions()
{
    if (!guiAvailable())
        return;
    static bool done = false;
    if (done)
        return;
    done = true;
    static const char *const names[] = {"Times New Roman", "Times", "Arial", "Helvetica",
                                        "Courier New", "Cambria", "Cambria Math", "Symbol",
                                        "Wingdings"};
    for (const char *name : names) {
        const QString requested = QString::fromLatin1(name);
        const QString installed = installedFamily(requested);
        if (installed.compare(requested, Qt::CaseInsensitive) != 0)
            QFont::insertSubstitution(requested, installed);
    }
}

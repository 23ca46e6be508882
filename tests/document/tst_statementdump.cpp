// The dump of every statement a page makes (common/statementdump.h), for
// proving that a rewrite of the break search changes nothing.
//
// UVO_DUMP_TO=file writes the dump of the truth check's named cases and of
// the first UVO_DUMP_COUNT cases (20000 unless set) of each family, each in
// degrees, radians and gradians, to the file and prints its size and
// SHA-256: run it on the build before a rewrite and on the build after, and
// compare the two files (cmp). UVO_DUMP_SHARD="k/n" writes only the k-th
// of n runs of the cases (tests/document/dump-statements.sh runs them side
// by side and joins them into the one dump). UVO_DUMP_FAMILIES="pointsMode,
// pointsAtEnds" writes only the cases of the families named (with
// "namedCases" among them, the named cases too). UVO_DUMP_TEXT="y=..." prints the dump of one
// page instead, in UVO_DUMP_UNIT (degrees, radians or gradians; radians
// unless set), on the view UVO_DUMP_VIEW ("xMin xMax yMin yMax", ±10 unless
// set), on a page UVO_DUMP_SIZE pixels ("480x360"; 600x600 unless set), with
// the plot on its limits where UVO_DUMP_ARROWS is 0 (margins for the axis
// arrows unless set), in Swedish where UVO_DUMP_SWEDISH is set, drawn as
// points UVO_DUMP_POINTSTEP apart where that is set, its labels at
// UVO_DUMP_DECIMALS decimals (0 to 10) where that is set. With
// UVO_DUMP_PICTURE=file.png the page of UVO_DUMP_TEXT is also saved as a
// picture, drawn as the page draws itself for an export.
//
// Without these, the test holds what a byte-for-byte comparison rests on:
// a page states the same thing whatever was drawn before it.
#include "common/statementdump.h"
#include "common/uvotest.h"

#include <QFile>

namespace {

const int units[] = {truth::Degrees, truth::Radians, truth::Gradians};

truth::Case typedCase()
{
    truth::Case k;
    k.family = QStringLiteral("typed");
    k.text = qEnvironmentVariable("UVO_DUMP_TEXT");
    const QString unit = qEnvironmentVariable("UVO_DUMP_UNIT");
    k.unit = unit == QLatin1String("degrees") ? truth::Degrees
             : unit == QLatin1String("gradians") ? truth::Gradians
                                                 : truth::Radians;
    QStringList view = qEnvironmentVariable("UVO_DUMP_VIEW").split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (view.size() != 4)
        view = {QStringLiteral("-10"), QStringLiteral("10"), QStringLiteral("-10"), QStringLiteral("10")};
    k.xMin = view.at(0);
    k.xMax = view.at(1);
    k.yMin = view.at(2);
    k.yMax = view.at(3);
    const QStringList size = qEnvironmentVariable("UVO_DUMP_SIZE").split(QLatin1Char('x'));
    if (size.size() == 2 && size[0].toInt() > 0 && size[1].toInt() > 0)
        k.size = QSize(size[0].toInt(), size[1].toInt());
    k.arrowMargins = qEnvironmentVariable("UVO_DUMP_ARROWS") != QLatin1String("0");
    k.swedish = qEnvironmentVariableIsSet("UVO_DUMP_SWEDISH");
    k.pointStep = qEnvironmentVariable("UVO_DUMP_POINTSTEP");
    k.asPoints = !k.pointStep.isEmpty();
    bool decimals = false;
    const int d = qEnvironmentVariableIntValue("UVO_DUMP_DECIMALS", &decimals);
    if (decimals && d >= 0 && d <= 10)
        k.decimals = d;
    return k;
}

// Every case of the dump: the named cases, then each family's first
// cases, each in the three units. Shard `shard` of `shards` writes its own
// run of the cases, in order, so that the shards written one after another
// are the whole dump byte for byte, and several processes can share it.
template<typename Write>
void dumpAll(int count, int shard, int shards, Write write)
{
    const QStringList only = qEnvironmentVariable("UVO_DUMP_FAMILIES").split(QLatin1Char(','), Qt::SkipEmptyParts);
    std::vector<truth::Case> named = truth::namedCases();
    if (!only.isEmpty() && !only.contains(QLatin1String("namedCases")))
        named.clear();
    QStringList families = truth::families();
    if (!only.isEmpty())
        families.removeIf([&](const QString &f) { return !only.contains(f); });
    const long long total = static_cast<long long>(named.size()) + static_cast<long long>(families.size()) * count;
    const long long first = total * shard / shards, last = total * (shard + 1) / shards;
    long long ordinal = 0;
    auto inShard = [&]() {
        const long long o = ordinal++;
        return o >= first && o < last;
    };
    for (truth::Case k : named) {
        if (!inShard())
            continue;
        for (int u : units) {
            k.unit = u;
            write(truth::dumpStatements(k));
        }
    }
    for (const QString &family : families)
        for (int i = 0; i < count; ++i) {
            if (!inShard())
                continue;
            truth::Case k = truth::makeCase(family, quint64(i));
            for (int u : units) {
                k.unit = u;
                write(truth::dumpStatements(k));
            }
        }
}

} // namespace

class TestStatementDump : public QObject
{
    Q_OBJECT

private slots:
    void dumpOnRequest()
    {
        if (qEnvironmentVariableIsSet("UVO_DUMP_TEXT")) {
            const truth::Case k = typedCase();
            std::fputs(truth::dumpStatements(k).toUtf8().constData(), stdout);
            const QString picture = qEnvironmentVariable("UVO_DUMP_PICTURE");
            if (!picture.isEmpty()) {
                const QLocale before;
                if (k.swedish)
                    QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
                truth::TruthPage page(k);
                const bool saved = page.image(k.size).save(picture);
                QLocale::setDefault(before);
                QVERIFY2(saved, qPrintable(picture));
            }
            return;
        }
        const QString to = qEnvironmentVariable("UVO_DUMP_TO");
        if (to.isEmpty())
            QSKIP("UVO_DUMP_TO or UVO_DUMP_TEXT asks for a dump");
        bool ok = false;
        int count = qEnvironmentVariableIntValue("UVO_DUMP_COUNT", &ok);
        if (!ok || count < 0)
            count = 20000;
        // "k/n": the k-th of n shards, counted from 0.
        int shard = 0, shards = 1;
        const QStringList split = qEnvironmentVariable("UVO_DUMP_SHARD").split(QLatin1Char('/'));
        if (split.size() == 2) {
            bool shardOk = false, shardsOk = false;
            shard = split[0].toInt(&shardOk);
            shards = split[1].toInt(&shardsOk);
            QVERIFY2(shardOk && shardsOk && shards > 0 && shard >= 0 && shard < shards,
                     "UVO_DUMP_SHARD is k/n with 0 <= k < n");
        }
        QFile file(to);
        QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(file.errorString()));
        QCryptographicHash hash(QCryptographicHash::Sha256);
        dumpAll(count, shard, shards, [&](const QString &text) {
            const QByteArray bytes = text.toUtf8();
            file.write(bytes);
            hash.addData(bytes);
        });
        file.close();
        std::printf("dump: %lld bytes, sha256 %s\n", static_cast<long long>(file.size()),
                    hash.result().toHex().constData());
    }

    // The same case drawn again after other pages, in another unit and
    // locale, states the same thing to the bit: nothing a page states
    // depends on what was drawn before it.
    void sameCaseSameDump_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("index");
        QTest::newRow("named case 0") << QStringLiteral("namedCases") << 0;
        QTest::newRow("rationals 3") << QStringLiteral("rationals") << 3;
        QTest::newRow("cornersAndSteps 5") << QStringLiteral("cornersAndSteps") << 5;
        QTest::newRow("trigonometry 7") << QStringLiteral("trigonometry") << 7;
    }
    void sameCaseSameDump()
    {
        QFETCH(QString, family);
        QFETCH(int, index);
        const truth::Case k = truth::makeCase(family, quint64(index));
        const QString first = truth::dumpStatements(k);
        QVERIFY(first.contains(QLatin1String("  strokes ")));
        for (int u : units) {
            truth::Case other = truth::makeCase(QStringLiteral("fastWaves"), quint64(index));
            other.unit = u;
            other.swedish = !k.swedish;
            truth::dumpStatements(other);
        }
        QCOMPARE(truth::dumpStatements(k), first);
    }

    // A turn of a fast wave in a view whose step holds some 18 of its
    // waves is stated, though the values a view's step to its left lie
    // lower still: the minimum 1.934 of cos(100x)+abs(x-1)^(-0.3) at
    // 0.97087268 in radians, in English and Swedish.
    void turnOfAWaveFinerThanTheStep()
    {
        truth::Case k = truth::makeCase(QStringLiteral("fastWaves"), 44);
        QCOMPARE(k.text, QStringLiteral("y=cos(100x)+abs(x-1)^(-0.3)"));
        k.unit = truth::Radians;
        const QString english = truth::dumpStatements(k);
        QVERIFY2(english.contains(QLatin1String("point Local Minimum (0.97087")) && english.contains(QLatin1String(") ( 0.9709 , 1.934 )")),
                 qPrintable(english.left(4000)));
        k.swedish = true;
        const QString swedish = truth::dumpStatements(k);
        QVERIFY2(swedish.contains(QLatin1String("point Local Minimum (0.97087")) && swedish.contains(QLatin1String(") ( 0,9709 ; 1,934 )")),
                 qPrintable(swedish.left(4000)));
    }
};

UVO_TEST_MAIN(TestStatementDump)
#include "tst_statementdump.moc"

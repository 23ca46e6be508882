// The stack evaluator against muparser on the same expressions, in the same
// run. Each benchmark evaluates one expression at 1024 values of x; the
// summary at the end gives, per expression, the evaluator's time per
// evaluation divided by muparser's (each the fastest of nine repetitions),
// the median of those ratios and the largest. The same expressions are also
// timed through a function record's own evaluate (the path sampling
// takes), and the summary gives that time over the bare evaluator's. The
// repetitions of all benchmarks run in random order (unless --benchmark_enable_random_interleaving
// says otherwise), so that a burst of other work on the machine falls on
// both sides of a ratio alike instead of on five runs of one side.
#include "foundation/undefinedvalues.h"
#include "function/evaluator.h"
#include "function/postfixcompiler.h"
#include "function/tokenizer.h"
#include "function/uvoconstantset.h"
#include "function/uvoexec.h"
#include "function/uvofunction5.h"

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <QString>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

struct Expression
{
    const char *name;
    const char *uvo;      // evaluator expression text
    const char *muparser; // the same in muparser's syntax
};

const Expression expressions[] = {
    {"quadratic", "x^2+3*x-1", "x^2+3*x-1"},
    {"cubic", "2*x^3-3*x^2+x-7", "2*x^3-3*x^2+x-7"},
    {"sin_cos", "sin(x)*cos(x)", "sin(x)*cos(x)"},
    {"harmonics", "sin(2*x)+cos(3*x)/2", "sin(2*x)+cos(3*x)/2"},
    {"hypot", "sqrt(x^2+1)", "sqrt(x^2+1)"},
    {"gaussian", "exp(-x^2/2)", "exp(-x^2/2)"},
    {"log_abs", "ln(abs(x)+1)", "ln(abs(x)+1)"},
    {"rational", "(x+1)/(x-1)", "(x+1)/(x-1)"},
    {"atan_ratio", "atan(x)/(1+x^2)", "atan(x)/(1+x^2)"},
    {"constants", "a*tanh(x)+b", "a*tanh(x)+b"},
    {"abs_sum", "abs(x-2)+abs(x+2)", "abs(x-2)+abs(x+2)"},
    {"fractional_power", "x^1.5+x^0.5", "x^1.5+x^0.5"},
};

constexpr int sampleCount = 1024;
constexpr int repetitions = 9;

const std::vector<double> &samples()
{
    static const std::vector<double> xs = [] {
        std::vector<double> v(sampleCount);
        for (int i = 0; i < sampleCount; ++i)
            v[size_t(i)] = 0.05 + i * (9.9 / sampleCount) + (i % 2 ? 0.5 : 0.0);
        return v;
    }();
    return xs;
}

UvoConstantSet &constants()
{
    static UvoConstantSet set;
    set.constant(0)->value = 1.5;
    set.constant(1)->value = -0.25;
    return set;
}

void evaluatorBenchmark(benchmark::State &state, const Expression &e)
{
    UvoExecArray code;
    UvoTokenizer::tokenize(QString::fromLatin1(e.uvo), code);
    if (!UvoPostfixCompiler::infixToPostfix(code)) {
        state.SkipWithError("does not compile");
        return;
    }
    const UvoConstantSet &set = constants();
    const std::vector<double> &xs = samples();
    for (auto _ : state) {
        double sum = 0.0;
        for (double x : xs)
            sum += UvoEvaluator::evaluate(&code, x, UvoNoValue, &set, 1.0);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * sampleCount);
}

// The path sampling takes: a function record holding the same compiled
// array as the bare evaluator's (a typed text of the record could read
// differently: in the typed syntax x^2/2 is x to the power 2/2), evaluated
// through the record's own evaluate().
void recordBenchmark(benchmark::State &state, const Expression &e)
{
    UvoExecArray code;
    UvoTokenizer::tokenize(QString::fromLatin1(e.uvo), code);
    if (!UvoPostfixCompiler::infixToPostfix(code)) {
        state.SkipWithError("does not compile");
        return;
    }
    UvoFunction5 f;
    f.options.constants = &constants();
    f.sections = {code};
    f.selectSection(0, false);
    const std::vector<double> &xs = samples();
    for (auto _ : state) {
        double sum = 0.0;
        for (double x : xs)
            sum += f.evaluate(x, UvoNoValue).y;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * sampleCount);
}

void muparserBenchmark(benchmark::State &state, const Expression &e)
{
    double x = 0.0, a = 1.5, b = -0.25;
    mu::Parser parser;
    parser.DefineVar("x", &x);
    parser.DefineVar("a", &a);
    parser.DefineVar("b", &b);
    parser.SetExpr(e.muparser);
    try {
        parser.Eval();
    } catch (const mu::Parser::exception_type &) {
        state.SkipWithError("muparser cannot parse it");
        return;
    }
    const std::vector<double> &xs = samples();
    for (auto _ : state) {
        double sum = 0.0;
        for (double v : xs) {
            x = v;
            sum += parser.Eval();
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * sampleCount);
}

// Prints the usual console output and keeps each benchmark's time per
// iteration for the summary.
class SummaryReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration)
                continue;
            // The fastest repetition in processor time: the least disturbed
            // by other work on the machine.
            const std::string name = run.run_name.function_name;
            const double t = run.GetAdjustedCPUTime();
            const auto known = times.find(name);
            if (known == times.end() || t < known->second)
                times[name] = t;
        }
    }

    std::map<std::string, double> times;
};

} // namespace

int main(int argc, char **argv)
{
    for (const Expression &e : expressions) {
        benchmark::RegisterBenchmark((std::string("evaluator/") + e.name).c_str(), evaluatorBenchmark, e)
            ->Repetitions(repetitions)
            ->MinTime(0.1);
        benchmark::RegisterBenchmark((std::string("muparser/") + e.name).c_str(), muparserBenchmark, e)
            ->Repetitions(repetitions)
            ->MinTime(0.1);
        benchmark::RegisterBenchmark((std::string("record/") + e.name).c_str(), recordBenchmark, e)
            ->Repetitions(repetitions)
            ->MinTime(0.1);
    }
    std::vector<char *> arguments(argv, argv + argc);
    const std::string interleaving = "--benchmark_enable_random_interleaving";
    if (std::none_of(arguments.begin(), arguments.end(), [&](const char *a) {
            return std::string(a).rfind(interleaving, 0) == 0;
        })) {
        static std::string flag = interleaving + "=true";
        arguments.push_back(flag.data());
    }
    int count = int(arguments.size());
    arguments.push_back(nullptr);
    benchmark::Initialize(&count, arguments.data());
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::vector<double> ratios, recordRatios;
    std::printf("\n%-18s %14s %14s %8s %12s %8s\n", "expression", "evaluator ns", "muparser ns", "ratio",
                "record ns", "/bare");
    for (const Expression &e : expressions) {
        const auto ours = reporter.times.find(std::string("evaluator/") + e.name);
        const auto theirs = reporter.times.find(std::string("muparser/") + e.name);
        const auto record = reporter.times.find(std::string("record/") + e.name);
        if (ours == reporter.times.end() || theirs == reporter.times.end())
            continue;
        const double o = ours->second / sampleCount, t = theirs->second / sampleCount;
        ratios.push_back(o / t);
        std::printf("%-18s %14.2f %14.2f %8.2f", e.name, o, t, o / t);
        if (record != reporter.times.end()) {
            const double r = record->second / sampleCount;
            recordRatios.push_back(r / o);
            std::printf(" %12.2f %8.2f", r, r / o);
        }
        std::printf("\n");
    }
    if (!ratios.empty()) {
        std::sort(ratios.begin(), ratios.end());
        const size_t n = ratios.size();
        const double median = n % 2 ? ratios[n / 2] : (ratios[n / 2 - 1] + ratios[n / 2]) / 2;
        std::printf("median ratio (evaluator / muparser): %.2f (target at most 1.0)\n", median);
        std::printf("largest ratio: %.2f (target at most 1.25)\n", ratios.back());
    }
    if (!recordRatios.empty()) {
        std::sort(recordRatios.begin(), recordRatios.end());
        const size_t n = recordRatios.size();
        const double median = n % 2 ? recordRatios[n / 2] : (recordRatios[n / 2 - 1] + recordRatios[n / 2]) / 2;
        std::printf("median ratio (function record / bare evaluator): %.2f (target at most 1.2)\n", median);
        std::printf("largest ratio (function record / bare evaluator): %.2f\n", recordRatios.back());
    }
    benchmark::Shutdown();
    return 0;
}

#pragma once
// A console reporter that also keeps each benchmark's time per iteration by
// its name, for the ratios a benchmark prints after its runs. With
// --benchmark_repetitions it keeps the best repetition: on a shared machine
// the others measure the neighbours too.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace tessavar {

class Coletor : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> porIteracao;
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &r : runs) {
            if (r.iterations <= 0 || r.run_type != Run::RT_Iteration)
                continue;
            const double t = r.GetAdjustedRealTime();
            auto [i, novo] = porIteracao.emplace(r.benchmark_name(), t);
            if (!novo && t < i->second)
                i->second = t;
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace tessavar

#pragma once
// A console reporter that also keeps each benchmark's time per iteration by
// its name, for the ratios a benchmark prints after its runs.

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
        for (const Run &r : runs)
            if (r.iterations > 0)
                porIteracao[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace tessavar

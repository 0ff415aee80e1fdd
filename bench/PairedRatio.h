#pragma once
// The times of an engine path and of its physical limit, measured alternately in one run, and
// the counters every benchmark program reports from them:
//   ratio       fastest engine run / fastest limit run: what a goal is judged by. On a shared
//               machine bursts of interference (other guests, other processes) stretch some
//               iterations of either side by several times; the fastest run of each is the one
//               least disturbed, so this ratio holds still from run to run where that of the
//               totals does not.
//   ratio_mean  total engine time / total limit time, for comparison.
//   goal        the ratio the path must stay under (when given).
//   <name>_us   the limit's mean time.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <limits>
#include <string>

class PairedRatio {
public:
    void Add(double engineSeconds, double limitSeconds)
    {
        m_engineTotal += engineSeconds;
        m_limitTotal += limitSeconds;
        m_engineMin = std::min(m_engineMin, engineSeconds);
        m_limitMin = std::min(m_limitMin, limitSeconds);
        ++m_runs;
    }

    void Report(benchmark::State& state, double goal, const std::string& limitName = "limit") const
    {
        if (m_runs == 0 || m_limitMin <= 0 || m_limitTotal <= 0)
            return;
        state.counters["ratio"] = m_engineMin / m_limitMin;
        state.counters["ratio_mean"] = m_engineTotal / m_limitTotal;
        if (goal > 0)
            state.counters["goal"] = goal;
        state.counters[limitName + "_us"] = m_limitTotal / double(m_runs) * 1e6;
    }

private:
    double m_engineTotal = 0, m_limitTotal = 0;
    double m_engineMin = std::numeric_limits<double>::infinity();
    double m_limitMin = std::numeric_limits<double>::infinity();
    long m_runs = 0;
};

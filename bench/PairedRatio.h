#pragma once
// The times of an engine path and of its physical limit, measured alternately in one run, and
// the counters every benchmark program reports from them:
//   ratio      total engine time / total limit time: what a goal is judged by;
//   goal       the ratio the path must stay under (when given);
//   limitKey   the limit's mean time in microseconds, under the name given ("limit_us"...).

#include <benchmark/benchmark.h>

class PairedRatio {
public:
    void Add(double engineSeconds, double limitSeconds)
    {
        m_engineTotal += engineSeconds;
        m_limitTotal += limitSeconds;
        ++m_runs;
    }

    void Report(benchmark::State& state, double goal, const char* limitKey = "limit_us") const
    {
        if (m_runs == 0 || m_limitTotal <= 0)
            return;
        state.counters["ratio"] = m_engineTotal / m_limitTotal;
        if (goal > 0)
            state.counters["goal"] = goal;
        state.counters[limitKey] = m_limitTotal / double(m_runs) * 1e6;
    }

private:
    double m_engineTotal = 0, m_limitTotal = 0;
    long m_runs = 0;
};

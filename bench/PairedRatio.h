#pragma once
// The times of an engine path and of its physical limit, measured as interleaved pairs (engine,
// limit, engine, limit, ...) in one run, and the counters every benchmark program reports from
// them:
//   ratio       the median of the per-pair ratios engine / limit: what a goal is judged by;
//   ratio_low   the lowest pair ratio,
//   ratio_high  the highest: the spread, so a reader sees how much the run can be trusted;
//   pairs       how many pairs the ratio comes from;
//   goal        the ratio the path must stay under (when given);
//   limitKey    the limit's median time in microseconds, under the name given ("limit_us"...).
//
// Each pair sees the same machine state, so a burst of load from elsewhere moves both of its
// times; the median then drops the pairs a burst hit only halfway. A ratio of totals or means
// would let one slow pair move the figure.
//
// A run with fewer than kMinPairs pairs reports `pairs` and no ratio: bench/run turns that into
// an error. (Google Benchmark first runs a path with 1, 10, ... iterations to size the run; those
// runs are not reported, so the check cannot fail the path from inside.) A path whose engine
// takes tens of milliseconds sets ->Iterations(n) or ->MinTime(s) so that it gets enough pairs.

#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <vector>

// The CPU time this thread has used, in seconds. For a path that runs wholly on the calling
// thread it is the path's cost without the time other programs held the processor: what a
// wall clock measures on a loaded machine as well. Paths that wait for another process (an X
// server) need the wall clock.
inline double ThreadCpuSeconds()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The same clock as a std::chrono clock, for code written against steady_clock.
struct ThreadCpuClock {
    using duration = std::chrono::nanoseconds;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<ThreadCpuClock>;
    static constexpr bool is_steady = true;
    static time_point now()
    {
        timespec t {};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return time_point(duration(rep(t.tv_sec) * 1000000000 + t.tv_nsec));
    }
};

class PairedRatio {
public:
    static constexpr size_t kMinPairs = 15;

    void Add(double engineSeconds, double limitSeconds)
    {
        if (limitSeconds <= 0) // below the clock's resolution: not a pair that can be compared
            return;
        m_ratios.push_back(engineSeconds / limitSeconds);
        m_limits.push_back(limitSeconds);
    }

    void Report(benchmark::State& state, double goal, const char* limitKey = "limit_us") const
    {
        state.counters["pairs"] = double(m_ratios.size());
        if (m_ratios.size() < kMinPairs)
            return;
        std::vector<double> ratios = m_ratios;
        std::sort(ratios.begin(), ratios.end());
        state.counters["ratio"] = Median(ratios);
        state.counters["ratio_low"] = ratios.front();
        state.counters["ratio_high"] = ratios.back();
        if (goal > 0)
            state.counters["goal"] = goal;
        std::vector<double> limits = m_limits;
        std::sort(limits.begin(), limits.end());
        state.counters[limitKey] = Median(limits) * 1e6;
    }

private:
    static double Median(const std::vector<double>& sorted)
    {
        const size_t n = sorted.size();
        return n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
    }

    std::vector<double> m_ratios, m_limits;
};

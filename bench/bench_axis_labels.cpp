// The label search of an axis whose ticks all lie at one place (more steps than pixels): every
// label is drawn over the earlier ones, and only those not covered later are formatted. These are the
// settings that once took seconds to minutes; each must stay well under a frame.

#include "plot/tick_steps.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <limits>

namespace {

struct AxisCase {
    const char* name;
    Extended start, step;
    std::int32_t steps;
};

constexpr std::int32_t MaxSteps = std::numeric_limits<std::int32_t>::max();

const AxisCase cases[] = {
    {"start 1E-10, 10000000 steps of 0.1", 1E-10L, 0.1L, 10000000},
    {"start 1E-8, 100000000 steps of 0.1", 1E-8L, 0.1L, 100000000},
    {"start 1E-320, the most steps of 0.1", 1E-320L, 0.1L, MaxSteps},
    {"start 4.9999E-10, the most steps of 0.1", 4.9999E-10L, 0.1L, MaxSteps},
    {"start 0, the most steps just off 0.1", 0, 0.1000000000000000001L, MaxSteps},
    {"start 1E5, the most steps of 1E-10", 1E5L, 1E-10L, MaxSteps},
    {"start 1.5, the most steps of 0.123456789012345", 1.5L, 0.123456789012345L, MaxSteps},
    {"start -1000, the most steps of 0.3", -1000, 0.3L, MaxSteps},
};

void BM_UncoveredLabelSteps(benchmark::State& state)
{
    const AxisCase& c = cases[state.range(0)];
    state.SetLabel(c.name);
    for (auto _ : state)
        benchmark::DoNotOptimize(uncoveredLabelSteps(c.steps, c.step, c.start, ','));
}

} // namespace

BENCHMARK(BM_UncoveredLabelSteps)
    ->DenseRange(0, static_cast<int>(std::size(cases)) - 1)
    ->Unit(benchmark::kMillisecond);

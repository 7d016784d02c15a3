// The JSON snapshot of an application whose six spectrum arrays are full (30000 points each).

#include "app/rooms.h"
#include "app/snapshot.h"
#include "support/null_ui.h"

#include <benchmark/benchmark.h>

namespace {

// Times snapshotJson on a context whose Spectrum, Second and Result arrays all hold the same
// MaxPoints points.
void BM_SnapshotOfFullArrays(benchmark::State& bench)
{
    NullUi ui;
    const auto app = makeProgramApp(ui, DriveMapping("/nonexistent"), '.');
    AppState& s = app->state;
    for (int i = 0; i < MaxPoints; ++i) {
        // Each point gets the same x and y in all three pairs: x steps by a third (i = 3 gives
        // 4001), and y = 1/(i+7) stays finite, 1/7 at i = 0.
        s.SpectrumX[i] = s.SecondX[i] = s.ResultX[i] = 4000 + i / 3.0L;
        s.SpectrumY[i] = s.SecondY[i] = s.ResultY[i] = 1.0L / (i + 7);
    }
    std::size_t bytes = 0;
    for (auto _ : bench) {
        const std::string json = snapshotJson(*app, false);
        // Only the last iteration's length is kept, and it is reported once as the bytes counter.
        bytes = json.size();
        benchmark::DoNotOptimize(json.data());
    }
    bench.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SnapshotOfFullArrays)->Unit(benchmark::kMillisecond);

} // namespace

// Undo and redo on a full 30000-point spectrum: how long taking back "Fit continuum" and an import takes
// and bringing it again (each inside one 16 ms frame is the aim), what a command pays for being kept as
// a step, and the memory one step holds (counters step_kib: the first step, with the arrays it keeps;
// further_step_kib: each further step of the same command, sharing what did not change).
#include "app/rooms.h"
#include "app/startup.h"
#include "continuum/continuum_controls.h"
#include "continuum/point_picking.h"
#include "core/command_runner.h"
#include "support/full_table.h"
#include "support/null_ui.h"
#include "support/temp_drive.h"
#include "undo/undo_commands.h"
#include "undo/undo_history.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

/** Answers every open dialog with one file. */
class OpeningUi : public NullUi {
  public:
    explicit OpeningUi(std::string file) : file_(std::move(file)) {}
    std::optional<std::string> openDialog(const FileDialogRequest&) override { return file_; }

  private:
    std::string file_;
};

/** The program started on a full table, with two continuum points picked. */
struct Session {
    Session()
    {
        writeFileBytes(table, fullSpectrumTable());
        writeFileBytes(imported, fullSpectrumTable());
        runWithoutUndo(*app, [this](App& a) { startpart(a, {table}); });
        runCommand(*app, [](App& a) { MouseD(a, 100, 300); });
        runCommand(*app, [](App& a) { MouseD(a, 700, 300); });
    }

    void run(std::string_view id) { runCommand(*app, clickCommand(id)->handler, id); }
    UndoSteps& steps() { return app->part<UndoHistory>().steps; }

    TempDrive drive;
    std::string table = (drive.root() / "table.txt").string();
    std::string imported = (drive.root() / "spectrum.txt").string();
    OpeningUi ui{imported};
    std::unique_ptr<App> app = makeProgramApp(ui, drive.mapping(), '.');
};

constexpr double KiB = 1024;

void undoAndRedo(benchmark::State& state, const char* command, bool timeUndo)
{
    Session s;
    s.steps().clear();
    s.run(command);
    state.counters["step_kib"] = static_cast<double>(s.steps().heldBytes()) / KiB;
    for (auto _ : state) {
        if (!timeUndo)
            state.PauseTiming();
        runCommand(*s.app, EditUndo1Click, "EditUndo1");
        if (timeUndo)
            state.PauseTiming();
        else
            state.ResumeTiming();
        runCommand(*s.app, EditRedo1Click, "EditRedo1");
        if (timeUndo)
            state.ResumeTiming();
    }
}

void BM_UndoFitContinuum(benchmark::State& state)
{
    undoAndRedo(state, ContinuumFit1.name.data(), true);
}
BENCHMARK(BM_UndoFitContinuum)->Unit(benchmark::kMillisecond);

void BM_RedoFitContinuum(benchmark::State& state)
{
    undoAndRedo(state, ContinuumFit1.name.data(), false);
}
BENCHMARK(BM_RedoFitContinuum)->Unit(benchmark::kMillisecond);

void BM_UndoImport(benchmark::State& state)
{
    undoAndRedo(state, "FileImport1", true);
}
BENCHMARK(BM_UndoImport)->Unit(benchmark::kMillisecond);

void BM_RedoImport(benchmark::State& state)
{
    undoAndRedo(state, "FileImport1", false);
}
BENCHMARK(BM_RedoImport)->Unit(benchmark::kMillisecond);

// "Fit continuum" run again and again with another order each time: the time of each run with its step
// kept, and the memory each further step adds.
void BM_FitContinuumKeptAsStep(benchmark::State& state)
{
    Session s;
    s.steps().clear();
    s.run(ContinuumFit1.name);
    const std::size_t first = s.steps().heldBytes();
    int runs = 0;
    for (auto _ : state) {
        s.app->controls[ContOrder].text = std::to_string(2 + runs % 4);
        s.run(ContinuumFit1.name);
        ++runs;
    }
    const std::size_t kept = s.steps().undoCount();
    state.counters["further_step_kib"] =
        kept > 1 ? static_cast<double>(s.steps().heldBytes() - first) / static_cast<double>(kept - 1) / KiB
                 : 0;
}
BENCHMARK(BM_FitContinuumKeptAsStep)->Unit(benchmark::kMillisecond)->Iterations(40);

// The same runs without undo: the difference is what keeping the step costs a command.
void BM_FitContinuumWithoutStep(benchmark::State& state)
{
    Session s;
    int runs = 0;
    for (auto _ : state) {
        s.app->controls[ContOrder].text = std::to_string(2 + runs % 4);
        runWithoutUndo(*s.app, clickCommand(ContinuumFit1.name)->handler);
        ++runs;
    }
}
BENCHMARK(BM_FitContinuumWithoutStep)->Unit(benchmark::kMillisecond)->Iterations(40);

} // namespace

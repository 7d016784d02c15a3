// How long the longest commands keep the window's event loop busy on a table of 30000 points. The time
// of a benchmark is the command itself; the counters give the turns of the event loop that fill the
// table editors afterwards (fill_ms in all, longest_turn_ms for the longest single turn). Each
// iteration starts a fresh window and brings it, untimed, to where the command is used. On a shared,
// loaded machine the wall times include waiting for a core, so command_cpu_ms and longest_turn_cpu_ms
// give the same turns in CPU time of this thread (a fit that runs beside the window counts only the
// window's own part of it).
#include "app/rooms.h"
#include "gui/main_window.h"
#include "gui/qt_ui_services.h"
#include "recording/session_recorder.h"
#include "support/full_table.h"
#include "support/temp_drive.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include <time.h>

namespace {

/** The real window on a drive of its own, every dialog acknowledged at once. */
struct Window {
    Window()
    {
        ui.setDialogRunner([](QDialog&) { return static_cast<int>(QDialog::Accepted); });
        writeFileBytes(table, fullSpectrumTable());
    }

    void click(const char* name) { QTest::mouseClick(window.widget(name), Qt::LeftButton); }
    void pick(int x, int y)
    {
        QTest::mouseRelease(window.widget("Image1"), Qt::LeftButton, Qt::NoModifier, {x, y});
    }

    /** An editor is read-only while it is being filled. */
    bool filling() const
    {
        for (const char* name : {"Memo1", "Memo2"})
            if (static_cast<QPlainTextEdit*>(window.widget(name))->isReadOnly())
                return true;
        return false;
    }

    TempDrive drive;
    QtUiServices ui{drive.mapping()};
    SessionRecorder recorder;
    std::unique_ptr<App> app = makeProgramApp(ui, drive.mapping(), '.');
    MainWindow window{*app, ui, recorder};
    std::filesystem::path table = drive.root() / "full.txt";
};

struct Step {
    const char* name;
    void (*run)(Window&);
};

// In the order a user runs them: each step needs the ones before it.
const Step steps[] = {
    {"start-up (load, copy, preplot, plot)", [](Window& w) { w.window.start({w.table.string()}); }},
    {"Preplot", [](Window& w) { w.click("Button1"); }},
    {"plot", [](Window& w) { w.click("Button11"); }},
    {"Max-Min", [](Window& w) { w.click("Button12"); }},
    {"regognise", [](Window& w) { w.click("Button8"); }},
    {"first pick", [](Window& w) { w.pick(100, 300); }},
    {"second pick", [](Window& w) { w.pick(700, 300); }},
    {"FIT (fit, write an.txt, load the left table)", [](Window& w) { w.click("Button15"); }},
    {"right table to left table", [](Window& w) { w.click("BitBtn2"); }},
    {"Fit continuum (spline3, 10 rejection passes)",
     [](Window& w) { static_cast<QAbstractButton*>(w.window.widget("ContinuumFit1"))->click(); }},
};
constexpr int StepCount = static_cast<int>(std::size(steps));

struct Fill {
    int turns = 0;
    qint64 longestTurnMs = 0;
    qint64 totalMs = 0;
    double longestTurnCpuMs = 0;
};

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

Fill finishFills(const Window& w)
{
    Fill fill;
    QElapsedTimer all;
    all.start();
    while (w.filling()) {
        QElapsedTimer turn;
        turn.start();
        const double cpuStart = threadCpuMs();
        QCoreApplication::processEvents();
        fill.longestTurnMs = std::max(fill.longestTurnMs, turn.elapsed());
        fill.longestTurnCpuMs = std::max(fill.longestTurnCpuMs, threadCpuMs() - cpuStart);
        ++fill.turns;
    }
    fill.totalMs = all.elapsed();
    return fill;
}

void BM_WindowCommand(benchmark::State& state)
{
    const auto index = static_cast<int>(state.range(0));
    state.SetLabel(steps[index].name);
    Fill longest;
    double commandCpuMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<Window>();
        for (int i = 0; i < index; ++i) {
            steps[i].run(*w);
            finishFills(*w);
        }
        state.ResumeTiming();
        const double cpuStart = threadCpuMs();
        steps[index].run(*w);
        commandCpuMs = std::max(commandCpuMs, threadCpuMs() - cpuStart);
        state.PauseTiming();
        const Fill fill = finishFills(*w);
        longest.turns = std::max(longest.turns, fill.turns);
        longest.longestTurnMs = std::max(longest.longestTurnMs, fill.longestTurnMs);
        longest.totalMs = std::max(longest.totalMs, fill.totalMs);
        longest.longestTurnCpuMs = std::max(longest.longestTurnCpuMs, fill.longestTurnCpuMs);
        w.reset();
        state.ResumeTiming();
    }
    state.counters["fill_turns"] = longest.turns;
    state.counters["fill_ms"] = static_cast<double>(longest.totalMs);
    state.counters["longest_turn_ms"] = static_cast<double>(longest.longestTurnMs);
    state.counters["command_cpu_ms"] = commandCpuMs;
    state.counters["longest_turn_cpu_ms"] = longest.longestTurnCpuMs;
}
BENCHMARK(BM_WindowCommand)->DenseRange(0, StepCount - 1)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

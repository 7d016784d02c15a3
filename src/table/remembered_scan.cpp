/*
 * Keeps the outcome of the last complete table reading and restores it, so that an equal table
 * read with equal settings skips converting every line again. scanSettings gathers the controls
 * that shape a reading. rememberScan stores the points, σ and work texts after a reading.
 * restoreRememberedScan puts them back into the state only when both the table and the settings
 * match.
 */
#include "table/remembered_scan.h"

#include "platform/number_conversions.h"
#include "spectrum/spectrum_model.h"

#include <utility>

TableScanMemory::Settings scanSettings(const App& app)
{
    const Controls& c = app.controls;
    return {c.CheckBox5.checked, c.CheckBox4.checked, c.RadioButton4.checked, c.RadioButton6.checked,
            c.RadioButton5.checked};
}

bool restoreRememberedScan(App& app, const TableText& table, const TableScanMemory::Settings& settings)
{
    TableScanMemory& memory = app.part<TableScanMemory>();
    // An empty memory, different settings or a different table text return false before anything
    // in app is touched.
    if (!memory.table || memory.settings != settings || !(*memory.table == table))
        return false;
    AppState& s = app.state;
    const std::size_t points = memory.x.size();
    s.SpectrumX.assignFront(memory.x);
    s.SpectrumY.assignFront(memory.y);
    app.part<SpectrumSigma>().sigma = memory.sigma;
    s.LineText = memory.lineText;
    s.XText = memory.xText;
    s.YText = memory.yText;
    // Two columns leave the rest of the line untouched.
    if (!memory.settings.twoColumns)
        s.RestText = memory.restText;
    // Every line read sets the separator of its numbers to ','.
    app.DecimalSeparator = ',';
    s.TableCount = static_cast<int>(points);
    s.PointCount = static_cast<int>(points);
    // Shows the count plus one, as a fresh reading does: 7 points show 8.
    app.controls.StaticText5.text = IntToStr(s.TableCount + 1);
    return true;
}

void rememberScan(App& app, const TableText& table, const TableScanMemory::Settings& settings,
                  std::vector<Extended> x, std::vector<Extended> y)
{
    TableScanMemory& memory = app.part<TableScanMemory>();
    const AppState& s = app.state;
    memory.table = table;
    memory.settings = settings;
    memory.x = std::move(x);
    memory.y = std::move(y);
    memory.sigma = app.part<SpectrumSigma>().sigma;
    memory.lineText = s.LineText;
    memory.xText = s.XText;
    memory.yText = s.YText;
    memory.restText = s.RestText;
}

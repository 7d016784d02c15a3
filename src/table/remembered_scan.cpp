#include "table/remembered_scan.h"

#include "platform/number_conversions.h"

#include <algorithm>

namespace {

TableScanMemory::Settings currentSettings(const App& app)
{
    const Controls& c = app.controls;
    return {c.CheckBox5.checked, c.CheckBox4.checked, c.RadioButton4.checked, c.RadioButton6.checked,
            c.RadioButton5.checked};
}

} // namespace

bool restoreRememberedScan(App& app, const TableText& table)
{
    TableScanMemory& memory = app.part<TableScanMemory>();
    if (!memory.table || memory.settings != currentSettings(app) || !(*memory.table == table))
        return false;
    AppState& s = app.state;
    const std::size_t points = memory.x.size();
    s.SpectrumX.prepareToWrite(points);
    s.SpectrumY.prepareToWrite(points);
    std::copy(memory.x.begin(), memory.x.end(), s.SpectrumX.begin());
    std::copy(memory.y.begin(), memory.y.end(), s.SpectrumY.begin());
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
    app.controls.StaticText5.text = IntToStr(s.TableCount + 1);
    return true;
}

void rememberScan(App& app, const TableText& table, int points)
{
    TableScanMemory& memory = app.part<TableScanMemory>();
    const AppState& s = app.state;
    memory.table = table;
    memory.settings = currentSettings(app);
    memory.x.assign(s.SpectrumX.begin(), s.SpectrumX.begin() + points);
    memory.y.assign(s.SpectrumY.begin(), s.SpectrumY.begin() + points);
    memory.lineText = s.LineText;
    memory.xText = s.XText;
    memory.yText = s.YText;
    memory.restText = s.RestText;
}

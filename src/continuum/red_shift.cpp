#include "continuum/red_shift.h"

#include "continuum/checked_arithmetic.h"
#include "continuum/result_files.h"
#include "continuum/result_table.h"
#include "platform/number_conversions.h"
#include "table/error_hints.h"
#include "table/table_format.h"

#include <algorithm>

void Button23Click(App& app)
{
    AppState& s = app.state;
    s.XText = app.controls.Edit10.text;
    readyCommaNumber(app, s.XText);
    // The box's first text names it; the hint quotes what the user typed over it.
    const Extended typed = withHint([&] { return StrToFloat(s.XText.str(), app.DecimalSeparator); },
                                    typedTextHint(app.controls.Edit10.text, "the box \"Z for red shift\""));
    const Extended z = checkedResult(roundToSingle(typed));
    app.controls.Edit10.text = FloatToStr(z, app.DecimalSeparator);

    // 1 + z in extended precision from the single-precision constant 1 and z (itself a single value
    // widened). Keep the widening before the sum: `1.0F + z` on a float z, or a double sum, would
    // round the divisor to fewer bits and change every shifted wavelength.
    const Extended divisor = static_cast<Extended>(1.0F) + z;
    s.ResultX.prepareToWrite(static_cast<std::size_t>(std::max(s.PointCount, 0)));
    s.ResultY.prepareToWrite(static_cast<std::size_t>(std::max(s.PointCount, 0)));
    for (int i = 0; i < s.PointCount; ++i) {
        s.ResultX[i] = checkedQuotient(s.SpectrumX[i], divisor);
        s.ResultY[i] = s.SpectrumY[i];
    }
    publishResultTable(app, ShiftedFile, ShiftedWriteFailure);
}

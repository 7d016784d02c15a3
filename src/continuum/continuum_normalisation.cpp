/*
 * Builds the warning for a division by a continuum that is not positive, from the range's ends
 * written with '.', and passes it to showWarning.
 */
#include "continuum/continuum_normalisation.h"

#include "platform/number_conversions.h"
#include "plot/status_bar.h"

#include <string>

void warnOfNonPositiveContinuum(App& app, const NonPositiveContinuum& where)
{
    const std::string text = "the continuum is <= 0 from X=" + FloatToStr(where.low, '.') +
                             " to X=" + FloatToStr(where.high, '.') +
                             ": the spectrum divided by it changes sign there";
    showWarning(app, text);
}

#pragma once

#include "continuum/checked_arithmetic.h"
#include "continuum/result_files.h"
#include "continuum/result_table.h"
#include "continuum/sigma_propagation.h"
#include "core/app_context.h"
#include "spectrum/result_sigma.h"

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

/** @brief The X range over which a spectrum was divided by a continuum that is not positive. */
struct NonPositiveContinuum {
    Extended low;
    Extended high;

    void add(Extended x)
    {
        low = std::min(low, x);
        high = std::max(high, x);
    }
};

/** @brief Says where the spectrum was divided by a continuum that is not positive (a `warning:` line,
 * and the status bar): the result changes sign or blows up there, and is kept all the same. */
void warnOfNonPositiveContinuum(App& app, const NonPositiveContinuum& where);

/**
 * @brief Normalises the current spectrum by a continuum: for each point in order, the continuum
 * (`continuumAt(x)`) becomes the second plot and the spectrum minus it ("abstraction " selected) or
 * divided by it (otherwise) the result; then `SecondCount` = `PointCount`. The radio button is read
 * for every point. A zero divisor or an overflow ends the command at that point; earlier points keep
 * their new values. Returns where a division was by a continuum that is not positive.
 */
template <class Continuum>
std::optional<NonPositiveContinuum> normaliseByContinuum(App& app, Continuum continuumAt)
{
    std::optional<NonPositiveContinuum> nonPositive;
    AppState& s = app.state;
    const auto count = static_cast<std::size_t>(std::max(s.PointCount, 0));
    const std::span<Extended> secondX = s.SecondX.frontForWriting(count);
    const std::span<Extended> secondY = s.SecondY.frontForWriting(count);
    const std::span<Extended> resultX = s.ResultX.frontForWriting(count);
    const std::span<Extended> resultY = s.ResultY.frontForWriting(count);
    const std::span<const Extended> sigma = spectrumSigmaOf(app);
    // The result runs over the spectrum's points, as the designed commands' results do.
    app.part<ResultSigma>().count.reset();
    std::vector<Extended>& resultSigma = app.part<ResultSigma>().sigma;
    resultSigma.clear();
    resultSigma.reserve(sigma.size());
    for (std::size_t i = 0; i < count; ++i) {
        const Extended x = s.SpectrumX[i];
        secondX[i] = x;
        const Extended c = continuumAt(x);
        secondY[i] = c;
        resultX[i] = x;
        const bool subtract = app.controls.RadioButton1.checked;
        if (subtract) {
            resultY[i] = checkedResult(s.SpectrumY[i] - c);
        } else {
            resultY[i] = checkedQuotient(s.SpectrumY[i], c);
            if (!(c > 0)) {
                if (!nonPositive)
                    nonPositive = NonPositiveContinuum{x, x};
                nonPositive->add(x);
            }
        }
        if (!sigma.empty())
            resultSigma.push_back(normalisedSigma(sigma[i], c, subtract));
    }
    s.SecondCount = s.PointCount;
    return nonPositive;
}

/**
 * @brief What every continuum command does with its continuum: normalises the spectrum by it
 * (`normaliseByContinuum`), writes the result to "C://VELK//KOLDAR//an.txt" (with its σ as a third
 * column when it has one) and loads it into the left table, warning of a division by a continuum that
 * is not positive. False when the file could not be written (the message has been shown).
 */
template <class Continuum> bool publishContinuum(App& app, Continuum continuumAt)
{
    const std::optional<NonPositiveContinuum> nonPositive = normaliseByContinuum(app, continuumAt);
    const bool published = publishResultTable(app, NormalisedFile, NormalisedWriteFailure);
    if (nonPositive)
        warnOfNonPositiveContinuum(app, *nonPositive);
    return published;
}

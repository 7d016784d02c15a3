#pragma once

#include "continuum/checked_arithmetic.h"
#include "continuum/result_files.h"
#include "continuum/result_table.h"
#include "continuum/sigma_propagation.h"
#include "core/app_context.h"
#include "spectrum/result_sigma.h"

#include <algorithm>
#include <span>
#include <vector>

/**
 * @brief Normalises the current spectrum by a continuum: for each point in order, the continuum
 * (`continuumAt(x)`) becomes the second plot and the spectrum minus it ("abstraction " selected) or
 * divided by it (otherwise) the result; then `SecondCount` = `PointCount`. The radio button is read
 * for every point. A zero divisor or an overflow ends the command at that point; earlier points keep
 * their new values.
 */
template <class Continuum> void normaliseByContinuum(App& app, Continuum continuumAt)
{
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
        if (subtract)
            resultY[i] = checkedResult(s.SpectrumY[i] - c);
        else
            resultY[i] = checkedQuotient(s.SpectrumY[i], c);
        if (!sigma.empty())
            resultSigma.push_back(normalisedSigma(sigma[i], c, subtract));
    }
    s.SecondCount = s.PointCount;
}

/**
 * @brief What every continuum command does with its continuum: normalises the spectrum by it
 * (`normaliseByContinuum`), writes the result to "C://VELK//KOLDAR//an.txt" (with its σ as a third
 * column when it has one) and loads it into the left table. False when the file could not be written
 * (the message has been shown).
 */
template <class Continuum> bool publishContinuum(App& app, Continuum continuumAt)
{
    normaliseByContinuum(app, continuumAt);
    return publishResultTable(app, NormalisedFile, NormalisedWriteFailure);
}

#pragma once

#include "continuum/checked_arithmetic.h"
#include "continuum/result_files.h"
#include "continuum/result_table.h"
#include "core/app_context.h"

#include <algorithm>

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
    for (SpectrumArray* written : {&s.SecondX, &s.SecondY, &s.ResultX, &s.ResultY})
        written->prepareToWrite(count);
    for (int i = 0; i < s.PointCount; ++i) {
        const Extended x = s.SpectrumX[i];
        s.SecondX[i] = x;
        const Extended c = continuumAt(x);
        s.SecondY[i] = c;
        s.ResultX[i] = x;
        if (app.controls.RadioButton1.checked)
            s.ResultY[i] = checkedResult(s.SpectrumY[i] - c);
        else
            s.ResultY[i] = checkedQuotient(s.SpectrumY[i], c);
    }
    s.SecondCount = s.PointCount;
}

/**
 * @brief What every continuum command does with its continuum: normalises the spectrum by it
 * (`normaliseByContinuum`), writes the result to "C://VELK//KOLDAR//an.txt" and loads it into the
 * left table. False when the file could not be written (the message has been shown).
 */
template <class Continuum> bool publishContinuum(App& app, Continuum continuumAt)
{
    normaliseByContinuum(app, continuumAt);
    return publishResultTable(app, NormalisedFile, NormalisedWriteFailure);
}

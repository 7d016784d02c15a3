#pragma once

#include "core/app_context.h"

#include <vector>

/** @brief A room's step after a new spectrum has arrived. */
using ArrivalStep = void (*)(App& app);

/**
 * @brief What the rooms do when an import has loaded a new spectrum (`app.part<SpectrumArrival>()`),
 * each room adding its steps in its set-up. The view is readied first (the title, the axes), then the
 * steps that tell the user something, so that their note is what the status bar shows.
 */
struct SpectrumArrival {
    std::vector<ArrivalStep> view;
    std::vector<ArrivalStep> then;
};

/** @brief Adds a step that readies the view of a new spectrum. */
inline void addArrivalViewStep(App& app, ArrivalStep step)
{
    app.part<SpectrumArrival>().view.push_back(step);
}

/** @brief Adds a step that runs after the view of a new spectrum is ready. */
inline void addArrivalStep(App& app, ArrivalStep step)
{
    app.part<SpectrumArrival>().then.push_back(step);
}

/** @brief Runs every room's steps for the spectrum that has just arrived. */
inline void spectrumArrived(App& app)
{
    const SpectrumArrival& arrival = app.part<SpectrumArrival>();
    for (const std::vector<ArrivalStep>* steps : {&arrival.view, &arrival.then})
        for (const ArrivalStep step : *steps)
            step(app);
}

/*
 * Registers the data steps room, which only installs the gesture reader on PlotStepReading.
 */
#include "data_steps/data_steps_room.h"

#include "data_steps/plot_gesture_steps.h"

Room dataStepsRoom()
{
    return {"data steps", {}, {}, {}, [](App& app) {
                app.part<PlotStepReading>().beforeGesture = readPlotGesture;
            }};
}

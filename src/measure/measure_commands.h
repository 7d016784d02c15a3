#pragma once

#include "core/app_context.h"
#include "measure/measure_session.h"

/** @brief "Measure line" (key E): switches marking on or off; the next two clicks on the plot mark the
 * continuum and measure the line between them. */
void MeasureLine1Click(App& app);

/** @brief "Fit Gaussian" (key K): fits a Gaussian over the marks of the last line measured. */
void FitGaussian1Click(App& app);

/** @brief A click on the plot at pixel (x, y) while "Measure line" is on: sets a continuum mark; the
 * second mark measures the line and switches marking off. */
void MeasureMark(App& app, int x, int y);

/** @brief Both marks given at once (values, not pixels): forgets a first mark, switches marking off and
 * measures the line between them as the second click does. */
void MeasureMarkedLine(App& app, const ContinuumMarks& marks);

/** @brief "Statistics" (key M): switches region marking on or off; the next two clicks on the plot mark
 * the ends of a region, whose count, mean, rms and S/N are reported. */
void Statistics1Click(App& app);

/** @brief A click on the plot at pixel (x, y) while "Statistics" is on: one end of the region; the
 * second reports the statistics and switches the tool off. */
void StatisticsMark(App& app, int x, int y);

/** @brief Both ends of a region given at once (X values): reports its statistics as the second click does
 * and switches the tool off. */
void StatisticsBetween(App& app, double x1, double x2);

/*
 * Declares the single application state record and its size limits. The field list is an X-macro:
 * each entry is handed to a macro the caller supplies. The struct here and every other expansion
 * therefore list the same fields in the same order. Six fixed arrays of MaxPoints Extended values
 * hold the spectra and the result, and two smaller arrays hold picks. Count fields stand beside
 * them, and nothing clears array entries beyond a count.
 */
#pragma once

#include "platform/extended.h"
#include "platform/work_text.h"
#include "platform/zeroed_array.h"

#include <array>
#include <cstdint>
#include <string>

// This is the length of each SpectrumArray, so any index into SpectrumX, SpectrumY, SecondX,
// SecondY, ResultX or ResultY must lie in 0..MaxPoints-1.
inline constexpr int MaxPoints = 30000;
// This is the length of each PickArray (PickX, PickY), so any index into them must lie in
// 0..PickCapacity-1.
inline constexpr int PickCapacity = 100;
// It is kept below PickCapacity, so every index from 0 up to MaxPicks still falls inside a
// PickArray (98 < 100). The two are separate constants, so changing one does not change the other.
inline constexpr int MaxPicks = 99;

// Six spectrum arrays make the record almost 3 MB: they start as untouched zero pages (see ZeroedArray).
using SpectrumArray = ZeroedArray<Extended, MaxPoints>;
using PickArray = std::array<Extended, PickCapacity>;

/**
 * @brief Every field of the state record in order: X(type, name). The record and the JSON dump of the
 * script runner are both made from this one list, so a new field shows in the dump at once.
 */
#define SPECDESK_APP_STATE_FIELDS(X)                                                                         \
    X(WorkText, LineText)                                                                                    \
    X(WorkText, XText)                                                                                       \
    X(WorkText, YText)                                                                                       \
    X(WorkText, RestText)                                                                                    \
    X(std::string, CommandLinePath)                                                                          \
    X(SpectrumArray, SpectrumX)                                                                              \
    X(SpectrumArray, SpectrumY)                                                                              \
    X(SpectrumArray, SecondX)                                                                                \
    X(SpectrumArray, SecondY)                                                                                \
    X(SpectrumArray, ResultX)                                                                                \
    X(SpectrumArray, ResultY)                                                                                \
    X(Extended, MaxX)                                                                                        \
    X(Extended, MinX)                                                                                        \
    X(Extended, MaxY)                                                                                        \
    X(Extended, MinY)                                                                                        \
    X(Extended, XStart)                                                                                      \
    X(Extended, XCeiling)                                                                                    \
    X(Extended, XStep)                                                                                       \
    X(Extended, YStart)                                                                                      \
    X(Extended, YCeiling)                                                                                    \
    X(Extended, YStep)                                                                                       \
    X(std::int32_t, TableCount)                                                                              \
    X(std::int32_t, XSteps)                                                                                  \
    X(std::int32_t, YSteps)                                                                                  \
    X(std::int32_t, XPixelsPerStep)                                                                          \
    X(std::int32_t, YPixelsPerStep)                                                                          \
    X(std::int32_t, XAxisEndPixel)                                                                           \
    X(std::int32_t, YAxisEndPixel)                                                                           \
    X(std::int32_t, PointPixelX)                                                                             \
    X(std::int32_t, PointPixelY)                                                                             \
    X(std::int32_t, PointCount)                                                                              \
    X(std::int32_t, SecondCount)                                                                             \
    X(std::int32_t, CalibratorMode)                                                                          \
    X(std::int32_t, PickCount)                                                                               \
    X(Extended, XAxisEnd)                                                                                    \
    X(Extended, YAxisEnd)                                                                                    \
    X(PickArray, PickX)                                                                                      \
    X(PickArray, PickY)                                                                                      \
    X(Extended, FitIntercept)                                                                                \
    X(Extended, FitSlope)                                                                                    \
    X(Extended, LastPickY)

/**
 * @brief The one application state record. It starts zeroed and is never reset as a whole; every
 * field keeps its value until a command overwrites it. Array entries at and above their count keep
 * whatever an earlier command left there.
 */
struct AppState {
// Each field gets a `{}` initialiser, so arithmetic fields start at zero and class-type fields
// start in their default state. A field added to the list gets the same initialiser here.
#define SPECDESK_DECLARE_STATE_FIELD(Type, Name) Type Name{};
    // Expands the list into member declarations in list order, so reordering the list changes both
    // the member layout and the order of every other expansion. The macro is undefined right
    // after, so other expansions must define their own per-field macro.
    SPECDESK_APP_STATE_FIELDS(SPECDESK_DECLARE_STATE_FIELD)
#undef SPECDESK_DECLARE_STATE_FIELD
};

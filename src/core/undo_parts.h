#pragma once

#include "core/app_context.h"

#include <concepts>
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/** @brief A subsystem's part (`app.part<T>()`) as an undo step keeps it. */
using KeptPart = std::shared_ptr<const void>;

/**
 * @brief How undo keeps one subsystem's part: copies it (sharing `earlier` when the part still equals
 * it), puts a copy back, and tells the bytes a copy holds. Made by `undoablePart<T>()`.
 */
struct UndoablePart {
    KeptPart (*keep)(const App& app, const KeptPart& earlier);
    void (*restore)(App& app, const KeptPart& kept);
    std::size_t (*bytes)(const KeptPart& kept);
};

template <class T> std::size_t nothingHeld(const T&)
{
    return 0;
}

/** @brief Undo keeps part `T`; `HeldBytes` tells the memory a copy holds beyond sizeof(T) (its vectors
 * and strings), for the limit on what undo keeps. */
template <std::equality_comparable T, std::size_t (*HeldBytes)(const T&) = nothingHeld<T>>
constexpr UndoablePart undoablePart()
{
    return {[](const App& app, const KeptPart& earlier) -> KeptPart {
                const T& live = app.part<T>();
                if (earlier && *static_cast<const T*>(earlier.get()) == live)
                    return earlier;
                return std::make_shared<const T>(live);
            },
            [](App& app, const KeptPart& kept) { app.part<T>() = *static_cast<const T*>(kept.get()); },
            [](const KeptPart& kept) { return sizeof(T) + HeldBytes(*static_cast<const T*>(kept.get())); }};
}

/**
 * @brief What undo takes back beside the state record, the controls, the tables and the picture: the
 * parts the rooms declare, and the controls they keep out of it (those that show what undo does not
 * take back, such as a recording in progress) (`app.part<UndoRegistry>()`, filled as the rooms are
 * furnished).
 */
struct UndoRegistry {
    std::vector<UndoablePart> parts;
    std::vector<std::string> controlsLeftAlone;
};

/** @brief Adds a room's parts and controls left alone to the registry; what is there already is kept once. */
void registerForUndo(App& app, std::span<const UndoablePart> parts,
                     std::span<const std::string_view> leftAlone);

/** @brief The bytes the elements of a vector hold (not what they point to). */
template <class T> std::size_t vectorBytes(const std::vector<T>& values)
{
    return values.capacity() * sizeof(T);
}

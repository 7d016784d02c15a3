/*
 * Merges a room's undoable parts and its left-alone control names into the shared UndoRegistry,
 * skipping entries that are already present.
 */
#include "core/undo_parts.h"

#include <algorithm>

void registerForUndo(App& app, std::span<const UndoablePart> parts,
                     std::span<const std::string_view> leftAlone)
{
    UndoRegistry& registry = app.part<UndoRegistry>();
    for (const UndoablePart& part : parts)
        if (std::none_of(registry.parts.begin(), registry.parts.end(),
                         [&part](const UndoablePart& known) { return known.keep == part.keep; }))
            registry.parts.push_back(part);
    for (const std::string_view name : leftAlone)
        if (std::find(registry.controlsLeftAlone.begin(), registry.controlsLeftAlone.end(), name) ==
            registry.controlsLeftAlone.end())
            registry.controlsLeftAlone.emplace_back(name);
}

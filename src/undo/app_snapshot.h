#pragma once

#include "core/app_context.h"
#include "core/undo_parts.h"
#include "platform/held_block.h"
#include "platform/picture.h"
#include "platform/table_text.h"

#include <memory>
#include <string>
#include <vector>

/** @brief A field of the state record as a snapshot keeps it: a copy, except the large spectrum arrays,
 * which are shared between snapshots for as long as they do not change. */
template <class T> struct KeptField {
    T value;
};
template <> struct KeptField<SpectrumArray> {
    std::shared_ptr<const SpectrumArray> value;
};

/** @brief The state record as a snapshot keeps it, field for field. */
struct KeptState {
#define SPECDESK_DECLARE_KEPT_FIELD(Type, Name) KeptField<Type> Name;
    SPECDESK_APP_STATE_FIELDS(SPECDESK_DECLARE_KEPT_FIELD)
#undef SPECDESK_DECLARE_KEPT_FIELD
};

/** @brief What a control shows that a command may change. */
struct KeptControl {
    std::string text;
    bool visible;
    bool checked;
};

/**
 * @brief Everything of a context a command may change, as it was at one moment: the state record, every
 * control, both tables, the picture and the registered parts of the rooms. What has not changed since
 * the earlier snapshot it was taken after is shared with it, not copied.
 */
struct AppSnapshot {
    KeptState state;
    /** @brief In the order of `Controls::all()`. */
    std::vector<KeptControl> controls;
    std::shared_ptr<const TableText> memo1;
    std::shared_ptr<const TableText> memo2;
    Picture picture;
    /** @brief In the order of the registry's parts. */
    std::vector<KeptPart> parts;
    /** @brief The memory the snapshot holds, shared blocks named by what they share. */
    std::vector<HeldBlock> blocks;
};

/** @brief A snapshot of `app` now, sharing with `earlier` (when given) whatever has not changed since. */
AppSnapshot takeSnapshot(const App& app, const AppSnapshot* earlier);

/** @brief Puts the snapshot back into `app`; the controls the rooms keep out of undo stay as they are. */
void restoreSnapshot(App& app, const AppSnapshot& snapshot);

/** @brief Whether `later`, taken with `earlier` as its earlier snapshot, shows the same context as it (the
 * controls kept out of undo aside). A part is told changed by its copy, not compared again. */
bool sameSnapshot(const App& app, const AppSnapshot& earlier, const AppSnapshot& later);

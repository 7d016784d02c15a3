/*
 * Takes, restores and compares snapshots of the application for undo: the state record field by
 * field, each control's text, visibility and check mark, both tables, the picture and the
 * registered undoable parts. Given an earlier snapshot, taking one reuses that snapshot's shared
 * copies of spectrum arrays and tables whose contents are equal, so unchanged data is held once
 * across snapshots. heldBlocks lists the memory a snapshot holds, keyed by storage address, so
 * that shared blocks can be recognised. Restoring and comparing both skip the controls registered
 * as left alone.
 */
#include "undo/app_snapshot.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>

namespace {

// ---- the state record, field by field

bool sameArray(const SpectrumArray& a, const SpectrumArray& b)
{
    // Compares the raw bytes of the whole fixed-size array, so NaNs with equal bits count as equal
    // while +0 and -0 differ.
    return std::memcmp(a.data(), b.data(), SpectrumArray::size() * sizeof(Extended)) == 0;
}

// The 80 bits of the value: the padding of a long double is not part of it, and NaN equals itself here.
bool sameValue(const Extended& a, const Extended& b)
{
    constexpr std::size_t ValueBytes = 10;
    return std::memcmp(&a, &b, ValueBytes) == 0;
}

bool sameValue(const PickArray& a, const PickArray& b)
{
    return std::equal(a.begin(), a.end(), b.begin(),
                      [](const Extended& x, const Extended& y) { return sameValue(x, y); });
}

bool sameValue(const WorkText& a, const WorkText& b)
{
    return a.size() == b.size() && a == std::string_view(b.str());
}

template <class T> bool sameValue(const T& a, const T& b)
{
    return a == b;
}

template <class T> KeptField<T> keep(const T& live, const KeptField<T>*)
{
    return {live};
}

KeptField<SpectrumArray> keep(const SpectrumArray& live, const KeptField<SpectrumArray>* earlier)
{
    // An earlier copy with equal bytes is shared instead of being copied again; without an earlier
    // snapshot, a new copy is always made.
    if (earlier != nullptr && sameArray(*earlier->value, live))
        return *earlier;
    return {std::make_shared<const SpectrumArray>(live)};
}

template <class T> void put(T& live, const KeptField<T>& kept)
{
    live = kept.value;
}

void put(SpectrumArray& live, const KeptField<SpectrumArray>& kept)
{
    // Untouched arrays stay untouched pages.
    if (!sameArray(live, *kept.value))
        live = *kept.value;
}

template <class T> bool same(const KeptField<T>& a, const KeptField<T>& b)
{
    return sameValue(a.value, b.value);
}

bool same(const KeptField<SpectrumArray>& a, const KeptField<SpectrumArray>& b)
{
    // The same shared pointer counts as equal without reading the arrays; otherwise the bytes
    // decide.
    return a.value == b.value || sameArray(*a.value, *b.value);
}

KeptState keepState(const AppState& s, const KeptState* earlier)
{
    KeptState kept;
#define SPECDESK_KEEP_FIELD(Type, Name)                                                                      \
    kept.Name = keep(s.Name, earlier != nullptr ? &earlier->Name : nullptr);
    // The field-list macro expands this once for each field it names, so a field added to that
    // list is kept, put and compared with no change here.
    SPECDESK_APP_STATE_FIELDS(SPECDESK_KEEP_FIELD)
#undef SPECDESK_KEEP_FIELD
    return kept;
}

void putState(AppState& s, const KeptState& kept)
{
#define SPECDESK_PUT_FIELD(Type, Name) put(s.Name, kept.Name);
    SPECDESK_APP_STATE_FIELDS(SPECDESK_PUT_FIELD)
#undef SPECDESK_PUT_FIELD
}

bool sameState(const KeptState& a, const KeptState& b)
{
#define SPECDESK_SAME_FIELD(Type, Name)                                                                      \
    if (!same(a.Name, b.Name))                                                                               \
        return false;
    SPECDESK_APP_STATE_FIELDS(SPECDESK_SAME_FIELD)
#undef SPECDESK_SAME_FIELD
    return true;
}

// ---- the controls, tables and parts

std::shared_ptr<const TableText> keepTable(const TableText& live,
                                           const std::shared_ptr<const TableText>* earlier)
{
    // A missing or null earlier table, or one whose text differs, gets a fresh copy; an equal one
    // is shared.
    if (earlier != nullptr && *earlier && **earlier == live)
        return *earlier;
    return std::make_shared<const TableText>(live);
}

std::unordered_set<const Control*> controlsLeftAlone(const App& app)
{
    std::unordered_set<const Control*> alone;
    // Names that match no control are ignored.
    for (const std::string& name : app.part<UndoRegistry>().controlsLeftAlone)
        if (const Control* control = app.controls.find(name))
            alone.insert(control);
    return alone;
}

/** A table's bytes, which copies of it (and files written from it) share, and its own line index. */
void addTableBlocks(const std::shared_ptr<const TableText>& table, std::vector<HeldBlock>& blocks)
{
    const std::shared_ptr<const std::string> bytes = table->sharedBytes();
    // The bytes are counted by capacity, and the line index at four bytes a line (1000 lines count
    // 4000 bytes), keyed by the table object's address.
    blocks.push_back({bytes.get(), bytes->capacity()});
    blocks.push_back({table.get(), static_cast<std::size_t>(table->count()) * sizeof(std::uint32_t)});
}

std::vector<HeldBlock> heldBlocks(const App& app, const AppSnapshot& snapshot)
{
    std::vector<HeldBlock> blocks;
    // The snapshot's own storage, namely its controls vector, the control texts, the command-line
    // path and the four work texts, is all counted under the controls vector's address.
    std::size_t own = sizeof(AppSnapshot) + snapshot.controls.capacity() * sizeof(KeptControl) +
                      snapshot.state.CommandLinePath.value.capacity();
    for (const KeptControl& control : snapshot.controls)
        own += control.text.capacity();
    for (const WorkText* text : {&snapshot.state.LineText.value, &snapshot.state.XText.value,
                                 &snapshot.state.YText.value, &snapshot.state.RestText.value})
        own += text->size();
    // The controls' copies are this snapshot's own: their storage names the block.
    blocks.push_back({snapshot.controls.data(), own});
    for (const auto* array : {&snapshot.state.SpectrumX, &snapshot.state.SpectrumY, &snapshot.state.SecondX,
                              &snapshot.state.SecondY, &snapshot.state.ResultX, &snapshot.state.ResultY})
        blocks.push_back({array->value.get(), sizeof(Extended) * SpectrumArray::size()});
    for (const auto* table : {&snapshot.memo1, &snapshot.memo2})
        addTableBlocks(*table, blocks);
    for (const HeldBlock& block : snapshot.picture.heldBlocks())
        blocks.push_back(block);
    const std::vector<UndoablePart>& parts = app.part<UndoRegistry>().parts;
    // Only parts present in both the snapshot and the registry are counted.
    for (std::size_t i = 0; i < snapshot.parts.size() && i < parts.size(); ++i)
        blocks.push_back({snapshot.parts[i].get(), parts[i].bytes(snapshot.parts[i])});
    return blocks;
}

} // namespace

AppSnapshot takeSnapshot(const App& app, const AppSnapshot* earlier)
{
    AppSnapshot snapshot;
    snapshot.state = keepState(app.state, earlier != nullptr ? &earlier->state : nullptr);
    const auto& all = app.controls.all();
    snapshot.controls.reserve(all.size());
    // Controls are kept in the order all() lists them, and restoring and comparing match them by
    // that position.
    for (const auto& [name, control] : all)
        snapshot.controls.push_back({control->text, control->visible, control->checked});
    snapshot.memo1 = keepTable(app.controls.Memo1.lines, earlier != nullptr ? &earlier->memo1 : nullptr);
    snapshot.memo2 = keepTable(app.controls.Memo2.lines, earlier != nullptr ? &earlier->memo2 : nullptr);
    snapshot.picture = app.controls.Image1.picture;
    const std::vector<UndoablePart>& parts = app.part<UndoRegistry>().parts;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const bool hasEarlier = earlier != nullptr && i < earlier->parts.size();
        // A part without an earlier counterpart is kept against an empty KeptPart.
        snapshot.parts.push_back(parts[i].keep(app, hasEarlier ? earlier->parts[i] : KeptPart()));
    }
    // Runs last because it reads the copies just kept in the snapshot.
    snapshot.blocks = heldBlocks(app, snapshot);
    return snapshot;
}

void restoreSnapshot(App& app, const AppSnapshot& snapshot)
{
    putState(app.state, snapshot.state);
    const std::unordered_set<const Control*> alone = controlsLeftAlone(app);
    const auto& all = app.controls.all();
    // Stops at the shorter list, so controls beyond the snapshot's count keep their current
    // values.
    for (std::size_t i = 0; i < all.size() && i < snapshot.controls.size(); ++i) {
        Control& control = *all[i].second;
        if (alone.contains(&control))
            continue;
        control.text = snapshot.controls[i].text;
        control.visible = snapshot.controls[i].visible;
        control.checked = snapshot.controls[i].checked;
    }
    app.controls.Memo1.lines = *snapshot.memo1;
    app.controls.Memo2.lines = *snapshot.memo2;
    app.controls.Image1.picture = snapshot.picture;
    const std::vector<UndoablePart>& parts = app.part<UndoRegistry>().parts;
    for (std::size_t i = 0; i < parts.size() && i < snapshot.parts.size(); ++i)
        parts[i].restore(app, snapshot.parts[i]);
}

bool sameSnapshot(const App& app, const AppSnapshot& a, const AppSnapshot& b)
{
    if (!sameState(a.state, b.state) || a.controls.size() != b.controls.size() ||
        a.parts.size() != b.parts.size())
        return false;
    const std::unordered_set<const Control*> alone = controlsLeftAlone(app);
    const auto& all = app.controls.all();
    for (std::size_t i = 0; i < a.controls.size(); ++i) {
        // Only positions that exist in the live list can be skipped as left alone; controls past
        // its end are still compared.
        if (i < all.size() && alone.contains(all[i].second))
            continue;
        const KeptControl& x = a.controls[i];
        const KeptControl& y = b.controls[i];
        if (x.text != y.text || x.visible != y.visible || x.checked != y.checked)
            return false;
    }
    // The same pointer or equal text counts as the same table.
    if (!(a.memo1 == b.memo1 || *a.memo1 == *b.memo1) || !(a.memo2 == b.memo2 || *a.memo2 == *b.memo2))
        return false;
    // Pictures are compared by sharesDrawingWith alone.
    if (!a.picture.sharesDrawingWith(b.picture))
        return false;
    // A part equal to the earlier snapshot's is shared with it; a new copy is a change.
    for (std::size_t i = 0; i < a.parts.size(); ++i)
        if (a.parts[i] != b.parts[i])
            return false;
    return true;
}

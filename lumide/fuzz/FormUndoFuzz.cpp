// Hunts for undo bookkeeping that loses or repeats a change: random runs
// of edit groups, Undo, Redo, saves, and sub-edit mode entered, switched,
// finished or cancelled, played over the two lists and a model document of
// eight values. Checked after every step: the pending group is unlocked
// and empty, an unmodified form holds the saved values, a cancelled
// sub-edit gives back the values it started from; at the end, Undo until
// nothing is left gives the first values and Redo until nothing is left
// the last ones. Crashes and leaks are the sanitizers'.
#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "lumdesignmodel/undo/CTiUndoItemList.h"
#include "lumide/formdesigner/edits/FormUndo.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using namespace lumide::formundo;

constexpr int kSlots = 8;
using Values = std::array<int, kSlots>;

struct Run {
    Run()
    {
        for (int i = 0; i < kSlots; ++i) {
            slots[i] = new CTiObject();
            slots[i]->AddRef();
            slots[i]->SetName(std::to_string(i).c_str());
        }
    }
    ~Run()
    {
        delete pending;
        for (CTiObject* slot : slots)
            slot->Release();
    }

    // A value change records its slot's id and the texts before and after.
    ApplyRecord Apply()
    {
        return [this](CTiUndoItem& group, int index, int undo) {
            if (group.GetAction(index) != 3)
                return;
            const int slot = std::atoi(group.GetIDList(index).GetString());
            if (slot >= 0 && slot < kSlots)
                values[slot] = std::atoi(group.GetXmlAttrVal(index, undo).GetString());
        };
    }
    int Command(int undo) { return RunUndoCommand(main, subEdit, *pending, undo, [this] { return subEditActive; }, Apply(), nullptr); }
    void Edit(const uint8_t* bytes, int count)
    {
        for (int i = 0; i < count; ++i) {
            const int slot = bytes[i] % kSlots;
            const int now = bytes[i] / kSlots;
            (void)pending->Add(1, __qd_action_design{3}, slots[slot], Cy_XString("v"),
                               Cy_XString(std::to_string(values[slot]).c_str()), Cy_XString(std::to_string(now).c_str()),
                               Cy_XString(""));
            values[slot] = now;
        }
        (void)CommitGroup(pending, ActiveList(main, subEdit, subEditActive));
    }
    void Check() const
    {
        if (pending->IsLocked() || pending->Count() != 0)
            __builtin_trap();
        if (!IsUndoModified(main, subEdit, subEditActive) && values != saved)
            __builtin_trap();
    }

    CTiUndoItemList main;
    CTiUndoItemList subEdit;
    CTiUndoItem* pending = new CTiUndoItem();
    bool subEditActive = false;
    Values values{};
    Values saved{};
    Values atEntry{};
    CTiObject* slots[kSlots];
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Fewer groups than the list's limit: nothing is dropped, so the whole
    // history can be walked back.
    if (size > 2048)
        return 0;
    Run run;
    size_t at = 0;
    while (at < size) {
        const uint8_t op = data[at++];
        switch (op % 8) {
        case 0: {
            const int count = 1 + (op >> 3) % 3;
            if (at + size_t(count) > size)
                return 0;
            run.Edit(data + at, count);
            at += size_t(count);
            break;
        }
        case 1: (void)run.Command(1); break;
        case 2: (void)run.Command(0); break;
        case 3:
            SetUndoSavePoint(run.main, run.subEdit);
            run.saved = run.values;
            break;
        case 4:
            if (!run.subEditActive) {
                run.subEditActive = true;
                run.atEntry = run.values;
            }
            break;
        case 5:
            if (run.subEditActive) {
                (void)MergeSubEditUndo(run.pending, run.main, run.subEdit, 0, 0);
                run.subEditActive = false;
            }
            break;
        case 6:
            if (run.subEditActive) {
                DiscardSubEditUndo(*run.pending, run.main, run.subEdit, run.Apply());
                run.subEditActive = false;
                if (run.values != run.atEntry)
                    __builtin_trap();
            }
            break;
        case 7:
            if (run.subEditActive)
                (void)RecordSubEditSwitch(run.pending, run.subEdit, run.slots[0], Cy_XString("a"), Cy_XString("b"));
            break;
        }
        run.Check();
    }
    if (run.subEditActive) {
        (void)MergeSubEditUndo(run.pending, run.main, run.subEdit, 0, 0);
        run.subEditActive = false;
    }
    // To the end of the history, back to its start and forward again.
    while (run.Command(0)) {
    }
    const Values last = run.values;
    while (run.Command(1)) {
    }
    if (run.values != Values{})
        __builtin_trap();
    while (run.Command(0)) {
    }
    if (run.values != last)
        __builtin_trap();
    run.Check();
    return 0;
}

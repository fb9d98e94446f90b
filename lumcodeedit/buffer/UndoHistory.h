// The undo history: a list of primitive edits (an insert or a delete with
// its bytes), cut into steps. An undo reverts the step before the current
// point, a redo reapplies the one after it; a new edit drops whatever could
// still be redone.
//
// Steps and the save point:
//   1. An action that starts a step carries startsStep; the actions after
//      it up to the next such one belong to the same step.
//   2. A group (Begin/EndGroup, nested) makes every action inside it one
//      step. Outside a group, an action that may merge (typing, or deleting
//      with the keyboard) joins the step before it when it continues it: an
//      insert right after the previous insert, a delete right before or at
//      the previous delete. Anything else seals the step.
//   3. The save point is an action count: the document is unmodified while
//      the current point equals it. When the actions at the save point are
//      dropped (a new edit after undoing past it, or clearing a modified
//      history), it becomes unreachable and the document stays modified
//      until the next save point.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace codeedit {

struct UndoAction {
    enum class Kind : uint8_t { Insert, Delete };
    Kind kind = Kind::Insert;
    bool startsStep = true;
    bool mayMerge = false;
    int32_t position = 0;
    std::string bytes;
};

class UndoHistory {
public:
    // Records an edit just made. While collection is off, the edit drops the
    // history instead (its positions no longer hold) and leaves the save
    // point unreachable.
    void Record(UndoAction::Kind kind, int32_t position, std::string_view bytes, bool mayMerge);

    void BeginGroup();
    void EndGroup();
    // Ends the current step, so that the next edit starts a new one.
    void Seal() { sealed_ = true; }

    bool CanUndo() const { return current_ > 0; }
    bool CanRedo() const { return current_ < static_cast<int32_t>(actions_.size()); }

    // The actions of the step to undo, last first, moving the current point
    // before them; empty when nothing undoes.
    std::vector<const UndoAction*> TakeUndoStep();
    // The actions of the step to redo, first first.
    std::vector<const UndoAction*> TakeRedoStep();

    void Clear();
    void SetCollecting(bool on) { collecting_ = on; }
    bool Collecting() const { return collecting_; }

    void SetSavePoint() { savePoint_ = current_; sealed_ = true; }
    bool Modified() const { return current_ != savePoint_; }

private:
    std::vector<UndoAction> actions_;
    int32_t current_ = 0;
    int32_t savePoint_ = 0;       // -1: unreachable
    int32_t groupDepth_ = 0;
    bool groupStarted_ = false;   // the open group has its first action
    bool sealed_ = true;
    bool collecting_ = true;
};

} // namespace codeedit

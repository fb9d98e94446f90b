// The undo history's steps, merging and save point (UndoHistory.h).
#include "lumcodeedit/buffer/UndoHistory.h"

namespace codeedit {


void UndoHistory::Record(UndoAction::Kind kind, int32_t position, std::string_view bytes, bool mayMerge)
{
    // An edit left out of the history moves the text under every action
    // recorded: undoing one would change the wrong bytes. Nothing before
    // it undoes, and the text no longer matches the save point.
    if (!collecting_) {
        actions_.clear();
        current_ = 0;
        savePoint_ = -1;
        sealed_ = true;
        return;
    }
    if (CanRedo()) {
        actions_.resize(current_);
        if (savePoint_ > current_)
            savePoint_ = -1;
        sealed_ = true;
    }
    // Typing continues the step before: an insert grows the last insert at
    // its end; a delete at the last delete's place (the Delete key) grows
    // it at its end, one just before it (backspace) at its start.
    UndoAction* last = actions_.empty() ? nullptr : &actions_.back();
    if (groupDepth_ == 0 && mayMerge && !sealed_ && last && last->mayMerge && last->kind == kind) {
        const int32_t size = static_cast<int32_t>(last->bytes.size());
        if (kind == UndoAction::Kind::Insert && position == last->position + size) {
            last->bytes.append(bytes);
            return;
        }
        if (kind == UndoAction::Kind::Delete && position == last->position) {
            last->bytes.append(bytes);
            return;
        }
        if (kind == UndoAction::Kind::Delete && position + static_cast<int32_t>(bytes.size()) == last->position) {
            last->bytes.insert(0, bytes);
            last->position = position;
            return;
        }
    }
    UndoAction action;
    action.kind = kind;
    action.position = position;
    action.bytes.assign(bytes);
    action.mayMerge = mayMerge && groupDepth_ == 0;
    action.startsStep = groupDepth_ == 0 || !groupStarted_;
    if (groupDepth_ > 0)
        groupStarted_ = true;
    actions_.push_back(std::move(action));
    current_ = static_cast<int32_t>(actions_.size());
    sealed_ = groupDepth_ > 0 || !mayMerge;
}

void UndoHistory::BeginGroup()
{
    if (groupDepth_++ == 0)
        groupStarted_ = false;
}

void UndoHistory::EndGroup()
{
    if (groupDepth_ > 0 && --groupDepth_ == 0)
        sealed_ = true;
}

std::vector<const UndoAction*> UndoHistory::TakeUndoStep()
{
    std::vector<const UndoAction*> step;
    while (current_ > 0) {
        const UndoAction& action = actions_[--current_];
        step.push_back(&action);
        if (action.startsStep)
            break;
    }
    sealed_ = true;
    return step;
}

std::vector<const UndoAction*> UndoHistory::TakeRedoStep()
{
    std::vector<const UndoAction*> step;
    const int32_t count = static_cast<int32_t>(actions_.size());
    while (current_ < count) {
        step.push_back(&actions_[current_++]);
        if (current_ == count || actions_[current_].startsStep)
            break;
    }
    sealed_ = true;
    return step;
}

void UndoHistory::Clear()
{
    const bool modified = Modified();
    actions_.clear();
    current_ = 0;
    savePoint_ = modified ? -1 : 0;
    sealed_ = true;
}

} // namespace codeedit

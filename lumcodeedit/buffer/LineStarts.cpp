// Line starts with one pending shift (LineStarts.h).
#include "lumcodeedit/buffer/LineStarts.h"

#include <algorithm>

namespace codeedit {

int32_t LineStarts::LineOf(int32_t position) const
{
    int32_t low = 0, high = Count() - 1;
    while (low < high) {
        const int32_t middle = low + (high - low + 1) / 2;
        if (Start(middle) <= position)
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

// Pays the pending shift on lines up to and including line.
void LineStarts::SettleThrough(int32_t line)
{
    if (line <= stepLine_)
        return;
    if (stepDelta_ == 0) {
        stepLine_ = line;
        return;
    }
    for (int32_t i = stepLine_ + 1; i <= line; ++i)
        starts_[i] += stepDelta_;
    stepLine_ = line;
    if (stepLine_ >= Count() - 1) {
        stepLine_ = Count() - 1;
        stepDelta_ = 0;
    }
}

void LineStarts::Shift(int32_t line, int32_t delta)
{
    if (delta == 0 || line >= Count() - 1)
        return;
    if (stepDelta_ == 0) {
        stepLine_ = line;
    } else if (line > stepLine_) {
        SettleThrough(line);
    } else if (line < stepLine_) {
        // The lines between already carry the shift; take it back from
        // them so that one step covers everything after line again.
        for (int32_t i = line + 1; i <= stepLine_; ++i)
            starts_[i] -= stepDelta_;
        stepLine_ = line;
    }
    stepDelta_ += delta;
}

void LineStarts::InsertAfter(int32_t line, const int32_t* starts, int32_t count)
{
    if (count <= 0)
        return;
    // The new lines take their real positions, so the step must not reach
    // them: settle through line, then shift the step's index past them.
    SettleThrough(line);
    starts_.insert(starts_.begin() + line + 1, starts, starts + count);
    if (stepDelta_ != 0)
        stepLine_ += count;
    else
        stepLine_ = Count() - 1;
}

void LineStarts::Remove(int32_t first, int32_t count)
{
    if (count <= 0 || first < 1)
        return;
    SettleThrough(first + count - 1);
    starts_.erase(starts_.begin() + first, starts_.begin() + first + count);
    if (stepDelta_ != 0)
        stepLine_ -= count;
    else
        stepLine_ = Count() - 1;
    stepLine_ = std::clamp(stepLine_, 0, Count() - 1);
}

void LineStarts::Reset()
{
    starts_.assign(1, 0);
    stepLine_ = 0;
    stepDelta_ = 0;
}

} // namespace codeedit

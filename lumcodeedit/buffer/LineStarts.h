// The start position of every line. An edit shifts the starts of all the
// lines after it; rather than touching each, the shift is kept as one
// pending step (the lines after stepLine_ still owe stepDelta_), and paid
// only as far as a later edit or a look-up needs. Typing on one line thus
// costs nothing per keystroke, however long the document.
#pragma once

#include <cstdint>
#include <vector>

namespace codeedit {

class LineStarts {
public:
    LineStarts() : starts_{0} {}

    // Lines, at least 1 (an empty text has one empty line).
    int32_t Count() const { return static_cast<int32_t>(starts_.size()); }
    int32_t Start(int32_t line) const
    {
        return starts_[line] + (line > stepLine_ ? stepDelta_ : 0);
    }
    // The line holding position (the last line whose start is at or
    // before it).
    int32_t LineOf(int32_t position) const;

    // Every line after line moves by delta.
    void Shift(int32_t line, int32_t delta);
    // New lines starting at the given positions (already in the shifted
    // numbering), inserted after line.
    void InsertAfter(int32_t line, const int32_t* starts, int32_t count);
    // Removes lines first..first + count - 1 (never line 0).
    void Remove(int32_t first, int32_t count);
    void Reset();

private:
    void SettleThrough(int32_t line);
    void SettleAll() { SettleThrough(Count() - 1); }

    std::vector<int32_t> starts_;
    int32_t stepLine_ = 0;
    int32_t stepDelta_ = 0;
};

} // namespace codeedit

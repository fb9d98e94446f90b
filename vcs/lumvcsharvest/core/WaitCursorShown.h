// The wait cursor for the length of a scope: shown when it is made and
// given back on every way out, failures included. Wait cursors nest, so a
// dialog's own wait cursor inside a flow leaves the flow's one showing.
#pragma once
#include "lummfc/object/CCmdTarget.h"

namespace lumvcsharvest {

class WaitCursorShown final : public CCmdTarget {
public:
    WaitCursorShown() { BeginWaitCursor(); }
    ~WaitCursorShown() override { EndWaitCursor(); }
    WaitCursorShown(const WaitCursorShown&) = delete;
    WaitCursorShown& operator=(const WaitCursorShown&) = delete;
};

}  // namespace lumvcsharvest

// What natives hand back, one helper per result kind, and the shared body
// of the names whose feature this runtime does not have.
//
// A native that cannot act (no application, a stale handle, too few
// arguments) returns its kind's neutral result: undefined, false, 0, the
// empty text or null. A native that sets nothing returns undefined, which
// is V8's default, so only the other kinds need a call.
#pragma once

#include "lumscriptapi/Conventions/Cy_NativeArgs.h"

namespace lumrt {

inline void CyResultFlag(const Cy_NativeArgs& args, bool value)
{
    args.GetReturnValue().Set(value);
}
inline void CyResultInt(const Cy_NativeArgs& args, int32_t value)
{
    args.GetReturnValue().Set(value);
}
// Load and request identifiers.
inline void CyResultUint(const Cy_NativeArgs& args, uint32_t value)
{
    args.GetReturnValue().Set(value);
}
inline void CyResultNull(const Cy_NativeArgs& args)
{
    args.GetReturnValue().SetNull();
}
inline void CyResultEmptyText(const Cy_NativeArgs& args)
{
    args.GetReturnValue().SetEmptyString();
}
// The text with its own length (embedded zero units kept).
void CyResultText(const Cy_NativeArgs& args, const Cy_XString& text);

// The shared body: ignores its arguments, changes nothing, returns
// undefined.
void CyNativeNoOp(const Cy_NativeArgs& args);

}  // namespace lumrt

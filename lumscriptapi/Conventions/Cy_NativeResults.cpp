// The text result and the shared no-op body.
#include "lumscriptapi/Conventions/Cy_NativeResults.h"

namespace lumrt {

void CyResultText(const Cy_NativeArgs& args, const Cy_XString& text)
{
    v8::Local<v8::String> value;
    if (text.IsEmpty() ||
        !v8::String::NewFromTwoByte(args.GetIsolate(), reinterpret_cast<const uint16_t*>(text.GetString()),
                                    v8::NewStringType::kNormal, text.GetLength())
             .ToLocal(&value)) {
        args.GetReturnValue().SetEmptyString();
        return;
    }
    args.GetReturnValue().Set(value);
}

void CyNativeNoOp(const Cy_NativeArgs&) {}

}  // namespace lumrt

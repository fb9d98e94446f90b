// Fuzzes the script front end: the tokenizer over arbitrary bytes, then a
// whole compile of the same text, hunting for crashes, reads outside the
// text, unbounded recursion, endless loops and leaks. Any text must either
// compile or fail with a negative result code, and a failure must leave a
// parse error record behind.
#include "lumbase/error/Cy_LastError.h"
#include "lumbase/ScriptLib/Cy_ParseUtil.h"
#include "lumbase/ScriptLib/Cy_ScriptModule.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 8192)
        return 0;
    const char* text = reinterpret_cast<const char*>(data);
    const int length = int(size);

    // Every token consumes at least one byte, or the scan ends.
    Cy_ParseUtil tokenizer;
    Cy_ExprOpList scratch;
    tokenizer.Set(text, length, &scratch, 0);
    for (int guard = 0; guard <= length; ++guard) {
        int tokenLength = 0;
        const int code = tokenizer.FindToken(tokenLength);
        if (code <= 0)
            break;
        if (tokenizer.m_offset + tokenLength > length)
            abort();
        tokenizer.m_offset += tokenLength > 0 ? tokenLength : 1;
    }

    Cy_ObjectPtrT<Cy_ScriptModule> module(new Cy_ScriptModule);
    module->SetScriptInfo(Cy_XString("fuzz.vex"), text, length, 0, 0);
    CySetLastManagedError(0, Cy_Variant::_CyNullVariant);
    const int32_t result = module->ParseScript(nullptr);
    if (result > 0)
        abort();
    if (result < 0 && CyLastManagedError() == 0)
        abort();
    CySetLastManagedError(0, Cy_Variant::_CyNullVariant);
    return 0;
}

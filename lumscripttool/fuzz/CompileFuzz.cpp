// Fuzzes the converter: the recording parse over arbitrary text, then the
// block walk and the expression walk over the records it made, hunting for
// crashes, reads outside the text, unbounded recursion and leaks. The first
// byte picks the conversion flags. The output only ever grows (what the
// caller had stays in front); a failing parse writes nothing, leaves its
// code as the thread's last error and no compile running; the expression
// walk that fails takes back what it wrote.
#include "lumbase/error/Cy_LastError.h"
#include "lumbase/ScriptLib/Cy_ParseUtil.h"
#include "lumbase/ScriptLib/Cy_ScriptCompiling.h"
#include "lumscripttool/Compile/Cy_ScriptCompile.h"
#include "lumscripttool/Compile/Cy_ScriptCompileWalk.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

class Owner : public Cy_Object {
public:
    using Cy_Object::AddVariable;
    int32_t AddVariable(const Cy_XString&, const Cy_Variant&, int flags) override
    {
        if ((flags & 3) != 3)
            abort();
        return 0;
    }
    void OnScriptErrorV(int, const char*, int, const Cy_XString&, const Cy_Variant&, int) override { ++reports; }
    void OnScriptErrorVV(int, const char*, int, const Cy_XString&, const Cy_Variant&, const Cy_Variant&, int) override
    {
        ++reports;
    }
    int reports = 0;
};

const char kPrefix[] = "// caller's text\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > 8192)
        return 0;
    // Bits 0, 1 and 4 of the first byte are flags 1, 2 and 16; bit 3 is 256.
    const int flags = (data[0] & 0x13) | ((data[0] & 0x08) << 5);
    const char* text = reinterpret_cast<const char*>(data + 1);
    const int length = int(size - 1);

    Owner owner;
    Cy_ObjectPtrT<Cy_ScriptCompileModule> module(new Cy_ScriptCompileModule);
    module->SetScriptInfo(Cy_XString("fuzz.jfdl"), text, length, 0, 0);
    Cy_XString out(kPrefix);
    const int32_t result = module->PrecompileScript(&owner, out, flags);
    const size_t prefix = std::strlen(kPrefix);
    if (size_t(out.GetLength()) < prefix || std::memcmp(out.GetString(), kPrefix, prefix) != 0)
        abort();
    if (CyScriptIsCompiling())
        abort();
    if (result != 0) {
        if (owner.reports != 1 || CyLastManagedError() != result)
            abort();
        if (result != -1 && size_t(out.GetLength()) != prefix)
            abort();
    }

    // Both walks once more over the records, from every bracket too.
    const Cy_XString& source = module->GetScriptText();
    const Cy_ScriptTokenList& list = module->GetTokenList();
    for (int i = 0; i < list.GetCount(); ++i)
        if (list[i].start < 0 || list[i].End() > source.GetLength() || (i && list[i].start < list[i - 1].start))
            abort();
    Cy_ExprOpList scratch;
    Cy_ParseUtil cursor;
    cursor.Set(source.GetString(), source.GetLength(), &scratch, 0);
    std::string walked = "x";
    const int stopped = CyScriptBlockWalk(cursor, list, 0, walked, flags | 32, 0);
    if (walked.empty() || walked[0] != 'x' || stopped > list.GetCount())
        abort();
    for (int i = 0; i < list.GetCount(); ++i) {
        if (list[i].kind != CYEXPR_OP_PAREN && list[i].kind != CYEXPR_OP_BRACE)
            continue;
        std::string expression = "y";
        cursor.m_offset = list[i].start;
        const int end = CyScriptExpressionWalk(cursor, list, i, expression, flags, 0);
        if (end > list.GetCount() || (end < 0 && expression != "y") || (end >= 0 && expression.rfind('y', 0) != 0))
            abort();
    }
    CySetLastManagedError(0, Cy_Variant::_CyNullVariant);
    return 0;
}

// Hunts for crashes, hangs and leaks in reading a hosted control's class:
// odd type libraries (any kinds, members of any types, pointers of any
// depth, references to missing or circular named types, duplicate ids and
// names) read through the class wrap, enumeration texts looked up in what
// it found, and codebase texts split at their ".cab" name. The class is
// registered once; each input only registers a new library table in memory.
#include "lumengine/embedding/activex/Cy_AxClassWrap.h"
#include "lumengine/embedding/activex/Cy_AxHost.h"
#include "platform/com/ClassRegistry.h"

#include "fuzz/FuzzText_p.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr CLSID kClass = {0xF0220001, 0x1111, 0x2222, {0x33, 0x33, 0x44, 0x44, 0x55, 0x55, 0x66, 0x66}};

// The input as a stream of small numbers; past its end everything reads 0.
struct Reader {
    const uint8_t* data;
    size_t size;
    size_t at = 0;
    uint8_t Byte() { return at < size ? data[at++] : 0; }
    int32_t Int() { return int32_t(Byte()) - 64; }
};

ComTypeShape Shape(Reader& in, int types)
{
    static const VARTYPE kinds[] = {VT_I2, VT_I4, VT_R8, VT_BSTR, VT_DISPATCH, VT_UNKNOWN, VT_BOOL, VT_VARIANT,
                                    VT_CY, VT_I8, VT_USERDEFINED, VT_UI4, VT_HRESULT, VT_VOID, VT_DATE, 99};
    ComTypeShape shape;
    shape.vt = kinds[in.Byte() % 16];
    shape.pointers = in.Byte() % 4;
    shape.ref = HREFTYPE(in.Byte() % (types + 2));
    return shape;
}

std::u16string Name(Reader& in)
{
    static const char16_t* names[] = {u"a", u"b", u"Font", u"Picture", u"OLE_COLOR", u"QueryInterface", u"Item",
                                      u"", u"IFontDisp", u"x,y"};
    return names[in.Byte() % 10];
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    char templ[] = "/tmp/lumaxfuzz.XXXXXX";
    if (!mkdtemp(templ))
        std::abort();
    setenv("XDG_CONFIG_HOME", templ, 1);
    CoRegisterInprocClass(kClass, u"Fuzz.Control", [](REFIID, void** object) {
        *object = nullptr;
        return E_NOINTERFACE;
    }, u"FuzzLib");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace lumrt;
    Reader in {data, size};
    ComTypeLibTable table;
    table.name = u"FuzzLib";
    const int types = 1 + in.Byte() % 6;
    for (int t = 0; t < types; ++t) {
        ComTypeRow row;
        row.kind = TYPEKIND(in.Byte() % 8);
        row.name = Name(in);
        row.guid = in.Byte() % 2 ? kClass : GUID {uint32_t(t), 0, 0, {0}};
        row.alias = Shape(in, types);
        const int funcs = in.Byte() % 5;
        for (int f = 0; f < funcs; ++f) {
            ComFuncRow func;
            func.id = in.Int();
            func.name = Name(in);
            func.kind = INVOKEKIND(1 << (in.Byte() % 4));
            func.result = Shape(in, types);
            const int params = in.Byte() % 4;
            for (int p = 0; p < params; ++p)
                func.params.push_back({Name(in), Shape(in, types), USHORT(in.Byte() & 0x3F)});
            func.flags = WORD(in.Byte());
            row.funcs.push_back(func);
        }
        const int vars = in.Byte() % 4;
        for (int v = 0; v < vars; ++v) {
            ComVarRow var;
            var.id = in.Int();
            var.name = Name(in);
            var.type = Shape(in, types);
            var.kind = VARKIND(in.Byte() % 4);
            var.value = in.Int();
            var.constantType = in.Byte() % 2 ? VT_I2 : VT_I4;
            var.flags = WORD(in.Byte() << 3);
            row.vars.push_back(var);
        }
        const int impls = in.Byte() % 3;
        for (int i = 0; i < impls; ++i)
            row.impls.push_back({HREFTYPE(in.Byte() % (types + 2)), INT(in.Byte() % 8)});
        table.types.push_back(row);
    }
    if (SUCCEEDED(RegisterInprocTypeLib(table))) {
        Cy_AxClassWrap wrap(nullptr);
        const int result = wrap.LoadClassInfo(u"Fuzz.Control");
        if (result != 0 && result != -1)
            std::abort();
        const Cy_XString rest = fuzz::Utf8Text(std::string(reinterpret_cast<const char*>(data) + in.at, size - in.at));
        int32_t value = 0;
        const int32_t found = FindEnumValue(wrap.Enums(), rest, value);
        if (found >= wrap.Enums().GetSize())
            std::abort();
        Cy_XString url;
        Cy_XString version;
        if (SplitCodebase(rest, url, version) &&
            (url.GetLength() > rest.GetLength() || url.GetLength() < 4 || rest.FindNoCase(u".cab") < 0))
            std::abort();
    }
    return 0;
}

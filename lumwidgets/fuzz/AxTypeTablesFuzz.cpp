// Fuzzes the ActiveX type descriptions and the initialisation property
// bag, hunting for crashes, reads past buffers, leaks and endless loops:
// random type libraries (interfaces, enumerations, aliases of aliases,
// coclasses, references that dangle or point back at their own type,
// parameters behind any number of pointers) are read into descriptions,
// merged into each other and looked up; random argument lists are read
// through both property-bag interfaces with random names and types. It
// aborts when a description holds a get kind other than 0 or 2 or a put
// kind other than 0, 4 or 8, or when a bag read fails without a code.
#include "lumwidgets/ActiveX/Cy_AxPropertyBag.h"
#include "lumwidgets/ActiveX/Cy_AxTypeDesc.h"

#include "FuzzLaws.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using lum_fuzz_laws::Check;

// Hands out the fuzz input front to back. Once the bytes are spent each read gives 0, so a builder
// below can run past the end without a bounds check: its counts come out as 0 or their minimum and
// its loops end.
class Reader {
public:
    Reader(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    uint8_t Byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    // The first byte picks the length, with most itself still possible: under Text(12) a byte of
    // 15 gives 15 % 13 = 2 characters. Zero bytes may occur inside the text.
    std::string Text(size_t most)
    {
        std::string text;
        const size_t count = Byte() % (most + 1);
        for (size_t i = 0; i < count; ++i)
            text += char(Byte());
        return text;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};

// The pool is small, so functions, variables and types of one library often share a name, and the
// empty name comes up too.
const char16_t* const kNames[] = {u"OLE_COLOR", u"OLECOLOR", u"IFontDisp", u"Font", u"IPictureDisp", u"Picture",
                                  u"Item",      u"Text",     u"Thing",     u"",     u"QueryInterface", u"Invoke"};
constexpr VARTYPE kTypes[] = {VT_EMPTY, VT_I2,   VT_I4,      VT_BSTR, VT_DISPATCH, VT_BOOL,        VT_VARIANT,
                              VT_UNKNOWN, VT_UI4, VT_VOID, VT_HRESULT, VT_PTR, VT_USERDEFINED, VT_SAFEARRAY};

std::u16string Name(Reader& in)
{
    return kNames[in.Byte() % std::size(kNames)];
}

// References run from 0 to 9 while Table makes at most eight rows, so some of them have no row to
// land on. The braces fix the order in which the three bytes are read.
ComTypeShape TypeShape(Reader& in)
{
    return ComTypeShape {kTypes[in.Byte() % std::size(kTypes)], in.Byte() % 4, HREFTYPE(in.Byte() % 10)};
}

ComTypeLibTable Table(Reader& in)
{
    ComTypeLibTable table;
    table.name = u"AxFuzzLib";
    // One to eight rows; even a spent input yields a library with one type.
    const int types = 1 + in.Byte() % 8;
    for (int t = 0; t < types; ++t) {
        ComTypeRow row;
        row.kind = TYPEKIND(in.Byte() % 8);
        row.name = Name(in);
        row.flags = in.Byte();
        row.alias = TypeShape(in);
        for (int f = in.Byte() % 7; f > 0; --f) {
            ComFuncRow func;
            // The signed cast makes negative ids possible: a byte of 0xFF becomes -1.
            func.id = MEMBERID(int8_t(in.Byte()));
            // An odd byte swaps the small id for one of three large ones, so functions of one type
            // easily end up with the same id. The extra byte is read only in that case.
            if (in.Byte() & 1)
                func.id = MEMBERID(0x60000000 + (in.Byte() % 3));
            func.name = Name(in);
            const INVOKEKIND kinds[] = {INVOKE_FUNC, INVOKE_PROPERTYGET, INVOKE_PROPERTYPUT, INVOKE_PROPERTYPUTREF};
            func.kind = kinds[in.Byte() % 4];
            func.result = TypeShape(in);
            func.flags = in.Byte();
            for (int p = in.Byte() % 5; p > 0; --p)
                func.params.push_back({Name(in), TypeShape(in), USHORT(in.Byte() & 0x3F)});
            row.funcs.push_back(func);
        }
        for (int v = in.Byte() % 5; v > 0; --v) {
            const VARKIND kinds[] = {VAR_PERINSTANCE, VAR_STATIC, VAR_CONST, VAR_DISPATCH};
            row.vars.push_back({MEMBERID(int8_t(in.Byte())), Name(in), TypeShape(in), kinds[in.Byte() % 4],
                                int32_t(int8_t(in.Byte())), (in.Byte() & 1) ? VARTYPE(VT_I2) : VARTYPE(VT_I4),
                                WORD(in.Byte() << 4)});
        }
        // Nothing keeps a row from naming itself or a row that names it back, so inheritance may
        // run in circles.
        for (int i = in.Byte() % 3; i > 0; --i)
            row.impls.push_back({HREFTYPE(in.Byte() % 10), INT(in.Byte() % 8)});
        table.types.push_back(row);
    }
    return table;
}

// Walks the description as it stands after a merge, then changes it. The reader supplies the texts
// to look up, so each call also moves the input forward.
void CheckDescription(const Cy_AxTypeInfo& description, Reader& in)
{
    for (int i = 0; i < description.GetPropertyCount(); ++i) {
        const Cy_AxPropInfo* prop = description.GetPropertyAt(i);
        // The null test comes first, and the next check reads prop without repeating it.
        Check(prop && (prop->getKind == 0 || prop->getKind == 2));
        Check(prop->putKind == 0 || prop->putKind == 4 || prop->putKind == 8);
        int32_t value = 0;
        const std::string text = in.Text(12);
        // value is set beforehand, so the name lookup that follows has a defined number even if
        // this search writes nothing.
        prop->valueType.FindEnumValue(text.c_str(), value);
        (void)prop->valueType.GetEnumName(value);
    }
    for (int i = 0; i < description.GetMethodCount(); ++i) {
        Cy_AxMethodInfo* method = description.GetMethodAt(i);
        Check(method != nullptr);
        (void)method->GetMethodString(0);
        (void)description.GetMethod(method->name.GetString());
    }
    Cy_XStrArray downloads;
    (void)downloads.Add(in.Text(10).c_str());
    (void)downloads.Add("Item:URL");
    // This comes after both walks because it may alter the properties. Describe goes on using the
    // same description, so later types are merged into one that already had the downloads applied.
    const_cast<Cy_AxTypeInfo&>(description).ApplyDownloadProps(downloads);
}

void Describe(Reader& in)
{
    // A table that is refused ends the input quietly; only accepted ones are worth describing. The
    // name loaded below must match the one Table sets.
    if (FAILED(RegisterInprocTypeLib(Table(in))))
        return;
    ITypeLib* library = nullptr;
    if (FAILED(LoadTypeLib(u"inproc:AxFuzzLib", &library)))
        return;
    Cy_ObjectPtrT<Cy_AxTypeInfo> description(new Cy_AxTypeInfo);
    for (UINT i = 0; i < library->GetTypeInfoCount(); ++i) {
        ITypeInfo* info = nullptr;
        if (FAILED(library->GetTypeInfo(i, &info)))
            continue;
        // The first type is set without spending a byte; for each later one the low bit chooses
        // between setting it anew and merging it in.
        if (i == 0 || (in.Byte() & 1))
            description->SetTypeInfo(info);
        else
            description->AddInterface(info);
        // The loop's own reference goes before the check, so whatever the description still uses
        // must be held by a reference of its own.
        info->Release();
        CheckDescription(*description, in);
    }
    // Done while the library is still referenced here, so the description's handling of its last
    // type info comes before that reference is dropped.
    description->SetTypeInfo(nullptr);
    library->Release();
}

void ReadBag(Reader& in)
{
    const std::string list = in.Text(64);
    Cy_NamedStrArray arguments;
    Cy_NamedStrArrayObject* made = arguments.Create();
    if (!made)
        return;
    (void)made->ParseStr(list.c_str(), int(list.size()));
    Cy_AxPropertyBag bag;
    // Attached through a control without bag persistence: Load fails but
    // keeps the list, as the canvas's first call does.
    class NoPersistence final : public IUnknown {
    public:
        HRESULT QueryInterface(REFIID, void** object) override
        {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        // The control lives on the stack, so the counts are constant and no Release destroys it.
        ULONG AddRef() override { return 1; }
        ULONG Release() override { return 1; }
    } control;
    Check(bag.Load(&control, &arguments) == E_FAIL);
    std::vector<std::u16string> names;
    std::vector<PROPBAG2> properties;
    const int count = in.Byte() % 6;
    for (int i = 0; i < count; ++i) {
        const std::string name = in.Text(6);
        names.emplace_back(name.begin(), name.end());
    }
    // A second loop, because the properties point into the names. Growing the vector can move its
    // strings, and a short string keeps its characters inside itself, so pointers taken while
    // names were still being added could dangle.
    for (int i = 0; i < count; ++i) {
        PROPBAG2 property {};
        property.vt = kTypes[in.Byte() % std::size(kTypes)];
        property.pstrName = (in.Byte() % 8) ? names[size_t(i)].data() : nullptr;
        properties.push_back(property);
        VARIANT value;
        VariantInit(&value);
        // The wanted type goes in through vt with no value behind it. After a failed read vt might
        // still say VT_BSTR without a string, so only a successful read is cleared.
        value.vt = property.vt;
        if (SUCCEEDED(bag.Read(property.pstrName, &value, nullptr)))
            VariantClear(&value);
    }
    // The spare element keeps the pointers valid when count is 0. The entries start as VT_EMPTY,
    // so clearing one that the read left alone does nothing.
    std::vector<VARIANT> values(size_t(count) + 1);
    std::vector<HRESULT> results(size_t(count) + 1, S_OK);
    IPropertyBag2& second = bag;
    if (SUCCEEDED(second.Read(ULONG(count), properties.data(), nullptr, values.data(), results.data()))) {
        for (int i = 0; i < count; ++i) {
            // S_OK is the only success code accepted for a single property; S_FALSE, for example,
            // would stop the run.
            Check(results[size_t(i)] == S_OK || FAILED(results[size_t(i)]));
            VariantClear(&values[size_t(i)]);
        }
    }
    ULONG entries = 0;
    Check(second.CountProperties(&entries) == S_OK);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 4096)
        return 0;
    Reader in(data, size);
    // One bit picks the road. An empty input reads 0 and so goes to Describe.
    if (in.Byte() & 1)
        ReadBag(in);
    else
        Describe(in);
    return 0;
}

// The type descriptions read from type information: properties from get
// and put functions, indexers, the pseudo types of colours, fonts,
// pictures and enumerations, methods, name lookups, enumeration lookups,
// download marks, merging a second interface, and type information of odd
// shapes (failing reads, alias cycles, dangling references).
#include "lumwidgets/ActiveX/Cy_AxTypeDesc.h"

#include "platform/com/tests/controls/AxTestTypeLib.h"

#include <string>

#include <gtest/gtest.h>

namespace {

using namespace ax_test;

Cy_ObjectPtrT<Cy_AxTypeInfo> Describe(HREFTYPE index)
{
    Cy_ObjectPtrT<Cy_AxTypeInfo> description(new Cy_AxTypeInfo);
    ITypeInfo* info = LoadAxTestTypeInfo(index);
    EXPECT_NE(info, nullptr);
    EXPECT_EQ(description->SetTypeInfo(info), 0);
    if (info)
        info->Release();
    return description;
}

TEST(Cy_AxTypeDescTest, PropertiesOfTheControlInterface)
{
    const Cy_ObjectPtrT<Cy_AxTypeInfo> control = Describe(kControlInterface);
    EXPECT_EQ(control->GetInterfaceName(), "IAxTestControl");
    EXPECT_EQ(control->GetInterfaceId(), kControlIid);
    struct Row {
        const char* name;
        DISPID id;
        int32_t getKind, putKind;
        VARTYPE valueType;
        int indexes;
        int32_t visible, downloadMode;
        int constants;
    };
    const Row rows[] = {
        {"Hidden", kHiddenId, 2, 4, VT_I4, 0, 0, 0, 0},  // variables come first
        {"Text", kTextId, 2, 4, VT_BSTR, 0, 1, 0, 0},
        {"Item", kItemId, 2, 4, VT_VARIANT, 1, 1, 0, 0},
        {"BackColor", kBackColorId, 2, 4, cy_ax::kColor, 0, 1, 0, 0},
        {"Font", kFontId, 2, 8, cy_ax::kFont, 0, 1, 0, 0},        // put, then putref
        {"Shade", kShadeId, 2, 4, cy_ax::kEnum, 0, 1, 0, 3},
        {"Picture", kPictureId, 2, 8, cy_ax::kPicture, 0, 1, 1, 0},  // putref, then put
    };
    ASSERT_EQ(control->GetPropertyCount(), int(std::size(rows)));
    for (int i = 0; i < int(std::size(rows)); ++i) {
        const Row& row = rows[i];
        SCOPED_TRACE(row.name);
        const Cy_AxPropInfo* prop = control->GetPropertyAt(i);
        ASSERT_NE(prop, nullptr);
        EXPECT_EQ(prop->name, row.name);
        EXPECT_EQ(prop->dispId, row.id);
        EXPECT_EQ(prop->getKind, row.getKind);
        EXPECT_EQ(prop->putKind, row.putKind);
        EXPECT_EQ(prop->valueType.valueType, row.valueType);
        EXPECT_EQ(prop->GetIndexCount(), row.indexes);
        EXPECT_EQ(prop->visible, row.visible);
        EXPECT_EQ(prop->downloadMode, row.downloadMode);
        EXPECT_EQ(prop->valueType.enumList.GetCount(), row.constants);
        EXPECT_EQ(control->GetProperty(row.id), prop);
        EXPECT_EQ(control->GetProperty(row.name), prop);
    }
    const Cy_AxParamInfo* index = control->GetProperty("Item")->GetIndexParam(0);
    ASSERT_NE(index, nullptr);
    EXPECT_EQ(index->name, "index");
    EXPECT_EQ(index->valueType, VT_I4);
    // Property names are case-sensitive.
    EXPECT_EQ(control->GetProperty("text"), nullptr);
    EXPECT_EQ(control->GetProperty(nullptr), nullptr);
}

TEST(Cy_AxTypeDescTest, MethodsOfTheControlInterface)
{
    const Cy_ObjectPtrT<Cy_AxTypeInfo> control = Describe(kControlInterface);
    struct Row {
        const char* name;
        DISPID id;
        VARTYPE returnType;
        std::vector<VARTYPE> params;
    };
    // The inherited members are left out; "Text" has no method, as its
    // getter's only parameter is the return value.
    const Row rows[] = {
        {"get_Item", kItemId, VT_EMPTY, {VT_I4}},
        {"set_Item", kItemId, VT_EMPTY, {VT_I4, VT_VARIANT}},
        {"Append", kAppendId, VT_VOID, {VT_BSTR, VT_I4, VT_BSTR}},
        {"Swap", kSwapId, VT_VOID, {VT_BYREF | VT_I4, VT_BYREF | VT_BSTR}},
        {"Fail", kFailId, VT_VOID, {}},
        {"Sum", kSumId, VT_I4, {VT_I4, VT_I4, cy_ax::kEnumByRef}},
        {"SetShade", kSetShadeId, VT_VOID, {cy_ax::kEnum}},
        {"TakeFlags", kTakeFlagsId, VT_I4, {VT_I4, VT_BOOL}},
    };
    ASSERT_EQ(control->GetMethodCount(), int(std::size(rows)));
    for (int i = 0; i < int(std::size(rows)); ++i) {
        const Row& row = rows[i];
        SCOPED_TRACE(row.name);
        Cy_AxMethodInfo* method = control->GetMethodAt(i);
        EXPECT_EQ(method->name, row.name);
        EXPECT_EQ(method->dispId, row.id);
        EXPECT_EQ(method->index, -1);
        if (row.returnType != VT_EMPTY)
            EXPECT_EQ(method->returnType.valueType, row.returnType);
        ASSERT_EQ(method->GetParamCount(), int(row.params.size()));
        for (int p = 0; p < method->GetParamCount(); ++p)
            EXPECT_EQ(method->GetParam(p)->valueType, row.params[size_t(p)]) << p;
    }
    Cy_AxMethodInfo* append = control->GetMethod("APPEND");
    ASSERT_NE(append, nullptr);
    EXPECT_EQ(append->GetParam(1)->flags, PARAMFLAG_FIN | PARAMFLAG_FOPT);
    EXPECT_EQ(append->GetParam(2)->name, "separator");
    EXPECT_STREQ(append->GetMethodString(7), "Append()");
    EXPECT_EQ(control->GetMethod(kSumId), control->GetMethod("sum"));
    EXPECT_EQ(control->GetMethod(""), nullptr);
    EXPECT_EQ(control->GetMethod("QueryInterface"), nullptr);
}

TEST(Cy_AxTypeDescTest, EnumerationLookups)
{
    const Cy_ObjectPtrT<Cy_AxTypeInfo> control = Describe(kControlInterface);
    const Cy_AxParamInfo& shade = control->GetProperty("Shade")->valueType;
    struct Row {
        const char* text;
        int index;
        int32_t value;
    };
    const Row rows[] = {
        {"shLight", 0, 1},          {"SHMID", 1, 2},         {"shLight, shDark", 2, 5}, {"shMid+shDark", -1, -7}, {"shMid, +shDark", 2, 6},
        {"shLight,,\tshMid", 1, 3}, {"shLight, nope", -1, -7}, {"nope", -1, -7},        {"shLight shDark", -1, -7},
        {"", -1, -7},
    };
    for (const Row& row : rows) {
        int32_t value = -7;
        EXPECT_EQ(shade.FindEnumValue(row.text, value), row.index) << row.text;
        EXPECT_EQ(value, row.value) << row.text;
    }
    EXPECT_EQ(shade.GetEnumName(2), "shMid");
    EXPECT_EQ(shade.GetEnumName(9), "9");
    EXPECT_EQ(Cy_AxParamInfo().GetEnumName(-3), "-3");
}

TEST(Cy_AxTypeDescTest, DownloadMarksAndMerging)
{
    const Cy_ObjectPtrT<Cy_AxTypeInfo> control = Describe(kControlInterface);
    Cy_XStrArray downloads;
    for (const char* entry : {"Text", "BackColor:url", "Nope:URL", "Font:x", "shade"})
        ASSERT_GE(downloads.Add(entry), 0);
    control->ApplyDownloadProps(downloads);
    EXPECT_EQ(control->GetProperty("Text")->downloadMode, cy_ax::kDownload);
    EXPECT_EQ(control->GetProperty("BackColor")->downloadMode, cy_ax::kDownloadByUrl);
    EXPECT_EQ(control->GetProperty("Font")->downloadMode, cy_ax::kDownload);
    EXPECT_EQ(control->GetProperty("Shade")->downloadMode, 0);

    // Another interface adds what is new; its "Text" (another id) is
    // skipped, its "Item" (the same id) is joined to the one there.
    ITypeInfo* grid = LoadAxTestTypeInfo(kGridInterface);
    ASSERT_NE(grid, nullptr);
    const int before = control->GetPropertyCount();
    EXPECT_EQ(control->AddInterface(grid), 0);
    EXPECT_EQ(control->GetPropertyCount(), before + 1);
    EXPECT_NE(control->GetProperty("Caption"), nullptr);
    EXPECT_EQ(control->GetProperty("Text")->dispId, kTextId);
    EXPECT_EQ(control->GetITypeInfo() == grid, false);
    grid->Release();

    EXPECT_EQ(control->SetTypeInfo(nullptr), 0);
    EXPECT_EQ(control->GetPropertyCount(), 0);
    EXPECT_EQ(control->GetMethodCount(), 0);
    EXPECT_EQ(control->GetITypeInfo(), nullptr);
    EXPECT_TRUE(control->GetInterfaceName().IsEmpty());
    EXPECT_EQ(control->GetInterfaceId(), GUID {});
}

TEST(Cy_AxTypeDescTest, TypeIdentities)
{
    Cy_ObjectPtrT<Cy_AxPropInfoArrayObject> props(new Cy_AxPropInfoArrayObject);
    EXPECT_STREQ(props->GetTypeName(), "AxPropInfoArray");
    EXPECT_TRUE(props->IsInstanceOf(Cy_ObjectArrayObject::_TypeCode()));
    EXPECT_TRUE(props->IsInstanceOf("AxPropInfoArray"));
    EXPECT_EQ(props->GetElementTypeCode(), Cy_AxPropInfo::_TypeCode());
    Cy_ObjectPtrT<Cy_AxTypeInfo> info(new Cy_AxTypeInfo);
    EXPECT_STREQ(info->GetTypeName(), "AxTypeInfo");
    EXPECT_FALSE(info->IsInstanceOf("axtypeinfo"));
    EXPECT_EQ(Cy_AxEnumInfo().value, -1);
}

// ---- odd shapes ------------------------------------------------------------------

// Forwards to a type info and fails one function read.
class FailingTypeInfo final : public ITypeInfo {
public:
    FailingTypeInfo(ITypeInfo* inner, UINT failAt) : m_inner(inner), m_failAt(failAt) {}
    HRESULT QueryInterface(REFIID iid, void** object) override { return m_inner->QueryInterface(iid, object); }
    ULONG AddRef() override { return ++m_count; }
    ULONG Release() override { return --m_count; }
    HRESULT GetTypeAttr(TYPEATTR** attributes) override { return m_inner->GetTypeAttr(attributes); }
    HRESULT GetFuncDesc(UINT index, FUNCDESC** description) override
    {
        return index == m_failAt ? E_FAIL : m_inner->GetFuncDesc(index, description);
    }
    HRESULT GetVarDesc(UINT index, VARDESC** description) override { return m_inner->GetVarDesc(index, description); }
    HRESULT GetNames(MEMBERID id, BSTR* names, UINT capacity, UINT* count) override
    {
        return m_inner->GetNames(id, names, capacity, count);
    }
    HRESULT GetRefTypeOfImplType(UINT index, HREFTYPE* ref) override { return m_inner->GetRefTypeOfImplType(index, ref); }
    HRESULT GetImplTypeFlags(UINT index, INT* flags) override { return m_inner->GetImplTypeFlags(index, flags); }
    HRESULT GetIDsOfNames(LPOLESTR* names, UINT count, MEMBERID* ids) override
    {
        return m_inner->GetIDsOfNames(names, count, ids);
    }
    HRESULT GetDocumentation(MEMBERID id, BSTR* name, BSTR* doc, DWORD* context, BSTR* file) override
    {
        return m_inner->GetDocumentation(id, name, doc, context, file);
    }
    HRESULT GetRefTypeInfo(HREFTYPE ref, ITypeInfo** info) override { return m_inner->GetRefTypeInfo(ref, info); }
    HRESULT GetContainingTypeLib(ITypeLib** library, UINT* index) override
    {
        return m_inner->GetContainingTypeLib(library, index);
    }
    void ReleaseTypeAttr(TYPEATTR* attributes) override { m_inner->ReleaseTypeAttr(attributes); }
    void ReleaseFuncDesc(FUNCDESC* description) override { m_inner->ReleaseFuncDesc(description); }
    void ReleaseVarDesc(VARDESC* description) override { m_inner->ReleaseVarDesc(description); }

    ULONG m_count = 1;

private:
    ITypeInfo* m_inner;
    UINT m_failAt;
};

TEST(Cy_AxTypeDescTest, AFailingReadKeepsWhatWasRead)
{
    ITypeInfo* control = LoadAxTestTypeInfo(kControlInterface);
    ASSERT_NE(control, nullptr);
    FailingTypeInfo failing(control, 10);  // past Text and the getter of Item
    Cy_ObjectPtrT<Cy_AxTypeInfo> description(new Cy_AxTypeInfo);
    EXPECT_EQ(description->SetTypeInfo(&failing), -1);
    EXPECT_NE(description->GetProperty("Text"), nullptr);
    EXPECT_NE(description->GetProperty("Item"), nullptr);
    EXPECT_EQ(description->GetProperty("Font"), nullptr);
    description->Clear();
    EXPECT_EQ(failing.m_count, 1u);
    control->Release();
}

TEST(Cy_AxTypeDescTest, OddTypesResolveToNothingWithoutLooping)
{
    ComTypeLibTable table;
    table.name = u"AxOddLib";
    table.types.resize(5);
    table.types[0] = {TKIND_ALIAS, u"Loop", {}, 0, {}, {}, {}, {VT_USERDEFINED, 0, 0}};
    table.types[1] = {TKIND_ALIAS, u"OLECOLOR", {}, 0, {}, {}, {}, {VT_UI4}};
    table.types[2] = {TKIND_ALIAS, u"Font", {}, 0, {}, {}, {}, {VT_USERDEFINED, 0, 3}};
    table.types[3] = {TKIND_INTERFACE, u"IThing", {}, 0, {}, {}, {}, {}};
    ComTypeRow& odd = table.types[4];
    odd.name = u"IOdd";
    struct Row {
        const char16_t* name;
        ComTypeShape type;
        VARTYPE expected;
    };
    const Row rows[] = {
        {u"loop", {VT_USERDEFINED, 0, 0}, VT_EMPTY},
        {u"color", {VT_USERDEFINED, 0, 1}, cy_ax::kColor},
        {u"colorRef", {VT_USERDEFINED, 1, 1}, VT_BYREF | cy_ax::kColor},
        {u"fontAlias", {VT_USERDEFINED, 1, 2}, cy_ax::kFont},
        {u"thing", {VT_USERDEFINED, 0, 3}, VT_EMPTY},  // an interface by value is nothing
        {u"thingPtr", {VT_USERDEFINED, 1, 3}, VT_DISPATCH},
        {u"thingPtrPtr", {VT_USERDEFINED, 2, 3}, VT_BYREF | VT_DISPATCH},
        {u"dangling", {VT_USERDEFINED, 0, 99}, VT_EMPTY},
        {u"danglingPtr", {VT_USERDEFINED, 1, 99}, VT_BYREF},
        {u"numberPtrPtr", {VT_I4, 2}, VT_EMPTY},
        {u"unknownPtrPtr", {VT_UNKNOWN, 2}, VT_BYREF | VT_UNKNOWN},
    };
    for (const Row& row : rows)
        odd.funcs.push_back({1, row.name, INVOKE_FUNC, {VT_VOID}, {{u"p", row.type}}});
    ASSERT_EQ(RegisterInprocTypeLib(table), S_OK);
    ITypeLib* library = nullptr;
    ASSERT_EQ(LoadTypeLib(u"inproc:AxOddLib", &library), S_OK);
    ITypeInfo* info = nullptr;
    ASSERT_EQ(library->GetTypeInfo(4, &info), S_OK);
    library->Release();
    Cy_ObjectPtrT<Cy_AxTypeInfo> description(new Cy_AxTypeInfo);
    EXPECT_EQ(description->SetTypeInfo(info), 0);
    info->Release();
    ASSERT_EQ(description->GetMethodCount(), int(std::size(rows)));
    for (int i = 0; i < int(std::size(rows)); ++i)
        EXPECT_EQ(description->GetMethodAt(i)->GetParam(0)->valueType, rows[i].expected) << i;
    RevokeInprocTypeLib(u"AxOddLib");
}

}  // namespace

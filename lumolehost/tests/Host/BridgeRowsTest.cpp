// The bridge over rows built from the control (as the plug-in component
// builds them): which map the member-map operations answer, name lookup,
// the texts a picture and a download keep, and the two steps after
// creation (the rows' default texts, the argument list applied).
#include "tests/Host/BridgeFixture.h"

#include "lumwidgets/ActiveX/Cy_AxCanvas.h"

#include <string>

#include <gtest/gtest.h>

using namespace bridge_test;

namespace {

Cy_Variant Text(const char* text)
{
    return Cy_Variant(Cy_XString(text));
}

std::string TextOf(const Cy_Variant& value)
{
    const Cy_XString text = value.Deref().ToString();
    return text.GetString() ? text.GetString() : "";
}

std::string ControlText(BridgeControl* control, DISPID id)
{
    const std::u16string text = control->TextOf(id);
    return std::string(text.begin(), text.end());
}

}  // namespace

TEST_F(BridgeFixture, TheMapOperationsAnswerTheInstanceMapsOnceTheyHaveEntries)
{
    const int classProps = CyObjMapCount(Cy_AxComponent::GetPropertyMapList());
    EXPECT_EQ(component->GetObjPropMapCount(), classProps);
    EXPECT_EQ(&component->GetObjPropertyMap(), &Cy_AxComponent::GetPropertyMapList());
    EXPECT_EQ(&component->GetObjMethodMap(), &Cy_AxComponent::GetMethodMapList());
    EXPECT_EQ(component->FindObjPropInfo("Caption"), nullptr);

    BuildControlRows();
    const int props = component->m_mapInstProp->GetCount();
    EXPECT_GT(props, classProps);
    EXPECT_EQ(component->GetObjPropMapCount(), props);
    EXPECT_EQ(&component->GetObjPropertyMap(), &component->m_mapInstProp);
    EXPECT_EQ(component->GetObjMethodMapCount(), component->m_mapInstMethod->GetCount());
    // Every entry by index, the control's event row among them.
    for (int i = 0; i < props; ++i)
        EXPECT_NE(component->GetObjPropInfo(i), nullptr) << i;
    EXPECT_EQ(component->GetObjPropInfo(props), nullptr);
    EXPECT_EQ(component->FindObjPropInfo("Caption"), ControlRow("Caption"));
    ASSERT_NE(component->FindObjPropInfo("Changed"), nullptr);
    EXPECT_EQ(component->FindObjPropInfo("Changed")->item.kind, 0x13u);
    ASSERT_NE(component->FindObjMethodInfo("Ping"), nullptr);
    EXPECT_EQ(component->FindObjMethodInfo("Ping")->info.methodTag, kPingId);
    // The control's "left" took no row: the component's stays.
    EXPECT_EQ(component->FindObjPropInfo("left"), CyObjMapFindProp(Cy_AxComponent::GetPropertyMapList(), "left"));
    EXPECT_EQ(component->FindObjPropInfo("caption"), nullptr);
}

TEST_F(BridgeFixture, NamesAreResolvedByNameWithoutAnAccessor)
{
    BuildControlRows();
    const struct {
        const char* name;
        int kind;
    } cases[] = {{"visible", 17}, {"Caption", 17}, {"Changed", 17}, {"Ping", 18}, {"isLoaded", 18}, {"nosuch", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Cy_Object::_InvokeFuncInfo info;
        info.any = &info;
        Cy_Variant holder;
        EXPECT_EQ(component->GetObjectByName(Cy_XString(c.name), &holder, info, CY_OBJECT_RELATION {}), c.kind);
        EXPECT_EQ(info.any, nullptr);
    }
}

TEST_F(BridgeFixture, APictureOrADownloadGivenAsTextKeepsTheText)
{
    Reset(kBridgeProgId, true, "Movie");
    Initialise();
    component->canvas = new Cy_AxCanvas;
    Cy_Variant result;

    // A download's text is kept and not sent; the control answers nothing
    // of its own, so the text is read back.
    EXPECT_EQ(component->SetProperty(Cy_XString("Movie"), Text("clip.swf")), 0);
    EXPECT_EQ(ControlText(control, kMovieId), "");
    ASSERT_EQ(component->GetProperty(Cy_XString("Movie"), result), 0);
    EXPECT_EQ(TextOf(result), "clip.swf");

    // A picture's text is kept as well and then offered to the control.
    (void)component->SetProperty(Cy_XString("Picture"), Text("logo.png"));
    ASSERT_NE(component->m_AxClass->FindProp(kPictureId), nullptr);
    EXPECT_STREQ(component->m_AxClass->GetStoredText(kPictureId).GetString(), "logo.png");
    result = Cy_Variant();
    ASSERT_EQ(component->GetProperty(Cy_XString("Picture"), result), 0);
    EXPECT_EQ(TextOf(result), "logo.png");
    // An empty text is no picture: refused, -3 without a canvas.
    EXPECT_EQ(component->SetProperty(Cy_XString("Picture"), Text("")), -1);
    component->canvas.Release();
    EXPECT_EQ(component->SetProperty(Cy_XString("Picture"), Text("")), -3);

    // An ordinary text property keeps nothing: the control has the value.
    EXPECT_EQ(component->SetProperty(Cy_XString("Caption"), Text("plain")), 0);
    EXPECT_EQ(ControlText(control, kCaptionId), "plain");
    EXPECT_TRUE(component->m_AxClass->GetStoredText(kCaptionId).IsEmpty());
}

TEST_F(BridgeFixture, AfterCreationRowsTakeTheControlsValuesAsDefaults)
{
    control->SetText(kCaptionId, u"cap");
    control->SetText(kTitleId, u"tit");
    control->SetText(kVersionId, u"1.0");
    BuildControlRows();
    component->TakeDefaultTexts();
    const struct {
        const char* name;
        const char* defaultText;  // null: unlisted
        uint32_t flags;
        int32_t editType;
    } cases[] = {
        {"Caption", "cap", 0, 0},
        {"Title", "tit", 0, 0},
        {"Version", nullptr, 0x20, 37},  // read-only
        {"Secret", nullptr, 0x20, 37},   // hidden
        {"Item", nullptr, 0x20, 37},     // indexed
        {"Broken", nullptr, 0x20, 37},   // its read fails
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const _MAP_OBJPROP_INFO* row = ControlRow(c.name);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->info.flags, c.flags);
        EXPECT_EQ(row->info.typeCode, c.editType);
        if (c.defaultText) {
            ASSERT_NE(row->info.defaultText, nullptr);
            EXPECT_STREQ(row->info.defaultText, c.defaultText);
            EXPECT_STREQ(component->m_AxClass->GetDefPropValue(row->info.propertyId)->GetString(), c.defaultText);
        }
    }
    // The component's own rows are not touched.
    const _MAP_OBJPROP_INFO* visible = component->FindObjPropInfo("visible");
    ASSERT_NE(visible, nullptr);
    EXPECT_EQ(visible, CyObjMapFindProp(Cy_AxComponent::GetPropertyMapList(), "visible"));
}

TEST_F(BridgeFixture, TheArgumentListReachesTheControlsPropertiesByExactName)
{
    Reset(kBridgeProgId, true, "Movie");
    BuildControlRows();
    component->m_pArgList = new Cy_NamedStrArrayObject;
    for (const auto& [name, value] : {std::pair {"Caption", "from the form"}, {"title", "other case"},
                                      {"Version", "2.0"}, {"Movie", "clip.swf"}, {"Item", "x"}, {"left", "99"}})
        ASSERT_GE(component->m_pArgList->SetAt(name, value), 0);
    control->calls.clear();
    component->ApplyArgumentList();
    EXPECT_EQ(ControlText(control, kCaptionId), "from the form");
    EXPECT_EQ(ControlText(control, kTitleId), "");
    EXPECT_EQ(ControlText(control, kVersionId), "");
    // A download keeps the text and sends nothing.
    EXPECT_EQ(ControlText(control, kMovieId), "");
    EXPECT_STREQ(component->m_AxClass->GetStoredText(kMovieId).GetString(), "clip.swf");
    EXPECT_EQ(control->ItemText(0), u"");
    // "left" is the component's row, not one built from the control.
    EXPECT_EQ(ControlText(control, kLeftId), "");
    ASSERT_EQ(control->calls.size(), 1u);
    EXPECT_EQ(control->calls[0].first, kCaptionId);
}

// The wrapped layer's member lookups: its own tables before the control
// (the ActiveX component asks the other way round), the control reached
// by name for what the tables lack, and the ambient properties a style
// change passes on.
#include "tests/Base/WrappedProbe.h"

#include "lumbase/core/Cy_ResultCodes.h"

#include <gtest/gtest.h>

namespace {

using wrapped_test::WrappedScene;

constexpr const char* kProbe = R"(<WrappedProbe id="p" left="10" top="10" width="100" height="60"/>)";

class WrappedLookups : public WrappedScene {
protected:
    void SetUp() override
    {
        WrappedScene::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Build(kProbe);
        probe = Probe("p");
        ASSERT_NE(probe, nullptr);
        control = ControlOf(probe);
        ASSERT_NE(control, nullptr);
    }

    std::string Read(const char* name, int32_t expected = 0)
    {
        Cy_Variant value;
        EXPECT_EQ(probe->GetProperty(Cy_XString(name), value), expected) << name;
        return value.Deref().ToString().GetString();
    }

    Cy_WrappedProbe* probe = nullptr;
    ax_test::AxSiteControl* control = nullptr;
};

}  // namespace

// "Text" is a row and a control property: read and written as the row.
TEST_F(WrappedLookups, ANameOfTheTableAndTheControlIsTheTables)
{
    EXPECT_EQ(Read("Text"), "own");
    ASSERT_EQ(probe->SetProperty(Cy_XString("Text"), Cy_Variant(Cy_XString("mine"))), 0);
    EXPECT_EQ(Read("Text"), "mine");
    EXPECT_EQ(control->text, u"start");
    // The control's text through the row that drives it.
    EXPECT_EQ(Read("caption"), "start");
}

TEST_F(WrappedLookups, WhatTheTablesLackIsTheControls)
{
    // A control property without a row: read and, once initialised,
    // written by name.
    ASSERT_EQ(probe->SetProperty(Cy_XString("BackColor"), Cy_Variant(int32_t(0x123456))), 0);
    EXPECT_EQ(control->backColor, 0x123456u);
    // The control's colour 0x00BBGGRR as the engine's colour text.
    EXPECT_EQ(Read("BackColor"), "#563412ff");
    // Neither knows it: the tables' answer, -4 without a canvas.
    Cy_Variant value;
    EXPECT_EQ(probe->GetProperty(Cy_XString("Nowhere"), value), CY_NO_MEMBER);
    Cy_ObjectPtrT<Cy_WrappedProbe> bare(new Cy_WrappedProbe);
    EXPECT_EQ(bare->GetProperty(Cy_XString("Nowhere"), value), -4);
}

TEST_F(WrappedLookups, MethodsOfTheTableThenOfTheControl)
{
    const Cy_Variant three(int32_t(3));
    const Cy_Variant pair[] = {Cy_Variant(int32_t(4)), Cy_Variant(Cy_XString("four"))};
    const Cy_Variant flags(int32_t(9));
    const struct {
        const char* name;
        const Cy_Variant* args;
        int argc;
        int32_t code;
        const char* result;
    } cases[] = {
        {"ping", nullptr, 0, 0, "7"},          // the table's
        {"TakeFlags", &flags, 1, 0, "9"},      // the control's method
        {"put_Item", pair, 2, 0, "undefined"},          // COM's writer name of the accessor
        {"get_Item", &pair[0], 1, 0, "four"},  // "get_" reads the accessor
        {"GET_ITEM", &pair[0], 1, 0, "four"},
        {"NoSuchMethod", &three, 1, -2, "undefined"},  // neither knows it
    };
    for (const auto& c : cases) {
        Cy_Variant result;
        EXPECT_EQ(probe->CallMethod(Cy_XString(c.name), c.args, c.argc, result), c.code) << c.name;
        EXPECT_EQ(std::string(result.Deref().ToString().GetString()), c.result) << c.name;
    }
    EXPECT_EQ(control->items[4], u"four");
}

// The ambient dispatch ids of the styles, in any letter case; another
// style passes nothing, and every answer is 0. The control is untyped, so
// that every id reaches its Invoke.
TEST_F(WrappedLookups, StyleChangesReachTheControlAsAmbientProperties)
{
    Cy_ObjectPtrT<Cy_WrappedProbe> bare(new Cy_WrappedProbe);
    auto* untyped = new ax_test::AxTestControl(ax_test::kControlInterface, false);
    ASSERT_EQ(bare->m_AxClass->AttachObject(bare.Get(), untyped, 0), 0);
    const struct {
        const char* style;
        DISPID id;
    } cases[] = {{"Font", -703}, {"BACKGROUND", -701}, {"color", -704}, {"border", 0}, {"fonts", 0}};
    for (const auto& c : cases) {
        untyped->log.clear();
        EXPECT_EQ(bare->AmbientPropertyChange(Cy_XString(c.style), Cy_Variant(Cy_XString("x"))), 0) << c.style;
        if (c.id == 0) {
            EXPECT_TRUE(untyped->log.empty()) << c.style;
            continue;
        }
        ASSERT_EQ(untyped->log.size(), 1u) << c.style;
        EXPECT_EQ(untyped->log[0].id, c.id);
        EXPECT_EQ(untyped->log[0].flags, DISPATCH_PROPERTYPUT);
    }
    bare->m_AxClass->DetachObject();
    untyped->Release();
}

TEST_F(WrappedLookups, MapsAreTheInstanceMapsOnceLoaded)
{
    EXPECT_EQ(&probe->GetObjPropertyMap(), &probe->m_mapInstProp);
    EXPECT_EQ(&probe->GetObjMethodMap(), &probe->m_mapInstMethod);
    EXPECT_NE(probe->FindObjMethodInfo("fireeventfromsendmessage"), nullptr);
    EXPECT_EQ(probe->GetAccessibleRole(0), 10);
    EXPECT_EQ(probe->GetInnerObject(), probe->m_pAxDispatch);
    Cy_ObjectPtrT<Cy_WrappedProbe> bare(new Cy_WrappedProbe);
    EXPECT_EQ(&bare->GetObjPropertyMap(), &Cy_WrappedProbe::GetPropertyMapList());
}

// The tests' wrapped class (WrappedProbe.h): its tables, its info, the
// scene that registers both, and what the layer gives a wrapped class's
// identity before and after registration.
#include "tests/Base/WrappedProbe.h"

#include "lumbase/object/Cy_InnerClassTable.h"
#include "lumcore/PlatformLib/Registry/Cy_InnerClassTable.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumwidgets/Common/Cy_WidgetStyleRows.h"
#include "lumwidgets/Framework/Cy_LoadSteps.h"
#include "platform/com/ClassRegistry.h"

#include <array>
#include <span>

#include <gtest/gtest.h>

// --- the info ---------------------------------------------------------------------

CY_IMPLEMENT_WIDGET_CLASS(Cy_ProbeClickInfo, Cy_EventInfo, 1, 0)

namespace {

constexpr auto kInfoRows = std::to_array<_MAP_OBJPROP_INFO>({
    CyWrappedInfoIdRow(),
    CyWrappedInfoRow<&Cy_ProbeClickInfo::get_where, &Cy_ProbeClickInfo::set_where>("where", 0, "0"),
});

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_ProbeClickInfo, Cy_EventInfo, kInfoRows, std::span<const _MAP_OBJMETHOD_INFO>())

Cy_ProbeClickInfo::Cy_ProbeClickInfo(const Cy_XString& id, const Cy_VariableArray* args)
    : Cy_AxWrappedEventInfo(id, args)
{
    if (args && args->GetCount() > 0)
        m_nWhere = args->Get()->GetAt(0).value.Deref().ToInt32();
}

int32_t Cy_ProbeClickInfo::get_where(Cy_Variant& out) const
{
    out.Set(m_nWhere);
    return 0;
}

int32_t Cy_ProbeClickInfo::set_where(const Cy_Variant& value)
{
    m_nWhere = value.Deref().ToInt32();
    return 0;
}

// --- the component ------------------------------------------------------------------

CY_IMPLEMENT_WIDGET_CLASS(Cy_WrappedProbe, Cy_AxWrappedComponent, 0, 1)

const char* const Cy_WrappedProbe::kWindowlessClassId = "{A7000021-1111-2222-3333-444455556666}";
const char* Cy_WrappedProbe::s_classIdText = Cy_WrappedProbe::kWindowlessClassId;
Cy_AxDecidingStep Cy_WrappedProbe::s_decidingStep = Cy_AxDecidingStep::CreateAxObject;

namespace {

using cy_widget_style_rows::EventRow;
using cy_widget_style_rows::Row;
using Base = Cy_Component;
using Probe = Cy_WrappedProbe;

Cy_EventInfo* MakeClickInfo(const Cy_XString& id, const Cy_VariableArray* args)
{
    return new Cy_ProbeClickInfo(id, args);
}

constexpr Cy_AxWrappedEvent kProbeEvents[] = {
    {"clicked", "clicked(obj:Object,e:ProbeClickInfo)", "ProbeClickInfo", &Cy_ProbeClickInfo::_TypeCode,
     &MakeClickInfo},
};

const std::array kProbeProperties = {
    Row<&Base::get_name, &Base::set_name>("name", 0x20, 1, "", "", 8, "Name Property", 0),
    Row<&Base::get_left, &Base::set_left>("left", 0, 0, "", "", 3, "Left Property", 1),
    Row<&Base::get_top, &Base::set_top>("top", 0, 0, "", "", 3, "Top Property", 1),
    Row<&Base::get_width, &Base::set_width>("width", 0, 0, "", "", 3, "Width Property", 1),
    Row<&Base::get_height, &Base::set_height>("height", 0, 0, "", "", 3, "Height Property", 1),
    Row<&Probe::get_caption, &Probe::set_caption>("caption", 0, 1, "", "", 8, "Caption Property", 1),
    Row<&Probe::get_Text, &Probe::set_Text>("Text", 0, 1, "", "", 8, "Text Property", 1),
    EventRow<&Base::onsetfocus, "onsetfocus">("onsetfocus(obj:Object,e:lumetra.SetFocusEventInfo)"),
    EventRow<&Probe::clicked, "clicked">("clicked(static)"),
};

const std::array kProbeMethods = {
    CyMethodRow<&Cy_AxWrappedComponent::method_fireeventfromsendmessage>("fireeventfromsendmessage",
                                                                         "fireeventfromsendmessage()", 0, 0, 0, 0x80),
    CyMethodRow<&Probe::method_ping>("ping", "ping()"),
};

}  // namespace

const Cy_ObjectMapPtr& Cy_WrappedProbe::GetPropertyMapList()
{
    static Cy_MemberMapSlot slot;
    return slot.Build(std::span<const _MAP_OBJPROP_INFO>(kProbeProperties), nullptr);
}

const Cy_ObjectMapPtr& Cy_WrappedProbe::GetMethodMapList()
{
    static Cy_MemberMapSlot slot;
    return slot.Build(std::span<const _MAP_OBJMETHOD_INFO>(kProbeMethods), nullptr);
}

const Cy_AxWrappedClass& Cy_WrappedProbe::WrappedClass() const
{
    static Cy_AxWrappedClass description;
    description = {s_classIdText, kProbeEvents, s_decidingStep};
    return description;
}

int Cy_WrappedProbe::IsAxEventRegistered(const Cy_XString& name)
{
    return m_arAxEvent && m_arAxEvent->IndexOfName(name.GetString()) >= 0 ? 1 : 0;
}

int32_t Cy_WrappedProbe::get_caption(Cy_Variant& out) const
{
    if (!m_bCreated)
        return -1;
    return m_AxClass->GetProperty(ax_test::kTextId, nullptr, 0, out);
}

int32_t Cy_WrappedProbe::set_caption(const Cy_Variant& value)
{
    if (!m_bCreated)
        return -1;
    return m_AxClass->SetProperty(ax_test::kTextId, nullptr, 0, value);
}

int32_t Cy_WrappedProbe::get_Text(Cy_Variant& out) const
{
    out.Set(m_strOwnText);
    return 0;
}

int32_t Cy_WrappedProbe::set_Text(const Cy_Variant& value)
{
    m_strOwnText = value.Deref().ToString();
    return 0;
}

int32_t Cy_WrappedProbe::method_ping(const Cy_Variant*, int, Cy_Variant& result)
{
    result.Set(int32_t(7));
    return 0;
}

// --- the scene ------------------------------------------------------------------------

namespace {

constexpr std::array kProbeClassRows = {
    CY_INNER_CLASS_ROW("WrappedProbe", Cy_WrappedProbe, 0x11, CY_CLASSGROUP_COMPONENT),
    CY_INNER_CLASS_ROW("ProbeClickInfo", Cy_ProbeClickInfo, 0, CY_CLASSGROUP_EVENTINFO),
};

}  // namespace

namespace wrapped_test {

void WrappedScene::SetUp()
{
    OleHostScene::SetUp();
    if (IsSkipped())
        return;
    Cy_WrappedProbe::s_classIdText = Cy_WrappedProbe::kWindowlessClassId;
    Cy_WrappedProbe::s_decidingStep = Cy_AxDecidingStep::CreateAxObject;
    Cy_WidgetLoadTime::BuildClassObject<Cy_WrappedProbe>();
    Cy_WidgetLoadTime::BuildClassObject<Cy_ProbeClickInfo>();
    ASSERT_EQ(CyRegisterInnerClasses(m_global->GetClassObjectManager(),
                                     Cy_InnerClassTableT<kProbeClassRows>::Exports()),
              0);
}

void WrappedScene::TearDown()
{
    OleHostScene::TearDown();
    Cy_WidgetLoadTime::ReleaseClassObject<Cy_ProbeClickInfo>();
    Cy_WidgetLoadTime::ReleaseClassObject<Cy_WrappedProbe>();
}

void WrappedScene::RegisterWindowlessAnswering(HRESULT hr)
{
    CoRegisterInprocClass(
        ax_test::kWindowlessClsid, u"AxTest.Windowless",
        [hr](REFIID iid, void** object) {
            auto* control = new ax_test::AxSiteControl(ax_test::SiteKind::Windowless);
            const HRESULT asked = control->QueryInterface(iid, object);
            control->Release();
            return FAILED(asked) ? asked : hr;
        },
        u"AxTestLib");
}

}  // namespace wrapped_test

// --- identity ---------------------------------------------------------------------------

namespace {

using wrapped_test::WrappedScene;

class WrappedIdentity : public WrappedScene {};

}  // namespace

// The registry names the class object after its row: the instances read
// the row's name from then on, and still answer for the host's classes.
TEST_F(WrappedIdentity, TheRowNameAfterRegistrationAndTheHostClasses)
{
    Build(R"(<WrappedProbe id="p" left="10" top="10" width="100" height="60"/>)");
    Cy_WrappedProbe* probe = Probe("p");
    ASSERT_NE(probe, nullptr);
    EXPECT_STREQ(Cy_WrappedProbe::_TypeName(), "WrappedProbe");
    EXPECT_STREQ(probe->GetTypeName(), "WrappedProbe");
    // The host classes by their own names and by what they are called now
    // ("ActiveX" once lumolehost is registered).
    for (const char* name : {"WrappedProbe", "Cy_AxComponent", "Cy_Component", "Cy_VisualObject",
                             Cy_AxComponent::_TypeName(), Cy_Component::_TypeName()})
        EXPECT_TRUE(probe->IsInstanceOf(name)) << name;
    for (uintptr_t code : {Cy_AxComponent::_TypeCode(), Cy_Component::_TypeCode(), Cy_VisualObject::_TypeCode()})
        EXPECT_TRUE(probe->IsInstanceOf(code));
    EXPECT_FALSE(probe->IsInstanceOf("Plugin"));

    Cy_ObjectPtrT<Cy_ProbeClickInfo> info(new Cy_ProbeClickInfo(Cy_XString("clicked"), nullptr));
    EXPECT_STREQ(info->GetTypeName(), "ProbeClickInfo");
    EXPECT_TRUE(info->IsInstanceOf(Cy_EventInfo::_TypeCode()));
    EXPECT_FALSE(info->IsInstanceOf(Cy_AxComponent::_TypeCode()));
}

// Before registration the class object keeps the class's own name.
TEST(WrappedIdentityBefore, TheClassNameBeforeRegistration)
{
    Cy_WidgetLoadTime::BuildClassObject<Cy_WrappedProbe>();
    EXPECT_STREQ(Cy_WrappedProbe::_TypeName(), "Cy_WrappedProbe");
    Cy_ObjectPtr made(Cy_WrappedProbe::GetClassObject()->CreateInstanceObject());
    ASSERT_NE(made.Get(), nullptr);
    EXPECT_STREQ(made->GetTypeName(), "Cy_WrappedProbe");
    EXPECT_TRUE(made->IsInstanceOf("Cy_AxComponent"));
    made = Cy_ObjectPtr();
    Cy_WidgetLoadTime::ReleaseClassObject<Cy_WrappedProbe>();
}

// An info keeps its id and shares the event's arguments by name; its own
// rows come first, then the base's of other names.
TEST(WrappedEventInfo, IdArgumentsAndRows)
{
    Cy_VariableArray args;
    ASSERT_GE(args.Set("x", Cy_Variant(int32_t(42))), 0);
    ASSERT_GE(args.Set("extra", Cy_Variant(Cy_XString("more"))), 0);
    Cy_ObjectPtrT<Cy_ProbeClickInfo> info(new Cy_ProbeClickInfo(Cy_XString("clicked"), &args));
    Cy_Variant value;
    ASSERT_EQ(info->GetProperty(Cy_XString("id"), value), 0);
    EXPECT_STREQ(value.Deref().ToString().GetString(), "clicked");
    ASSERT_EQ(info->GetProperty(Cy_XString("where"), value), 0);
    EXPECT_EQ(value.Deref().ToInt32(), 42);
    ASSERT_EQ(info->SetProperty(Cy_XString("id"), Cy_Variant(Cy_XString("renamed"))), 0);
    EXPECT_STREQ(info->GetEventIdText().GetString(), "renamed");

    const _MAP_OBJPROP_INFO* id = info->GetObjPropInfo(0);
    ASSERT_NE(id, nullptr);
    EXPECT_STREQ(id->item.name, "id");
    EXPECT_EQ(id->info.callKind, 1);
    EXPECT_EQ(id->info.propertyId, 0);
    EXPECT_EQ(id->info.designFlag, 1);
    EXPECT_EQ(id->info.flags, 0x20u);
    EXPECT_EQ(id->info.typeCode, 1);
    EXPECT_STREQ(id->info.defaultText, "1");
    EXPECT_EQ(id->info.category, 8);
    ASSERT_NE(info->GetObjPropInfo(1), nullptr);
    EXPECT_STREQ(info->GetObjPropInfo(1)->item.name, "where");
    EXPECT_NE(info->FindObjPropInfo("eventid"), nullptr);

    // The default form leaves both empty.
    Cy_ObjectPtrT<Cy_ProbeClickInfo> empty(new Cy_ProbeClickInfo);
    EXPECT_TRUE(empty->GetEventIdText().IsEmpty());
    EXPECT_EQ(empty->m_nWhere, 0);
}

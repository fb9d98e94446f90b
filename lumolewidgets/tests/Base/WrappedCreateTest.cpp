// The wrapped creation road: while the component initialises a property
// write answers 0 and is only recorded; once the control exists the
// recorded attributes reach the component's own rows (and through them
// the control) only when the class's deciding step answered exactly 0. A
// control whose creation answers 1 gets nothing but its property bag.
#include "tests/Base/WrappedProbe.h"

#include "lumbase/text/Cy_XStrArray.h"

#include <string>

#include <gtest/gtest.h>

namespace {

using wrapped_test::WrappedScene;

class WrappedCreate : public WrappedScene {};

constexpr const char* kCaptioned =
    R"(<WrappedProbe id="p" left="10" top="10" width="100" height="60" caption="hello" BackColor="255"/>)";

std::string Recorded(const Cy_WrappedProbe& probe, const char* name)
{
    const Cy_NamedStr* pair = probe.m_pArgList ? probe.m_pArgList->Lookup(name) : nullptr;
    return pair ? pair->value.GetString() : "<none>";
}

}  // namespace

// One scene a case: the control's creation answer, the class's deciding
// step, the text the control shows after creation.
struct DecidingCase {
    HRESULT creation;
    Cy_AxDecidingStep step;
    const char16_t* text;
};

class WrappedDeciding : public WrappedScene, public ::testing::WithParamInterface<DecidingCase> {};

TEST_P(WrappedDeciding, TheDecidingResultMustBeExactlyZero)
{
    const DecidingCase& c = GetParam();
    RegisterWindowlessAnswering(c.creation);
    Cy_WrappedProbe::s_decidingStep = c.step;
    Build(kCaptioned);
    Cy_WrappedProbe* probe = Probe("p");
    ASSERT_NE(probe, nullptr);
    ax_test::AxSiteControl* control = ControlOf(probe);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(probe->m_bCreated, 1);
    EXPECT_EQ(probe->beforeAttributes, 1);
    // Every attribute is recorded, "id" too; the control read its bag.
    EXPECT_EQ(Recorded(*probe, "caption"), "hello");
    EXPECT_EQ(Recorded(*probe, "id"), "p");
    EXPECT_EQ(control->text, c.text);
    // A control property without a row is not applied by dispatch.
    EXPECT_EQ(control->backColor, 0x002050E0u);
}

INSTANTIATE_TEST_SUITE_P(Answers, WrappedDeciding,
                         ::testing::Values(DecidingCase {S_OK, Cy_AxDecidingStep::CreateAxObject, u"hello"},
                                           // "created, but": nothing applied
                                           DecidingCase {S_FALSE, Cy_AxDecidingStep::CreateAxObject, u"start"},
                                           // the attaching decides, and answers 0
                                           DecidingCase {S_FALSE, Cy_AxDecidingStep::AttachObject, u"hello"}));

TEST_F(WrappedCreate, WhileInitialisingWritesAreOnlyRecorded)
{
    Build("");
    Cy_ObjectPtrT<Cy_WrappedProbe> probe(new Cy_WrappedProbe);
    ASSERT_TRUE(probe->IsInit());
    const struct {
        const char* name;
        const char* text;
        const char* recorded;
    } cases[] = {
        {"caption", "later", "later"},   // a row whose setter needs the control
        {"BackColor", "7", "7"},         // a name of no row
        {"Text", "mine", "<none>"},      // a row that takes it at once
    };
    for (const auto& c : cases) {
        EXPECT_EQ(probe->SetProperty(Cy_XString(c.name), Cy_Variant(Cy_XString(c.text))), 0) << c.name;
        EXPECT_EQ(Recorded(*probe, c.name), c.recorded) << c.name;
    }
    EXPECT_STREQ(probe->m_strOwnText.GetString(), "mine");
    // A second write of a name replaces its text.
    EXPECT_EQ(probe->SetProperty(Cy_XString("caption"), Cy_Variant(Cy_XString("last"))), 0);
    EXPECT_EQ(Recorded(*probe, "caption"), "last");
}

TEST_F(WrappedCreate, NoCanvasNoClassOrNoControl)
{
    Build(R"(<WrappedProbe id="p" left="10" top="10" width="100" height="60"/>)");
    Cy_ObjectPtrT<Cy_WrappedProbe> bare(new Cy_WrappedProbe);
    bare->m_strProgId = Cy_XString(Cy_WrappedProbe::kWindowlessClassId);
    EXPECT_EQ(bare->CreateWrappedControl(), 1);
    EXPECT_EQ(bare->m_bCreated, 0);

    Cy_WrappedProbe* probe = Probe("p");
    ASSERT_NE(probe, nullptr);
    ASSERT_EQ(probe->ClearAxObject(), 0);
    probe->m_strProgId = Cy_XString();
    EXPECT_EQ(probe->CreateWrappedControl(), 0);
    EXPECT_EQ(probe->m_bCreated, 0);
    // A class id no control is registered under: -1, and the component
    // stays without a control.
    probe->m_strProgId = Cy_XString("{A70000EE-1111-2222-3333-444455556666}");
    EXPECT_EQ(probe->CreateWrappedControl(), -1);
    EXPECT_EQ(probe->m_bCreated, 0);
    EXPECT_EQ(ControlOf(probe), nullptr);
    // Back to the control's class: made again, with the stock values.
    probe->m_strProgId = Cy_XString(Cy_WrappedProbe::kWindowlessClassId);
    ASSERT_EQ(probe->CreateWrappedControl(), 0);
    ax_test::AxSiteControl* control = ControlOf(probe);
    ASSERT_NE(control, nullptr);
    bool enabled = false;
    bool face = false;
    for (const ax_test::InvokeRecord& record : control->log) {
        enabled = enabled || (record.id == -514 && record.flags == DISPATCH_PROPERTYPUT);
        face = face || (record.id == -501 && record.flags == DISPATCH_PROPERTYPUT);
    }
    EXPECT_TRUE(enabled && face);
}

// A form made while no control class is registered under the probe's
// class id: the component loads, stays without a control, and its own
// rows that need one answer -1; no error is reported.
TEST_F(WrappedCreate, WithoutTheControlTheComponentIsInert)
{
    Cy_WrappedProbe::s_classIdText = "{A70000EE-1111-2222-3333-444455556666}";
    Build(R"(<WrappedProbe id="p" left="10" top="10" width="100" height="60" caption="x"/>)");
    Cy_WrappedProbe* probe = Probe("p");
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->m_bCreated, 0);
    EXPECT_FALSE(probe->IsInit());
    Cy_Variant value;
    EXPECT_EQ(probe->GetProperty(Cy_XString("caption"), value), -1);
    EXPECT_EQ(probe->SetProperty(Cy_XString("caption"), Cy_Variant(Cy_XString("y"))), -1);
    EXPECT_TRUE(Global().errors.empty());
}

// OnDestroy takes the class information, the control, the argument list,
// the site and the control's window down before the component's own.
TEST_F(WrappedCreate, OnDestroyTakesTheControlAndTheClassDown)
{
    Build(kCaptioned);
    Cy_WrappedProbe* probe = Probe("p");
    ASSERT_NE(probe, nullptr);
    ASSERT_EQ(probe->m_bCreated, 1);
    ASSERT_TRUE(probe->m_arAxEvent);
    Cy_ObjectPtr keep(probe);
    probe->OnDestroy();
    EXPECT_EQ(probe->m_bCreated, 0);
    EXPECT_EQ(probe->m_pAxDispatch, nullptr);
    EXPECT_EQ(probe->m_pContainer, nullptr);
    EXPECT_FALSE(probe->m_pArgList || probe->m_arAxEvent || probe->m_mapInstProp || probe->m_pPropRows);
    EXPECT_EQ(ControlOf(probe), nullptr);
    EXPECT_EQ(probe->IsHandledEvent(ax_test::kClickedId, Cy_XString("Clicked")), 0);
}

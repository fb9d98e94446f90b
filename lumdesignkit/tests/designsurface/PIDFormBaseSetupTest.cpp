// The design surface's set-up, settings, loading, queries and teardown on
// the real engine and components in design mode, through the test host.
#include "lumbase/text/Cy_Buffer.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumdesignkit/designsurface/Cy_LayoutControl.h"
#include "lumdesignkit/designsurface/Cy_PIDFormBaseWnd.h"
#include "lumdesignkit/designsurface/Cy_PIDLayout.h"
#include "lumdesignkit/designsurface/Cy_Tracker.h"
#include "lumdesignkit/designsurface/overlays/Cy_GridLayout.h"
#include "platform/window/WinUser.h"
#include "tests/designsurface/TiRecordingSurface.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace PIDFormBaseSetupTest {

// The fixture that most loads here use: it gives three components, btn00 among them, and a form
// rectangle of 400 by 300.
const char* const kSimple = "simple.jfdl";

// Joins the type names in index order with single blanks, so one string comparison checks both
// which layouts the stack holds and their order. An empty stack gives an empty string.
std::string StackNames(Cy_LayoutControl* stack)
{
    std::string names;
    for (int i = 0; i < stack->CountLayout(); ++i)
        names += std::string(i ? " " : "") + stack->GetLayout(i)->GetTypeName();
    return names;
}

// Each refused row spoils exactly one argument and keeps the others valid, so a 0 can only come
// from that argument. The last row passes -1 for both c and d and still expects 1: these two have
// no lower limit at zero.
TEST(PIDFormBaseSetup, InitRefusesOnlyANullParentAndNegativeXYAB)
{
    struct Row {
        bool parent;
        int x, y, a, b, c, d;
        int expected;
    };
    const Row rows[] = {
        {false, 0, 0, 30, 30, 340, 260, 0},
        {true, -1, 0, 30, 30, 340, 260, 0},
        {true, 0, -1, 30, 30, 340, 260, 0},
        {true, 0, 0, -1, 30, 340, 260, 0},
        {true, 0, 0, 30, -1, 340, 260, 0},
        {true, 0, 0, 30, 30, -1, -1, 1},
    };
    for (const Row& row : rows) {
        // A new scene for each row keeps an earlier Init from affecting the next result.
        TiSurfaceScene scene;
        TiRecordingSurface* surface = scene.MakeSurface();
        HWND parent = row.parent ? scene.m_parent.Handle() : nullptr;
        EXPECT_EQ(surface->Init(parent, CY_PIDLAYOUT_RULER, row.x, row.y, 640, 480, row.a, row.b, row.c, row.d),
                  row.expected)
            << row.x << " " << row.y << " " << row.a << " " << row.b << " " << row.c;
    }
}

TEST(PIDFormBaseSetup, InitBuildsStackWindowInstanceAndRegistration)
{
    TiSurfaceScene scene;
    ASSERT_EQ(scene.InitSurface(640, 480), 1);
    TiRecordingSurface* surface = scene.Surface();
    EXPECT_EQ(StackNames(surface->GetLayoutControl()),
              "GridLayout TabOrderLayout ResizeLayout BindLayout InvCompLayout StepLayout SubEditLayout "
              "InplaceEditorLayout PIDLayout PIDLayout RulerLayout");
    Cy_LayoutControl* stack = surface->GetLayoutControl();
    // Entries 8 and 9 both answer "PIDLayout", so the name string cannot tell them apart. Their
    // addresses do: transform comes first, graphic path second. The reinterpret_cast does not
    // adjust the pointer, so the comparison holds only while the Cy_PIDLayout part sits at the
    // very start of those objects.
    EXPECT_EQ(stack->GetLayout(8), static_cast<Cy_PIDLayout*>(
                                       reinterpret_cast<Cy_PIDLayout*>(surface->GetTransformLayoutPtr())));
    EXPECT_EQ(stack->GetLayout(9), reinterpret_cast<Cy_PIDLayout*>(surface->GetGraphicpathLayoutPtr()));
    EXPECT_EQ(stack->GetFocus(), nullptr);

    // A visible child of the parent at the base rectangle.
    const HWND window = scene.Window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(GetParent(window), scene.m_parent.Handle());
    EXPECT_TRUE(IsWindowVisible(window));
    // Masked before comparing, so other style bits may be set too, but both bits of the mask have
    // to be present.
    EXPECT_EQ(GetWindowLongW(window, GWL_STYLE) & 0x50000000, 0x50000000);
    RECT client{};
    // A client rectangle starts at (0, 0), so its right and bottom are the width and height passed
    // to InitSurface.
    ASSERT_TRUE(GetClientRect(window, &client));
    EXPECT_EQ(client.right, 640);
    EXPECT_EQ(client.bottom, 480);
    EXPECT_EQ(surface->GetBaseRect(), Cy_Rect(0, 0, 640, 480));

    // The form starts right of and below the rulers.
    EXPECT_EQ(surface->GetZeroPos(), Cy_Point(25, 25));
    EXPECT_EQ(surface->GetFormBaseWnd()->GetZeroPos(), Cy_Point(25, 25));
    EXPECT_EQ(surface->GetRootCanvas()->GetRootCanvasOffset(), Cy_Point(25, 25));
    // Without rulers the origin moves from (25, 25) to (10, 10). The root canvas offset has to
    // move in the same call, since it is read right after with no messages pumped in between.
    surface->ShowRuler(0);
    EXPECT_EQ(surface->GetZeroPos(), Cy_Point(10, 10));
    EXPECT_EQ(surface->GetRootCanvas()->GetRootCanvasOffset(), Cy_Point(10, 10));

    // The window handle is the key of this registration; TeardownUnregistersAndReleases looks the
    // same key up after Destroy and expects null.
    EXPECT_EQ(scene.Global()->FindBaseForm(window), surface);
    ASSERT_NE(surface->GetFormInstance(), nullptr);
    EXPECT_STREQ(surface->GetFormInstance()->GetClassObjectBase()->GetClassName(), "Form");
    EXPECT_EQ(surface->GetClassObjectBase(), surface->GetFormInstance()->GetClassObjectBase());

    // Seeded with 7 so that the zeros below prove GetNCSize wrote all four values and did not just
    // leave them alone.
    int l = 7, t = 7, r = 7, b = 7;
    EXPECT_EQ(surface->GetNCSize(l, t, r, b), 1);
    EXPECT_EQ(std::vector<int>({l, t, r, b}), std::vector<int>({0, 0, 0, 0}));
    EXPECT_EQ(surface->GetCSSObjTypeCode(), 3u);
    // The type test exists by type code and by name; both forms have to accept the same three base
    // types.
    EXPECT_TRUE(surface->IsInstanceOf(Cy_FormBase::_TypeCode()));
    EXPECT_TRUE(surface->IsInstanceOf(Cy_Component::_TypeCode()));
    EXPECT_TRUE(surface->IsInstanceOf(Cy_VisualObject::_TypeCode()));
    EXPECT_TRUE(surface->IsInstanceOf("FormBase"));
    EXPECT_TRUE(surface->IsInstanceOf("Component"));
    EXPECT_TRUE(surface->IsInstanceOf("VisualObject"));
    EXPECT_EQ(surface->Count("LoadMFCResourceImage 19906"), 1u);
    EXPECT_EQ(Cy_PIDFormBase::GetNumberStrip(), scene.m_strip.Image());
    // A second Init changes nothing: the surface is built once.
    EXPECT_EQ(surface->Count("LoadMFCResourceImage"), 1u);
}

TEST(PIDFormBaseSetup, SettingsDefaultsAndLimits)
{
    TiSurfaceScene scene;
    ASSERT_EQ(scene.InitSurface(), 1);
    TiRecordingSurface* surface = scene.Surface();
    EXPECT_EQ(surface->GetFormAreaSize(), Cy_Size(12800, 12800));
    // The sides are handled separately: the negative width is not stored and still reads 12800,
    // while the height takes 5000.
    surface->SetFormAreaSize(-1, 5000);
    EXPECT_EQ(surface->GetFormAreaSize(), Cy_Size(12800, 5000));
    EXPECT_EQ(surface->GetGridUnit(), Cy_Size(8, 8));
    // Both 0 and 1 come back as 2, the smallest grid step on either axis.
    surface->SetGridUnit(0, 1);
    EXPECT_EQ(surface->GetGridUnit(), Cy_Size(2, 2));
    EXPECT_EQ(surface->GetKeyMoveAmount(), 8);
    // The key step has the same lower limit, so 1 becomes 2. The 3 below is kept as given: it is
    // neither rounded to an even number nor tied to the grid unit.
    surface->SetKeyMoveAmount(1);
    EXPECT_EQ(surface->GetKeyMoveAmount(), 2);
    surface->SetKeyMoveAmount(3);
    EXPECT_EQ(surface->GetKeyMoveAmount(), 3);
    EXPECT_EQ(surface->GetZoomFactor(), 1.0);

    EXPECT_EQ(surface->GetBackgroundBrush().GetColor(), Cy_Colorref(225, 225, 225));
    EXPECT_EQ(surface->GetGhostBrush().GetColor(), Cy_Colorref(252, 176, 64));
    EXPECT_EQ(surface->GetGhostPen().GetColor(), Cy_Colorref(158, 11, 15));
    EXPECT_EQ(surface->GetGhostPen().GetStyle(), CY_PS_DOT);
    EXPECT_EQ(surface->GetResizePen().GetColor(), Cy_Colorref(5, 5, 5));
    EXPECT_EQ(surface->GetResizePen().GetWidth(), 2);

    Cy_XString id("MyComp");
    surface->SetCompositeCompForm(1, id);
    EXPECT_EQ(surface->IsCompositeCompForm(), 1);
    EXPECT_STREQ(surface->GetCompositeCompFormID().GetString(), "MyComp");
    Cy_XString other("x");
    // Switching the flag off ignores the id that comes with it and drops the stored one: neither
    // "x" nor "MyComp" remains.
    surface->SetCompositeCompForm(0, other);
    EXPECT_EQ(surface->IsCompositeCompForm(), 0);
    EXPECT_TRUE(surface->GetCompositeCompFormID().IsEmpty());
}

// The steps build on each other: refused loads must leave the surface empty, a successful one
// blocks the next, and ClearFDL opens it again. Mind the return values: LoadFDL gives 1 for
// success and 0 for refusal, while ReloadFDL2 gives 0 for success and -1 for refusal, and ClearFDL
// gives 0 for success.
TEST(PIDFormBaseSetup, LoadingAcceptsOnlyOneFormDefinitionAtATime)
{
    TiSurfaceScene scene;
    ASSERT_EQ(scene.InitSurface(), 1);
    TiRecordingSurface* surface = scene.Surface();
    // Root "FDL" without "Form", and malformed XML, are refused.
    EXPECT_EQ(scene.Load("<FDL version=\"1.3\"><Other/></FDL>"), 0);
    Cy_Buffer broken;
    // The 18 bytes are the whole text without its terminating zero; both elements are left open,
    // which makes the XML malformed.
    ASSERT_TRUE(broken.Append(reinterpret_cast<const unsigned char*>("<FDL><Form id=\"a\">"), 18));
    EXPECT_EQ(surface->LoadFDL(broken), 0);
    Cy_XString missing("/nonexistent/form.jfdl");
    EXPECT_EQ(surface->LoadFDL(missing), 0);
    EXPECT_EQ(surface->GetComponentObjectCount(), 0);

    // The root's name in any letter case.
    std::string lower = TiSurfaceScene::Fixture(kSimple);
    // Only the root's tags change, the first opening and the last closing one, each to a text of
    // equal length. If the fixture had no such tag, replace would throw on the npos position.
    lower.replace(lower.find("<FDL"), 4, "<fdl");
    lower.replace(lower.rfind("</FDL>"), 6, "</fdl>");
    ASSERT_EQ(scene.Load(lower), 1);
    EXPECT_EQ(surface->GetComponentObjectCount(), 3);
    // A component must have got its canvas too, not just an entry in the component list.
    EXPECT_NE(CyObjectAs<Cy_Canvas>(surface->GetComponentObject(Cy_XString("btn00"))->GetCanvas()), nullptr);

    // After a load the form is selected, and the form instance stands
    // where the surface does.
    ASSERT_EQ(surface->GetTrackerCount(), 1);
    EXPECT_EQ(surface->GetTracker(0)->GetTrackerType(), Cy_Tracker::kForm);
    EXPECT_EQ(surface->GetTracker(0)->GetComponent(), nullptr);
    // Three places keep the form's rectangle, namely the form instance, the surface and the grid
    // layout, and they must agree after a load.
    EXPECT_EQ(Cy_PIDFormBase::GetRect(surface->GetFormInstance()), Cy_PIDFormBase::GetRect(surface));
    EXPECT_EQ(Cy_PIDFormBase::GetRect(surface), Cy_Rect(0, 0, 400, 300));
    EXPECT_EQ(surface->GetGridLayoutPtr()->GetFormRect(), Cy_Rect(0, 0, 400, 300));

    // A second load is refused and changes nothing.
    EXPECT_EQ(scene.Load(TiSurfaceScene::Fixture("everything.jfdl")), 0);
    EXPECT_EQ(surface->GetComponentObjectCount(), 3);
    // div00 belongs to the refused definition, so its absence shows that the three components
    // counted are still the first form's.
    EXPECT_EQ(surface->GetComponentObject(Cy_XString("div00")), nullptr);

    // ReloadFDL2 takes a form definition over what is there.
    auto other = TiSurfaceScene::Document("<X/>");
    EXPECT_EQ(surface->ReloadFDL2(other.Get()), -1);
    EXPECT_EQ(surface->ReloadFDL2(nullptr), -1);
    auto again = TiSurfaceScene::Document(TiSurfaceScene::Fixture(kSimple));
    EXPECT_EQ(surface->ReloadFDL2(again.Get()), 0);
    // Three and not six: the reload replaces the components instead of adding to them.
    EXPECT_EQ(surface->GetComponentObjectCount(), 3);

    // Emptied, it loads again.
    EXPECT_EQ(surface->ClearFDL(), 0);
    EXPECT_EQ(surface->GetComponentObjectCount(), 0);
    // Clearing has to take the canvases off the root canvas as well as empty the component list.
    EXPECT_EQ(surface->GetRootCanvas()->GetChildCount(), 0);
    EXPECT_EQ(scene.Load(TiSurfaceScene::Fixture("everything.jfdl")), 1);
    EXPECT_NE(surface->GetComponentObject(Cy_XString("div00")), nullptr);
}

// The definition is the good fixture both times and only the URL differs, so the refusal comes
// from building the form, not from its XML. A refused form leaves no components and no marks, not
// even the form's own.
TEST(PIDFormBaseSetup, AFormTheEngineDoesNotBuildIsRefused)
{
    TiSurfaceScene scene;
    ASSERT_EQ(scene.InitSurface(), 1);
    TiRecordingSurface* surface = scene.Surface();
    // The engine takes a definition only from a full URL.
    surface->SetUrl(Cy_XString("relative/simple.jfdl"));
    EXPECT_EQ(scene.Load(TiSurfaceScene::Fixture(kSimple)), 0);
    EXPECT_EQ(surface->GetComponentObjectCount(), 0);
    EXPECT_EQ(surface->GetTrackerCount(), 0);
    const std::string error = surface->GetLoadError().GetString();
    EXPECT_NE(error.find("1856"), std::string::npos) << error;

    surface->SetUrl(Cy_XString("file:///tmp/design/simple.jfdl"));
    EXPECT_EQ(scene.Load(TiSurfaceScene::Fixture(kSimple)), 1);
    EXPECT_EQ(surface->GetComponentObjectCount(), 3);
    // A successful load also empties the error text left by the failed one.
    EXPECT_TRUE(surface->GetLoadError().IsEmpty());
}

TEST(PIDFormBaseSetup, LoadFromAFileAndABuffer)
{
    TiSurfaceScene scene;
    ASSERT_EQ(scene.InitSurface(), 1);
    Cy_XString path(LUM_DESIGNKIT_FIXTURES "/forms/simple.jfdl");
    EXPECT_EQ(scene.Surface()->LoadFDL(path), 1);
    EXPECT_EQ(scene.Surface()->GetComponentObjectCount(), 3);
    EXPECT_EQ(scene.Surface()->ClearFDL(), 0);
    const std::string text = TiSurfaceScene::Fixture(kSimple);
    Cy_Buffer buffer;
    ASSERT_TRUE(buffer.Append(reinterpret_cast<const unsigned char*>(text.data()), int(text.size())));
    EXPECT_EQ(scene.Surface()->LoadFDL(buffer), 1);
    // The same buffer has just loaded, so this refusal is due to the form already being there.
    EXPECT_EQ(scene.Surface()->LoadFDL(buffer), 0);
}

TEST(PIDFormBaseSetup, QueriesOfTypeVariablesAndBackground)
{
    TiSurfaceScene scene;
    ASSERT_EQ(scene.InitSurface(), 1);
    ASSERT_EQ(scene.Load(TiSurfaceScene::Fixture(kSimple)), 1);
    TiRecordingSurface* surface = scene.Surface();
    EXPECT_EQ(Cy_PIDFormBase::IsPIDFormBase(surface), 1);
    // The answer follows the type name the surface reports: the same object is accepted as
    // "QdForm" and rejected as "CtseFormBase".
    surface->m_typeName = "QdForm";
    EXPECT_EQ(Cy_PIDFormBase::IsPIDFormBase(surface), 1);
    surface->m_typeName = "CtseFormBase";
    EXPECT_EQ(Cy_PIDFormBase::IsPIDFormBase(surface), 0);
    surface->m_typeName = "PIDFormBase";
    EXPECT_EQ(Cy_PIDFormBase::IsPIDFormBase(surface->GetComponentObject(Cy_XString("btn00"))), 0);
    EXPECT_EQ(Cy_PIDFormBase::IsPIDFormBase(nullptr), 0);
    Cy_ObjectPtrT<TiRecordingSurface> child(new TiRecordingSurface());
    child->SetParentObject(surface);
    // A surface that has a parent object does not count.
    EXPECT_EQ(Cy_PIDFormBase::IsPIDFormBase(child.Get()), 0);
    // Unlinked before the smart pointer gives up the child at the end of the test.
    child->SetParentObject(nullptr);

    Cy_XString background("URL('bg.png')");
    surface->m_log.clear();
    EXPECT_EQ(surface->SetWidgetBackground(background), 0);
    EXPECT_EQ(surface->IsSetWidgetBackground(), 1);
    ASSERT_NE(surface->GetWidgetBackground(), nullptr);
    EXPECT_EQ(surface->Count("Redraw 4"), 1u);
    Cy_BackGround* value = surface->GetWidgetBackground();
    surface->m_log.clear();
    // With redraw-all off, the unset below must neither ask for the client rectangle nor redraw.
    surface->SetRedrawAllComp(0);
    EXPECT_EQ(surface->UnSetWidgetBackground(), 0);
    EXPECT_EQ(surface->IsSetWidgetBackground(), 0);
    // Unsetting clears only the flag; the background object stays the same one, so callers must
    // ask IsSetWidgetBackground and not test the pointer for null.
    EXPECT_EQ(surface->GetWidgetBackground(), value);
    EXPECT_EQ(surface->Count("GetHandledWndClientRect"), 0u);
    EXPECT_EQ(surface->Count("Redraw"), 0u);
    EXPECT_EQ(surface->GetRedrawAllComp(), 0);
}

TEST(PIDFormBaseSetup, AVariableTheFormLacksIsTheApplicationsOwn)
{
    TiSurfaceScene scene;
    ASSERT_EQ(scene.InitSurface(), 1);
    Cy_ApplicationObject* application = scene.Global()->GetApplication();
    ASSERT_NE(application, nullptr);
    const Cy_Variant seven{Cy_XString("seven")};
    ASSERT_GE(application->AddVariable(Cy_XString("appOnly"), seven, 0), 0);
    Cy_Variant out;
    EXPECT_GE(scene.Surface()->GetVariable(Cy_XString("appOnly"), out, 0), 0);
    EXPECT_STREQ(out.Deref().ToString().GetString(), "seven");
    // A name that neither the form nor the application knows gives a negative result; zero and
    // above mean found.
    EXPECT_LT(scene.Surface()->GetVariable(Cy_XString("nowhere"), out, 0), 0);
}

// Init without a platform global answers 0 and keeps the surface's count:
// the host's release is the one that frees it (ASan tells a second one).
TEST(PIDFormBaseSetup, FailedInitLeavesTheHostsReference)
{
    TiSurfaceScene scene;
    Cy_ObjectPtrT<TiRecordingSurface> surface(new TiRecordingSurface());
    // AddRef returns the raised count, so one less is the count before the call; the Release below
    // restores it. The same probe after Init must give the same number.
    const int32_t held = surface->AddRef() - 1;
    surface->Release();
    EXPECT_EQ(surface->Init(scene.m_parent.Handle(), CY_PIDLAYOUT_RULER, 0, 0, 200, 100, 30, 30, 340, 260), 0);
    EXPECT_EQ(surface->AddRef() - 1, held);
    surface->Release();
    EXPECT_EQ(surface->GetRootCanvas(), nullptr);
    // Destroy must also cope with a surface whose Init failed and that has no root canvas.
    surface->Destroy();
}

TEST(PIDFormBaseSetup, TeardownUnregistersAndReleases)
{
    TiSurfaceScene scene;
    ASSERT_EQ(scene.InitSurface(), 1);
    ASSERT_EQ(scene.Load(TiSurfaceScene::Fixture(kSimple)), 1);
    TiRecordingSurface* surface = scene.Surface();
    const HWND window = scene.Window();
    // A reference of the test's own keeps the stack alive after the surface lets go of it, so that
    // its layout count can still be read below.
    Cy_ObjectPtrT<Cy_LayoutControl> stack(surface->GetLayoutControl());
    // Destroy empties the surface but does not free it: the calls below still go through the same
    // pointer.
    surface->Destroy();
    EXPECT_EQ(scene.Global()->FindBaseForm(window), nullptr);
    EXPECT_EQ(surface->GetLayoutControl(), nullptr);
    EXPECT_EQ(stack->CountLayout(), 0);
    EXPECT_EQ(surface->GetFormInstance(), nullptr);
    EXPECT_EQ(surface->GetGridLayoutPtr(), nullptr);
}

// Each pass destroys a surface with its form still loaded, without ClearFDL first, and then sets
// up another in the same scene. Anything left over that blocks a later Init or load fails the
// assertions.
TEST(PIDFormBaseSetup, ManyCyclesLeaveNothingBehind)
{
    TiSurfaceScene scene;
    const std::string text = TiSurfaceScene::Fixture(kSimple);
    for (int i = 0; i < 200; ++i) {
        ASSERT_EQ(scene.InitSurface(320, 240), 1);
        ASSERT_EQ(scene.Load(text), 1);
        scene.Surface()->Destroy();
    }
}

}  // namespace PIDFormBaseSetupTest

// The surface's own bodies of its 64 hooks, in slot order: what each
// answers when the host does not override it (the recording host is passed
// over by calling the surface's own body).
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumdesignkit/designsurface/Cy_Tracker.h"
#include "tests/designsurface/TiAbcSurface.h"

#include <gtest/gtest.h>

#include <functional>

namespace PIDFormBaseHooksTest {

using Base = Cy_PIDFormBase;

// One row of the table below: a hook to run and the answer it must give. The loop runs the rows in
// the order they are written, not by slot, so a row's place in the table matters when its hook
// changes state that a later row reads.
struct HookRow {
    // Used only in the failure message, together with the name; nothing sorts, indexes or checks
    // by it, so a wrong number here would still pass.
    int slot;
    const char* name;
    // Each row calls through the qualified form s.Base::Hook(...), which turns off virtual
    // dispatch. Written as plain s.Hook(...), a virtual call would land in the recording host's
    // override and the row would test the host instead of the surface.
    std::function<long(Base&, Cy_Painter&)> call;
    // All answers are compared as long. Where a hook returns a pointer, the row compares it with
    // nullptr first, so 0 means a null result: CopyCreateComponent with two nulls and
    // LoadMFCResourceImage(19906) are both expected to give null.
    long expected;
};

// Void hooks answer 0 here: they must only run.
template <class F>
std::function<long(Base&, Cy_Painter&)> Void(F f)
{
    // f is captured by value because the returned function outlives this call's parameter; a
    // reference would dangle by the time the loop runs the row.
    return [f](Base& s, Cy_Painter& p) {
        f(s, p);
        // The L suffix makes the lambda return long, as the row's call type does. Since the result
        // is fixed, the comparison with 0 holds whatever the hook did; such a row shows only that
        // the call returns.
        return 0L;
    };
}

// Adds nothing to the base fixture except a suite name of its own; the inherited SetUp has the
// surface ready before the test body starts.
struct PIDHooks : TiAbcSurface {};

// All rows share one surface, so they are not independent. Rows 46 and 47 expect the focus on the
// form (0 and 1), which holds only while row 45 has not run yet. Many rows pass the surface itself
// as the object argument, which gives the hook a real, non-null object without loading a form.
TEST_F(PIDHooks, EveryHookBodyAnswersAsTheSurfaceDefines)
{
    // Held for the whole test, since every row receives this same painter by reference, including
    // those that ignore it.
    Cy_ObjectPtrT<Cy_Painter> painter(new Cy_Painter());
    // The drawing rows, slots 2 to 8, need a bitmap behind the painter. ASSERT ends the test here
    // if it cannot be made, before any of them runs.
    ASSERT_EQ(painter->GetWindowImageBitmap().Init(640, 480), 1);
    // Passed to the hooks of rows 53 and 54, which capture it by reference. Its contents are not
    // checked afterwards; row 53 looks only at the returned 0.
    Cy_Rect rect;
    // Fills every string argument in the table, whether the hook takes one (slot 13) or four (slot
    // 37). Rows 50 and 51 expect the sizes 100 and 40 for this same "x". The lambdas hold it by
    // reference, so it has to outlive the table.
    const Cy_XString text("x");
    const std::vector<HookRow> rows = {
        {2, "OnDrawBase", [](Base& s, Cy_Painter& p) { return s.Base::OnDrawBase(p); }, 0},
        {3, "OnDrawLayoutBack", [](Base& s, Cy_Painter& p) { return s.Base::OnDrawLayoutBack(p, 0); }, 0},
        {4, "OnDrawLayout", [](Base& s, Cy_Painter& p) { return s.Base::OnDrawLayout(p, 0); }, 0},
        {5, "OnDrawLayoutFront", [](Base& s, Cy_Painter& p) { return s.Base::OnDrawLayoutFront(p, 1); }, 0},
        {6, "OnDrawTracker", [](Base& s, Cy_Painter& p) { return s.Base::OnDrawTracker(p); }, 0},
        {7, "OnDrawTabOrderView", [](Base& s, Cy_Painter& p) { return s.Base::OnDrawTabOrderView(p); }, 0},
        {8, "OnDrawMouseTracker", [](Base& s, Cy_Painter& p) { return s.Base::OnDrawMouseTracker(p); }, 0},
        {9, "OnChangeCursor", [](Base& s, Cy_Painter&) { return s.Base::OnChangeCursor(CYPIDCURSOR_TRACKER); }, 0},
        {10, "OnUpdateSelection", [](Base& s, Cy_Painter&) { return s.Base::OnUpdateSelection(); }, 0},
        {11, "OnUpdateInvSelection", [](Base& s, Cy_Painter&) { return s.Base::OnUpdateInvSelection(); }, 0},
        {12, "OnUpdateProperty",
         [&](Base& s, Cy_Painter&) { return s.Base::OnUpdateProperty(text, text); }, 0},
        {13, "OnUpdateInvProperty", [&](Base& s, Cy_Painter&) { return s.Base::OnUpdateInvProperty(text); }, 0},
        {14, "OnCreatedComponent", [](Base& s, Cy_Painter&) { return s.Base::OnCreatedComponent(&s, nullptr); }, 0},
        {15, "OnDeletedComponent", [](Base& s, Cy_Painter&) { return s.Base::OnDeletedComponent(&s); }, 0},
        {16, "OnDblClkdComponent", [](Base& s, Cy_Painter&) { return s.Base::OnDblClkdComponent(&s); }, 0},
        {17, "OnCreatedInvObject", [](Base& s, Cy_Painter&) { return s.Base::OnCreatedInvObject(&s, nullptr); }, 0},
        {18, "OnDeletedInvObject", [](Base& s, Cy_Painter&) { return s.Base::OnDeletedInvObject(&s); }, 0},
        {19, "OnDblClkdInvObject", [](Base& s, Cy_Painter&) { return s.Base::OnDblClkdInvObject(&s); }, 0},
        {20, "OnKeyDown", [](Base& s, Cy_Painter&) { return s.Base::OnKeyDown(65u); }, 0},
        {21, "OnKeyUp", [](Base& s, Cy_Painter&) { return s.Base::OnKeyUp(65u); }, 0},
        {22, "IsKeyPressed", [](Base& s, Cy_Painter&) { return long(s.Base::IsKeyPressed(16)); }, 0},
        {23, "OnMouseWheel",
         [](Base& s, Cy_Painter&) { return s.Base::OnMouseWheel(0u, short(120), Cy_Point(1, 1)); }, 0},
        {24, "OnUndoPoint", [](Base& s, Cy_Painter&) { return s.Base::OnUndoPoint(); }, 0},
        {25, "OnPopupMenu", [](Base& s, Cy_Painter&) { return s.Base::OnPopupMenu(CY_PIDLAYOUT_FORM, 1); }, 0},
        {26, "OnCanceledInsertComp", [](Base& s, Cy_Painter&) { return s.Base::OnCanceledInsertComp(); }, 0},
        {27, "OnCanvasScrollChanged", [](Base& s, Cy_Painter&) { return s.Base::OnCanvasScrollChanged(); }, 0},
        {28, "OnClickedBindInfo", [](Base& s, Cy_Painter&) { return s.Base::OnClickedBindInfo(&s, 1); }, 0},
        {29, "OnZOrderChanged",
         [](Base& s, Cy_Painter&) { return s.Base::OnZOrderChanged(&s, CYPIDORDER_FRONT); }, 0},
        {30, "OnMouseMove", Void([](Base& s, Cy_Painter&) { s.Base::OnMouseMove(Cy_Point(3, 4)); }), 0},
        {31, "OnResetProperty", Void([](Base& s, Cy_Painter&) { s.Base::OnResetProperty(); }), 0},
        {32, "SetSubLayoutChange", Void([](Base& s, Cy_Painter&) { s.Base::SetSubLayoutChange(1); }), 0},
        {33, "CanHandleTracker",
         [](Base& s, Cy_Painter&) { return long(s.Base::CanHandleTracker(nullptr, CYTRCKNODE_BODY)); }, 0},
        {34, "CopyCreateComponent",
         [](Base& s, Cy_Painter&) { return long(s.Base::CopyCreateComponent(nullptr, nullptr) != nullptr); }, 0},
        {35, "CanInsertInto", [](Base& s, Cy_Painter&) { return long(s.Base::CanInsertInto(&s)); }, 0},
        {36, "PtInFormWindow", [](Base& s, Cy_Painter&) { return long(s.Base::PtInFormWindow(Cy_Point(1, 1))); }, 0},
        {37, "SetCompProperty",
         Void([&](Base& s, Cy_Painter&) { s.Base::SetCompProperty(text, text, text, text); }), 0},
        {38, "SetInvContents", Void([&](Base& s, Cy_Painter&) { s.Base::SetInvContents(text, nullptr); }), 0},
        {39, "OnScroll", Void([](Base& s, Cy_Painter&) { s.Base::OnScroll(0, 1u, 2u); }), 0},
        {40, "ForwardSpecialAction",
         [](Base& s, Cy_Painter&) { return long(s.Base::ForwardSpecialAction(CYPIDSPECACT_CTRLTAB)); }, 0},
        {41, "OnDropDataset", [](Base& s, Cy_Painter&) { return long(s.Base::OnDropDataset(&s, &s)); }, 1},
        {42, "HasBoundSimpleBind", [](Base& s, Cy_Painter&) { return long(s.Base::HasBoundSimpleBind(&s)); }, 0},
        {43, "LoadMFCResourceImage",
         [](Base& s, Cy_Painter&) { return long(s.Base::LoadMFCResourceImage(19906) != nullptr); }, 0},
        {44, "SetFocusFormLayout", Void([](Base& s, Cy_Painter&) { s.Base::SetFocusFormLayout(); }), 0},
        {46, "IsFocusInvLayout", [](Base& s, Cy_Painter&) { return long(s.Base::IsFocusInvLayout()); }, 0},
        {47, "IsFocusFormLayout", [](Base& s, Cy_Painter&) { return long(s.Base::IsFocusFormLayout()); }, 1},
        {48, "IsFocusInplaceEditLayout",
         [](Base& s, Cy_Painter&) { return long(s.Base::IsFocusInplaceEditLayout()); }, 0},
        {49, "IsFocusGraphicpathLayout",
         [](Base& s, Cy_Painter&) { return long(s.Base::IsFocusGraphicpathLayout()); }, 0},
        {50, "GetDefaultCompWidth", [&](Base& s, Cy_Painter&) { return long(s.Base::GetDefaultCompWidth(text)); }, 100},
        {51, "GetDefaultCompHeight", [&](Base& s, Cy_Painter&) { return long(s.Base::GetDefaultCompHeight(text)); }, 40},
        {52, "IsCompositeCompForm", [](Base& s, Cy_Painter&) { return long(s.Base::IsCompositeCompForm()); }, 0},
        {53, "GetHandledWndClientRect",
         [&](Base& s, Cy_Painter&) { return long(s.Base::GetHandledWndClientRect(rect)); }, 0},
        {54, "GetInvalidateRect_MouseTracker",
         Void([&](Base& s, Cy_Painter&) { s.Base::GetInvalidateRect_MouseTracker(rect); }), 0},
        {55, "RequestStopAnimation", [](Base& s, Cy_Painter&) { return long(s.Base::RequestStopAnimation()); }, 0},
        {56, "SetAnimationLock", [](Base& s, Cy_Painter&) { return long(s.Base::SetAnimationLock(0)); }, 1},
        {57, "IsGraphicpathComp", [](Base& s, Cy_Painter&) { return long(s.Base::IsGraphicpathComp(&s)); }, 0},
        {58, "GetFixedResize", [](Base& s, Cy_Painter&) { return long(s.Base::GetFixedResize(&s)); }, 0},
        {59, "SetFixedResize", Void([](Base& s, Cy_Painter&) { s.Base::SetFixedResize(&s, 1); }), 0},
        {60, "IsTabPage", [](Base& s, Cy_Painter&) { return long(s.Base::IsTabPage(&s)); }, 0},
        {61, "IsLockMessage", [](Base& s, Cy_Painter&) { return long(s.Base::IsLockMessage(0x201u)); }, 0},
        {62, "OnPopupMiniToolbar",
         [](Base& s, Cy_Painter&) { return long(s.Base::OnPopupMiniToolbar(Cy_Point(1, 2), nullptr)); }, 0},
        {63, "GetLayoutWidth", [](Base& s, Cy_Painter&) { return long(s.Base::GetLayoutWidth(0)); }, 0},
        {64, "GetStepcount", [](Base& s, Cy_Painter&) { return long(s.Base::GetStepcount(0)); }, 0},
        // Last, as it moves the input to the invisible objects.
        {45, "SetFocusInvLayout", Void([](Base& s, Cy_Painter&) { s.Base::SetFocusInvLayout(); }), 0},
    };
    // Drops what the fixture's set-up logged, so that the count of "On" entries after the loop
    // covers only calls made since this point.
    surface->m_log.clear();
    // EXPECT rather than ASSERT, so one wrong answer does not hide the rows after it, and row 45
    // still runs for the focus checks below.
    for (const HookRow& row : rows)
        EXPECT_EQ(row.call(*surface, *painter), row.expected) << row.slot << " " << row.name;
    // Slot 1 (Init) builds the surface: the fixture's set-up ran it.
    EXPECT_EQ(rows.size(), 63u);
    // Asked without the Base:: qualifier, so through the host as ordinary callers would. Row 46
    // got 0 from the same question before slot 45 ran.
    EXPECT_EQ(surface->IsFocusInvLayout(), 1) << "slot 45 focuses the invisible objects";
    // Row 47 read 1 here earlier: the focus has moved away from the form, not merely been added to
    // the invisible objects.
    EXPECT_EQ(surface->IsFocusFormLayout(), 0);
    // The surface's own bodies call no hook of the host.
    EXPECT_EQ(surface->Count("On"), 0u);
    // The landed switches keep their answers.
    surface->SetLockComponents(1);
    // Both switches are set before either is read, so a setter that disturbed the other's value
    // would show. They come after the loop so that no row runs on a locked or read-only surface.
    surface->SetReadOnly(1);
    EXPECT_EQ(surface->GetLockComponents(), 1);
    EXPECT_EQ(surface->GetReadOnly(), 1);
}

}  // namespace PIDFormBaseHooksTest

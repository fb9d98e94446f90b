// The popup component on the headless window layer: its identity and
// script tables, the window it makes and the owner window it chooses,
// opening at a form's zoom, the order of "ondropdown" and "oncloseup"
// around placing and hiding, moving and resizing from script, the modal
// loop of a tracked popup (the focus given back, and what handlers inside
// the loop may let go of), the messages it leaves alone or hands to its
// owner, and the teardown of its window.
#include "lumcore/PlatformLib/Component/Cy_PopupComponent.h"

#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_DropdownEventInfo.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Registry/Cy_InnerClassTable.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "tests/PlatformLib/Window/Cy_WindowTestScene.h"
#include "tests/doubles/Cy_VirtualSlot.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_Variant.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

using namespace cy_window_test;

namespace {

// CallMethod answers this when a method gets too few arguments, as move or resize does with one.
// The cast is needed because 0x8500012b is above the largest int32_t, so the constant is negative.
// kRange below is the answer to a resize with -1 as either extent.
constexpr int32_t kArgCount = static_cast<int32_t>(0x8500012bu);
constexpr int32_t kRange = 0x5000002;

// A native event handler running the test's reaction.
class Probe : public Cy_Object {
public:
    int32_t Handle(const Cy_Object* sender, Cy_Object* info)
    {
        // Counted before the reaction runs, so calls includes the running call and rises even when
        // no reaction is set.
        ++calls;
        // Calling an empty std::function throws, so a probe that is only there to count skips this
        // step.
        if (on)
            on(sender, info);
        return 0;
    }
    // Reactions capture the test's locals by reference, so the event must not fire again once the
    // test body has returned.
    std::function<void(const Cy_Object*, Cy_Object*)> on;
    int calls = 0;
};

// A form that counts as a base form, with a canvas whose zoom the test sets.
class ZoomForm : public Cy_FormBase {
public:
    int IsValidBase() const override { return 1; }
};

// Closes a tracked popup from a scripted step: the loop, blocked waiting
// for input, looks at its window again once a message arrives.

Cy_Rect ScreenRect(Cy_Window* window)
{
    // The third and fourth values are edges, not extents: a window opened at (300, 200) with size
    // 80 by 40 reads back as (300, 200, 380, 240).
    Cy_Rect rect;
    window->GetWindowRect(rect);
    return rect;
}

// Holds a reference to each popup and probe the helpers make, so the plain pointers they hand out
// stay good until TearDown. Popups a test builds with its own pointers are not covered by this
// cleanup.
class Cy_PopupComponentTest : public WindowScene {
protected:
    // Popups are destroyed and released before the probes their events call, and both before the
    // base class takes down the scene the popups were built on.
    void TearDown() override
    {
        for (auto& popup : m_popups) {
            // A popup that a test has already destroyed gets OnDestroy again here, so repeated
            // calls must do nothing; TeardownDestroysTheWindow relies on that.
            popup->OnDestroy();
            // This serves parents that outlive the test body, such as the application. A parent
            // held by a test's local pointer is released before TearDown runs, so those tests
            // clear the link themselves.
            popup->SetParentObject(nullptr);
        }
        m_popups.clear();
        m_probes.clear();
        WindowScene::TearDown();
    }

    // A popup of the given size, its canvas made and its creation ended
    // (so it has its window) unless bare is set.
    Cy_PopupComponent* MakePopup(const Cy_Rect& size, Cy_Object* parent = nullptr, Cy_Component* owner = nullptr,
                                 bool bare = false)
    {
        Cy_ObjectPtrT<Cy_PopupComponent> popup(
            static_cast<Cy_PopupComponent*>(Cy_PopupComponent::GetClassObject()->CreateInstanceObject()));
        m_popups.push_back(popup);
        // Set before RunOnCreated below, because the window is made there and takes the owner's
        // window as its own owner at that moment. A later change would not show in GetParentHandle
        // of a window already made.
        popup->ownerComponent = owner;
        // A popup with a parent is not given the global here. With the application as parent it
        // gets it through OnCreate; the zoom test, whose parent is a form, sets it by hand
        // afterwards.
        if (!parent)
            popup->SetPlatformGlobal(m_global);
        (void)popup->OnCreate(parent, nullptr, nullptr, 0);
        // Placed by pixels, as owners place their popups.
        popup->GetPositionValue()->SetValueRect(size);
        popup->positionType->Load(Cy_XString("position"));
        // A bare popup stops here, with neither canvas nor window, so a test can check calls made
        // too early or create a canvas with other flags.
        if (!bare) {
            // The rectangle has to be set by now: the canvas takes its size from it, and the
            // two-coordinate forms of Popup and Move later use that size.
            popup->CreateComponentCanvas(nullptr, nullptr, nullptr);
            (void)popup->RunOnCreated();
        }
        return popup.Get();
    }

    // Adds a new counting handler to the event and returns it. The vector stores pointers to
    // probes, not probes, so earlier results stay valid when it grows.
    Probe* Listen(Cy_EventObject* event)
    {
        m_probes.emplace_back(new Probe);
        event->AddHandler(m_probes.back().Get(), CyEventHandler(&Probe::Handle));
        return m_probes.back().Get();
    }

    // Reads the event as a script would. The first read makes the event object and later reads
    // give the same one, so a test can listen without creating it. The popup keeps the object
    // after the local variant is gone.
    Cy_EventObject* Event(Cy_PopupComponent* popup, const char* name)
    {
        Cy_Variant value;
        EXPECT_EQ(popup->GetProperty(Cy_XString(name), value), 0) << name;
        return static_cast<Cy_EventObject*>(value.ToObject());
    }

    std::vector<Cy_ObjectPtrT<Cy_PopupComponent>> m_popups;
    std::vector<Cy_ObjectPtrT<Probe>> m_probes;
};

// --- identity and tables ----------------------------------------------------------

TEST(Cy_PopupComponentTables, IdentityRowsAndPseudoStates)
{
    // The tables need no scene: this popup has no platform global, no canvas and no window.
    Cy_ObjectPtrT<Cy_PopupComponent> popup(
        static_cast<Cy_PopupComponent*>(Cy_PopupComponent::GetClassObject()->CreateInstanceObject()));
    ASSERT_TRUE(popup);
    EXPECT_STREQ(popup->GetTypeName(), "Cy_PopupComponent");
    EXPECT_EQ(popup->GetClassObjectBase(), Cy_PopupComponent::GetClassObject());
    for (const char* name : {"Cy_PopupComponent", "Component", "VisualObject"})
        EXPECT_EQ(popup->IsInstanceOf(name), 1) << name;
    EXPECT_EQ(popup->IsImmuneToPositionStep(), 1);
    // Both sizes start at 3 by 3, so the zeros expected below prove that the call wrote them.
    Cy_Size leftTop(3, 3), rightBottom(3, 3);
    EXPECT_EQ(popup->GetNonClientSize(leftTop, rightBottom), 1);
    EXPECT_EQ(leftTop, Cy_Size(0, 0));
    EXPECT_EQ(rightBottom, Cy_Size(0, 0));

    const _MAP_OBJPROP_INFO* value = popup->FindObjPropInfo("returnvalue");
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->info.typeCode, 5);
    EXPECT_STREQ(value->info.defaultText, "0");
    EXPECT_EQ(value->info.flags, 0xe4u);
    EXPECT_EQ(value->info.category, 0x8);
    EXPECT_STREQ(value->info.helpText, "returnvale Property");
    for (const char* name : {"ondropdown", "oncloseup"}) {
        const _MAP_OBJPROP_INFO* row = popup->FindObjPropInfo(name);
        ASSERT_NE(row, nullptr) << name;
        EXPECT_EQ(row->info.typeCode, 37);
        EXPECT_EQ(row->info.flags, 0x1080u);
        EXPECT_EQ(row->info.category, 0x6);
        EXPECT_STREQ(row->info.helpText, (std::string(name) + "(obj,e)").c_str());
    }
    // The component's rows stay reachable; the popup's own move and resize
    // replace the component's.
    EXPECT_NE(popup->FindObjPropInfo("visible"), nullptr);
    const _MAP_OBJMETHOD_INFO* move = popup->FindObjMethodInfo("move");
    const _MAP_OBJMETHOD_INFO* resize = popup->FindObjMethodInfo("resize");
    ASSERT_NE(move, nullptr);
    ASSERT_NE(resize, nullptr);
    // The cast gives both sides the common handler type so the member pointers can be compared.
    // Equality shows that the lookup by name finds the popup's row and not the component's row of
    // the same name.
    EXPECT_EQ(move->info.handler.byValue, static_cast<CY_METHOD_HANDLER>(&Cy_PopupComponent::method_move));
    EXPECT_EQ(resize->info.handler.byValue, static_cast<CY_METHOD_HANDLER>(&Cy_PopupComponent::method_resize));
    EXPECT_EQ(resize->info.methodFlag, 0);
    EXPECT_STREQ(move->info.helpText, "move(nLeft,nTop[,nRight,nBottm])");

    // returnvalue answers 0 and leaves the result alone.
    Cy_Variant result(int32_t(7));
    EXPECT_EQ(popup->GetProperty(Cy_XString("returnvalue"), result), 0);
    EXPECT_EQ(result.ToInt32(), 7);

    // One more than the five names looked up below, so adding or removing a row fails here even if
    // those five still match.
    EXPECT_EQ(popup->GetObjPseudoMapCount(), 6);
    const struct {
        const char* name;
        int32_t value;
    } pseudos[] = {{"focused", 12}, {"mouseover", 17}, {"pushed", 15}, {"selected", 14}, {"disabled", 2}};
    for (const auto& p : pseudos) {
        const _MAP_OBJPSEUDO_INFO* row = popup->FindObjPseudoInfo(p.name);
        ASSERT_NE(row, nullptr) << p.name;
        EXPECT_EQ(row->pseudoValue, p.value) << p.name;
        EXPECT_STREQ(row->pseudoText, p.name);
    }
    EXPECT_EQ(popup->FindObjPseudoInfo("enabled"), nullptr);
}

TEST(Cy_PopupComponentTables, EventsAreMadeOnceAndNamed)
{
    Cy_ObjectPtrT<Cy_PopupComponent> popup(new Cy_PopupComponent);
    // The event member is empty until its property is first read.
    EXPECT_FALSE(popup->ondropdown);
    for (const char* name : {"ondropdown", "oncloseup"}) {
        Cy_Variant first, second;
        ASSERT_EQ(popup->GetProperty(Cy_XString(name), first), 0);
        ASSERT_EQ(popup->GetProperty(Cy_XString(name), second), 0);
        ASSERT_NE(first.ToObject(), nullptr) << name;
        // If each read made a new event, handlers added through an earlier read would be lost.
        EXPECT_EQ(first.ToObject(), second.ToObject()) << name;
        EXPECT_STREQ(first.ToObject()->GetName(), name);
    }
    // Reading the other two events must not create this one, because OnDeActivate fires it only
    // when it exists.
    EXPECT_FALSE(popup->ondeactivate);
}

// The popup's own operations come right after the component's last.
TEST(Cy_PopupComponentTables, AddedOperationsFollowTheComponents)
{
    // Compares places in the virtual function table. A virtual function added to the component
    // after this one, or a swap of the popup's two, shifts the numbers and fails the test.
    const std::ptrdiff_t last = CyVirtualSlot(&Cy_Component::onchange_stat_reserved);
    EXPECT_EQ(CyVirtualSlot(&Cy_PopupComponent::GetInnerWindow), last + 1);
    EXPECT_EQ(CyVirtualSlot(&Cy_PopupComponent::OnRecalcNcControls), last + 2);
}

TEST(Cy_PopupComponentTables, EventInfos)
{
    Cy_ObjectPtrT<Cy_DropdownEventInfo> dropdown(
        static_cast<Cy_DropdownEventInfo*>(Cy_DropdownEventInfo::GetClassObject()->CreateInstanceObject()));
    ASSERT_TRUE(dropdown);
    EXPECT_EQ(dropdown->IsInstanceOf(Cy_DropdownEventInfo::_TypeName()), 1);
    EXPECT_EQ(dropdown->IsInstanceOf(Cy_EventInfo::_TypeCode()), 1);
    EXPECT_FALSE(dropdown->dropdownItem);

    Cy_ObjectPtrT<Cy_CloseupEventInfo> closeup(new Cy_CloseupEventInfo);
    EXPECT_STREQ(closeup->GetTypeName(), "CloseupEventInfo");
    EXPECT_EQ(closeup->IsInstanceOf("CloseupEventInfo"), 1);
    EXPECT_EQ(closeup->IsInstanceOf(Cy_EventInfo::_TypeCode()), 1);
    EXPECT_TRUE(closeup->closeupValue.IsEmpty());

    // Only the drop-down info is known to scripts.
    const Cy_InnerClassExports& table = CyPlatformInnerClasses();
    // Stays -1 if the name never turns up. The loop has no break, because each row must also be
    // checked for the close-up name, including rows after the match.
    int found = -1;
    for (int32_t index = 0; index < table.getCount(); ++index) {
        if (std::strcmp(table.getName(index), "DropdownEventInfo") == 0)
            found = index;
        EXPECT_STRNE(table.getName(index), "CloseupEventInfo");
    }
    // Ends the test here when nothing was found, so that -1 is not used as an index below.
    ASSERT_GE(found, 0);
    EXPECT_EQ(table.create(found), Cy_DropdownEventInfo::GetClassObject());
    EXPECT_EQ(table.getStatus(found), 0x11);
    EXPECT_EQ(table.getGroup(found), 2);
}

// --- the window -------------------------------------------------------------------------

TEST_F(Cy_PopupComponentTest, WindowIsMadeHiddenWithTheOwnersWindowAsOwner)
{
    Cy_Window* frame = MakeWindow("frame", 0, 0, 400, 300);
    Cy_ObjectPtr container(new CanvasOwner(frame->GetAttachedCanvas()));
    LogComponent* owner = Component("owner");
    // This link is how the popup finds its owner window: from the owner to the container, and from
    // there to the frame's canvas and window.
    owner->SetParentObject(container.Get());
    Cy_PopupComponent* owned = MakePopup(Cy_Rect(0, 0, 80, 30), nullptr, owner);
    ASSERT_TRUE(owned->innerWindow);
    EXPECT_EQ(owned->GetInnerWindow(), owned->innerWindow.Get());
    EXPECT_EQ(owned->innerWindow->GetParentHandle(), frame->GetWindowHandle());
    EXPECT_EQ(owned->innerWindow->GetAttachedCanvas(), owned->GetComponentCanvas());
    // The popup's canvas is the root of its own window. The tie to the frame is between the
    // windows, not between the canvases.
    EXPECT_EQ(owned->GetComponentCanvas()->GetParent(), nullptr);
    EXPECT_FALSE(IsWindowVisible(owned->innerWindow->GetWindowHandle()));
    // IsPopup tells whether the popup is open, not what kind of component it is, so it is 0 for a
    // window that was made but not shown.
    EXPECT_EQ(owned->IsPopup(), 0);

    // Without an owner, the popup's own parent's window.
    Cy_PopupComponent* child = MakePopup(Cy_Rect(0, 0, 80, 30), container.Get());
    EXPECT_EQ(child->innerWindow->GetParentHandle(), frame->GetWindowHandle());
    // The container is a local and is gone before TearDown runs, so both links to it are cleared
    // while it still exists.
    owner->SetParentObject(nullptr);
    child->SetParentObject(nullptr);
}

TEST_F(Cy_PopupComponentTest, PlatformGlobalComesFromTheApplicationOrTheOwner)
{
    Cy_PopupComponent* hosted = MakePopup(Cy_Rect(0, 0, 10, 10), m_global->GetApplication(), nullptr, true);
    // MakePopup sets no global when a parent is given, so this value can only have come through
    // the application passed to OnCreate.
    EXPECT_EQ(hosted->hostGlobal, m_global);
    EXPECT_EQ(hosted->GetPlatformGlobal(), m_global);

    LogComponent* owner = Component("owner");
    Cy_ObjectPtrT<Cy_PopupComponent> orphan(new Cy_PopupComponent);
    EXPECT_EQ(orphan->GetPlatformGlobal(), nullptr);
    orphan->ownerComponent = owner;
    // The owner is asked at the time of the call: the same popup answered null just above, before
    // it had one.
    EXPECT_EQ(orphan->GetPlatformGlobal(), m_global);
}

// The owner holds its popup, so the popup's link back does not hold the
// owner: once the owner is freed the popup reads no owner and asks
// nothing of it.
TEST_F(Cy_PopupComponentTest, AnOwnerFreedBeforeItsPopupIsForgotten)
{
    // The local pointer is meant to be the sole holder, so that clearing it below really frees the
    // owner.
    Cy_ObjectPtrT<Cy_Component> owner(new Cy_Component);
    owner->SetPlatformGlobal(m_global);
    Cy_ObjectPtrT<Cy_PopupComponent> popup(new Cy_PopupComponent);
    Cy_ObjectPtrT<Cy_PopupComponent> other(new Cy_PopupComponent);
    popup->ownerComponent = owner.Get();
    // A second popup shares the owner, to show that dropping one link leaves the other in working
    // order.
    other->ownerComponent = owner.Get();
    // Still 1 with two popups linked, so neither link counts as a reference. If one did, owner and
    // popup could keep each other alive.
    EXPECT_EQ(owner->GetRefCount(), 1);
    EXPECT_EQ(popup->GetPlatformGlobal(), m_global);
    // One popup unlinks and goes away first; the remaining one must still learn of the owner's
    // end.
    other->ownerComponent = nullptr;
    other = nullptr;

    owner = nullptr;
    EXPECT_EQ(static_cast<Cy_Component*>(popup->ownerComponent), nullptr);
    EXPECT_EQ(popup->GetPlatformGlobal(), nullptr);
}

// Destroying the popup destroys its window after the component; a popup
// let go without OnDestroy takes its window with it all the same.
TEST_F(Cy_PopupComponentTest, TeardownDestroysTheWindow)
{
    Cy_PopupComponent* popup = MakePopup(Cy_Rect(0, 0, 40, 20));
    // The handle is copied first because OnDestroy empties innerWindow.
    const HWND hwnd = popup->innerWindow->GetWindowHandle();
    popup->OnDestroy();
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_FALSE(popup->innerWindow);
    EXPECT_FALSE(popup->dropdownInfo);
    EXPECT_FALSE(popup->closeupInfo);
    EXPECT_FALSE(popup->scalarValue);
    EXPECT_EQ(popup->GetPositionValue(), nullptr);
    // A second call finds the window, infos and position already gone and has to cope with that.
    popup->OnDestroy();

    // Before its creation ends a popup has no window: opening fires,
    // answers 1 and shows nothing; moving does nothing.
    Cy_PopupComponent* bare = MakePopup(Cy_Rect(0, 0, 40, 20), nullptr, nullptr, true);
    Probe* dropdown = Listen(Event(bare, "ondropdown"));
    EXPECT_EQ(bare->Popup(0, 0, 10, 10, nullptr), 1);
    EXPECT_EQ(dropdown->calls, 1);
    EXPECT_EQ(bare->Move(0, 0, 5, 5), 1);
    EXPECT_EQ(bare->GetRect(), Cy_Rect(0, 0, 40, 20));

    // Declared outside the block so that the handle can still be checked after the popup is gone.
    HWND dropped = nullptr;
    {
        // Built by hand, because MakePopup would keep a reference in m_popups and the popup would
        // outlive the block.
        Cy_ObjectPtrT<Cy_PopupComponent> held(new Cy_PopupComponent);
        held->SetPlatformGlobal(m_global);
        held->GetPositionValue()->SetValueRect(Cy_Rect(0, 0, 40, 20));
        held->CreateComponentCanvas(nullptr, nullptr, nullptr);
        (void)held->RunOnCreated();
        dropped = held->innerWindow->GetWindowHandle();
        ASSERT_TRUE(IsWindow(dropped));
    }
    EXPECT_FALSE(IsWindow(dropped));
}

// --- opening ----------------------------------------------------------------------------

TEST_F(Cy_PopupComponentTest, PopupOpensAtTheFormsZoomAndTrackPopupDoesNot)
{
    Cy_ObjectPtrT<ZoomForm> form(new ZoomForm);
    form->canvas = new Cy_ContainerCanvas;
    form->canvas->Create(nullptr, nullptr, nullptr, Cy_Rect(0, 0, 500, 400), 0, 0);
    form->canvas->SetScaleFactor(1.5);
    Cy_PopupComponent* popup = MakePopup(Cy_Rect(0, 0, 100, 40), form.Get());
    popup->SetPlatformGlobal(m_global);

    EXPECT_EQ(popup->Popup(200, 100, 100, 40, nullptr), 1);
    // The size is scaled but the place is not: 100 by 40 at zoom 1.5 is 150 by 60, so from (200,
    // 100) the window ends at (350, 160).
    EXPECT_EQ(ScreenRect(popup->innerWindow), Cy_Rect(200, 100, 350, 160));
    EXPECT_EQ(popup->GetRect(), Cy_Rect(0, 0, 150, 60));
    EXPECT_DOUBLE_EQ(popup->GetComponentCanvas()->GetScaleFactor(), 1.5);
    EXPECT_EQ(popup->IsPopup(), 1);
    EXPECT_TRUE(IsWindowVisible(popup->innerWindow->GetWindowHandle()));
    EXPECT_EQ(popup->shownFlag, 0);
    EXPECT_EQ(popup->ClosePopup(), 1);

    // Closed from the wait itself, outside any dispatched message, the
    // popup still ends the loop tracking it.
    plat::headless::ScriptWhenBlocked([&] {
        // Tracked at the same form, the popup keeps its plain size: 10 + 100 = 110 and 20 + 40 =
        // 60.
        EXPECT_EQ(ScreenRect(popup->innerWindow), Cy_Rect(10, 20, 110, 60));
        EXPECT_EQ(popup->GetRect(), Cy_Rect(0, 0, 100, 40));
        // TrackPopup returns only when its loop ends, so the step has to be registered before that
        // call and has to close the popup itself.
        popup->ClosePopup();
    });
    Cy_Variant ignored;
    EXPECT_EQ(popup->TrackPopup(10, 20, 100, 40, ignored, 0), 1);
    // The popup lets go of the form first; then the form's canvas is destroyed and released,
    // before the local form pointer ends.
    popup->SetParentObject(nullptr);
    form->canvas->Destroy();
    form->canvas.Release();
}

// "ondropdown" fires before anything is placed or shown; "oncloseup" after
// the popup is hidden, with a null value and no item.
TEST_F(Cy_PopupComponentTest, DropdownFiresBeforePlacingAndCloseupAfterHiding)
{
    Cy_PopupComponent* popup = MakePopup(Cy_Rect(0, 0, 60, 30));
    const HWND hwnd = popup->innerWindow->GetWindowHandle();
    Probe* dropdown = Listen(Event(popup, "ondropdown"));
    Probe* closeup = Listen(Event(popup, "oncloseup"));
    dropdown->on = [&](const Cy_Object* sender, Cy_Object* info) {
        EXPECT_EQ(sender, popup);
        EXPECT_EQ(info, popup->dropdownInfo.Get());
        EXPECT_FALSE(IsWindowVisible(hwnd));
        // Popup asks for 80 by 40 below, yet the handler still sees the old 60 by 30, so it can
        // read or change things before the popup is placed.
        EXPECT_EQ(popup->GetRect(), Cy_Rect(0, 0, 60, 30));
        EXPECT_NE(ScreenRect(popup->innerWindow), Cy_Rect(300, 200, 380, 240));
    };
    Cy_Object item;
    // Leftover values are planted on purpose: closing must reset both the item and the 3 before
    // the event fires, or handlers would see the result of an earlier use.
    popup->closeupInfo->closeupItem = &item;
    popup->closeupInfo->closeupValue = Cy_Variant(int32_t(3));
    closeup->on = [&](const Cy_Object*, Cy_Object* info) {
        EXPECT_EQ(info, popup->closeupInfo.Get());
        EXPECT_EQ(popup->IsPopup(), 0);
        EXPECT_FALSE(IsWindowVisible(hwnd));
        EXPECT_TRUE(popup->closeupInfo->closeupValue.IsNull());
        EXPECT_EQ(popup->closeupInfo->closeupItem, nullptr);
    };

    // Closing a popup that is not open fires nothing.
    EXPECT_EQ(popup->ClosePopup(), 1);
    EXPECT_EQ(closeup->calls, 0);

    EXPECT_EQ(popup->Popup(300, 200, 80, 40, nullptr), 1);
    EXPECT_EQ(dropdown->calls, 1);
    EXPECT_EQ(ScreenRect(popup->innerWindow), Cy_Rect(300, 200, 380, 240));
    EXPECT_EQ(popup->ClosePopup(), 1);
    EXPECT_EQ(closeup->calls, 1);
    EXPECT_EQ(popup->ClosePopup(), 1);
    // The second close finds the popup already closed, so the count stays at 1.
    EXPECT_EQ(closeup->calls, 1);
}

TEST_F(Cy_PopupComponentTest, TwoCoordinateFormsUseTheCanvasSize)
{
    Cy_PopupComponent* sized = MakePopup(Cy_Rect(0, 0, 70, 25));
    EXPECT_EQ(sized->Popup(40, 50, nullptr), 1);
    // The missing extents come from the 70 by 25 canvas: 40 + 70 = 110 and 50 + 25 = 75. Move
    // below does the same from (5, 6) and ends at (75, 31).
    EXPECT_EQ(ScreenRect(sized->innerWindow), Cy_Rect(40, 50, 110, 75));
    EXPECT_EQ(sized->Move(5, 6), 1);
    EXPECT_EQ(ScreenRect(sized->innerWindow), Cy_Rect(5, 6, 75, 31));

    // One extent of zero is enough to refuse, even with a height of 25.
    Cy_PopupComponent* empty = MakePopup(Cy_Rect(0, 0, 0, 25));
    Probe* dropdown = Listen(Event(empty, "ondropdown"));
    Cy_Variant ignored;
    EXPECT_EQ(empty->Popup(40, 50, nullptr), 0);
    // No step is registered to close the popup, so this has to return before its loop starts. The
    // refusal also comes before "ondropdown", as the count below shows.
    EXPECT_EQ(empty->TrackPopup(40, 50, ignored, 0), 0);
    EXPECT_EQ(empty->Move(1, 2), 0);
    EXPECT_EQ(dropdown->calls, 0);
    EXPECT_EQ(empty->IsPopup(), 0);
}

// A negative extent makes the position run up to 0; the window, which
// cannot take a negative size, gets none.
TEST_F(Cy_PopupComponentTest, NegativeExtentFlipsThePositionAndEmptiesTheWindow)
{
    Cy_PopupComponent* popup = MakePopup(Cy_Rect(0, 0, 60, 30));
    EXPECT_EQ(popup->Popup(100, 100, -30, 20, nullptr), 1);
    // The width of -30 gives a position from -30 to 0. The window keeps its left edge at 100 and
    // gets width 0, so its right edge is 100 too, while the height of 20 is kept.
    EXPECT_EQ(popup->GetRect(), Cy_Rect(-30, 0, 0, 20));
    EXPECT_EQ(ScreenRect(popup->innerWindow), Cy_Rect(100, 100, 100, 120));
    EXPECT_EQ(popup->Move(10, 10, 40, -15), 1);
    // The same on the other axis: the height of -15 runs from -15 to 0, and the window is 40 wide
    // and has no height.
    EXPECT_EQ(popup->GetRect(), Cy_Rect(0, -15, 40, 0));
    EXPECT_EQ(ScreenRect(popup->innerWindow), Cy_Rect(10, 10, 50, 10));
}

TEST_F(Cy_PopupComponentTest, ScriptMoveAndResize)
{
    Cy_PopupComponent* popup = MakePopup(Cy_Rect(0, 0, 60, 30));
    ASSERT_EQ(popup->Popup(100, 100, 60, 30, nullptr), 1);
    struct Row {
        const char* method;
        std::vector<int32_t> args;
        int32_t code;
        Cy_Rect window;  // afterwards, on the screen
        Cy_Rect position;
    };
    // The rows run in order, each starting where the last one left the popup. Script move takes
    // edges, not extents, and sorts them: 30, 40, 10, 20 becomes (10, 20, 30, 40), so 20 by 20.
    // With two arguments the size stays, and a third is ignored, so 70, 80, 99 ends at (90, 100).
    // Failing calls change nothing. Resize keeps the top left corner: 70 + 45 = 115 and 80 + 35 =
    // 115.
    const Row rows[] = {
        {"move", {30, 40, 10, 20}, 0, {10, 20, 30, 40}, {0, 0, 20, 20}},
        {"move", {50, 60}, 0, {50, 60, 70, 80}, {0, 0, 20, 20}},
        {"move", {70, 80, 99}, 0, {70, 80, 90, 100}, {0, 0, 20, 20}},
        {"move", {5}, kArgCount, {70, 80, 90, 100}, {0, 0, 20, 20}},
        {"resize", {-1, 10}, kRange, {70, 80, 90, 100}, {0, 0, 20, 20}},
        {"resize", {10, -1}, kRange, {70, 80, 90, 100}, {0, 0, 20, 20}},
        {"resize", {45}, kArgCount, {70, 80, 90, 100}, {0, 0, 20, 20}},
        {"resize", {45, 35}, 0, {70, 80, 115, 115}, {0, 0, 45, 35}},
    };
    for (const Row& row : rows) {
        std::vector<Cy_Variant> args(row.args.begin(), row.args.end());
        // Starts at -9 to show that neither a successful nor a failing call writes a result.
        Cy_Variant result(int32_t(-9));
        EXPECT_EQ(popup->CallMethod(Cy_XString(row.method), args.data(), int(args.size()), result), row.code)
            << row.method << " " << args.size();
        EXPECT_EQ(result.ToInt32(), -9) << row.method;
        EXPECT_EQ(ScreenRect(popup->innerWindow), row.window) << row.method << " " << args.size();
        EXPECT_EQ(popup->GetRect(), row.position) << row.method << " " << args.size();
    }
}

// --- the modal loop ---------------------------------------------------------------------

TEST_F(Cy_PopupComponentTest, TrackPopupTakesTheFocusAndGivesItBack)
{
    Cy_Window* frame = MakeWindow("frame", 0, 0, 400, 300);
    Cy_Canvas* edit = AddCanvas("edit", frame->GetAttachedCanvas(), Cy_Rect(10, 10, 100, 30));
    LogComponent* owner = Component("owner");
    owner->SetParentObject(ComponentOf(frame->GetAttachedCanvas()));
    // The edit canvas needs the focus before tracking starts, since this is what TrackPopup has to
    // remember and restore.
    edit->SetFocus(0);
    ASSERT_EQ(m_global->GetGlobalFocusedWindow(), edit);

    Cy_PopupComponent* popup = MakePopup(Cy_Rect(0, 0, 60, 30), nullptr, owner);
    // The step below expects the focus on the popup's canvas during the loop, so that canvas must
    // be able to accept it.
    popup->GetComponentCanvas()->SetFocusAcceptable(1);
    Probe* dropdown = Listen(Event(popup, "ondropdown"));
    plat::headless::ScriptWhenBlocked([&] {
        EXPECT_EQ(popup->IsPopup(), 1);
        EXPECT_TRUE(IsWindowVisible(popup->innerWindow->GetWindowHandle()));
        EXPECT_EQ(m_global->GetGlobalFocusedWindow(), popup->GetComponentCanvas());
        popup->ClosePopup();
    });
    Cy_Variant ignored;
    EXPECT_EQ(popup->TrackPopup(50, 60, 60, 30, ignored, 1), 1);
    EXPECT_EQ(dropdown->calls, 1);
    EXPECT_EQ(popup->IsPopup(), 0);
    // Checked after TrackPopup has returned, because the focus goes back as the loop ends.
    EXPECT_EQ(m_global->GetGlobalFocusedWindow(), edit);
}

// The canvas that had the focus and the owner may both be let go by a
// handler inside the loop: each stays usable until the loop is over, and
// the focus is not handed to a canvas that was destroyed meanwhile.
TEST_F(Cy_PopupComponentTest, TrackPopupSurvivesWhatTheLoopLetsGo)
{
    Cy_Window* frame = MakeWindow("frame", 0, 0, 400, 300);
    // Held by local pointers, like its component and the owner below, so that the step inside the
    // loop can let go of the canvas itself.
    Cy_ObjectPtrT<Cy_Canvas> edit(new Cy_ContainerCanvas);
    Cy_ObjectPtrT<LogComponent> editComponent(new LogComponent("edit", &m_log));
    editComponent->SetPlatformGlobal(m_global);
    edit->Create(editComponent.Get(), frame->GetAttachedCanvas(), nullptr, Cy_Rect(10, 10, 100, 30), 0,
                 CY_CANVAS_FOCUSACCEPT | CY_CANVAS_TABSTOP);
    edit->SetFocus(0);
    ASSERT_EQ(m_global->GetGlobalFocusedWindow(), edit.Get());
    // Kept only for comparing addresses at the end. The canvas may be freed by then, so this must
    // not be dereferenced.
    const Cy_Canvas* stale = edit.Get();

    Cy_ObjectPtrT<LogComponent> owner(new LogComponent("owner", &m_log));
    owner->SetPlatformGlobal(m_global);
    Cy_PopupComponent* popup = MakePopup(Cy_Rect(0, 0, 60, 30), nullptr, owner.Get());
    plat::headless::ScriptWhenBlocked([&] {
        // The canvas is taken out of its parent, destroyed, and then let go by the test, all while
        // TrackPopup still remembers it as the place to return the focus to.
        frame->GetAttachedCanvas()->DelChildCanvas(edit.Get());
        edit->Destroy();
        edit.Release();
        // The popup's own link does not hold the owner, so from here on the running TrackPopup
        // call has to keep it alive. The message sent next would otherwise find no owner and the
        // log would stay empty.
        owner.Release();
        // The display change still reaches the owner.
        m_log.clear();
        CY_WINDOW_MESSAGE_ARGUMENT record;
        record.code = CYWM_DISPLAYCHANGE;
        record.target = popup->GetComponentCanvas();
        int handled = 0;
        popup->ProcessMessageMap(&record, handled);
        EXPECT_EQ(m_log, (std::vector<LogEntry>{{"owner", CYWM_DISPLAYCHANGE}}));
        popup->ClosePopup();
    });
    Cy_Variant ignored;
    EXPECT_EQ(popup->TrackPopup(50, 60, 60, 30, ignored, 1), 1);
    popup->ownerComponent = nullptr;  // the owner is gone now
    EXPECT_NE(m_global->GetGlobalFocusedWindow(), stale);
}

TEST_F(Cy_PopupComponentTest, TrackPopupAnswers16WhenTheLoopFails)
{
    Cy_PopupComponent* popup = MakePopup(Cy_Rect(0, 0, 60, 30));
    Cy_Object* form = Component("form");
    popup->SetParentObject(form);
    const HWND hwnd = popup->innerWindow->GetWindowHandle();
    // Declared outside the step because the posted record is given its address, and the loop reads
    // the record after the step has returned.
    Cy_Variant closing;
    closing.SetObjectValue(form, 0);
    plat::headless::ScriptWhenBlocked([&] {
        // The step does not call ClosePopup: the posted message alone has to end the loop, and
        // TrackPopup then answers 16 where a normal close gives 1.
        EXPECT_EQ(Cy_Window::PostControlRecord(hwnd, Cy_Window::GetControlMessage(),
                                               Cy_Window::CreateControlRecord(popup->GetComponentCanvas(),
                                                                              CYWM_CLOSEFORM, 0, &closing, nullptr,
                                                                              nullptr)),
                  0);
    });
    Cy_Variant ignored;
    EXPECT_EQ(popup->TrackPopup(0, 0, 60, 30, ignored, 0), 16);
    // Lets messages still queued be handled while the popup has its parent and the variant still
    // exists.
    Pump();
    popup->SetParentObject(nullptr);
}

// --- messages ---------------------------------------------------------------------------

TEST_F(Cy_PopupComponentTest, MouseMessagesAreLeftToTheRouter)
{
    Cy_PopupComponent* popup = MakePopup(Cy_Rect(0, 0, 60, 30));
    Cy_Canvas* canvas = popup->GetComponentCanvas();
    // Tests both edges of the range: codes 1024 to 1279 are left alone, while 1023 and 1280 lie
    // just outside it.
    const struct {
        uint32_t code;
        bool leftAlone;
    } rows[] = {{1023, false}, {1024, true}, {CYWM_LBUTTONDOWN, true}, {1279, true}, {1280, false}};
    for (const auto& row : rows) {
        CY_WINDOW_MESSAGE_ARGUMENT record;
        record.code = row.code;
        record.target = canvas;
        record.bubbleCanvas = canvas;
        // Starts at 7, which is neither 0 nor 1, so finding it unchanged shows that the flag was
        // not written. Outside the range the flag is written, and the 7 is gone.
        int handled = 7;
        EXPECT_EQ(popup->ProcessMessageMap(&record, handled), 0) << row.code;
        EXPECT_EQ(handled == 7, row.leftAlone) << row.code;
        if (row.leftAlone) {
            // Clearing the bubble canvas is the one change made to a message that is left alone.
            EXPECT_EQ(record.bubbleCanvas, nullptr) << row.code;
        }
    }
}

// 1816 goes to the owner, or to the parent of a popup that is a
// sub-control; the answer is the receiver's handled flag.
TEST_F(Cy_PopupComponentTest, DisplayChangeReachesTheOwner)
{
    LogComponent* owner = Component("owner");
    LogComponent* parent = Component("parent");
    // The owner alone reports the message as handled. The parent has no reaction, so the answers 1
    // and 0 in the table also tell which of the two was asked.
    owner->onMessage = [](CY_WINDOW_MESSAGE_ARGUMENT*, int& handled) { handled = 1; };
    Cy_PopupComponent* owned = MakePopup(Cy_Rect(0, 0, 60, 30), nullptr, owner);
    Cy_PopupComponent* alone = MakePopup(Cy_Rect(0, 0, 60, 30));
    // Made bare so that its canvas can be created below with the sub-window flag, which is what
    // makes IsControl answer 1. It has an owner as well as a parent, so its row shows that the
    // parent is preferred.
    Cy_PopupComponent* control = MakePopup(Cy_Rect(0, 0, 60, 30), nullptr, owner, true);
    control->SetParentObject(parent);
    ASSERT_EQ(control->CreateCanvas(nullptr, nullptr, nullptr, Cy_Rect(0, 0, 60, 30), 0, CY_CANVAS_SUBWINDOW), 1);
    ASSERT_EQ(control->IsControl(), 1);

    const struct {
        Cy_PopupComponent* popup;
        const char* receiver;
        int32_t answer;
    } rows[] = {{owned, "owner", 1}, {alone, nullptr, 0}, {control, "parent", 0}};
    for (const auto& row : rows) {
        CY_WINDOW_MESSAGE_ARGUMENT record;
        record.code = CYWM_DISPLAYCHANGE;
        Cy_ObjectPtrT<Cy_WinMsgEventInfo> info(new Cy_WinMsgEventInfo(&record));
        m_log.clear();
        EXPECT_EQ(row.popup->WindowMessageHandler(CYWM_DISPLAYCHANGE, nullptr, info.Get()), row.answer);
        // With no receiver the log must stay empty: a popup with neither owner nor parent sends
        // the message nowhere and answers 0.
        const std::vector<LogEntry> expected =
            row.receiver ? std::vector<LogEntry>{{row.receiver, CYWM_DISPLAYCHANGE}} : std::vector<LogEntry>{};
        EXPECT_EQ(m_log, expected);
    }
    // Other codes are the component's.
    EXPECT_EQ(owned->WindowMessageHandler(1817, nullptr, nullptr), -2);
}

TEST_F(Cy_PopupComponentTest, HitTestAndDeactivation)
{
    LogComponent* owner = Component("owner");
    Cy_PopupComponent* owned = MakePopup(Cy_Rect(0, 0, 60, 30), nullptr, owner);
    Cy_PopupComponent* alone = MakePopup(Cy_Rect(0, 0, 60, 30));
    CY_WINDOW_MESSAGE_ARGUMENT record;
    record.code = CYWM_NCHITTEST;
    Cy_ObjectPtrT<Cy_WinMsgEventInfo> info(new Cy_WinMsgEventInfo(&record));
    // Without an info there is nothing to pass on: the answer is 0.
    EXPECT_EQ(owned->OnNcHittest(nullptr, nullptr), 0);
    EXPECT_EQ(owned->OnNcHittest(nullptr, info.Get()), 1);
    // The test is handed to the owner, so the mark appears there and not on the popup. Without an
    // owner, as for the last popup here, it lands on the popup itself.
    EXPECT_EQ(owner->ncHitTest, 1);
    EXPECT_EQ(owned->ncHitTest, 0);
    EXPECT_EQ(alone->OnNcHittest(nullptr, info.Get()), 1);
    EXPECT_EQ(alone->ncHitTest, 1);

    // "ondeactivate" exists only when an owner made it.
    EXPECT_EQ(owned->OnDeActivate(nullptr, info.Get()), 0);
    // Assigned directly, as an owner would do it. Before this the call found no event and quietly
    // answered 0.
    owned->ondeactivate = new Cy_EventObject;
    owned->ondeactivate->SetName("ondeactivate");
    Probe* deactivate = Listen(owned->ondeactivate.Get());
    deactivate->on = [&](const Cy_Object* sender, Cy_Object* passed) {
        EXPECT_EQ(sender, owned);
        EXPECT_EQ(passed, info.Get());
    };
    EXPECT_EQ(owned->OnDeActivate(nullptr, info.Get()), 0);
    // The answer is 0 with or without the event, so the count is what proves that it fired.
    EXPECT_EQ(deactivate->calls, 1);
}

}  // namespace

// Accessible objects: the name tables, each query as the accessible passes
// it to its component, the accessible outliving its component, the
// window's answer to WM_GETOBJECT, the hit test over canvases and the
// elements a window back end reads of that answer.
#include "lumcore/PlatformLib/Accessibility/Cy_Accessible.h"

#include "lumcore/PlatformLib/Accessibility/Cy_WinAccessible.h"
#include "platform/window/Accessible.h"
#include "tests/PlatformLib/Accessibility/Cy_AccessibleTestComponent.h"

#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

using namespace cy_window_test;
using namespace cy_accessible_test;

TEST(Cy_AccessibleNames, RolesEventsAndStates)
{
    Cy_ObjectPtrT<AccComponent> item(new AccComponent());
    AccPtr accessible = Take(item->GetAccessible());
    struct Role {
        int role;
        const char* name;
        const char* action;
    };
    const Role roles[] = {{1, "TITLEBAR", ""},          {34, "LISTITEM", "Double Click"}, {42, "TEXT", ""},
                          {43, "PUSHBUTTON", "Press"},  {64, "OUTLINEBUTTON", ""},        {0, "", ""},
                          {65, "", ""}};
    for (const Role& r : roles) {
        SCOPED_TRACE(r.role);
        item->role = r.role;
        EXPECT_STREQ(CyGetAccessibleRoleName(accessible.Get(), 0).GetString(), r.name);
        EXPECT_STREQ(CyGetAccessibleDefActionName(accessible.Get(), 0).GetString(), r.action);
        // A component asking for its role's default action gets that name.
        Cy_XString text;
        EXPECT_EQ(accessible->GetDefaultAction(0, text), 0);
        EXPECT_STREQ(text.GetString(), r.action);
    }
    item->defaultActionResult = 3;
    Cy_XString own;
    EXPECT_EQ(accessible->GetDefaultAction(0, own), 3);
    EXPECT_STREQ(own.GetString(), "own");

    EXPECT_STREQ(CyGetAccessibleEventName(0x800A).GetString(), "OBJECT_STATECHANGE");
    EXPECT_STREQ(CyGetAccessibleEventName(1).GetString(), "SYSTEM_SOUND");
    EXPECT_STREQ(CyGetAccessibleEventName(0x17).GetString(), "SYSTEM_MINIMIZEEND");
    EXPECT_STREQ(CyGetAccessibleEventName(0x8012).GetString(), "OBJECT_ACCELERATORCHANGE");
    for (uint32_t code : {0u, 0x18u, 0x7FFFu, 0x8013u})
        EXPECT_EQ(CyGetAccessibleEventName(code).GetLength(), 0) << code;

    EXPECT_STREQ(CyGetAccessibleStateText(0x14).GetString(), "FOCUSED CHECKED VALID ");
    EXPECT_STREQ(CyGetAccessibleStateText(0x20).GetString(), "MIXED INDETERMINATE VALID ");
    EXPECT_EQ(CyGetAccessibleStateText(0).GetLength(), 0);
}

TEST(Cy_AccessibleTest, QueriesReachTheComponent)
{
    Cy_ObjectPtrT<AccComponent> component(new AccComponent());
    Cy_ObjectPtrT<AccComponent> childOwner(new AccComponent());
    AccPtr childAccessible = Take(childOwner->GetAccessible());
    component->childAccessible = childAccessible.Get();
    AccPtr accessible = Take(component->GetAccessible());
    EXPECT_STREQ(accessible->GetTypeName(), "WinAccessible");
    EXPECT_TRUE(accessible->IsInstanceOf("Accessible"));
    // The visual object keeps one accessible.
    EXPECT_EQ(Take(component->GetAccessible()).Get(), accessible.Get());

    EXPECT_EQ(Take(accessible->GetChild(0)).Get(), accessible.Get());
    EXPECT_EQ(Take(accessible->GetChild(1)).Get(), childAccessible.Get());
    EXPECT_EQ(component->asked.back(), "child 0");
    component->childCount = -3;
    EXPECT_EQ(accessible->GetChildCount(), 0);
    component->childCount = 4;
    EXPECT_EQ(accessible->GetChildCount(), 4);

    Cy_XString text;
    accessible->GetInfoText(5, 2, text);
    EXPECT_STREQ(text.GetString(), "info 5 2");
    int32_t left = 0, top = 0, width = 0, height = 0;
    accessible->GetLocation(0, left, top, width, height);
    EXPECT_EQ((std::vector<int32_t>{left, top, width, height}), (std::vector<int32_t>{10, 20, 100, 50}));

    // Selection: 0 does nothing, 2 reaches the component, 3 moves the focus
    // only; the focus goes to a child by its id or to the component itself
    // unless it already holds it.
    component->asked.clear();
    EXPECT_EQ(accessible->Select(0, 0), 0);
    EXPECT_EQ(accessible->Select(2, 1), 7);
    EXPECT_EQ(accessible->Select(3, 0), 0);
    EXPECT_EQ(accessible->Select(1, 2), 0);
    component->focused = component.Get();
    EXPECT_EQ(accessible->Select(1, 0), 0);
    // (Focusing the component itself goes to its canvas, which this one has
    // not.)
    EXPECT_EQ(component->asked, (std::vector<std::string>{"select 2 1", "focus 2"}));

    // Without a canvas the component is neither enabled nor visible, so its
    // default action does not run, whatever its script switches say.
    component->asked.clear();
    EXPECT_EQ(accessible->DoDefaultAction(0), 0);
    EXPECT_TRUE(component->asked.empty());

    // Events go to the clients in order.
    CyTakeAccessibleEvents();
    accessible->NotifyEvent(0x8005, 0);
    accessible->NotifyEvent(0x800A, 2);
    const auto events = CyTakeAccessibleEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].event, 0x800Au);
    EXPECT_EQ(events[1].accessible, accessible.Get());
    EXPECT_EQ(events[1].child, 2);
}

TEST(Cy_AccessibleTest, AnswersNothingOnceItsComponentIsGone)
{
    AccPtr accessible;
    {
        Cy_ObjectPtrT<AccComponent> component(new AccComponent());
        component->childCount = 2;
        accessible = Take(component->GetAccessible());
        EXPECT_EQ(accessible->GetChildCount(), 2);
    }
    EXPECT_EQ(accessible->GetVisualObject(), nullptr);
    EXPECT_EQ(accessible->GetChildCount(), 0);
    EXPECT_EQ(accessible->GetChild(0), nullptr);
    EXPECT_EQ(accessible->Select(2, 0), -2);
    EXPECT_EQ(accessible->Select(1, 0), 0);
    int child = 5;
    EXPECT_EQ(accessible->HitTest(1, 1, child), nullptr);
    EXPECT_EQ(child, 0);
    // An object that is no visual object gives an accessible without one.
    Cy_ObjectPtrT<Cy_Object> plain(new Cy_Object());
    AccPtr other = Take(CyCreateWinAccessible(plain.Get()));
    EXPECT_EQ(other->GetVisualObject(), nullptr);
}

class Cy_AccessibleWindowTest : public AccessibleWindowScene {};

TEST_F(Cy_AccessibleWindowTest, GetObjectHandsOutTheComponentsAccessible)
{
    Cy_Window* window = MakeWindow("root", 100, 100, 200, 200);
    AccComponent* root = Adopt(window->GetAttachedCanvas());
    HWND hwnd = window->GetWindowHandle();

    const LRESULT handle = SendMessageW(hwnd, WM_GETOBJECT, 0x21, LPARAM(LONG(OBJID_CLIENT)));
    ASSERT_GT(handle, 0);
    EXPECT_EQ(CyObjectFromLresult(handle, 0x22), nullptr);
    FacePtr got(CyObjectFromLresult(handle, 0x21));
    EXPECT_EQ(got.get(), FaceOf(Take(root->GetAccessible())));
    EXPECT_EQ(CyObjectFromLresult(handle, 0x21), nullptr);

    // A component wrapping one nameless child leaves the window to the
    // system; a name makes it answer.
    root->childCount = 1;
    EXPECT_EQ(SendMessageW(hwnd, WM_GETOBJECT, 0, LPARAM(LONG(OBJID_CLIENT))), 0);
    root->name = "form";
    const LRESULT named = SendMessageW(hwnd, WM_GETOBJECT, 0, LPARAM(LONG(OBJID_CLIENT)));
    EXPECT_GT(named, 0);
    const FacePtr spent(CyObjectFromLresult(named, 0));

    // The caret's accessible is made once.
    const LRESULT caret = SendMessageW(hwnd, WM_GETOBJECT, 0, LPARAM(LONG(OBJID_CURSOR)));
    FacePtr cursor(CyObjectFromLresult(caret, 0));
    ASSERT_NE(cursor.get(), nullptr);
    const LRESULT again = SendMessageW(hwnd, WM_GETOBJECT, 0, LPARAM(LONG(OBJID_CURSOR)));
    EXPECT_EQ(FacePtr(CyObjectFromLresult(again, 0)).get(), cursor.get());

    // Other identifiers, a positive one included, are answered with 0.
    for (LPARAM id : {LPARAM(0), LPARAM(LONG(-1)), LPARAM(LONG(-256)), LPARAM(0x12345678)})
        EXPECT_EQ(SendMessageW(hwnd, WM_GETOBJECT, 0, id), 0) << id;
}

// The default action runs only while the component's canvas is enabled and
// shown; the script switches do not decide it.
TEST_F(Cy_AccessibleWindowTest, DefaultActionRunsOnlyOnAnEnabledShownCanvas)
{
    Cy_Window* window = MakeWindow("root", 100, 100, 200, 200);
    Cy_Canvas* canvas = AddCanvas("child", window->GetAttachedCanvas(), Cy_Rect(10, 10, 60, 60));
    AccComponent* component = Adopt(canvas);
    AccPtr accessible = Take(component->GetAccessible());
    const struct {
        int canvasEnabled, canvasShown, acts;
    } rows[] = {{1, 1, 1}, {0, 1, 0}, {1, 0, 0}, {0, 0, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.canvasEnabled << row.canvasShown);
        component->asked.clear();
        canvas->SetEnable(row.canvasEnabled, 0);
        canvas->SetVisible(row.canvasShown, 0);
        EXPECT_EQ(component->IsEnabled(), row.canvasEnabled);
        EXPECT_EQ(component->IsVisible(), row.canvasShown);
        EXPECT_EQ(accessible->DoDefaultAction(1), 0);
        EXPECT_EQ(component->asked, row.acts ? std::vector<std::string>{"action 1"} : std::vector<std::string>{});
    }
    // The canvas answers even against the script switches.
    canvas->SetEnable(1, 0);
    canvas->SetVisible(1, 0);
    component->enable = 0;
    component->visible = 0;
    component->asked.clear();
    accessible->DoDefaultAction(2);
    EXPECT_EQ(component->asked, std::vector<std::string>{"action 2"});
}

TEST_F(Cy_AccessibleWindowTest, HitTestFindsTheComponentUnderThePoint)
{
    Cy_Window* window = MakeWindow("root", 100, 100, 200, 200);
    AccComponent* root = Adopt(window->GetAttachedCanvas());
    Cy_Canvas* childCanvas = AddCanvas("child", window->GetAttachedCanvas(), Cy_Rect(10, 10, 60, 60));
    AccComponent* child = Adopt(childCanvas);
    AccPtr accessible = Take(root->GetAccessible());

    // Over another component: that component's accessible, child 0.
    int id = -1;
    AccPtr over = Take(accessible->HitTest(120, 120, id));
    EXPECT_EQ(over.Get(), Take(child->GetAccessible()).Get());
    EXPECT_EQ(id, 0);

    // Over the component itself: its own hit test at the client point
    // picks the child.
    Cy_ObjectPtrT<AccComponent> itemOwner(new AccComponent());
    AccPtr item = Take(itemOwner->GetAccessible());
    root->childAccessible = item.Get();
    root->hitChild = 2;
    AccPtr self = Take(accessible->HitTest(250, 260, id));
    EXPECT_EQ(id, 2);
    EXPECT_EQ(self.Get(), item.Get());
    EXPECT_EQ(root->asked, (std::vector<std::string>{"hit 150,160", "child 1"}));

    // Outside every canvas: nothing.
    EXPECT_EQ(Take(accessible->HitTest(900, 900, id)).Get(), nullptr);
}

// The client's hit test answers another element's face, or a child id of
// the object itself.
TEST_F(Cy_AccessibleWindowTest, ClientHitTestAnswersFacesAndChildIds)
{
    Cy_Window* window = MakeWindow("root", 100, 100, 200, 200);
    AccComponent* root = Adopt(window->GetAttachedCanvas());
    AccComponent* child = Adopt(AddCanvas("child", window->GetAttachedCanvas(), Cy_Rect(10, 10, 60, 60)));
    AccPtr accessible = Take(root->GetAccessible());
    Cy_IAccessible* face = FaceOf(accessible);

    CY_ACC_VARIANT hit;
    EXPECT_EQ(face->accHitTest(120, 120, &hit), CY_ACC_S_OK);
    EXPECT_EQ(hit.vt, CY_ACC_VT_DISPATCH);
    EXPECT_EQ(hit.pdispVal, FaceOf(Take(child->GetAccessible())));
    CyAccClearVariant(hit);

    root->hitChild = 2;
    EXPECT_EQ(face->accHitTest(250, 260, &hit), CY_ACC_S_OK);
    EXPECT_EQ(hit.vt, CY_ACC_VT_I4);
    EXPECT_EQ(hit.lVal, 2);

    Cy_ObjectPtrT<AccComponent> itemOwner(new AccComponent());
    AccPtr item = Take(itemOwner->GetAccessible());
    root->childAccessible = item.Get();
    EXPECT_EQ(face->accHitTest(250, 260, &hit), CY_ACC_S_OK);
    EXPECT_EQ(hit.vt, CY_ACC_VT_DISPATCH);
    EXPECT_EQ(hit.pdispVal, FaceOf(item));
    CyAccClearVariant(hit);
    root->childAccessible = nullptr;

    // Outside every canvas: the object itself.
    EXPECT_EQ(face->accHitTest(900, 900, &hit), CY_ACC_S_OK);
    EXPECT_EQ(hit.vt, CY_ACC_VT_I4);
    EXPECT_EQ(hit.lVal, 0);
}

// An event names the window and the object's id; the window answers an
// object request for that id while the object lives, and nothing after.
TEST_F(Cy_AccessibleWindowTest, EventsNameTheObjectByAnIdTheWindowAnswers)
{
    Cy_Window* window = MakeWindow("root", 100, 100, 200, 200);
    HWND hwnd = window->GetWindowHandle();
    Adopt(window->GetAttachedCanvas());
    AccComponent* child = Adopt(AddCanvas("child", window->GetAttachedCanvas(), Cy_Rect(10, 10, 60, 60)));
    AccPtr accessible = Take(child->GetAccessible());
    CyTakeAccessibleEvents();
    accessible->NotifyEvent(0x8005, 0);
    accessible->NotifyEvent(0x800A, 2);
    const auto events = CyTakeAccessibleEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].window, hwnd);
    const int32_t id = events[0].objectId;
    EXPECT_GT(id, 0);
    EXPECT_EQ(events[1].objectId, id);
    EXPECT_EQ(events[1].child, 2);

    const LRESULT handle = SendMessageW(hwnd, WM_GETOBJECT, 0, LPARAM(id));
    FacePtr got(CyObjectFromLresult(handle, 0));
    EXPECT_EQ(got.get(), FaceOf(accessible));
    got.reset();

    // An object without a window still tells clients in this process.
    Cy_ObjectPtrT<AccComponent> loose(new AccComponent());
    AccPtr looseAccessible = Take(loose->GetAccessible());
    looseAccessible->NotifyEvent(0x8005, 0);
    const auto looseEvents = CyTakeAccessibleEvents();
    ASSERT_EQ(looseEvents.size(), 1u);
    EXPECT_EQ(looseEvents[0].window, nullptr);
    const int32_t looseId = looseEvents[0].objectId;
    EXPECT_GT(looseId, id);
    EXPECT_EQ(Take(CyAccessibleFromObjectId(looseId)).Get(), looseAccessible.Get());
    looseAccessible = nullptr;
    loose = nullptr;
    EXPECT_EQ(CyAccessibleFromObjectId(looseId), nullptr);
    EXPECT_EQ(SendMessageW(hwnd, WM_GETOBJECT, 0, LPARAM(looseId)), 0);
    // Destroying the object unlists it too.
    accessible->Destroy();
    EXPECT_EQ(SendMessageW(hwnd, WM_GETOBJECT, 0, LPARAM(id)), 0);
}

TEST_F(Cy_AccessibleWindowTest, TheCursorObjectHearsEveryCursorTheWindowSets)
{
    Cy_Window* window = MakeWindow("root", 100, 100, 200, 200);
    HWND hwnd = window->GetWindowHandle();
    const LRESULT handle = SendMessageW(hwnd, WM_GETOBJECT, 0, LPARAM(LONG(OBJID_CURSOR)));
    FacePtr cursor(CyObjectFromLresult(handle, 0));
    ASSERT_NE(cursor.get(), nullptr);
    CyTakeAccessibleEvents();

    window->SetCursor(32649);
    const auto events = CyTakeAccessibleEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].event, 0x8002u);
    EXPECT_EQ(events[0].window, hwnd);
    EXPECT_EQ(events[0].objectId, -9);
    EXPECT_EQ(events[0].child, 0);
    CY_BSTR name = nullptr;
    EXPECT_EQ(cursor->get_accName(CyAccChildId(0), &name), CY_ACC_S_OK);
    EXPECT_EQ(std::u16string(name, CyAccStringLength(name)), u"Up");
    CyAccFreeString(name);

    // Once the window is gone the object a client still holds hears
    // nothing and raises nothing.
    window->Destroy();
    CyTakeAccessibleEvents();
    EXPECT_EQ(cursor->get_accName(CyAccChildId(0), &name), CY_ACC_S_OK);
    EXPECT_EQ(std::u16string(name, CyAccStringLength(name)), u"Up");
    CyAccFreeString(name);
}

// A back end reads the window's object as a screen reader would: the
// object, its children with and without objects of their own, the way
// back up, places and actions, and nothing of a component that has gone.
TEST_F(Cy_AccessibleWindowTest, BackEndsReadTheWindowsObjectElementByElement)
{
    Cy_Window* window = MakeWindow("root", 100, 100, 200, 200);
    HWND hwnd = window->GetWindowHandle();
    AccComponent* root = Adopt(window->GetAttachedCanvas());
    root->role = 10;
    root->childRole = 43;
    root->state = 0x100004;
    root->childCount = 2;
    AccPtr rootAccessible = Take(root->GetAccessible());
    const uintptr_t rootIdentity = reinterpret_cast<uintptr_t>(FaceOf(rootAccessible));

    std::unique_ptr<plat::AccessibleElement> form = plat::AccessibleElementOfWindow(hwnd, OBJID_CLIENT);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Identity(), rootIdentity);
    EXPECT_EQ(form->ChildId(), 0);
    EXPECT_FALSE(form->IsDefunct());
    EXPECT_EQ(form->Role(), 10);
    EXPECT_EQ(form->State(), 0x100004u);
    EXPECT_EQ(form->Text(plat::AccessibleText::Name), u"info 3 0");
    EXPECT_EQ(form->Text(plat::AccessibleText::Description), u"info 2 0");
    EXPECT_EQ(form->Text(plat::AccessibleText::Value), u"info 1 0");
    EXPECT_EQ(form->ChildCount(), 2);
    EXPECT_EQ(form->Parent(), nullptr);
    RECT place{};
    ASSERT_TRUE(form->Location(&place));
    EXPECT_EQ(place.left, 10);
    EXPECT_EQ(place.top, 20);
    EXPECT_EQ(place.right, 110);
    EXPECT_EQ(place.bottom, 70);
    // Off the window's thread nothing is read: the window would have to
    // answer there.
    bool offThread = true;
    std::thread([&] { offThread = plat::AccessibleElementOfWindow(hwnd, OBJID_CLIENT) != nullptr; }).join();
    EXPECT_FALSE(offThread);

    // Children without objects are the object's elements 1..n.
    std::unique_ptr<plat::AccessibleElement> button = form->Child(1);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Identity(), rootIdentity);
    EXPECT_EQ(button->ChildId(), 2);
    EXPECT_EQ(button->Role(), 43);
    EXPECT_EQ(button->Text(plat::AccessibleText::DefaultAction), u"Press");
    EXPECT_EQ(button->ChildCount(), 0);
    EXPECT_EQ(button->Child(0), nullptr);
    std::unique_ptr<plat::AccessibleElement> up = button->Parent();
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(up->Identity(), rootIdentity);
    EXPECT_EQ(up->ChildId(), 0);
    for (int32_t outside : {-1, 2})
        EXPECT_EQ(form->Child(outside), nullptr) << outside;
    root->asked.clear();
    EXPECT_TRUE(button->DoDefaultAction());
    EXPECT_TRUE(button->TakeFocus());
    EXPECT_EQ(root->asked, (std::vector<std::string>{"action 2", "focus 2"}));

    // A child with an object of its own is that object, and it goes
    // defunct with its component.
    Cy_ObjectPtrT<AccComponent> inner(new AccComponent());
    inner->infoSuffix = " inner";
    AccPtr innerAccessible = Take(inner->GetAccessible());
    root->childAccessible = innerAccessible.Get();
    std::unique_ptr<plat::AccessibleElement> object = form->Child(0);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->Identity(), reinterpret_cast<uintptr_t>(FaceOf(innerAccessible)));
    EXPECT_EQ(object->ChildId(), 0);
    EXPECT_EQ(object->Text(plat::AccessibleText::Name), u"info 3 0 inner");
    root->childAccessible = nullptr;
    inner = nullptr;
    EXPECT_TRUE(object->IsDefunct());
    EXPECT_EQ(object->Text(plat::AccessibleText::Name), u"");
    EXPECT_EQ(object->ChildCount(), 0);
}

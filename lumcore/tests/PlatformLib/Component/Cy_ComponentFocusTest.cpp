// Focus, capture, hot keys, tooltips and cursor of a component: a press's
// focus and capture, the hot key's registration with the right form (and
// its removal from it), the tooltip through the application's popup, and
// the cursor worked out from the style and the hit-test code.
#include "lumcore/PlatformLib/Component/Cy_Component.h"

#include "lumcore/PlatformLib/Style/Cy_HotKey.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"
#include "tests/doubles/Cy_TestTabForm.h"

#include "lumbase/value/Cy_Variant.h"

#include <gtest/gtest.h>

namespace {

Cy_Variant Text(const char* text)
{
    return Cy_Variant(Cy_XString(text));
}

class Cy_ComponentFocusTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = new Cy_TestTabForm;
        form->SetPlatformGlobal(global.Get());
        EXPECT_EQ(form->CreateCanvas(nullptr, nullptr, nullptr, Cy_Rect(0, 0, 200, 100), 0, CY_CANVAS_FOCUSACCEPT), 0);
        form->statusFlags |= CY_COMPONENT_CREATED;
    }
    void TearDown() override { CyTestTearDownForm(*form); }

    Cy_Canvas* Focus() const { return global->GetGlobalFocusedWindow(); }
    Cy_Canvas* Capture() const { return global->GetGlobalCapturedWindow(); }

    Cy_ObjectPtrT<Cy_PlatformGlobal> global{new Cy_PlatformGlobal};
    Cy_ObjectPtrT<Cy_TestTabForm> form;
};

TEST_F(Cy_ComponentFocusTest, SetFocusCaptureFocusesAndCapturesOnlyAnEnabledCanvas)
{
    Cy_TestFocusComponent* field = CyTestAddComponent(*form, "field", 0);
    EXPECT_EQ(field->SetFocusCapture(0, 0), 1);
    EXPECT_EQ(Focus(), field->canvas.Get());
    EXPECT_EQ(Capture(), nullptr);
    EXPECT_EQ(field->SetFocusCapture(1, 1), 1);  // no window: the button counts as down
    EXPECT_EQ(Capture(), field->canvas.Get());
    EXPECT_EQ(field->GetCapture(), field->canvas.Get());
    EXPECT_EQ(field->ReleaseCapture(), 1);

    // Disabled while it has the focus: it keeps the focus, never captures,
    // and the press still counts as its own.
    field->canvas->SetEnable(0, 0);
    EXPECT_EQ(field->SetFocusCapture(1, 0), 1);
    EXPECT_EQ(Focus(), field->canvas.Get());
    EXPECT_EQ(Capture(), nullptr);

    // A disabled sub-control answers for its owner: 1, and no capture.
    Cy_TestFocusComponent* part = CyTestAddComponent(*form, "part", 0, CY_CANVAS_SUBWINDOW | CY_CANVAS_DISABLED);
    EXPECT_EQ(part->SetFocusCapture(1, 0), 1);
    EXPECT_EQ(Capture(), nullptr);

    // A canvas that passes the focus on (to the form here): the press is
    // not this component's, nothing is captured.
    Cy_TestFocusComponent* label = CyTestAddComponent(*form, "label", 0);
    label->canvas->SetFocusAcceptable(0);
    EXPECT_EQ(label->SetFocusCapture(1, 0), 0);
    EXPECT_EQ(Focus(), form->canvas.Get());
    EXPECT_EQ(Capture(), nullptr);

    // Without a canvas there is nothing to focus.
    Cy_ObjectPtrT<Cy_Component> loose(new Cy_Component);
    EXPECT_EQ(loose->SetCapture(), nullptr);
    EXPECT_EQ(loose->ReleaseCapture(), 0);
    EXPECT_EQ(loose->IsTabStop(), 0);
    EXPECT_EQ(loose->SetTabStop(1), 0);
}

TEST_F(Cy_ComponentFocusTest, FocusComponentChildrenAndScrollRequests)
{
    Cy_TestFocusComponent* panel = CyTestAddComponent(*form, "panel", 0);
    Cy_ObjectPtrT<Cy_TestFocusComponent> inner(new Cy_TestFocusComponent);
    inner->SetParentObject(panel);
    CyTestMakeCanvas(*inner, panel->canvas.Get(), Cy_Rect(0, 0, 5, 5));
    Cy_ObjectPtrT<Cy_TestFocusComponent> part(new Cy_TestFocusComponent);
    part->ownerObject = panel;
    Cy_TestFocusComponent* other = CyTestAddComponent(*form, "other", 0);

    EXPECT_EQ(panel->IsChildComponent(inner.Get()), 1);
    EXPECT_EQ(panel->IsChildComponent(other), 0);
    EXPECT_EQ(panel->IsChildComponent(nullptr), 0);
    // Sub-controls count, recursively, canvas or not.
    panel->AddControl(part.Get());
    part->AddControl(other);
    EXPECT_EQ(panel->IsChildComponent(other), 1);
    panel->DelControl(part.Get());
    part->DelControl(other);
    EXPECT_EQ(panel->IsChildComponent(other), 0);

    // setFocus answers what got the focus and has the component scrolled
    // into view by its containers; with false, no scrolling.
    Cy_Variant result;
    EXPECT_EQ(inner->method_setFocus(nullptr, 0, result), 0);
    EXPECT_EQ(result.ToObject(), inner.Get());
    EXPECT_EQ(panel->GetFocusComponent(), inner.Get());
    ASSERT_EQ(panel->scrollRequests.size(), 1u);
    EXPECT_EQ(panel->scrollRequests[0], inner.Get());
    EXPECT_EQ(form->scrollRequests.size(), 1u);  // passed on up
    Cy_Variant noScroll(false);
    other->method_setFocus(&noScroll, 1, result);
    EXPECT_EQ(result.ToObject(), other);
    EXPECT_TRUE(other->scrollRequests.empty());

    // A refused focus answers nothing.
    inner->canvas->SetEnable(0, 0);
    Cy_Variant refused;
    inner->method_setFocus(nullptr, 0, refused);
    EXPECT_EQ(refused.ToObject(), nullptr);

    // The focus of a sub-control canvas belongs to its owner.
    inner->ownerObject = panel;
    inner->canvas->SetEnable(1, 0);
    inner->canvas->SetFocus(0);
    EXPECT_EQ(other->GetFocusComponent(), panel);
    inner->ownerObject = nullptr;

    // tabstop is a field of its own; the canvas bit stays.
    Cy_Variant off(false), out;
    EXPECT_EQ(other->set_tabstop(off), 0);
    EXPECT_EQ(other->tabStop, 0);
    EXPECT_EQ(other->IsTabStop(), 1);
    other->get_tabstop(out);
    EXPECT_FALSE(out.ToBoolean());
    EXPECT_EQ(other->SetTabStop(0), 1);
    EXPECT_EQ(other->IsTabStop(), 0);
    EXPECT_EQ(other->tabStop, 0);
    inner->DestroyComponentCanvas(inner.Get());
}

TEST_F(Cy_ComponentFocusTest, HotKeySetTwiceRegistersOnceAndClearingUnregisters)
{
    Cy_TestFocusComponent* button = CyTestAddComponent(*form, "button", 0);
    // Not created yet: creation registers it later.
    EXPECT_EQ(button->set_hotkey(Text("CTRL+A")), 0);
    EXPECT_EQ(form->GetHotKeyCount(), 0);
    button->set_hotkey(Text(""));

    button->statusFlags |= CY_COMPONENT_CREATED;
    button->set_hotkey(Text("CTRL+A"));
    button->set_hotkey(Text("CTRL+A"));
    EXPECT_EQ(form->GetHotKeyCount(), 1);
    EXPECT_EQ(form->RegisterHotKey(button), 0);  // listed already: its index
    EXPECT_EQ(form->GetHotKeyCount(), 1);
    Cy_Variant text;
    button->get_hotkey(text);
    EXPECT_EQ(text.ToString(), Cy_XString("CTRL+A"));

    // The key matched: the owner gets it, and the answer is 1 also when it
    // cannot act on it.
    CY_WINMSG_KEY_ARG key;
    key.size = sizeof(key);
    key.code = CYWM_KEYDOWN;
    key.keys = 1;
    key.virtualKey = 'A';
    int handled = 0;
    EXPECT_EQ(form->ProcessHotKey(&key, handled), 1);
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(button->hotKeyDowns, 1);
    button->visible = 0;
    handled = 0;
    EXPECT_EQ(form->ProcessHotKey(&key, handled), 1);
    EXPECT_EQ(handled, 0);
    EXPECT_EQ(button->hotKeyDowns, 1);
    key.keys = 2;
    EXPECT_EQ(form->ProcessHotKey(&key, handled), 0);

    EXPECT_EQ(button->set_hotkey(Text("")), 0);
    EXPECT_EQ(form->GetHotKeyCount(), 0);
    EXPECT_EQ(form->UnRegisterHotKey(button), -1);
    EXPECT_EQ(form->RegisterHotKey(button), -1);  // unset
    EXPECT_EQ(form->RegisterHotKey(nullptr), -1);
}

// In a frame without a main form the key is listed with the outermost form
// below the frame, not the component's own (nested) form; taking it off
// must find that form too, or a dead pointer stays listed.
TEST_F(Cy_ComponentFocusTest, HotKeyLeavesTheFormItWasListedIn)
{
    Cy_ObjectPtrT<Cy_TestTabFrame> frame(new Cy_TestTabFrame);
    form->SetOwnerFrame(frame.Get());
    Cy_TestTabForm* nested = CyTestAddComponent<Cy_TestTabForm>(*form, "div", 0);
    nested->SetPlatformGlobal(global.Get());
    Cy_TestFocusComponent* button = CyTestAddComponent(*nested, "button", 0);
    button->statusFlags |= CY_COMPONENT_CREATED;
    button->set_hotkey(Text("F5"));
    EXPECT_EQ(form->GetHotKeyCount(), 1);
    EXPECT_EQ(nested->GetHotKeyCount(), 0);

    button->createdMarker = 1;  // as OnCreated leaves it
    button->OnDestroy();
    EXPECT_EQ(form->GetHotKeyCount(), 0);
    CY_WINMSG_KEY_ARG key;
    key.size = sizeof(key);
    key.virtualKey = 0x74;
    int handled = 0;
    EXPECT_EQ(form->ProcessHotKey(&key, handled), 0);

    // With a main form, the main form lists it; the main form itself lists
    // its own key nowhere.
    frame->mainForm = form.Get();
    Cy_TestFocusComponent* other = CyTestAddComponent(*nested, "other", 0);
    other->statusFlags |= CY_COMPONENT_CREATED;
    other->set_hotkey(Text("F6"));
    EXPECT_EQ(form->GetHotKeyCount(), 1);
    form->set_hotkey(Text("F7"));
    EXPECT_EQ(form->GetHotKeyCount(), 1);
    other->set_hotkey(Text(""));
    EXPECT_EQ(form->GetHotKeyCount(), 0);
    form->SetOwnerFrame(nullptr);
}

TEST_F(Cy_ComponentFocusTest, TooltipGoesThroughTheApplicationsPopup)
{
    Cy_TestFocusComponent* field = CyTestAddComponent(*form, "field", 0);
    EXPECT_EQ(field->ShowTooltip(Cy_Point(5, 6), 1), 0);  // no application
    EXPECT_EQ(field->GetUseContextMenuValue(), 0);
    Cy_TestTooltipHost host;
    global->SetPlatformWndHost(&host);
    EXPECT_EQ(field->GetUseContextMenuValue(), 3);

    EXPECT_EQ(field->ShowTooltip(Cy_Point(5, 6), 1), 0);  // no text
    EXPECT_TRUE(host.shown.empty());
    EXPECT_EQ(field->set_tooltiptext(Text("Save")), 0);
    EXPECT_EQ(field->ShowTooltip(Cy_Point(5, 6), 1), 1);
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0].component, field);
    EXPECT_EQ(host.shown[0].x, 5);
    EXPECT_EQ(host.shown[0].y, 22);  // below the pointer
    EXPECT_EQ(host.shown[0].type, 0);
    EXPECT_EQ(host.shown[0].text, "Save");

    // A new text hides the tooltip showing the old one.
    EXPECT_EQ(field->set_tooltiptext(Text("Save all")), 0);
    EXPECT_EQ(host.hides, 1);
    EXPECT_EQ(field->IsShowTooltip(), 0);

    // In place: at the canvas's screen corner, no offset.
    EXPECT_EQ(field->set_tooltiptype(Text("inplace")), 0);
    Cy_Rect rect;
    field->GetCanvasRect(rect, CY_COORD_SCREEN);
    field->ShowTooltip(Cy_Point(50, 60), 1);
    EXPECT_EQ(host.shown.back().type, 128);
    EXPECT_EQ(host.shown.back().x, rect.left);
    EXPECT_EQ(host.shown.back().y, rect.top);

    // A keyword the table lacks is refused and the type stays.
    EXPECT_EQ(field->set_tooltiptype(Text("sideways")), 0x5000003);
    Cy_Variant type;
    field->get_tooltiptype(type);
    Cy_XString saved;
    type.ToObject()->Save(saved);
    EXPECT_EQ(saved, Cy_XString("inplace"));
    EXPECT_EQ(field->set_dropformat(Text("CSV")), 0);

    // Outside the component's region nothing shows.
    field->inRegion = 0;
    EXPECT_EQ(field->ShowTooltip(Cy_Point(5, 6), 1), 0);
    EXPECT_EQ(field->HideTooltip(), 1);
    global->SetPlatformWndHost(nullptr);
}

TEST_F(Cy_ComponentFocusTest, CursorFromStyleAndHitTest)
{
    Cy_TestFocusComponent* field = CyTestAddComponent(*form, "field", 0);
    EXPECT_EQ(field->OnCheckCursor(), 0);
    EXPECT_EQ(field->cursorType, 32512);  // no cursor set
    EXPECT_EQ(field->set_cursor(Text("auto")), 0);
    EXPECT_EQ(field->cursorType, -9);
    field->OnCheckCursor();
    EXPECT_EQ(field->cursorType, 32512);
    field->set_cursor(Text("hand"));
    field->OnCheckCursor();
    EXPECT_EQ(field->cursorType, 32649);

    // A sizing border wins over the style.
    const struct {
        int hitTest, cursor;
    } rows[] = {{1, 32649},  {10, 32644}, {11, 32644}, {12, 32645}, {15, 32645}, {13, 32642},
                {17, 32642}, {14, 32643}, {16, 32643}, {2, 32512},  {18, 32512}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.hitTest);
        field->ncHitTest = row.hitTest;
        field->OnCheckCursor();
        EXPECT_EQ(field->cursorType, row.cursor);
    }

    // A null value resets the property; the default cursor comes back.
    field->ncHitTest = 0;
    field->set_cursor(Cy_Variant());
    EXPECT_TRUE(field->cursor.IsNull() || field->cursor.GetObject()->ChkDefault());
    field->SetMouseCursor(-9, nullptr);
    EXPECT_EQ(field->cursorType, 32512);
    field->SetMouseCursor(32514, nullptr);
    EXPECT_EQ(field->cursorType, 32514);
    int handle = 0;
    field->SetMouseCursor(-99, &handle);
    EXPECT_EQ(field->cursorType, -99);
    EXPECT_EQ(field->cursorHandle, &handle);
}

}  // namespace

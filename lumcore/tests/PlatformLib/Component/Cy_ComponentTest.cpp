// The component's lifecycle and place in the object tree: construction
// defaults, init from script, canvas creation (also in design mode), the
// end of creation, z and tab order, destruction, the event objects made on
// first use, the draw hooks and the reserved requests.
#include "lumcore/PlatformLib/Component/Cy_Component.h"

#include "lumcore/PlatformLib/Accessibility/Cy_Accessible.h"
#include "lumcore/PlatformLib/Accessibility/Cy_WinAccessible.h"
#include "lumcore/PlatformLib/App/Cy_PlatformApp.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "tests/PlatformLib/GraphicValue/GraphicScriptHost.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/object/Cy_FunctionObject.h"
#include "lumbase/ScriptLib/Cy_JFunctionObject.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/value/Cy_VariantArray.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A small component class: its canvas is a container canvas of its pixel
// rectangle; it records the system errors it reports, the visibility its
// canvas was made with and the drawing its hooks reach.
class TestButton : public Cy_Component {
public:
    // One reported system error, kept as its code and the text of its first argument. The text is
    // copied into a string, so a test can compare it long after the argument span of the call is
    // gone.
    struct Report {
        int32_t code;
        std::string argument;
    };

    // Takes the place of the normal reporting, so a refused call shows up as an entry in reports.
    // The span may be empty, which is why the first argument is read only behind a check. An error
    // without arguments is kept with an empty text.
    void OnSystemError(int, int32_t code, const char*, int, std::span<const Cy_FmtArg> args) override
    {
        reports.push_back({code, args.empty() ? std::string() : args[0].s});
    }
    Cy_Canvas* CreateComponentCanvas(Cy_Object* object, Cy_Canvas* parentCanvas, Cy_Object* owner) override
    {
        // Noted before the canvas is made, because what counts is the value in force during
        // creation; the caller may change it back afterwards. It adds one entry per call, so the
        // size of the list also counts the creations.
        madeVisible.push_back(visible);
        // The rectangle comes from position, so a test must set position before it asks for a
        // canvas. A non-zero result is a failure and is passed on as null.
        if (CreateCanvas(object, parentCanvas, owner, position->GetRect(), 0, GetCanvasCreateFlag()) != 0)
            return nullptr;
        return canvas.Get();
    }
    int32_t OnDrawClient(Cy_Object* painter) override
    {
        drawn.push_back(painter);
        // An arbitrary result that the tests look for, to see that a call through a hook ended in
        // this override and that its answer came back unchanged.
        return 5;
    }

    std::vector<Report> reports;
    std::vector<int> madeVisible;
    std::vector<Cy_Object*> drawn;
};

// A form that is a base (the walk up from a component stops at it) and
// records what its children ask of it.
class TestForm : public Cy_FormBase {
public:
    int IsValidBase() const override { return 1; }
    int32_t CallMethod(const Cy_XString& name, const Cy_Variant* args, int argc, Cy_Variant&) override
    {
        // Writes the call as the name with its first argument, so removing a component named
        // "child" reads as removeChild(child), and a call without arguments ends in empty
        // brackets. The temporary string from ToString lives until the end of the full expression,
        // so its character pointer is still valid while it is appended.
        calls.push_back(std::string(name.GetString()) + "(" + (argc > 0 ? args[0].ToString().GetString() : "") + ")");
        return 0;
    }
    std::vector<std::string> calls;
};

Cy_Variant Text(const char* text)
{
    return Cy_Variant(Cy_XString(text));
}

Cy_Variant Int(int32_t value)
{
    return Cy_Variant(value);
}

// Gives the saved text of a value object for comparison. A null object gives an empty string, so a
// missing value fails the comparison instead of crashing the test.
std::string Saved(Cy_Object* value)
{
    Cy_XString out;
    if (value)
        value->Save(out);
    return out.GetString();
}

TEST(Cy_ComponentTest, ConstructionDefaults)
{
    Cy_ObjectPtrT<Cy_Component> component(new Cy_Component);
    EXPECT_STREQ(component->GetTypeName(), "Component");
    // One holder, one reference. SubControls counts from this base when it expects 3 after two
    // adds.
    EXPECT_EQ(component->GetRefCount(), 1);
    EXPECT_EQ(component->createdMarker, 0);
    EXPECT_EQ(component->statusFlags, 0);
    EXPECT_EQ(component->tabStop, 1);
    EXPECT_EQ(component->visible, 1);
    EXPECT_EQ(component->enable, 1);
    EXPECT_EQ(component->enableEvent, 1);
    EXPECT_EQ(component->layoutPositionType, 1);
    EXPECT_EQ(component->cursorType, -9);
    EXPECT_EQ(component->captureStatus, 51);
    EXPECT_EQ(component->previousCaptureStatus, 51);
    EXPECT_EQ(component->touchScrollStatus, 120);
    EXPECT_EQ(component->previousTouchScrollStatus, 120);
    EXPECT_EQ(component->enableGate, 1);
    EXPECT_STREQ(component->GetName(), "");
    // These value objects exist from construction on, unlike event objects such as onsize, which
    // are null until something asks for them.
    ASSERT_TRUE(component->position && component->position2 && component->anchor && component->contents &&
                component->expr && component->tooltipText && component->dropFormat && component->hotKey);
    EXPECT_EQ(Saved(component->positionType), "position2");
    EXPECT_EQ(Saved(component->tooltipType), "default");
    EXPECT_TRUE(component->canvas.IsNull());
    EXPECT_TRUE(component->onsize.IsNull());
    // Still 1 here, and still 1 after RunOnCreate; it becomes 0 only once RunOnCreated has
    // finished.
    EXPECT_EQ(component->IsInit(), 1);
    EXPECT_EQ(component->IsReadonly(), 0);
    // IsReadonly is worked out from readonlyStatus: the constructed value gives 0, and 132 is a
    // value that gives 1.
    component->readonlyStatus = 132;
    EXPECT_EQ(component->IsReadonly(), 1);

    // Each draw hook reaches the component's own routine.
    Cy_ObjectPtrT<TestButton> button(new TestButton);
    // Any object will do as the painter, since the override only records the pointer and never
    // draws with it.
    Cy_Object* painter = component.Get();
    for (Cy_FunctionObject* hook : {button->ondraw.Get(), button->onsetregion.Get(), button->onsetncregion.Get(),
                                    button->ondrawnc.Get(), button->onsetskipregion.Get()}) {
        // Asserted rather than expected, because the next lines follow these pointers.
        ASSERT_NE(hook, nullptr);
        ASSERT_NE(hook->GetBinding(), nullptr);
        EXPECT_EQ(hook->GetBinding()->object, button.Get());
    }
    // The call goes from the hook through its binding to the virtual OnDrawClient, so the result 5
    // and the recorded pointer together show that the override was reached with its argument
    // intact.
    EXPECT_EQ(button->ondraw->CallMethod_A1(painter, 0), 5);
    // Compared before DefaultDraw is called, because that call ends in OnDrawClient as well and
    // would add a second, null entry.
    EXPECT_EQ(button->drawn, std::vector<Cy_Object*>{painter});
    EXPECT_EQ(button->DefaultDraw(nullptr), 5);
}

TEST(Cy_ComponentTest, CanvasCreationFlags)
{
    struct Row {
        int visible, enable, tabStop, bitmapCache, transparentHit;
        int flags;
    };
    // The rows show how the flags add up. Invisible gives 0x01, disabled 0x02, a tabStop of 1 or 2
    // gives 0x08, the bitmap cache 0x10 and the transparent hit test 0x20. The last row has all
    // five: 0x01 + 0x02 + 0x08 + 0x10 + 0x20 = 0x3b.
    const Row rows[] = {
        {1, 1, 1, 0, 0, 0x08}, {0, 1, 1, 0, 0, 0x09}, {1, 0, 0, 0, 0, 0x02},
        {1, 1, 2, 1, 0, 0x18}, {1, 1, 0, 0, 1, 0x20}, {0, 0, 1, 1, 1, 0x3b},
    };
    // One component serves all rows. That works because a row sets all five fields, so nothing
    // carries over from the row before.
    Cy_ObjectPtrT<Cy_Component> component(new Cy_Component);
    for (const Row& row : rows) {
        component->visible = row.visible;
        component->enable = row.enable;
        component->tabStop = row.tabStop;
        component->useBitmapCache = row.bitmapCache;
        component->transparentHitTest = row.transparentHit;
        // The three digits in the message are enough to find the failing row, since they differ in
        // all six: 111, 011, 100, 112, 110 and 001.
        EXPECT_EQ(component->GetCanvasCreateFlag(), row.flags) << row.visible << row.enable << row.tabStop;
    }
}

TEST(Cy_ComponentTest, InitFromScriptCreatesWithoutForm)
{
    Cy_ObjectPtrT<TestButton> button(new TestButton);
    // The name comes first, then left, top, right and bottom. The last two are edges and not a
    // size, so this component is 100 wide and 20 high.
    const Cy_Variant args[] = {Text("c"), Int(10), Int(20), Int(110), Int(40)};
    Cy_Variant result;
    EXPECT_EQ(button->method_init(args, 5, result), 0);
    EXPECT_STREQ(button->GetName(), "c");
    EXPECT_EQ(button->position->GetRect(), Cy_Rect(10, 20, 110, 40));
    EXPECT_NE(button->statusFlags, 0);
    // Init only starts the creation. The created bit and createdMarker come later, with
    // RunOnCreated.
    EXPECT_TRUE(button->statusFlags & CY_COMPONENT_CREATING);
    ASSERT_TRUE(button->canvas);
    EXPECT_EQ(button->canvas->GetCanvasRect(), Cy_Rect(10, 20, 110, 40));
    EXPECT_TRUE(button->reports.empty());

    // Once created, a second init reports and changes nothing.
    button->RunOnCreated();
    // Taken after RunOnCreated, so the later comparison is against the rectangle that the end of
    // creation left behind.
    const Cy_Rect created = button->position->GetRect();
    const Cy_Variant again[] = {Text("d"), Int(1), Int(2), Int(3), Int(4)};
    // Both entry points answer 0 although they refuse the call, so the return value does not tell
    // a caller that nothing happened; only the report does.
    EXPECT_EQ(button->method_init(again, 5, result), 0);
    EXPECT_EQ(button->SetInit(again, 5, result), 0);
    // One report from method_init and one from SetInit. The argument of the first is the present
    // name "c", not the refused "d".
    ASSERT_EQ(button->reports.size(), 2u);
    EXPECT_EQ(button->reports[0].code, 0x10004);
    EXPECT_EQ(button->reports[0].argument, "c");
    EXPECT_STREQ(button->GetName(), "c");
    EXPECT_EQ(button->position->GetRect(), created);
}

TEST(Cy_ComponentTest, InitArgumentsOtherThanFive)
{
    Cy_ObjectPtrT<TestButton> button(new TestButton);
    Cy_Variant result;
    // SetInit returns an error when there are no arguments, while method_init answers 0 for the
    // same call. The literal does not fit a signed 32-bit integer, so the cast keeps the
    // comparison between values of one type.
    EXPECT_EQ(button->SetInit(nullptr, 0, result), static_cast<int32_t>(0x8500012b));
    EXPECT_EQ(button->method_init(nullptr, 0, result), 0);
    // Neither call has started the creation: no status bit is set.
    EXPECT_EQ(button->statusFlags, 0);

    // Four arguments name the component and leave its position.
    const Cy_Variant four[] = {Text("b"), Int(10), Int(20), Int(30)};
    EXPECT_EQ(button->SetInit(four, 4, result), 0);
    EXPECT_STREQ(button->GetName(), "b");
    // The three numbers are dropped together and not applied in part, so the rectangle is still
    // the empty default.
    EXPECT_EQ(button->position->GetRect(), Cy_Rect());
    // An empty name leaves the name.
    const Cy_Variant unnamed[] = {Text("")};
    // An empty name is not an error: the answer is 0, and "b" from the call before stays.
    EXPECT_EQ(button->SetInit(unnamed, 1, result), 0);
    EXPECT_STREQ(button->GetName(), "b");
}

TEST(Cy_ComponentTest, DesignModeMakesAnInvisibleComponentsCanvasVisible)
{
    // (Design mode, once on, stays on for the process.)
    for (int design : {0, 1}) {
        // The pass with 0 has to come first, because once the second pass has switched the mode
        // on, a 0 would have no effect.
        Cy_PlatformApp::SetDesignMode(design);
        Cy_ObjectPtrT<TestButton> button(new TestButton);
        button->visible = 0;
        Cy_PVOIDArray params;
        Cy_Component::PackWndParam(params, nullptr, nullptr, nullptr);
        EXPECT_EQ(button->ImplementCanvas(params), 0);
        ASSERT_EQ(button->madeVisible.size(), 1u);
        // The field was set to 0 in both passes, so the 1 recorded in design mode was put there by
        // ImplementCanvas for the time of the creation.
        EXPECT_EQ(button->madeVisible[0], design);
        ASSERT_TRUE(button->canvas);
        // The hidden flag must be missing in exactly the design pass: the canvas was created from
        // the visibility recorded above.
        EXPECT_EQ((button->canvas->GetStatus() & CY_CANVASFLAG_HIDDEN) == 0, design == 1);
        Cy_Variant visible;
        button->get_visible(visible);
        // The property reads 0 in both passes. The forced 1 lasts only while the canvas is made,
        // so the component's own setting is not lost.
        EXPECT_EQ(visible.ToBoolean(), 0);
    }
}

TEST(Cy_ComponentTest, WindowParametersPackAndUnpack)
{
    Cy_ObjectPtrT<Cy_Component> object(new Cy_Component), owner(new Cy_Component);
    Cy_ObjectPtrT<Cy_ContainerCanvas> canvas(new Cy_ContainerCanvas);
    Cy_PVOIDArray params;
    Cy_Component::PackWndParam(params, object, canvas, owner);
    // Packed twice on purpose: the second call must replace the first, giving a count of 3 and not
    // 6.
    Cy_Component::PackWndParam(params, object, canvas, owner);
    ASSERT_EQ(params.GetCount(), 3);
    Cy_Object* a = nullptr;
    Cy_Canvas* b = nullptr;
    Cy_Object* c = nullptr;
    Cy_Component::UnPackWndParam(params, a, b, c);
    EXPECT_EQ(a, object.Get());
    EXPECT_EQ(b, canvas.Get());
    EXPECT_EQ(c, owner.Get());
    Cy_PVOIDArray shorter;
    (void)shorter.Add(owner.Get());
    // The three variables still hold the pointers from the unpacking above, so the nulls expected
    // below show that slots absent from a short array are cleared and not left as they were.
    Cy_Component::UnPackWndParam(shorter, a, b, c);
    EXPECT_EQ(a, owner.Get());
    EXPECT_EQ(b, nullptr);
    EXPECT_EQ(c, nullptr);
}

TEST(Cy_ComponentTest, OnCreatedRestoresThePositionTypeAndLaysOut)
{
    Cy_ObjectPtrT<TestButton> button(new TestButton);
    const Cy_Variant args[] = {Text("b"), Int(1), Int(2), Int(31), Int(22)};
    Cy_Variant result;
    button->SetInit(args, 5, result);
    // Moved away from the constructed "position2", so that finding "position2" again further down
    // shows that it was put back.
    button->positionType->Load(Cy_XString("position"));
    // Given before the creation has ended; the canvas must carry the 7 by the time RunOnCreated
    // returns.
    button->SetTabOrder(7);
    EXPECT_EQ(button->RunOnCreated(), 0);
    Cy_Variant type;
    button->get_positiontype(type);
    EXPECT_EQ(Saved(type.ToObject()), "position2");
    EXPECT_EQ(button->createdMarker, 1);
    EXPECT_EQ(button->IsInit(), 0);
    EXPECT_EQ(button->statusFlags & (CY_COMPONENT_CREATED | CY_COMPONENT_LAIDOUT),
              CY_COMPONENT_CREATED | CY_COMPONENT_LAIDOUT);
    EXPECT_EQ(button->canvas->GetTabOrder(), 7);

    // Losing the canvas clears the four creation bits and nothing else.
    button->statusFlags |= CY_COMPONENT_PRINTING | 0x01;
    // Copied first, because destroying the canvas moves these flags into previousStatusFlags and
    // clears some of them in statusFlags.
    const uint16_t before = button->statusFlags;
    EXPECT_EQ(button->DestroyComponentCanvas(button.Get()), nullptr);
    EXPECT_TRUE(button->canvas.IsNull());
    // Compared as a whole and not through a mask: the two bits added above survive, and no
    // creation bit may be left.
    EXPECT_EQ(button->statusFlags, CY_COMPONENT_PRINTING | 0x01);
    EXPECT_EQ(button->previousStatusFlags, before);
    // Losing the canvas does not undo the creation of the component itself; the marker falls back
    // to 0 only in Destroy.
    EXPECT_EQ(button->createdMarker, 1);
}

// Four components side by side in one container.
struct Row4 {
    // Builds the container first, since it is the parent canvas of all four buttons. They are
    // added from left to right, so button i starts at child position i.
    Row4()
    {
        container->Create(nullptr, nullptr, nullptr, Cy_Rect(0, 0, 400, 100), 0, 0);
        for (int i = 0; i < 4; ++i) {
            buttons[i] = new TestButton;
            // Must come before ImplementCanvas, because CreateComponentCanvas reads its rectangle
            // from position. Button 2, for example, covers 200 to 300.
            buttons[i]->position->SetValueRect(Cy_Rect(i * 100, 0, i * 100 + 100, 100));
            Cy_PVOIDArray params;
            // Only the parent canvas is given; the object and the owner stay null.
            Cy_Component::PackWndParam(params, nullptr, container.Get(), nullptr);
            buttons[i]->ImplementCanvas(params);
        }
    }
    ~Row4()
    {
        // The buttons give up their canvases before the container goes, since these canvases are
        // its children.
        for (auto& button : buttons)
            button->Destroy(), button->DestroyComponentCanvas(button.Get());
        container->Destroy();
    }
    // Declared before the buttons. Members are destroyed in reverse order, so the container's
    // pointer is let go after those of the buttons.
    Cy_ObjectPtrT<Cy_ContainerCanvas> container{new Cy_ContainerCanvas};
    Cy_ObjectPtrT<TestButton> buttons[4];
};

TEST(Cy_ComponentTest, ZOrderMovesAmongOrdinaryChildren)
{
    Row4 row;
    TestButton& second = *row.buttons[1];
    EXPECT_EQ(row.container->GetChildWindowPos(second.canvas.Get()), 1);
    // With four children the valid positions are 0 to 3. A request for the present position is
    // refused with -1, just like one outside that range.
    EXPECT_EQ(second.SetZOrder(1), -1);  // where it is
    EXPECT_EQ(second.SetZOrder(4), -1);  // past the children
    EXPECT_EQ(second.SetZOrder(-1), -1);
    // The stored order is still 0 although the canvas stands at 1: being placed at creation did
    // not write it, and the refused moves store nothing.
    EXPECT_EQ(second.GetZOrder(), 0);
    EXPECT_EQ(second.SetZOrder(3), 0);
    EXPECT_EQ(row.container->GetChildWindowPos(second.canvas.Get()), 3);
    // After a successful move the stored order and the position in the container agree.
    EXPECT_EQ(second.GetZOrder(), 3);

    // The script property refuses negatives and passes the same value by.
    EXPECT_EQ(second.set_zorder(Int(-1)), 0x5000002);
    // The canvas is already at 3, where SetZOrder itself would answer -1, as it did for position 1
    // above. The property treats the unchanged value as success.
    EXPECT_EQ(second.set_zorder(Int(3)), 0);
    EXPECT_EQ(second.set_zorder(Int(0)), 0);
    EXPECT_EQ(row.container->GetChildWindowPos(second.canvas.Get()), 0);
    Cy_Variant order;
    second.get_zorder(order);
    EXPECT_EQ(order.ToInt32(), 0);
    EXPECT_EQ(second.set_taborder(Int(-2)), 0x5000002);
    // Tab order follows the same rule for negatives, and an accepted value goes straight to the
    // existing canvas.
    EXPECT_EQ(second.set_taborder(Int(4)), 0);
    EXPECT_EQ(second.canvas->GetTabOrder(), 4);

    // Without a canvas the order is only stored.
    Cy_ObjectPtrT<Cy_Component> loose(new Cy_Component);
    // No range check applies here: 9 is accepted although there are no children to stand among.
    EXPECT_EQ(loose->SetZOrder(9), 0);
    EXPECT_EQ(loose->GetZOrder(), 9);
    Cy_Variant ignored;
    EXPECT_EQ(loose->method_bringToFront(nullptr, 0, ignored), 0);
}

// A search for the base form is remembered for the components it passed:
// every change of a link or a mark on the way up must let it go, and a
// change below leaves the answers above standing.
TEST(Cy_ComponentTest, TheBaseFormFollowsTheLinksAboveIt)
{
    Cy_ObjectPtrT<TestForm> outer(new TestForm);
    Cy_ObjectPtrT<TestForm> other(new TestForm);
    // A plain form and not a TestForm, so it does not count as a base by itself and the search
    // passes over it to outer or other.
    Cy_ObjectPtrT<Cy_FormBase> middle(new Cy_FormBase);
    Cy_ObjectPtrT<TestButton> button(new TestButton);
    Cy_ObjectPtrT<TestButton> inner(new TestButton);
    middle->SetParentObject(outer.Get());
    button->SetParentObject(middle.Get());
    inner->SetParentObject(button.Get());
    // The order matters: this first search runs up from inner through button and middle, so that
    // answers are remembered before the links start to change.
    EXPECT_EQ(inner->GetBaseForm(), outer.Get());
    EXPECT_EQ(button->GetBaseForm(), outer.Get());

    // A link above both moves both.
    middle->SetParentObject(other.Get());
    // Both are asked again after a change above them, because either one could still hold the old
    // answer.
    EXPECT_EQ(inner->GetBaseForm(), other.Get());
    EXPECT_EQ(button->GetBaseForm(), other.Get());

    // A form on the way is the base while it is loaded from an address.
    middle->SetUrlLoaded(1);
    EXPECT_EQ(inner->GetBaseForm(), middle.Get());
    EXPECT_EQ(button->GetBaseForm(), middle.Get());
    middle->SetUrlLoaded(0);
    // Taking the mark away must drop the remembered answer just as setting it did; otherwise
    // middle would still be found.
    EXPECT_EQ(inner->GetBaseForm(), other.Get());

    // The innermost moved on its own: the one it left keeps its answer.
    inner->SetParentObject(outer.Get());
    EXPECT_EQ(inner->GetBaseForm(), outer.Get());
    // Only the link of inner changed, so button still reaches other through middle.
    EXPECT_EQ(button->GetBaseForm(), other.Get());

    // An owner stands in for the parent, and the parent again once it is
    // let go.
    Cy_ObjectPtrT<TestButton> owner(new TestButton);
    owner->SetParentObject(outer.Get());
    // The owner already sits under outer, but until it is handed over with a canvas it has no
    // effect on button.
    EXPECT_EQ(button->GetBaseForm(), other.Get());
    (void)button->CreateCanvas(nullptr, nullptr, owner.Get(), Cy_Rect(0, 0, 10, 10), 0, 0);
    // Two ways up exist now: the parent link leads to other and the owner to outer. The owner
    // wins.
    EXPECT_EQ(button->GetBaseForm(), outer.Get());
    (void)button->OnDestroyCanvas(nullptr);
    (void)button->DestroyCanvas();
    // With the canvas gone the owner no longer counts, and the untouched parent link leads to
    // other again.
    EXPECT_EQ(button->GetBaseForm(), other.Get());

    // Cut off from every form: none.
    middle->SetParentObject(nullptr);
    EXPECT_EQ(button->GetBaseForm(), nullptr);

    inner->SetParentObject(nullptr);
    button->SetParentObject(nullptr);
    owner->SetParentObject(nullptr);
}

TEST(Cy_ComponentTest, ObjectTree)
{
    Cy_ObjectPtrT<TestForm> form(new TestForm);
    Cy_ObjectPtrT<Cy_PlatformGlobal> global(new Cy_PlatformGlobal);
    // Set on the form alone; inner is expected to find it further down by way of its parents.
    form->SetPlatformGlobal(global.Get());
    Cy_ObjectPtrT<TestButton> button(new TestButton);
    Cy_ObjectPtrT<TestButton> inner(new TestButton);

    // Without parents: no form, no global, itself as its component.
    EXPECT_EQ(button->GetBaseForm(), nullptr);
    EXPECT_EQ(button->GetParentForm(), nullptr);
    EXPECT_EQ(button->GetReferenceForm(), nullptr);
    EXPECT_EQ(button->GetPlatformGlobal(), nullptr);
    EXPECT_EQ(button->GetWindow(), nullptr);
    // A component without an owner is its own component; with an owner set, the same call answers
    // the owner.
    EXPECT_EQ(button->GetComponent(), button.Get());

    button->SetParentObject(form.Get());
    inner->SetParentObject(button.Get());
    EXPECT_EQ(button->parentObject, form.Get());
    EXPECT_EQ(button->GetParentObject(), form.Get());
    EXPECT_EQ(button->GetBaseForm(), form.Get());
    EXPECT_EQ(inner->GetBaseForm(), form.Get());
    EXPECT_EQ(button->GetParentForm(), form.Get());
    // GetParentForm looks only at the direct parent, which is a button here, while GetBaseForm
    // goes on up until it meets a base.
    EXPECT_EQ(inner->GetParentForm(), nullptr);
    EXPECT_EQ(inner->GetParentComponent(), button.Get());
    EXPECT_EQ(button->GetReferenceForm(), form.Get());
    EXPECT_EQ(form->GetReferenceForm(), form.Get());
    EXPECT_EQ(inner->GetPlatformGlobal(), global.Get());

    // A sub-control: the owner is its parent and its component.
    inner->ownerObject = button.Get();
    EXPECT_EQ(inner->GetParentObject(), button.Get());
    EXPECT_EQ(inner->GetComponent(), button.Get());
    // Set and cleared by hand, because this test writes the field directly instead of passing an
    // owner at canvas creation.
    inner->ownerObject = nullptr;

    // The super object learns its derived object.
    Cy_ObjectPtrT<Cy_Component> super(new Cy_Component);
    button->SetSuperObject(super.Get());
    EXPECT_EQ(button->GetSuperObject(), super.Get());
    // One call sets both directions: button knows its super object, and super knows button as its
    // derived object.
    EXPECT_EQ(super->GetDerivedObject(), button.Get());
    button->SetSuperObject(nullptr);

    inner->SetParentObject(nullptr);
    button->SetParentObject(nullptr);
}

TEST(Cy_ComponentTest, SubControls)
{
    Cy_ObjectPtrT<Cy_Component> component(new Cy_Component);
    Cy_ObjectPtrT<Cy_Component> a(new Cy_Component), b(new Cy_Component);
    a->SetName("a");
    b->SetName("b");
    EXPECT_EQ(component->GetControlCount(), 0);
    // The answer tells whether something was removed, so an unknown control gives 0 and not an
    // error.
    EXPECT_EQ(component->DelControl(a.Get()), 0);
    EXPECT_EQ(component->AddControl(a.Get()), 0);
    // AddControl answers the index of the new entry: 0, 1, then 2.
    EXPECT_EQ(component->AddControl(b.Get()), 1);
    EXPECT_EQ(component->AddControl(a.Get()), 2);  // no test for a repeat
    // One reference from the local pointer and one for each of the two entries that hold a.
    EXPECT_EQ(a->GetRefCount(), 3);
    EXPECT_EQ(component->GetControl(1), b.Get());
    // An index outside the list gives null on either side, so a caller can probe without asking
    // for the count first.
    EXPECT_EQ(component->GetControl(3), nullptr);
    EXPECT_EQ(component->GetControl(-1), nullptr);
    EXPECT_EQ(component->FindControl(Cy_XString("b")), b.Get());
    EXPECT_EQ(component->FindControl(Cy_XString("B")), nullptr);
    // Removes the first matching entry only. The list goes from a, b, a to b, a, so two entries
    // remain, b moves to index 0, and a drops from three references to two.
    EXPECT_EQ(component->DelControl(a.Get()), 1);
    EXPECT_EQ(component->GetControlCount(), 2);
    EXPECT_EQ(component->GetControl(0), b.Get());
    EXPECT_EQ(a->GetRefCount(), 2);
}

TEST(Cy_ComponentTest, DestroyFromScript)
{
    // Without a parent it only destroys the component.
    Cy_ObjectPtrT<TestButton> alone(new TestButton);
    const Cy_Variant args[] = {Text("alone"), Int(0), Int(0), Int(10), Int(10)};
    Cy_Variant result;
    alone->SetInit(args, 5, result);
    alone->RunOnCreated();
    EXPECT_EQ(alone->method_destroy(nullptr, 0, result), 0);
    // Success reaches the script through the result variant; the returned 0 only says that the
    // call itself went through.
    EXPECT_EQ(result.ToBoolean(), 1);
    EXPECT_EQ(alone->createdMarker, 0);
    EXPECT_TRUE(alone->canvas.IsNull());
    // The value objects are released with the component, so code that runs after a destroy must
    // expect null here.
    EXPECT_TRUE(alone->position.IsNull());
    EXPECT_TRUE(alone->positionType.IsNull());
    // A second OnDestroy finds nothing left to do.
    alone->Destroy();
    EXPECT_EQ(alone->createdMarker, 0);

    // With a parent it is first removed from its base form's children.
    Cy_ObjectPtrT<TestForm> form(new TestForm);
    Cy_ObjectPtrT<TestButton> child(new TestButton);
    child->SetName("child");
    child->SetParentObject(form.Get());
    EXPECT_EQ(child->method_destroy(nullptr, 0, result), 0);
    // The name given above is what the form is asked to remove.
    EXPECT_EQ(form->calls, std::vector<std::string>{"removeChild(child)"});
    // TestForm only writes the call down and detaches nothing, so the parent link was cut by
    // method_destroy itself.
    EXPECT_EQ(child->GetParentObject(), nullptr);
}

TEST(Cy_ComponentTest, EventObjectsAreMadeOnFirstRead)
{
    Cy_ObjectPtrT<Cy_Component> component(new Cy_Component);
    EXPECT_TRUE(component->onsize.IsNull());
    Cy_Variant first, second;
    EXPECT_EQ(component->GetProperty(Cy_XString("onsize"), first), 0);
    // Reading the property made the event object, gave it the name of the property and stored it
    // in the component.
    ASSERT_TRUE(component->onsize);
    EXPECT_EQ(first.ToObject(), component->onsize.Get());
    EXPECT_STREQ(component->onsize->GetName(), "onsize");
    EXPECT_EQ(component->GetProperty(Cy_XString("onsize"), second), 0);
    // A second read hands out the same object, so handlers added through an earlier one are not
    // lost.
    EXPECT_EQ(second.ToObject(), first.ToObject());
    // Reading one event makes that one alone; the others stay null.
    EXPECT_TRUE(component->onmove.IsNull());
}

TEST(Cy_ComponentTest, OnDestroyFiresTheDestroyEventOnce)
{
    struct Listener : Cy_Object {
        int32_t Heard(const Cy_Object*, Cy_Object*)
        {
            ++heard;
            return 0;
        }
        int heard = 0;
    };
    Cy_ObjectPtrT<Listener> listener(new Listener);
    Cy_ObjectPtrT<TestButton> button(new TestButton);
    // The event object has to be requested before a handler can be added, since destroyEvent is
    // not made by the constructor.
    button->RequestEventObject(&Cy_Component::destroyEvent, nullptr);
    button->destroyEvent->AddHandler(listener.Get(), CyEventHandler(&Listener::Heard));
    button->RunOnCreated();
    button->Destroy();
    button->Destroy();
    // The second Destroy must not fire again; by then the event object itself has been released.
    EXPECT_EQ(listener->heard, 1);
    EXPECT_TRUE(button->destroyEvent.IsNull());
    EXPECT_TRUE(button->hotKey.IsNull());
    EXPECT_TRUE(button->ondraw.IsNull());
}

TEST(Cy_ComponentTest, OnDestroyCutsTheAccessibilityAgentLoose)
{
    Cy_ObjectPtrT<TestButton> button(new TestButton);
    button->RunOnCreated();
    Cy_Accessible* agent = button->GetAccessible();
    ASSERT_NE(agent, nullptr);
    EXPECT_EQ(agent->GetVisualObject(), button.Get());
    // The role must be non-zero while the component lives, or the 0 expected at the end would
    // prove nothing.
    EXPECT_NE(agent->GetRole(0), 0);
    button->Destroy();
    // The agent outlives the component, so Destroy has to clear its pointer back. Otherwise the
    // questions below would reach a released object.
    EXPECT_EQ(agent->GetVisualObject(), nullptr);
    // A screen reader holding the agent past the component hears nothing.
    button = nullptr;
    EXPECT_EQ(agent->GetRole(0), 0);
    EXPECT_EQ(agent->GetParent(), nullptr);
    // The test holds the agent by a raw pointer, so it gives the reference back by hand.
    agent->Release();
}

TEST(Cy_ComponentTest, ReservedRequestsAndEnumeration)
{
    Cy_ObjectPtrT<Cy_Component> component(new Cy_Component);
    // Preset to a value other than 0, so the zeros checked below must have been written by the
    // calls.
    int32_t out = 9;
    EXPECT_EQ(component->ReservedMethod(1, nullptr, 0, &out), 1);
    EXPECT_EQ(out, 0);
    out = 9;
    EXPECT_EQ(component->ReservedMethod(3, nullptr, 0, &out), 0);
    EXPECT_EQ(out, 0);  // no window
    EXPECT_EQ(component->ReservedMethod(7, nullptr, 0, &out), 0);

    Cy_XString name("x");
    // -2 is the end mark of the enumeration. Passed in again, it comes back unchanged, and the
    // name is emptied so that no old text is taken for a member.
    EXPECT_EQ(component->GetNextEnumerable(-2, name, 0), -2);
    EXPECT_TRUE(name.IsEmpty());

    // Without a form the image list takes nothing.
    EXPECT_EQ(component->AddImageList(nullptr), -1);
    EXPECT_EQ(component->AddImageList(component.Get()), -1);
}

TEST(Cy_ComponentTest, CreationFromAnElement)
{
    // Attributes reach the component through its property loading, which
    // this class records; a failing one does not stop creation.
    struct Loaded : TestButton {
        // Records the attribute first and then fails for the first one only, so a loader that
        // stopped at the error would leave "b=2" out of the list.
        int32_t LoadPropertyItem(const char* name, const char* value) override
        {
            items.push_back(std::string(name) + "=" + value);
            return items.size() == 1 ? -5 : 0;
        }
        std::vector<std::string> items;
    };
    Cy_XmlDoc doc;
    ASSERT_EQ(doc.LoadXML("<Button a=\"1\" b=\"2\"/>", -1), 1);
    Cy_XmlNode element(doc.GetRootNode());
    Cy_ObjectPtrT<TestForm> form(new TestForm);
    Cy_ObjectPtrT<Loaded> button(new Loaded);
    EXPECT_EQ(button->RunOnCreate(form.Get(), &element, nullptr, 0), 0);
    EXPECT_EQ(button->items, (std::vector<std::string>{"a=1", "b=2"}));
    EXPECT_EQ(button->GetParentObject(), form.Get());
    // Compared exactly: creation has begun and the element is loaded, but the created bit is not
    // there yet. The previous flags hold the state just before the loaded bit was added.
    EXPECT_EQ(button->statusFlags, CY_COMPONENT_CREATING | CY_COMPONENT_LOADED);
    EXPECT_EQ(button->previousStatusFlags, CY_COMPONENT_CREATING);
    EXPECT_EQ(button->IsInit(), 1);
    // Without an element nothing is loaded and the answer is 0.
    Cy_ObjectPtrT<Loaded> bare(new Loaded);
    EXPECT_EQ(bare->RunOnCreate(nullptr, nullptr, nullptr, 0), 0);
    EXPECT_TRUE(bare->items.empty());
    EXPECT_EQ(bare->statusFlags, CY_COMPONENT_CREATING | CY_COMPONENT_LOADED);
    button->SetParentObject(nullptr);
}

// An application state outside run time that keeps the trace lines.
class TraceGlobal : public Cy_PlatformGlobal {
public:
    // Keeps the kind, the level and the text in one line, which is where the leading "1 3" in the
    // expected traces comes from.
    void FireSystemError(int kind, int level, const Cy_XString& text) override
    {
        lines.push_back(std::to_string(kind) + " " + std::to_string(level) + " " + text.GetString());
    }
    std::vector<std::string> lines;
};

TEST(Cy_ComponentTest, AccessibleEventsAreTracedOutsideRunTime)
{
    // Fixed answers make the trace predictable. Child 0 means the component itself and is called
    // "Save"; any other child is "Item".
    struct Named : Cy_Component {
        Cy_XString GetAccessibleName(int child) override { return Cy_XString(child ? "Item" : "Save"); }
        int GetAccessibleRole(int) override { return 9; }
        int GetAccessibleState(int) override { return 0x4; }
    };
    Cy_ObjectPtrT<TraceGlobal> global(new TraceGlobal);
    Cy_ObjectPtrT<Named> component(new Named);
    component->SetPlatformGlobal(global.Get());
    // Empties the queue of events left by earlier tests, which would otherwise be counted at the
    // end.
    CyTakeAccessibleEvents();

    // At run time only the agent hears it.
    component->ReportAccessibleEvent(0x8005, 0);
    EXPECT_TRUE(global->lines.empty());

    global->SetDesignMode(1);
    component->ReportAccessibleEvent(0x8005, 0);
    // Children are numbered from 1 in the event but from 0 in the trace, so child 2 is written as
    // "child index = 1". For child 0 the line has no index at all.
    component->ReportAccessibleEvent(0x800C, 2);
    // The state's names are the window layer's table.
    const std::string state = CyGetAccessibleStateText(0x4).GetString();
    EXPECT_EQ(global->lines,
              (std::vector<std::string>{
                  "1 3 accessibility {event='OBJECT_FOCUS' name='Save' role='WINDOW' value='' description='' state='" +
                      state + "'}",
                  "1 3 accessibility child index = 1 {event='OBJECT_NAMECHANGE' name='Item' role='WINDOW' value='' "
                  "description='' state='" + state + "'}",
              }));
    const auto events = CyTakeAccessibleEvents();
    // Three events against two trace lines: the report made at run time was queued for the agent
    // too, although it left no trace.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[2].event, 0x800Cu);
    EXPECT_EQ(events[2].child, 2);
    component->SetPlatformGlobal(nullptr);
}

TEST(Cy_ComponentTest, ScriptLoopsSeeVariablesAfterProperties)
{
    Cy_ObjectPtrT<Cy_Component> component(new Cy_Component);
    component->variables = new Cy_VariableArrayObject;
    (void)component->variables->SetValue("first", Cy_Variant(int32_t(1)));
    (void)component->variables->SetValue("second", Cy_Variant(int32_t(2)));
    std::vector<std::string> names;
    Cy_XString name;
    // The walk starts from -1, feeds the returned position back in and stops at -2.
    for (int i = component->GetNextEnumerable(-1, name, 1); i != -2; i = component->GetNextEnumerable(i, name, 1))
        names.push_back(name.GetString());
    const int properties = component->GetObjPropMapCount();
    // Guards the next check, which steps back two places from the end of the list.
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(names.end() - 2, names.end()), (std::vector<std::string>{"first", "second"}));
    // An upper limit and not an equality, so a property may be left out of the loop, but nothing
    // beyond the properties and the two variables may turn up.
    EXPECT_LE(names.size(), size_t(properties) + 2);
}

TEST(Cy_ComponentTest, ImageListCountsKeysOnAForm)
{
    // An object whose text form is the given key; the image list tells its entries apart by that
    // text.
    struct Keyed : Cy_Object {
        explicit Keyed(const char* key) : text(key) {}
        int ConvToString(Cy_XString& out) const override
        {
            out = text;
            return 1;
        }
        Cy_XString text;
    };
    Cy_ObjectPtrT<TestForm> form(new TestForm);
    Cy_ObjectPtrT<Cy_PlatformGlobal> global(new Cy_PlatformGlobal);
    form->SetPlatformGlobal(global.Get());
    Cy_ObjectPtrT<Cy_Component> component(new Cy_Component);
    Cy_ObjectPtrT<Keyed> a(new Keyed("a.png")), b(new Keyed("b.png")), empty(new Keyed(""));
    // The key is valid, so it is the lack of a form alone that causes the -1.
    EXPECT_EQ(component->AddImageList(a.Get()), -1);  // no form yet
    component->SetParentObject(form.Get());
    EXPECT_EQ(component->AddImageList(a.Get()), 0);
    EXPECT_EQ(component->AddImageList(b.Get()), 1);
    // A known key gets no new entry: the answer is its old index 0, and its use count rises to 2.
    EXPECT_EQ(component->AddImageList(a.Get()), 0);
    // An object with an empty text is refused and leaves no entry, so the list still holds two.
    EXPECT_EQ(component->AddImageList(empty.Get()), -1);
    ASSERT_EQ(component->imageList.size(), 2u);
    EXPECT_EQ(component->imageList[0].useCount, 2);
    EXPECT_EQ(component->imageList[1].useCount, 1);
    component->ClearImageList();
    EXPECT_TRUE(component->imageList.empty());
    component->SetParentObject(nullptr);
}

TEST(Cy_ComponentTest, ScriptClassesOverrideDrawHooks)
{
    // A script object that defines "OnDraw" as a function and "OnRegion" as
    // a number: only the function takes its hook.
    Cy_ObjectPtrT<GraphicScriptHost> host(new GraphicScriptHost);
    Cy_Variant result;
    ASSERT_EQ(host->Run("function OnDraw(canvas, info) { return 3; } var OnRegion = 5;", result), 0);
    // Fetched so that the binding can be compared with the very function object the script
    // defined.
    Cy_Variant function;
    ASSERT_EQ(host->GetVariable(Cy_XString("OnDraw"), function, 0), 0);

    Cy_ObjectPtrT<TestButton> button(new TestButton);
    EXPECT_EQ(button->SetOverrideMethods(host.Get()), 0);
    ASSERT_NE(button->ondraw->GetBinding(), nullptr);
    EXPECT_EQ(button->ondraw->GetBinding()->kind, CY_FUNC_SCRIPT);
    EXPECT_EQ(static_cast<Cy_Object*>(button->ondraw->GetBinding()->function), function.ToObject());
    // The script function is bound to the host that defines it and not to the button whose drawing
    // it takes over.
    EXPECT_EQ(button->ondraw->GetBinding()->object, host.Get());
    // The other four hooks keep the member routines bound at construction, still with the button
    // as their object.
    for (Cy_FunctionObject* hook : {button->onsetregion.Get(), button->onsetncregion.Get(), button->ondrawnc.Get(),
                                    button->onsetskipregion.Get()}) {
        ASSERT_NE(hook->GetBinding(), nullptr);
        EXPECT_EQ(hook->GetBinding()->kind, CY_FUNC_MEMBER_A1);
        EXPECT_EQ(hook->GetBinding()->object, button.Get());
    }
    // A null script object is accepted: there is nothing to override and the answer is 0.
    EXPECT_EQ(button->SetOverrideMethods(nullptr), 0);
}

}  // namespace

// The input event infos as scripts and the component handlers see them:
// registration, member rows and enumeration, what every property reads from
// the pointer, key, drag and touch records (and answers without one), the
// source objects of sub-controls, the drag values that outlive the info,
// and touch points made from system touch inputs.
#include "lumbase/core/Cy_ResultCodes.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_AccessibilityEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_CharEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_ContextMenuEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_DragEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_DragScrollEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_GestureEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_KeptAfterFiring.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_KeyEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_MouseEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_SizeEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_TouchEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_ZoomEventInfo.h"
#include "lumcore/PlatformLib/DragDrop/Cy_DragDataObject.h"
#include "lumcore/PlatformLib/DragDrop/Cy_DragDropMgr.h"
#include "lumpaint/PlatformLib/Image/Cy_ImageObject.h"
#include "lumcore/PlatformLib/Style/Cy_Align.h"
#include "tests/PlatformLib/Component/EventInfo/Cy_EventInfoTestUtil.h"
#include "tests/PlatformLib/Window/Cy_WindowTestScene.h"
#include "tests/doubles/Cy_TestComponent.h"
#include "platform/clock/Clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace cy_info_test;

namespace {

using Names = std::vector<std::string>;
using ComponentPtr = Cy_ObjectPtrT<Cy_TestComponent>;

// A component on a container canvas at (0, 0)-(400, 300), a child
// component on a canvas at (10, 20)-(110, 70) inside it, and a
// sub-control the child made for itself, at (5, 5)-(25, 25) inside the
// child.
struct ComponentTree {
    // The outer component is the parent's, the child sits on it, and the part is made by the
    // child. Tests compare returned objects with these pointers to tell the maker of a sub-control
    // from the sub-control itself.
    ComponentPtr outer{new Cy_TestComponent};
    ComponentPtr child{new Cy_TestComponent};
    ComponentPtr part{new Cy_TestComponent};
    // There is no canvas member for the part, because CreateCanvas makes that one and the
    // component holds it; PartCanvas fetches it from there.
    Cy_ObjectPtrT<Cy_ContainerCanvas> root{new Cy_ContainerCanvas};
    Cy_ObjectPtrT<Cy_ContainerCanvas> childCanvas{new Cy_ContainerCanvas};

    // The order matters: the child's canvas takes root as its parent, and the part's canvas takes
    // the child's canvas as its reference. The result is checked with EXPECT because a constructor
    // cannot use the ASSERT macros, so construction goes on after a failure.
    ComponentTree()
    {
        root->Create(outer, nullptr, nullptr, Cy_Rect(0, 0, 400, 300), 0, 0);
        childCanvas->Create(child, root, nullptr, Cy_Rect(10, 20, 110, 70), 0, 0);
        EXPECT_EQ(part->CreateCanvas(nullptr, childCanvas, child, Cy_Rect(5, 5, 25, 25), 0, 0), 0);
    }
    // Canvases are detached from the innermost outwards, while the members are still alive. The
    // casts give the list one element type, and the null test covers a part whose canvas could not
    // be created.
    ~ComponentTree()
    {
        for (Cy_Canvas* canvas : {part->GetComponentCanvas(), static_cast<Cy_Canvas*>(childCanvas.Get()),
                                  static_cast<Cy_Canvas*>(root.Get())})
            if (canvas)
                canvas->AttachObject(nullptr);
    }
    Cy_Canvas* PartCanvas() const { return part->GetComponentCanvas(); }
};

// Gives a record of the full pointer form, with x and y counted in the root canvas, not in the
// target. Infos keep the address of the record, so a caller stores the result in a local and may
// change fields after making the info.
CY_WINMSG_MOUSE_ARG PointerRecord(Cy_Canvas* target, int32_t x, int32_t y)
{
    CY_WINMSG_MOUSE_ARG record;
    record.size = sizeof record;
    record.code = CYWM_LBUTTONDOWN;
    record.target = target;
    record.x = x;
    record.y = y;
    return record;
}

}  // namespace

TEST(Cy_InputEventInfo, ClassesAreNamedRegisteredAndKnowTheirBases)
{
    const std::vector<const char*> W = {"WinMsgEventInfo"};
    // Mouse and gesture are the two bases that several rows share. The step drag row names both
    // the drag class and mouse, so the climb over two levels is tested there.
    Cy_ClassObjectBase* mouse = Cy_MouseEventInfo::GetClassObject();
    Cy_ClassObjectBase* gesture = Cy_GestureEventInfo::GetClassObject();
    ExpectRegistered({
        {"MouseEventInfo", "Cy_MouseEventInfo", mouse, 0x11, 0, {}, W},
        {"ClickEventInfo", "Cy_ClickEventInfo", Cy_ClickEventInfo::GetClassObject(), 0x11, 0, {mouse}, W},
        {"MouseWheelEventInfo", "Cy_MouseWheelEventInfo", Cy_MouseWheelEventInfo::GetClassObject(), 0x11, 1, {mouse},
         W},
        {"StepMouseEventInfo", "Cy_StepMouseEventInfo", Cy_StepMouseEventInfo::GetClassObject(), 0, 1, {mouse}, W},
        {"DragEventInfo", "Cy_DragEventInfo", Cy_DragEventInfo::GetClassObject(), 0x11, 1, {mouse}, W},
        {"StepDragEventInfo", "Cy_StepDragEventInfo", Cy_StepDragEventInfo::GetClassObject(), 0, 1,
         {Cy_DragEventInfo::GetClassObject(), mouse}, W},
        {"KeyEventInfo", "Cy_KeyEventInfo", Cy_KeyEventInfo::GetClassObject(), 0x11, 0, {}, W},
        {"DragScrollEventInfo", "Cy_DragScrollEventInfo", Cy_DragScrollEventInfo::GetClassObject(), 0, 1, {}, W},
        {"AccessibilityEventInfo", "Cy_AccessibilityEventInfo", Cy_AccessibilityEventInfo::GetClassObject(), 0, 1,
         {}, W},
        {"TouchEventInfo", "Cy_TouchEventInfo", Cy_TouchEventInfo::GetClassObject(), 0, 1, {}, W},
        {"GestureEventInfo", "Cy_GestureEventInfo", gesture, 0, 1, {}},
        {"PinchEventInfo", "Cy_PinchEventInfo", Cy_PinchEventInfo::GetClassObject(), 0, 1, {gesture}},
        {"FlingEventInfo", "Cy_FlingEventInfo", Cy_FlingEventInfo::GetClassObject(), 0, 1, {gesture}},
        {"LongPressEventInfo", "Cy_LongPressEventInfo", Cy_LongPressEventInfo::GetClassObject(), 0, 1, {gesture}},
        {"SlideEventInfo", "Cy_SlideEventInfo", Cy_SlideEventInfo::GetClassObject(), 0, 1, {gesture}},
        {"ZoomEventInfo", "Cy_ZoomEventInfo", Cy_ZoomEventInfo::GetClassObject(), 0, 1, {}},
        {"ContextMenuEventInfo", "Cy_ContextMenuEventInfo", Cy_ContextMenuEventInfo::GetClassObject(), 0, 1, {}},
        // A touch point is a plain object, not an event info.
        {"TouchInputInfo", "Cy_TouchInputInfo", Cy_TouchInputInfo::GetClassObject(), 0, 1, {}, {}, false},
    });
}

// What scripts and firing code see of infos made the ordinary ways.
TEST(Cy_InputEventInfo, InfosAnswerAsTheirRecordsSay)
{
    // Describes one of four outcomes: a number, a text, a failed read, or, when nothing is set, a
    // read that succeeds with an empty value. The loop below tests for failure first and for the
    // empty value last, so a case needs just the one field that matters.
    struct Expect {
        std::optional<int32_t> number;
        const char* text = nullptr;
        bool fails = false;
    };
    const auto number = [](int32_t n) { return Expect{n}; };
    const auto text = [](const char* t) { return Expect{std::nullopt, t}; };
    const Expect noValue{};
    const Expect fails{std::nullopt, nullptr, true};

    // Infos made by script: no record behind them.
    auto scriptMouse = Make<Cy_MouseEventInfo>();
    auto scriptChar = Make<Cy_CharEventInfo>();
    // A pointer record of the left and right buttons together.
    Cy_ObjectPtrT<Cy_Canvas> canvas(new Cy_Canvas);
    CY_WINMSG_MOUSE_ARG bothButtons = PointerRecord(nullptr, 0, 0);
    // Two button bits at once match no single button name, so the button property is expected to
    // read "none" rather than one of the two.
    bothButtons.buttons = CY_MOUSE_LBUTTON | CY_MOUSE_RBUTTON;
    Cy_ObjectPtrT<Cy_MouseEventInfo> pressed(new Cy_MouseEventInfo(&bothButtons));
    // A touch at 12345 hundredths of a pixel, on a canvas.
    CY_WINDOW_MESSAGE_ARGUMENT touchRecord;
    touchRecord.code = CYWM_TOUCH;
    touchRecord.target = canvas;
    // The braces clear the fields that are not set. Positions are in hundredths of a pixel and are
    // cut, not rounded: 12345 gives 123 and 6789 gives 67, although 67.89 is nearer to 68.
    TOUCHINPUT input{};
    input.x = 12345;
    input.y = 6789;
    input.dwFlags = TOUCHEVENTF_DOWN;
    auto touch = Make<Cy_TouchEventInfo>();
    // The return value is the number of points added. It has to be 1 before the list may be asked
    // for its first entry, hence the assertion.
    ASSERT_EQ(touch->AddTouchInputs(&touchRecord, &input, 1), 1);
    // A plain pointer is enough here because the touch info stays alive until the test ends and
    // keeps its list of points.
    Cy_Object* point = touch->GetTouchInputInfos()->GetObjectAt(0);
    auto size = Make<Cy_SizeEventInfo>();
    // Just the size is set, so the orientation and reverse rows below show the starting values,
    // "resize" and "false".
    size->SetSize(300, 200);

    struct Case {
        Cy_Object* info;
        const char* property;
        Expect expect;
    };
    // Infos without a record do not answer alike. Pointer coordinates give -1, button, modifiers
    // and source give an empty value, and the character texts fail. Scripts can tell these apart,
    // so a change from one kind to another is visible to them.
    const Case cases[] = {
        {scriptMouse.Get(), "screenX", number(-1)},  {scriptMouse.Get(), "screenY", number(-1)},
        {scriptMouse.Get(), "canvasX", number(-1)},  {scriptMouse.Get(), "canvasY", number(-1)},
        {scriptMouse.Get(), "clientX", number(-1)},  {scriptMouse.Get(), "clientY", number(-1)},
        {scriptMouse.Get(), "button", noValue},      {scriptMouse.Get(), "ctrlKey", noValue},
        {scriptMouse.Get(), "fromobject", noValue},  {pressed.Get(), "button", text("none")},
        {point, "screenX", number(123)},             {point, "screenY", number(67)},
        {size.Get(), "orientation", text("resize")}, {size.Get(), "reverse", text("false")},
        {size.Get(), "cx", number(300)},             {scriptChar.Get(), "chartext", fails},
        {scriptChar.Get(), "pretext", fails},        {scriptChar.Get(), "posttext", fails},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.info->GetTypeName()) + "." + c.property);
        Cy_Variant value;
        const int32_t result = c.info->GetProperty(Cy_XString(c.property), value);
        if (c.expect.fails) {
            EXPECT_EQ(result, -1);
            EXPECT_TRUE(value.IsEmpty());
            continue;
        }
        EXPECT_EQ(result, 0);
        if (c.expect.number) {
            // The tag is checked before the number because ToInt32 converts; a value of another
            // type that converts to the same number must not pass.
            EXPECT_EQ(value.GetTag(), CY_VT_INT32);
            EXPECT_EQ(value.ToInt32(), *c.expect.number);
        } else if (c.expect.text) {
            EXPECT_EQ(Text(value), c.expect.text);
        } else {
            EXPECT_TRUE(value.IsEmpty());
        }
    }
    // A script's write to the entered text fails the same way.
    EXPECT_EQ(scriptChar->SetProperty(Cy_XString("chartext"), Cy_Variant(Cy_XString("a"))), -1);
}

TEST(Cy_InputEventInfo, PointerPropertiesReadTheRecord)
{
    ComponentTree tree;
    // The point is given in root coordinates. With the child's canvas at (10, 20), the canvas
    // position is 20 - 10 = 10 and 60 - 20 = 40.
    CY_WINMSG_MOUSE_ARG record = PointerRecord(tree.childCanvas, 20, 60);
    // These screen values do not follow from the canvas positions, so the reads below can match
    // them just by taking them from the record.
    record.screenX = 520;
    record.screenY = 460;
    record.keys = CY_KEY_SHIFT;
    Cy_ObjectPtrT<Cy_MouseEventInfo> info(new Cy_MouseEventInfo(&record));
    // The child stands at (10, 20) and has no margins: canvas and client
    // coordinates are both (10, 40); the screen position is the record's.
    const std::pair<const char*, int32_t> coordinates[] = {{"screenX", 520}, {"screenY", 460}, {"canvasX", 10},
                                                           {"canvasY", 40},  {"clientX", 10},  {"clientY", 40}};
    for (const auto& [name, expected] : coordinates)
        EXPECT_EQ(Read(info.Get(), name).ToInt32(), expected) << name;
    EXPECT_EQ(Read(info.Get(), "shiftKey").ToBoolean(), 1);
    // With a full record a key that is not held is a real boolean 0. That differs from an info
    // without a record, where the same property is empty, so the tag is checked as well as the
    // value.
    EXPECT_EQ(Read(info.Get(), "ctrlKey").GetTag(), CY_VT_BOOLEAN);
    EXPECT_EQ(Read(info.Get(), "ctrlKey").ToBoolean(), 0);
    EXPECT_EQ(Read(info.Get(), "altKey").ToBoolean(), 0);

    const std::pair<int32_t, const char*> buttons[] = {{1, "lbutton"},   {2, "rbutton"},   {4, "mbutton"},
                                                       {8, "xbutton1"},  {16, "xbutton2"}, {0, "none"},
                                                       {255, "none"}};
    for (const auto& [kind, name] : buttons) {
        // The info was made before this assignment and still sees it, because it reads the record
        // at each call. A single bit from 1 to 16 has a name; 0 and the mixed value 255 both give
        // "none".
        record.buttons = kind;
        EXPECT_EQ(Text(Read(info.Get(), "button")), name) << kind;
    }

    // A record of a shorter form holds no pointer fields to read.
    CY_WINDOW_MESSAGE_ARGUMENT header;
    // The canvas is set on purpose: even with a target to measure from, the short record has no x
    // and y, so the coordinates stay at -1.
    header.target = tree.childCanvas;
    Cy_ObjectPtrT<Cy_MouseEventInfo> bare(new Cy_MouseEventInfo(&header));
    EXPECT_EQ(Read(bare.Get(), "canvasX").ToInt32(), -1);
    EXPECT_TRUE(Read(bare.Get(), "button").IsEmpty());
}

TEST(Cy_InputEventInfo, WheelAmountAndLines)
{
    CY_WINMSG_MOUSE_ARG record = PointerRecord(nullptr, 0, 0);
    // The amount keeps its sign, which carries the direction of the turn; -120 must not come back
    // as a positive or cut value.
    record.wheelDelta = -120;
    record.wheelLines = 3;
    Cy_ObjectPtrT<Cy_MouseWheelEventInfo> info(new Cy_MouseWheelEventInfo(&record));
    EXPECT_EQ(Read(info.Get(), "amount").ToInt32(), -120);
    Cy_Variant lines;
    EXPECT_EQ(info->CallMethod(Cy_XString("getLine"), nullptr, 0, lines), 0);
    EXPECT_EQ(lines.ToInt32(), 3);

    auto scriptMade = Make<Cy_MouseWheelEventInfo>();
    EXPECT_TRUE(Read(scriptMade.Get(), "amount").IsEmpty());
    Cy_Variant none;
    // The method fails with -1 where the amount property, read two lines earlier, succeeds with an
    // empty value. In both cases the caller is left with an empty variant.
    EXPECT_EQ(scriptMade->CallMethod(Cy_XString("getLine"), nullptr, 0, none), -1);
    EXPECT_TRUE(none.IsEmpty());
    // The wheel info keeps the pointer info's methods next to its own.
    for (const char* method : {"getLine", "stopPropagation", "preventDefault"})
        EXPECT_NE(scriptMade->FindObjMethodInfo(method), nullptr) << method;
    const _MAP_OBJMETHOD_INFO* getLine = scriptMade->FindObjMethodInfo("getLine");
    EXPECT_STREQ(getLine->info.helpText, "getLine()");
    EXPECT_EQ(getLine->info.methodCount, 1);
    EXPECT_EQ(getLine->info.methodFlag, 0);
}

TEST(Cy_InputEventInfo, KeyModifiersFailWithoutARecord)
{
    // On a key info a missing record is an error; on a pointer info, no value.
    auto key = Make<Cy_KeyEventInfo>();
    auto mouse = Make<Cy_MouseEventInfo>();
    for (const char* name : {"ctrlKey", "shiftKey", "altKey"}) {
        Cy_Variant value;
        // The same name follows two contracts. The key info's read returns -1, and the pointer
        // info's read then returns 0 and still leaves the variant empty, so the difference lies in
        // the result code alone.
        EXPECT_EQ(key->GetProperty(Cy_XString(name), value), -1) << name;
        EXPECT_EQ(mouse->GetProperty(Cy_XString(name), value), 0) << name;
        EXPECT_TRUE(value.IsEmpty()) << name;
    }
    // On the key info itself just the modifiers fail without a record; the key code is read with
    // success and is empty.
    EXPECT_TRUE(Read(key.Get(), "keycode").IsEmpty());

    CY_WINMSG_KEY_ARG record;
    record.size = sizeof record;
    record.code = CYWM_KEYDOWN;
    record.virtualKey = 13;
    record.keys = CY_KEY_CTRL | CY_KEY_ALT;
    // The record is attached to the existing script-made info, and the reads that failed above now
    // succeed. Control and Alt are set together while Shift is not, so each modifier must be
    // tested by its own bit.
    key->SetMessageArgument(&record);
    EXPECT_EQ(Read(key.Get(), "keycode").ToInt32(), 13);
    EXPECT_EQ(Read(key.Get(), "ctrlKey").ToBoolean(), 1);
    EXPECT_EQ(Read(key.Get(), "shiftKey").ToBoolean(), 0);
    EXPECT_EQ(Read(key.Get(), "altKey").ToBoolean(), 1);
}

TEST(Cy_InputEventInfo, SourcesOfASubControlsMessageAreItsComponent)
{
    ComponentTree tree;
    // These two objects belong to no canvas. Whenever one of them is returned, the info answered
    // from its own stamped values and not from the message record.
    Cy_ObjectPtr stampedFrom(new Cy_Object);
    Cy_ObjectPtr stampedReference(new Cy_Object);

    // Pointer: the component the canvas belongs to (the sub-control's maker)
    // and the object on the canvas.
    CY_WINMSG_MOUSE_ARG pointer = PointerRecord(tree.PartCanvas(), 0, 0);
    // The stamped objects are set after construction and must still lose to the canvas. The
    // sub-control's canvas gives the child as source and the part as reference source.
    Cy_ObjectPtrT<Cy_MouseEventInfo> mouse(new Cy_MouseEventInfo(&pointer));
    mouse->SetFromObject(stampedFrom);
    mouse->SetFromReferenceObject(stampedReference);
    EXPECT_EQ(Read(mouse.Get(), "fromobject").ToObject(), tree.child.Get());
    EXPECT_EQ(Read(mouse.Get(), "fromreferenceobject").ToObject(), tree.part.Get());
    // Without a canvas the values the firing stamped show through.
    pointer.target = nullptr;
    EXPECT_EQ(Read(mouse.Get(), "fromobject").ToObject(), stampedFrom.Get());
    EXPECT_EQ(Read(mouse.Get(), "fromreferenceobject").ToObject(), stampedReference.Get());

    // Key: the climb ends at the child, whose canvas is no one's part.
    CY_WINMSG_KEY_ARG keyRecord;
    keyRecord.size = sizeof keyRecord;
    keyRecord.target = tree.PartCanvas();
    Cy_ObjectPtrT<Cy_KeyEventInfo> key(new Cy_KeyEventInfo(&keyRecord));
    // The stamped source is set so that the last check means something: with no canvas the key
    // info has a stamped value at hand and still gives an empty one, unlike the pointer info
    // above.
    key->SetFromObject(stampedFrom);
    EXPECT_EQ(Read(key.Get(), "fromobject").ToObject(), tree.child.Get());
    EXPECT_EQ(Read(key.Get(), "fromreferenceobject").ToObject(), tree.part.Get());
    // The child's own canvas gives the child again, so starting at the part or at the child leads
    // to the same source.
    keyRecord.target = tree.childCanvas;
    EXPECT_EQ(Read(key.Get(), "fromobject").ToObject(), tree.child.Get());
    // Without a canvas a key info shows nothing, not the stamped values.
    keyRecord.target = nullptr;
    EXPECT_TRUE(Read(key.Get(), "fromobject").IsEmpty());
    EXPECT_TRUE(Read(key.Get(), "fromreferenceobject").IsEmpty());
}

TEST(Cy_InputEventInfo, DragValuesLiveInTheRecordImageSettingsInTheInfo)
{
    ComponentTree tree;
    // These two variants stand in the place of the drag manager's. The record holds their
    // addresses, so they must outlive each info that writes through it.
    Cy_Variant dragData;
    Cy_Variant userData;
    CY_WINMSG_DRAG_ARG record;
    record.size = sizeof record;
    record.dragSource = tree.PartCanvas();
    record.dragData = &dragData;
    record.dragUserData = &userData;
    Cy_ObjectPtrT<Cy_DragEventInfo> info(new Cy_DragEventInfo(&record));

    EXPECT_EQ(info->SetProperty(Cy_XString("dragdata"), Cy_Variant(Cy_XString("rows"))), 0);
    EXPECT_EQ(info->SetProperty(Cy_XString("userdata"), Cy_Variant(int32_t(7))), 0);
    // The first info is let go before the values are looked at, so "rows" and 7 can be found just
    // if they were written through the record and not kept in the info.
    info.Release();
    EXPECT_EQ(Text(dragData), "rows");  // kept by the manager's variant
    EXPECT_EQ(userData.ToInt32(), 7);

    // A second info on the same record reads what the first one wrote, which is how a value set in
    // one drag event reaches the handler of a later one.
    info = new Cy_DragEventInfo(&record);
    EXPECT_EQ(Text(Read(info.Get(), "dragdata")), "rows");
    EXPECT_EQ(Read(info.Get(), "sourceobject").ToObject(), tree.child.Get());
    EXPECT_EQ(Read(info.Get(), "sourcereferenceobject").ToObject(), tree.part.Get());
    // An object that is not a component gives an empty object value.
    Cy_ObjectPtrT<Cy_Canvas> plain(new Cy_Canvas);
    // This canvas is created without a component, so it is a valid drag source with nothing to
    // name.
    plain->Create(nullptr, nullptr, nullptr, Cy_Rect(0, 0, 10, 10), 0, 0);
    record.dragSource = plain;
    EXPECT_EQ(Read(info.Get(), "sourcereferenceobject").ToObject(), nullptr);

    // The image settings start from defaults in each info, 100 for the opacity, and a change to 50
    // stays in that info. The script-made info at the end reads 100 again.
    EXPECT_EQ(Read(info.Get(), "dragimageopacity").ToInt32(), 100);
    EXPECT_EQ(info->SetProperty(Cy_XString("dragimageopacity"), Cy_Variant(int32_t(50))), 0);
    EXPECT_EQ(Read(info.Get(), "dragimageopacity").ToInt32(), 50);
    EXPECT_EQ(info->SetProperty(Cy_XString("dragimagealign"), Cy_Variant(Cy_XString("right middle"))), 0);
    EXPECT_EQ(Text(Read(info.Get(), "dragimagealign")), "right middle");
    // The text "right middle" is turned into an alignment object that C++ code can ask; its
    // horizontal part is 8 for "right".
    EXPECT_EQ(info->GetDragImageAlign()->GetHAlign(0), 8);

    // The drag handling's accessors: only objects of the right class count.
    EXPECT_EQ(info->ChkDragDataObject(nullptr), 0);
    Cy_ObjectPtrT<Cy_DragDataObject> data(new Cy_DragDataObject);
    EXPECT_EQ(info->SetDragDataObject(data), 0);
    EXPECT_EQ(info->GetDragDataObject(), data.Get());
    EXPECT_EQ(info->ChkDragDataObject(nullptr), 1);
    // Storing the object also gives it a link back to the info, so setting the drag data changes
    // both sides.
    EXPECT_EQ(data->GetEventInfo(), info.Get());
    // The back link is cut by hand before the same object is offered to another info further down.
    data->SetEventInfo(nullptr);
    EXPECT_EQ(info->ChkDragImageObject(nullptr), 0);
    // A text is a valid dragimage for a script, so the write succeeds, yet the C++ accessor gives
    // null because the text is not an image object.
    EXPECT_EQ(info->SetProperty(Cy_XString("dragimage"), Cy_Variant(Cy_XString("url"))), 0);
    EXPECT_EQ(info->GetDragImageObject(), nullptr);
    Cy_ObjectPtrT<Cy_ImageObject> image(new Cy_ImageObject);
    EXPECT_EQ(info->SetDragImageObject(image), 0);
    EXPECT_EQ(info->ChkDragImageObject(nullptr), 1);

    // Without a record the drag values are out of reach.
    auto scriptMade = Make<Cy_DragEventInfo>();
    // The property write reports success although there is no record to keep the value, and the
    // read after it is empty. The C++ setter below reports -1 instead, so native callers can
    // notice it.
    EXPECT_EQ(scriptMade->SetProperty(Cy_XString("dragdata"), Cy_Variant(int32_t(1))), 0);
    EXPECT_TRUE(Read(scriptMade.Get(), "dragdata").IsEmpty());
    EXPECT_EQ(scriptMade->SetDragDataObject(data), -1);
    EXPECT_EQ(scriptMade->GetDragDataObject(), nullptr);
    EXPECT_EQ(Read(scriptMade.Get(), "dragimageopacity").ToInt32(), 100);
}

TEST(Cy_InputEventInfo, DragKindComesFromTheManager)
{
    // The info has no record at all, which shows that the two methods take their answer from the
    // global drag manager.
    auto info = Make<Cy_StepDragEventInfo>();
    struct Case {
        int mode;
        int internal;
        int external;
    };
    // The two answers are not opposites: with no drag and with the engine's own kind both are 0.
    // Code that takes "not internal" to mean external would be wrong for these modes.
    const Case cases[] = {{CY_DRAGMODE_NONE, 0, 0},
                          {CY_DRAGMODE_SYSTEM, 1, 0},
                          {CY_DRAGMODE_EXTERNAL, 0, 1},
                          {CY_DRAGMODE_ENGINE, 0, 0}};
    // The manager is global and shared with other tests, so its mode is put back at the end. The
    // checks in the loop are EXPECTs, which do not leave the function, so the restoring line is
    // reached after a failed check too.
    const int saved = g_DragDropMgr.GetDragMode();
    for (const Case& c : cases) {
        g_DragDropMgr.SetDragMode(c.mode);
        Cy_Variant internal;
        Cy_Variant external;
        EXPECT_EQ(info->CallMethod(Cy_XString("isInternalDragDrop"), nullptr, 0, internal), 0);
        EXPECT_EQ(info->CallMethod(Cy_XString("isExternalDragDrop"), nullptr, 0, external), 0);
        EXPECT_EQ(internal.ToBoolean(), c.internal) << c.mode;
        EXPECT_EQ(external.ToBoolean(), c.external) << c.mode;
    }
    g_DragDropMgr.SetDragMode(saved);
}

TEST(Cy_InputEventInfo, TouchPointsFromSystemInputs)
{
    Cy_ObjectPtrT<Cy_Canvas> canvas(new Cy_Canvas);
    CY_WINDOW_MESSAGE_ARGUMENT record;
    record.target = canvas;
    struct Case {
        DWORD flags;
        int32_t type;
        int primary;
    };
    // The inputs mix flags to fix the order of choice: down beats move, and move beats up. The
    // three cases give the types 0, 1 and 2, and the primary flag is reported apart from the type.
    const Case cases[] = {
        {TOUCHEVENTF_DOWN | TOUCHEVENTF_MOVE, 0, 0},
        {TOUCHEVENTF_MOVE | TOUCHEVENTF_UP | TOUCHEVENTF_PRIMARY, 1, 1},
        {TOUCHEVENTF_UP, 2, 0},
    };
    std::vector<TOUCHINPUT> inputs;
    for (const Case& c : cases) {
        TOUCHINPUT input{};
        // -199 hundredths become -1; rounding down would give -2. In the same way 250 becomes 2.
        input.x = -199;  // hundredths are cut towards zero
        input.y = 250;
        // The id is taken before the input is added, so the three points get 40, 41 and 42, which
        // the loop below checks as 40 + i.
        input.dwID = DWORD(inputs.size() + 40);
        input.dwFlags = c.flags;
        input.dwTime = plat::GetTickCount();
        inputs.push_back(input);
    }
    auto info = Make<Cy_TouchEventInfo>();
    // Before any input is added the list property is null, not empty, so a script can compare it
    // with null.
    EXPECT_TRUE(Read(info.Get(), "touchinputinfos").IsNull());
    ASSERT_EQ(info->AddTouchInputs(&record, inputs.data(), int(inputs.size())), 3);
    Cy_TouchInputInfos* points = info->GetTouchInputInfos();
    ASSERT_NE(points, nullptr);
    // The property gives the very list object that the C++ accessor returns, not a copy of it.
    EXPECT_EQ(Read(info.Get(), "touchinputinfos").ToObject(), points);
    for (int i = 0; i < 3; ++i) {
        Cy_Object* point = points->GetObjectAt(i);
        EXPECT_EQ(Read(point, "type").ToInt32(), cases[i].type) << i;
        EXPECT_EQ(Read(point, "isfirst").ToBoolean(), cases[i].primary) << i;
        EXPECT_EQ(Read(point, "touchid").ToInt32(), 40 + i) << i;
        EXPECT_EQ(Read(point, "screenX").ToInt32(), -1) << i;
        EXPECT_EQ(Read(point, "screenY").ToInt32(), 2) << i;
        // The input time is the tick count at the moment of the run, so no fixed date can be
        // expected; the test just asks that the value holds a date.
        EXPECT_NE(Read(point, "time").GetDateTimeRaw(), nullptr) << i;
    }

    // A point whose record has no canvas answers -1 everywhere.
    record.target = nullptr;
    for (const char* name : {"screenX", "screenY", "canvasX", "canvasY", "clientX", "clientY"})
        EXPECT_EQ(Read(points->GetObjectAt(0), name).ToInt32(), -1) << name;
}

namespace {

// Gives the two tests below a suite name of their own and the window helpers of the scene. They
// need a window with a known place on the screen, because touch inputs carry screen positions.
class TouchOnAWindow : public cy_window_test::WindowScene {};

}  // namespace

TEST_F(TouchOnAWindow, CanvasPositionsCountFromTheOuterEdgeClientFromTheInner)
{
    // The window's origin is at (100, 50) on the screen, so a screen point becomes a root point by
    // taking these two numbers away.
    Cy_Window* window = MakeWindow("root", 100, 50, 400, 300);
    Cy_Canvas* root = window->GetAttachedCanvas();
    ComponentPtr component(new Cy_TestComponent);
    // These are the left and top margins between the outer edge of the component and its client
    // area. They move the client origin from (10, 20) to (13, 24) and leave the canvas origin
    // where it is.
    component->nc[0] = 3;
    component->nc[1] = 4;
    Cy_ObjectPtrT<Cy_ContainerCanvas> canvas(new Cy_ContainerCanvas);
    canvas->Create(component, root, nullptr, Cy_Rect(10, 20, 110, 70), 0, 0);

    CY_WINDOW_MESSAGE_ARGUMENT record;
    record.target = canvas;
    TOUCHINPUT input{};
    input.x = (100 + 40) * 100;
    // The extra 99 hundredths must be dropped: 11099 gives the screen position 110, not 111.
    input.y = (50 + 60) * 100 + 99;
    input.dwFlags = TOUCHEVENTF_DOWN;
    auto info = Make<Cy_TouchEventInfo>();
    ASSERT_EQ(info->AddTouchInputs(&record, &input, 1), 1);
    Cy_Object* point = info->GetTouchInputInfos()->GetObjectAt(0);
    // Root-window point (40, 60); the canvas's client area starts at (13, 24).
    const std::pair<const char*, int32_t> expected[] = {{"screenX", 140}, {"screenY", 110}, {"clientX", 27},
                                                        {"clientY", 36},  {"canvasX", 30},  {"canvasY", 40}};
    for (const auto& [name, value] : expected)
        EXPECT_EQ(Read(point, name).ToInt32(), value) << name;
    canvas->AttachObject(nullptr);

    // A pointer record with only a window handle: client coordinates as
    // they are, the screen through the window.
    CY_WINMSG_MOUSE_ARG pointer = PointerRecord(nullptr, 7, 9);
    // The canvas is null, so the window handle is the one way to a screen position: 7 + 100 = 107
    // and 9 + 50 = 59. Canvas and client positions are the record's x and y unchanged.
    pointer.hwnd = window->GetWindowHandle();
    Cy_ObjectPtrT<Cy_MouseEventInfo> mouse(new Cy_MouseEventInfo(&pointer));
    EXPECT_EQ(Read(mouse.Get(), "canvasX").ToInt32(), 7);
    EXPECT_EQ(Read(mouse.Get(), "clientY").ToInt32(), 9);
    EXPECT_EQ(Read(mouse.Get(), "screenX").ToInt32(), 107);
    EXPECT_EQ(Read(mouse.Get(), "screenY").ToInt32(), 59);
}

// A script may keep a touch info, its list of points or a single point.
// Once the firing is done, the record and its canvas go; every point still
// answers what it answered during the firing (read through freed memory
// before, which the address checks catch).
TEST_F(TouchOnAWindow, KeptTouchPointsAnswerWhatTheyAnsweredDuringTheFiring)
{
    enum class Held { Info, List, Point };
    // The order is used by number at the end of the test, where entry 2 is canvasX and entry 5 is
    // clientY; a new name belongs at the end of the list.
    const Names properties = {"screenX", "screenY", "canvasX", "canvasY", "clientX",
                              "clientY", "touchid", "type",    "isfirst", "time"};
    Cy_Window* window = MakeWindow("root", 100, 50, 400, 300);
    // Each way of holding on gets a new component, canvas and record, since the round destroys
    // them; the window is shared by the three rounds.
    for (Held held : {Held::Info, Held::List, Held::Point}) {
        ComponentPtr component(new Cy_TestComponent);
        component->nc[0] = 3;
        component->nc[1] = 4;
        Cy_ObjectPtrT<Cy_ContainerCanvas> canvas(new Cy_ContainerCanvas);
        canvas->Create(component, window->GetAttachedCanvas(), nullptr, Cy_Rect(10, 20, 110, 70), 0, 0);
        // The record is on the heap so that it can be freed at a chosen point, before the kept
        // object is read. A local one would still be there and would hide a point that reads it
        // late.
        auto record = std::make_unique<CY_WINDOW_MESSAGE_ARGUMENT>();
        record->target = canvas;
        TOUCHINPUT inputs[2] = {};
        inputs[0].x = 14000, inputs[0].y = 11000, inputs[0].dwID = 7;
        inputs[0].dwFlags = TOUCHEVENTF_DOWN | TOUCHEVENTF_PRIMARY;
        inputs[1].x = 15000, inputs[1].y = 12000, inputs[1].dwID = 8, inputs[1].dwFlags = TOUCHEVENTF_MOVE;

        auto info = Make<Cy_TouchEventInfo>();
        ASSERT_EQ(info->AddTouchInputs(record.get(), inputs, 2), 2);
        // The answers are stored as "name=value" texts while record and canvas exist, so that the
        // later comparison covers ten properties at once and a mismatch names the property.
        std::vector<Names> seen(2);
        for (int i = 0; i < 2; ++i)
            for (const std::string& name : properties)
                seen[size_t(i)].push_back(name + "=" + Text(Read(info->GetTouchInputInfos()->GetObjectAt(i),
                                                                 name.c_str())));
        // Just one of the three objects is kept, so whatever else it needs for its answers has to
        // be held by that object. For a single point the second one is taken, not the first.
        Cy_ObjectPtr kept = held == Held::Info   ? Cy_ObjectPtr(info.Get())
                            : held == Held::List ? Cy_ObjectPtr(info->GetTouchInputInfos())
                                                 : Cy_ObjectPtr(info->GetTouchInputInfos()->GetObjectAt(1));
        { const Cy_KeptAfterFiring<Cy_TouchEventInfo> firing(info.Get()); }
        // The firing guard has ended by now, while record and canvas were still there. From here
        // on things are taken away one by one: the info, the record, the canvas's link to its
        // component and then the canvas, until kept is the one way in.
        info = nullptr;
        record.reset();
        canvas->AttachObject(nullptr);
        canvas = nullptr;

        // The list is reached through whichever object was kept. For a single point there is no
        // list, and the loop below uses the kept object itself.
        Cy_TouchInputInfos* list = held == Held::Info ? static_cast<Cy_TouchEventInfo*>(kept.Get())->GetTouchInputInfos()
                                   : held == Held::List ? static_cast<Cy_TouchInputInfos*>(kept.Get())
                                                        : nullptr;
        // The kept single point is number 1, so the loop starts there in order to compare it with
        // the answers stored for the same point.
        for (int i = held == Held::Point ? 1 : 0; i < 2; ++i) {
            Cy_Object* point = list ? list->GetObjectAt(i) : kept.Get();
            Names now;
            for (const std::string& name : properties)
                now.push_back(name + "=" + Text(Read(point, name.c_str())));
            EXPECT_EQ(now, seen[size_t(i)]) << int(held) << " point " << i;
        }
        // Two fixed values guard against a comparison of answers that are equal but empty or -1.
        // For the first point 140 - 100 - 10 = 30; for the second 120 - 50 - 20 - 4 = 46.
        EXPECT_EQ(seen[0][2], "canvasX=30");
        EXPECT_EQ(seen[1][5], "clientY=46");
    }
}

TEST(Cy_InputEventInfo, MemberRowsAndReadOnlyRules)
{
    // One expected member row, with the flags as a column because the drag opacity differs from
    // the others there. The field wordBeforeFlags is compared with designFlag.
    struct Row {
        Cy_ClassObjectBase* classObject;
        const char* name;
        int32_t typeCode;
        const char* defaultText;
        int32_t wordBeforeFlags;
        uint32_t flags;
        bool writable;
    };
    const Row rows[] = {
        {Cy_MouseEventInfo::GetClassObject(), "screenX", 0, "0", 1, 0, false},
        {Cy_MouseEventInfo::GetClassObject(), "button", 1, "", 1, 0, false},
        {Cy_MouseEventInfo::GetClassObject(), "altKey", 2, "0", 1, 0, false},
        {Cy_MouseEventInfo::GetClassObject(), "fromobject", 100, "0", 1, 0, false},
        {Cy_MouseWheelEventInfo::GetClassObject(), "amount", 0, "0", 1, 0, false},
        {Cy_StepMouseEventInfo::GetClassObject(), "index", 0, "0", 0, 0, false},
        {Cy_DragEventInfo::GetClassObject(), "sourceobject", 100, "0", 1, 0, false},
        {Cy_DragEventInfo::GetClassObject(), "sourcereferenceobject", 100, "0", 16, 0, false},
        {Cy_DragEventInfo::GetClassObject(), "dragdata", 100, "0", 1, 0, true},
        {Cy_DragEventInfo::GetClassObject(), "dragimage", 100, "", 0, 0, true},
        {Cy_DragEventInfo::GetClassObject(), "dragimagealign", 100, "", 0, 0, true},
        {Cy_DragEventInfo::GetClassObject(), "dragimageopacity", 0, "100", 0, 0x80, true},
        {Cy_DragEventInfo::GetClassObject(), "userdata", 100, "0", 1, 0, true},
        {Cy_StepDragEventInfo::GetClassObject(), "index", 0, "0", 0, 0, false},
        {Cy_KeyEventInfo::GetClassObject(), "keycode", 6, "0", 1, 0, false},
        {Cy_AccessibilityEventInfo::GetClassObject(), "status", 1, "0", 1, 0, false},
        {Cy_TouchEventInfo::GetClassObject(), "touchinputinfos", 108, "0", 1, 0, false},
        {Cy_TouchEventInfo::GetClassObject(), "changedtouchinputinfos", 108, "0", 1, 0, false},
        {Cy_GestureEventInfo::GetClassObject(), "pointinfos", 100, "0", 1, 0, false},
        {Cy_SlideEventInfo::GetClassObject(), "ydeltavalue", 0, "0", 0, 0, false},
        {Cy_ZoomEventInfo::GetClassObject(), "zoom", 0, "0", 1, 0, false},
        {Cy_TouchInputInfo::GetClassObject(), "isfirst", 2, "0", 1, 0, false},
        {Cy_TouchInputInfo::GetClassObject(), "time", 100, "0", 1, 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The instance has no record behind it, which is enough both for the row's description and
        // for the refused write below.
        Cy_ObjectPtr info(row.classObject->CreateInstanceObject());
        _MAP_OBJPROP_INFO* found = info->FindObjPropInfo(row.name);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->info.callKind, 1);
        EXPECT_EQ(found->info.typeCode, row.typeCode);
        EXPECT_STREQ(found->info.defaultText, row.defaultText);
        EXPECT_STREQ(found->info.helpText, "");
        EXPECT_EQ(found->info.propertyId, 0);
        EXPECT_EQ(found->info.designFlag, row.wordBeforeFlags);
        EXPECT_EQ(found->info.flags, row.flags);
        EXPECT_EQ(found->info.category, 8);
        EXPECT_EQ(CyHasSetter(&found->info), row.writable);
        // Members without a setter must refuse a write by code, whatever the value. Members with
        // one are skipped, because their result depends on the record and is tested elsewhere.
        if (!row.writable) {
            EXPECT_EQ(info->InvokeSetProperty(&found->info, Cy_Variant(int32_t(5))), CY_E_READONLY_PROPERTY);
        }
    }
}

TEST(Cy_InputEventInfo, EnumerationListsOwnRowsThenTheBasesOnes)
{
    // The two source names come before eventid because the pointer info has rows of its own for
    // them. They are not listed a second time when the base's rows follow.
    EXPECT_EQ(Listed(Make<Cy_MouseEventInfo>().Get()),
              (Names{"screenX", "screenY", "canvasX", "canvasY", "clientX", "clientY", "button", "ctrlKey", "shiftKey",
                     "altKey", "fromobject", "fromreferenceobject", "eventid"}));
    // The click info adds no listed member, so it is compared with the pointer info's list instead
    // of a second copy of the names.
    EXPECT_EQ(Listed(Make<Cy_ClickEventInfo>().Get()), Listed(Make<Cy_MouseEventInfo>().Get()));
    // The opacity is readable but not listed.
    const Names drag = Listed(Make<Cy_DragEventInfo>().Get());
    // Just the drag info's own six names are compared, as the rest comes from the pointer info.
    // The opacity is searched for in the whole list, so it may not turn up behind them either.
    EXPECT_EQ(Names(drag.begin(), drag.begin() + 6),
              (Names{"sourceobject", "sourcereferenceobject", "dragdata", "dragimage", "dragimagealign", "userdata"}));
    EXPECT_EQ(std::count(drag.begin(), drag.end(), "dragimageopacity"), 0);
    EXPECT_EQ(Listed(Make<Cy_TouchEventInfo>().Get()),
              (Names{"touchinputinfos", "changedtouchinputinfos", "eventid", "fromobject", "fromreferenceobject"}));
    // The touch point's list ends without eventid and the two sources, in keeping with its not
    // being an event info.
    EXPECT_EQ(Listed(Make<Cy_TouchInputInfo>().Get()), (Names{"screenX", "screenY", "canvasX", "canvasY", "clientX",
                                                              "clientY", "touchid", "type", "isfirst", "time"}));
    EXPECT_EQ(Listed(Make<Cy_LongPressEventInfo>().Get()),
              (Names{"pointinfos", "pointcount", "pointtype", "eventid", "fromobject", "fromreferenceobject"}));
    EXPECT_EQ(Listed(Make<Cy_DragScrollEventInfo>().Get()), (Names{"eventid", "fromobject", "fromreferenceobject"}));
}

TEST(Cy_InputEventInfo, UnfilledInfosListPropertiesThatHaveNoValue)
{
    const Cy_ObjectPtr infos[] = {
        Cy_ObjectPtr(Make<Cy_GestureEventInfo>().Get()), Cy_ObjectPtr(Make<Cy_PinchEventInfo>().Get()),
        Cy_ObjectPtr(Make<Cy_FlingEventInfo>().Get()),   Cy_ObjectPtr(Make<Cy_SlideEventInfo>().Get()),
        Cy_ObjectPtr(Make<Cy_ZoomEventInfo>().Get()),    Cy_ObjectPtr(Make<Cy_AccessibilityEventInfo>().Get()),
    };
    for (const Cy_ObjectPtr& info : infos)
        for (const std::string& name : Listed(info.Get()))
            if (name != "eventid") {
                // Read itself expects the result 0, so this asks for two things: the read
                // succeeds, and the value is empty. The event id is left out and nothing is
                // claimed about it.
                EXPECT_TRUE(Read(info.Get(), name.c_str()).IsEmpty()) << info->GetTypeName() << "." << name;
            }
    // The list of changed points is empty here, whereas the list of points on an unfilled touch
    // info is null.
    EXPECT_TRUE(Read(Make<Cy_TouchEventInfo>().Get(), "changedtouchinputinfos").IsEmpty());

    // Which infos offer the two no-op methods.
    const std::pair<Cy_ObjectPtr, bool> methods[] = {
        {Cy_ObjectPtr(Make<Cy_MouseEventInfo>().Get()), true},
        {Cy_ObjectPtr(Make<Cy_KeyEventInfo>().Get()), true},
        {Cy_ObjectPtr(Make<Cy_TouchEventInfo>().Get()), true},
        {Cy_ObjectPtr(Make<Cy_PinchEventInfo>().Get()), true},
        {Cy_ObjectPtr(Make<Cy_LongPressEventInfo>().Get()), true},
        {Cy_ObjectPtr(Make<Cy_DragEventInfo>().Get()), true},
        {Cy_ObjectPtr(Make<Cy_SlideEventInfo>().Get()), false},
        {Cy_ObjectPtr(Make<Cy_GestureEventInfo>().Get()), false},
        {Cy_ObjectPtr(Make<Cy_DragScrollEventInfo>().Get()), false},
    };
    // The methods do not follow from the gesture base, which has none: pinch and long press offer
    // them, slide does not. Both names are checked, so a class has to offer the pair or neither.
    for (const auto& [info, has] : methods) {
        EXPECT_EQ(info->FindObjMethodInfo("stopPropagation") != nullptr, has) << info->GetTypeName();
        EXPECT_EQ(info->FindObjMethodInfo("preventDefault") != nullptr, has) << info->GetTypeName();
        if (!has)
            continue;
        // The result starts with a known text, so an untouched variant can be told from one the
        // method cleared. The call has to report success and leave "as passed" in place.
        Cy_Variant result(Cy_XString("as passed"));
        EXPECT_EQ(info->CallMethod(Cy_XString("preventDefault"), nullptr, 0, result), 0);
        EXPECT_EQ(Text(result), "as passed");
    }
}

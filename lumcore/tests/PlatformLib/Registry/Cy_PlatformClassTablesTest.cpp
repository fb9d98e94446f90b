// The platform library's two class tables row by row, what registration
// makes of each row, and the identity its classes answer with afterwards.
#include "lumcore/PlatformLib/Registry/Cy_InnerClassTable.h"

#include "lumcore/PlatformLib/Animation/Cy_CompositeAnimation.h"
#include "lumcore/PlatformLib/Animation/Cy_Interpolation.h"
#include "lumcore/PlatformLib/Animation/Cy_MoveAnimation.h"
#include "lumcore/PlatformLib/Animation/Cy_PropertyAnimation.h"
#include "lumcore/PlatformLib/Animation/Cy_TransitionAnimation.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Application/Cy_ApplicationEventInfo.h"
#include "lumcore/PlatformLib/Application/Cy_DomDocumentObject.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_AnimationEventInfo.h"
#include "lumcore/PlatformLib/Component/Cy_ErrorEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_AccessibilityEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_ActivateEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_ChangeEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_CharEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_CloseEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_ContextMenuEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_CopyDataEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_DeviceButtonEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_DragEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_DragScrollEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_DropdownEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_FocusEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_GestureEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_InitEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_KeyEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_LayoutChangeEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_LoadEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_MouseEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_MoveEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_OrientationChangeEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_ShowEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_SizeEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_SysCommandEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_TextChangeEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_TimerEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_TouchEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_ZoomEventInfo.h"
#include "lumcore/PlatformLib/DragDrop/Cy_DragDataObject.h"
#include "lumcore/PlatformLib/Form/Cy_SBindItem.h"
#include "lumcore/PlatformLib/Form/Cy_WidgetObject.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_BrushObject.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_ColorObject.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_FontObject.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_GeometryObjects.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_GradientObject.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_GraphicPathData.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_GraphicPathSegment.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_PenObject.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumcore/PlatformLib/Style/Cy_Accessibility.h"
#include "lumcore/PlatformLib/Style/Cy_Align.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_Bind.h"
#include "lumcore/PlatformLib/Style/Cy_BindExprProperty.h"
#include "lumcore/PlatformLib/Style/Cy_Boolean.h"
#include "lumcore/PlatformLib/Style/Cy_Border.h"
#include "lumcore/PlatformLib/Style/Cy_BorderType.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_Contactname.h"
#include "lumcore/PlatformLib/Style/Cy_Contents.h"
#include "lumcore/PlatformLib/Style/Cy_Effect.h"
#include "lumcore/PlatformLib/Style/Cy_EffectTrigger.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_FillBrush.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"
#include "lumcore/PlatformLib/Style/Cy_Gradations.h"
#include "lumcore/PlatformLib/Style/Cy_Image.h"
#include "lumcore/PlatformLib/Style/Cy_Location.h"
#include "lumcore/PlatformLib/Style/Cy_PathData.h"
#include "lumcore/PlatformLib/Style/Cy_Picture.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Style/Cy_PropertyValue_Interface.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"
#include "lumcore/PlatformLib/Application/Cy_Tooltip.h"
#include "lumcore/PlatformLib/Style/Cy_ShowSIPType.h"
#include "lumcore/PlatformLib/Style/Cy_Transformation.h"
#include "lumcore/PlatformLib/System/Cy_Crypto.h"
#include "lumcore/PlatformLib/System/Cy_DeviceButton.h"
#include "lumcore/PlatformLib/System/Cy_Key.h"
#include "lumcore/PlatformLib/System/Cy_ModuleAPI.h"
#include "lumcore/PlatformLib/System/Cy_VirtualKey.h"
#include "lumcore/PlatformLib/Touch/Cy_Gesture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// A class object keeps its own constant type name, "Cy_<Class>ClassObject",
// whatever name registration gives it.
void ExpectClassObjectIdentity(const Cy_ClassObjectBase& classObject)
{
    // Copied to a string for the text checks; the instance check by code below asks for the
    // pointer again, because it needs the address itself and the copy has another.
    const std::string typeName = classObject.GetTypeName();
    EXPECT_EQ(typeName.rfind("Cy_", 0), 0u) << typeName;
    // "Cy_" and "ClassObject" take 3 and 11 characters, so a length above 14 leaves at least one
    // for the class between them; the bare text "Cy_ClassObject" would fail.
    EXPECT_TRUE(typeName.size() > 14 && typeName.ends_with("ClassObject")) << typeName;
    // A std::string against a C string compares text, so this keeps the type name, which ends in
    // ClassObject, apart from the class name that a row gives, such as "Canvas".
    EXPECT_NE(typeName, classObject.GetClassName());
    EXPECT_EQ(classObject.IsInstanceOf(reinterpret_cast<uintptr_t>(classObject.GetTypeName())), 1) << typeName;
    EXPECT_EQ(classObject.IsInstanceOf("ClassObjectBase"), 1) << typeName;
}

// Brings the class object of each listed class to the common base pointer, so that rows of
// unrelated classes share one field and can be compared by address with what a table returns. The
// implicit conversion compiles only where the class object's type derives from Cy_ClassObjectBase.
template <class Class>
Cy_ClassObjectBase* Of()
{
    return Class::GetClassObject();
}

// One expected row of the platform table. It carries no index: its position in PlatformRows is the
// index the table is asked for.
struct PlatformRow {
    const char* name;
    // The low four bits decide whether a registered class stays open to scripts as a constructor:
    // 17 & 0x0F is 1, so CY_CLASSACCESS_INNER must be clear, while 0 & 0x0F is 0, so the flag must
    // be set.
    int32_t status;
    // Compared as it stands with getGroup; after registration CY_CLASSFLAG_SUBOBJECT must be set
    // exactly when this equals CY_CLASSGROUP_SUBOBJECT.
    int32_t group;
    // Null for a class the library does not carry yet.
    Cy_ClassObjectBase* classObject;
    // Instances answer with the name their class object holds, which
    // registration replaces by the row's own text.
    bool namedByRow;
};

// One expected row of the style table, again with its position as the index. The class object is
// asserted to be non-null before it is compared, so a style row cannot stand for an absent class.
struct StyleRow {
    const char* name;
    int32_t status;
    Cy_ClassObjectBase* classObject;
};

// The order is part of the expectation, since row i is compared with table index i: a row inserted
// in the middle shifts those behind it, and the count of 85 in the test has to follow. The list is
// built on each call, so the class objects are fetched while a test runs and not during static
// initialisation.
std::vector<PlatformRow> PlatformRows()
{
    // The names are the registered texts and need not follow the C++ class names: "Gradation" is
    // Cy_GradientObject, "BindItem" is Cy_SBindItem and "DomParser" is Cy_DomParserObject.
    return {
        {"Canvas", 0, 12, Of<Cy_Canvas>(), true},
        {"Painter", 0, 12, Of<Cy_Painter>(), true},
        {"Image", 0, 12, Of<Cy_Image>(), true},
        {"MoveAnimation", 0, 10, Of<Cy_MoveAnimation>(), false},
        {"PropertyAnimation", 0, 10, Of<Cy_PropertyAnimation>(), false},
        {"TransitionAnimation", 0, 10, Of<Cy_TransitionAnimation>(), false},
        {"Interpolation", 0, 7, Of<Cy_InterpolationObject>(), false},
        {"TransitionPropItem", 0, 7, Of<Cy_TransitionPropItem>(), false},
        {"TransitionPropItems", 0, 7, Of<Cy_TransitionPropItems>(), false},
        {"CompositeAnimationItems", 0, 7, Of<Cy_CompositeAnimationItems>(), false},
        {"CompositeAnimation", 0, 10, Of<Cy_CompositeAnimation>(), false},
        {"SetFocusEventInfo", 17, 2, Of<Cy_SetFocusEventInfo>(), true},
        {"KillFocusEventInfo", 17, 2, Of<Cy_KillFocusEventInfo>(), true},
        {"MouseEventInfo", 17, 2, Of<Cy_MouseEventInfo>(), true},
        {"MouseWheelEventInfo", 17, 2, Of<Cy_MouseWheelEventInfo>(), true},
        {"ClickEventInfo", 17, 2, Of<Cy_ClickEventInfo>(), false},
        {"KeyEventInfo", 17, 2, Of<Cy_KeyEventInfo>(), true},
        {"ShowEventInfo", 17, 2, Of<Cy_ShowEventInfo>(), false},
        {"CharEventInfo", 0, 2, Of<Cy_CharEventInfo>(), true},
        {"CanCharEventInfo", 0, 2, Of<Cy_CanCharEventInfo>(), true},
        {"TextChangeEventInfo", 17, 2, Of<Cy_TextChangeEventInfo>(), true},
        {"TextChangedEventInfo", 17, 2, Of<Cy_TextChangedEventInfo>(), true},
        {"ChangeEventInfo", 17, 2, Of<Cy_ChangeEventInfo>(), true},
        {"ItemChangeEventInfo", 17, 2, Of<Cy_ItemChangeEventInfo>(), true},
        {"DragEventInfo", 17, 2, Of<Cy_DragEventInfo>(), true},
        {"SizeEventInfo", 17, 2, Of<Cy_SizeEventInfo>(), false},
        {"MoveEventInfo", 17, 2, Of<Cy_MoveEventInfo>(), false},
        {"DropdownEventInfo", 17, 2, Of<Cy_DropdownEventInfo>(), true},
        {"TimerEventInfo", 17, 2, Of<Cy_TimerEventInfo>(), false},
        {"ErrorEventInfo", 17, 2, Of<Cy_ErrorEventInfo>(), true},
        {"ActivateEventInfo", 0, 2, Of<Cy_ActivateEventInfo>(), false},
        {"OrientationChangeEventInfo", 17, 2, Of<Cy_OrientationChangeEventInfo>(), false},
        {"SysCommandEventInfo", 0, 2, Of<Cy_SysCommandEventInfo>(), true},
        {"CloseEventInfo", 17, 2, Of<Cy_CloseEventInfo>(), true},
        {"LoadEventInfo", 17, 2, Of<Cy_LoadEventInfo>(), true},
        {"InitEventInfo", 17, 2, Of<Cy_InitEventInfo>(), true},
        {"ExitEventInfo", 17, 2, Of<Cy_ExitEventInfo>(), true},
        {"DomLoadEventInfo", 0, 2, Of<Cy_DomLoadEventInfo>(), true},
        {"CopyDataEventInfo", 0, 2, Of<Cy_CopyDataEventInfo>(), false},
        {"DomDocument", 0, 13, Of<Cy_DomDocumentObject>(), true},
        {"DomParser", 0, 13, Of<Cy_DomParserObject>(), true},
        {"BindItem", 17, 13, Of<Cy_SBindItem>(), true},
        {"AnimationEventInfo", 0, 2, Of<Cy_AnimationEventInfo>(), false},
        {"AnimationRepeatEventInfo", 0, 2, Of<Cy_AnimationRepeatEventInfo>(), false},
        {"AccessibilityEventInfo", 0, 2, Of<Cy_AccessibilityEventInfo>(), false},
        {"DuplicateExcutionEventInfo", 17, 2, Of<Cy_DuplicateExcutionEventInfo>(), true},
        {"DragScrollEventInfo", 0, 2, Of<Cy_DragScrollEventInfo>(), false},
        {"StepChangeEventInfo", 0, 2, Of<Cy_StepChangeEventInfo>(), false},
        {"StepMouseEventInfo", 0, 2, Of<Cy_StepMouseEventInfo>(), false},
        {"StepDragEventInfo", 0, 2, Of<Cy_StepDragEventInfo>(), false},
        {"CheckBoxChangeEventInfo", 0, 2, Of<Cy_CheckBoxChangeEventInfo>(), true},
        {"DeviceButtonEventInfo", 0, 2, Of<Cy_DeviceButtonEventInfo>(), true},
        {"LayoutChangeEventInfo", 0, 2, Of<Cy_LayoutChangeEventInfo>(), false},
        {"GestureEventInfo", 0, 2, Of<Cy_GestureEventInfo>(), false},
        {"Widget", 0, 3, Of<Cy_WidgetObject>(), false},
        {"Tooltip", 0, 7, Of<Cy_Tooltip>(), false},
        {"Rect", 17, 13, Of<Cy_RectObject>(), true},
        {"Size", 17, 13, Of<Cy_SizeObject>(), false},
        {"Point", 17, 12, Of<Cy_PointObject>(), true},
        {"Brush", 0, 12, Of<Cy_BrushObject>(), false},
        {"Pen", 0, 12, Of<Cy_PenObject>(), true},
        {"Color", 0, 12, Of<Cy_ColorObject>(), false},
        {"Gradation", 0, 12, Of<Cy_GradientObject>(), true},
        {"Font", 0, 12, Of<Cy_FontObject>(), true},
        {"GraphicPathData", 0, 12, Of<Cy_GraphicPathData>(), false},
        {"GraphicPathSegment", 0, 12, Of<Cy_GraphicPathSegment>(), false},
        {"DragDataObject", 0, 13, Of<Cy_DragDataObject>(), true},
        {"DragDataFormats", 0, 13, Of<Cy_DragDataFormats>(), true},
        {"VirtualKey", 17, 13, Of<Cy_VirtualKey>(), true},
        {"Gesture", 0, 13, Of<Cy_Gesture>(), false},
        {"GestureSet", 0, 0, Of<Cy_GestureSet>(), true},
        {"GestureSetItems", 0, 13, Of<Cy_GestureSetItems>(), false},
        {"TouchInputInfo", 0, 2, Of<Cy_TouchInputInfo>(), false},
        {"TouchEventInfo", 0, 2, Of<Cy_TouchEventInfo>(), true},
        {"PinchEventInfo", 0, 2, Of<Cy_PinchEventInfo>(), false},
        {"FlingEventInfo", 0, 2, Of<Cy_FlingEventInfo>(), false},
        {"LongPressEventInfo", 0, 2, Of<Cy_LongPressEventInfo>(), false},
        {"SlideEventInfo", 0, 2, Of<Cy_SlideEventInfo>(), false},
        {"ZoomEventInfo", 0, 2, Of<Cy_ZoomEventInfo>(), false},
        {"ContextMenuEventInfo", 0, 2, Of<Cy_ContextMenuEventInfo>(), false},
        {"Crypto", 0, 13, Of<Cy_Crypto>(), true},
        {"Key", 0, 13, Of<Cy_Key>(), true},
        {"ModuleAPI", 0, 13, Of<Cy_ModuleAPI>(), true},
        {"ShowSIPType", 0, 13, Of<Cy_ShowSIPType>(), true},
        {"DeviceButton", 0, 13, Of<Cy_DeviceButton>(), true},
    };
}

// Row i is style index i, so the order matters here too. "Color" and "Font" are also platform rows
// but with other classes: "Color" is Cy_Color here and Cy_ColorObject there. A name is therefore
// unique neither across the two tables nor within this one, where "Location" stands at 31 and 32.
std::vector<StyleRow> StyleRows()
{
    return {
        {"Align", 17, Of<Cy_Align>()},
        {"EditAlign", 17, Of<Cy_EditAlign>()},
        {"ImageTextAlign", 17, Of<Cy_ImageTextAlign>()},
        {"IconTextAlign", 0, Of<Cy_IconTextAlign>()},
        {"Background", 17, Of<Cy_BackGround>()},
        {"Bind", 17, Of<Cy_Bind>()},
        {"BkPosition", 17, Of<Cy_BkPosition>()},
        {"Blur", 0, Of<Cy_Blur>()},
        {"Boolean", 17, Of<Cy_Boolean>()},
        {"LineType", 17, Of<Cy_LineType>()},
        {"Border", 17, Of<Cy_Border>()},
        {"BorderType", 17, Of<Cy_BorderType>()},
        {"Color", 17, Of<Cy_Color>()},
        {"Contents", 17, Of<Cy_Contents>()},
        {"Enum", 17, Of<Cy_Enum>()},
        {"FillBrush", 17, Of<Cy_FillBrush>()},
        {"Font", 17, Of<Cy_Font>()},
        {"Glow", 0, Of<Cy_Glow>()},
        {"Gradations", 17, Of<Cy_Gradations>()},
        {"Hatch", 17, Of<Cy_Hatch>()},
        {"InnerBind", 17, Of<Cy_InnerBind>()},
        {"Margin", 17, Of<Cy_Margin>()},
        {"Padding", 17, Of<Cy_Padding>()},
        {"PathData", 0, Of<Cy_PathData>()},
        {"Picture", 0, Of<Cy_Picture>()},
        {"PointColor", 17, Of<Cy_PointColor>()},
        {"PointColorList", 17, Of<Cy_PointColorList>()},
        {"Position", 17, Of<Cy_Position>()},
        {"Position2", 17, Of<Cy_Position2>()},
        {"Coords", 16, Of<Cy_Coords>()},
        {"ContactName", 16, Of<Cy_Contactname>()},
        {"Location", 16, Of<Cy_Location>()},
        {"Location", 0, Of<Cy_Location1>()},
        {"Scalar", 17, Of<Cy_Scalar>()},
        {"Scalar2", 17, Of<Cy_Scalar2>()},
        {"Scalar2List", 17, Of<Cy_Scalar2List>()},
        {"Shadow", 17, Of<Cy_Shadow>()},
        {"Text", 17, Of<Cy_Text>()},
        {"Transformation", 0, Of<Cy_Transformation>()},
        {"EffectTrigger", 0, Of<Cy_EffectTrigger>()},
        {"BindExprPropTemp", 0, Of<Cy_BindExprPropTemp>()},
        {"Accessibility", 0, Of<Cy_Accessibility>()},
        {"Stroke", 0, Of<Cy_Stroke>()},
    };
}

}  // namespace

// Asks the platform table through the functions the loaded module exports and the style table
// through functions called directly, and compares both with the lists above. No manager takes
// part, so names are checked as the tables give them, not as the class objects hold them.
TEST(Cy_PlatformClassTables, TheLibraryExportsAnswerEveryRowAsListed)
{
    // Every class took its own place, and every place is taken once.
    EXPECT_EQ(CyPlatformClassTablesFault(), nullptr);
    // The rows hold class object addresses that this test took directly, so the comparison with
    // create works only if loading by name yields the module already in use; a second copy would
    // bring its own class objects.
    plat::ModuleHandle library = plat::LoadModule("lumcore.dll");
    ASSERT_NE(library, nullptr);
    // Zeroed first, so that an entry left unfilled is a null pointer; getStatus is asserted before
    // the loop calls it.
    Cy_InnerClassExports exports{};
    ASSERT_EQ(CyGetInnerClassExports(library, exports), 0);
    ASSERT_NE(exports.getStatus, nullptr);

    const std::vector<PlatformRow> rows = PlatformRows();
    // Both counts are asserted before the loop because rows is indexed without a bounds check; a
    // shorter list would otherwise be read past its end.
    ASSERT_EQ(exports.getCount(), 85);
    ASSERT_EQ(rows.size(), 85u);
    for (int32_t i = 0; i < 85; ++i) {
        const PlatformRow& row = rows[static_cast<size_t>(i)];
        SCOPED_TRACE(row.name);
        EXPECT_STREQ(exports.getName(i), row.name);
        EXPECT_EQ(exports.getStatus(i), row.status);
        EXPECT_EQ(exports.getGroup(i), row.group);
        // create answers with the shared class object, not a new one: the address must equal the
        // one the class itself gives.
        EXPECT_EQ(exports.create(i), row.classObject);
    }
    // With 85 rows the last index is 84; the index one past it answers null for both the name and
    // the class object.
    EXPECT_STREQ(exports.getName(84), "DeviceButton");
    EXPECT_EQ(exports.getName(85), nullptr);
    EXPECT_EQ(exports.create(85), nullptr);
    plat::FreeModule(library);

    const std::vector<StyleRow> styles = StyleRows();
    ASSERT_EQ(GetStyleInnerClassMapCount(), 43);
    ASSERT_EQ(styles.size(), 43u);
    for (int32_t i = 0; i < 43; ++i) {
        const StyleRow& row = styles[static_cast<size_t>(i)];
        SCOPED_TRACE(row.name);
        EXPECT_STREQ(GetStyleInnerClassName(i), row.name);
        // Without this, a null from the table would match a null in the list and the row would
        // pass.
        ASSERT_NE(row.classObject, nullptr);
        EXPECT_EQ(GetStyleInnerClass(i), row.classObject);
    }
    EXPECT_EQ(GetStyleInnerClassName(43), nullptr);
    EXPECT_EQ(GetStyleInnerClass(43), nullptr);
    // "Location" names two classes; a lookup finds the first.
    EXPECT_EQ(GetStyleInnerClassIdx("Location"), 31);
    // The lookup by name stops at 31, so Cy_Location1 at 32 is reached by its index; swapping the
    // two rows would change which class the name "Location" gives.
    EXPECT_EQ(GetStyleInnerClass(31), Cy_Location::GetClassObject());
    EXPECT_EQ(GetStyleInnerClass(32), Cy_Location1::GetClassObject());
    // Names are matched with case, and -1 stands both for no match and for a null name; 0 could
    // not serve, because it is the index of "Align".
    EXPECT_EQ(GetStyleInnerClassIdx("location"), -1);
    EXPECT_EQ(GetStyleInnerClassIdx(nullptr), -1);
    EXPECT_EQ(GetStyleInnerClassbyID(nullptr, "Location"), nullptr);
}

// Registration renames the singletons, so what a class answers with is
// checked once its row has been registered, as an application sees it.
TEST(Cy_PlatformClassTables, RegisteredClassesAnswerToTheirRowsNameAndKind)
{
    const Cy_InnerClassExports& table = CyPlatformInnerClasses();
    // The manager is local, but registration writes the row names into class objects that the
    // whole process shares, so that effect outlasts this test.
    Cy_ClassObjectManager manager;
    ASSERT_EQ(CyRegisterInnerClasses(manager, table), 0);

    const std::vector<PlatformRow> rows = PlatformRows();
    // Counts the rows that have a class object, to be compared with the manager's own count at the
    // end: equal numbers show that no row was lost and nothing extra was added.
    int32_t registered = 0;
    for (int32_t i = 0; i < table.getCount(); ++i) {
        const PlatformRow& row = rows[static_cast<size_t>(i)];
        SCOPED_TRACE(row.name);
        Cy_ClassObjectBase* classObject = manager.Find(row.name);
        if (!row.classObject) {
            EXPECT_EQ(classObject, nullptr);  // nothing stands in for a class the library lacks
            continue;
        }
        ++registered;
        ASSERT_EQ(classObject, row.classObject);
        EXPECT_STREQ(classObject->GetClassName(), table.getName(i));  // the row's text
        ExpectClassObjectIdentity(*classObject);
        // Only public rows stay offered to scripts as constructors.
        EXPECT_EQ((classObject->GetStatus() & CY_CLASSACCESS_INNER) != 0, (row.status & 0x0F) != 1);
        // Comparing two truth values tests both directions: the flag is set for rows of that group
        // and clear for the others.
        EXPECT_EQ((classObject->GetClassFlags() & CY_CLASSFLAG_SUBOBJECT) != 0, row.group == CY_CLASSGROUP_SUBOBJECT);

        // The smart pointer holds the instance for the rest of the pass. The assertion after it is
        // fatal because everything below calls into the instance.
        Cy_ObjectPtr instance(classObject->CreateInstanceObject());
        ASSERT_TRUE(instance);
        const char* typeName = instance->GetTypeName();
        // Rows marked false skip just this comparison; their instances go through the same
        // identity checks as the others.
        if (row.namedByRow) {
            EXPECT_STREQ(typeName, table.getName(i));
        }
        // Equal text at a different address tells the two overloads apart: passed as a string it
        // must match, passed as a number it must not. For "Canvas", the address that GetTypeName
        // returned is accepted as a code, while the address of this copy is refused although it
        // reads the same.
        const std::string copy = typeName;
        EXPECT_EQ(instance->IsInstanceOf(copy.c_str()), 1);  // compared as text
        EXPECT_EQ(instance->IsInstanceOf(reinterpret_cast<uintptr_t>(typeName)), 1);
        EXPECT_EQ(instance->IsInstanceOf("Object"), 1);
        EXPECT_EQ(instance->IsInstanceOf("NoSuchClass"), 0);
        EXPECT_EQ(instance->IsInstanceOf(reinterpret_cast<uintptr_t>(copy.c_str())), 0);  // codes are addresses
    }
    EXPECT_EQ(manager.GetClassObjectCount(), registered);
}

// The image type carries its script name from the start: registering its
// row, into one registry or several, changes neither its name nor its code,
// which every application in the process shares.
TEST(Cy_PlatformClassTables, RegisteringTheImageRowLeavesTheImageTypeAsItWas)
{
    // Pointer and code are saved before this test registers anything, so the checks in the loop
    // compare against the earlier state.
    const char* const name = Cy_Image::_TypeName();
    const uintptr_t code = Cy_Image::_TypeCode();
    EXPECT_STREQ(name, "Image");
    // Made before the rows are registered, so the loop can show that an object already alive still
    // answers to the code.
    Cy_ObjectPtr before(new Cy_Image());
    // Two passes, each with a fresh manager, because the second one registers class objects that
    // the first has already handled.
    for (int k = 0; k < 2; ++k) {
        Cy_ClassObjectManager manager;
        ASSERT_EQ(CyRegisterInnerClasses(manager, CyPlatformInnerClasses()), 0);
        EXPECT_EQ(manager.Find("Image"), Cy_Image::GetClassObject());
        // On two char pointers EXPECT_EQ compares addresses, not text. That is the stricter test:
        // an equal name stored elsewhere would pass EXPECT_STREQ but fail here.
        EXPECT_EQ(Cy_Image::_TypeName(), name);
        EXPECT_EQ(Cy_Image::_TypeCode(), code);
        EXPECT_EQ(before->IsInstanceOf(code), 1);
    }
}

// Works from the class objects alone: no manager is set up and no row is registered here, so a
// style value has to be creatable without either.
TEST(Cy_PlatformClassTables, StyleValuesAreMadeWithoutOwnerAndAnswerAsPropertyValues)
{
    for (const StyleRow& row : StyleRows()) {
        SCOPED_TRACE(row.name);
        ExpectClassObjectIdentity(*row.classObject);
        Cy_ObjectPtr instance(row.classObject->CreateInstanceObject());
        ASSERT_TRUE(instance);
        EXPECT_EQ(instance->GetClassObjectBase(), row.classObject);
        // The type name is the one the class object holds, read when asked.
        EXPECT_EQ(instance->GetTypeName(), row.classObject->GetClassName());
        EXPECT_EQ(instance->IsInstanceOf(reinterpret_cast<uintptr_t>(instance->GetTypeName())), 1);
        EXPECT_EQ(instance->IsInstanceOf("PropertyValue_Interface"), 1);
        EXPECT_EQ(instance->IsInstanceOf(Cy_PropertyValue_Interface::_TypeCode()), 1);
        // static_cast does no check at run time; that the instance really is a
        // Cy_PropertyValue_Interface rests on the two checks above. A value made directly from its
        // class object has no parent yet, so null is the expected state.
        EXPECT_EQ(static_cast<Cy_PropertyValue_Interface*>(instance.Get())->GetPropertyParent(), nullptr);
    }
}

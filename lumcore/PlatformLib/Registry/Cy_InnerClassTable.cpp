// Registration of inner-class tables into a registry, the reading of a
// loaded module's table, and the tables the platform library publishes: its
// own and the style value classes.
#include "lumcore/PlatformLib/Registry/Cy_InnerClassTable.h"

#include "lumbase/core/Cy_CString.h"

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
#include "lumcore/PlatformLib/GraphicValue/Cy_BrushObject.h"
#include "lumcore/PlatformLib/GraphicValue/Cy_ColorObject.h"
#include "lumcore/PlatformLib/GraphicValue/Cy_FontObject.h"
#include "lumcore/PlatformLib/GraphicValue/Cy_GeometryObjects.h"
#include "lumcore/PlatformLib/GraphicValue/Cy_GradientObject.h"
#include "lumcore/PlatformLib/GraphicValue/Cy_GraphicPathData.h"
#include "lumcore/PlatformLib/GraphicValue/Cy_GraphicPathSegment.h"
#include "lumcore/PlatformLib/GraphicValue/Cy_PenObject.h"
#include "lumcore/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumcore/PlatformLib/Registry/Cy_TypeDefinitionContext.h"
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
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"
#include "lumcore/PlatformLib/Style/Cy_ShowSIPType.h"
#include "lumcore/PlatformLib/Style/Cy_Transformation.h"
#include "lumcore/PlatformLib/Touch/Cy_Gesture.h"

#include <array>

namespace {

constexpr char kStyleSuffix[] = "Control";

template <class Function>
Function ExportOf(plat::ModuleHandle module, const char* name)
{
    return reinterpret_cast<Function>(plat::GetProcAddress(module, name));
}

// What a class's group adds to its class object at registration.
void ApplyGroup(Cy_ClassObjectManager& manager, const char* name, Cy_ClassObjectBase* classObject, int32_t group)
{
    uint32_t flags = 0;
    bool styled = false;
    bool published = false;
    switch (group) {
    case CY_CLASSGROUP_COMPONENT:
        flags = CY_CLASSFLAG_COMPONENT;
        styled = published = true;
        break;
    case CY_CLASSGROUP_SUBCONTROL:
        flags = CY_CLASSFLAG_COMPONENT | CY_CLASSFLAG_SUBOBJECT;
        styled = true;
        break;
    case CY_CLASSGROUP_SUBOBJECT:
    case CY_CLASSGROUP_SUBOBJECT9:
        flags = CY_CLASSFLAG_SUBOBJECT;
        break;
    default:
        return;
    }
    classObject->SetClassFlags(classObject->GetClassFlags() | flags);
    if (styled) {
        Cy_XString style(name);
        style += kStyleSuffix;
        classObject->SetClassText(style);
    }
    if (published)
        if (Cy_PlatformGlobal* owner = manager.GetOwner())
            if (Cy_ClassNameSpace* nameSpace = owner->GetNameSpaceObject())
                nameSpace->AddClassInfo(name, classObject);
}

// --- the platform library's tables -------------------------------------------------

Cy_ClassObjectBase* NoClassObject()
{
    return nullptr;
}

// A row whose class has no class object: registration skips it.
constexpr Cy_InnerClassRow UnbuiltRow(const char* name, int32_t status, int32_t group)
{
    return {name, &NoClassObject, status, group};
}

// The platform library's classes in publication order. A class that has not
// joined the library yet keeps its row (name, status, group), so indexes and
// the kinds the tools read stay put, and registers nothing until it does.
constexpr auto kPlatformRows = std::to_array<Cy_InnerClassRow>({
    CY_INNER_CLASS_ROW("Canvas", Cy_Canvas, 0, CY_CLASSGROUP_GRAPHICS),
    CY_INNER_CLASS_ROW("Painter", Cy_Painter, 0, CY_CLASSGROUP_GRAPHICS),
    CY_INNER_CLASS_ROW("Image", Cy_Image, 0, CY_CLASSGROUP_GRAPHICS),
    CY_INNER_CLASS_ROW("MoveAnimation", Cy_MoveAnimation, 0, CY_CLASSGROUP_ANIMATION),
    CY_INNER_CLASS_ROW("PropertyAnimation", Cy_PropertyAnimation, 0, CY_CLASSGROUP_ANIMATION),
    CY_INNER_CLASS_ROW("TransitionAnimation", Cy_TransitionAnimation, 0, CY_CLASSGROUP_ANIMATION),
    CY_INNER_CLASS_ROW("Interpolation", Cy_InterpolationObject, 0, CY_CLASSGROUP_SUBOBJECT),
    CY_INNER_CLASS_ROW("TransitionPropItem", Cy_TransitionPropItem, 0, CY_CLASSGROUP_SUBOBJECT),
    CY_INNER_CLASS_ROW("TransitionPropItems", Cy_TransitionPropItems, 0, CY_CLASSGROUP_SUBOBJECT),
    CY_INNER_CLASS_ROW("CompositeAnimationItems", Cy_CompositeAnimationItems, 0, CY_CLASSGROUP_SUBOBJECT),
    CY_INNER_CLASS_ROW("CompositeAnimation", Cy_CompositeAnimation, 0, CY_CLASSGROUP_ANIMATION),
    CY_INNER_CLASS_ROW("SetFocusEventInfo", Cy_SetFocusEventInfo, 0x11, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("KillFocusEventInfo", Cy_KillFocusEventInfo, 0x11, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("MouseEventInfo", Cy_MouseEventInfo, 0x11, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("MouseWheelEventInfo", Cy_MouseWheelEventInfo, 0x11, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("ClickEventInfo", Cy_ClickEventInfo, 0x11, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("KeyEventInfo", Cy_KeyEventInfo, 0x11, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("ShowEventInfo", Cy_ShowEventInfo, 0x11, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("CharEventInfo", Cy_CharEventInfo, 0, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("CanCharEventInfo", Cy_CanCharEventInfo, 0, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("TextChangeEventInfo", Cy_TextChangeEventInfo, 0x11, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("TextChangedEventInfo", Cy_TextChangedEventInfo, 0x11, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("ChangeEventInfo", Cy_ChangeEventInfo, 0x11, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("ItemChangeEventInfo", Cy_ItemChangeEventInfo, 0x11, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("DragEventInfo", Cy_DragEventInfo, 0x11, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("SizeEventInfo", Cy_SizeEventInfo, 0x11, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("MoveEventInfo", Cy_MoveEventInfo, 0x11, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("DropdownEventInfo", Cy_DropdownEventInfo, 0x11, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("TimerEventInfo", Cy_TimerEventInfo, 0x11, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("ErrorEventInfo", Cy_ErrorEventInfo, 0x11, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("ActivateEventInfo", Cy_ActivateEventInfo, 0, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("OrientationChangeEventInfo", Cy_OrientationChangeEventInfo, 0x11, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("SysCommandEventInfo", Cy_SysCommandEventInfo, 0, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("CloseEventInfo", Cy_CloseEventInfo, 0x11, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("LoadEventInfo", Cy_LoadEventInfo, 0x11, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("InitEventInfo", Cy_InitEventInfo, 0x11, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("ExitEventInfo", Cy_ExitEventInfo, 0x11, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("DomLoadEventInfo", Cy_DomLoadEventInfo, 0, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("CopyDataEventInfo", Cy_CopyDataEventInfo, 0, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("DomDocument", Cy_DomDocumentObject, 0, CY_CLASSGROUP_TEMPLATE),
    CY_INNER_CLASS_ROW("DomParser", Cy_DomParserObject, 0, CY_CLASSGROUP_TEMPLATE),
    CY_INNER_CLASS_ROW("BindItem", Cy_SBindItem, 0x11, CY_CLASSGROUP_TEMPLATE),
    CY_INNER_CLASS_ROW("AnimationEventInfo", Cy_AnimationEventInfo, 0, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("AnimationRepeatEventInfo", Cy_AnimationRepeatEventInfo, 0, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("AccessibilityEventInfo", Cy_AccessibilityEventInfo, 0, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("DuplicateExcutionEventInfo", Cy_DuplicateExcutionEventInfo, 0x11, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("DragScrollEventInfo", Cy_DragScrollEventInfo, 0, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("StepChangeEventInfo", Cy_StepChangeEventInfo, 0, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("StepMouseEventInfo", Cy_StepMouseEventInfo, 0, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("StepDragEventInfo", Cy_StepDragEventInfo, 0, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("CheckBoxChangeEventInfo", Cy_CheckBoxChangeEventInfo, 0, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("DeviceButtonEventInfo", Cy_DeviceButtonEventInfo, 0, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("LayoutChangeEventInfo", Cy_LayoutChangeEventInfo, 0, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("GestureEventInfo", Cy_GestureEventInfo, 0, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("Widget", Cy_WidgetObject, 0, CY_CLASSGROUP_APPLICATION),
    UnbuiltRow("Tooltip", 0, CY_CLASSGROUP_SUBOBJECT),
    CY_INNER_CLASS_ROW("Rect", Cy_RectObject, 0x11, CY_CLASSGROUP_TEMPLATE),
    CY_INNER_CLASS_ROW("Size", Cy_SizeObject, 0x11, CY_CLASSGROUP_TEMPLATE),
    CY_INNER_CLASS_ROW("Point", Cy_PointObject, 0x11, CY_CLASSGROUP_GRAPHICS),
    CY_INNER_CLASS_ROW("Brush", Cy_BrushObject, 0, CY_CLASSGROUP_GRAPHICS),
    CY_INNER_CLASS_ROW("Pen", Cy_PenObject, 0, CY_CLASSGROUP_GRAPHICS),
    CY_INNER_CLASS_ROW("Color", Cy_ColorObject, 0, CY_CLASSGROUP_GRAPHICS),
    CY_INNER_CLASS_ROW("Gradation", Cy_GradientObject, 0, CY_CLASSGROUP_GRAPHICS),
    CY_INNER_CLASS_ROW("Font", Cy_FontObject, 0, CY_CLASSGROUP_GRAPHICS),
    CY_INNER_CLASS_ROW("GraphicPathData", Cy_GraphicPathData, 0, CY_CLASSGROUP_GRAPHICS),
    CY_INNER_CLASS_ROW("GraphicPathSegment", Cy_GraphicPathSegment, 0, CY_CLASSGROUP_GRAPHICS),
    CY_INNER_CLASS_ROW("DragDataObject", Cy_DragDataObject, 0, CY_CLASSGROUP_TEMPLATE),
    CY_INNER_CLASS_ROW("DragDataFormats", Cy_DragDataFormats, 0, CY_CLASSGROUP_TEMPLATE),
    UnbuiltRow("VirtualKey", 0x11, CY_CLASSGROUP_TEMPLATE),
    CY_INNER_CLASS_ROW("Gesture", Cy_Gesture, 0, CY_CLASSGROUP_TEMPLATE),
    CY_INNER_CLASS_ROW("GestureSet", Cy_GestureSet, 0, CY_CLASSGROUP_OBJECT),
    CY_INNER_CLASS_ROW("GestureSetItems", Cy_GestureSetItems, 0, CY_CLASSGROUP_TEMPLATE),
    CY_INNER_CLASS_ROW("TouchInputInfo", Cy_TouchInputInfo, 0, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("TouchEventInfo", Cy_TouchEventInfo, 0, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("PinchEventInfo", Cy_PinchEventInfo, 0, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("FlingEventInfo", Cy_FlingEventInfo, 0, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("LongPressEventInfo", Cy_LongPressEventInfo, 0, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("SlideEventInfo", Cy_SlideEventInfo, 0, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("ZoomEventInfo", Cy_ZoomEventInfo, 0, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("ContextMenuEventInfo", Cy_ContextMenuEventInfo, 0, CY_CLASSGROUP_EVENTINFO),
    UnbuiltRow("Crypto", 0, CY_CLASSGROUP_TEMPLATE),
    UnbuiltRow("Key", 0, CY_CLASSGROUP_TEMPLATE),
    UnbuiltRow("ModuleAPI", 0, CY_CLASSGROUP_TEMPLATE),
    CY_INNER_CLASS_ROW("ShowSIPType", Cy_ShowSIPType, 0, CY_CLASSGROUP_TEMPLATE),
    UnbuiltRow("DeviceButton", 0, CY_CLASSGROUP_TEMPLATE),
});

// The style value classes, looked up by type name. "Location" is listed
// twice: a lookup by name finds the first row's class.
constexpr auto kStyleRows = std::to_array<Cy_InnerClassRow>({
    CY_INNER_CLASS_ROW("Align", Cy_Align, 0x11, CY_CLASSGROUP_STYLEVALUE),
    CY_INNER_CLASS_ROW("EditAlign", Cy_EditAlign, 0x11, CY_CLASSGROUP_STYLEVALUE),
    CY_INNER_CLASS_ROW("ImageTextAlign", Cy_ImageTextAlign, 0x11, CY_CLASSGROUP_STYLEVALUE),
    CY_INNER_CLASS_ROW("IconTextAlign", Cy_IconTextAlign, 0, CY_CLASSGROUP_STYLEVALUE),
    CY_INNER_CLASS_ROW("Background", Cy_BackGround, 0x11, CY_CLASSGROUP_STYLEVALUE),
    CY_INNER_CLASS_ROW("Bind", Cy_Bind, 0x11, CY_CLASSGROUP_STYLEVALUE),
    CY_INNER_CLASS_ROW("BkPosition", Cy_BkPosition, 0x11, CY_CLASSGROUP_STYLEVALUE),
    CY_INNER_CLASS_ROW("Blur", Cy_Blur, 0, CY_CLASSGROUP_STYLEVALUE),
    CY_INNER_CLASS_ROW("Boolean", Cy_Boolean, 0x11, CY_CLASSGROUP_STYLEVALUE),
    CY_INNER_CLASS_ROW("LineType", Cy_LineType, 0x11, CY_CLASSGROUP_STYLEVALUE),
    CY_INNER_CLASS_ROW("Border", Cy_Border, 0x11, CY_CLASSGROUP_STYLEVALUE),
    CY_INNER_CLASS_ROW("BorderType", Cy_BorderType, 0x11, CY_CLASSGROUP_STYLEVALUE),
    CY_INNER_CLASS_ROW("Color", Cy_Color, 0x11, CY_CLASSGROUP_STYLEVALUE),
    CY_INNER_CLASS_ROW("Contents", Cy_Contents, 0x11, CY_CLASSGROUP_STYLEVALUE),
    CY_INNER_CLASS_ROW("Enum", Cy_Enum, 0x11, CY_CLASSGROUP_STYLEVALUE),
    CY_INNER_CLASS_ROW("FillBrush", Cy_FillBrush, 0x11, CY_CLASSGROUP_STYLEVALUE),
    CY_INNER_CLASS_ROW("Font", Cy_Font, 0x11, CY_CLASSGROUP_STYLEVALUE),
    CY_INNER_CLASS_ROW("Glow", Cy_Glow, 0, CY_CLASSGROUP_STYLEVALUE),
    CY_INNER_CLASS_ROW("Gradations", Cy_Gradations, 0x11, CY_CLASSGROUP_STYLEVALUE),
    CY_INNER_CLASS_ROW("Hatch", Cy_Hatch, 0x11, CY_CLASSGROUP_STYLEVALUE),
    CY_INNER_CLASS_ROW("InnerBind", Cy_InnerBind, 0x11, CY_CLASSGROUP_STYLEVALUE),
    CY_INNER_CLASS_ROW("Margin", Cy_Margin, 0x11, CY_CLASSGROUP_STYLEVALUE),
    CY_INNER_CLASS_ROW("Padding", Cy_Padding, 0x11, CY_CLASSGROUP_STYLEVALUE),
    CY_INNER_CLASS_ROW("PathData", Cy_PathData, 0, CY_CLASSGROUP_STYLEVALUE),
    CY_INNER_CLASS_ROW("Picture", Cy_Picture, 0, CY_CLASSGROUP_STYLEVALUE),
    CY_INNER_CLASS_ROW("PointColor", Cy_PointColor, 0x11, CY_CLASSGROUP_STYLEVALUE),
    CY_INNER_CLASS_ROW("PointColorList", Cy_PointColorList, 0x11, CY_CLASSGROUP_STYLEVALUE),
    CY_INNER_CLASS_ROW("Position", Cy_Position, 0x11, CY_CLASSGROUP_STYLEVALUE),
    CY_INNER_CLASS_ROW("Position2", Cy_Position2, 0x11, CY_CLASSGROUP_STYLEVALUE),
    CY_INNER_CLASS_ROW("Coords", Cy_Coords, 0x10, CY_CLASSGROUP_STYLEVALUE),
    CY_INNER_CLASS_ROW("ContactName", Cy_Contactname, 0x10, CY_CLASSGROUP_STYLEVALUE),
    CY_INNER_CLASS_ROW("Location", Cy_Location, 0x10, CY_CLASSGROUP_STYLEVALUE),
    CY_INNER_CLASS_ROW("Location", Cy_Location1, 0, CY_CLASSGROUP_STYLEVALUE),
    CY_INNER_CLASS_ROW("Scalar", Cy_Scalar, 0x11, CY_CLASSGROUP_STYLEVALUE),
    CY_INNER_CLASS_ROW("Scalar2", Cy_Scalar2, 0x11, CY_CLASSGROUP_STYLEVALUE),
    CY_INNER_CLASS_ROW("Scalar2List", Cy_Scalar2List, 0x11, CY_CLASSGROUP_STYLEVALUE),
    CY_INNER_CLASS_ROW("Shadow", Cy_Shadow, 0x11, CY_CLASSGROUP_STYLEVALUE),
    CY_INNER_CLASS_ROW("Text", Cy_Text, 0x11, CY_CLASSGROUP_STYLEVALUE),
    CY_INNER_CLASS_ROW("Transformation", Cy_Transformation, 0, CY_CLASSGROUP_STYLEVALUE),
    CY_INNER_CLASS_ROW("EffectTrigger", Cy_EffectTrigger, 0, CY_CLASSGROUP_STYLEVALUE),
    CY_INNER_CLASS_ROW("BindExprPropTemp", Cy_BindExprPropTemp, 0, CY_CLASSGROUP_STYLEVALUE),
    CY_INNER_CLASS_ROW("Accessibility", Cy_Accessibility, 0, CY_CLASSGROUP_STYLEVALUE),
    CY_INNER_CLASS_ROW("Stroke", Cy_Stroke, 0, CY_CLASSGROUP_STYLEVALUE),
});

using StyleTable = Cy_InnerClassTableT<kStyleRows>;

}  // namespace

uint32_t CyInnerClassAccess(int32_t status, uint32_t access)
{
    if ((status & 0x0F) == 1 || access > 1)
        return access;
    access += CY_CLASSACCESS_INNER;
    if ((status & 0xF0) == 0x10)
        access += CY_CLASSACCESS_INNER_SUB;
    return access;
}

int32_t CyGetInnerClassExports(plat::ModuleHandle module, Cy_InnerClassExports& exports)
{
    using Count = int32_t (*)();
    using Name = const char* (*)(int32_t);
    using Create = Cy_ClassObjectBase* (*)(int32_t);
    using Word = int32_t (*)(int32_t);
    exports.getCount = ExportOf<Count>(module, "GetInnerClassMapCount");
    exports.getName = ExportOf<Name>(module, "GetInnerClassName");
    exports.create = ExportOf<Create>(module, "CreateInnerClass");
    exports.getStatus = ExportOf<Word>(module, "GetInnerClassStatEx");
    exports.getGroup = ExportOf<Word>(module, "GetInnerClassGroup");
    return exports.getCount && exports.getName && exports.create && exports.getGroup ? 0 : -1;
}

int32_t CyRegisterInnerClasses(Cy_ClassObjectManager& manager, const Cy_InnerClassExports& exports)
{
    if (!exports.getCount || !exports.getName || !exports.create || !exports.getGroup)
        return -1;
    for (int32_t index = 0; index < exports.getCount(); ++index) {
        const char* name = exports.getName(index);
        if (!name || manager.Find(name))
            continue;
        Cy_ClassObjectBase* classObject = exports.create(index);
        if (!classObject)
            continue;
        // A class object that reads as the row already keeps its own text:
        // its instances' type code is that text's address.
        if (cy_strcmp(classObject->GetClassName(), name) != 0)
            classObject->SetClassName(name);
        if (exports.getStatus)
            classObject->SetStatus(CyInnerClassAccess(exports.getStatus(index), classObject->GetStatus()));
        // A platform class object is taken in as a copy of its own that
        // belongs to this registry and counts as a module class.
        Cy_ClassObjectBasePtr registered(classObject);
        if (classObject->IsInstanceOf(Cy_ClassObject::_TypeCode())) {
            Cy_ClassObjectBase* clone = classObject->GetCloneObj();
            if (!clone)
                continue;
            registered = clone;
            static_cast<Cy_ClassObject*>(clone)->SetComponentType(CY_COMPTYPE_BIN);
            static_cast<Cy_ClassObject*>(clone)->SetOwningManager(&manager);
            classObject = clone;
        }
        manager.AddClassObject(name, classObject);
        ApplyGroup(manager, name, classObject, exports.getGroup(index));
    }
    return 0;
}

const Cy_InnerClassExports& CyPlatformInnerClasses()
{
    static constexpr Cy_InnerClassExports exports = Cy_InnerClassTableT<kPlatformRows>::Exports();
    return exports;
}

CY_EXPORT_INNER_CLASSES(kPlatformRows)

extern "C" {

int32_t GetStyleInnerClassMapCount()
{
    return StyleTable::GetCount();
}

const char* GetStyleInnerClassName(int32_t index)
{
    return StyleTable::GetName(index);
}

Cy_ClassObjectBase* GetStyleInnerClass(int32_t index)
{
    return StyleTable::Create(index);
}

int32_t GetStyleInnerClassIdx(const char* name)
{
    return StyleTable::IndexOf(name);
}

Cy_ClassObjectBase* GetStyleInnerClassbyID(Cy_PlatformGlobal* global, const char* name)
{
    return global ? global->GetClassObjectManager().Find(name) : nullptr;
}

}  // extern "C"

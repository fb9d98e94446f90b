// Cy_ApplicationMenu's class object, its rows (its own merged in front of
// the menu bar's), its creation and placement, and its left press.
#include "lumwidgets/Menu/Cy_ApplicationMenu.h"

#include "lumwidgets/Common/Cy_WidgetEvents.h"
#include "lumwidgets/Common/Cy_WidgetStyleRows.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"
#include "lumwidgets/Menu/Cy_MenuMouseEventInfo.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_ApplicationMenu, Cy_Menu, 1, 0)

namespace {

using namespace cy_widget_style_rows;

// The application menu's own rows stay out of script completion.
constexpr uint32_t kHidden = 0x80;

constexpr _MAP_OBJMETHOD_INFO kMethods[] = {
    CyMethodRow<&Cy_Component::method_constructor>(
        "constructor", "constructor(strid[,nLeft,nTop,nRight,nBottm])", 0, 5, 0, 0x80),
    CyMethodRow<&Cy_Component::method_init>("init", "init(strid[,nLeft,nTop,nRight,nBottm])", 0, 5, 0, 0x80),
    CyMethodRow<&Cy_Component::method_destroy>("destroy", "destroy()", 0, 0, 0, 0x80),
    CyMethodRow<&Cy_Component::method_show>("show", "show()", 1, 0, 0, 0x80),
    CyMethodRow<&Cy_Component::method_move>("move", "move(nLeft,nTop[,nRight,nBottm])", 1, 4, 0, 0x80),
    CyMethodRow<&Cy_Component::method_setFocus>("setFocus", "setFocus()", 0, 0, 0, 0x80),
};

constexpr _MAP_OBJPROP_INFO kProperties[] = {
    Row<&Cy_Component::get_taborder, &Cy_Component::set_taborder>("taborder", kHidden, 0, "", "-9999", kCategoryState,
                                                                  "TabOrder Property", 0),
    Row<&Cy_Component::get_tabstop, &Cy_Component::set_tabstop>("tabstop", kHidden, 2, "", "TRUE", kCategoryState,
                                                                "TabStop Property", 0),
    Row<&Cy_Component::ScriptGet<&Cy_Component::get_moveeffect>, &Cy_Component::set_moveeffect>(
        "moveeffect", kStyleRow | kHidden, 111, "EffectTrigger", "", kCategoryStyle, "moveEffect Property", 0),
    EventRow<&Cy_Component::onsetfocus, "onsetfocus">("onsetfocus( obj:Object, e:lumetra.SetFocusEventInfo )", 0,
                                                      kHidden),
    EventRow<&Cy_Component::onkillfocus, "onkillfocus">("onkillfocus( obj:Object, e:lumetra.KillFocusEventInfo )", 0,
                                                        kHidden),
    EventRow<&Cy_Component::onmove, "onmove">("onmove(obj:Object,e:lumetra.MoveEventInfo)", 0, kHidden),
};

constexpr int kCreateArguments = 5;
// The canvas settings the application menu keeps of the component's: tab
// stop, disabled, hidden.
constexpr int kKeptCanvasFlags = CY_CANVAS_TABSTOP | CY_CANVAS_DISABLED | CY_CANVAS_HIDDEN;

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_ApplicationMenu, Cy_Menu, kProperties, kMethods)

int32_t Cy_ApplicationMenu::OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc)
{
    const int32_t result = Cy_Component::OnCreate(parent, node, args, argc);
    // The frame, then left, top, width and height.
    if (args && argc == kCreateArguments && GetPositionValue()) {
        const int left = args[1].Deref().ToInt32(), top = args[2].Deref().ToInt32();
        const int width = args[3].Deref().ToInt32(), height = args[4].Deref().ToInt32();
        GetPositionValue()->SetValueRect(Cy_Rect(left, top, left + width, top + height));
        // The rectangle is the place: nothing later works it out again
        // from edges.
        if (positionType)
            (void)positionType->Load(Cy_XString("position"));
    }
    return result;
}

int32_t Cy_ApplicationMenu::OnCreated()
{
    const Cy_ObjectPtrT<Cy_ApplicationMenu> keep(this);
    const int32_t result = Cy_ContainerComponent::OnCreated();
    if (result == 0 && !IsDesign())
        (void)BindInnerDataset();
    return 0;
}

Cy_Canvas* Cy_ApplicationMenu::CreateComponentCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* form)
{
    SetBaseFormObject(form);
    Cy_Canvas* container = parentCanvas ? parentCanvas->ContainerCanvas() : nullptr;
    if (!container)
        return nullptr;
    Cy_Object* madeFor = owner == this ? nullptr : owner;
    const int flags = (GetCanvasCreateFlag() & kKeptCanvasFlags) | CY_CANVAS_FOCUSACCEPT;
    if (CreateCanvas(owner, container, madeFor, GetRect(), CY_CANVASPOS_NONCLIENT, flags) != 0)
        return nullptr;
    return canvas.Get();
}

// A press selects the top item under it and opens its drop-down, unless
// the drop-down took the press; an enabled item only opens. It sets
// neither the pressed nor the keyboard flag, so a release over a top
// item reports no click.
int Cy_ApplicationMenu::OnLButtonDown(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    const Cy_ObjectPtrT<Cy_ApplicationMenu> keep(this);
    const int result = FireMouse(onlbuttondown, info, -1);
    const CY_WINDOW_MESSAGE_ARGUMENT* record = cy_widget_events::RecordOf(info);
    if (record && record->reserved == 1)
        return result;
    const CY_WINMSG_MOUSE_ARG* mouse = cy_widget_events::MouseOf(record);
    Cy_Rect cell;
    const int row = mouse ? Pos2Index(Cy_Point(mouse->x, mouse->y), cell) : -1;
    if (row != selectedRow) {
        selectedRow = row;
        Redraw(1);
    }
    if (row < 0) {
        (void)ClosePopupMenu();
        return result;
    }
    if (HasSubItem(row))
        (void)OpenItem(row, cell);
    else
        selectedRow = -1;
    return 1;
}

// Cy_Tab's class object and script rows; the selection road with its
// events and loading; the press on a tab button, the focus entering the
// Tab, the activation of the shown page; the designer's page commands.
#include "lumwidgets/Tab/Cy_Tab.h"

#include "lumwidgets/Common/Cy_WidgetEvents.h"
#include "lumwidgets/Common/Cy_WidgetStyleRows.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"
#include "lumwidgets/Tab/Cy_TabIndexChangeEventInfo.h"
#include "lumwidgets/Tab/Cy_TabMouseEventInfo.h"
#include "lumwidgets/Tab/Cy_Tabpage.h"

#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_FocusEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_KeptAfterFiring.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"

#include <algorithm>
#include <cstdio>

CY_IMPLEMENT_WIDGET_CLASS(Cy_Tab, Cy_TabComponent, 0, 1)

namespace {

using namespace cy_widget_events;
using cy_widget_style_rows::EventRow;
using cy_widget_style_rows::Row;
constexpr int32_t kGroupState = 1;
constexpr int32_t kGroupBehaviour = 8;
constexpr uint32_t kEventSelection = 0x8006;
constexpr uint32_t kEventFocus = 0x8005;

}  // namespace

template <>
struct Cy_ScriptTable<Cy_Tab> {
    static const _MAP_OBJPROP_INFO properties[22];
    static const _MAP_OBJMETHOD_INFO methods[11];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_Tab>::properties[22] = {
    CyImportedPropRow<&Cy_Component::get_anchor, &Cy_Component::set_anchor>("anchor", &g_Enum_AnchorSubChild),
    CyImportedPropRow<&Cy_Component::get_taborder, &Cy_Component::set_taborder>("taborder"),
    CyImportedPropRow<&Cy_Component::get_tabstop, &Cy_Component::set_tabstop>("tabstop"),
    Row<&Cy_Tab::get_tabpages, &Cy_Tab::set_tabpages>("tabpages", 0x20, 0, "", "", kGroupBehaviour,
                                                      "tabpages Property", 1),
    CyImportedPropRow<&Cy_Component::get_text, &Cy_Component::set_text>("text"),
    Row<&Cy_Tab::get_preload, &Cy_Tab::set_preload>("preload", 0, 2, "", "false", kGroupState, "Preload Property",
                                                    1),
    CyImportedPropRow<&Cy_FormBase::get_inheritanceid, &Cy_FormBase::set_inheritanceid>("inheritanceid"),
    CyImportedPropRow<&Cy_Component::get_positionstep, &Cy_Component::set_positionstep>("positionstep",
                                                                                        &g_Unit_PositionStep),
    CyImportedPropRow<CyRead<&Cy_Component::get_position>, &Cy_Component::set_position>("position",
                                                                                       &g_Enum_PositionType),
    CyImportedPropRow<CyRead<&Cy_Component::get_left>, &Cy_Component::set_left>("left", &g_Unit_Position2Type),
    CyImportedPropRow<CyRead<&Cy_Component::get_top>, &Cy_Component::set_top>("top", &g_Unit_Position2Type),
    CyImportedPropRow<CyRead<&Cy_Component::get_right>, &Cy_Component::set_right>("right", &g_Unit_Position2Type),
    CyImportedPropRow<CyRead<&Cy_Component::get_bottom>, &Cy_Component::set_bottom>("bottom", &g_Unit_Position2Type),
    CyImportedPropRow<CyRead<&Cy_Component::get_width>, &Cy_Component::set_width>("width", &g_Unit_Position2Type),
    CyImportedPropRow<CyRead<&Cy_Component::get_height>, &Cy_Component::set_height>("height", &g_Unit_Position2Type),
    CyImportedPropRow<&Cy_Component::get_position2, &Cy_Component::set_position2>("position2"),
    CyImportedPropRow<&Cy_Component::get_positiontype, &Cy_Component::set_positiontype>("positiontype",
                                                                                        &g_Enum_PositionUsingType),
    CyImportedPropRow<&Cy_FormBase::get_layoutselecttype, &Cy_FormBase::set_layoutselecttype>("layoutselecttype",
                                                                                              &g_Enum_LayoutSelectType),
    CyImportedPropRow<&Cy_FormBase::get_layoutautofittype, &Cy_FormBase::set_layoutautofittype>(
        "layoutautofittype", &g_Enum_LayoutAutoFitType),
    EventRow<&Cy_Tab::canchange, "canchange">("canchange(obj:Object,e:lumetra.TabIndexChangeEventInfo)"),
    EventRow<&Cy_Tab::onchanged, "onchanged">("onchanged(obj:Object,e:lumetra.TabIndexChangeEventInfo)"),
    EventRow<&Cy_Tab::onextrabuttonclick, "onextrabuttonclick">(
        "onextrabuttonclick(obj:Object,e:lumetra.TabMouseEventInfo)"),
};

constexpr _MAP_OBJMETHOD_INFO Cy_ScriptTable<Cy_Tab>::methods[11] = {
    CyMethodRow<&Cy_Tab::method_insertTabpage>("insertTabpage", "insertTabpage(strID,nIdx[,strURL[,strText]])", 3, 1,
                                               1, 0x0),
    CyMethodRow<&Cy_Tab::method_removeTabpage>("removeTabpage", "removeTabpage(nIndex)", 1, 1, 1, 0x0),
    CyMethodRow<&Cy_Tab::method_moveTabpage>("moveTabpage", "moveTabpage(nFromIndex,nToIndex)", 2, 1, 1, 0x0),
    CyMethodRow<&Cy_Tab::method_getTabpageCount>("getTabpageCount", "getTabpageCount()", 0, 1, 1, 0x0),
    CyMethodRow<&Cy_Tab::method_getIndex>("getIndex", "getIndex(nXPos,nYPos)", 2, 1, 1, 0x0),
    CyMethodRow<&Cy_Component::method_sendToNext>("sendToNext", "sendToNext()", 0, 1, 1, 0x0),
    CyMethodRow<&Cy_Component::method_sendToBack>("sendToBack", "sendToBack()", 0, 1, 1, 0x0),
    CyMethodRow<&Cy_Component::method_bringToPrev>("bringToPrev", "bringToPrev()", 0, 1, 1, 0x0),
    CyMethodRow<&Cy_Component::method_bringToFront>("bringToFront", "bringToFornt()", 0, 1, 1, 0x0),
    CyMethodRow<&Cy_Component::method_moveToNext>("moveToNext", "moveToNext(objTarget)\nmoveToNext(strTargetid)", 0, 1,
                                                  1, 0x0),
    CyMethodRow<&Cy_Component::method_moveToPrev>("moveToPrev", "moveToPrev(objTarget)\nmoveToPrev(strTargetid)", 0, 1,
                                                  1, 0x0),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_Tab, Cy_TabComponent, Cy_ScriptTable<Cy_Tab>::properties, Cy_ScriptTable<Cy_Tab>::methods)

// --- construction ----------------------------------------------------------------------------

Cy_Tab::Cy_Tab() = default;

Cy_Tab::~Cy_Tab()
{
    canchange.Release();
    onchanged.Release();
    onextrabuttonclick.Release();
}

Cy_Tabpage* Cy_Tab::TabpageAt(int index) const
{
    return CyObjectAs<Cy_Tabpage>(PageAt(index));
}

Cy_XString Cy_Tab::GetTabPageTitle(int index)
{
    const Cy_Tabpage* page = TabpageAt(index);
    return page ? page->GetTitle() : Cy_XString();
}

int32_t Cy_Tab::get_preload(Cy_Variant& out)
{
    out.SetBoolean(preload != 0);
    return 0;
}

int32_t Cy_Tab::set_preload(const Cy_Variant& value)
{
    preload = value.Deref().ToBoolean() ? 1 : 0;
    return 0;
}

// --- selection -------------------------------------------------------------------------------

int32_t Cy_Tab::FireIndexChange(const Cy_ObjectPtrT<Cy_EventObject>& event, int before, int after, int query)
{
    const Cy_ObjectPtrT<Cy_EventObject> hold(event);
    const Cy_ObjectPtrT<Cy_TabIndexChangeEventInfo> info(new Cy_TabIndexChangeEventInfo(before, after));
    return info ? hold->FireEvent(this, info.Get(), query) : 1;
}

int32_t Cy_Tab::LoadPage(Cy_Tabpage& page, bool skipLayout)
{
    page.SetLoadPermitted(1);
    if (page.IsUrlLoaded() == 1 || page.GetUrlText().IsEmpty() || (skipLayout && page.GetLastSource() == 2))
        return 0;
    const Cy_ObjectPtrT<Cy_Tabpage> keep(&page);
    return page.LoadDivContents(0);
}

int32_t Cy_Tab::ChangeTabIndex(int index)
{
    const Cy_ObjectPtrT<Cy_Tab> keep(this);
    const int old = tabIndex;
    if (CanFire(*this, canchange) && FireIndexChange(canchange, old, index, 1) == 0) {
        // A handler may have moved the index meanwhile.
        tabIndex = old;
        return 0;
    }
    // Handlers and loads run scripts: the pages are read afresh after each.
    const Cy_ObjectPtrT<Cy_Tabpage> oldPage(TabpageAt(old));
    if (Cy_Tabpage* page = TabpageAt(index); page && preload != 1)
        (void)LoadPage(*page, true);
    if (Cy_TabComponent::ChangeTabIndex(index) != 0)
        return 0;
    if (IsFocusAcceptable())
        SetContainerOnlyFocus(1);
    containerFocusIndex = GetTabIndex();
    if (CanFire(*this, onchanged))
        (void)FireIndexChange(onchanged, old, index, 0);
    if (IsVisible() && IsEnabled()) {
        if (oldPage && oldPage->GetParentObject() == this)
            (void)oldPage->DeactivationNotice();
        if (const Cy_ObjectPtrT<Cy_Tabpage> newPage(TabpageAt(index)); newPage) {
            (void)newPage->ActivationNotice();
            newPage->SetActive(1);
        }
    }
    NotifyEvent(kEventSelection, index + 1, 1);
    NotifyEvent(kEventFocus, index + 1, 1);
    return 0;
}

int32_t Cy_Tab::OnExtraButtonClick(int index, Cy_WinMsgEventInfo* info)
{
    if (!CanFire(*this, onextrabuttonclick))
        return 1;
    const Cy_ObjectPtrT<Cy_Tab> keep(this);
    const Cy_ObjectPtrT<Cy_EventObject> hold(onextrabuttonclick);
    const Cy_ObjectPtrT<Cy_TabMouseEventInfo> event(new Cy_TabMouseEventInfo(RecordOf(info)));
    if (event) {
        event->SetIndex(index);
        const Cy_KeptAfterFiring<Cy_TabMouseEventInfo> kept(event.Get());
        (void)hold->FireEvent(this, event.Get(), 0);
    }
    return 1;
}

int32_t Cy_Tab::method_getIndex(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!args || argc < 2) {
        result.Set(int32_t(-1));
        return 0;
    }
    const Cy_Point point(args[0].Deref().ToInt32(), args[1].Deref().ToInt32());
    result.Set(int32_t(GetTabIndex(point, 1)));
    return 0;
}

// --- input and focus ------------------------------------------------------------------------------

// Unlike the core's press, the Tab's takes the focus without the capture
// and starts no drag scrolling.
int Cy_Tab::OnLButtonDown(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    const Cy_ObjectPtrT<Cy_Tab> keep(this);
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    int result = 0;
    if (CanFire(*this, onlbuttondown)) {
        const Cy_ObjectPtrT<Cy_EventObject> hold(onlbuttondown);
        const Cy_ObjectPtrT<Cy_TabMouseEventInfo> event(new Cy_TabMouseEventInfo(record));
        if (event) {
            event->SetIndex(tabIndex);
            const Cy_KeptAfterFiring<Cy_TabMouseEventInfo> kept(event.Get());
            result = hold->FireEvent(this, event.Get(), 0);
        }
    }
    if (!record || !canvas || record->target != canvas.Get())
        return 0;
    const CY_WINMSG_MOUSE_ARG* mouse = MouseOf(record);
    if (!mouse)
        return result;
    const Cy_Point point(mouse->x, mouse->y);
    if (GetTabChangeType() == 0)
        ChangeTabPage(point, info);
    else
        pressedIndex = GetTabIndexFromPoint(point, info);
    if (Cy_SystemUtil::IsMobileDevice()) {
        if (IsEnabled())
            (void)SetCapture();
    } else {
        (void)SetFocus();
    }
    // The strip's own focus mark follows the selection; the first shown
    // index is -1 while the strip is not scrolled.
    if (IsFocusAcceptable())
        containerFocusIndex = tabIndex - std::max(firstVisibleIndex, 0);
    // The button and the extra button under the pointer look pushed.
    const Cy_Point client = Window2Component(point);
    (void)SetButtonState(client, kPseudoPushed);
    (void)UpdateExtraButtonHot(client, kPseudoPushed);
    Redraw(1);
    return result;
}

void Cy_Tab::OnSetFocus(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    if (!record)
        return;
    const Cy_ObjectPtrT<Cy_Tab> keep(this);
    Cy_Canvas* gaining = record->target;
    Cy_Canvas* losing = record->size >= sizeof(CY_WINMSG_FOCUS_ARG)
                            ? static_cast<CY_WINMSG_FOCUS_ARG*>(record)->oldFocus
                            : nullptr;
    Cy_Canvas* own = canvas.Get();
    const bool losingInside = own && losing && Cy_Canvas::IsChild(own, losing);
    // Back from one of the pages' components: only the strip repaints.
    if (own && gaining == own && losingInside) {
        Redraw(4);
        NotifyEvent(kEventFocus, tabIndex + 1, 1);
        return;
    }
    if (own && gaining && losingInside && Cy_Canvas::IsChild(own, gaining))
        return;
    // The event first, then the focus status.
    if (!own || own->CanFireFocusEvent(1))
        (void)Fire<Cy_SetFocusEventInfo>(*this, onsetfocus, record);
    if (own && GetFocus() == own) {
        previousFocusStatus = focusStatus;
        focusStatus = CY_STATUS_FOCUSED;
        (void)onchange_focus(info);
    }
    (void)target;
    NotifyEvent(kEventFocus, tabIndex + 1, 1);
}

int32_t Cy_Tab::OnActivatedForm()
{
    if (Cy_Tabpage* page = TabpageAt(tabIndex))
        (void)page->OnActivatedForm();
    return 0;
}

int32_t Cy_Tab::OnDeActivatedForm()
{
    if (Cy_Tabpage* page = TabpageAt(tabIndex))
        (void)page->OnDeActivatedForm();
    return 0;
}

// --- the designer ----------------------------------------------------------------------------------

int Cy_Tab::GetCommandList(std::vector<Cy_CodeStr>& list)
{
    list.push_back({kCommandAdd, Cy_XString("Add Tabpage")});
    list.push_back({kCommandDelete, Cy_XString("Delete Tabpage")});
    list.push_back({kCommandPrevious, Cy_XString("Previous Tabpage")});
    list.push_back({kCommandNext, Cy_XString("Next Tabpage")});
    return 0;
}

int Cy_Tab::IsValidCommand(int32_t command)
{
    switch (command) {
    case kCommandAdd: return 1;
    case kCommandDelete: return GetTabPageCount() > 1 ? 1 : 0;
    case kCommandPrevious: return tabIndex != 0 ? 1 : 0;
    case kCommandNext: return tabIndex < GetTabPageCount() - 1 ? 1 : 0;
    default: return 0;
    }
}

int32_t Cy_Tab::RunAddCommand()
{
    int n = GetTabPageCount() + 1;
    char name[32];
    for (;; ++n) {
        std::snprintf(name, sizeof name, "tabpage%d", n);
        if (!GetComponentList().Lookup(name))
            break;
    }
    const Cy_ObjectPtrT<Cy_Tabpage> page = CreateTabpage(1);
    if (!page)
        return 0;
    const Cy_XString id(name);
    (void)page->set_text(Cy_Variant(id));
    if (AddChild(name, page.Get()) < 0) {
        DropPage(*page);
        return 0;
    }
    (void)RearrangeButton(0);
    (void)ChangeTabIndex(GetTabPageCount() - 1);
    return 0;
}

int32_t Cy_Tab::RunDeleteCommand()
{
    const int count = GetTabPageCount();
    const Cy_ObjectPtrT<Cy_Tabpage> page(TabpageAt(tabIndex));
    if (count <= 1 || !page)
        return 0;
    const bool wasLast = tabIndex == count - 1;
    DropPage(*page);
    if (wasLast)
        tabIndex = count - 2;
    (void)RearrangeButton(1);
    Redraw(4);
    return 0;
}

int Cy_Tab::SetCommand(int32_t command)
{
    const Cy_ObjectPtrT<Cy_Tab> keep(this);
    switch (command) {
    case kCommandAdd: return RunAddCommand();
    case kCommandDelete: return RunDeleteCommand();
    case kCommandPrevious:
        // Without a current page (-1) there is no previous one.
        if (tabIndex > 0 && tabIndex < GetTabPageCount()) {
            const int to = tabIndex - 1;
            (void)ChangeTabIndex(to);
            (void)ChangeScrollIndex(to);
        }
        return 0;
    case kCommandNext:
        if (tabIndex >= -1 && tabIndex < GetTabPageCount() - 1) {
            const int to = tabIndex + 1;
            (void)ChangeTabIndex(to);
            (void)ChangeScrollIndex(to);
        }
        return 0;
    default: return 0;
    }
}

void Cy_Tab::GetInplaceEditorPropID(Cy_XString& out)
{
    out = Cy_XString();
}

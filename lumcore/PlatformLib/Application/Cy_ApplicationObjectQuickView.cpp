// What the application shows outside any form: the quick-view context menu
// a right click opens while a form is previewed, and the one tooltip popup
// every component shows its tooltip text in.
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Application/Cy_Tooltip.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumdata/Cy_Dataset.h"
#include "platform/window/WinUser.h"

namespace {

constexpr const char* kMenuName = "__applicationquickviewpopupmenu";
// The menu dataset's columns, all text of 255 characters.
constexpr const char* kMenuColumns[] = {"id", "caption", "level", "enable", "checkbox", "hotkey"};
// Tooltip flags: shown exactly at the point; shown again for the same
// component.
constexpr int kAtPoint = 0x80;
constexpr int kRefresh = 0x20;
// How far a tooltip that does not fit below the point goes above it.
constexpr int kFlipGap = 16;
// The application's tooltip canvas is one that parent-base lookups pass over.
constexpr int kTooltipCanvasType = 0x2000;

// The frame whose top-most state the menu shows and changes: the form's
// frame, or the component that owns the canvas shown in that frame's
// window.
Cy_Object* TopMostTarget(Cy_FrameBase* frame)
{
    if (!frame)
        return nullptr;
    if (Cy_Window* window = frame->GetWindow())
        if (Cy_Canvas* canvas = window->GetAttachedCanvas())
            if (Cy_Component* owner = canvas->GetComponent())
                return owner;
    return frame;
}

int IsTopMost(Cy_Object* target)
{
    Cy_Variant value;
    return target && target->GetProperty(Cy_XString("topmost"), value) == 0 && value.ToBoolean() ? 1 : 0;
}

// Keeps a tooltip of the given size on the monitor of the point: pushed
// left to end at the right edge, flipped above the point when it would
// pass the bottom.
void KeepOnMonitor(Cy_Point& point, const Cy_Rect& size)
{
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (!::GetMonitorInfoW(::MonitorFromPoint(POINT{point.x, point.y}, MONITOR_DEFAULTTONEAREST), &monitor))
        return;
    const int32_t width = int32_t(size.Width());
    const int32_t height = int32_t(size.Height());
    if (point.x + width > monitor.rcMonitor.right)
        point.x = monitor.rcMonitor.right - width;
    if (point.y + height > monitor.rcMonitor.bottom)
        point.y = point.y - height - kFlipGap;
}

int InDesignMode(const Cy_PlatformGlobal* global)
{
    return global && global->IsDesignMode() ? 1 : 0;
}

}  // namespace

// --- quick-view menu -------------------------------------------------------------------------

void Cy_ApplicationObject::OpenContextMenu(Cy_FormBase* form, Cy_Point& point)
{
    if (!form || (m_global && m_global->GetQuickViewMode() == 0))
        return;
    if (Cy_Object* old = m_quickViewMenu.Get()) {
        old->SetParentObject(nullptr);
        old->Destroy();
        old->SetParentObject(nullptr);
        m_quickViewMenu.Release();
    }
    Cy_ObjectPtr made(m_global ? m_global->CreateClassInstance("PopupMenu") : nullptr);
    if (!made || !made->IsInstanceOf("Component"))
        return;
    auto* menu = static_cast<Cy_Component*>(made.Get());
    m_quickViewMenu = menu;
    Cy_FrameBase* frame = form->GetOwnerFrame(1);
    if (menu->RunOnCreate(frame, nullptr, nullptr, 0) == 0) {
        if (frame)
            (void)menu->CreateCanvas(frame, frame->GetComponentCanvas(), frame, Cy_Rect(0, 0, 100, 100), 0, 4);
        static constexpr const char* kColumnProperties[][2] = {
            {"idcolumn", "id"},           {"captioncolumn", "caption"},   {"levelcolumn", "level"},
            {"enablecolumn", "enable"},   {"checkboxcolumn", "checkbox"}, {"hotkeycolumn", "hotkey"},
        };
        for (const auto& [property, column] : kColumnProperties)
            (void)menu->SetProperty(Cy_XString(property), Cy_Variant(Cy_XString(column)));
        (void)menu->RunOnCreated();
        if (Cy_EventObject* event = menu->GetEventObject(Cy_XString("onmenuclick")))
            (void)event->AddHandler(this, CyEventHandler(&Cy_ApplicationObject::OnQuickViewMenuClick));
    }
    menu->SetName(kMenuName);

    auto* dataset = static_cast<Cy_NormalDataset*>(m_quickViewDataset.Get());
    if (dataset) {
        (void)dataset->ClearData(1);
    } else {
        Cy_ObjectPtrT<Cy_NormalDataset> fresh = new Cy_NormalDataset();
        if (!fresh)
            return;
        for (const char* column : kMenuColumns)
            (void)fresh->AddColumn(Cy_XString(column), CY_COLTYPE_STRING, 255, 0);
        m_quickViewDataset = fresh.Get();
        dataset = fresh.Get();
    }

    Cy_Object* topMost = TopMostTarget(form->GetOwnerFrame(1));
    const int hasLogViewer = m_global && m_global->GetLogViewerWindow() ? 1 : 0;
    struct MenuRow {
        const char* id;
        const char* caption;
        int enable;
        const char* checkbox;
        const char* hotkey;
    };
    const MenuRow rows[] = {
        {"reload", "Reload", 1, "", "Ctrl+F5"},
        {"viewsource", "View source", hasLogViewer, "", "Ctrl+F7"},
        {"_separator_", "-", 1, "", ""},
        {"alwaysontop", "Always on top", topMost ? 1 : 0, IsTopMost(topMost) ? "true" : "false", ""},
    };
    const int id = dataset->GetColIndex("id");
    const int level = dataset->GetColIndex("level");
    const int caption = dataset->GetColIndex("caption");
    const int enable = dataset->GetColIndex("enable");
    const int checkbox = dataset->GetColIndex("checkbox");
    const int hotkey = dataset->GetColIndex("hotkey");
    for (const MenuRow& row : rows) {
        const int at = dataset->AppendRow(2);
        if (at < 0)
            continue;
        (void)dataset->SetColumn(at, id, Cy_Variant(Cy_XString(row.id)));
        (void)dataset->SetColumn(at, level, Cy_Variant(Cy_XString("0")));
        (void)dataset->SetColumn(at, caption, Cy_Variant(Cy_XString(row.caption)));
        (void)dataset->SetColumn(at, enable, Cy_Variant(Cy_XString(row.enable ? "1" : "0")));
        (void)dataset->SetColumn(at, checkbox, Cy_Variant(Cy_XString(row.checkbox)));
        (void)dataset->SetColumn(at, hotkey, Cy_Variant(Cy_XString(row.hotkey)));
    }

    Cy_Variant inner;
    inner.SetObject(dataset, 0);
    (void)menu->SetProperty(Cy_XString("innerdataset"), inner);
    m_quickViewForm = form;
    const Cy_Variant at[] = {Cy_Variant(int32_t(point.x)), Cy_Variant(int32_t(point.y))};
    Cy_Variant result;
    (void)menu->CallMethod(Cy_XString("trackPopup"), at, 2, result);
}

int32_t Cy_ApplicationObject::OnQuickViewMenuClick(const Cy_Object*, Cy_Object* info)
{
    Cy_Variant value;
    if (!info || info->GetProperty(Cy_XString("id"), value) != 0)
        return 0;
    const Cy_XString id = value.ToString();
    auto* form = static_cast<Cy_FormBase*>(m_quickViewForm.Get());
    if (id.Compare("reload") == 0) {
        Cy_FrameBase* frame = form ? form->GetOwnerFrame(1) : nullptr;
        if (Cy_FormBase* main = frame ? frame->GetMainForm() : nullptr)
            (void)main->CallGo(main->GetUrl(), nullptr);
    } else if (id.Compare("viewsource") == 0) {
        if (m_global && form)
            m_global->RequestOpenSource(form->GetBaseForm());
    } else if (id.Compare("alwaysontop") == 0) {
        Cy_Object* target = TopMostTarget(form ? form->GetOwnerFrame(1) : GetMainFrame());
        if (target)
            (void)target->SetProperty(Cy_XString("topmost"), Cy_Variant(IsTopMost(target) == 0));
    }
    return 0;
}

// --- tooltip popup ---------------------------------------------------------------------------

Cy_Tooltip* Cy_ApplicationObject::GetTooltipPopup()
{
    if (m_global && m_global->IsDestroying())
        return nullptr;
    if (!m_tooltip) {
        Cy_ObjectPtrT<Cy_Tooltip> tooltip = new Cy_Tooltip();
        if (!tooltip)
            return nullptr;
        tooltip->SetName("tooltip");
        (void)tooltip->RunOnCreate(this, nullptr, nullptr, 0);
        (void)tooltip->CreateCanvas(tooltip.Get(), nullptr, nullptr, Cy_Rect(0, 0, 100, 30), 0, kTooltipCanvasType);
        (void)tooltip->RunOnCreated();
        if (m_styleList)
            (void)m_styleList->InitComponents(tooltip.Get(), nullptr);
        m_tooltip = tooltip.Get();
    }
    return static_cast<Cy_Tooltip*>(m_tooltip.Get());
}

int Cy_ApplicationObject::ShowTooltipPopup(Cy_Component* component, Cy_Point& point, int flags,
                                           const Cy_XString& text)
{
    Cy_Tooltip* tooltip = InDesignMode(m_global) ? nullptr : GetTooltipPopup();
    if (!tooltip)
        return 0;
    if (flags != kRefresh && tooltip->IsShow() && tooltip->GetTooltipComp() == component)
        return 1;
    Cy_Object* form = component ? component->GetBaseForm() : nullptr;
    if (form != tooltip->GetStyleForm()) {
        tooltip->SetStyleForm(form);
        tooltip->SetParentObject(form);
        (void)tooltip->ApplyCSSObject(nullptr);
    }
    (void)tooltip->Hide();
    (void)tooltip->SetTooltipComp(component);
    (void)tooltip->SetTooltipText(text);
    (void)tooltip->FitToText(0);
    if (flags != kAtPoint)
        KeepOnMonitor(point, tooltip->GetTooltipRect(text));
    (void)tooltip->Show(point.x, point.y);
    return 1;
}

int Cy_ApplicationObject::ShowTooltipPopup(Cy_Component* component, Cy_Point& point, Cy_Rect& rect, int flags,
                                           const Cy_XString& text)
{
    Cy_Tooltip* tooltip = InDesignMode(m_global) ? nullptr : GetTooltipPopup();
    if (!tooltip)
        return 0;
    if (flags == 0)
        return 1;
    (void)tooltip->Hide();
    (void)tooltip->SetTooltipComp(component);
    (void)tooltip->SetTooltipText(text);
    (void)tooltip->FitToRect(rect, point, flags);
    if (!(flags & kAtPoint)) {
        const Cy_Rect placed = tooltip->GetPopupRect();
        KeepOnMonitor(point, Cy_Rect(0, 0, int32_t(placed.Width()), int32_t(placed.Height())));
    }
    (void)tooltip->Show(point.x, point.y);
    return 1;
}

int Cy_ApplicationObject::HideTooltipPopup()
{
    Cy_Tooltip* tooltip = InDesignMode(m_global) ? nullptr : GetTooltipPopup();
    if (!tooltip)
        return 0;
    (void)tooltip->SetTooltipComp(nullptr);
    (void)tooltip->SetTooltipText(Cy_XString());
    (void)tooltip->Hide();
    return 1;
}

int Cy_ApplicationObject::IsShowTooltipPopup()
{
    const auto* tooltip = static_cast<Cy_Tooltip*>(m_tooltip.Get());
    return tooltip ? tooltip->IsShow() : 0;
}

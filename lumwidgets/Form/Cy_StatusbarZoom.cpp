// The status bar's zoom selector: the combo part "zoomcombo", which lists
// zoom percentages, shows the zoom of the form the frame displays and sets
// it when the user picks an entry or types a percentage and presses Enter.
//
// Two datasets serve it. "dszoomlist" holds the entries (code, the
// percentage; data, its text with "%"), seven to begin with and any the
// user types later, kept sorted by code. "dszoombind", one INT cell filed
// among the bar's objects, is bound to the combo's value through a bind
// item of the bar, so that the cell and the combo follow each other; a
// change of the cell zooms as a pick does.
//
// The zoom target is found afresh on every use, never kept: frames and
// their forms come and go while the bar lives.
#include "lumwidgets/Form/Cy_StatusbarForm.h"

#include "lumwidgets/Common/Cy_WidgetEvents.h"
#include "lumwidgets/Display/Cy_ProgressBar.h"
#include "lumwidgets/Edit/Cy_Edit.h"
#include "lumwidgets/List/Cy_Combo.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumcore/PlatformLib/Form/Cy_SBindItem.h"
#include "lumdata/Cy_Dataset.h"

#include <string>
#include <vector>

namespace {

constexpr const char* kZoomComboName = "zoomcombo";
constexpr const char* kZoomListName = "dszoomlist";
constexpr const char* kZoomBindName = "dszoombind";
constexpr const char* kZoomBindColumn = "column";
// The combo's canvas: an internal part that takes the focus.
constexpr int kZoomComboCanvas = 0x2004;
constexpr int kEnterKey = 13;
constexpr int kDefaultZoom = 100;
// Walks of the frame chain stop here, whatever the chain holds.
constexpr int kMaxFrameWalk = 64;

const char* const kZoomEntries[] = {"50", "75", "100", "125", "150", "200", "400"};
// The "100%" entry.
constexpr int kInitialEntry = 2;

Cy_Variant Text(const std::string& text)
{
    return Cy_Variant(Cy_XString(text.c_str()));
}

// The named event of a part, made by its getter when it has none yet.
Cy_EventObject* EventOf(Cy_Component* part, const char* name)
{
    if (!part)
        return nullptr;
    if (Cy_EventObject* event = part->GetEventObject(Cy_XString(name)))
        return event;
    Cy_Variant value;
    if (part->GetProperty(Cy_XString(name), value) != 0)
        return nullptr;
    return dynamic_cast<Cy_EventObject*>(value.Deref().ToObject());
}

// A positive percentage of typed text: "110%" or "110"; 0 when it holds
// none.
int32_t TypedPercent(const Cy_XString& typed)
{
    std::string text = typed.GetString() ? typed.GetString() : "";
    int32_t percent = 0;
    if (!text.empty() && text.back() == '%') {
        std::string digits = text.substr(0, text.size() - 1);
        const size_t first = digits.find_first_not_of(" \t");
        const size_t last = digits.find_last_not_of(" \t");
        digits = first == std::string::npos ? std::string() : digits.substr(first, last - first + 1);
        percent = Text(digits).ToInt32();
    }
    if (percent <= 0)
        percent = Text(text).ToInt32();
    return percent > 0 ? percent : 0;
}

int CallDataset(Cy_Dataset& dataset, const char* method, std::initializer_list<const char*> texts)
{
    std::vector<Cy_Variant> args;
    for (const char* text : texts)
        args.emplace_back(Cy_XString(text));
    Cy_Variant result;
    if (dataset.CallMethod(Cy_XString(method), args.data(), int(args.size()), result) != 0)
        return -1;
    return result.ToInt32();
}

}  // namespace

// --- the combo part ------------------------------------------------------------------------------

void Cy_StatusbarForm::CreateZoomCombo(Cy_Canvas* container)
{
    Cy_ClassObjectBase* comboClass = Cy_Combo::GetClassObject();
    Cy_ObjectPtr made(comboClass ? comboClass->CreateInstanceObject() : nullptr);
    if (!made || !made->IsInstanceOf(Cy_Combo::_TypeCode()))
        return;
    auto* combo = static_cast<Cy_Combo*>(made.Get());
    combo->SetName(kZoomComboName);
    combo->SetStyleUseType(2);
    (void)combo->OnCreate(this, nullptr, nullptr, 0);
    if (combo->CreateCanvas(combo, container, this, Cy_Rect(0, 0, 23, 23), 0, kZoomComboCanvas) != 0) {
        combo->OnDestroy();
        combo->SetParentObject(nullptr);
        return;
    }
    (void)AddControl(combo);
    m_zoomCombo = combo;
    ListenToZoomCombo(true);
}

void Cy_StatusbarForm::ListenToZoomCombo(bool listen)
{
    Cy_Combo* combo = m_zoomCombo.Get();
    if (!combo)
        return;
    struct Hook {
        Cy_Component* part;
        const char* event;
        int32_t (Cy_StatusbarForm::*handler)(const Cy_Object*, Cy_Object*);
    } const hooks[] = {
        {combo, "onitemchanged", &Cy_StatusbarForm::OnZoomItemChanged},
        {combo, "onkeydown", &Cy_StatusbarForm::OnZoomKeyDown},
        {combo->GetEditPart(), "onkillfocus", &Cy_StatusbarForm::OnZoomKillFocus},
    };
    for (const Hook& hook : hooks) {
        Cy_EventObject* event = listen ? EventOf(hook.part, hook.event)
                                       : (hook.part ? hook.part->GetEventObject(Cy_XString(hook.event)) : nullptr);
        if (!event)
            continue;
        if (listen) {
            event->SetName(hook.event);
            (void)event->SetHandler(this, CyEventHandler(hook.handler));
        } else {
            (void)event->RemoveHandler(this, CyEventHandler(hook.handler));
        }
    }
}

int32_t Cy_StatusbarForm::OnDestroyCanvas(Cy_Object* destroyed)
{
    ListenToZoomCombo(false);
    (void)Cy_FormBase::OnDestroyCanvas(destroyed);
    return 0;
}

Cy_Object* Cy_StatusbarForm::FindChildObject(const Cy_XString& path)
{
    if (m_zoomCombo && path == Cy_XString(kZoomComboName))
        return m_zoomCombo.Get();
    return Cy_FormBase::FindChildObject(path);
}

// --- the datasets and the binding ----------------------------------------------------------------

void Cy_StatusbarForm::SetUpZoom()
{
    if (!m_zoomBinding) {
        const Cy_ObjectPtrT<Cy_NormalDataset> binding(new Cy_NormalDataset);
        binding->SetName(kZoomBindName);
        (void)binding->RunOnCreate(this, nullptr, nullptr, 0);
        (void)binding->AddColumn(Cy_XString(kZoomBindColumn), CY_COLTYPE_INT, 10, 0);
        const int row = binding->AppendRow(CY_ROWTYPE_NORMAL);
        (void)binding->SetColumnStr(row, 0, Cy_XString("100"));
        (void)AddChild(kZoomBindName, binding.Get());
        m_zoomBinding = binding;
    }
    if (!m_zoomList) {
        const Cy_ObjectPtrT<Cy_NormalDataset> list(new Cy_NormalDataset);
        list->SetName(kZoomListName);
        (void)list->RunOnCreate(this, nullptr, nullptr, 0);
        (void)list->AddColumn(Cy_XString("code"), CY_COLTYPE_INT, 10, 0);
        (void)list->AddColumn(Cy_XString("data"), CY_COLTYPE_STRING, 255, 0);
        for (const char* code : kZoomEntries) {
            const int row = list->AppendRow(CY_ROWTYPE_NORMAL);
            (void)list->SetColumnStr(row, 0, Cy_XString(code));
            (void)list->SetColumnStr(row, 1, Cy_XString((std::string(code) + "%").c_str()));
        }
        m_zoomList = list;
    }
    if (m_zoomCombo) {
        Cy_Variant inner;
        inner.SetObject(m_zoomList.Get(), 0);
        (void)m_zoomCombo->SetProperty(Cy_XString("codecolumn"), Text("code"));
        (void)m_zoomCombo->SetProperty(Cy_XString("datacolumn"), Text("data"));
        (void)m_zoomCombo->SetProperty(Cy_XString("innerdataset"), inner);
        (void)m_zoomCombo->SetProperty(Cy_XString("index"), Cy_Variant(int32_t(kInitialEntry)));
        (void)m_zoomCombo->SetProperty(Cy_XString("type"), Text("search"));
    }
    if (m_progressBar)
        (void)m_progressBar->SetProperty(Cy_XString("max"), Cy_Variant(int32_t(100)));
    BindZoomCombo();
}

// The bind item ties the combo's value to the binding cell both ways; the
// bar's own value handler then zooms on every change of the cell.
void Cy_StatusbarForm::BindZoomCombo()
{
    if (!m_zoomCombo || !m_zoomBinding)
        return;
    Cy_Object* made = CreateBindItemObject(Cy_XString("bind1"), Cy_XString(Cy_SBindItem::kTypeName));
    if (!made || !made->IsInstanceOf(Cy_SBindItem::_TypeCode()))
        return;
    auto* item = static_cast<Cy_SBindItem*>(made);
    const Cy_Variant ends[5] = {Text("bind1"), Text(kZoomComboName), Text("value"), Text(kZoomBindName),
                                Text(kZoomBindColumn)};
    Cy_Variant ignored;
    (void)item->SetInit(ends, 5, ignored);
    item->SetParentObject(this);
    (void)SetSBindItem(item, 0);
    (void)ListenToDataset(m_zoomBinding.Get(), Cy_XString(kZoomBindName));
    if (Cy_EventObject* changed = m_zoomBinding->GetEventObject(CY_DSEVENT_ONVALUECHANGED, 1))
        (void)changed->AddHandler(this, CyEventHandler(&Cy_StatusbarForm::OnZoomBindValueChanged));
}

void Cy_StatusbarForm::DestroyZoom()
{
    if (m_zoomBinding) {
        if (Cy_EventObject* changed = m_zoomBinding->GetEventObject(CY_DSEVENT_ONVALUECHANGED, 0)) {
            (void)changed->RemoveHandler(this, CyEventHandler(&Cy_StatusbarForm::OnZoomBindValueChanged));
            (void)changed->RemoveHandler(this, CyEventHandler(&Cy_FormBase::OnValueChanged));
        }
    }
    m_zoomList.Release();
    m_zoomBinding.Release();
}

// --- the target and its zoom ---------------------------------------------------------------------

Cy_FormBase* Cy_StatusbarForm::GetZoomTarget()
{
    Cy_FrameBase* frame = GetOwnerFrameField();
    if (!frame)
        return nullptr;
    for (int depth = 0; depth < kMaxFrameWalk; ++depth) {
        Cy_FrameBase* active = frame->GetActiveFrame();
        if (!active || active == frame)
            break;
        frame = active;
    }
    Cy_FormBase* main = frame->GetMainForm();
    if (main && main->IsInstanceOf(Cy_FrameBase::_TypeCode()))
        main = static_cast<Cy_FrameBase*>(main)->GetMainForm();
    return main;
}

void Cy_StatusbarForm::ApplyZoom(int percent)
{
    if (Cy_FormBase* target = GetZoomTarget()) {
        const Cy_ObjectPtrT<Cy_FormBase> keep(target);
        target->SetZoom(percent);
    }
}

int32_t Cy_StatusbarForm::method_refreshZoomCombo(const Cy_Variant*, int, Cy_Variant&)
{
    const Cy_ObjectPtrT<Cy_Combo> combo(m_zoomCombo);
    if (!combo)
        return 0;
    (void)combo->SetProperty(Cy_XString("visible"), Cy_Variant(int32_t(ShowsZoomCombo() ? 1 : 0)));
    if (!GetOwnerFrameField())
        return 0;
    Cy_FormBase* target = GetZoomTarget();
    const std::string shown = std::to_string(target ? target->GetZoom() : kDefaultZoom);
    const int count = combo->GetItemCount();
    for (int row = 0; row < count; ++row) {
        if (std::string(combo->GetItemValue(row).ToString().GetString()) == shown) {
            (void)combo->SetProperty(Cy_XString("index"), Cy_Variant(int32_t(row)));
            return 0;
        }
    }
    (void)combo->SetProperty(Cy_XString("index"), Cy_Variant(int32_t(-1)));
    if (Cy_Edit* edit = combo->GetEditPart())
        (void)edit->SetProperty(Cy_XString("value"), Text(shown + "%"));
    return 0;
}

// --- the combo's events --------------------------------------------------------------------------

int32_t Cy_StatusbarForm::OnZoomItemChanged(const Cy_Object*, Cy_Object* info)
{
    if (!info)
        return 0;
    Cy_Variant picked;
    if (info->GetProperty(Cy_XString("postvalue"), picked) != 0)
        return 0;
    const int32_t percent = picked.Deref().ToInt32();
    ApplyZoom(percent == -1 ? kDefaultZoom : percent);
    return 0;
}

int32_t Cy_StatusbarForm::OnZoomKeyDown(const Cy_Object*, Cy_Object* info)
{
    const Cy_ObjectPtrT<Cy_Combo> combo(m_zoomCombo);
    if (cy_widget_events::VirtualKeyOf(cy_widget_events::RecordOf(info)) != kEnterKey || !m_zoomList || !combo ||
        !combo->IsVisible())
        return 0;
    Cy_Edit* edit = combo->GetEditPart();
    const int32_t percent = edit ? TypedPercent(edit->GetValue(1).ToString()) : 0;
    if (percent <= 0)
        return 0;
    const std::string code = std::to_string(percent);
    const Cy_ObjectPtrT<Cy_NormalDataset> list(m_zoomList);
    if (CallDataset(*list, "findRow", {"code", code.c_str()}) != -1)
        return 0;
    const int added = list->AppendRow(CY_ROWTYPE_NORMAL);
    (void)list->SetColumnStr(added, 0, Cy_XString(code.c_str()));
    (void)list->SetColumnStr(added, 1, Cy_XString((code + "%").c_str()));
    (void)CallDataset(*list, "updateSortGroup", {"S:+code+data"});
    const int row = CallDataset(*list, "findRow", {"code", code.c_str()});
    combo->CloseDrop(row);
    (void)combo->SetProperty(Cy_XString("index"), Cy_Variant(int32_t(row)));
    ApplyZoom(percent);
    return 0;
}

int32_t Cy_StatusbarForm::OnZoomKillFocus(const Cy_Object*, Cy_Object*)
{
    Cy_Variant ignored;
    return method_refreshZoomCombo(nullptr, 0, ignored);
}

int32_t Cy_StatusbarForm::OnZoomBindValueChanged(const Cy_Object*, Cy_Object*)
{
    const Cy_ObjectPtrT<Cy_Combo> combo(m_zoomCombo);
    if (!combo)
        return 0;
    Cy_Variant value;
    if (combo->GetProperty(Cy_XString("value"), value) != 0)
        return 0;
    const int32_t percent = value.Deref().ToInt32();
    if (percent > 0)
        ApplyZoom(percent);
    return 0;
}

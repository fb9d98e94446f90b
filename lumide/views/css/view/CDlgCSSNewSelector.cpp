// The new selector dialog's window (CDlgCSSNewSelector.h), its template
// registered with the application module on first use.
#include "lumide/views/css/view/CDlgCSSNewSelector.h"

#include "lumide/views/css/CssAssist.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Component/Cy_VisualObject.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lumdesignmodel/util/TiNames.h"
#include "lumdesignmodel/util/TiMessages.h"
#include "lumdesignmodel/util/TiObjectMaps.h"
#include "lummfc/dialog/DialogManager.h"
#include "lummfc/gdi/CDC.h"
#include "lummfc/resource/DialogTemplate.h"
#include "lummfc/resource/ResourceModule.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <algorithm>
#include <cstring>
#include <mutex>

using lumide::css::NewSelectorMode;

namespace {

constexpr COLORREF kPromptColour = RGB(252, 176, 64);
// Property flags of a sub-control; 0x8000 writes its name without "#".
constexpr uint32_t kSubControlFlags = 0xC000;
constexpr uint32_t kBareSubControl = 0x8000;
constexpr const char16_t* kNone = u"(none)";

DialogTemplate NewSelectorTable()
{
    constexpr DWORD kButton = WS_VISIBLE | BS_PUSHBUTTON | WS_TABSTOP;
    constexpr DWORD kList = WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS | LVS_SINGLESEL;
    DialogTemplate t;
    t.caption = u"New Selector";
    t.style = DWORD(DS_SETFONT) | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
    t.cx = 250;
    t.cy = 228;
    t.items.push_back({u"Static", int(CDlgCSSNewSelector::kPromptId), u"Enter Selector here", 7, 7, 236, 8,
                       WS_VISIBLE | SS_LEFT, 0});
    t.items.push_back({u"Edit", int(CDlgCSSNewSelector::kSelectorEditId), u"", 7, 18, 236, 14,
                       WS_VISIBLE | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 0});
    t.items.push_back({u"Button", int(CDlgCSSNewSelector::kOptionsGroupId), u"Options", 7, 38, 236, 164,
                       WS_VISIBLE | BS_GROUPBOX, 0});
    t.items.push_back({u"Static", -1, u"lumetra platform Elements", 14, 50, 110, 8, WS_VISIBLE | SS_LEFT, 0});
    t.items.push_back({u"SysListView32", int(CDlgCSSNewSelector::kElementListId), u"", 14, 60, 110, 114, kList, 0});
    t.items.push_back({u"Button", int(CDlgCSSNewSelector::kIdCheckId), u"ID Selector", 14, 181, 56, 10,
                       WS_VISIBLE | BS_AUTOCHECKBOX | WS_TABSTOP, 0});
    t.items.push_back({u"Edit", int(CDlgCSSNewSelector::kIdEditId), u"", 72, 179, 52, 14,
                       WS_VISIBLE | WS_DISABLED | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 0});
    t.items.push_back({u"Static", -1, u"Pseudo Selector :", 130, 50, 106, 8, WS_VISIBLE | SS_LEFT, 0});
    t.items.push_back({u"SysListView32", int(CDlgCSSNewSelector::kPseudoListId), u"", 130, 60, 106, 133,
                       WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS, 0});
    t.items.push_back({u"Button", IDOK, u"Add", 139, 207, 50, 14, WS_VISIBLE | BS_DEFPUSHBUTTON | WS_TABSTOP, 0});
    t.items.push_back({u"Button", IDCANCEL, u"Cancel", 193, 207, 50, 14, kButton, 0});
    return t;
}

void RegisterTemplate()
{
    static std::once_flag once;
    std::call_once(once, [] {
        lummfc::RegisterDialogTemplate(lummfc::GetApplicationModule(), CDlgCSSNewSelector::kTemplateId,
                                       NewSelectorTable());
    });
}

// The names a class is listed under, each once in order of first
// appearance: its style type names (each comma-separated entry cut at
// its first "[", "=" or "]", quoted parts kept whole), then its class name.
std::vector<CString> ClassNames(const Cy_ClassObjectBase& classObject)
{
    std::vector<CString> names;
    auto add = [&names](const std::string& name) {
        const CString text = CString::FromUtf8(name.c_str());
        if (!text.IsEmpty() && std::find(names.begin(), names.end(), text) == names.end())
            names.push_back(text);
    };
    const char* styleNames = classObject.GetStyleTypeName();
    std::string entry;
    bool cut = false, quoted = false;
    for (const char* at = styleNames != nullptr ? styleNames : ""; ; ++at) {
        const char c = *at;
        if (c == '\0' || (c == ',' && !quoted)) {
            add(entry);
            entry.clear();
            cut = false;
            if (c == '\0')
                break;
            continue;
        }
        if (c == '"' || c == '\'')
            quoted = !quoted;
        if (!quoted && (c == '[' || c == '=' || c == ']'))
            cut = true;
        if (!cut && c != ' ')
            entry += c;
    }
    if (classObject.GetClassName() != nullptr)
        add(classObject.GetClassName());
    return names;
}

}  // namespace

LUM_BEGIN_MESSAGE_MAP(CDlgCSSNewSelector, CQDResizeDialog)
    LUM_ON_BN_CLICKED(CDlgCSSNewSelector::kIdCheckId, OnIdCheck)
    LUM_ON_CONTROL(EN_CHANGE, CDlgCSSNewSelector::kIdEditId, OnIdChanged)
    LUM_ON_MESSAGE(WM_CHECKLIST_CHANGED, OnPseudoChecked)
    LUM_ON_WM_CTLCOLOR()
LUM_END_MESSAGE_MAP()

CDlgCSSNewSelector::CDlgCSSNewSelector(Cy_PlatformGlobal* engine, CWnd* parent)
    : CQDResizeDialog(kTemplateId, parent, 0), m_engine(engine)
{
    RegisterTemplate();
}

void CDlgCSSNewSelector::SetBase(Cy_Object* object, const CString& text)
{
    m_baseObject = object;
    m_baseText = text;
}

BOOL CDlgCSSNewSelector::OnInitDialog()
{
    CQDResizeDialog::OnInitDialog();
    AlignButton(m_hWnd, {::GetDlgItem(m_hWnd, IDCANCEL), ::GetDlgItem(m_hWnd, IDOK)}, 1);
    SetWindowText(lumide::css::NewSelectorCaption(m_mode));
    m_elements.SubclassDlgItem(kElementListId, this);
    RECT client{};
    m_elements.GetClientRect(&client);
    m_elements.InsertColumn(0, u"Objects", LVCFMT_LEFT, int(client.right - client.left) - 25);
    m_elements.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_SUBITEMIMAGES);
    m_pseudo.SubclassDlgItem(kPseudoListId, this);
    m_pseudo.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER);
    m_pseudo.InitControl(TRUE);
    m_pseudo.SetUseCheckAllButton();
    m_pseudo.InsertColumn(0, u"", LVCFMT_LEFT, 300);
    m_pseudo.InsertItem(0, kNone);
    m_pseudo.SetCheck(0, TRUE);

    // A form that is no frame takes child selectors of the component
    // classes, as a container does.
    auto* form = dynamic_cast<Cy_FormBase*>(m_baseObject.Get());
    if (m_mode == NewSelectorMode::SubControl && form != nullptr && dynamic_cast<Cy_FrameBase*>(form) == nullptr)
        m_mode = NewSelectorMode::Child;
    if (m_mode == NewSelectorMode::SubControl)
        FillSubControls();
    else
        FillClasses();
    if (m_mode == NewSelectorMode::SubControl) {
        Compose();
        ::EnableWindow(::GetDlgItem(m_hWnd, kIdCheckId), FALSE);
    }
    for (UINT id : {kSelectorEditId, kPromptId})
        SetResize(id, CXTPResizePoint(0, 0), CXTPResizePoint(1, 0));
    SetResize(kOptionsGroupId, CXTPResizePoint(0, 0), CXTPResizePoint(1, 1));
    SetResize(kElementListId, CXTPResizePoint(0, 0), CXTPResizePoint(0.5, 1));
    SetResize(kPseudoListId, CXTPResizePoint(0.5, 0), CXTPResizePoint(1, 1));
    for (UINT id : {kIdCheckId, kIdEditId})
        SetResize(id, CXTPResizePoint(0, 1), CXTPResizePoint(0, 1));
    for (UINT id : {UINT(IDOK), UINT(IDCANCEL)})
        SetResize(id, CXTPResizePoint(1, 1), CXTPResizePoint(1, 1));
    if (CFont* font = GetFont()) {
        LOGFONTW face{};
        font->GetLogFont(&face);
        face.lfWeight = 700;
        m_groupFont.CreateFontIndirect(&face);
        if (CWnd* group = GetDlgItem(kOptionsGroupId))
            group->SetFont(&m_groupFont);
    }
    EnableAdd();
    return TRUE;
}

HBRUSH CDlgCSSNewSelector::OnCtlColor(CDC* dc, CWnd* window, UINT kind)
{
    HBRUSH brush = CQDResizeDialog::OnCtlColor(dc, window, kind);
    if (window != nullptr && window->GetDlgCtrlID() == int(kPromptId))
        dc->SetTextColor(kPromptColour);
    return brush;
}

void CDlgCSSNewSelector::AddElement(Element element)
{
    const int row = m_elements.GetItemCount();
    m_elements.InsertItem(LVIF_TEXT | LVIF_PARAM, row, element.name.GetString(), 0, 0, 0, LPARAM(m_rows.size()));
    m_rows.push_back(std::move(element));
}

void CDlgCSSNewSelector::FillClasses()
{
    AddElement({CString(kNone), nullptr, nullptr, false});
    if (m_engine == nullptr)
        return;
    // The view's class list: the engine's classes in byte order of their
    // names; those the toolbox hides are left out.
    Cy_ClassObjectManager& manager = m_engine->GetClassObjectManager();
    std::vector<Cy_ClassObjectBase*> classes;
    for (int i = 0; i < manager.GetClassObjectCount(); ++i) {
        Cy_ClassObjectBase* classObject = manager.Find(i);
        if (classObject != nullptr && classObject->GetClassName() != nullptr && IsVisibleObject(classObject) != 0)
            classes.push_back(classObject);
    }
    std::sort(classes.begin(), classes.end(), [](const Cy_ClassObjectBase* a, const Cy_ClassObjectBase* b) {
        return std::strcmp(a->GetClassName(), b->GetClassName()) < 0;
    });
    for (Cy_ClassObjectBase* classObject : classes) {
        for (const CString& name : ClassNames(*classObject)) {
            const int row = m_elements.GetItemCount();
            AddElement({name, classObject, nullptr, false});
            const CString className = CString::FromUtf8(classObject->GetClassName());
            m_elements.SetItemTip(row, GetObjectTypeTooltip(0, name, className));
        }
    }
}

void CDlgCSSNewSelector::FillSubControls()
{
    AddElement({CString(kNone), nullptr, nullptr, false});
    Cy_Object* base = m_baseObject.Get();
    if (base == nullptr)
        return;
    const Cy_ObjectMapPtr& map = base->GetObjPropertyMap();
    for (int i = 0, count = CyObjMapCount(map); i < count; ++i) {
        const _MAP_OBJPROP_INFO* row = CyObjMapPropAt(map, i);
        if (row == nullptr || row->item.name == nullptr || (row->info.flags & kSubControlFlags) == 0)
            continue;
        // Read only: the walk never sets a property of the object.
        Cy_Variant value;
        if (base->GetProperty(Cy_XString(row->item.name), value) != 0)
            continue;
        Cy_Object* held = value.Deref().GetObjectRaw();
        if (held == nullptr)
            continue;
        Cy_ClassObjectBase* classObject = held->GetClassObjectBase();
        if (classObject != nullptr && IsVisibleObject(classObject) == 0)
            continue;
        AddElement({CString::FromUtf8(row->item.name), classObject, classObject != nullptr ? nullptr : held,
                    (row->info.flags & kBareSubControl) != 0});
    }
}

const CDlgCSSNewSelector::Element* CDlgCSSNewSelector::SelectedElement() const
{
    const int row = m_elements.GetSafeHwnd() != nullptr ? m_elements.GetNextItem(-1, LVNI_SELECTED) : -1;
    if (row < 0)
        return nullptr;
    const auto index = size_t(m_elements.GetItemData(row));
    return index < m_rows.size() ? &m_rows[index] : nullptr;
}

void CDlgCSSNewSelector::FillPseudoStates()
{
    m_pseudo.DeleteAllItems();
    m_pseudo.InsertItem(0, kNone);
    m_pseudo.SetCheck(0, TRUE);
    const Element* element = SelectedElement();
    Cy_ObjectPtr made;
    Cy_Object* object = nullptr;
    if (element != nullptr && element->classObject != nullptr) {
        made = element->classObject->CreateInstanceObject();
        object = made.Get();
    } else if (element != nullptr) {
        object = element->object.Get();
    }
    if (auto* visual = dynamic_cast<Cy_VisualObject*>(object)) {
        std::vector<lumide::css::PseudoEntry> entries;
        const _MAP_OBJPSEUDO_INFO* states = visual->GetObjPseudoMap();
        for (int i = 0, count = states ? visual->GetObjPseudoMapCount() : 0; i < count; ++i)
            entries.push_back({CString::FromUtf8(states[i].item.name ? states[i].item.name : ""),
                               states[i].pseudoValue});
        for (const CString& name : lumide::css::PseudoStateNames(entries)) {
            const int row = m_pseudo.InsertItem(m_pseudo.GetItemCount(), name.GetString());
            m_pseudo.SetCheck(row, FALSE);
        }
    }
    // The instance made for the reading goes with it.
    if (made) {
        made->Destroy();
        made->SetParentObject(nullptr);
    }
    m_pseudo.RefreshState();
    EnableAdd();
    m_pseudo.Invalidate();
}

void CDlgCSSNewSelector::Compose()
{
    lumide::css::NewSelectorChoice choice;
    choice.mode = m_mode;
    choice.baseText = m_baseText;
    if (const Element* element = SelectedElement(); element != nullptr && element->name != kNone) {
        choice.element = element->name;
        choice.elementBare = element->bare;
    }
    const HWND idEdit = ::GetDlgItem(m_hWnd, kIdEditId);
    choice.idEnabled = ::IsWindowEnabled(idEdit) != FALSE;
    GetDlgItemText(kIdEditId, choice.id);
    SetDlgItemText(kSelectorEditId, lumide::css::ComposeSelectorText(choice));
}

void CDlgCSSNewSelector::EnableAdd()
{
    bool any = false;
    for (int row = 0; row < m_pseudo.GetItemCount() && !any; ++row)
        any = m_pseudo.GetCheck(row) != FALSE;
    ::EnableWindow(::GetDlgItem(m_hWnd, IDOK), any ? TRUE : FALSE);
}

void CDlgCSSNewSelector::OnIdCheck()
{
    const bool checked = IsDlgButtonChecked(kIdCheckId) == BST_CHECKED;
    ::EnableWindow(::GetDlgItem(m_hWnd, kIdEditId), checked ? TRUE : FALSE);
    Compose();
}

void CDlgCSSNewSelector::OnIdChanged()
{
    Compose();
}

LRESULT CDlgCSSNewSelector::OnPseudoChecked(WPARAM, LPARAM)
{
    EnableAdd();
    return 0;
}

BOOL CDlgCSSNewSelector::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header != nullptr && header->idFrom == kElementListId && header->code == LVN_ITEMCHANGED) {
        const auto* change = reinterpret_cast<const NMLISTVIEW*>(lParam);
        if ((change->uNewState & (LVIS_FOCUSED | LVIS_SELECTED)) == (LVIS_FOCUSED | LVIS_SELECTED)) {
            FillPseudoStates();
            Compose();
        }
    }
    if (header != nullptr && header->idFrom == kPseudoListId && header->code == NM_CLICK) {
        if (result != nullptr)
            *result = 0;
        return TRUE;
    }
    return CQDResizeDialog::OnNotify(wParam, lParam, result);
}

BOOL CDlgCSSNewSelector::PreTranslateMessage(MSG* msg)
{
    if (msg != nullptr && msg->message == WM_KEYDOWN && msg->wParam == VK_SPACE)
        return TRUE;
    return CQDResizeDialog::PreTranslateMessage(msg);
}

void CDlgCSSNewSelector::OnOK()
{
    CString text;
    GetDlgItemText(kSelectorEditId, text);
    CString id;
    GetDlgItemText(kIdEditId, id);
    if (::IsWindowEnabled(::GetDlgItem(m_hWnd, kIdEditId)) && !id.IsEmpty()) {
        CString message;
        if (CheckValidIDString(id, &message, 1) == 0) {
            MsgBox(m_hWnd, message, u"Error", MB_OK | MB_ICONSTOP);
            return;
        }
    }
    std::vector<CString> checked;
    for (int row = 0; row < m_pseudo.GetItemCount(); ++row)
        if (m_pseudo.GetCheck(row))
            checked.push_back(m_pseudo.GetItemText(row, 0));
    if (m_pseudo.GetItemCount() == 0) {
        m_selectors.clear();
        EndDialog(IDOK);
        return;
    }
    if (!lumide::css::AcceptSelectors(text, checked, m_selectors)) {
        MsgBox(m_hWnd, CString(lumide::css::kWrongSyntaxText), u"Error", MB_OK | MB_ICONSTOP);
        return;
    }
    m_typeName.Empty();
    if (const Element* element = SelectedElement();
        element != nullptr && (element->classObject != nullptr || element->object))
        m_typeName = element->name;
    EndDialog(IDOK);
}

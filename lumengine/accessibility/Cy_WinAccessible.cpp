// The served accessible object: counting, the announced-object list, the
// dispatch and IAccessible members and the child-id enumeration (see
// Cy_WinAccessible.h).
#include "lumengine/accessibility/Cy_WinAccessible.h"

#include "lumengine/accessibility/Cy_AccessibleExchange.h"
#include "lumengine/platform/Cy_PlatformGlobal.h"
#include "lumengine/scenegraph/Cy_SGNode.h"
#include "lumengine/window/Cy_Window.h"

#include <algorithm>

namespace lumrt {

namespace {

bool IsChildId(const VARIANT& child)
{
    return child.vt == VT_I4;
}

void ClearVariant(VARIANT* out)
{
    *out = VARIANT{};
    out->vt = VT_EMPTY;
}

// The engine's answer as a client result: -2 means the node does not do
// it, other negative answers that it did nothing.
HRESULT ClientResult(int answer)
{
    if (answer == -2)
        return DISP_E_MEMBERNOTFOUND;
    return answer < 0 ? S_FALSE : S_OK;
}

// The interface another object hands out, as the dispatch face.
IDispatch* FaceOf(Cy_Accessible* object, HWND hwnd)
{
    void* face = nullptr;
    if (object)
        (void)object->GetAccessibleInterface(hwnd, &face);
    return face ? static_cast<IAccessible*>(face) : nullptr;
}

HWND WindowHandleOf(Cy_SGNode* node)
{
    Cy_Window* window = node ? node->GetWindow() : nullptr;
    return window ? window->hwnd : nullptr;
}

}  // namespace

Cy_WinAccessible::Cy_WinAccessible(Cy_SGNode* node) : Cy_Accessible(node) {}

Cy_WinAccessible::~Cy_WinAccessible()
{
    Unlist();
    if (m_node)
        m_node->ForgetAccessible(this);
}

void Cy_WinAccessible::ReleaseFromNode()
{
    Unlist();
    ForgetNode();
    (void)Release();
}

Cy_WinAccessible* Cy_WinAccessible::FromInterface(IAccessible* face)
{
    return face ? dynamic_cast<Cy_WinAccessible*>(face) : nullptr;
}

Cy_WinAccessible* Cy_WinAccessible::FromObjectId(LONG id)
{
    return id > 0 ? CyAccessibleObjectOfId(id) : nullptr;
}

LONG Cy_WinAccessible::GetObjectId()
{
    return CyAccessibleListObject(this, m_objectId);
}

std::vector<void*>* Cy_WinAccessible::AnnouncedList() const
{
    Cy_Window* window = m_node ? m_node->GetWindow() : nullptr;
    Cy_PlatformGlobal* global = window ? window->GetPlatformGlobal() : nullptr;
    return global ? global->m_accessibleObjects : nullptr;
}

void Cy_WinAccessible::Unlist()
{
    CyAccessibleUnlistObject(m_objectId);
    if (std::vector<void*>* list = AnnouncedList()) {
        void* self = static_cast<IAccessible*>(this);
        auto at = std::lower_bound(list->begin(), list->end(), self);
        if (at != list->end() && *at == self)
            list->erase(at);
    }
}

int Cy_WinAccessible::GetAccessibleInterface(HWND, void** out)
{
    if (!out)
        return 0;
    (void)AddRef();
    *out = static_cast<IAccessible*>(this);
    return 0;
}

int Cy_WinAccessible::NotifyEvent(int32_t event, int32_t child)
{
    HWND hwnd = WindowHandleOf(m_node);
    if (!hwnd)
        return 0;
    const LONG id = GetObjectId();
    if (id == 0)
        return 0;
    CyAccessibleRaiseEvent(static_cast<uint32_t>(event), hwnd, id, child);
    if (std::vector<void*>* list = AnnouncedList()) {
        void* self = static_cast<IAccessible*>(this);
        auto at = std::lower_bound(list->begin(), list->end(), self);
        if (at == list->end() || *at != self)
            list->insert(at, self);
    }
    return 0;
}

// --- IUnknown and IDispatch --------------------------------------------------------------

HRESULT Cy_WinAccessible::QueryInterface(REFIID iid, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (iid == IID_IUnknown || iid == IID_IAccessible || iid == IID_IDispatch)
        *out = static_cast<IAccessible*>(this);
    else if (iid == IID_IEnumVARIANT)
        *out = static_cast<IEnumVARIANT*>(this);
    else
        return E_NOINTERFACE;
    (void)AddRef();
    return S_OK;
}

ULONG Cy_WinAccessible::AddRef()
{
    return ++m_refCount;
}

ULONG Cy_WinAccessible::Release()
{
    const ULONG left = --m_refCount;
    if (left == 0)
        delete this;
    return left;
}

HRESULT Cy_WinAccessible::GetTypeInfoCount(UINT* count)
{
    if (count)
        *count = 0;
    return E_NOTIMPL;
}

HRESULT Cy_WinAccessible::GetTypeInfo(UINT, LCID, ITypeInfo** info)
{
    if (info)
        *info = nullptr;
    return E_NOTIMPL;
}

HRESULT Cy_WinAccessible::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*)
{
    return E_NOTIMPL;
}

HRESULT Cy_WinAccessible::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* result, EXCEPINFO*, UINT*)
{
    if (result)
        ClearVariant(result);
    return E_NOTIMPL;
}

// --- IAccessible ------------------------------------------------------------------------

HRESULT Cy_WinAccessible::get_accParent(IDispatch** parent)
{
    if (!parent)
        return E_POINTER;
    *parent = FaceOf(GetParentAccessible(), WindowHandleOf(m_node));
    return *parent ? S_OK : S_FALSE;
}

HRESULT Cy_WinAccessible::get_accChildCount(LONG* count)
{
    if (!count)
        return E_POINTER;
    *count = GetChildCount();
    return S_OK;
}

HRESULT Cy_WinAccessible::get_accChild(VARIANT child, IDispatch** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (!IsChildId(child))
        return E_INVALIDARG;
    if (child.lVal == CHILDID_SELF) {
        (void)AddRef();
        *out = static_cast<IAccessible*>(this);
        return S_OK;
    }
    Cy_Accessible* found = GetChild(child.lVal);
    if (!found || found == this)
        return S_FALSE;
    *out = FaceOf(found, WindowHandleOf(m_node));
    return *out ? S_OK : S_FALSE;
}

HRESULT Cy_WinAccessible::TextMember(TextQuery query, const VARIANT& child, BSTR* out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (!IsChildId(child))
        return E_INVALIDARG;
    Cy_XString text;
    if ((this->*query)(child.lVal, text) < 0)
        return S_FALSE;
    *out = SysAllocStringLen(text.GetString(), static_cast<UINT>(text.GetLength()));
    return S_OK;
}

HRESULT Cy_WinAccessible::get_accName(VARIANT child, BSTR* name)
{
    return TextMember(&Cy_Accessible::GetName, child, name);
}

HRESULT Cy_WinAccessible::get_accValue(VARIANT child, BSTR* value)
{
    return TextMember(&Cy_Accessible::GetValue, child, value);
}

HRESULT Cy_WinAccessible::get_accDescription(VARIANT child, BSTR* description)
{
    return TextMember(&Cy_Accessible::GetDescription, child, description);
}

HRESULT Cy_WinAccessible::get_accHelp(VARIANT child, BSTR* help)
{
    return TextMember(&Cy_Accessible::GetHelp, child, help);
}

HRESULT Cy_WinAccessible::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut)
{
    return TextMember(&Cy_Accessible::GetKeyboardShortcut, child, shortcut);
}

HRESULT Cy_WinAccessible::get_accDefaultAction(VARIANT child, BSTR* action)
{
    return TextMember(&Cy_Accessible::GetDefaultAction, child, action);
}

HRESULT Cy_WinAccessible::get_accRole(VARIANT child, VARIANT* role)
{
    if (!role)
        return E_POINTER;
    ClearVariant(role);
    if (!IsChildId(child))
        return E_INVALIDARG;
    int32_t answer = 0;
    (void)GetRole(child.lVal, answer);
    *role = CyAccChildVariant(answer);
    return S_OK;
}

HRESULT Cy_WinAccessible::get_accState(VARIANT child, VARIANT* state)
{
    if (!state)
        return E_POINTER;
    ClearVariant(state);
    if (!IsChildId(child))
        return E_INVALIDARG;
    int32_t answer = 0;
    (void)GetState(child.lVal, answer);
    *state = CyAccChildVariant(answer);
    return S_OK;
}

// No element has a help file.
HRESULT Cy_WinAccessible::get_accHelpTopic(BSTR* helpFile, VARIANT child, LONG* topic)
{
    if (!helpFile)
        return E_POINTER;
    *helpFile = nullptr;
    if (!IsChildId(child))
        return E_INVALIDARG;
    Cy_XString file;
    int32_t number = 0;
    (void)HelpTopic(file, child.lVal, number);
    (void)topic;
    return S_FALSE;
}

HRESULT Cy_WinAccessible::get_accFocus(VARIANT* child)
{
    if (!child)
        return E_POINTER;
    ClearVariant(child);
    int32_t id = 0;
    (void)Focus(id);
    *child = CyAccChildVariant(CHILDID_SELF);
    return S_OK;
}

HRESULT Cy_WinAccessible::get_accSelection(VARIANT* children)
{
    if (!children)
        return E_POINTER;
    ClearVariant(children);
    Cy_ArrayT<int32_t> selection;
    (void)GetSelection(selection);
    return S_OK;
}

HRESULT Cy_WinAccessible::accSelect(LONG flags, VARIANT child)
{
    if (!IsChildId(child))
        return E_INVALIDARG;
    return ClientResult(Select(flags, child.lVal));
}

HRESULT Cy_WinAccessible::accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child)
{
    if (!left || !top || !width || !height)
        return E_POINTER;
    *left = *top = *width = *height = 0;
    if (!IsChildId(child))
        return E_INVALIDARG;
    int32_t x = 0, y = 0, w = 0, h = 0;
    if (Location(child.lVal, x, y, w, h) < 0)
        return S_FALSE;
    *left = x;
    *top = y;
    *width = w;
    *height = h;
    return S_OK;
}

HRESULT Cy_WinAccessible::ChildAsVariant(int32_t id, VARIANT* out)
{
    if (id < 1 || id > GetChildCount())
        return S_FALSE;
    if (IDispatch* face = FaceOf(GetChild(id), WindowHandleOf(m_node))) {
        out->vt = VT_DISPATCH;
        out->pdispVal = face;
    } else {
        *out = CyAccChildVariant(id);
    }
    return S_OK;
}

HRESULT Cy_WinAccessible::accNavigate(LONG direction, VARIANT start, VARIANT* end)
{
    if (!end)
        return E_POINTER;
    ClearVariant(end);
    if (!IsChildId(start))
        return E_INVALIDARG;
    const LONG from = start.lVal;
    switch (direction) {
    case NAVDIR_DOWN:
    case NAVDIR_NEXT:
        if (from == CHILDID_SELF)
            return S_OK;
        // Child ids run from 1 to the child count, as the enumeration's.
        if (from < 1 || from >= GetChildCount())
            return S_FALSE;
        *end = CyAccChildVariant(from + 1);
        return S_OK;
    case NAVDIR_FIRSTCHILD:
    case NAVDIR_LASTCHILD:
        if (from != CHILDID_SELF)
            return S_FALSE;
        return ChildAsVariant(direction == NAVDIR_FIRSTCHILD ? 1 : GetChildCount(), end);
    default:
        return S_OK;
    }
}

HRESULT Cy_WinAccessible::accHitTest(LONG x, LONG y, VARIANT* child)
{
    if (!child)
        return E_POINTER;
    ClearVariant(child);
    int32_t id = 0;
    Cy_Accessible* found = HitTest(x, y, id);
    auto* served = dynamic_cast<Cy_WinAccessible*>(found);
    if (!served || served == this) {
        *child = CyAccChildVariant(CHILDID_SELF);
        return S_OK;
    }
    IAccessible* face = nullptr;
    if (SUCCEEDED(served->QueryInterface(IID_IAccessible, reinterpret_cast<void**>(&face))) && face) {
        child->vt = VT_DISPATCH;
        child->pdispVal = face;
    } else {
        *child = CyAccChildVariant(CHILDID_SELF);
    }
    return S_OK;
}

HRESULT Cy_WinAccessible::accDoDefaultAction(VARIANT child)
{
    if (!IsChildId(child))
        return E_INVALIDARG;
    (void)DoDefaultAction(child.lVal);
    return S_OK;
}

HRESULT Cy_WinAccessible::put_accName(VARIANT, BSTR)
{
    return E_NOTIMPL;
}

HRESULT Cy_WinAccessible::put_accValue(VARIANT, BSTR)
{
    return E_NOTIMPL;
}

// --- IEnumVARIANT -----------------------------------------------------------------------

HRESULT Cy_WinAccessible::Next(ULONG count, VARIANT* items, ULONG* fetched)
{
    if (fetched)
        *fetched = 0;
    if (!items)
        return E_INVALIDARG;
    const int32_t last = GetChildCount();
    ULONG filled = 0;
    while (filled < count) {
        // Past the end the position stays one beyond the last child.
        if (m_enumPosition > last)
            break;
        ++m_enumPosition;
        if (m_enumPosition > last)
            break;
        items[filled++] = CyAccChildVariant(m_enumPosition);
    }
    if (fetched)
        *fetched = filled;
    return filled == count ? S_OK : S_FALSE;
}

HRESULT Cy_WinAccessible::Skip(ULONG count)
{
    const int32_t last = GetChildCount();
    const int64_t moved = int64_t(m_enumPosition) + count;
    m_enumPosition = static_cast<int32_t>(std::min<int64_t>(moved, last));
    return m_enumPosition == last ? S_FALSE : S_OK;
}

HRESULT Cy_WinAccessible::Reset()
{
    m_enumPosition = 0;
    return S_OK;
}

HRESULT Cy_WinAccessible::Clone(IEnumVARIANT** out)
{
    if (out)
        *out = nullptr;
    return S_OK;
}

}  // namespace lumrt

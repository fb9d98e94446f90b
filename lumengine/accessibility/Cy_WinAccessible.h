// The served accessible object of a scene-graph node: a COM object with
// the IAccessible face screen readers walk and drive, and the IEnumVARIANT
// face that lists its child ids, over the forwarding queries of
// Cy_Accessible.
//
// Counting: the object is born with one reference, its node's; clients
// add their own. When the node goes it lets its reference go and the
// object, unlisted from the window's announced objects and the exchange's
// ids, lives on as a husk until its clients release it, answering as for
// no node. A client that releases more than it held ends the object early;
// the node then simply forgets it. Everything runs on the window's thread.
#pragma once

#include "lumengine/accessibility/Cy_Accessible.h"
#include "lumengine/accessibility/Cy_OleAcc.h"

#include <cstdint>
#include <vector>

namespace lumrt {

class LUMRT_API Cy_WinAccessible : public Cy_Accessible, public IAccessible, public IEnumVARIANT {
public:
    explicit Cy_WinAccessible(Cy_SGNode* node);
    ~Cy_WinAccessible() override;

    int GetAccessibleInterface(HWND hwnd, void** out) override;
    // Raises the event from the node's window under the object's id and
    // adds the object to the window's announced objects; 0.
    int NotifyEvent(int32_t event, int32_t child) override;

    // The node's Destroy: from now on a husk, until the last release.
    void ReleaseFromNode();

    // The object behind an interface of ours; null for anything else.
    static Cy_WinAccessible* FromInterface(IAccessible* face);
    // The object events announced under id, still attached to its node;
    // null for an id never announced or let go since.
    static Cy_WinAccessible* FromObjectId(LONG id);
    IAccessible* GetIAccessible() { return this; }
    // The id events name the object by, listed on first use; 0 when none
    // can be given.
    LONG GetObjectId();
    ULONG GetRefCount() const { return m_refCount; }
    int32_t GetEnumPosition() const { return m_enumPosition; }

    // IUnknown, shared by both faces.
    HRESULT QueryInterface(REFIID iid, void** out) override;
    ULONG AddRef() override;
    ULONG Release() override;

    // IDispatch: no type information, nothing to invoke.
    HRESULT GetTypeInfoCount(UINT* count) override;
    HRESULT GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
    HRESULT GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override;
    HRESULT Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* params, VARIANT* result,
                   EXCEPINFO* exception, UINT* argError) override;

    // IAccessible. Every member taking a child refuses one that is not
    // VT_I4 with E_INVALIDARG, its output cleared.
    HRESULT get_accParent(IDispatch** parent) override;
    HRESULT get_accChildCount(LONG* count) override;
    HRESULT get_accChild(VARIANT child, IDispatch** out) override;
    HRESULT get_accName(VARIANT child, BSTR* name) override;
    HRESULT get_accValue(VARIANT child, BSTR* value) override;
    HRESULT get_accDescription(VARIANT child, BSTR* description) override;
    HRESULT get_accRole(VARIANT child, VARIANT* role) override;
    HRESULT get_accState(VARIANT child, VARIANT* state) override;
    HRESULT get_accHelp(VARIANT child, BSTR* help) override;
    HRESULT get_accHelpTopic(BSTR* helpFile, VARIANT child, LONG* topic) override;
    HRESULT get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
    HRESULT get_accFocus(VARIANT* child) override;
    HRESULT get_accSelection(VARIANT* children) override;
    HRESULT get_accDefaultAction(VARIANT child, BSTR* action) override;
    HRESULT accSelect(LONG flags, VARIANT child) override;
    HRESULT accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) override;
    // Down and next step through the child ids up to the child count;
    // first and last child reach the first and last child.
    HRESULT accNavigate(LONG direction, VARIANT start, VARIANT* end) override;
    HRESULT accHitTest(LONG x, LONG y, VARIANT* child) override;
    HRESULT accDoDefaultAction(VARIANT child) override;
    HRESULT put_accName(VARIANT child, BSTR name) override;
    HRESULT put_accValue(VARIANT child, BSTR value) override;

    // IEnumVARIANT over the child ids 1 to the child count.
    HRESULT Next(ULONG count, VARIANT* items, ULONG* fetched) override;
    HRESULT Skip(ULONG count) override;
    HRESULT Reset() override;
    HRESULT Clone(IEnumVARIANT** out) override;

private:
    using TextQuery = int (Cy_Accessible::*)(int32_t, Cy_XString&);
    HRESULT TextMember(TextQuery query, const VARIANT& child, BSTR* out);
    // The announced objects of the node's window's platform global; null
    // when there is none.
    std::vector<void*>* AnnouncedList() const;
    // Out of the announced objects and the exchange's ids.
    void Unlist();
    // The child's object as VT_DISPATCH, or its id as VT_I4 when it has
    // none; S_FALSE when there is no such child.
    HRESULT ChildAsVariant(int32_t id, VARIANT* out);

    ULONG m_refCount = 1;
    int32_t m_enumPosition = 0;
    LONG m_objectId = 0;
};

}  // namespace lumrt

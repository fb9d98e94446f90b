// The accessible servers, their client faces and the in-process exchange
// (see Cy_WinAccessible.h).
#include "lumcore/PlatformLib/Accessibility/Cy_WinAccessible.h"

#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumbase/value/Cy_VariantArray.h"
#include "platform/window/Accessible.h"
#include "platform/window/WinMessages.h"

#include <algorithm>
#include <map>
#include <mutex>

// Lets accessibility clients reach engine objects through COM-like faces, and passes those faces
// and their events around inside the process. A server owns two faces, one for queries and one for
// walking child ids; both forward reference counting to the server, so a face lives exactly as
// long as its server. Queries go from a face to the server's engine methods, and the answers come
// back as client codes, strings and variants. One locked exchange holds faces waiting to be
// collected, queued events and the listed object ids. A server must leave that list before it
// goes, because the list holds plain pointers.
CY_IMPLEMENT_TYPE(Cy_WinAccessible, Cy_Accessible, "WinAccessible")
CY_IMPLEMENT_TYPE(Cy_WinCursorAccessible, Cy_WinAccessible, "WinCursorAccessible")

namespace {

constexpr int32_t kCursorRole = 6;

// A face on its way from CyLresultFromObject to CyObjectFromLresult. The reference belongs to this
// entry until the face is collected, and collecting needs the same wParam again.
struct Handoff {
    Cy_IAccessible* face;  // holds a client reference
    WPARAM wParam;
};

// State shared by the whole process. The lock guards the members below, and it is not recursive:
// code that holds it must call the functions ending in Locked.
struct Exchange {
    std::mutex lock;
    std::map<LRESULT, Handoff> handoffs;
    // Starts at 1 because CyLresultFromObject answers 0 when it has no face to hand over.
    LRESULT next = 1;
    std::vector<CY_ACCESSIBLE_EVENT> events;
    // Listed object ids; the objects are not counted: each unlists itself
    // as it goes.
    std::map<int32_t, Cy_Accessible*> objects;
    // Starts at 1 because an object id of 0 marks a server that is not listed.
    int32_t nextObjectId = 1;
};

Exchange& TheExchange()
{
    // Allocated once and never deleted, so a server destroyed late in process shutdown can still
    // lock the exchange and unlist itself.
    static Exchange* exchange = new Exchange;
    return *exchange;
}

// The events kept for clients in this process. A process where nobody
// takes them must not grow without end (every focus change raises one):
// past the limit the older half goes, so a client that takes them at
// least every kKeptEvents / 2 events misses none.
constexpr size_t kKeptEvents = 4096;

void QueueEventLocked(Exchange& exchange, const CY_ACCESSIBLE_EVENT& event)
{
    // With 4096 events queued, the oldest 2048 go and the new one makes 2049. Erasing half at a
    // time keeps the cost of shifting the rest from falling on every event.
    if (exchange.events.size() >= kKeptEvents)
        exchange.events.erase(exchange.events.begin(),
                              exchange.events.begin() + std::ptrdiff_t(kKeptEvents / 2));
    exchange.events.push_back(event);
}

// The object's id, listed on first use. Ids are never reused while the
// process runs: an old id a client kept names nothing rather than another
// object.
int32_t ListObjectIdLocked(Exchange& exchange, int32_t& objectId, Cy_Accessible* object)
{
    if (objectId == 0) {
        // When the ids run out the object stays unlisted with id 0. Stopping here also keeps the
        // increment below from overflowing.
        if (exchange.nextObjectId == INT32_MAX)
            return 0;
        objectId = exchange.nextObjectId++;
        exchange.objects[objectId] = object;
    }
    return objectId;
}

void QueueEvent(const CY_ACCESSIBLE_EVENT& event)
{
    // Takes the lock itself, so it must not be called with the lock held; NotifyEvent, which
    // already holds it, uses QueueEventLocked.
    Exchange& exchange = TheExchange();
    std::lock_guard<std::mutex> guard(exchange.lock);
    QueueEventLocked(exchange, event);
}

bool IsChildId(const CY_ACC_VARIANT& child)
{
    return child.vt == CY_ACC_VT_I4;
}

// The client code of an engine answer: -2 means the element does not do
// it, other negative answers that it did nothing.
int32_t ClientResult(int answer)
{
    if (answer == -2)
        return CY_ACC_DISP_E_MEMBERNOTFOUND;
    return answer < 0 ? CY_ACC_S_FALSE : CY_ACC_S_OK;
}

CY_BSTR ClientString(const Cy_XString& text)
{
    // A negative length counts as zero and a null buffer is read as an empty literal, so empty
    // text becomes an allocated empty string that the client frees. Null comes back only when
    // CyAccAllocString refuses.
    const Cy_WString units(text.GetString(), std::max(text.GetLength(), 0));
    const char16_t* data = units.GetString();
    return CyAccAllocString(std::u16string_view(data ? data : u"", size_t(std::max(units.GetLength(), 0))));
}

// The accessible face of another engine object, with a client reference;
// the engine reference given is released.
Cy_IAccessible* FaceOf(Cy_Accessible* counted)
{
    if (!counted)
        return nullptr;
    // Stays null if the object hands out no face, and null is then the result. The order of the
    // next two steps matters: the face's client reference is taken before the engine reference is
    // dropped, so the object cannot go away in between.
    void* face = nullptr;
    (void)counted->GetAccessibleInterface(&face);
    counted->Release();
    return static_cast<Cy_IAccessible*>(face);
}

}  // namespace

// --- the accessible face ---------------------------------------------------------------

// Answers for a server of a visual object. Every method that takes a child
// id refuses one that is no 4-byte integer with E_INVALIDARG, its outputs
// cleared.
class Cy_WinAccessible::AccessibleFace : public Cy_IAccessible {
public:
    // Stores the reference and nothing more. The server's constructor creates the face while the
    // server itself is still being built, so nothing may be called on the owner here.
    explicit AccessibleFace(Cy_WinAccessible& owner) : m_owner(owner) {}
    virtual ~AccessibleFace() = default;

    Cy_WinAccessible& Server() const { return m_owner; }

    // The face has no count of its own. These three go to the server, so references taken through
    // either face add up in one place.
    int32_t QueryInterface(const CY_GUID& iid, void** out) override { return m_owner.ClientQueryInterface(iid, out); }
    uint32_t AddRef() override { return m_owner.ClientAddRef(); }
    uint32_t Release() override { return m_owner.ClientRelease(); }

    // ClientQueryInterface hands out this face for IDispatch too, but late binding is not offered:
    // the four methods here refuse, and clear the output where it is a count or a type info.
    int32_t GetTypeInfoCount(uint32_t* count) override
    {
        if (count)
            *count = 0;
        return CY_ACC_E_NOTIMPL;
    }
    int32_t GetTypeInfo(uint32_t, uint32_t, void** out) override
    {
        if (out)
            *out = nullptr;
        return CY_ACC_E_NOTIMPL;
    }
    int32_t GetIDsOfNames(const CY_GUID&, char16_t**, uint32_t, uint32_t, int32_t*) override
    {
        return CY_ACC_E_NOTIMPL;
    }
    int32_t Invoke(int32_t, const CY_GUID&, uint32_t, uint16_t, void*, CY_ACC_VARIANT*, void*, uint32_t*) override
    {
        return CY_ACC_E_NOTIMPL;
    }

    int32_t get_accParent(Cy_IAccessible** parent) override
    {
        if (!parent)
            return CY_ACC_E_POINTER;
        *parent = FaceOf(m_owner.GetParent());
        // No parent is not an error: the client gets S_FALSE and a null pointer.
        return *parent ? CY_ACC_S_OK : CY_ACC_S_FALSE;
    }

    int32_t get_accChildCount(int32_t* count) override
    {
        if (!count)
            return CY_ACC_E_POINTER;
        *count = m_owner.GetChildCount();
        return CY_ACC_S_OK;
    }

    int32_t get_accChild(const CY_ACC_VARIANT& child, Cy_IAccessible** out) override
    {
        if (!out)
            return CY_ACC_E_POINTER;
        *out = nullptr;
        if (!IsChildId(child))
            return CY_ACC_E_INVALIDARG;
        // Ids that differ from 0 only above the low 16 bits name the
        // object itself too.
        if ((child.lVal & 0xFFFF) == 0) {
            *out = m_owner.GetAccessibleFace();
            (*out)->AddRef();
            return CY_ACC_S_OK;
        }
        // The full id goes to the engine, upper bits included; only the test for the object itself
        // masks it. For example 0x10000 was answered above, while 0x10001 arrives here unchanged.
        Cy_Accessible* found = m_owner.GetChild(child.lVal);
        // An engine answer naming this same object means the child has no object of its own. The
        // reference that came with it is dropped, and S_FALSE with null tells the client to keep
        // asking this face with the child id, as ServedElement::Child does.
        if (found == &m_owner) {
            found->Release();
            return CY_ACC_S_FALSE;
        }
        *out = FaceOf(found);
        return *out ? CY_ACC_S_OK : CY_ACC_S_FALSE;
    }

    int32_t get_accName(const CY_ACC_VARIANT& child, CY_BSTR* name) override { return InfoText(3, child, name); }
    int32_t get_accValue(const CY_ACC_VARIANT& child, CY_BSTR* value) override { return InfoText(1, child, value); }
    int32_t get_accDescription(const CY_ACC_VARIANT& child, CY_BSTR* description) override
    {
        return InfoText(2, child, description);
    }
    int32_t get_accHelp(const CY_ACC_VARIANT& child, CY_BSTR* help) override { return InfoText(5, child, help); }
    int32_t get_accKeyboardShortcut(const CY_ACC_VARIANT& child, CY_BSTR* shortcut) override
    {
        return InfoText(6, child, shortcut);
    }

    int32_t get_accRole(const CY_ACC_VARIANT& child, CY_ACC_VARIANT* role) override
    {
        return Number(child, role, [this](int id) { return m_owner.GetRole(id); });
    }
    int32_t get_accState(const CY_ACC_VARIANT& child, CY_ACC_VARIANT* state) override
    {
        return Number(child, state, [this](int id) { return m_owner.GetState(id); });
    }

    // No help file is kept for any element.
    int32_t get_accHelpTopic(CY_BSTR* helpFile, const CY_ACC_VARIANT& child, int32_t*) override
    {
        if (!helpFile)
            return CY_ACC_E_POINTER;
        *helpFile = nullptr;
        if (!IsChildId(child))
            return CY_ACC_E_INVALIDARG;
        *helpFile = CyAccAllocString(u"");
        // The help file is an allocated empty string rather than null, so the client has a string
        // to free even though the code is S_FALSE.
        return CY_ACC_S_FALSE;
    }

    int32_t get_accFocus(CY_ACC_VARIANT* focus) override
    {
        if (!focus)
            return CY_ACC_E_POINTER;
        *focus = CY_ACC_VARIANT();
        // A negative answer means no focus here, and the variant stays empty. Zero or more is
        // passed on as a child id, with 0 standing for the object itself.
        const int child = m_owner.GetFocus();
        if (child < 0)
            return CY_ACC_S_FALSE;
        *focus = CyAccChildId(child);
        return CY_ACC_S_OK;
    }

    int32_t get_accSelection(CY_ACC_VARIANT* selection) override
    {
        if (!selection)
            return CY_ACC_E_POINTER;
        *selection = CY_ACC_VARIANT();
        Cy_VariantArray selected;
        return ClientResult(m_owner.GetSelection(selected));
    }

    int32_t get_accDefaultAction(const CY_ACC_VARIANT& child, CY_BSTR* action) override
    {
        if (!action)
            return CY_ACC_E_POINTER;
        *action = nullptr;
        if (!IsChildId(child))
            return CY_ACC_E_INVALIDARG;
        Cy_XString text;
        // Unlike InfoText, a negative answer leaves before a string is made, so the client has
        // nothing to free. The answer -2 is not told apart here; it gives S_FALSE like the others.
        if (m_owner.GetDefaultAction(child.lVal, text) < 0)
            return CY_ACC_S_FALSE;
        *action = ClientString(text);
        return CY_ACC_S_OK;
    }

    int32_t accSelect(int32_t flags, const CY_ACC_VARIANT& child) override
    {
        if (!IsChildId(child))
            return CY_ACC_E_INVALIDARG;
        return ClientResult(m_owner.Select(flags, child.lVal));
    }

    int32_t accLocation(int32_t* left, int32_t* top, int32_t* width, int32_t* height,
                        const CY_ACC_VARIANT& child) override
    {
        if (!left || !top || !width || !height)
            return CY_ACC_E_POINTER;
        *left = *top = *width = *height = 0;
        // The outputs were zeroed first because the engine's answer is not looked at below: S_OK
        // is returned either way, and the client reads zeros wherever GetLocation wrote nothing.
        if (!IsChildId(child))
            return CY_ACC_E_INVALIDARG;
        (void)m_owner.GetLocation(child.lVal, *left, *top, *width, *height);
        return CY_ACC_S_OK;
    }

    // Down and next step to the following id up to 3; the first and the
    // last child both answer the object itself.
    int32_t accNavigate(int32_t direction, const CY_ACC_VARIANT& start, CY_ACC_VARIANT* end) override
    {
        if (!end)
            return CY_ACC_E_POINTER;
        *end = CY_ACC_VARIANT();
        if (!IsChildId(start))
            return CY_ACC_E_INVALIDARG;
        switch (direction) {
        case CY_NAVDIR_DOWN:
        case CY_NAVDIR_NEXT:
            // Starting from the object itself there is no sibling to step to: the code is S_OK and
            // the variant stays empty. From a child, 1 leads to 2 and 2 to 3, while 3 ends with
            // S_FALSE.
            if (start.lVal == 0)
                return CY_ACC_S_OK;
            if (start.lVal >= 3)
                return CY_ACC_S_FALSE;
            *end = CyAccChildId(start.lVal + 1);
            return CY_ACC_S_OK;
        case CY_NAVDIR_FIRSTCHILD:
        case CY_NAVDIR_LASTCHILD:
            if (start.lVal != 0)
                return CY_ACC_S_FALSE;
            // The variant now owns a client reference to the face, which CyAccClearVariant
            // releases for the client.
            end->vt = CY_ACC_VT_DISPATCH;
            end->pdispVal = m_owner.GetAccessibleFace();
            end->pdispVal->AddRef();
            return CY_ACC_S_OK;
        // The remaining directions, unknown ones included, give S_OK with an empty variant.
        default:
            return CY_ACC_S_OK;
        }
    }

    int32_t accHitTest(int32_t x, int32_t y, CY_ACC_VARIANT* hit) override
    {
        if (!hit)
            return CY_ACC_E_POINTER;
        *hit = CY_ACC_VARIANT();
        // Stays 0, the object itself, unless HitTest writes another id.
        int child = 0;
        Cy_Accessible* found = m_owner.HitTest(x, y, child);
        // Only another server of this kind is handed out as an interface, since FaceOf relies on
        // it having a client face. FaceOf also uses up the engine reference in found; on the other
        // path that reference is released by hand and the hit becomes a child id.
        if (found && found != &m_owner && found->IsInstanceOf(Cy_WinAccessible::_TypeCode())) {
            hit->vt = CY_ACC_VT_DISPATCH;
            hit->pdispVal = FaceOf(found);
            return CY_ACC_S_OK;
        }
        if (found)
            found->Release();
        *hit = CyAccChildId(child);
        return CY_ACC_S_OK;
    }

    int32_t accDoDefaultAction(const CY_ACC_VARIANT& child) override
    {
        if (!IsChildId(child))
            return CY_ACC_E_INVALIDARG;
        return ClientResult(m_owner.DoDefaultAction(child.lVal));
    }

    int32_t put_accName(const CY_ACC_VARIANT& child, const char16_t*) override { return NotSettable(child); }
    int32_t put_accValue(const CY_ACC_VARIANT& child, const char16_t*) override { return NotSettable(child); }

protected:
    static int32_t NotSettable(const CY_ACC_VARIANT& child)
    {
        return IsChildId(child) ? CY_ACC_E_NOTIMPL : CY_ACC_E_INVALIDARG;
    }

    int32_t InfoText(int kind, const CY_ACC_VARIANT& child, CY_BSTR* out)
    {
        if (!out)
            return CY_ACC_E_POINTER;
        *out = nullptr;
        if (!IsChildId(child))
            return CY_ACC_E_INVALIDARG;
        Cy_XString text;
        // The string is made before the answer is judged, so an error code can arrive together
        // with a string. If the engine answers -2, the client gets MEMBERNOTFOUND and, normally,
        // an empty string as well; a caller must therefore free the string whatever the code, as
        // ServedElement::Text does.
        const int answer = m_owner.GetInfoText(kind, child.lVal, text);
        *out = ClientString(text);
        return ClientResult(answer);
    }

    // Shared by role and state. The engine is asked only once the output pointer and the id type
    // have passed, and its number is returned as a 4-byte integer with S_OK, whatever its value.
    template <typename Ask>
    static int32_t Number(const CY_ACC_VARIANT& child, CY_ACC_VARIANT* out, Ask ask)
    {
        if (!out)
            return CY_ACC_E_POINTER;
        *out = CY_ACC_VARIANT();
        if (!IsChildId(child))
            return CY_ACC_E_INVALIDARG;
        *out = CyAccChildId(ask(child.lVal));
        return CY_ACC_S_OK;
    }

    Cy_WinAccessible& m_owner;
};

// The cursor has no visual object and no children; it names its shape.
class Cy_WinAccessible::CursorFace final : public Cy_WinAccessible::AccessibleFace {
public:
    explicit CursorFace(Cy_WinCursorAccessible& cursor) : AccessibleFace(cursor), m_cursor(cursor) {}

    int32_t get_accChildCount(int32_t* count) override
    {
        if (!count)
            return CY_ACC_E_POINTER;
        *count = 0;
        return CY_ACC_S_OK;
    }
    int32_t get_accChild(const CY_ACC_VARIANT& child, Cy_IAccessible** out) override
    {
        if (!out)
            return CY_ACC_E_POINTER;
        *out = nullptr;
        // Even id 0 gives no object here, whereas the general face answers 0 with itself.
        return IsChildId(child) ? CY_ACC_S_FALSE : CY_ACC_E_INVALIDARG;
    }
    int32_t get_accName(const CY_ACC_VARIANT& child, CY_BSTR* name) override
    {
        if (!name)
            return CY_ACC_E_POINTER;
        *name = nullptr;
        // Only the type of the id is checked. Its value is ignored, so any integer id reads the
        // name of the current shape.
        if (!IsChildId(child))
            return CY_ACC_E_INVALIDARG;
        *name = ClientString(Cy_XString(CyCursorAccessibleName(m_cursor.GetCursorType())));
        return CY_ACC_S_OK;
    }
    int32_t get_accValue(const CY_ACC_VARIANT& child, CY_BSTR* value) override { return NullText(child, value); }
    int32_t get_accDescription(const CY_ACC_VARIANT& child, CY_BSTR* description) override
    {
        return NullText(child, description);
    }
    int32_t get_accRole(const CY_ACC_VARIANT& child, CY_ACC_VARIANT* role) override
    {
        return Number(child, role, [](int) { return kCursorRole; });
    }
    int32_t accHitTest(int32_t, int32_t, CY_ACC_VARIANT* hit) override
    {
        if (hit)
            *hit = CY_ACC_VARIANT();
        return CY_ACC_S_OK;
    }
    int32_t accDoDefaultAction(const CY_ACC_VARIANT& child) override
    {
        // Nothing is carried out; a well-formed id is simply answered with S_OK.
        return IsChildId(child) ? CY_ACC_S_OK : CY_ACC_E_INVALIDARG;
    }

private:
    static int32_t NullText(const CY_ACC_VARIANT& child, CY_BSTR* out)
    {
        if (!out)
            return CY_ACC_E_POINTER;
        *out = nullptr;
        // Null together with S_OK: the query succeeded and there is no text.
        return IsChildId(child) ? CY_ACC_S_OK : CY_ACC_E_INVALIDARG;
    }

    // The same object as m_owner, kept under its own type so that GetCursorType can be reached.
    Cy_WinCursorAccessible& m_cursor;
};

// --- the enumerator face ---------------------------------------------------------------

// Walks the child ids 1..n, n the child count when asked.
class Cy_WinAccessible::EnumFace final : public Cy_IEnumVARIANT {
public:
    // The position is kept in the server, not here, and a server has one enumerator face. All
    // clients enumerating the same server therefore share one walk, and one client's Reset or Skip
    // moves it for the others.
    explicit EnumFace(Cy_WinAccessible& owner) : m_owner(owner) {}

    int32_t QueryInterface(const CY_GUID& iid, void** out) override { return m_owner.ClientQueryInterface(iid, out); }
    uint32_t AddRef() override { return m_owner.ClientAddRef(); }
    uint32_t Release() override { return m_owner.ClientRelease(); }

    // Fills what is left up to count; S_OK however few that is. Once past
    // the last child the position stays one past it.
    int32_t Next(uint32_t count, CY_ACC_VARIANT* items, uint32_t* fetched) override
    {
        if (fetched)
            *fetched = 0;
        if (!items)
            return CY_ACC_E_INVALIDARG;
        // With 3 children and the position at 0, Next(5) fills ids 1, 2 and 3, reports 3 fetched
        // and leaves the position at 4. Next(3) fills the same ids but stops at 3, because the
        // loop ends before it finds the end.
        const int32_t last = m_owner.GetChildCount();
        int32_t& position = m_owner.m_enumPosition;
        uint32_t filled = 0;
        while (filled < count) {
            if (position >= last) {
                position = last + 1;
                break;
            }
            items[filled++] = CyAccChildId(++position);
        }
        // The client must read fetched to learn that the walk is over, since the code is S_OK even
        // when nothing was filled.
        if (fetched)
            *fetched = filled;
        return CY_ACC_S_OK;
    }

    int32_t Skip(uint32_t count) override
    {
        const int32_t last = m_owner.GetChildCount();
        // Added in 64 bits so that a huge count cannot overflow, then capped at the child count.
        // With 3 children and the position at 1, Skip(1) gives 2 and S_OK, while Skip(2) gives 3
        // and S_FALSE: landing on the last child already counts as the end.
        const int64_t moved = int64_t(m_owner.m_enumPosition) + count;
        m_owner.m_enumPosition = int32_t(std::min<int64_t>(moved, last));
        return m_owner.m_enumPosition == last ? CY_ACC_S_FALSE : CY_ACC_S_OK;
    }

    int32_t Reset() override
    {
        m_owner.m_enumPosition = 0;
        return CY_ACC_S_OK;
    }

    // A copy would need a position of its own on the same object.
    int32_t Clone(Cy_IEnumVARIANT** out) override
    {
        if (out)
            *out = nullptr;
        return CY_ACC_E_NOTIMPL;
    }

private:
    Cy_WinAccessible& m_owner;
};

// --- Cy_WinAccessible ------------------------------------------------------------------

Cy_WinAccessible::Cy_WinAccessible(Cy_Object* object) : Cy_WinAccessible(object, std::make_unique<AccessibleFace>(*this))
{
}

// Takes the face as an argument so that the cursor server can put its CursorFace in place of the
// general one; the enumerator face is the same for both.
Cy_WinAccessible::Cy_WinAccessible(Cy_Object* object, std::unique_ptr<AccessibleFace> face)
    : Cy_Accessible(object), m_accessibleFace(std::move(face)), m_enumFace(std::make_unique<EnumFace>(*this))
{
}

Cy_WinAccessible::~Cy_WinAccessible()
{
    // Covers a server destroyed without OnDestroy, whose plain pointer would otherwise stay in the
    // list. After OnDestroy the id is 0 and this does nothing.
    UnlistObjectId();
}

void Cy_WinAccessible::OnDestroy()
{
    // Comes first so that an id lookup no longer finds the server while the base class tears it
    // down.
    UnlistObjectId();
    Cy_Accessible::OnDestroy();
}

Cy_IAccessible* Cy_WinAccessible::GetAccessibleFace()
{
    // A borrowed pointer: no reference is added, so a caller that passes it on to a client must
    // add one.
    return m_accessibleFace.get();
}

Cy_IEnumVARIANT* Cy_WinAccessible::GetEnumFace()
{
    return m_enumFace.get();
}

int Cy_WinAccessible::GetAccessibleInterface(void** out)
{
    if (!out)
        return 0;
    // The reference is the caller's and is given back through the face's Release, not through the
    // engine's.
    ClientAddRef();
    *out = GetAccessibleFace();
    return 0;
}

uint32_t Cy_WinAccessible::ClientAddRef()
{
    // Each client reference also holds an engine reference, so the object outlives its engine
    // users for as long as a client holds it.
    AddRef();
    return ++m_clientCount;
}

uint32_t Cy_WinAccessible::ClientRelease()
{
    // A surplus release stops here; going on would wrap the unsigned count around.
    if (m_clientCount == 0)
        return 0;
    // Copied to a local because the Release below may destroy this server, after which its members
    // must not be read. Going from 2 to 1 drops an engine reference; going from 1 to 0 does not.
    const uint32_t left = --m_clientCount;
    // A client's reference held the object too; the server's own does not.
    if (left > 0)
        Release();
    return left;
}

int32_t Cy_WinAccessible::ClientQueryInterface(const CY_GUID& iid, void** out)
{
    if (!out)
        return CY_ACC_E_POINTER;
    *out = nullptr;
    // IUnknown gives the same pointer from either face, since both forward here. Clients compare
    // that pointer to tell whether two interfaces belong to one object.
    if (iid == CY_IID_IUnknown || iid == CY_IID_IAccessible || iid == CY_IID_IDispatch)
        *out = GetAccessibleFace();
    else if (iid == CY_IID_IEnumVARIANT)
        *out = GetEnumFace();
    else
        return CY_ACC_E_NOINTERFACE;
    // One call serves whichever face was chosen, as both count on the server. An unknown id has
    // returned by now, so it adds no reference.
    ClientAddRef();
    return CY_ACC_S_OK;
}

Cy_WinAccessible* Cy_WinAccessible::FromFace(Cy_IAccessible* face)
{
    // Null, or a face implemented by some other class, gives null. A CursorFace passes as well
    // because it derives from AccessibleFace. The server comes back without an added reference.
    auto* ours = dynamic_cast<AccessibleFace*>(face);
    return ours ? &ours->Server() : nullptr;
}

int32_t Cy_WinAccessible::GetObjectId()
{
    Exchange& exchange = TheExchange();
    std::lock_guard<std::mutex> guard(exchange.lock);
    return ListObjectIdLocked(exchange, m_objectId, this);
}

void Cy_WinAccessible::UnlistObjectId()
{
    // A server whose id was never asked for has no entry, and it leaves without taking the lock.
    // Clearing the id at the end makes a second call harmless.
    if (m_objectId == 0)
        return;
    Exchange& exchange = TheExchange();
    std::lock_guard<std::mutex> guard(exchange.lock);
    exchange.objects.erase(m_objectId);
    m_objectId = 0;
}

void Cy_WinAccessible::NotifyEvent(uint32_t event, int child)
{
    // Clients in this process hear the event whether or not the component
    // has a window yet.
    Cy_Window* window = GetOwnerWindow();
    CY_ACCESSIBLE_EVENT raised{event, this, child};
    raised.window = window ? window->GetWindowHandle() : nullptr;
    {
        // Listing the id and queueing the event share one hold of the lock, so a client that takes
        // the event can already look up its id. The block ends before NotifyWinEvent, so whatever
        // that call sets off can enter the exchange without a deadlock.
        Exchange& exchange = TheExchange();
        std::lock_guard<std::mutex> guard(exchange.lock);
        raised.objectId = ListObjectIdLocked(exchange, m_objectId, this);
        QueueEventLocked(exchange, raised);
    }
    // Screen readers outside the process hear it through the back end.
    if (raised.window)
        NotifyWinEvent(event, raised.window, raised.objectId, child);
}

// --- Cy_WinCursorAccessible ------------------------------------------------------------

Cy_WinCursorAccessible::Cy_WinCursorAccessible(Cy_Object* object)
    : Cy_WinAccessible(object, std::make_unique<CursorFace>(*this))
{
    // The type check is what makes the cast below valid; for an object of another type the window
    // is not set here.
    if (object && object->IsInstanceOf(Cy_Window::_TypeCode()))
        m_window = static_cast<Cy_Window*>(object);
}

void Cy_WinCursorAccessible::OnDestroy()
{
    // With the window gone, a later SetCursorShape still records the shape but raises no event.
    m_window = nullptr;
    Cy_WinAccessible::OnDestroy();
}

int Cy_WinCursorAccessible::SetCursorShape(int cursorType)
{
    // Stored before the event goes out, so a listener that asks for the name in response reads the
    // new shape.
    m_cursorType = cursorType;
    HWND hwnd = m_window ? m_window->GetWindowHandle() : nullptr;
    if (hwnd) {
        CY_ACCESSIBLE_EVENT shown{EVENT_OBJECT_SHOW, this, 0};
        shown.window = hwnd;
        // The event carries the system's fixed id for the cursor instead of an id from the
        // exchange's list, so raising it does not list this server.
        shown.objectId = OBJID_CURSOR;
        QueueEvent(shown);
        NotifyWinEvent(EVENT_OBJECT_SHOW, hwnd, OBJID_CURSOR, 0);
    }
    return 0;
}

const char* CyCursorAccessibleName(int cursorType)
{
    struct Row {
        int type;
        const char* name;
    };
    static constexpr Row kNames[] = {
        {32512, "Normal"},          {106, "Forbidden"},       {32513, "Edit"},       {32514, "Wait"},
        {32515, "Graphic"},         {32642, "NWSE size"},     {32643, "NESW size"},  {32644, "Horizontal size"},
        {32645, "Vertical size"},   {32646, "Move"},          {32649, "Up"},         {32650, "App start"},
        {32651, "Help"},
    };
    // For example 32513 gives "Edit". A shape that is not in the table gives "Unknown", so the
    // result is never null and CursorFace can build its string from it directly.
    for (const Row& row : kNames)
        if (row.type == cursorType)
            return row.name;
    return "Unknown";
}

// --- factories and the exchange --------------------------------------------------------

Cy_Accessible* CyCreateWinAccessible(Cy_Object* object)
{
    auto* accessible = new Cy_WinAccessible(object);
    // This reference is the caller's, to be given back with the engine's Release. It is not a
    // client reference and does not change the client count.
    accessible->AddRef();
    return accessible;
}

Cy_Accessible* CyCreateWinCursorAccessible(Cy_Object* object)
{
    auto* accessible = new Cy_WinCursorAccessible(object);
    accessible->AddRef();
    return accessible;
}

LRESULT CyLresultFromObject(Cy_Accessible* accessible, WPARAM wParam)
{
    if (!accessible)
        return 0;
    void* face = nullptr;
    (void)accessible->GetAccessibleInterface(&face);
    // An object without a client face has nothing to exchange, and the answer is 0, which is never
    // a handle.
    if (!face)
        return 0;
    Exchange& exchange = TheExchange();
    std::lock_guard<std::mutex> guard(exchange.lock);
    const LRESULT handle = exchange.next++;
    // The client reference is now held by the entry, which keeps the object alive until the face
    // is collected.
    exchange.handoffs[handle] = {static_cast<Cy_IAccessible*>(face), wParam};
    return handle;
}

Cy_IAccessible* CyObjectFromLresult(LRESULT handle, WPARAM wParam)
{
    Exchange& exchange = TheExchange();
    std::lock_guard<std::mutex> guard(exchange.lock);
    auto found = exchange.handoffs.find(handle);
    // A mismatched wParam leaves the entry in place, so a later call with the right one can still
    // collect the face.
    if (found == exchange.handoffs.end() || found->second.wParam != wParam)
        return nullptr;
    Cy_IAccessible* face = found->second.face;
    // A handle works once. The entry's reference passes to the caller, which is why none is added
    // here.
    exchange.handoffs.erase(found);
    return face;
}

Cy_Accessible* CyAccessibleFromObjectId(int32_t id)
{
    Exchange& exchange = TheExchange();
    std::lock_guard<std::mutex> guard(exchange.lock);
    auto found = exchange.objects.find(id);
    if (found == exchange.objects.end())
        return nullptr;
    // The list itself holds no reference, so one is added for the caller, who must release it.
    // This happens under the lock, while the entry cannot be removed.
    found->second->AddRef();
    return found->second;
}

std::vector<CY_ACCESSIBLE_EVENT> CyTakeAccessibleEvents()
{
    Exchange& exchange = TheExchange();
    std::lock_guard<std::mutex> guard(exchange.lock);
    std::vector<CY_ACCESSIBLE_EVENT> events;
    // Swapping empties the queue in one step, so an event goes to one taker only: two clients
    // calling this share the events between them rather than each seeing them all.
    events.swap(exchange.events);
    return events;
}

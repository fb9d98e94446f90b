// Events: handler records, registration with the script-handler list kept in
// step, firing, and the script members of events and event sinks.
#include "lumbase/object/Cy_EventObject.h"

#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/error/Cy_LastError.h"
#include "lumbase/object/Cy_EventHandlerMethods.h"
#include "lumbase/object/Cy_EventInfo.h"
#include "object/Cy_EventRows_p.h"
#include "object/Cy_ScriptFunctions_p.h"

// Keeps the handlers of one event in a single ordered list, native and script records mixed, and
// fires them in that order. A second list, m_scriptHandlers, holds the indexes of the script
// records, so that scripts can count and address their handlers without seeing the native ones.
// The registration methods go through a few record helpers that change both lists together, and a
// change to one list alone would make script positions point at wrong records. Firing reads the
// record list and writes the sender and event name into the info. The sink methods at the end
// forward to the shared handler functions.
constexpr _MAP_OBJPROP_INFO Cy_EventObject::kPropertyRows[] = {
    lum::eventrows::MemberPropRow<&Cy_EventObject::m_name>("name", 0x20, 1),
    lum::eventrows::PropRow<&Cy_EventObject::get_length>("length", 0x60, 0),
};

namespace {

constexpr _MAP_OBJMETHOD_INFO kEventMethods[] = {
    CyMethodRow<&Cy_EventObject::method_fireEvent>("fireEvent", "fireEvent(obj,obj)", 1, 2),
    CyMethodRow<&Cy_EventObject::method_clear>("clear", "claer()", 10, 0),
};

constexpr _MAP_OBJMETHOD_INFO kEventSinkMethods[] = {
    CyMethodRow<&Cy_EventSinkObject::method_addEventHandler>(
        "addEventHandler", "addEventHandler(evt_id, func, target)", 1, 2),
    CyMethodRow<&Cy_EventSinkObject::method_setEventHandler>(
        "setEventHandler", "setEventHandler(evt_id, func, target)", 1, 2),
    CyMethodRow<&Cy_EventSinkObject::method_removeEventHandler>(
        "removeEventHandler", "removeEventHandler(evt_id, func, target)", 1, 2),
    CyMethodRow<&Cy_EventSinkObject::method_findEventHandler>(
        "findEventHandler", "findEventHandler(evt_id, func, target)", 1, 2),
    CyMethodRow<&Cy_EventSinkObject::method_clearEventHandler>(
        "clearEventHandler", "clearEventHandler(evt_id)", 1, 2),
    CyMethodRow<&Cy_EventSinkObject::method_addEventHandlerLookup>(
        "addEventHandlerLookup", "addEventHandlerLookup(evt_id, funcstr, target)", 1, 2),
    CyMethodRow<&Cy_EventSinkObject::method_setEventHandlerLookup>(
        "setEventHandlerLookup", "setEventHandlerLookup(evt_id, funcstr, target)", 1, 2),
    CyMethodRow<&Cy_EventSinkObject::method_removeEventHandlerLookup>(
        "removeEventHandlerLookup", "removeEventHandlerLookup(evt_id, funcstr, target)", 1, 2),
    CyMethodRow<&Cy_EventSinkObject::method_findEventHandlerLookup>(
        "findEventHandlerLookup", "findEventHandlerLookup(evt_id, funcstr, target)", 1, 2),
};

// An answer that tells nothing: never a result of a firing.
constexpr int32_t kNoAnswer = -2;

// The script function a value holds, or null for any other value.
Cy_JFunctionObject* AsScriptFunction(const Cy_Variant& value)
{
    return CyAsScriptFunction(value.ToObject());
}

// The object a script function was defined on: the owner its records keep.
Cy_Object* OwnerOf(Cy_JFunctionObject* function)
{
    return CyScriptFunctionObject(function)->GetParentObject();
}

bool IsEventInfo(const Cy_Object* info)
{
    // Derived infos pass as well. The firing methods test this first, so handlers are not called
    // with an object of another kind.
    return info && info->IsDerivedFrom(Cy_EventInfo::_TypeCode());
}

// Writes the firing's fields into the info's core (when there is one).
void MarkCore(Cy_Object* info, const Cy_XString& name, const Cy_Object* sender, bool withSender)
{
    Cy_ObjectPtrT<Cy_EventInfo> core = Cy_EventInfo::FindCore(info);
    if (!core)
        return;
    core->SetEventID(name);
    if (withSender) {
        // Without a sender both fields are set to null, which also wipes what an earlier firing
        // may have left there.
        core->SetFromObject(sender ? sender->GetDelegateObject() : nullptr);
        core->SetFromReferenceObject(const_cast<Cy_Object*>(sender));
    }
}

// Lets go of the sender, so that a fired info does not keep it alive.
void UnmarkCore(Cy_Object* info)
{
    Cy_ObjectPtrT<Cy_EventInfo> core = Cy_EventInfo::FindCore(info);
    if (!core)
        return;
    core->SetFromObject(nullptr);
    core->SetFromReferenceObject(nullptr);
}

}  // namespace

// --- records -------------------------------------------------------------------------

const Cy_EventHandler Cy_EventHandler::_CyNullHandler{};

Cy_EventHandler::Cy_EventHandler(const Cy_EventHandler& other)
    : kind(other.kind), object(other.object), member(other.member), function(other.function)
{
    // The fields were copied as plain pointers, so a script record has to count its own references
    // now, or the two destructors would release the same one twice.
    AddRefs();
}

Cy_EventHandler& Cy_EventHandler::operator=(const Cy_EventHandler& other)
{
    if (this != &other) {
        // Take the new references before dropping the old: the source may be
        // kept alive only by this record.
        Cy_EventHandler copy(other);
        // This also sets kind to empty, which is why kind is assigned again before AddRefs, which
        // decides by it.
        ReleaseRefs();
        kind = copy.kind;
        object = copy.object;
        member = copy.member;
        function = copy.function;
        AddRefs();
    }
    return *this;
}

Cy_EventHandler::~Cy_EventHandler()
{
    ReleaseRefs();
}

Cy_EventHandler Cy_EventHandler::Member(Cy_Object* object, CY_EVENT_HANDLER member, int32_t kind)
{
    Cy_EventHandler record;
    // Every kind other than the test kind becomes a member record, so this function cannot produce
    // a script record without a function. No reference is taken: a native object has to be taken
    // off the event before it dies.
    record.kind = kind == CY_EVENT_TEST ? CY_EVENT_TEST : CY_EVENT_MEMBER;
    record.object = object;
    record.member = member;
    return record;
}

Cy_EventHandler Cy_EventHandler::Dispatch(Cy_Object* object, Cy_JFunctionObject* function)
{
    Cy_EventHandler record;
    // The fields are filled before AddRefs because it reads kind, object and function. Called
    // earlier it would find an empty record and count nothing.
    record.kind = CY_EVENT_DISPATCH;
    record.object = object;
    record.function = function;
    record.AddRefs();
    return record;
}

void Cy_EventHandler::Reset()
{
    // For a native record this does nothing, so the fields are cleared one by one below.
    ReleaseRefs();
    kind = CY_EVENT_EMPTY;
    object = nullptr;
    member = nullptr;
    function = nullptr;
}

void Cy_EventHandler::AddRefs()
{
    // Only script records own what they point to. ReleaseRefs makes the same test, and the two
    // must agree or the counts drift.
    if (kind != CY_EVENT_DISPATCH)
        return;
    if (object)
        object->AddRef();
    if (function)
        CyScriptFunctionObject(function)->AddRef();
}

void Cy_EventHandler::ReleaseRefs()
{
    if (kind != CY_EVENT_DISPATCH)
        return;
    // The record is emptied before anything is released. A release may destroy the object and run
    // code that comes back to this record, which then finds nothing left to release a second time.
    Cy_Object* const heldObject = object;
    Cy_JFunctionObject* const heldFunction = function;
    object = nullptr;
    function = nullptr;
    kind = CY_EVENT_EMPTY;
    if (heldFunction)
        CyScriptFunctionObject(heldFunction)->Release();
    if (heldObject)
        heldObject->Release();
}

int Cy_EventHandlerArrayBase::FindHandledIndex(int start, const Cy_Object* object) const
{
    // Matches records of every kind, as only the object is compared. A negative start searches
    // from the beginning, and a caller can pass the last hit plus one to go on.
    for (int i = start < 0 ? 0 : start; i < m_nCount; ++i)
        if (m_pItems[i].object == object)
            return i;
    return -1;
}

int Cy_EventHandlerArrayBase::FindHandler(const Cy_Object* object, CY_EVENT_HANDLER member) const
{
    // The test for no function keeps script records out, so a native pair is matched only by a
    // native record. Member and test records are not told apart.
    for (int i = 0; i < m_nCount; ++i)
        if (m_pItems[i].object == object && m_pItems[i].member == member && !m_pItems[i].function)
            return i;
    return -1;
}

int Cy_EventHandlerArrayBase::FindHandler(const Cy_Object* object, const Cy_JFunctionObject* function) const
{
    // The same object may hold several functions, and the same function may serve several objects.
    // A record is identified by the pair.
    for (int i = 0; i < m_nCount; ++i)
        if (m_pItems[i].object == object && m_pItems[i].function == function && !m_pItems[i].member)
            return i;
    return -1;
}

// --- the event object ----------------------------------------------------------------

CY_IMPLEMENT_CLASS_OBJECT(Cy_EventObject, Cy_Object, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_EventObject, Cy_Object, kPropertyRows, kEventMethods)

Cy_ClassObjectBase* CyEventClassObject()
{
    return Cy_EventObject::GetClassObject();
}

Cy_EventObject::Cy_EventObject() = default;

Cy_EventObject::~Cy_EventObject()
{
    m_scriptHandlers.Release();
    m_handlers.RemoveAll();
    m_name.Release();
    m_classObject.Release();
}

const char* Cy_EventObject::GetTypeName() const
{
    return _TypeName();
}

const char* Cy_EventObject::GetName() const
{
    return m_name.GetString();
}

void Cy_EventObject::SetName(const char* name)
{
    m_name = name;
}

Cy_ClassObjectBase* Cy_EventObject::GetClassObjectBase() const
{
    return m_classObject.Get();
}

void Cy_EventObject::SetClassObjectBase(const Cy_ClassObjectBase* classObject)
{
    m_classObject = const_cast<Cy_ClassObjectBase*>(classObject);
}

int Cy_EventObject::HasKind(int32_t kind) const
{
    // Stops at the first record of that kind, so the answer is 1 or 0 and not a count.
    for (const Cy_EventHandler& record : m_handlers)
        if (record.kind == kind)
            return 1;
    return 0;
}

int Cy_EventObject::GetScriptHandlerCount() const
{
    return m_scriptHandlers ? m_scriptHandlers->GetCount() : 0;
}

int Cy_EventObject::GetScriptHandlerIndex(int position) const
{
    // Turns a script position into an index of the record list. If native, script, native and
    // script handlers were added in that order, the script list is 1, 3: position 1 gives 3, and
    // position 2 gives -1.
    return m_scriptHandlers && m_scriptHandlers->IsValidIndex(position) ? m_scriptHandlers->GetAt(position) : -1;
}

int Cy_EventObject::GetScriptPosition(int index) const
{
    // The way back from a record index to a script position: with the script list 1, 3, index 3
    // gives position 1. Script methods pass their results through here, since scripts count their
    // own handlers only.
    return m_scriptHandlers && index >= 0 ? m_scriptHandlers->Find(index) : -1;
}

Cy_IntArrayObject* Cy_EventObject::ScriptHandlers()
{
    // Made on first use, so an event with native handlers alone has no list. Readers must take
    // null as "no script handlers".
    if (!m_scriptHandlers)
        m_scriptHandlers = new Cy_IntArrayObject;
    return m_scriptHandlers.Get();
}

// --- keeping the script-handler list -------------------------------------------------------

bool Cy_EventObject::WriteRecord(int index, const Cy_EventHandler& record)
{
    Cy_EventHandler& target = m_handlers.ElementAt(index);
    const bool wasDispatch = target.kind == CY_EVENT_DISPATCH;
    const bool isDispatch = record.kind == CY_EVENT_DISPATCH;
    // The list takes the index first: when it cannot, the record stays as it
    // was and the two remain in step.
    if (!wasDispatch && isDispatch) {
        // The shift is 0 because a record is overwritten in place and no other record changes its
        // index.
        Cy_IntArrayObject* list = ScriptHandlers();
        if (!list || list->InsertAndChangeAllValues(index, 0) < 0)
            return false;
    }
    target = record;
    // A native record has replaced a script one. Its index leaves the list, and the other entries
    // stay, as the record list has kept its length.
    if (wasDispatch && !isDispatch && m_scriptHandlers)
        m_scriptHandlers->DeleteAllValues(index, index + 1);
    return true;
}

int Cy_EventObject::InsertRecord(int index, const Cy_EventHandler& record)
{
    const int at = m_handlers.InsertAt(index, record);
    if (at < 0)
        return -1;
    if (record.kind == CY_EVENT_DISPATCH) {
        // Entries at or above the new index move up, and the index takes its place.
        Cy_IntArrayObject* list = ScriptHandlers();
        // Both lists take the record or neither does. With the script list 1, 3, a script record
        // inserted at 1 gives 1, 2, 4. When the list cannot grow, the record just inserted is
        // taken out again.
        if (!list || list->InsertAndChangeAllValues(at, 1) < 0) {
            m_handlers.RemoveAt(at, 1);
            return -1;
        }
    } else if (m_scriptHandlers) {
        // A native record adds no entry but still pushes later records up: inserting at 1 turns
        // the script list 1, 3 into 2, 4.
        m_scriptHandlers->ChangeAllValues(at, 1);
    }
    return at;
}

int Cy_EventObject::AppendRecord(const Cy_EventHandler& record)
{
    const int at = m_handlers.Add(record);
    // The new record is last, so no entry has to move and its index goes at the end. Native
    // records leave the script list alone.
    if (at >= 0 && record.kind == CY_EVENT_DISPATCH) {
        Cy_IntArrayObject* list = ScriptHandlers();
        if (!list || list->Add(at) < 0) {
            m_handlers.RemoveAt(at, 1);
            return -1;
        }
    }
    return at;
}

void Cy_EventObject::RemoveRecord(int index)
{
    // The record may hold the last reference to the function being removed;
    // the list is brought in step before anything is released.
    const Cy_EventHandler removed = m_handlers.GetAt(index);
    m_handlers.RemoveAt(index, 1);
    // Drops the entry of a script record and moves the later ones down by one, so removing record
    // 1 turns 1, 3 into 2. For a native record only the move applies.
    if (m_scriptHandlers)
        m_scriptHandlers->DeleteAndChangeAllValues(index, 1);
}

bool Cy_EventObject::TakeRecordsOf(Cy_Object* object, Cy_EventHandlerArrayBase& removed)
{
    // No object means nothing to take, which counts as success. False is kept for lack of memory,
    // and then neither array has lost or gained a record.
    if (!object)
        return true;
    int matching = 0;
    for (const Cy_EventHandler& record : m_handlers)
        if (record.object == object)
            ++matching;
    // Room first, so that every record either moves or stays.
    if (!removed.SetCapacity(removed.GetCount() + matching))
        return false;
    // From the end down, so that a removal does not shift records still to be looked at. The
    // records therefore arrive in removed in reverse order. They keep their references there, and
    // the caller decides when those are dropped.
    for (int i = m_handlers.GetCount() - 1; i >= 0; --i)
        if (m_handlers.GetAt(i).object == object) {
            (void)removed.Add(m_handlers.GetAt(i));  // room was made above
            m_handlers.RemoveAt(i, 1);
            if (m_scriptHandlers)
                m_scriptHandlers->DeleteAndChangeAllValues(i, 1);
        }
    return true;
}

// --- registration --------------------------------------------------------------------------

int Cy_EventObject::AddHandler(Cy_Object* object, CY_EVENT_HANDLER member, int kind)
{
    if (!object)
        return -1;
    // A pair that is already registered is rewritten where it stands. Adding it twice neither
    // calls it twice nor changes its turn in the firing order.
    const int index = m_handlers.FindHandler(object, member);
    if (index >= 0)
        return WriteRecord(index, Cy_EventHandler::Member(object, member)) ? index : -1;
    return AppendRecord(Cy_EventHandler::Member(object, member, kind));
}

int Cy_EventObject::AddHandler(Cy_Object* object, Cy_JFunctionObject* function)
{
    if (!object)
        return -1;
    // As with native handlers, a known pair keeps its index. The same function with another object
    // is a new pair and gets a record of its own.
    const int index = m_handlers.FindHandler(object, function);
    if (index >= 0)
        return WriteRecord(index, Cy_EventHandler::Dispatch(object, function)) ? index : -1;
    return AppendRecord(Cy_EventHandler::Dispatch(object, function));
}

int Cy_EventObject::InsertHandler(int position, Cy_Object* object, CY_EVENT_HANDLER member)
{
    if (!object)
        return -1;
    const Cy_EventHandler record = Cy_EventHandler::Member(object, member);
    const int index = m_handlers.FindHandler(object, member);
    if (index >= 0)
        return WriteRecord(index, record) ? index : -1;
    // The position counts records of all kinds, and a negative one means the front. It is used for
    // new pairs only: a registered pair was answered above and has not moved.
    return InsertRecord(position < 0 ? 0 : position, record);
}

int Cy_EventObject::InsertHandler(int position, Cy_Object* object, Cy_JFunctionObject* function)
{
    if (!object)
        return -1;
    const Cy_EventHandler record = Cy_EventHandler::Dispatch(object, function);
    const int index = m_handlers.FindHandler(object, function);
    if (index >= 0)
        return WriteRecord(index, record) ? index : -1;
    // The script list follows inside InsertRecord, so the position given here is a record index,
    // not a script position.
    return InsertRecord(position < 0 ? 0 : position, record);
}

// The removed records are kept until the new one is in: they may be the
// only holders of the object or the function being registered again.
int Cy_EventObject::SetHandler(Cy_Object* object, CY_EVENT_HANDLER member)
{
    if (!object)
        return -1;
    Cy_EventHandlerArrayBase removed;
    // Every record of the object goes, script records included, not only the one with this member.
    // With A.m1, B.m, A.m2 in the list, setting A.m3 leaves B.m, A.m3, and A now runs last.
    if (m_handlers.FindHandledIndex(0, object) >= 0 && !TakeRecordsOf(object, removed))
        return -1;
    return AppendRecord(Cy_EventHandler::Member(object, member));
}

int Cy_EventObject::SetHandler(Cy_Object* object, Cy_JFunctionObject* function)
{
    if (!object)
        return -1;
    Cy_EventHandlerArrayBase removed;
    if (m_handlers.FindHandledIndex(0, object) >= 0 && !TakeRecordsOf(object, removed))
        return -1;
    // The new record takes its references while removed is still alive, since locals are destroyed
    // after the return value is made.
    return AppendRecord(Cy_EventHandler::Dispatch(object, function));
}

int Cy_EventObject::SetHandler(int index, Cy_Object* object, CY_EVENT_HANDLER member)
{
    if (!object || index < 0)
        return -1;
    const int registered = m_handlers.FindHandler(object, member);
    // The pair stays where it is and the record at index is not touched, so no pair gets in twice.
    // The answer can thus differ from the index asked for, and a registered pair is found even
    // when index lies past the end.
    if (registered >= 0)
        return registered;
    if (index >= m_handlers.GetCount())
        return -1;
    return WriteRecord(index, Cy_EventHandler::Member(object, member)) ? index : -1;
}

int Cy_EventObject::SetHandler(int index, Cy_Object* object, Cy_JFunctionObject* function)
{
    if (!object || index < 0)
        return -1;
    const int registered = m_handlers.FindHandler(object, function);
    if (registered >= 0)
        return registered;
    // Only existing records can be replaced. An index equal to the count is refused too, as this
    // form does not append.
    if (index >= m_handlers.GetCount())
        return -1;
    return WriteRecord(index, Cy_EventHandler::Dispatch(object, function)) ? index : -1;
}

int Cy_EventObject::SetHandlerBeforeScript(Cy_Object* object, CY_EVENT_HANDLER member)
{
    if (!object)
        return -1;
    Cy_EventHandlerArrayBase removed;
    if (m_handlers.FindHandledIndex(0, object) >= 0 && !TakeRecordsOf(object, removed))
        return -1;
    // Looked up after the object's old records are gone, because their removal may have moved the
    // first script record. With no script record the count stays and the new one goes to the end.
    // For native, script, native the new handler lands at index 1 and runs before the script.
    int firstScript = m_handlers.GetCount();
    for (int i = 0; i < m_handlers.GetCount(); ++i)
        if (m_handlers.GetAt(i).kind == CY_EVENT_DISPATCH) {
            firstScript = i;
            break;
        }
    return InsertRecord(firstScript, Cy_EventHandler::Member(object, member));
}

int Cy_EventObject::RemoveHandler(Cy_Object* object, CY_EVENT_HANDLER member)
{
    if (!object)
        return -1;
    // Three answers are possible: -1 without an object, 0 when the pair is not registered, and 1
    // when its record was taken out.
    const int index = m_handlers.FindHandler(object, member);
    if (index < 0)
        return 0;
    RemoveRecord(index);
    return 1;
}

int Cy_EventObject::RemoveHandler(Cy_Object* object, Cy_JFunctionObject* function)
{
    if (!object)
        return -1;
    const int index = m_handlers.FindHandler(object, function);
    if (index < 0)
        return 0;
    RemoveRecord(index);
    return 1;
}

int Cy_EventObject::RemoveHandlerByIndex(int index)
{
    // The index is one of the record list, so a native handler can be removed this way as well.
    if (!m_handlers.IsValidIndex(index))
        return 0;
    RemoveRecord(index);
    return 1;
}

void Cy_EventObject::RemoveHandler(Cy_Object* object)
{
    Cy_EventHandlerArrayBase removed;
    // On success the references are dropped when removed goes out of scope, after both lists agree
    // again. Code run by those releases sees a finished list.
    if (TakeRecordsOf(object, removed))
        return;
    // No room to keep them aside: one at a time, each held until the list is
    // in step again.
    for (int i = m_handlers.GetCount() - 1; i >= 0; --i)
        if (m_handlers.GetAt(i).object == object)
            RemoveRecord(i);
}

int Cy_EventObject::ClearScriptHandlers()
{
    // Taken first, because the script list is gone by the time the count is returned.
    const int count = GetScriptHandlerCount();
    // The records are kept aside until the list is cleared; without room
    // for that, each one is held only while it is taken out.
    Cy_EventHandlerArrayBase removed;
    const bool keepAside = removed.SetCapacity(count) != 0;
    // Native records stay in their order. While records move aside the script list is out of date,
    // which does no harm because removed still holds every reference and no release can run code
    // yet. The list is then dropped whole instead of being adjusted for each record.
    for (int i = m_handlers.GetCount() - 1; i >= 0; --i)
        if (m_handlers.GetAt(i).kind == CY_EVENT_DISPATCH) {
            if (!keepAside) {
                RemoveRecord(i);
                continue;
            }
            (void)removed.Add(m_handlers.GetAt(i));  // room was made above
            m_handlers.RemoveAt(i, 1);
        }
    m_scriptHandlers.Release();
    return count;
}

int Cy_EventObject::CopyScriptHandler(const Cy_EventObject* source)
{
    // The source's records are copied (with their references) before this
    // event lets go of its own, which may be the same event.
    Cy_EventHandlerArrayBase copies;
    // Native handlers are not copied. The copies keep the objects they had in the source, so the
    // handlers still run on those and not on anything tied to this event. A null source copies
    // nothing and only clears.
    if (source)
        for (const Cy_EventHandler& record : source->m_handlers)
            if (record.kind == CY_EVENT_DISPATCH && copies.Add(record) < 0)
                return -1;
    ClearScriptHandlers();
    for (const Cy_EventHandler& record : copies)
        if (AppendRecord(record) < 0)
            return -1;
    // Counts all records, native ones included. A caller that wants the number of script handlers
    // has to ask for it separately.
    return m_handlers.GetCount();
}

// --- firing --------------------------------------------------------------------------------

int32_t Cy_EventObject::CallMemberHandler(Cy_Object* object, CY_EVENT_HANDLER member, const Cy_Object* sender,
                                          Cy_Object* info) const
{
    // A missing object or member and an info of the wrong kind all answer -1, which a handler
    // could also return itself, so callers cannot tell the two apart.
    if (!object || !member || !IsEventInfo(info))
        return -1;
    return (object->*member)(sender, info);
}

int32_t Cy_EventObject::InvokeScriptHandler(Cy_Object* object, Cy_JFunctionObject* function, const Cy_Variant* args,
                                            int count, Cy_Variant& result) const
{
    if (!object || !function)
        return -1;
    return CyCallScriptFunction(function, object, object, nullptr, args, count, result);
}

bool Cy_EventObject::RunNativePass(int32_t kind, const Cy_Object* sender, Cy_Object* info, int stopOnFalse,
                                   int32_t& answer) const
{
    // The count is fixed at the start, so handlers appended during the pass wait for the next
    // firing.
    const int count = m_handlers.GetCount();
    for (int i = 0; i < count; ++i) {
        // Fetched anew in each round and tested for null, since a handler may add or remove
        // records and so move or shorten the array.
        const Cy_EventHandler* current = m_handlers.GetPtrAt(i);
        if (!current || current->kind != kind || !current->object || !current->member)
            continue;
        // Copied out before the call, because the handler may remove its own record and current
        // would then point to something else.
        Cy_Object* const object = current->object;
        const CY_EVENT_HANDLER member = current->member;
        const int32_t r = (object->*member)(sender, info);
        // With stopOnFalse any 0 ends the pass and -2 passes like every other value. Without it
        // the last telling answer stays: handlers returning 5, 0 and -2 leave 5.
        if (stopOnFalse) {
            if (r == 0)
                return false;
        } else if (r != 0 && r != kNoAnswer) {
            answer = r;
        }
    }
    return true;
}

// Firing, in passes:
//   1. test handlers (kind 3), only when there are any;
//   2. without dispatch records: the member handlers (kind 1);
//   3. with dispatch records: member and script handlers (kinds 1 and 2) in
//      list order, with the info's fromobject / fromreferenceobject set for
//      the pass and cleared after it (also after a veto).
int32_t Cy_EventObject::FireEvent(const Cy_Object* sender, Cy_Object* info, int stopOnFalse) const
{
    if (!IsEventInfo(info))
        return -1;
    // Keeps the info alive through all passes, even if a handler drops the last other reference to
    // it.
    const Cy_ObjectPtr holdInfo(info);
    // The answer when no handler says anything: 1 means nobody refused, and 0 is the neutral
    // result of a plain firing.
    int32_t answer = stopOnFalse ? 1 : 0;

    if (HasTestType()) {
        MarkCore(info, m_name, sender, false);
        // A refusal here ends the firing before a member or script handler has run. Without
        // stopOnFalse the pass cannot refuse, and its answer carries over to the next one.
        if (!RunNativePass(CY_EVENT_TEST, sender, info, stopOnFalse, answer))
            return 0;
    }

    // Asked after the test pass, so a script handler that a test handler has just registered
    // already counts.
    if (!HasDispatchType()) {
        // The name is written again, because a test handler that fired another event with the same
        // info would have left that event's name in it.
        MarkCore(info, m_name, sender, false);
        return RunNativePass(CY_EVENT_MEMBER, sender, info, stopOnFalse, answer) ? answer : 0;
    }

    MarkCore(info, m_name, sender, true);
    Cy_Object* const delegate = sender ? sender->GetDelegateObject() : nullptr;
    bool vetoed = false;
    // As in the native pass, records appended by a handler do not run in this firing.
    const int count = m_handlers.GetCount();
    for (int i = 0; i < count && !vetoed; ++i) {
        const Cy_EventHandler* current = m_handlers.GetPtrAt(i);
        if (!current || !current->object)
            continue;
        if (current->kind == CY_EVENT_MEMBER && current->member) {
            // Native handlers follow the rules of RunNativePass but run in this loop, because two
            // passes would break the order between native and script handlers.
            Cy_Object* const object = current->object;
            const CY_EVENT_HANDLER member = current->member;
            const int32_t r = (object->*member)(sender, info);
            if (stopOnFalse)
                vetoed = r == 0;
            else if (r != 0 && r != kNoAnswer)
                answer = r;
        } else if (current->kind == CY_EVENT_DISPATCH && current->function) {
            // The copy holds the owner and the function while the script runs:
            // a script may remove its own record.
            const Cy_EventHandler record = *current;
            Cy_Variant args[2];
            // Scripts get the sender's delegate object, while native handlers get the sender
            // itself. Both get the same info, so what one handler writes there the next can read.
            args[0].SetObjectValue(delegate, 0);
            args[1].SetObjectValue(info, 0);
            Cy_Variant result;
            const int32_t code = InvokeScriptHandler(record.object, record.function, args, 2, result);
            // A failed script does not stop the firing: the last error is set back to 0 and later
            // handlers still run. With stopOnFalse the failure is no refusal. Otherwise its code
            // becomes the answer unless it is -2. A script that succeeds replaces the answer even
            // with 0, where a native 0 would leave an earlier 5 standing.
            if (code != 0)
                CySetLastManagedError(0, Cy_Variant::_CyNullVariant);
            // Only an answer vetoes. A function that returns nothing leaves
            // null, which the firing cannot tell from an explicit null, so
            // both are no answer: a handler without a return must not refuse.
            if (stopOnFalse)
                vetoed = code == 0 && !result.IsEmptyOrNull() && result.ToBoolean() == 0;
            else if (code == 0)
                answer = result.ToInt32(0, 0);
            else if (code != kNoAnswer)
                answer = code;
        }
    }
    // A refusal ends the loop through its flag and not by a return, so this line is reached either
    // way.
    UnmarkCore(info);
    return vetoed ? 0 : answer;
}

int32_t Cy_EventObject::FireMemberHandler(const Cy_Object* sender, Cy_Object* info, int stopOnFalse) const
{
    if (!IsEventInfo(info))
        return -1;
    const Cy_ObjectPtr holdInfo(info);
    int32_t answer = stopOnFalse ? 1 : 0;
    // Runs the member handlers alone: test and script handlers are passed over even when there are
    // some. The sender is written into the info for them, which FireEvent does only when script
    // handlers exist.
    MarkCore(info, m_name, sender, true);
    return RunNativePass(CY_EVENT_MEMBER, sender, info, stopOnFalse, answer) ? answer : 0;
}

// --- script members -------------------------------------------------------------------------

int32_t Cy_EventObject::get_length(Cy_Variant& out) const
{
    // Scripts see only their own handlers, so an event with three native handlers and one script
    // handler has length 1.
    out.Set(int32_t(GetScriptHandlerCount()));
    return CY_OK;
}

int32_t Cy_EventObject::method_fireEvent(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // Any other number of arguments fires nothing and leaves result as it was, still with CY_OK.
    if (argc != 2 && argc != 3)
        return CY_OK;
    const int stopOnFalse = argc == 3 ? args[2].ToBoolean() : 0;
    // An info of the wrong kind shows as -1 in result, not as an error code.
    result.Set(FireEvent(args[0].ToObject(), args[1].ToObject(), stopOnFalse));
    return CY_OK;
}

void Cy_EventObject::RemoveAllHandlers()
{
    // Native handlers go too, unlike in ClearScriptHandlers, which keeps them.
    m_handlers.RemoveAll();
    m_scriptHandlers.Release();
}

int32_t Cy_EventObject::method_clear(const Cy_Variant*, int, Cy_Variant& result)
{
    result.Set(int32_t(ClearScriptHandlers()));
    return CY_OK;
}

int32_t Cy_EventObject::method_addHandler(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // Set before the checks, so every early return already carries the answer for "not
    // registered".
    result.Set(int32_t(-1));
    if (argc < 1)
        return CY_E_MORE_ARGUMENTS;
    Cy_JFunctionObject* function = AsScriptFunction(args[0]);
    if (!function)
        return CY_OK;
    // The handler runs on the object the function was defined on. A function without one is
    // refused by AddHandler, and result stays -1.
    const int index = AddHandler(OwnerOf(function), function);
    if (index >= 0)
        result.Set(int32_t(GetScriptPosition(index)));
    return CY_OK;
}

int32_t Cy_EventObject::method_insertHandler(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    result.Set(int32_t(-1));
    if (argc < 2)
        return CY_E_MORE_ARGUMENTS;
    const int32_t position = args[0].ToInt32();
    Cy_JFunctionObject* function = AsScriptFunction(args[1]);
    if (position < 0 || !function)
        return CY_OK;
    // Moving args on by one makes the function the first argument, as method_addHandler expects
    // it.
    if (position >= m_handlers.GetCount())
        return method_addHandler(args + 1, 1, result);
    const int before = GetScriptHandlerIndex(position);
    if (before < 0)
        return CY_OK;
    // The new record goes directly before the script handler now at that position. For native, S1,
    // native, S2, position 1 means record index 3, and the new handler gets script position 1 with
    // S2 behind it. A function already registered keeps its old place.
    const int index = InsertHandler(before, OwnerOf(function), function);
    if (index >= 0)
        result.Set(int32_t(GetScriptPosition(index)));
    return CY_OK;
}

int32_t Cy_EventObject::method_removeHandler(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    result.Set(int32_t(0));
    if (argc < 1)
        return CY_E_MORE_ARGUMENTS;
    int removed = 0;
    if (Cy_JFunctionObject* function = AsScriptFunction(args[0])) {
        removed = RemoveHandler(OwnerOf(function), function);
    } else {
        const int32_t index = args[0].ToInt32();
        if (index >= 0)
            removed = RemoveHandlerByIndex(index);
    }
    // RemoveHandler answers -1 for a function without an owner. The script gets 0 for that too, so
    // it sees only removed or not removed.
    result.Set(int32_t(removed == 1 ? 1 : 0));
    return CY_OK;
}

int32_t Cy_EventObject::method_getHandler(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1)
        return CY_E_MORE_ARGUMENTS;
    const Cy_EventHandler* record = m_handlers.GetPtrAt(GetScriptHandlerIndex(args[0].ToInt32()));
    // A position without a script handler leaves result untouched.
    if (record)
        result.SetObject(CyScriptFunctionObject(record->function), 0);
    return CY_OK;
}

int32_t Cy_EventObject::method_findHandler(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    result.Set(int32_t(-1));
    if (argc < 1)
        return CY_E_MORE_ARGUMENTS;
    if (Cy_JFunctionObject* function = AsScriptFunction(args[0])) {
        // Searches with the function's own parent object. A function registered with a different
        // target through addEventHandler is therefore not found here.
        const int index = m_handlers.FindHandler(OwnerOf(function), function);
        if (index >= 0)
            result.Set(int32_t(GetScriptPosition(index)));
    }
    return CY_OK;
}

int32_t Cy_EventObject::method_setHandler(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    result.Set(int32_t(-1));
    if (argc < 1)
        return CY_E_MORE_ARGUMENTS;
    int index = -1;
    // The type of the first argument selects the form: an object must be the function itself, and
    // anything else is read as a position with the function after it.
    if (args[0].Deref().GetTag() == CY_VT_OBJECT) {
        Cy_JFunctionObject* function = AsScriptFunction(args[0]);
        if (!function)
            return CY_OK;
        // This form drops every other record of the owner, whereas the form with a position
        // replaces one record.
        index = SetHandler(OwnerOf(function), function);
    } else {
        if (argc < 2)
            return CY_E_MORE_ARGUMENTS;
        const int32_t position = args[0].ToInt32();
        Cy_JFunctionObject* function = AsScriptFunction(args[1]);
        if (position < 0 || !function)
            return CY_OK;
        Cy_Object* const parent = OwnerOf(function);
        const int at = GetScriptHandlerIndex(position);
        // A position that holds a script handler has it replaced, unless the function is already
        // registered, in which case its own position is answered. A position past the last script
        // handler registers the function at the end, or finds it where it already is.
        if (at >= 0) {
            index = SetHandler(at, parent, function);
        } else {
            index = m_handlers.FindHandler(parent, function);
            if (index < 0)
                index = AddHandler(parent, function);
        }
    }
    if (index >= 0)
        result.Set(int32_t(GetScriptPosition(index)));
    return CY_OK;
}

int32_t Cy_EventObject::method_copyHandler(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    result.Set(int32_t(0));
    if (argc < 1)
        return CY_E_MORE_ARGUMENTS;
    const Cy_Object* source = args[0].ToObject();
    // Copying an event onto itself is turned away with 0 and its handlers stay.
    if (!source || source == this || !source->IsInstanceOf(Cy_EventObject::_TypeCode()))
        return CY_OK;
    if (CopyScriptHandler(static_cast<const Cy_EventObject*>(source)) < 0)
        return CY_E_INTERNAL;
    // Counted afresh because CopyScriptHandler answers with all records: two native handlers and
    // three copied ones make 5 there, but the script is told 3.
    result.Set(int32_t(GetScriptHandlerCount()));
    return CY_OK;
}

// --- event sinks -----------------------------------------------------------------------------

CY_IMPLEMENT_TYPE(Cy_EventSinkObject, Cy_Object, "EventSinkObject")
CY_IMPLEMENT_MEMBER_MAPS(Cy_EventSinkObject, Cy_Object, {}, kEventSinkMethods)

const char* Cy_EventSinkObject::GetTypeName() const
{
    return _TypeName();
}

// A non-visual object has no form: the Lookup forms look in the object it
// belongs to.

int32_t Cy_EventSinkObject::method_addEventHandler(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // No lookup owner is needed, since it is read only when the function is given by name.
    return CyEventHandlerMethod(*this, nullptr, Cy_EventHandlerVerb::Add, false, args, argc, result);
}

int32_t Cy_EventSinkObject::method_setEventHandler(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // Besides registering the function, this removes the other handlers of the same target from
    // the event.
    return CyEventHandlerMethod(*this, nullptr, Cy_EventHandlerVerb::Set, false, args, argc, result);
}

int32_t Cy_EventSinkObject::method_removeEventHandler(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return CyEventHandlerMethod(*this, nullptr, Cy_EventHandlerVerb::Remove, false, args, argc, result);
}

int32_t Cy_EventSinkObject::method_findEventHandler(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // The answer is an index among all records, while findHandler on the event itself answers a
    // script position. The two differ once a native handler comes first.
    return CyEventHandlerMethod(*this, nullptr, Cy_EventHandlerVerb::Find, false, args, argc, result);
}

int32_t Cy_EventSinkObject::method_addEventHandlerLookup(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // The parent is fetched at each call, so a sink moved to another parent looks names up in the
    // new one. Without a parent only the target is searched.
    return CyEventHandlerMethod(*this, GetParentObject(), Cy_EventHandlerVerb::Add, true, args, argc, result);
}

int32_t Cy_EventSinkObject::method_setEventHandlerLookup(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return CyEventHandlerMethod(*this, GetParentObject(), Cy_EventHandlerVerb::Set, true, args, argc, result);
}

int32_t Cy_EventSinkObject::method_removeEventHandlerLookup(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return CyEventHandlerMethod(*this, GetParentObject(), Cy_EventHandlerVerb::Remove, true, args, argc, result);
}

int32_t Cy_EventSinkObject::method_findEventHandlerLookup(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return CyEventHandlerMethod(*this, GetParentObject(), Cy_EventHandlerVerb::Find, true, args, argc, result);
}

int32_t Cy_EventSinkObject::method_clearEventHandler(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // Native handlers of the event stay registered, as only script records are cleared.
    return CyClearEventHandlerMethod(*this, args, argc, result);
}

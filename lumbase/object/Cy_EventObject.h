// Events: Cy_EventObject, the named and ordered handler list behind every
// event of a script-visible object, with its handler records, and
// Cy_EventSinkObject, the script base class of event sinks.
//
// Three kinds of handler share one list:
//
//   kind 1  member handler    a native member function of the record's object
//   kind 2  dispatch handler  a script function; the record's object is its
//                             owner, passed to the engine as owner and `this`
//   kind 3  test handler      a native member function run in a pass of its
//                             own before every other handler
//
// Native handlers take (sender, info) and answer a long; script handlers get
// (the sender's delegate object, info) as their two arguments. An answer of
// -2 means "no answer" and never becomes FireEvent's result. In a
// stop-on-false firing the first false answer (0 from a native handler; a
// non-empty result converting to false from a script handler that ran
// without error) ends the firing, and FireEvent returns 0.
//
// The script-handler list keeps, in ascending order, the record index of
// every dispatch record and nothing else; a script handler's position in it
// is its script-visible position. Every change of the records keeps it so:
//
//   1. a dispatch record appended at k: k is appended;
//   2. any record inserted at k: entries >= k grow by one, and a dispatch
//      record's k is put in its ordered place;
//   3. a record removed at k: entry k goes, entries above k shrink by one;
//   4. record k overwritten: dispatch -> other drops k, other -> dispatch
//      puts k in its ordered place.
//
// Firing takes a snapshot of the count at the start of each pass: records
// added during a pass are not called by it, and a record at an index that is
// gone is skipped; each index's record is read afresh. The event itself is
// not pinned during a firing (a handler must not release its last holder);
// the info is. Member and test records hold plain pointers: whoever registers
// them removes them (RemoveHandler(object)) before the object dies. Dispatch
// records hold their object and function counted.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_Object.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_ArrayObject.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstdint>

class Cy_JFunctionObject;
class Cy_EventInfo;

// A native event handler: a member function of the record's object.
using CY_EVENT_HANDLER = int32_t (Cy_Object::*)(const Cy_Object* sender, Cy_Object* info);

// Casts a member function of a class derived (singly) from Cy_Object to the
// handler type the records keep.
template <class T>
CY_EVENT_HANDLER CyEventHandler(int32_t (T::*handler)(const Cy_Object*, Cy_Object*))
{
    return static_cast<CY_EVENT_HANDLER>(handler);
}

enum : int32_t {
    CY_EVENT_EMPTY = 0,
    CY_EVENT_MEMBER = 1,
    CY_EVENT_DISPATCH = 2,
    CY_EVENT_TEST = 3,
};

// One handler record. A dispatch record holds one reference on its object
// and one on its function; copying a record releases the target's and takes
// the source's.
struct Cy_EventHandler {
    int32_t kind = CY_EVENT_EMPTY;
    Cy_Object* object = nullptr;
    CY_EVENT_HANDLER member = nullptr;       // kinds 1 and 3
    Cy_JFunctionObject* function = nullptr;  // kind 2

    Cy_EventHandler() = default;
    Cy_EventHandler(const Cy_EventHandler& other);
    Cy_EventHandler& operator=(const Cy_EventHandler& other);
    ~Cy_EventHandler();

    static Cy_EventHandler Member(Cy_Object* object, CY_EVENT_HANDLER member, int32_t kind = CY_EVENT_MEMBER);
    static Cy_EventHandler Dispatch(Cy_Object* object, Cy_JFunctionObject* function);

    // Back to an empty record, dropping a dispatch record's references.
    void Reset();

    static const Cy_EventHandler _CyNullHandler;

private:
    void AddRefs();
    void ReleaseRefs();
};

template <>
struct Cy_TraitT<Cy_EventHandler> {
    static const Cy_EventHandler& Null() { return Cy_EventHandler::_CyNullHandler; }
};

// The record list: the container's growth and moving rules.
class Cy_EventHandlerArrayBase : public Cy_ArrayT<Cy_EventHandler> {
public:
    // The first index at or after start (negative counts as 0) whose record's
    // object is object; -1 if none.
    int FindHandledIndex(int start, const Cy_Object* object) const;
    // The first index whose record holds exactly this object and function,
    // whatever its kind; -1 if none.
    int FindHandler(const Cy_Object* object, CY_EVENT_HANDLER member) const;
    int FindHandler(const Cy_Object* object, const Cy_JFunctionObject* function) const;
};

class Cy_EventObject : public Cy_Object {
    CY_DECLARE_CLASS_OBJECT(Cy_EventObject)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_EventObject();
    ~Cy_EventObject() override;

    const char* GetTypeName() const override;
    const char* GetName() const override;  // "" when unset
    void SetName(const char* name) override;
    Cy_ClassObjectBase* GetClassObjectBase() const override;
    void SetClassObjectBase(const Cy_ClassObjectBase* classObject) override;

    // --- inspection -------------------------------------------------------
    int GetHandlerCount() const { return m_handlers.GetCount(); }
    // The record, or null outside 0..count-1.
    const Cy_EventHandler* GetHandler(int index) const { return m_handlers.GetPtrAt(index); }
    int HasMemberType() const { return HasKind(CY_EVENT_MEMBER); }
    int HasDispatchType() const { return HasKind(CY_EVENT_DISPATCH); }
    int HasTestType() const { return HasKind(CY_EVENT_TEST); }
    const Cy_EventHandlerArrayBase& GetHandlers() const { return m_handlers; }
    // Number of script handlers (the script-handler list's length).
    int GetScriptHandlerCount() const;
    // The record index of script position, or -1.
    int GetScriptHandlerIndex(int position) const;
    // The script position of a record index, or -1.
    int GetScriptPosition(int index) const;

    // --- registration: each returns -1 for a null object -----------------
    // An already registered (object, member) becomes a member handler (kind
    // 1, whatever kind was asked) at its index; otherwise a record of kind
    // (3 registers a test handler, anything else a member handler) is
    // appended. The index.
    int AddHandler(Cy_Object* object, CY_EVENT_HANDLER member, int kind = CY_EVENT_MEMBER);
    int AddHandler(Cy_Object* object, Cy_JFunctionObject* function);
    // An already registered pair is rewritten in place (kind 1, respectively
    // 2); otherwise the record goes to max(position, 0), appended at or past
    // the end. The index.
    int InsertHandler(int position, Cy_Object* object, CY_EVENT_HANDLER member);
    int InsertHandler(int position, Cy_Object* object, Cy_JFunctionObject* function);
    // Removes every record of object, then appends one record.
    int SetHandler(Cy_Object* object, CY_EVENT_HANDLER member);
    int SetHandler(Cy_Object* object, Cy_JFunctionObject* function);
    // Overwrites record index; the pair's index when it is registered
    // already (nothing changes); -1 for an index outside the list.
    int SetHandler(int index, Cy_Object* object, CY_EVENT_HANDLER member);
    int SetHandler(int index, Cy_Object* object, Cy_JFunctionObject* function);
    // Removes every record of object, then inserts a member record ahead of
    // the first dispatch record (appended when there is none).
    int SetHandlerBeforeScript(Cy_Object* object, CY_EVENT_HANDLER member);
    // 1 when the record of exactly this pair was removed, else 0.
    int RemoveHandler(Cy_Object* object, CY_EVENT_HANDLER member);
    int RemoveHandler(Cy_Object* object, Cy_JFunctionObject* function);
    // 1, or 0 for an index outside the list.
    int RemoveHandlerByIndex(int index);
    // Removes every record of object, any kind, keeping the script-handler
    // list (rule 3); a null object removes nothing.
    void RemoveHandler(Cy_Object* object);
    // Removes every dispatch record; the number of script handlers there were.
    int ClearScriptHandlers();
    // Removes every record, of every kind, and lets the script-handler list
    // go: what an owner does to its events when it is destroyed.
    void RemoveAllHandlers();
    // Replaces this event's script handlers by copies of source's; the
    // record count after, -1 when memory runs out (nothing changed when the
    // copies cannot be made, the copies made so far when one cannot be
    // stored).
    int CopyScriptHandler(const Cy_EventObject* source);

    // --- firing -------------------------------------------------------------
    // info must be a Cy_EventInfo or derived from one (-1 otherwise, nothing
    // called), held by its creator: the firing holds a reference on it for
    // its duration. With stopOnFalse: 0 after a veto, else 1. Without: the
    // last significant answer (0 when none).
    int32_t FireEvent(const Cy_Object* sender, Cy_Object* info, int stopOnFalse) const;
    // The same for member handlers only; the info's fromobject and
    // fromreferenceobject stay set afterwards.
    int32_t FireMemberHandler(const Cy_Object* sender, Cy_Object* info, int stopOnFalse) const;

    // --- script members (name is bound to m_name) ----------------------------
    int32_t get_length(Cy_Variant& out) const;
    int32_t method_fireEvent(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_clear(const Cy_Variant* args, int argc, Cy_Variant& result);
    // Not rows of this class's map: derived event classes list them.
    int32_t method_addHandler(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_insertHandler(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_removeHandler(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getHandler(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_findHandler(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setHandler(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_copyHandler(const Cy_Variant* args, int argc, Cy_Variant& result);

protected:
    // -1 unless object, member and info are given and info is an event info;
    // otherwise the handler's answer.
    int32_t CallMemberHandler(Cy_Object* object, CY_EVENT_HANDLER member, const Cy_Object* sender,
                              Cy_Object* info) const;
    // -1 unless object and function are given; otherwise the function's
    // CallMethod(object, object, null, args, count, result) code.
    int32_t InvokeScriptHandler(Cy_Object* object, Cy_JFunctionObject* function, const Cy_Variant* args, int count,
                                Cy_Variant& result) const;

private:
    static const _MAP_OBJPROP_INFO kPropertyRows[];

    int HasKind(int32_t kind) const;
    // Stores record at index, keeping the script-handler list (rule 4);
    // false, nothing changed, when memory runs out.
    [[nodiscard]] bool WriteRecord(int index, const Cy_EventHandler& record);
    // Inserts record at index (appended at or past the end), keeping the
    // list (rule 2); the index used, or -1 when memory runs out.
    [[nodiscard]] int InsertRecord(int index, const Cy_EventHandler& record);
    // Appends record, keeping the list (rule 1); the index, or -1 (nothing
    // changed) when memory runs out.
    [[nodiscard]] int AppendRecord(const Cy_EventHandler& record);
    // Removes record index, keeping the list (rule 3).
    void RemoveRecord(int index);
    // Moves every record of object into removed (which the caller drops
    // once the list is consistent), keeping the script-handler list (rule
    // 3); false, nothing moved, when removed has no room for them.
    [[nodiscard]] bool TakeRecordsOf(Cy_Object* object, Cy_EventHandlerArrayBase& removed);
    Cy_IntArrayObject* ScriptHandlers();
    // One pass over the records of kind, with the veto and answer rules;
    // false after a veto.
    bool RunNativePass(int32_t kind, const Cy_Object* sender, Cy_Object* info, int stopOnFalse, int32_t& answer) const;

    Cy_ClassObjectBasePtr m_classObject;
    Cy_XString m_name;
    Cy_EventHandlerArrayBase m_handlers;
    Cy_ObjectPtrT<Cy_IntArrayObject> m_scriptHandlers;
};

// The script base class of non-visual objects that have events: its methods
// register script functions on the events its subclasses' property rows
// name (see Cy_EventHandlerMethods.h). The Lookup forms look for a named
// function in the target, else in the object's parent. Component classes
// of other libraries list the same methods in their own method maps.
class Cy_EventSinkObject : public Cy_Object {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    const char* GetTypeName() const override;

    int32_t method_addEventHandler(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setEventHandler(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_removeEventHandler(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_findEventHandler(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_clearEventHandler(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_addEventHandlerLookup(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setEventHandlerLookup(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_removeEventHandlerLookup(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_findEventHandlerLookup(const Cy_Variant* args, int argc, Cy_Variant& result);
};

// The class object behind the inner-class row "UserEvent":
// Cy_EventObject::GetClassObject().
Cy_ClassObjectBase* CyEventClassObject();

// The communication-process units and the agent that fires them for the
// starts and ends of form-definition loads.
#include "lumcore/PlatformLib/Load/Cy_CommProcEventAgent.h"

#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppSettings.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppWindowHost.h"
#include "lumcore/PlatformLib/App/Cy_PlatformWnd.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "platform/thread/Thread.h"
#include "platform/window/WinUser.h"

#include <algorithm>
#include <strings.h>

// Ties owner objects to load keys through units, and fires the units' events as loads under a key
// change state. FireCommProcEvent copies a key's units into a report under the lock, then fires
// them at once or posts the report to the application window; FireKeyedReport fires a report
// handed to it. Both ways end in FireUnitEvent, which also tells a parent unit when nothing it
// waits on is running. A report covers the units registered at that moment, so a unit must be
// added before the state it is to hear of. Application-level units have a list of their own, with
// neither key nor lock.
CY_IMPLEMENT_TYPE(Cy_CommProcEventUnit, Cy_Object, "CommProcEventUnit")
CY_IMPLEMENT_TYPE(Cy_KeyedCPEventUnit, Cy_Object, "KeyedCPEventUnit")
CY_IMPLEMENT_TYPE(Cy_CommProcReport, Cy_Object, "CommProcReport")

namespace {

// Ignores case, and treats a null text as empty, so a null key equals an empty one.
bool SameKey(const Cy_XString& a, const Cy_XString& b)
{
    return strcasecmp(a.GetString() ? a.GetString() : "", b.GetString() ? b.GetString() : "") == 0;
}

// The map's form of a key. The null check is needed because a std::string may not be built from a
// null pointer.
std::string KeyText(const Cy_XString& key)
{
    return key.GetString() ? std::string(key.GetString(), size_t(key.GetLength())) : std::string();
}

// States 1 and 3 hold back a parent's children-ended event; 2 and 4 do not.
bool IsRunning(int32_t state)
{
    return state == 1 || state == 3;
}

}  // namespace

// --- units ------------------------------------------------------------------------------

Cy_CommProcEventUnit::Cy_CommProcEventUnit() = default;
Cy_CommProcEventUnit::~Cy_CommProcEventUnit() = default;

const char* Cy_CommProcEventUnit::GetTypeName() const { return _TypeName(); }
const char* Cy_KeyedCPEventUnit::GetTypeName() const { return _TypeName(); }
const char* Cy_CommProcReport::GetTypeName() const { return _TypeName(); }

// States 1 to 4 map to slots 0 to 3, so state 4 reads slot 3. Any other state gives null, which
// FireUnitEvent takes as nothing to fire.
Cy_EventObject* Cy_CommProcEventUnit::GetStateEvent(int32_t state) const
{
    return state >= 1 && state <= 4 ? static_cast<Cy_EventObject*>(m_stateEvents[state - 1].Get()) : nullptr;
}

void Cy_CommProcEventUnit::SetStateEvent(int32_t state, Cy_EventObject* event)
{
    // A state outside 1 to 4 is dropped silently, which keeps the index inside the array.
    if (state >= 1 && state <= 4)
        m_stateEvents[state - 1] = event;
}

Cy_EventObject* Cy_CommProcEventUnit::GetChildrenEndedEvent() const
{
    return static_cast<Cy_EventObject*>(m_childrenEnded.Get());
}

void Cy_CommProcEventUnit::SetChildrenEndedEvent(Cy_EventObject* event) { m_childrenEnded = event; }

// --- the agent ----------------------------------------------------------------------------

Cy_CommProcEventAgent::Cy_CommProcEventAgent() = default;

Cy_CommProcEventAgent::~Cy_CommProcEventAgent() { ResetContents(); }

void Cy_CommProcEventAgent::ResetContents()
{
    // Declared before the keyed map so that they are destroyed after it: the keyed entries list
    // units by plain pointer, and the units outlive them this way.
    std::vector<Cy_CommProcEventUnitPtr> units, appTypeUnits;
    std::unordered_map<std::string, Cy_ObjectPtrT<Cy_KeyedCPEventUnit>> keyed;
    {
        Cy_CriticalSectionLock lock(&m_lock);
        units.swap(m_units);
        keyed.swap(m_keyedUnits);
    }
    // The application-level list is used without the lock throughout, so its callers must not
    // touch it from two threads at once.
    appTypeUnits.swap(m_appTypeUnits);
    // Released outside the lock: a unit's events may hold script objects.
}

int Cy_CommProcEventAgent::GetUnitCount() const
{
    Cy_CriticalSectionLock lock(&m_lock);
    return int(m_units.size());
}

// Returns the unit already registered for this owner and key, its parent link unchanged, or makes
// a new one. The pointer is not counted for the caller: the agent's list keeps the unit until
// RemoveCPEUnits or ResetContents drops it.
Cy_CommProcEventUnit* Cy_CommProcEventAgent::AddCPEUnit(const Cy_XString& key, Cy_Object* owner, Cy_Object* parent)
{
    Cy_CriticalSectionLock lock(&m_lock);
    Cy_CommProcEventUnit* parentUnit = nullptr;
    for (const Cy_CommProcEventUnitPtr& unit : m_units) {
        if (unit->GetOwner() == owner && SameKey(unit->GetKey(), key))
            return unit.Get();
        // The first unit owned by the parent object becomes the parent, whatever its key. The scan
        // still goes on, as a later entry may be the duplicate. A parent not registered yet leaves
        // the new unit without a link.
        if (parent && !parentUnit && unit->GetOwner() == parent)
            parentUnit = unit.Get();
    }
    Cy_CommProcEventUnitPtr unit(new Cy_CommProcEventUnit);
    unit->SetKey(key);
    unit->SetOwner(owner);
    unit->SetParentUnit(parentUnit);
    m_units.push_back(unit);
    // The index creates an empty entry for a new key, which is filled just below. Later units of
    // the same key join its list.
    Cy_ObjectPtrT<Cy_KeyedCPEventUnit>& keyed = m_keyedUnits[KeyText(key)];
    if (!keyed) {
        keyed = new Cy_KeyedCPEventUnit;
        keyed->SetKey(key);
    }
    std::vector<Cy_CommProcEventUnit*>& listed = keyed->GetUnits();
    if (std::find(listed.begin(), listed.end(), unit.Get()) == listed.end())
        listed.push_back(unit.Get());
    return unit.Get();
}

Cy_CommProcEventUnit* Cy_CommProcEventAgent::FindAppTypeCPEUnit(Cy_Object* owner) const
{
    for (const Cy_CommProcEventUnitPtr& unit : m_appTypeUnits)
        if (unit->GetOwner() == owner)
            return unit.Get();
    return nullptr;
}

// One unit per owner: a second call for the same owner returns the first unit.
Cy_CommProcEventUnit* Cy_CommProcEventAgent::AddAppTypeCPEUnit(Cy_Object* owner)
{
    if (Cy_CommProcEventUnit* known = FindAppTypeCPEUnit(owner))
        return known;
    Cy_CommProcEventUnitPtr unit(new Cy_CommProcEventUnit);
    unit->SetKind(1);
    unit->SetOwner(owner);
    m_appTypeUnits.push_back(unit);
    return unit.Get();
}

void Cy_CommProcEventAgent::RemoveAppTypeCPEUnit(Cy_Object* owner)
{
    std::erase_if(m_appTypeUnits, [owner](const Cy_CommProcEventUnitPtr& unit) { return unit->GetOwner() == owner; });
}

int32_t Cy_CommProcEventAgent::RemoveCPEUnits(const Cy_XString& key)
{
    // Both are declared outside the locked block, so that what is dropped stays alive through the
    // parent check below and is released after this function's lock.
    std::vector<Cy_CommProcEventUnitPtr> dropped;
    Cy_ObjectPtrT<Cy_KeyedCPEventUnit> droppedKey;
    {
        Cy_CriticalSectionLock lock(&m_lock);
        if (auto found = m_keyedUnits.find(KeyText(key)); found != m_keyedUnits.end()) {
            droppedKey = found->second;
            m_keyedUnits.erase(found);
        }
        // Runs backwards so that an erase shifts only entries already visited: with matches at 1
        // and 3, erasing 3 leaves index 1 valid. Units of every owner under the key go.
        for (size_t i = m_units.size(); i-- > 0;)
            if (SameKey(m_units[i]->GetKey(), key)) {
                dropped.push_back(m_units[i]);
                m_units.erase(m_units.begin() + std::ptrdiff_t(i));
            }
        // A unit that waited on a dropped one waits on nothing now: the
        // parent link is not counted.
        for (const Cy_CommProcEventUnitPtr& unit : m_units)
            if (std::find(dropped.begin(), dropped.end(), unit->GetParentUnit()) != dropped.end())
                unit->SetParentUnit(nullptr);
    }
    return 0;
}

bool Cy_CommProcEventAgent::HasRunningChild(const Cy_CommProcEventUnit* parent) const
{
    // The parent's own load counts too: its children have not all ended in effect while it is
    // itself in state 1 or 3.
    if (IsRunning(parent->GetState()))
        return true;
    Cy_CriticalSectionLock lock(&m_lock);
    for (const Cy_CommProcEventUnitPtr& unit : m_units)
        if (unit->GetParentUnit() == parent && IsRunning(unit->GetState()))
            return true;
    return false;
}

// Fires the unit's own event first, then, on an end, the parent's children-ended event if nothing
// is left running. With children A and B of an idle parent, A's end fires nothing on the parent
// while B is in state 1; B's end does. Must be called without relying on the lists staying the
// same, as handlers may change them.
void Cy_CommProcEventAgent::FireUnitEvent(Cy_CommProcEventUnit* unit, Cy_CommProcEventUnit* parent, int32_t state)
{
    if (Cy_EventObject* event = unit->GetStateEvent(state); event && event->GetHandlerCount() > 0) {
        Cy_ObjectPtrT<Cy_EventInfo> info(new Cy_EventInfo);
        (void)event->FireEvent(unit->GetOwner(), info.Get(), 0);
    }
    if (state != CY_CPE_ENDED)
        return;
    if (!parent || HasRunningChild(parent))
        return;
    if (Cy_EventObject* ended = parent->GetChildrenEndedEvent(); ended && ended->GetHandlerCount() > 0) {
        Cy_ObjectPtrT<Cy_EventInfo> info(new Cy_EventInfo);
        (void)ended->FireEvent(parent->GetOwner(), info.Get(), 0);
    }
}

void Cy_CommProcEventAgent::FireKeyedUnits(const std::vector<Cy_CommProcReport::Reached>& units, int32_t state)
{
    // No lock held while handlers run: they may add or remove units, and
    // loads on other threads go on reporting meanwhile.
    for (const Cy_CommProcReport::Reached& reached : units) {
        // Set before firing, so that HasRunningChild and the handlers see the new state.
        reached.unit->SetState(state);
        FireUnitEvent(reached.unit.Get(), reached.parent.Get(), state);
    }
}

// Fires a report made by FireCommProcEvent. Null or an object of another type is ignored.
int32_t Cy_CommProcEventAgent::FireKeyedReport(Cy_Object* report, int32_t state)
{
    if (report && report->IsInstanceOf(Cy_CommProcReport::_TypeCode()))
        FireKeyedUnits(static_cast<Cy_CommProcReport*>(report)->GetUnits(), state);
    return 0;
}

int32_t Cy_CommProcEventAgent::FireCommProcEvent(const Cy_XString& key, Cy_FormBase* form, Cy_FrameBase* frame,
                                                 Cy_PlatformGlobal* global, int32_t state)
{
    // Keeps the form alive to the end of the call, as handlers run in between and the form is used
    // again for the wait cursor.
    Cy_ObjectPtr holdForm(form);
    Cy_AppSettings* formSettings = Cy_AppSettingsOf(form ? form->GetPlatformGlobal() : nullptr);
    // False for a null form, which is what lets the wait cursor calls use the form unchecked.
    const bool waitCursor = formSettings && formSettings->UseWaitCursor();
    if (waitCursor && frame && state == CY_CPE_STARTED)
        form->BeginWaitCursor(nullptr, frame);

    Cy_ObjectPtrT<Cy_CommProcReport> report(new Cy_CommProcReport);
    {
        Cy_CriticalSectionLock lock(&m_lock);
        if (auto found = m_keyedUnits.find(KeyText(key)); found != m_keyedUnits.end()) {
            // Each unit is recorded with its parent before the removal below, which takes the
            // units off the lists; the report then keeps both for firing.
            for (Cy_CommProcEventUnit* unit : found->second->GetUnits())
                report->GetUnits().push_back({unit, unit->GetParentUnit()});
            // RemoveCPEUnits takes the same lock again, so the lock must allow re-entry by its
            // holder. Removing in the same hold keeps another thread from adding a unit between
            // the copy and the removal.
            if (state == CY_CPE_ENDED)
                (void)RemoveCPEUnits(key);
        }
    }

    // Posted by handle: this runs on loading threads, and the window may
    // be destroyed on the UI thread meanwhile.
    Cy_AppWindowHost* application = Cy_AppWindowHostOf(global);
    const HWND window = application ? application->GetPlatformWndHandle() : nullptr;
    // Handlers run here when there is no global or this thread owns the window; otherwise the
    // report travels with the message. Clearing it after firing keeps the units from being fired a
    // second time.
    if (!global || (window && GetWindowThreadProcessId(window, nullptr) == plat::CurrentThreadId())) {
        FireKeyedUnits(report->GetUnits(), state);
        report->GetUnits().clear();
    }
    if (window) {
        // The message is posted even when no units remain, with key and state alone; a report with
        // units makes the third argument.
        const int count = report->GetUnits().empty() ? 2 : 3;
        if (Cy_Variant* args = Cy_Canvas::CreatePostMessageArgs(count)) {
            args[0].Set(key);
            args[1].Set(state);
            if (count == 3)
                args[2].SetObject(report.Get(), 0);
            // A nonzero result means the post failed and the arguments are still ours to free;
            // otherwise the clearing function passed along takes care of them.
            if (Cy_Window::PostHandleMessage(window, CY_PWM_COMMUNICATION, count, args,
                                             &Cy_Canvas::ClearPostMessageArgs) != 0)
                Cy_Canvas::ClearPostMessageArgs(count, args);
        }
    }

    if (waitCursor && state == CY_CPE_ENDED)
        form->EndWaitCursor(nullptr, frame);
    return 0;
}

// The key is not used: every application-level unit hears of the state. With a null parent only
// the state event fires, and the unit's stored state stays as it was.
int32_t Cy_CommProcEventAgent::FireAppTypeEvents(const Cy_XString&, int32_t state)
{
    // A copy: a handler may add an application-level unit.
    const std::vector<Cy_CommProcEventUnitPtr> units = m_appTypeUnits;
    for (const Cy_CommProcEventUnitPtr& unit : units)
        FireUnitEvent(unit.Get(), nullptr, state);
    return 0;
}

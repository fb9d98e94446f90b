// Who hears about form-definition loads: a frame that asked for a form's
// definition hangs its handlers on a unit keyed by the definition's URL,
// and the application's main frame on an application-level unit that hears
// every such load. The load manager reports each load's start (1) and end
// (2) on the thread that runs the load. Handlers run scripts, and scripts
// run only on the thread that owns the forms (the platform window's): the
// report goes there as a posted message carrying the key, the state and
// the keyed units it reached, and there the keyed units' events fire, then
// the application-level units'.
//
// A keyed unit lives until the end of its load (it leaves the agent when
// the end is reported, so a new load of the same key gets fresh units; the
// report in flight holds it until its events have fired); the
// application-level units until the agent is reset.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/thread/Cy_Thread.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

class Cy_EventObject;
class Cy_FormBase;
class Cy_FrameBase;
class Cy_PlatformGlobal;

// Load states reported to units; 3 and 4 pick events of their own.
enum : int32_t {
    CY_CPE_STARTED = 1,
    CY_CPE_ENDED = 2,
};

class Cy_CommProcEventUnit : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    Cy_CommProcEventUnit();
    ~Cy_CommProcEventUnit() override;
    const char* GetTypeName() const override;

    int32_t GetKind() const { return m_kind; }
    void SetKind(int32_t kind) { m_kind = kind; }
    int32_t GetState() const { return m_state; }
    void SetState(int32_t state) { m_state = state; }
    const Cy_XString& GetKey() const { return m_key; }
    void SetKey(const Cy_XString& key) { m_key = key; }
    // Neither is counted: the owner is the frame that added the unit, the
    // parent a unit of another frame that waits for this one.
    Cy_Object* GetOwner() const { return m_owner; }
    void SetOwner(Cy_Object* owner) { m_owner = owner; }
    Cy_CommProcEventUnit* GetParentUnit() const { return m_parent; }
    void SetParentUnit(Cy_CommProcEventUnit* parent) { m_parent = parent; }

    // The events its users create and hang handlers on: one per state 1 to
    // 4, and the one a parent fires when its last running child ends.
    Cy_EventObject* GetStateEvent(int32_t state) const;
    void SetStateEvent(int32_t state, Cy_EventObject* event);
    Cy_EventObject* GetChildrenEndedEvent() const;
    void SetChildrenEndedEvent(Cy_EventObject* event);

private:
    int32_t m_kind = 0;
    int32_t m_state = 0;
    Cy_XString m_key;
    Cy_Object* m_owner = nullptr;
    Cy_CommProcEventUnit* m_parent = nullptr;
    Cy_ObjectPtr m_stateEvents[4];
    Cy_ObjectPtr m_childrenEnded;
};

using Cy_CommProcEventUnitPtr = Cy_ObjectPtrT<Cy_CommProcEventUnit>;

// The keyed units one report reached, each with the parent it waited on
// when the report was made, counted while the report travels to the thread
// that fires them (a parent may leave the agent meanwhile).
class Cy_CommProcReport : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    struct Reached {
        Cy_CommProcEventUnitPtr unit;
        Cy_CommProcEventUnitPtr parent;
    };
    const char* GetTypeName() const override;
    std::vector<Reached>& GetUnits() { return m_units; }

private:
    std::vector<Reached> m_units;
};

// The units added under one key, in order of adding.
class Cy_KeyedCPEventUnit : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override;
    const Cy_XString& GetKey() const { return m_key; }
    void SetKey(const Cy_XString& key) { m_key = key; }
    // Not counted: the agent's unit list holds them.
    std::vector<Cy_CommProcEventUnit*>& GetUnits() { return m_units; }

private:
    Cy_XString m_key;
    std::vector<Cy_CommProcEventUnit*> m_units;
};

class Cy_CommProcEventAgent {
public:
    Cy_CommProcEventAgent();
    ~Cy_CommProcEventAgent();
    Cy_CommProcEventAgent(const Cy_CommProcEventAgent&) = delete;
    Cy_CommProcEventAgent& operator=(const Cy_CommProcEventAgent&) = delete;

    // The unit of this key (case ignored) and owner, or a new one whose
    // parent is the first unit owned by parent. Null when memory runs out.
    Cy_CommProcEventUnit* AddCPEUnit(const Cy_XString& key, Cy_Object* owner, Cy_Object* parent);
    Cy_CommProcEventUnit* AddAppTypeCPEUnit(Cy_Object* owner);
    Cy_CommProcEventUnit* FindAppTypeCPEUnit(Cy_Object* owner) const;
    // Takes the owner's application-level unit out of the agent.
    void RemoveAppTypeCPEUnit(Cy_Object* owner);
    void ResetContents();

    // A load of key reached state: shows or hides the wait cursor of the
    // form's frame, takes the key's units (out of the agent at the end)
    // and posts them with the state to the platform window's thread. On
    // that thread, or with no platform global (nothing to post to), the
    // keyed units fire at once; when the post cannot be made they do not
    // fire at all. 0.
    int32_t FireCommProcEvent(const Cy_XString& key, Cy_FormBase* form, Cy_FrameBase* frame,
                              Cy_PlatformGlobal* global, int32_t state);
    // On the UI thread, for a posted report: the keyed units it carries
    // (a Cy_CommProcReport, or null) take the state and fire. 0.
    int32_t FireKeyedReport(Cy_Object* report, int32_t state);
    // On the UI thread: the application-level units hear the state. 0.
    int32_t FireAppTypeEvents(const Cy_XString& key, int32_t state);
    int32_t RemoveCPEUnits(const Cy_XString& key);

    int GetUnitCount() const;
    int GetAppTypeUnitCount() const { return int(m_appTypeUnits.size()); }

private:
    void FireUnitEvent(Cy_CommProcEventUnit* unit, Cy_CommProcEventUnit* parent, int32_t state);
    void FireKeyedUnits(const std::vector<Cy_CommProcReport::Reached>& units, int32_t state);
    // 1 while the parent or a unit waiting on it is still in state 1 or 3.
    bool HasRunningChild(const Cy_CommProcEventUnit* parent) const;

    // The keyed units and the index of them by exact key: changed and
    // walked under the lock, on load threads. The units' states and events
    // and the application-level units are touched only on the UI thread.
    std::vector<Cy_CommProcEventUnitPtr> m_units;
    std::unordered_map<std::string, Cy_ObjectPtrT<Cy_KeyedCPEventUnit>> m_keyedUnits;
    std::vector<Cy_CommProcEventUnitPtr> m_appTypeUnits;
    mutable Cy_CriticalSection m_lock;
};

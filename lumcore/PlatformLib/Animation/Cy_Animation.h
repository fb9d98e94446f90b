// Cy_Animation: what every script animation shares (move, property,
// transition and composite animations derive from it): the timing members,
// the target component, the easing function, the script methods run and
// stop, and the template-and-clone model.
//
// A script animation object is a template. run asks the target's canvas to
// begin the animation; the canvas clones the template, binds the clone to
// itself and the target, stamps the clone's start tick and registers it
// with the animation manager. The manager only invalidates; each repaint
// fires the canvas's animation event, and the clone answers by computing
// its progress from the elapsed time and the easing function and applying
// it. When its time is over the clone applies its end state, fires its end
// event, leaves its canvas and lets itself go.
//
// Ownership of a clone:
//   1. Clone() makes it holding one reference on itself (the run's), and
//      the template lists it in its running clones (plain pointers, under
//      the clone lock).
//   2. Ending always goes through DoEndAnimation, which leaves the canvas
//      and the manager and drops the run's reference. Whoever ends a clone
//      first takes it off its template's list (DelClone).
//   3. A template that goes first cuts the origin link of every clone still
//      listed, so no clone names a dead template.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_FunctionObject.h"
#include "lumbase/object/Cy_Object.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/value/Cy_VariantArray.h"
#include "platform/sync/CriticalSection.h"

#include <cstdint>
#include <vector>

class Cy_Canvas;
class Cy_EventObject;
class Cy_Painter;

// Script answers of the animation methods.
inline constexpr int32_t CY_ANIM_W_ARGUMENT_CLASS = 0x05000001;
inline constexpr int32_t CY_ANIM_W_ARGUMENT_VALUE = 0x05000003;
inline constexpr int32_t CY_ANIM_E_ARGUMENT_COUNT = int32_t(0x8500012b);

// State flag set once the object has been created and loaded.
inline constexpr uint16_t CY_ANIM_STATE_CREATED = 0x8;

class Cy_Animation : public Cy_Object {
    CY_DECLARE_CLASS_OBJECT(Cy_Animation)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_Animation();
    ~Cy_Animation() override;

    // --- operations of Cy_Object the animation replaces -----------------------
    const char* GetTypeName() const override;
    Cy_ClassObjectBase* GetClassObjectBase() const override;
    void SetClassObjectBase(const Cy_ClassObjectBase* classObject) override;
    const char* GetName() const override;
    void SetName(const char* name) override;
    Cy_Object* GetParentObject() const override;
    using Cy_Object::SetParentObject;
    void SetParentObject(const Cy_Object* parent) override;
    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc) override;
    int32_t OnCreated() override;
    int GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                        CY_OBJECT_RELATION relation) const override;
    int32_t CallMethod(const Cy_XString& name, const Cy_Variant* args, int argc, Cy_Variant& result) override;
    int32_t GetVariable(const Cy_XString& name, Cy_Variant& out, int flags) const override;
    int32_t SetVariable(const Cy_XString& name, const Cy_Variant& value) override;
    int32_t AddVariable(const Cy_XString& name) override;
    int32_t AddVariable(const Cy_XString& name, const Cy_Variant& value) override;
    int32_t AddVariable(const Cy_XString& name, const Cy_Variant& value, int flags) override;
    int32_t DelVariable(const Cy_XString& name) override;
    int GetNextEnumerable(int index, Cy_XString& name, int visibleOnly) const override;

    // --- the animation's own operations, in their fixed order -----------------
    // One time step of the base kind: 2 waiting for starttime, 1 running,
    // -1 when the clone ended (or cannot run).
    virtual int method_runStep(Cy_Canvas* canvas, Cy_Painter* painter);
    virtual int AddClone(Cy_Animation* clone);
    virtual int DelClone(Cy_Animation* clone);
    virtual int DelCloneAll();
    virtual Cy_Animation* FindClone(const Cy_Object* target);
    virtual int32_t DoRun(Cy_Object* target);
    virtual void DoStop(Cy_Object* target);
    virtual int32_t DoBeginTransition(Cy_Object* target);
    virtual int32_t DoEndTransition(Cy_Object* target);
    virtual void DoEndAnimation(Cy_Canvas* canvas);
    virtual Cy_Animation* Clone();
    virtual void OnBeforeAddManager();
    virtual void SetParentObject(Cy_Object* parent);
    virtual int32_t OnAnimation(const Cy_Object* sender, Cy_Object* info);
    virtual int CanRun(Cy_Object* target);
    virtual int32_t get_accessibility(Cy_Variant& out) const;
    virtual int32_t set_accessibility(const Cy_Variant& value);
    virtual int32_t ReservedMethod(int kind, void* data, int size, void** out);

    // --- script members ---------------------------------------------------------
    int32_t get_targetcomp(Cy_Variant& out) const;
    int32_t set_targetcomp(const Cy_Variant& value);
    int32_t get_interpolation(Cy_Variant& out) const;
    int32_t set_interpolation(const Cy_Variant& value);
    int32_t method_run(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_stop(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t get_reserved(Cy_Variant&) const { return 0; }
    int32_t set_reserved(const Cy_Variant&) { return 0; }
    int32_t method_reserved(const Cy_Variant*, int, Cy_Variant&) { return 0; }

    // --- native interface ---------------------------------------------------------
    // The target object when there is one, else the targetcomp value; 0.
    int32_t GetTargetComp(Cy_Variant* out) const;
    // The easing function object when there is one, else the interpolation
    // value; 0.
    int32_t GetInterpolationFunc(Cy_Variant* out) const;
    Cy_Object* GetTarget() const { return m_target.Get(); }
    void SetTarget(Cy_Object* target) { m_target = target; }
    Cy_FunctionObject* GetEasing() const { return m_easing.Get(); }
    void SetEasing(Cy_FunctionObject* easing) { m_easing = easing; }
    int32_t GetDuration() const { return m_duration; }
    void SetDuration(int32_t duration) { m_duration = duration; }
    int32_t GetStartTime() const { return m_startTime; }
    void SetStartTime(int32_t startTime) { m_startTime = startTime; }
    double GetStartTick() const { return m_startTick; }
    void SetStartTick(double tick) { m_startTick = tick; }
    int GetOwnBitmapFlag() const { return m_ownBitmap; }
    void SetOwnBitmapFlag(int flag) { m_ownBitmap = flag; }
    Cy_Animation* GetOrigin() const { return m_origin; }
    double GetProgress() const { return m_progress; }
    double GetProgressTime() const { return m_progressTime; }
    int GetCloneCount();
    uint16_t GetStateFlags() const { return m_stateFlags; }

    // Whether an object may be animated: a "Component" or a
    // "UserInstanceCreator".
    static bool IsAnimatable(const Cy_Object* object);
    // The component canvas of such an object, or null.
    static Cy_Canvas* CanvasOf(Cy_Object* object);

    // Resolve the target / the easing function from a name: true on
    // success (a failed lookup leaves the current one in place).
    [[nodiscard]] bool ResolveTarget(const Cy_XString& name);
    bool ResolveInterpolation(const Cy_XString& name);

protected:
    // The eased progress at elapsed time t of a pass of d milliseconds;
    // stores both as progress time and duration.
    double Ease(double t, int32_t d);
    // The fields every clone copies from its template; then the template
    // lists the clone.
    void CopyToClone(Cy_Animation* clone);
    // The run frame shared by the concrete classes: -1 when CanRun
    // refuses; begins the animation on the target's canvas and applies the
    // disabled-animation check.
    int32_t RunOnTarget(Cy_Object* argument);
    // Takes the clone off its template's list and ends it on the canvas.
    void EndFromStep(const Cy_Object* sender);
    // Drops the run's reference (see the ownership list above).
    void FinishClone();

    Cy_ClassObjectBasePtr m_classObject;
    Cy_XString m_name;
    int32_t m_startTime = 0;
    int32_t m_duration = 0;
    Cy_Variant m_targetValue;
    Cy_Variant m_interpolationValue;
    double m_progressTime = 0;
    double m_progress = 0;
    double m_startTick = 0;
    int32_t m_ownBitmap = 0;
    Cy_Animation* m_origin = nullptr;
    std::vector<Cy_Animation*>* m_clones = nullptr;
    Cy_ObjectPtr m_target;
    Cy_ObjectPtrT<Cy_FunctionObject> m_easing;
    plat::CriticalSection m_cloneLock;
    Cy_VariableArray m_variables;
    Cy_Object* m_parent = nullptr;
    uint16_t m_stateFlags = 0;
    uint16_t m_savedFlags = 0;
    Cy_ObjectPtr m_accessibility;
};

// The events of the move and property animations: created on first read
// of the event property, named after it and shared with the clones.
class Cy_AnimationEvents {
public:
    Cy_EventObject* Get(int which, const char* name);
    Cy_EventObject* Peek(int which) const { return m_events[which].Get(); }
    void ShareTo(Cy_AnimationEvents& other) const;
    // Fires when the event exists and has a handler.
    void Fire(int which, Cy_Animation* sender, int32_t repeatCount) const;
    // The same with an event info of the given mode.
    static void FireAs(const Cy_AnimationEvents& events, int which, Cy_Animation* sender, int32_t mode);
    void Release();

    enum : int { kStart, kEnd, kRepeat, kCount };

private:
    Cy_ObjectPtrT<Cy_EventObject> m_events[kCount];
};

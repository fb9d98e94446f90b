// Cy_AxWrappedComponent: what the wrapped components of this library share.
// A wrapped component hosts one well-known control through the ActiveX
// component (Cy_AxComponent): it fixes the control's class id, publishes a
// curated table of script members whose accessors drive the control through
// its own interface, and turns chosen control events into typed script
// events.
//
// This class sits between Cy_AxComponent and the wrapped classes. It adds
// six operations after the host's (the first two answer from the class's
// description, the other four are the same for every class), overrides the
// host's member lookups so the component's own tables come before the
// control, and runs the creation road and the event relay:
//
//   control event --> Cy_AxEventSink --> IsHandledEvent / FireEvent
//     --> event info (class chosen by the event's keyword) --> engine
//     message 0x0F01 to the platform window, synchronously --> the
//     component's "fireeventfromsendmessage" --> the event object of the
//     event info's id in the control-event array fires.
//
// Each wrapped class describes itself once (Cy_AxWrappedClass): its class
// id, the control events it surfaces with their event-info classes and the
// help texts of their rows, and which creation step decides whether the
// recorded attributes reach the control.
#pragma once

#include "lumolehost/Host/Cy_AxComponent.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/value/Cy_VariantArray.h"

#include <cstdint>
#include <span>

class Cy_EnumInfo;
class Cy_EventInfo;

// One control event a wrapped class turns into a script event.
struct Cy_AxWrappedEvent {
    // The script event's name: the control event's name, lowercased,
    // unless controlName gives the control's.
    const char* name;
    // The help text of its control-event row ("onprogress(obj:Object,e:...)").
    const char* helpText;
    // The event-info class's script name ("FlashProgressEventInfo"), which
    // fireeventfromsendmessage looks for in its argument's text, and its
    // type code (the info must be an instance of it).
    const char* infoClassName;
    uintptr_t (*infoTypeCode)();
    // A new event info for the event: id text and the control's arguments;
    // null when memory ran out.
    Cy_EventInfo* (*makeInfo)(const Cy_XString& id, const Cy_VariableArray* args);
    // The control event's name, lowercased, when the script event is named
    // otherwise ("playstatechange" for "onplaystatuschanged",
    // "navigateerror" surfacing as "onerror"); null: as name.
    const char* controlName = nullptr;
};

// Which creation step's result decides whether the recorded attributes are
// applied: the control's creation (Flash) or attaching its dispatch
// interface to the class wrapper (media player, web browser).
enum class Cy_AxDecidingStep { CreateAxObject, AttachObject };

struct Cy_AxWrappedClass {
    // The control's class id in braces, as StringFromGUID2 writes it.
    const char* classIdText;
    // The control events the class surfaces, in its keyword table's order.
    std::span<const Cy_AxWrappedEvent> events;
    Cy_AxDecidingStep decidingStep;
};

class Cy_AxWrappedComponent : public Cy_AxComponent {
public:
    Cy_AxWrappedComponent();
    ~Cy_AxWrappedComponent() override;

    // --- the operations the wrapped layer adds, in slot order -----------------
    // Whether the control event of that name maps to a script event of this
    // class that has an event object in the control-event array.
    virtual int IsAxEventRegistered(const Cy_XString& name) = 0;
    // Reads the control's class information again and builds the instance
    // maps and the control-event array; 0, negative when the class id text
    // is empty or the class cannot be read.
    virtual int32_t BuildAxClassMaps();
    // The dynamic property rows' default texts from the class wrapper.
    virtual int32_t RefreshAxPropDefaults();
    // The same rows' defaults read from the control itself (nothing of the
    // library calls it; the designer may).
    virtual int32_t ReadAxPropDefaults();
    // SetProperty for every row of the instance property map whose name the
    // list holds, with the stored text.
    virtual int32_t ApplyStoredProperties(Cy_NamedStrArrayObject* list);
    // The host's ClearClassInfo: row blocks, instance maps, event objects.
    virtual int32_t ClearClassInfo();

    // --- type identity ------------------------------------------------------------
    // The host's chain, and the own names of the host classes whatever the
    // registry named them ("Cy_AxComponent" after lumolehost registered
    // "ActiveX"). A wrapped class names this class as its base in
    // CY_IMPLEMENT_WIDGET_CLASS so that its chain runs through here.
    int IsInstanceOf(uintptr_t code) const override;
    int IsInstanceOf(const char* name) const override;

    // --- members every wrapped class answers alike ------------------------------
    int32_t GetProperty(const Cy_XString& name, Cy_Variant& out) const override;
    int32_t SetProperty(const Cy_XString& name, const Cy_Variant& value) override;
    int32_t CallMethod(const Cy_XString& name, const Cy_Variant* args, int argc, Cy_Variant& result) override;
    void OnSetFocus(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    void OnKillFocus(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int32_t LoadProperties(const Cy_XString& attribute, Cy_XmlNode* node) override;
    int32_t AmbientPropertyChange(const Cy_XString& name, const Cy_Variant& value) override;
    // Shared by the Flash player and the web browser (the media player has
    // its own).
    void OnDestroy() override;
    int IsHandledEvent(int32_t dispid, const Cy_XString& name) override;
    // Builds the event's info and sends it to the platform window (0x0F01).
    int32_t FireEvent(const Cy_XString& name, Cy_VariableArray* args, Cy_Variant& result) override;

    // The control's events arrive under the names of its type information
    // ("OnProgress"); IsHandledEvent and FireEvent take them in any letter
    // case and use them lowercased, as the script events and their rows are
    // named (the class's description is shared by every component hosting
    // the class, so its names are never changed in place).
    static Cy_XString ScriptEventName(const Cy_XString& controlEventName);
    // The event of the class's description a control event (any letter
    // case) surfaces as, or null.
    const Cy_AxWrappedEvent* SurfacedEvent(const Cy_XString& controlEventName) const;
    static const Cy_AxWrappedEvent* SurfacedEvent(const Cy_AxWrappedClass& wrapped,
                                                  const Cy_XString& controlEventName);

    // The script method "fireeventfromsendmessage": one argument, an event
    // info of one of the class's event-info classes; fires the event object
    // of its id. 0x8500012b for another count, 0 (nothing fired) for a
    // foreign argument.
    int32_t method_fireeventfromsendmessage(const Cy_Variant* args, int argc, Cy_Variant& result);

    // The getter of a control-event row (called by name): the event object
    // of the row's name from the control-event array (no value without the
    // array); 0.
    int32_t GetControlEvent(const char* name, Cy_Variant& out) const;

protected:
    // The class's description.
    virtual const Cy_AxWrappedClass& WrappedClass() const = 0;
    // The creation road: creates, activates and attaches the control; 0, 1
    // without an ActiveX canvas, -1 when a step fails.
    int32_t CreateWrappedControl();
    // The per-class step right after the control exists, before its
    // defaults are read and the recorded attributes reach it (the media
    // player's UI mode and URL policy); nothing here.
    virtual void ControlCreated() {}
    // The per-class tail of the creation road (the web browser's); 0.
    virtual int32_t AfterControlCreated() { return 0; }
    // The shared OnCreate: the class id text from the description (and the
    // control made at once in design mode or after initialisation), the
    // class information read anew (ClearClassInfo, ClearAxObject,
    // BuildAxClassMaps), then with a node BeforeAttributes and every
    // attribute into the argument list and, but "id", through SetProperty as
    // text; Cy_Component::OnCreate, whose result it answers; LoadContents.
    int32_t WrappedOnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc);
    // What a class sets before the attributes are applied (the Flash
    // player's "WMode"); nothing here.
    virtual void BeforeAttributes() {}
    // The shared OnCreated after any per-class first step: the control made
    // by the creation road when there is none yet (nothing more when the
    // class id text is empty), the anchor's reference rectangle and the tab
    // order, then the created bit, which ends the initialising state; 0.
    int32_t WrappedOnCreated();
};

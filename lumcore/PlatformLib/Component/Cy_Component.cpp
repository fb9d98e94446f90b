// The component's construction and destruction and its place in the object
// tree: parent, owner, super and delegate objects, the base, parent and
// reference forms, the engine window and the platform global, the
// sub-control list, and the image keys the component holds with the
// platform global.
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Component/Cy_BaseFormLinks.h"
#include "lumcore/PlatformLib/Component/Cy_ComponentRef.h"

#include "lumcore/PlatformLib/AppServices/Cy_DesignMode.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppSettings.h"
#include "lumcore/PlatformLib/AppServices/Cy_PlatformGlobalRef.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_BindEvent.h"
#include "lumcore/PlatformLib/Style/Cy_Anchor.h"
#include "lumcore/PlatformLib/Style/Cy_Boolean.h"
#include "lumcore/PlatformLib/Style/Cy_Contents.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_Expr.h"
#include "lumcore/PlatformLib/Style/Cy_HotKey.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/object/Cy_FunctionObject.h"
#include "lumbase/value/Cy_ArrayObject.h"
#include "lumbase/value/Cy_VariantArray.h"

#include <atomic>
#include <mutex>
#include <span>
#include <unordered_map>

// The type identity ("Component") is defined with the visual object's.

namespace {

void ForgetBaseFormAnswer(const Cy_Object* gone);

// A delegate chain longer than this is a cycle: no real component nests
// derived script classes that deep.
constexpr int kMaxDelegateDepth = 64;

// The keywords a new component's values start from, made once rather than
// by every construction.
const Cy_XString& DefaultKeyword()
{
    static const Cy_XString text("default");
    return text;
}

const Cy_XString& Position2Keyword()
{
    static const Cy_XString text("position2");
    return text;
}

}  // namespace

Cy_Component::Cy_Component()
{
#define CY_REACH_OF_HOLDER(name) name.SetReach(&StyleStamp());
    CY_COMPONENT_STYLE_HOLDERS(CY_REACH_OF_HOLDER)
#undef CY_REACH_OF_HOLDER
    position = new Cy_Position;
    if (position)
        position->Init(GetPositionOwner());
    anchor = new Cy_Anchor;
    if (anchor)
        anchor->Init(Cy_XString(), this);
    contents = new Cy_Contents;
    expr = new Cy_Expr;
    if (expr)
        expr->Init(this);
    tooltipText = new Cy_Text;
    tooltipType = new Cy_Enum;
    if (tooltipType)
        tooltipType->Init(&g_Enum_TooltipType, DefaultKeyword());
    dropFormat = new Cy_EnumMulti;
    if (dropFormat)
        dropFormat->Init(&g_Enum_DropFormatType, Cy_XString());
    hotKey = new Cy_HotKey;
    if (hotKey)
        hotKey->Init(this);
    BindDrawHooks();
    position2 = new Cy_Position2;
    if (position2)
        position2->Init(GetPositionOwner());
    positionType = new Cy_Enum;
    if (positionType)
        positionType->Init(&g_Enum_PositionUsingType, Position2Keyword());
}

// The default routines of the five hooks; a script class may rebind a hook
// to its own function (SetOverrideMethods).
void Cy_Component::BindDrawHooks()
{
    struct Hook {
        Cy_ObjectPtrT<Cy_FunctionObject> Cy_Component::*slot;
        int32_t (Cy_Component::*routine)(Cy_Object*);
    };
    static const Hook hooks[] = {
        {&Cy_Component::ondraw, &Cy_Component::OnDrawClient},
        {&Cy_Component::onsetregion, &Cy_Component::OnSetRegion},
        {&Cy_Component::onsetncregion, &Cy_Component::OnSetNCRegion},
        {&Cy_Component::ondrawnc, &Cy_Component::OnDrawNC},
        {&Cy_Component::onsetskipregion, &Cy_Component::OnSetSkipRegion},
    };
    for (const Hook& hook : hooks) {
        Cy_ObjectPtrT<Cy_FunctionObject>& slot = this->*hook.slot;
        if (slot.IsNull())
            slot = new Cy_FunctionObject;
        if (slot)
            slot->SetMemberHandler(this, hook.routine);
    }
}

Cy_Component::~Cy_Component()
{
    // From here on the component answers as no form, and its address may
    // come back as another object's.
    ForgetBaseFormAnswer(this);
    // References that do not hold it (a popup's owner) read null from here.
    Cy_ComponentRef::ForgetTarget(this);
    Cy_Component::OnDestroy();
    Cy_Component::SetParentObject(nullptr);
    // A component that was never created still may have made a canvas
    // (init from script): the canvas must not outlive it pointing here.
    if (canvas)
        Cy_Component::DestroyComponentCanvas(this);
    // The steps above may have asked for the base form again.
    ForgetBaseFormAnswer(this);
    // The remaining members go in reverse order of declaration with their
    // holders.
}

const char* Cy_Component::GetTypeName() const
{
    return _TypeName();
}

// --- names -------------------------------------------------------------------------

const char* Cy_Component::GetName() const
{
    const char* name = Cy_VisualObject::GetName();
    return name ? name : "";
}

void Cy_Component::SetName(const char* name)
{
    Cy_VisualObject::SetName(name);
}

// --- the object tree -------------------------------------------------------------

void Cy_Component::SetParentObject(const Cy_Object* parent)
{
    if (parentObject != const_cast<Cy_Object*>(parent))
        CyNoteBaseFormLinkChange(this);
    parentObject = const_cast<Cy_Object*>(parent);
    Cy_VisualObject::SetParentObject(parent);
}

Cy_Object* Cy_Component::GetParentObject() const
{
    return ownerObject ? ownerObject : parentObject;
}

Cy_Component* Cy_Component::GetComponent()
{
    if (ownerObject && ownerObject != this && ownerObject->IsInstanceOf(Cy_VisualObject::_TypeCode()))
        return static_cast<Cy_VisualObject*>(ownerObject)->GetComponent();
    return this;
}

void Cy_Component::SetSuperObject(const Cy_Object* super)
{
    // The super objects' styles stand behind this component's own.
    if (super != superObject.Get())
        CyNoteStyleChangeOf(&StyleStamp());
    superObject = const_cast<Cy_Object*>(super);
    if (superObject)
        superObject->SetDerivedObject(this);
}

void Cy_Component::SetBindEvent(const Cy_BindEvent* bind)
{
    bindEvent = const_cast<Cy_BindEvent*>(bind);
}

Cy_Object* Cy_Component::GetChildObject(const char*) const
{
    return nullptr;
}

const char* Cy_Component::GetChildObjectID(int) const
{
    return nullptr;
}

namespace {

// Written once while the libraries load, read by every walk after.
std::atomic<uintptr_t> g_formTypeCode{0};

}  // namespace

void Cy_Component::NoteFormTypeCode(uintptr_t code)
{
    g_formTypeCode.store(code, std::memory_order_release);
    CyNoteBaseFormLinkChange(nullptr);
}

int Cy_Component::IsFormObject(const Cy_Object* object)
{
    if (!object)
        return 0;
    const uintptr_t code = g_formTypeCode.load(std::memory_order_acquire);
    return code ? object->IsInstanceOf(code) : object->IsInstanceOf("FormBase");
}

namespace {

// The answers the search below found, by the component it started from or
// passed, and by the form it found (which answers itself). An answer
// stands while none of the components it was found through changes what
// the search reads of it: those are all keys here, so a change of any
// other component (a new one linked, one laid out) leaves every answer
// standing. A key's change lets its own answer go, and all of them when
// another answer was found through it: that moves the generation, and an
// answer of an older one is none. Only components are remembered, and
// only where every object above them up to the answer was one too: what
// the search reads of a component notes its change, what it reads of
// other objects need not. A component that goes takes its own answer with
// it, so the table holds no more than the components alive.
struct BaseFormAnswer {
    Cy_Object* base = nullptr;
    uint64_t generation = 0;
    // Some other answer was found through this component: a change of it
    // reaches more answers than its own.
    bool passedThrough = false;
};
struct BaseFormAnswers {
    std::recursive_mutex lock;
    std::unordered_map<const Cy_Object*, BaseFormAnswer> byObject;
    uint64_t generation = 1;

    // The change of changed lets its own answer go, and every answer when
    // another was found through it (all of them for null).
    void NoteChange(const Cy_Object* changed)
    {
        if (!changed) {
            ++generation;
            return;
        }
        const auto found = byObject.find(changed);
        if (found == byObject.end() || found->second.generation != generation)
            return;
        if (found->second.passedThrough)
            ++generation;
        else
            byObject.erase(found);
    }

    // Remembers base for the components a climb passed, the first of them
    // where it started; through is where it found a remembered answer.
    void Remember(std::span<const Cy_Object* const> passed, const Cy_Object* through, Cy_Object* base)
    {
        for (size_t i = 0; i < passed.size(); ++i) {
            BaseFormAnswer& answer = byObject[passed[i]];
            const bool wasPassed = answer.generation == generation && answer.passedThrough;
            answer = {base, generation, wasPassed || i > 0};
        }
        if (through && !passed.empty())
            byObject[through].passedThrough = true;
    }
};

BaseFormAnswers& Answers()
{
    static BaseFormAnswers answers;
    return answers;
}

constexpr int kMaxBaseFormClimb = 4096;
// A climb that passes more components than this is not remembered: so no
// climb cut off by the bound (a loop of links) is.
constexpr size_t kMaxRememberedClimb = 256;

}  // namespace

void CyNoteBaseFormLinkChange(const Cy_Object* changed)
{
    BaseFormAnswers& answers = Answers();
    const std::lock_guard<std::recursive_mutex> hold(answers.lock);
    answers.NoteChange(changed);
}

namespace {

// A component that goes: its answers go, and its own entry with it.
void ForgetBaseFormAnswer(const Cy_Object* gone)
{
    BaseFormAnswers& answers = Answers();
    const std::lock_guard<std::recursive_mutex> hold(answers.lock);
    answers.NoteChange(gone);
    answers.byObject.erase(gone);
}

}  // namespace

Cy_Object* Cy_Component::GetBaseForm()
{
    BaseFormAnswers& answers = Answers();
    const std::lock_guard<std::recursive_mutex> hold(answers.lock);
    // The components passed so far, all of them components from the start.
    const Cy_Object* passed[kMaxRememberedClimb];
    size_t passedCount = 0;
    bool remember = true;
    Cy_Object* base = nullptr;
    const Cy_Object* through = nullptr;
    Cy_Object* walk = this;
    for (int depth = 0; walk && depth < kMaxBaseFormClimb; ++depth) {
        if (remember) {
            const auto found = answers.byObject.find(walk);
            // The form found is asked once more whether it still is a base:
            // the marks of a form that a derived class or a test double
            // answers for itself need not note their change.
            if (found != answers.byObject.end() && found->second.generation == answers.generation) {
                Cy_Object* known = found->second.base;
                if (!known || known->IsValidBase() || known->IsUrlLoaded()) {
                    base = known;
                    through = walk;
                    break;
                }
            }
        }
        if (walk->IsValidBase() || walk->IsUrlLoaded()) {
            base = IsFormObject(walk) ? walk : nullptr;
            if (remember && base && passedCount < kMaxRememberedClimb)
                passed[passedCount++] = base;
            break;
        }
        if (remember && walk->IsInstanceOf(_TypeCode()) && passedCount < kMaxRememberedClimb)
            passed[passedCount++] = walk;
        else
            remember = false;
        walk = walk->GetParentObject();
    }
    if (remember)
        answers.Remember(std::span<const Cy_Object* const>(passed, passedCount), through, base);
    return base;
}

namespace {

// The object itself when it is of the class; its root object when only a
// script class derives from the class; else null.
Cy_Object* ObjectOfClass(Cy_Object* object, const char* className)
{
    if (!object)
        return nullptr;
    if (object->IsInstanceOf(className))
        return object;
    if (object->IsDerivedFrom(className)) {
        Cy_Object* root = object->GetRootObject();
        if (root && root->IsInstanceOf(className))
            return root;
    }
    return nullptr;
}

// The same for this class, asked by its type code: the parent walks of
// every repaint request and focus change make it, and the name would be
// compared class by class up the parent's chain.
Cy_Component* ComponentOf(Cy_Object* object)
{
    if (!object)
        return nullptr;
    if (object->IsInstanceOf(Cy_Component::_TypeCode()))
        return static_cast<Cy_Component*>(object);
    if (object->IsDerivedFrom(Cy_Component::_TypeName())) {
        Cy_Object* root = object->GetRootObject();
        if (root && root->IsInstanceOf(Cy_Component::_TypeCode()))
            return static_cast<Cy_Component*>(root);
    }
    return nullptr;
}

}  // namespace

Cy_Object* Cy_Component::GetParentForm() const
{
    return ObjectOfClass(parentObject, "FormBase");
}

Cy_Component* Cy_Component::GetParentComponent() const
{
    return ComponentOf(parentObject);
}

Cy_Object* Cy_Component::GetReferenceForm() const
{
    if (IsFormObject(this))
        return const_cast<Cy_Component*>(this);
    Cy_Object* form = const_cast<Cy_Component*>(this)->GetBaseForm();
    if (!form)
        return nullptr;
    Cy_Object* derived = form->GetDerivedObject();
    return derived ? derived : form;
}

Cy_Window* Cy_Component::GetWindow() const
{
    const Cy_Component* walk = this;
    for (int depth = 0; walk && depth < kMaxDelegateDepth; ++depth) {
        if (walk->canvas)
            return walk->canvas->GetRootWindow();
        Cy_Object* delegate = walk->GetDelegateObject();
        if (!delegate || delegate == walk || !delegate->IsInstanceOf(_TypeCode()))
            return nullptr;
        walk = static_cast<const Cy_Component*>(delegate);
    }
    return nullptr;
}

Cy_PlatformGlobal* Cy_Component::GetPlatformGlobal()
{
    // A form answers from its own global; the guards keep a form that does
    // not (or an object that is its own base) from asking itself again.
    Cy_Object* form = GetBaseForm();
    if (form && form != this)
        return static_cast<Cy_Component*>(form)->GetPlatformGlobal();
    Cy_Object* from = parentObject ? parentObject : runBaseObject;
    if (!from || from == this)
        return nullptr;
    if (Cy_PlatformGlobal* global = Cy_PlatformGlobalCast::FromObject(from))
        return global;
    if (IsFormObject(from))
        return static_cast<Cy_Component*>(from)->GetPlatformGlobal();
    return nullptr;
}

void Cy_Component::SetPlatformGlobal(Cy_PlatformGlobal* global)
{
    runBaseObject = Cy_PlatformGlobalCast::AsObject(global);
}

Cy_Object* Cy_Component::GetApplicationObject()
{
    Cy_AppSettings* settings = Cy_AppSettingsOf(GetPlatformGlobal());
    return settings ? settings->GetApplicationObject() : nullptr;
}

Cy_LayoutManager* Cy_Component::GetLayoutManager()
{
    const Cy_AppSettings* settings = Cy_AppSettingsOf(GetPlatformGlobal());
    return settings ? settings->GetLayoutManager() : nullptr;
}

void Cy_Component::GetLocaleString(Cy_XString& out)
{
    out = Cy_XString();
    Cy_Object* form = GetBaseForm();
    if (form && form != this)
        static_cast<Cy_Component*>(form)->GetLocaleString(out);
    if (out.IsEmpty()) {
        if (const Cy_AppSettings* settings = Cy_AppSettingsOf(GetPlatformGlobal()))
            settings->GetLocaleString(out);
    }
}

int Cy_Component::IsInit() const
{
    return (statusFlags & CY_COMPONENT_CREATED) ? 0 : 1;
}

int Cy_Component::IsControl() const
{
    return canvas && (canvas->GetStatus() & CY_CANVAS_SUBWINDOW) ? 1 : 0;
}

int Cy_Component::IsInvisibleDesignTime()
{
    return IsControl();
}

// The process's design mode; the visual object's own switch (which the
// style values print by) counts as well until the two are one.
int Cy_Component::IsDesign() const
{
    return Cy_DesignMode::IsOn() || ::IsDesign() ? 1 : 0;
}

// --- sub-controls --------------------------------------------------------------------

int Cy_Component::AddControl(Cy_Object* control)
{
    if (!controls)
        controls = new Cy_ObjectArrayObject;
    if (!controls)
        return -1;
    return controls->Add(Cy_ObjectPtr(control));
}

int Cy_Component::DelControl(Cy_Object* control)
{
    if (!controls)
        return 0;
    for (int i = 0; i < controls->GetCount(); ++i) {
        if (controls->GetAt(i).Get() == control) {
            controls->RemoveAt(i);
            return 1;
        }
    }
    return 0;
}

Cy_Object* Cy_Component::GetControl(int index) const
{
    return controls ? controls->GetAt(index).Get() : nullptr;
}

int Cy_Component::GetControlCount() const
{
    return controls ? controls->GetCount() : 0;
}

Cy_Object* Cy_Component::FindControl(const Cy_XString& name) const
{
    if (!controls)
        return nullptr;
    for (int i = 0; i < controls->GetCount(); ++i) {
        Cy_Object* control = controls->GetAt(i).Get();
        if (control && name == control->GetName())
            return control;
    }
    return nullptr;
}

// --- the window parameter block of ImplementCanvas ------------------------------------

void Cy_Component::PackWndParam(Cy_PVOIDArray& array, Cy_Object* object, Cy_Canvas* canvas, Cy_Object* owner)
{
    array.RemoveAll();
    (void)array.Add(object);
    (void)array.Add(canvas);
    (void)array.Add(owner);
}

void Cy_Component::UnPackWndParam(const Cy_PVOIDArray& array, Cy_Object*& object, Cy_Canvas*& canvas,
                                  Cy_Object*& owner)
{
    const int count = array.GetCount();
    object = count > 0 ? static_cast<Cy_Object*>(array.GetAt(0)) : nullptr;
    canvas = count > 1 ? static_cast<Cy_Canvas*>(array.GetAt(1)) : nullptr;
    owner = count > 2 ? static_cast<Cy_Object*>(array.GetAt(2)) : nullptr;
}

// --- image list -------------------------------------------------------------------------

int Cy_Component::AddImageList(Cy_Object* image)
{
    if (!image)
        return -1;
    Cy_PlatformGlobal* global = GetBaseForm() ? GetPlatformGlobal() : nullptr;
    if (!global)
        return -1;
    Cy_XString key;
    image->ConvToString(key);
    if (key.IsEmpty())
        return -1;
    int index = -1;
    for (size_t i = 0; i < imageList.size(); ++i) {
        if (imageList[i].key == key) {
            ++imageList[i].useCount;
            index = static_cast<int>(i);
            break;
        }
    }
    if (index < 0) {
        imageList.push_back({key, 1});
        index = static_cast<int>(imageList.size() - 1);
    }
    // The platform global keeps no resource references yet; the use counts
    // here are what it will be told.
    return index;
}

void Cy_Component::ClearImageList()
{
    imageList.clear();
}

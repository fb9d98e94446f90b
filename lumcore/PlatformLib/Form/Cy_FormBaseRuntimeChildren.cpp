// Children a script adds to a form, inserts at a position, removes by id or
// lists by class while the form runs, the renaming of a child by the form
// designer, and the ActiveX notices a form passes on to its components.
//
// Every child is listed twice: under its id in the list of all children,
// and in exactly one list of its kind (components and composite instances,
// other script objects, bind items). The operations here keep the two in
// step:
//   1. every check of addChild and insertChild runs before a list changes;
//   2. removeChild leaves the list of all children only together with the
//      list of its kind: a component that DeleteChild keeps stays listed
//      under its id, with its parent link as before;
//   3. a rename renames the entry of both lists, or neither.
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"

#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/error/Cy_ErrorAgent.h"
#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/AppServices/Cy_FocusState.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumcore/PlatformLib/Form/Cy_SBindItem.h"
#include "lumcore/PlatformLib/Registry/Cy_UserInstanceCreator.h"

#include <cstring>
#include <vector>

namespace {

// The four kErr codes have the top bit set, so as int32_t they are negative; the two kWarn codes
// stay positive.
constexpr int32_t kErrNullObject = int32_t(0x80010010u);
constexpr int32_t kErrIdInUse = int32_t(0x80010022u);
constexpr int32_t kErrNotAddable = int32_t(0x80010028u);
constexpr int32_t kErrHasParent = int32_t(0x80010029u);
constexpr int32_t kWarnNullEntry = 0x00010007;
constexpr int32_t kWarnArgumentKind = 0x05000001;
// Forms nest as deep as a definition may nest them; the climb through the
// enclosing forms stops there even if the links loop.
constexpr int kMaxEnclosingForms = Cy_FormBase::kMaxDefinitionDepth;

enum class ChildKind { BindItem, Component, Composite, Other };

// The kind of a child offered from script, in the order the kinds are
// tested.
ChildKind KindOf(const Cy_Object& object)
{
    // The callers static_cast on the answer: Component promises a Cy_Component and Composite a
    // Cy_UserInstanceCreator. A change of these tests must keep both casts true. A composite must
    // also derive from Component, otherwise it is filed as Other.
    if (object.IsInstanceOf(Cy_SBindItem::_TypeCode()))
        return ChildKind::BindItem;
    if (object.IsInstanceOf(Cy_Component::_TypeCode()))
        return ChildKind::Component;
    if (object.IsInstanceOf("UserInstanceCreator") && object.IsDerivedFrom("Component"))
        return ChildKind::Composite;
    return ChildKind::Other;
}

// The canvas that stands for an entry of the component list: a
// component's own, or a composite instance's.
Cy_Canvas* CanvasOf(Cy_Object* entry)
{
    if (Cy_Component* component = CyObjectAs<Cy_Component>(entry))
        return component->GetComponentCanvas();
    if (Cy_UserInstanceCreator* composite = CyObjectAs<Cy_UserInstanceCreator>(entry))
        return composite->GetComponentCanvas();
    // An entry of neither kind has no canvas; FileScriptChild then leaves the drawing order alone.
    return nullptr;
}

// Inserts object under id at index (appended past the end); the index
// used, or a negative value.
int InsertAt(Cy_ObjectHashArray& list, int index, const Cy_XString& id, Cy_Object* object)
{
    // Every failure of this function is a negative value, so callers test for < 0 and need not
    // tell -2 from the others.
    Cy_ObjectHashArrayObject* array = list.Create();
    if (!array)
        return -2;
    // With three entries, 0 to 2 insert in front of an entry, while -1 and 3 both go to SetAt by
    // id.
    if (index < 0 || index >= array->GetCount())
        return array->SetAt(id.GetString(), object);
    // InsertKey only opens the slot under the id; the SetAt after it puts the object there. The
    // slot number it gives back is the one reported.
    const int at = array->InsertKey(index, id.GetString());
    if (at < 0)
        return at;
    (void)array->SetAt(at, id.GetString(), object);
    return at;
}

// Appends object under id; the index, or a negative value.
int Append(Cy_ObjectHashArray& list, const Cy_XString& id, Cy_Object* object)
{
    return InsertAt(list, -1, id, object);
}

// The global's focus and capture must not point at a canvas that leaves
// the form: nothing would clear them when it is destroyed later.
void ForgetCanvas(Cy_FocusState* focusState, const Cy_Canvas* canvas)
{
    if (!focusState || !canvas)
        return;
    // A canvas deeper inside the leaving one counts as well: focus on an edit field within a
    // removed container has to be dropped with the container.
    auto inside = [canvas](const Cy_Canvas* held) {
        return held && (held == canvas || Cy_Canvas::IsChild(canvas, held));
    };
    if (inside(focusState->GetGlobalCapturedWindow()))
        focusState->SetGlobalCapturedWindow(nullptr);
    if (inside(focusState->GetGlobalFocusedWindow()))
        focusState->SetGlobalFocusedWindow(nullptr);
}

}  // namespace

// --- filing ------------------------------------------------------------------------------

template <class Visit>
void Cy_FormBase::ForEachEnclosingForm(Visit&& visit)
{
    // Visits this form first, then climbs: parent object, that parent as a component, the
    // component's base form. A form inside a container component thus reaches the form that holds
    // the container. The climb ends at a missing or self-referring link, at a parent that is no
    // component, or at a base form that is no form.
    Cy_FormBase* form = this;
    for (int depth = 0; form && depth < kMaxEnclosingForms; ++depth) {
        visit(*form);
        Cy_Object* parent = form->GetParentObject();
        if (!parent || parent == form)
            return;
        Cy_Component* parentComponent = CyObjectAs<Cy_Component>(parent);
        if (!parentComponent)
            return;
        Cy_Object* next = parentComponent->GetBaseForm();
        if (!next || next == form || !next->IsInstanceOf(Cy_FormBase::_TypeCode()))
            return;
        form = static_cast<Cy_FormBase*>(next);
    }
}

// Ties a newly filed child to its surroundings; DeleteChild(Cy_Object*) undoes the same three
// ties. An object that is no Cy_Component gets only the bind item step, and a form in design mode
// leaves that step out.
void Cy_FormBase::OnChildFiled(Cy_Object* child)
{
    Cy_Component* component = CyObjectAs<Cy_Component>(child);
    if (component)
        component->RegisterHotKey();
    // The enclosing forms are asked too, because a bind item filed further out may name a child of
    // this form.
    if (!IsDesign())
        ForEachEnclosingForm([child](Cy_FormBase& form) { form.FindAndSetSBindItem(child); });
    if (component)
        component->AddHandlerAxOnMove(this);
}

// --- attaching -------------------------------------------------------------------------

void Cy_FormBase::LinkComponent(Cy_Component* component)
{
    // Both links name this form. Code that takes the component out again has to clear both, as the
    // failure paths of FileScriptChild and method_removeChild do.
    component->SetParentObject(this);
    component->SetBaseFormObject(this);
}

// A component that is past its initialisation is shown and redrawn at once. One still in it, or a
// child without a component to show, takes the second branch, which works on the canvas alone.
void Cy_FormBase::ShowAttached(Cy_Component* shown, Cy_Canvas* childCanvas)
{
    if (shown && !shown->IsInit()) {
        // SetVisible is called only where the visible member is 1 but IsVisible() does not agree
        // yet; the redraw below happens either way.
        if (shown->IsWindowed() && shown->visible == 1 && !shown->IsVisible())
            (void)shown->SetVisible(1);
        Redraw(4);
    } else if (childCanvas) {
        // Shown when its creation ends.
        (void)childCanvas->SetVisible(0, 1);
    }
}

// Does nothing while either canvas is absent, so children can be filed before the form has a
// canvas. The last test keeps a canvas from being attached to itself.
void Cy_FormBase::AttachCanvasOf(Cy_Canvas* childCanvas)
{
    if (!childCanvas || !canvas || childCanvas == canvas.Get())
        return;
    (void)childCanvas->AttachCanvas(canvas.Get(),
                                    childCanvas->IsNCChild() ? CY_CANVASPOS_NONCLIENT : CY_CANVASPOS_NORMAL);
}

// Expects a component that is already filed. FileScriptChild has set the same links before filing,
// so here they are written again with the same values.
void Cy_FormBase::AttachComponent(Cy_Component* component)
{
    LinkComponent(component);
    AttachCanvasOf(component->GetComponentCanvas());
    ShowAttached(component, component->GetComponentCanvas());
}

// The composite and its root object both get this form as parent, and method_removeChild clears
// both. Unlike a component, a composite may come without a canvas; one is then created inside the
// form's canvas, provided the form has one.
void Cy_FormBase::AttachComposite(Cy_UserInstanceCreator* composite)
{
    if (Cy_Object* root = composite->GetRootObject())
        root->SetParentObject(this);
    composite->SetParentObject(this);
    if (Cy_Canvas* own = composite->GetComponentCanvas())
        AttachCanvasOf(own);
    else if (canvas)
        (void)composite->CreateComponentCanvas(composite, canvas.Get(), GetBaseForm());
    // The canvas is asked for again because the branch above may just have created it.
    ShowAttached(CyObjectAs<Cy_Component>(composite->GetRootObject()), composite->GetComponentCanvas());
}

// --- script methods ------------------------------------------------------------------------

int32_t Cy_FormBase::CheckNewChild(const char* method, const Cy_Variant& idArg, const Cy_Variant& objectArg,
                                   Cy_XString& id, Cy_Object*& object, Cy_Variant& result)
{
    // The return value steers the caller: 1 means go on with id and object filled in, anything
    // else is what the script method itself must return. The result starts as -1, so a refusal
    // that leaves it alone still reads as "not added".
    result.Set(int32_t(-1));
    id = idArg.Deref().ToString();
    if (id.IsEmpty())
        return CY_COMPONENT_W_RANGE;
    object = objectArg.Deref().ToObject();
    if (!object)
        return CyReturnErrorInfo(result, kErrNullObject, id);
    // An object that still has a parent is refused, since it would otherwise be listed by two
    // owners. A script removes it from the first one before adding it here; removeChild clears the
    // link.
    if (Cy_Object* parent = object->GetParentObject()) {
        const char* parentName = parent->GetName();
        return CyReturnErrorInfo(result, kErrHasParent, id, Cy_XString(parentName ? parentName : ""),
                                 Cy_XString(method));
    }
    Cy_Variant present;
    // The id must be free as a child and also as a name GetVariable can resolve on the form;
    // otherwise a script using that name could mean either of two things.
    if (m_childList.IndexOf(id.GetString()) >= 0 || GetVariable(id, present, 0) == 0) {
        ReportChildError(kErrIdInUse, 6035, id);
        result.Set(int32_t(-1));
        // A taken id is reported, yet the call itself returns 0: the script goes on and finds -1
        // in the result.
        return 0;
    }
    // Frames are refused whatever their id is; the message names this form, the method, the type
    // of the object and the id.
    if (object->IsInstanceOf(Cy_FrameBase::_TypeCode())) {
        const char* own = GetName();
        return CyReturnErrorInfo(result, kErrNotAddable, Cy_XString(own ? own : ""), Cy_XString(method),
                                 Cy_XString(object->GetTypeName()), id);
    }
    return 1;
}

// Files a checked object and returns its index, or -1 with the lists put back. It relies on
// CheckNewChild: object is not null, has no parent, and id is unused.
int Cy_FormBase::FileScriptChild(int index, const Cy_XString& id, Cy_Object* object)
{
    // The failure paths take the object out of a list and then still write to it, so a reference
    // is held for the whole call.
    const Cy_ObjectPtr held(object);
    switch (KindOf(*object)) {
    case ChildKind::Component: {
        auto* component = static_cast<Cy_Component*>(object);
        // With three components, index 1 stays 1, while 3 and -2 both become -1, which appends.
        const int position = index >= 0 && index < m_componentList.GetCount() ? index : -1;
        // Linked first, so that the hot key finds the form it belongs to.
        LinkComponent(component);
        if (position < 0) {
            const int at = AddChild(id.GetString(), component);
            if (at < 0) {
                // The links set above are taken back. Were the parent left in place, CheckNewChild
                // would refuse the object at the next attempt.
                component->SetParentObject(nullptr);
                component->SetBaseFormObject(nullptr);
                return -1;
            }
            AttachComponent(component);
            return at;
        }
        // Read before the insertion: afterwards this position holds the new component, and the one
        // it displaced sits one further.
        Cy_Canvas* placeOf = CanvasOf(m_componentList.GetAt(position));
        // Both lists must take the component. If the second one fails, the entry already made in
        // the first is removed, so that no child is listed by kind but missing under its id.
        if (InsertAt(m_componentList, position, id, component) < 0 || Append(m_childList, id, component) < 0) {
            (void)m_componentList.Remove(id.GetString());
            component->SetParentObject(nullptr);
            component->SetBaseFormObject(nullptr);
            return -1;
        }
        component->SetName(id.GetString());
        // Called once both lists hold the component under its name, as the ties it makes look the
        // child up from outside.
        OnChildFiled(component);
        AttachComponent(component);
        // The new canvas takes the drawing place of the component it went
        // in front of.
        Cy_Canvas* own = component->GetComponentCanvas();
        if (own && placeOf && canvas) {
            // If the new canvas was attached at 3 and the displaced one is drawn at 1, the call is
            // MoveChild(3, 1). A negative position on either side leaves the order as it is.
            const int from = canvas->GetChildWindowPos(own);
            const int to = canvas->GetChildWindowPos(placeOf);
            if (from >= 0 && to >= 0 && from != to)
                (void)canvas->MoveChild(from, to);
        }
        return position;
    }
    case ChildKind::Composite: {
        auto* composite = static_cast<Cy_UserInstanceCreator*>(object);
        const int position = index >= 0 && index < m_componentList.GetCount() ? index : -1;
        int at;
        if (position < 0) {
            at = AddChild(id.GetString(), composite);
        } else {
            // No parent link has been set at this point, so a failure only has to undo the list
            // entry and not the links.
            at = InsertAt(m_componentList, position, id, composite);
            if (at >= 0 && Append(m_childList, id, composite) < 0) {
                (void)m_componentList.Remove(id.GetString());
                at = -1;
            }
            if (at >= 0) {
                composite->SetName(id.GetString());
                OnChildFiled(composite);
            }
        }
        if (at < 0)
            return -1;
        AttachComposite(composite);
        return at;
    }
    case ChildKind::BindItem:
    case ChildKind::Other: {
        const bool bind = KindOf(*object) == ChildKind::BindItem;
        Cy_ObjectHashArray& list = bind ? m_bindList : m_objectList;
        // A position counts against the components; one past the end of
        // this list appends.
        const int position = index >= 0 && index < m_componentList.GetCount() ? index : -1;
        // The position was measured against the components, and InsertAt measures it again against
        // this list. With five components and two objects, index 3 passes the first test but lies
        // past the end here, so the object is appended and 2 comes back.
        const int at = InsertAt(list, position, id, object);
        if (at < 0)
            return -1;
        // Same rule as for components: an object that cannot be listed under its id leaves the
        // list of its kind too.
        if (Append(m_childList, id, object) < 0) {
            (void)list.Remove(id.GetString());
            return -1;
        }
        object->SetName(id.GetString());
        object->SetParentObject(this);
        // Runs last, when the object is listed and has its name and parent, so that whatever it
        // starts finds a finished child. Bind items get no such call.
        if (!bind)
            (void)object->RunOnCreated();
        return at;
    }
    }
    return -1;
}

int32_t Cy_FormBase::method_addChild(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc != 2 || !args)
        return CY_COMPONENT_E_ARGCOUNT;
    Cy_XString id;
    Cy_Object* object = nullptr;
    const int32_t checked = CheckNewChild("addChild", args[0], args[1], id, object, result);
    if (checked != 1)
        return checked;
    // Filing can run code that lets go of this form; the reference keeps it until the result is
    // stored.
    const Cy_ObjectPtrT<Cy_FormBase> keep(this);
    result.Set(int32_t(FileScriptChild(-1, id, object)));
    return 0;
}

int32_t Cy_FormBase::method_insertChild(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc != 3 || !args)
        return CY_COMPONENT_E_ARGCOUNT;
    // The index is not refused when out of range: FileScriptChild turns a negative or too large
    // one into an append.
    const int32_t index = args[0].Deref().ToInt32();
    Cy_XString id;
    Cy_Object* object = nullptr;
    const int32_t checked = CheckNewChild("insertChild", args[1], args[2], id, object, result);
    if (checked != 1)
        return checked;
    const Cy_ObjectPtrT<Cy_FormBase> keep(this);
    result.Set(int32_t(FileScriptChild(index, id, object)));
    return 0;
}

// The result is the removed child, or null when nothing was removed. An unknown id is no error: it
// returns 0 with null.
int32_t Cy_FormBase::method_removeChild(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc != 1 || !args)
        return CY_COMPONENT_E_ARGCOUNT;
    result.SetNULL();
    const Cy_Variant& argument = args[0].Deref();
    // Only a string is taken as an id here, whereas addChild converts its argument: the number 5
    // works as an id there and gives a warning here.
    if (argument.GetTag() != CY_VT_STRING)
        return kWarnArgumentKind;
    const Cy_XString id = argument.ToString();
    if (id.IsEmpty())
        return CY_COMPONENT_W_RANGE;
    const int entry = m_childList.IndexOf(id.GetString());
    if (entry < 0)
        return 0;
    // The lists may hold the last references, and the child is still needed for unlinking and as
    // the result, so it is held from here on.
    const Cy_ObjectPtr object(m_childList.GetAt(entry));
    // An id without an object has no kind to look up; the bare entry is dropped and the script
    // gets a warning.
    if (!object) {
        (void)RemoveChildEntry(entry);
        return CyReturnErrorInfo(result, kWarnNullEntry, id);
    }
    const Cy_ObjectPtrT<Cy_FormBase> keep(this);
    Cy_FocusState* focusState = Cy_FocusStateOf(GetPlatformGlobal());

    switch (KindOf(*object)) {
    case ChildKind::Component: {
        auto* component = static_cast<Cy_Component*>(object.Get());
        // The key is given back while the parent is still set, since the link was also there when
        // the key was registered.
        component->UnRegisterHotKey();
        Cy_Object* formerParent = component->parentObject;
        component->SetParentObject(nullptr);
        if (DeleteChild(component) == 0) {
            // Still a child of this form: it keeps its place and its links.
            component->SetParentObject(formerParent);
            component->RegisterHotKey();
            return 0;
        }
        Cy_Canvas* own = component->GetComponentCanvas();
        if (canvas) {
            // A form that is removed has a step control with a canvas of its own, which is
            // detached separately before the form's canvas.
            if (component->IsInstanceOf(Cy_FormBase::_TypeCode())) {
                Cy_Variant step;
                if (component->GetProperty(Cy_XString("stepcontrol"), step) == 0)
                    if (Cy_Component* stepControl = CyObjectAs<Cy_Component>(step.Deref().ToObject()))
                        if (Cy_Canvas* stepCanvas = stepControl->GetComponentCanvas())
                            (void)stepCanvas->DetachCanvas();
            }
            // Hidden while its base form link is still set; that link is cleared just below.
            if (component->IsWindowed())
                (void)component->SetVisible(0);
        }
        // The link is not counted: it must not outlive the membership.
        component->SetBaseFormObject(nullptr);
        if (canvas && own) {
            (void)own->DetachCanvas();
            ForgetCanvas(focusState, own);
        }
        // With its parent cleared, the component can be passed to addChild or insertChild again.
        result.SetObject(component, 0);
        Redraw(4);
        return 0;
    }
    case ChildKind::Composite: {
        auto* composite = static_cast<Cy_UserInstanceCreator*>(object.Get());
        // The parent links are cleared only after this test, so a composite that is kept needs
        // nothing restored.
        if (DeleteChild(composite) == 0)
            return 0;
        if (Cy_Object* root = composite->GetRootObject())
            root->SetParentObject(nullptr);
        composite->SetParentObject(nullptr);
        if (Cy_Canvas* own = composite->GetComponentCanvas()) {
            (void)own->DetachCanvas();
            ForgetCanvas(focusState, own);
        }
        result.SetObject(composite, 0);
        Redraw(4);
        return 0;
    }
    case ChildKind::BindItem:
    case ChildKind::Other: {
        const bool bind = KindOf(*object) == ChildKind::BindItem;
        // Removing from the list of the kind does not shift the list of all children, so entry is
        // still the right index for the next step. A child its own list did not hold leaves the
        // result null.
        const int removed = (bind ? m_bindList : m_objectList).Remove(id.GetString());
        (void)RemoveChildEntry(entry);
        object->SetParentObject(nullptr);
        if (removed)
            result.SetObject(object.Get(), 0);
        if (bind)
            Redraw(4);
        return 0;
    }
    }
    return 0;
}

int32_t Cy_FormBase::method_getType(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc != 1 || !args)
        return CY_COMPONENT_E_ARGCOUNT;
    Cy_ObjectPtrT<Cy_ObjectHashArrayObject> found(new Cy_ObjectHashArrayObject());
    if (!found)
        return CY_E_INTERNAL;
    // Set before the argument is looked at, so every return below hands the script a collection,
    // if need be an empty one.
    result.SetObject(found.Get(), 0);

    // A class object names its class; any other object its type.
    const Cy_Object* reference = args[0].Deref().ToObject();
    if (!reference)
        return 0;
    const auto* referenceClass = dynamic_cast<const Cy_ClassObjectBase*>(reference);
    const char* wanted = referenceClass ? Cy_ClassObjectBase::NameOf(referenceClass, reference->GetTypeName())
                                        : reference->GetTypeName();
    if (!wanted || !*wanted)
        return 0;
    for (const Cy_ObjectHashArray* list : {&m_componentList, &m_objectList, &m_bindList}) {
        for (int i = 0; i < list->GetCount(); ++i) {
            Cy_Object* child = list->GetAt(i);
            const Cy_ClassObjectBase* classObject = child ? child->GetClassObjectBase() : nullptr;
            if (!classObject)
                continue;
            const char* name = Cy_ClassObjectBase::NameOf(classObject, "");
            // The class names must match exactly, with case; a child of a derived class is not
            // found by the name of its base. Each hit is filed under the id it has in its list.
            if (name && std::strcmp(name, wanted) == 0)
                (void)found->SetAt((*list)->GetAt(i).name.GetString(), child);
        }
        // The first list with a match ends the search. If two components and one other object had
        // the wanted class name, the collection would hold just the two components.
        if (found->GetCount() > 0)
            break;
    }
    return 0;
}

// --- object operations ----------------------------------------------------------------------

int Cy_FormBase::RemoveChildEntry(int index)
{
    // An index of -1 from a failed lookup is accepted and answered with 0, so callers can pass on
    // a position unchecked.
    if (!m_childList.Get() || index < 0 || index >= m_childList.GetCount())
        return 0;
    return m_childList->RemoveAt(index);
}

int32_t Cy_FormBase::DeleteChild(int index)
{
    if (Cy_Component* component = CyObjectAs<Cy_Component>(GetChild(index))) {
        (void)UnRegisterHotKey(component);
        component->RemoveHandlerAxOnMove(this);
    }
    return RemoveChildEntry(index);
}

int32_t Cy_FormBase::DeleteChild(Cy_Object* child)
{
    if (!child)
        return -1;
    // The lists may drop the last reference, while child is still used for the lookup at the end.
    const Cy_ObjectPtr held(child);
    Cy_Component* component = CyObjectAs<Cy_Component>(child);
    if (component)
        component->UnRegisterHotKey();
    if (!IsDesign())
        ForEachEnclosingForm([child](Cy_FormBase& form) { form.FindAndDettachSBindItem(child); });
    if (component)
        component->RemoveHandlerAxOnMove(this);
    // The next list is tried only after a negative value; 0 or more ends the search and becomes
    // the return value.
    int32_t removed = DeleteComponentObject(child);
    if (removed < 0)
        removed = DeleteInvisibleObject(child);
    if (removed < 0)
        removed = DeleteBindItemObject(child);
    (void)RemoveChildEntry(GetChildPos(child));
    return removed;
}

// Returns 0 whether or not something was renamed, so the caller cannot tell the two apart. It
// changes list entries only; the object's own name is not set here.
int32_t Cy_FormBase::ChangeChildID(const Cy_XString& oldId, const Cy_XString& newId, Cy_Object* object)
{
    if (!object || newId.IsEmpty() || oldId == newId)
        return 0;
    // A new id that names another child would file two children under
    // one id: nothing is renamed.
    if (m_childList.IndexOf(newId.GetString()) >= 0)
        return 0;
    for (Cy_ObjectHashArray* list : {&m_componentList, &m_objectList, &m_bindList}) {
        const int index = list->IndexOf(oldId.GetString());
        // The id alone is not enough: the entry must hold this very object, otherwise the next
        // list is tried.
        if (index < 0 || list->GetAt(index) != object)
            continue;
        if (list->IndexOf(newId.GetString()) >= 0)
            return 0;
        (void)(*list)->RenameAt(index, newId.GetString());
        const int entry = m_childList.IndexOf(oldId.GetString());
        if (entry >= 0 && m_childList.GetAt(entry) == object)
            (void)m_childList->RenameAt(entry, newId.GetString());
        return 0;
    }
    return 0;
}

// --- ActiveX notices ------------------------------------------------------------------------

template <class Visit>
void Cy_FormBase::ForEachComponentEntry(Visit&& visit)
{
    // A component may leave the list while it is told: walk a copy.
    std::vector<Cy_ObjectPtr> entries;
    // The copied references keep each entry alive until it has been visited. A component that
    // leaves during the walk is therefore still told, and one that joins is not.
    for (int i = 0; i < m_componentList.GetCount(); ++i)
        if (Cy_Object* entry = m_componentList.GetAt(i))
            entries.emplace_back(entry);
    for (const Cy_ObjectPtr& entry : entries) {
        // A composite is told through its root object, if that is a component; other entries are
        // passed over.
        Cy_Component* component = CyObjectAs<Cy_Component>(entry.Get());
        if (!component)
            if (Cy_UserInstanceCreator* composite = CyObjectAs<Cy_UserInstanceCreator>(entry.Get()))
                component = CyObjectAs<Cy_Component>(composite->GetRootObject());
        if (component)
            visit(*component);
    }
}

void Cy_FormBase::BeginAxBitmapDrawing()
{
    ForEachComponentEntry([](Cy_Component& component) { component.BeginAxBitmapDrawing(); });
}

void Cy_FormBase::EndAxBitmapDrawing()
{
    ForEachComponentEntry([](Cy_Component& component) { component.EndAxBitmapDrawing(); });
}

void Cy_FormBase::RecalcWindowedAx()
{
    ForEachComponentEntry([](Cy_Component& component) { component.RecalcWindowedAx(); });
}

// The target is passed on unchanged: the components get the caller's object, not this form.
// RemoveHandlerAxOnMove takes the same target to undo it.
void Cy_FormBase::AddHandlerAxOnMove(Cy_Object* target)
{
    ForEachComponentEntry([target](Cy_Component& component) { component.AddHandlerAxOnMove(target); });
}

void Cy_FormBase::RemoveHandlerAxOnMove(Cy_Object* target)
{
    ForEachComponentEntry([target](Cy_Component& component) { component.RemoveHandlerAxOnMove(target); });
}

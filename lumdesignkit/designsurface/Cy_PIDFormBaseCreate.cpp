// Creating, copying and deleting the objects of the design surface: drops
// from the toolbox, drawn components, objects built from XML (paste, undo,
// reload), copies of a component, the id rule that keeps ids unique among
// siblings, dotted id paths, the object lists the host and the snapping
// read, and the deletion of the selection or of an object named by path.
// Every creation and deletion reaches the host through OnCreatedComponent,
// OnCreatedInvObject and OnDeletedComponent.
#include "lumdesignkit/designsurface/Cy_PIDFormBase.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumcore/PlatformLib/Registry/Cy_UserInstanceCreator.h"
#include "lumdesignkit/designsurface/Cy_PIDFormBaseWnd.h"
#include "lumdesignkit/designsurface/Cy_Tracker.h"
#include "lumdesignkit/designsurface/overlays/Cy_GridLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_SubEditLayout.h"
#include "lumdesignmodel/util/TiObjectMaps.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Property flags a copy leaves behind: values the engine derives or keeps
// for itself.
constexpr uint32_t kNotCopiedFlags = 0x20 | 0x80 | 0x10000000;
// Ids come from form files: a longer digit run is text, not a number, and
// never blocks one.
constexpr size_t kMaxIdDigits = 9;

// Plain range test instead of isdigit, so neither the locale nor a byte above 127 in an id can
// change the answer.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool SameText(const char* a, const char* b)
{
    // Ignores case. A null on either side is a mismatch, even null against null, so callers may
    // pass names without checking them first.
    return a && b && cy_stricmp(a, b) == 0;
}

// "Div00.Button01" gives two parts. Empty parts are kept: "Div00." gives "Div00" and "", and an
// empty or null path gives one empty part, so the result holds at least one entry.
std::vector<std::string> SplitPath(const Cy_XString& path)
{
    std::vector<std::string> parts;
    const std::string text = path.GetString() ? path.GetString() : "";
    size_t start = 0;
    // The <= lets a start that lies just past a final dot run once more and yield the empty last
    // part; substr accepts a position equal to the size.
    while (start <= text.size()) {
        const size_t dot = text.find('.', start);
        parts.push_back(text.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos)
            break;
        start = dot + 1;
    }
    return parts;
}

// A component whose canvas another component made for itself is an inner
// part: never listed, selected or named by the surface.
bool HasHostMarker(Cy_Object* object)
{
    auto* component = CyObjectAs<Cy_Component>(object);
    if (!component)
        return false;
    Cy_Object* owner = component->GetCreateObject();
    // The owner must be a component other than the object itself and not a form. What a form
    // creates, the surface included, therefore stays an ordinary listed object.
    return owner && owner != object && CyObjectAs<Cy_Component>(owner) && !CyObjectAs<Cy_FormBase>(owner);
}

// Non-client canvases and a component's own sub-controls (a form's step
// control) take no part in the walks.
bool IsSkippedCanvas(const Cy_Canvas* canvas)
{
    // A null canvas counts as skipped, so the walk may use the child freely after this test.
    return !canvas || canvas->IsNCChild() || (canvas->GetStatus() & CY_CANVAS_SUBWINDOW);
}

// The object a child canvas stands for in a walk over container; null for
// inner parts and for the container's own client canvas, whose children
// are the container's.
Cy_Object* EngineObjectOf(const Cy_Canvas* container, const Cy_Canvas* canvas)
{
    Cy_Object* object = canvas ? canvas->GetAttachedObject() : nullptr;
    if (!object || HasHostMarker(object) || object == container->GetAttachedObject())
        return nullptr;
    return object;
}

// The container's own client canvas: walked through as if its children
// were the container's.
bool IsClientOf(const Cy_Canvas* container, const Cy_Canvas* canvas)
{
    // The first half keeps two canvases that both have no attached object from matching as null
    // equals null.
    return canvas->GetAttachedObject() && canvas->GetAttachedObject() == container->GetAttachedObject();
}

// Calls visit (child canvas, object) for every object a walk over the
// container lists, in canvas order; client canvases are walked through.
template <class Visit>
void ForEachListed(Cy_Canvas* container, const Visit& visit)
{
    for (int i = 0; container && i < container->GetChildCount(); ++i) {
        Cy_Canvas* child = container->GetChildCanvas(i);
        if (IsSkippedCanvas(child))
            continue;
        // The client test must come before EngineObjectOf, which returns null for a client canvas
        // and would drop its children from the walk.
        if (IsClientOf(container, child))
            ForEachListed(child, visit);
        else if (Cy_Object* object = EngineObjectOf(container, child))
            visit(child, object);
    }
}

// Whether the walks stop at this object: its contents are not the form's.
bool IsClosedContainer(Cy_Object* object, Cy_Canvas* canvas)
{
    // Asked by GetAllObjectsList and GetAllVisualComponents. The recursive id walks do not ask it,
    // so their lists can reach deeper than the object lists.
    return Cy_PIDFormBaseWnd::STIsInheritedForm(object) || Cy_PIDFormBaseWnd::STIsCompositeComp(object) ||
           Cy_PIDFormBaseWnd::STIsDivUrl(object) || Cy_PIDFormBaseWnd::STIsInnerComp(canvas);
}

// The id rule's number: the smallest n >= 0 the sorted list does not hold.
int FirstFreeNumber(std::vector<long long>& taken)
{
    std::sort(taken.begin(), taken.end());
    // n is the last number of the unbroken run from 0; -1 means that 0 itself has not been seen
    // yet.
    long long n = -1;
    for (const long long value : taken) {
        // Duplicates are normal here: ids such as Button1 and Button01 both count as 1.
        if (value == n)
            continue;
        if (value != n + 1)
            break;
        n = value;
    }
    // The values come from at most nine digits, so n + 1 is at most 1000000000 and fits an int.
    return int(n + 1);
}

}  // namespace

// --- helpers over any object ---------------------------------------------------------------

Cy_Canvas* Cy_PIDFormBase::GetCanvas(Cy_Object* object)
{
    // The creator is asked before the component, so it decides for an object that answers to both
    // types. The canvas and CSS helpers below keep the same order. An object of neither type has
    // no canvas here.
    if (auto* creator = CyObjectAs<Cy_UserInstanceCreator>(object))
        return creator->GetComponentCanvas();
    if (auto* component = CyObjectAs<Cy_Component>(object))
        return component->GetComponentCanvas();
    return nullptr;
}

Cy_Canvas* Cy_PIDFormBase::STCreateComponentCanvas(Cy_Object* object, Cy_Canvas* parentCanvas, Cy_Component* surface)
{
    if (auto* creator = CyObjectAs<Cy_UserInstanceCreator>(object))
        return creator->CreateComponentCanvas(object, parentCanvas, surface);
    if (auto* component = CyObjectAs<Cy_Component>(object))
        return component->CreateComponentCanvas(object, parentCanvas, surface);
    return nullptr;
}

long Cy_PIDFormBase::STApplyCSSObject(Cy_Object* object, Cy_XString* text)
{
    // -1 is kept for a missing object; one that is neither a creator nor a component has nothing
    // to apply and returns 0.
    if (!object)
        return -1;
    if (auto* creator = CyObjectAs<Cy_UserInstanceCreator>(object))
        return creator->ApplyCSSObject(text);
    if (auto* component = CyObjectAs<Cy_Component>(object))
        return component->ApplyCSSObject(text);
    return 0;
}

long Cy_PIDFormBase::STSetParentComp(Cy_Object* object, Cy_Object* parent)
{
    if (object)
        object->SetParentObject(parent);
    return 0;
}

// The leading :: is needed: inside the class the plain name would find this method and call itself
// without end.
int Cy_PIDFormBase::IsVisibleObject(Cy_Object* object) { return ::IsVisibleObject(object); }

Cy_ClassObjectBase* Cy_PIDFormBase::FindClass(const Cy_XString& className)
{
    Cy_PlatformGlobal* global = GetPlatformGlobal();
    if (!global || className.IsEmpty())
        return nullptr;
    Cy_ClassObjectManager& registry = global->GetClassObjectManager();
    // The registry's own entry wins. Request runs just for a name that Find does not return, with
    // this form's type definition name beside it.
    if (Cy_ClassObjectBase* found = registry.Find(className.GetString()))
        return found;
    return registry.Request(className.GetString(), GetTypeDefinitionName().GetString(), 0);
}

int Cy_PIDFormBase::IsRefusedComposite(const char* name) const
{
    // An empty composite id refuses nothing; otherwise exactly one class name is refused, in
    // either case of letters.
    return !m_strCompositeCompID.IsEmpty() && SameText(m_strCompositeCompID.GetString(), name);
}

// The form that records a parent's children: a form itself, else the
// contents form the parent answers for.
Cy_FormBase* Cy_PIDFormBase::RecordingContainer(Cy_Object* parent)
{
    if (auto* form = CyObjectAs<Cy_FormBase>(parent))
        return form;
    return parent ? CyObjectAs<Cy_FormBase>(parent->GetReferenceForm()) : nullptr;
}

// --- creation --------------------------------------------------------------------------------

Cy_Object* Cy_PIDFormBase::CreateComponent(Cy_XString className, int x, int y, Cy_Object* parent)
{
    // Read-only is tested in the two drop entry points. The full overload, the XML methods and
    // CopyCreateComponent do not test it, so their callers decide.
    if (m_bReadOnly)
        return nullptr;
    // Starts as an empty rectangle at the point, so the size test below gives it the class's
    // default width and height.
    Cy_Rect rect(x, y, x, y);
    // During sub-editing a drop without a parent belongs to the sub-edited object, and the point
    // is shifted so that it counts from that object's corner.
    if (IsSubEdit() && !parent) {
        parent = m_pSubEditLayout->GetSubEditObject();
        const Cy_Rect root = GetRectRoot(parent, CYGETRECT_ROOT, CYGETSTEPRECT_OWN);
        rect.Offset(-root.left, -root.top);
    }
    if (rect.Width() < 10 && rect.Height() < 10)
        rect = Cy_Rect(rect.left, rect.top, rect.left + GetDefaultCompWidth(className),
                       rect.top + GetDefaultCompHeight(className));
    Cy_ClassObjectBase* classObject = FindClass(className);
    // Classes whose objects are not visible are refused here; those objects are made by
    // CreateInvisibleObject.
    if (!classObject || !::IsVisibleObject(classObject))
        return nullptr;
    const Cy_XString id = GetNextID(className, GetCanvas(parent));
    const Cy_Rect form = GetRect(this);
    // Positions are stored from the form's corner: with the form at (10, 10), a left and top of
    // (50, 40) become (40, 30). The size does not change.
    rect.Offset(-form.left, -form.top);
    return CreateComponent(className, id, rect.left, rect.top, rect.right, rect.bottom, parent, 1);
}

Cy_Object* Cy_PIDFormBase::CreateComponentAt(Cy_XString className, Cy_Point point)
{
    if (m_bReadOnly)
        return nullptr;
    Cy_ClassObjectBase* classObject = FindClass(className);
    if (!classObject || !::IsVisibleObject(classObject))
        return nullptr;
    // The drop has no extent, so the same point is passed as both corners.
    Cy_Object* container = InsertTargetAt(point, point);
    const Cy_Point origin = OriginOf(container);
    // The full overload takes a null parent to mean the surface, so the surface is never passed on
    // as a parent here.
    Cy_Object* parent = container == this ? nullptr : container;
    // Relative to the receiving container: a drop at (130, 70) into one whose origin is (100, 50)
    // gives left 30 and top 20.
    const int left = point.x - origin.x;
    const int top = point.y - origin.y;
    const Cy_XString id = GetNextID(className, GetCanvas(parent));
    return CreateComponent(className, id, left, top, left + GetDefaultCompWidth(className),
                           top + GetDefaultCompHeight(className), parent, 1);
}

// Works in a fixed order: instance, name, position, parent, entry in the container, canvas, then
// the report to the host. A null parent means the surface. Coordinates must already be relative to
// the container, and the id should come from GetNextID, since a used one is refused.
Cy_Object* Cy_PIDFormBase::CreateComponent(Cy_XString className, Cy_XString id, int left, int top, int right,
                                           int bottom, Cy_Object* parent, int notify)
{
    if (IsRefusedComposite(className.GetString()))
        return nullptr;
    // Held until the container files it: a new instance starts unheld.
    const Cy_ObjectPtr object(CreateComponentObject(className));
    if (!object)
        return nullptr;
    // Instances of a user instance creator skip this call; other objects get it before they have a
    // name or position.
    if (!CyObjectAs<Cy_UserInstanceCreator>(object.Get()))
        (void)object->RunOnCreate(this, nullptr, nullptr, 0);
    // The name must be set before AddChild, which files the object under GetName.
    object->SetName(id.GetString() ? id.GetString() : "");
    Cy_Rect rect(left, top, right, bottom);
    MakeRightWayRect(rect);
    MovePosition(object.Get(), rect);
    (void)SetInvalidateComp(object.Get(), 1);
    (void)STSetParentComp(object.Get(), parent ? parent : this);
    (void)STApplyCSSObject(object.Get(), nullptr);
    // A container that refuses the id (one in use) does not hold the
    // object: it goes again and nothing is reported.
    Cy_FormBase* container = parent ? RecordingContainer(parent) : this;
    if (container && container->AddChild(object->GetName(), object.Get()) < 0) {
        object->Destroy();
        object->SetParentObject(nullptr);
        return nullptr;
    }
    // The canvas comes only after the container has accepted the object, so a refusal leaves no
    // canvas to take down.
    Cy_Canvas* canvas = parent ? GetCanvas(parent) : GetComponentCanvas();
    (void)STCreateComponentCanvas(object.Get(), canvas, this);
    (void)object->RunOnCreated();
    // The null node tells the host that this object was not built from XML.
    if (notify)
        (void)OnCreatedComponent(object.Get(), nullptr);
    return object.Get();
}

// Sets no name, position or container entry itself: it takes the object as CreateComponentObject
// returns it and adds the canvas, the creation event and the report.
Cy_Object* Cy_PIDFormBase::CreateComponent(Cy_XmlNode* node, Cy_Object* parent, int notify)
{
    if (!node || IsRefusedComposite(node->GetName()))
        return nullptr;
    Cy_Object* object = CreateComponentObject(node, parent);
    if (!object)
        return nullptr;
    // Without a parent the canvas is requested with a null parent canvas, where the overload above
    // passes the surface's own.
    if (Cy_Canvas* canvas = STCreateComponentCanvas(object, parent ? GetCanvas(parent) : nullptr, this))
        (void)canvas->SetVisible(1, 1);
    (void)object->RunOnCreated();
    if (notify)
        (void)OnCreatedComponent(object, node);
    return object;
}

Cy_Object* Cy_PIDFormBase::CreateObjectByXML(Cy_Object* parent, Cy_XmlNode* node)
{
    if (!node || IsRefusedComposite(node->GetName()))
        return nullptr;
    // Notification is switched off in the inner call because the report follows here; passing 1
    // would tell the host twice about one object.
    Cy_Object* object = CreateComponent(node, parent, 0);
    if (object)
        (void)OnCreatedComponent(object, node);
    return object;
}

// The last part of the path stands for the new object and is not looked up. If the surface is
// called Form, "Form.Div00.Button01" loses its head, Div00 becomes the parent, and the node
// describes the object.
Cy_Object* Cy_PIDFormBase::CreateObjectByXML(Cy_XString path, Cy_XmlNode* node)
{
    if (!node || IsRefusedComposite(node->GetName()))
        return nullptr;
    std::vector<std::string> parts = SplitPath(path);
    if (!parts.empty() && NamesSurface(parts.front().c_str()))
        parts.erase(parts.begin());
    Cy_Object* parent = this;
    // Written as i + 1 < size because the list can be empty once the surface's name is removed,
    // and size - 1 would then wrap around. The parent stays the surface in that case.
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        parent = parent->GetChildObject(parts[i].c_str());
        if (!parent)
            return nullptr;
    }
    return CreateObjectByXML(parent, node);
}

Cy_Object* Cy_PIDFormBase::CreateInvisibleObject(Cy_XString className, Cy_XString id, Cy_XmlNode* node, int notify)
{
    // The base class takes the id first and the class second, the reverse of this method.
    Cy_Object* object = Cy_FormBase::CreateInvisibleObject(id, className);
    if (!object)
        return nullptr;
    (void)object->RunOnCreate(this, node, nullptr, 0);
    // The id argument is applied only when there is no node; with one, the name is left as
    // RunOnCreate set it from the node or the base class gave it.
    if (!node)
        object->SetName(id.GetString() ? id.GetString() : "");
    (void)object->RunOnCreated();
    if (notify)
        (void)OnCreatedInvObject(object, node);
    return object;
}

// Copies the property map only, not child objects. The host is told during CreateComponent, before
// the properties below are transferred.
Cy_Object* Cy_PIDFormBase::CopyCreateComponent(Cy_Object* source, Cy_Object* parent)
{
    if (!source)
        return nullptr;
    if (!parent)
        parent = source->GetParentObject();
    // The source's name serves as the base: a copy of Button03 takes the lowest free Button number
    // among its siblings, not necessarily 04.
    const Cy_XString id = GetNextID(Cy_XString(source->GetName()), GetCanvas(parent));
    const Cy_Rect rect = GetRect(source);
    Cy_Object* copy = CreateComponent(Cy_XString(source->GetTypeName()), id, rect.left, rect.top, rect.right,
                                      rect.bottom, parent == this ? nullptr : parent, 1);
    if (!copy)
        return nullptr;
    for (int i = 0; i < source->GetObjPropMapCount(); ++i) {
        const _MAP_OBJPROP_INFO* info = source->GetObjPropInfo(i);
        if (!info || !info->item.name || (info->info.flags & kNotCopiedFlags))
            continue;
        const Cy_XString name(info->item.name);
        Cy_Variant value;
        // A property that cannot be read is skipped, and a failed write is ignored, so one bad
        // property does not stop the copy.
        if (source->GetProperty(name, value) == 0)
            (void)copy->SetProperty(name, value);
    }
    // The position's parts go one by one and an empty right or bottom
    // resets the rectangle on the way: the source's stands again.
    MovePosition(copy, rect);
    // The loop can carry the source's own id over with the other properties, so the fresh id is
    // set once more at the end.
    copy->SetName(id.GetString());
    return copy;
}

// --- naming and lookup ----------------------------------------------------------------------

Cy_XString Cy_PIDFormBase::GetNextID(Cy_XString baseID, Cy_Canvas* container)
{
    std::string prefix = baseID.GetString() ? baseID.GetString() : "";
    while (!prefix.empty() && IsDigit(prefix.back()))
        prefix.pop_back();
    // Without a container, or with one that has no container canvas, the id is checked against the
    // surface's own children.
    Cy_Canvas* walk = container ? container->ContainerCanvas() : nullptr;
    if (!walk)
        walk = GetComponentCanvas();
    Cy_XStrArray ids;
    // Not recursive: ids need to be unique among siblings only. On the surface itself the list
    // also holds the invisible objects, so those block a number too.
    GetAllObjectsID(walk, ids, 0);
    std::vector<long long> taken;
    for (int i = 0; i < ids.GetCount(); ++i) {
        const char* id = ids.GetAt(i).GetString();
        const size_t length = id ? std::strlen(id) : 0;
        // An id counts if it has the prefix, in either case, and one to nine characters after it.
        // The upper limit also keeps stoll below from overflowing.
        if (length <= prefix.size() || length - prefix.size() > kMaxIdDigits ||
            cy_strnicmp(id, prefix.c_str(), int(prefix.size())) != 0)
            continue;
        if (std::all_of(id + prefix.size(), id + length, IsDigit))
            taken.push_back(std::stoll(id + prefix.size()));
    }
    char number[16];
    // At least two digits: 7 becomes 07, while 100 stays 100.
    std::snprintf(number, sizeof number, "%02d", FirstFreeNumber(taken));
    return Cy_XString((prefix + number).c_str());
}

// Lets a path begin with the surface's name. The current name matches at once; a former name
// matches only while no child bears it, so a child that has taken an old form name can still be
// reached.
bool Cy_PIDFormBase::NamesSurface(const char* head)
{
    if (!head || !*head)
        return false;
    if (SameText(head, GetName()))
        return true;
    for (const std::string& former : m_formerNames)
        if (SameText(head, former.c_str()))
            return GetChildObject(head) == nullptr;
    return false;
}

void Cy_PIDFormBase::SetName(const char* name)
{
    const char* now = GetName();
    // A first name, or a change of letter case alone, leaves nothing to remember.
    if (now && *now && !SameText(now, name)) {
        const std::string given(now);
        // The old name is removed before it is appended, so repeated renaming back and forth does
        // not make the list grow.
        std::erase_if(m_formerNames,
                      [&given](const std::string& former) { return SameText(former.c_str(), given.c_str()); });
        m_formerNames.push_back(given);
    }
    Cy_FormBase::SetName(name);
}

Cy_Object* Cy_PIDFormBase::GetObjectByIDList(Cy_XString path)
{
    std::vector<std::string> parts = SplitPath(path);
    if (!parts.empty() && NamesSurface(parts.front().c_str()))
        parts.erase(parts.begin());
    // A path that names only the surface leaves no parts and gives null, not the surface.
    // DeleteObject relies on this and does nothing for such a path.
    Cy_Object* at = parts.empty() ? nullptr : this;
    for (const std::string& part : parts) {
        at = at->GetChildObject(part.c_str());
        if (!at)
            return nullptr;
    }
    return at;
}

void Cy_PIDFormBase::AppendInvisibleIDs(Cy_Canvas* container, Cy_XStrArray& out)
{
    // Invisible objects have no canvas and belong to the surface, so they are added only when the
    // walk's container is the surface's. Walks into nested containers do not repeat them.
    if (!container || !IsPIDFormBase(container->GetAttachedObject()))
        return;
    for (int i = 0; i < GetInvisibleObjectCount(); ++i)
        if (Cy_Object* object = GetInvisibleObject(i))
            (void)out.Add(Cy_XString(object->GetName()));
}

void Cy_PIDFormBase::GetAllObjectsID(Cy_Canvas* container, Cy_XStrArray& out, int recursive)
{
    ForEachListed(container, [&](Cy_Canvas* child, Cy_Object* object) {
        // Children are added before their container, the opposite of GetAllObjectsIDList, which
        // lists the container first.
        if (recursive && child->ContainerCanvas())
            GetAllObjectsID(child, out, 1);
        (void)out.Add(Cy_XString(object->GetName()));
    });
    AppendInvisibleIDs(container, out);
}

void Cy_PIDFormBase::GetAllObjectsIDList(Cy_Canvas* container, Cy_XStrArray& out, Cy_XString prefix, int recursive)
{
    ForEachListed(container, [&](Cy_Canvas* child, Cy_Object* object) {
        const std::string name = object->GetName() ? object->GetName() : "";
        // An empty prefix gives the bare name, otherwise "Div00" and "Button01" give
        // "Div00.Button01". The joined temporary lives to the end of the statement, long enough
        // for the constructor to read it.
        const Cy_XString path(prefix.IsEmpty() ? name.c_str() : (std::string(prefix.GetString()) + "." + name).c_str());
        (void)out.Add(path);
        if (recursive && child->ContainerCanvas())
            GetAllObjectsIDList(child, out, path, 1);
    });
    AppendInvisibleIDs(container, out);
}

void Cy_PIDFormBase::GetAllObjectsList(Cy_Canvas* container, Cy_ObjectArray& out)
{
    ForEachListed(container, [&](Cy_Canvas* child, Cy_Object* object) {
        (void)out.Add(object);
        // A closed container is itself listed, but its contents are not.
        if (child->ContainerCanvas() && !IsClosedContainer(object, child))
            GetAllObjectsList(child, out);
    });
    if (container && IsPIDFormBase(container->GetAttachedObject()))
        for (int i = 0; i < GetInvisibleObjectCount(); ++i)
            if (Cy_Object* object = GetInvisibleObject(i))
                (void)out.Add(object);
}

void Cy_PIDFormBase::GetAllVisualComponents(Cy_Canvas* container, Cy_PVOIDArray& out)
{
    ForEachListed(container, [&](Cy_Canvas* child, Cy_Object* object) {
        // Returns from the visitor only, so the walk goes on with the next sibling. An inherited
        // form is left out completely here, while GetAllObjectsList includes it; invisible objects
        // are left out as well.
        if (Cy_PIDFormBaseWnd::STIsInheritedForm(object))
            return;
        (void)out.Add(object);
        if (child->ContainerCanvas() && !IsClosedContainer(object, child))
            GetAllVisualComponents(child, out);
    });
}

// --- deletion and reload ----------------------------------------------------------------------

// Takes one object out of its container: canvas, teardown, parent and
// the container's list, in that order, so that nothing the teardown reads
// is gone before it.
void Cy_PIDFormBase::RemoveObject(Cy_Object* object, Cy_Object* container)
{
    // Keeps the object alive to the end of the method, since the container may drop its reference
    // in DeleteChild. The container must not be null; both callers check that.
    const Cy_ObjectPtr held(object);
    // Timer 1 borrows the component it would edit.
    if (m_pPendingInplaceEdit == object)
        StopInplaceTimer();
    if (Cy_Canvas* containerCanvas = GetCanvas(container); containerCanvas && GetCanvas(object))
        containerCanvas->DelChildCanvas(GetCanvas(object));
    // Runs while the parent link and the container's entry still stand, so teardown code can read
    // them.
    object->Destroy();
    object->SetParentObject(nullptr);
    // A form files children in its own lists, which only its own
    // DeleteChild empties.
    if (auto* form = CyObjectAs<Cy_FormBase>(container))
        (void)form->DeleteChild(object);
    else
        (void)container->DeleteChild(static_cast<const Cy_Object*>(object));
    // A component other than the surface lays out its remaining children again after the loss.
    if (container != this)
        if (auto* component = CyObjectAs<Cy_Component>(container))
            (void)component->RecalcLayout(4);
}

// Returns 0 on every path, so the result does not tell whether anything was deleted.
int Cy_PIDFormBase::DeleteComponent()
{
    Cy_Tracker* first = GetTracker(0);
    // Nothing happens while the invisible-object layout has the focus, when the form layout lacks
    // it, in read-only mode, without a selection, or when the form itself is what is selected.
    if (IsFocusInvLayout() || !IsFocusFormLayout() || m_bReadOnly || !first ||
        first->GetTrackerType() == CYTRCK_FORM)
        return 0;
    // The objects are collected and held first, because clearing marks below changes the tracker
    // list this loop reads.
    std::vector<Cy_ObjectPtr> doomed;
    for (int i = 0; i < GetTrackerCount(); ++i) {
        Cy_Object* component = GetTracker(i)->GetComponent();
        // An object inside another selected one is left out, as it goes with its ancestor. Tab
        // pages and objects without a parent are not deleted this way.
        if (component && component->GetParentObject() && !IsTabPage(component) &&
            !component->IsInstanceOf("Tabpage") && !HasSelectedAncestor(component))
            doomed.emplace_back(component);
    }
    int deleted = 0;
    for (const Cy_ObjectPtr& component : doomed) {
        Cy_Object* parent = component->GetParentObject();
        Cy_Object* container = CyObjectAs<Cy_Component>(parent) ? parent : nullptr;
        // The host can veto with -1, and that object keeps its marks and its place. DeleteObject
        // does not look at this result.
        if (!container || OnDeletedComponent(component.Get()) == -1)
            continue;
        if (Cy_Tracker* tracker = FindTracker(component.Get())) {
            // The area must be read while the tracker still exists; after ClearTracker there is no
            // mark left to measure.
            const Cy_Rect area = tracker->GetInvalidateRect();
            InvalidateFormRect(&area);
        }
        // The marks go first: nothing may reach the object once it is torn
        // down.
        while (FindTracker(component.Get()))
            (void)ClearTracker(FindTracker(component.Get()));
        RemoveObject(component.Get(), container);
        ++deleted;
    }
    // When every object was vetoed or skipped, the selection stays and no undo point is set.
    // Otherwise the whole batch gets one: three selected with one vetoed means two deletions and a
    // single undo step.
    if (!deleted)
        return 0;
    SelectContainerOrForm();
    (void)OnUpdateSelection();
    (void)OnUndoPoint();
    return 0;
}

void Cy_PIDFormBase::DeleteObject(Cy_XString path)
{
    Cy_Object* object = GetObjectByIDList(path);
    Cy_Object* container = object ? ::GetSuperObject(object->GetParentObject()) : nullptr;
    if (!container)
        return;
    // Held across the host's callback and the clearing of marks, both of which run before
    // RemoveObject takes its own hold.
    const Cy_ObjectPtr held(object);
    (void)OnDeletedComponent(object);
    // Looks the object up again on each pass until no mark points to it.
    while (Cy_Tracker* tracker = FindTracker(object))
        (void)ClearTracker(tracker);
    // Unlike DeleteComponent, this sets no undo point.
    RemoveObject(object, container);
    ResetSelectionToForm();
}

void Cy_PIDFormBase::ResetSelectionToForm()
{
    m_trackerList = Cy_ObjectArray();
    NoteTrackerListEmpty();
    // Cleared with the list, so a drag in progress cannot go on with a tracker that was just
    // dropped.
    m_pPressedTracker = nullptr;
    InvalidateForm();
    (void)AddTracker(CYTRCK_FORM, m_pGridLayout.Get(), nullptr, 0);
    (void)OnUpdateSelection();
}

void Cy_PIDFormBase::ReloadObjectByXML(Cy_XString path, Cy_XmlNode*)
{
    Cy_Object* object = GetObjectByIDList(path);
    // A path that leads nowhere, to an invisible object or to one without a parent leaves the
    // selection as it is.
    if (object && IsVisibleObject(object) && object->GetParentObject())
        ResetSelectionToForm();
}

// --- queries -----------------------------------------------------------------------------------

int Cy_PIDFormBase::CanInsertInto(Cy_Object* object)
{
    // Accepts forms nested in the surface, but not a surface itself, nor a form whose contents
    // were loaded from a URL.
    return object && CyObjectAs<Cy_FormBase>(object) && !IsPIDFormBase(object) && !object->IsUrlLoaded() ? 1 : 0;
}

int Cy_PIDFormBase::GetDatasetBindType(Cy_Object* object)
{
    if (!object)
        return 0;
    // The result is 8 plus 1 if a row of type 106 exists and 2 if one of type 107 does: 8, 9, 10
    // or 11. Several rows of one type count once. 0 means no object.
    int type = 8, dataset = 0, inner = 0;
    for (int i = 0; i < object->GetObjPropMapCount(); ++i)
        if (const _MAP_OBJPROP_INFO* info = object->GetObjPropInfo(i)) {
            // The rows' edit types, as the property grid reads them.
            dataset |= info->info.typeCode == 106;
            inner |= info->info.typeCode == 107;
        }
    return type + (dataset ? 1 : 0) + (inner ? 2 : 0);
}

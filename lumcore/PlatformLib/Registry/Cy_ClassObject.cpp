// The platform library's class object: its copying, variables, instance
// making and the reports it sends to the platform global of its registry.
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"

#include "lumbase/error/Cy_ErrorAgent.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppState.h"
#include "lumcore/PlatformLib/AppServices/Cy_ClassLookup.h"
#include "lumcore/PlatformLib/AppServices/Cy_ErrorReporter.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumcore/PlatformLib/Registry/Cy_TypeDefinitionContext.h"
#include "lumcore/PlatformLib/Util/Cy_UrlHlp.h"
#include "lumcore/PlatformLib/Registry/Cy_GlobalVariableContext.h"
#include "lumcore/PlatformLib/Registry/Cy_ContextObject.h"
#include "lumcore/PlatformLib/Registry/Cy_TypeDefinitionContext.h"
#include "lumcore/PlatformLib/Registry/Cy_UserClassCreator.h"
#include "lumcore/PlatformLib/Registry/Cy_UserInstanceCreator.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"

CY_IMPLEMENT_TYPE(Cy_ClassObject, Cy_ClassObjectBase, "ClassObject")

#include <libxml/tree.h>

#include <atomic>
#include <cstring>
#include <strings.h>
#include <utility>

namespace {

constexpr const char* kUnit = "Cy_ClassObject";

// Only the pointer is kept, so the record must outlive its use here. Null means that no text is
// converted.
std::atomic<const Cy_ClassObject::VersionedTextClass*> g_versionedText{nullptr};

// Matches elements only and ignores case, so "layout" and "Layout" are the same tag; a null node
// matches nothing.
bool NameIs(const xmlNode* node, const char* name)
{
    return node && node->type == XML_ELEMENT_NODE && node->name &&
           strcasecmp(reinterpret_cast<const char*>(node->name), name) == 0;
}

// Returns node itself when it is already an element, so a loop has to pass child->next to move on.
// Text and comments between the tags are skipped.
xmlNode* NextElement(xmlNode* node)
{
    while (node && node->type != XML_ELEMENT_NODE)
        node = node->next;
    return node;
}

xmlNode* FirstChildElement(xmlNode* node) { return node ? NextElement(node->children) : nullptr; }

// Looks at direct children only, in document order. A null node gives null, which lets calls be
// nested without a check in between.
xmlNode* FirstChildNamed(xmlNode* node, const char* name)
{
    for (xmlNode* child = FirstChildElement(node); child; child = NextElement(child->next))
        if (NameIs(child, name))
            return child;
    return nullptr;
}

// A layout without a name, with an empty one or named "default" is the one
// the form shows first.
bool IsDefaultLayout(const xmlNode* node)
{
    if (!NameIs(node, "Layout"))
        return false;
    const char* name = Cy_XmlNode(const_cast<xmlNode*>(node)).GetAttrStr("name");
    return !name || !*name || strcasecmp(name, "default") == 0;
}

// The default layout, the last Extern and the last Script among a
// container's children.
struct FormSections {
    // The three nodes are borrowed from the document's tree and live no longer than it does.
    xmlNode* layout = nullptr;
    xmlNode* externNode = nullptr;
    xmlNode* script = nullptr;
};

// The first default layout is kept, while a later Extern or Script replaces an earlier one.
// Results add up over several calls: a second scan with layoutsOnly can fill in a missing layout
// without touching the Extern and Script already found.
void ScanSections(xmlNode* container, FormSections& found, bool layoutsOnly)
{
    for (xmlNode* child = FirstChildElement(container); child; child = NextElement(child->next)) {
        if (!found.layout && IsDefaultLayout(child))
            found.layout = child;
        else if (!layoutsOnly && NameIs(child, "Extern"))
            found.externNode = child;
        else if (!layoutsOnly && NameIs(child, "Script"))
            found.script = child;
    }
}

Cy_XString Trimmed(const char* text)
{
    Cy_XString value(text ? text : "");
    value.TrimLeft();
    value.TrimRight();
    return value;
}

// A checked downcast: null for a null pointer or for a class object of another type. It takes no
// ownership.
Cy_ClassObject* AsPlatformClass(Cy_ClassObjectBase* classObject)
{
    return classObject && classObject->IsInstanceOf(Cy_ClassObject::_TypeCode())
               ? static_cast<Cy_ClassObject*>(classObject)
               : nullptr;
}

// The registered class of a name, else the one the registry resolves.
Cy_ClassObjectBase* LookUpClass(Cy_PlatformGlobal* global, const char* name)
{
    Cy_ClassLookup* lookup = Cy_ClassLookupOf(global);
    if (!lookup)
        return nullptr;
    Cy_ClassObjectManager& classes = lookup->GetClassObjectManager();
    if (Cy_ClassObjectBase* found = classes.Find(name))
        return found;
    return classes.Request(name, "", 0);
}

// Build progress is kept per thread, so builds on different threads neither count nor stop one
// another. CySetBuildObserver resets the count and the stop flag.
thread_local Cy_BuildObserver* t_buildObserver = nullptr;
thread_local int t_componentsBuilt = 0;
thread_local bool t_buildStopped = false;

// One more component made; false once the observer stopped the build.
bool NoteComponentBuilt()
{
    // Once set, the flag refuses each further component until CySetBuildObserver clears it, which
    // lets the nested builds unwind.
    if (t_buildStopped)
        return false;
    // Without an observer nothing is counted. With one, the count goes up each time, but the
    // observer is asked only at multiples of kCyBuildProgressStep.
    if (!t_buildObserver || ++t_componentsBuilt % kCyBuildProgressStep != 0)
        return true;
    // Not asked again from inside its own answer.
    Cy_BuildObserver* observer = std::exchange(t_buildObserver, nullptr);
    // While the observer answers, t_buildObserver is null, so components built inside the call are
    // not counted and do not report.
    t_buildStopped = !observer->ComponentsBuilt(t_componentsBuilt);
    t_buildObserver = observer;
    return !t_buildStopped;
}

// Forms being made inside one another on this thread, written inline or
// loaded into a Div: the depth kCyMaxFormNesting bounds. A Div that loads
// its contents is made once more from the loaded definition while it is
// being made; it counts once.
thread_local int t_formNesting = 0;
// Compared by address in FormNesting::Counts and not used to reach the form.
thread_local const Cy_Object* t_innermostForm = nullptr;

// Holds one nesting level for the lifetime of a local variable, so each return path gives the
// level back. A null form changes nothing. Objects must end in the reverse order of their making,
// since each restores the form that was innermost before it.
class FormNesting {
public:
    explicit FormNesting(const Cy_Object* form) : m_form(form), m_outer(t_innermostForm)
    {
        if (m_form) {
            ++t_formNesting;
            t_innermostForm = m_form;
        }
    }
    ~FormNesting()
    {
        if (m_form) {
            --t_formNesting;
            t_innermostForm = m_outer;
        }
    }
    // A copy would give back the same level twice.
    FormNesting(const FormNesting&) = delete;
    FormNesting& operator=(const FormNesting&) = delete;

    // A form made again inside its own making adds no level.
    static bool Counts(const Cy_Object* form) { return form && form != t_innermostForm; }

private:
    const Cy_Object* m_form;
    const Cy_Object* m_outer;
};

// What a refused form tells the application beside its element's name.
constexpr char kTooDeep[] = "forms nest at most 256 deep";
// The cap is spelled out in the message, so changing the constant alone stops the compilation
// here.
static_assert(kCyMaxFormNesting == 256, "kTooDeep names the cap");

}  // namespace

Cy_ClassObject::Cy_ClassObject() = default;

Cy_ClassObject::~Cy_ClassObject()
{
    Cy_ClassObject::ClearData();
}

const char* Cy_ClassObject::GetTypeName() const
{
    return _TypeName();
}

// The base part is copied from whatever object is given, the fields below only from another
// Cy_ClassObject. The copy is shallow: source and copy share the member class objects and the
// definition document.
void Cy_ClassObject::FromObject(const Cy_Object* other)
{
    if (!other || other == this)
        return;
    Cy_ClassObjectBase::FromObject(other);
    if (!other->IsInstanceOf(Cy_ClassObject::_TypeCode()))
        return;
    const auto* source = static_cast<const Cy_ClassObject*>(other);
    m_manager = source->m_manager;
    m_componentType = source->m_componentType;
    m_moduleAgent = source->m_moduleAgent;
    // A raw pointer into the document's tree, which is why the document is copied along with it.
    m_definitionNode = source->m_definitionNode;
    m_definitionDocument = source->m_definitionDocument;
    m_variables = source->m_variables;
    m_url = source->m_url;
    m_version = source->m_version;
    m_memberClasses = source->m_memberClasses;
    m_scriptNode = source->m_scriptNode;
    m_externNode = source->m_externNode;
}

// A class object given as the value is also registered with the manager under the variable's name.
// The result of that is ignored, and the variable is set either way.
int32_t Cy_ClassObject::SetVariable(const Cy_XString& name, const Cy_Variant& value)
{
    Cy_Object* object = value.ToObject();
    if (object && m_manager && object->IsInstanceOf(Cy_ClassObject::_TypeCode()))
        (void)m_manager->AddClassObject(name.GetString(), static_cast<Cy_ClassObjectBase*>(object));
    if (Cy_Variable* variable = m_variables.Lookup(name.GetString())) {
        // The variable's own attribute flags are read before the assignment and set again after
        // it, so a new value cannot change them.
        const uint8_t flags = variable->value.GetVarAttrib();
        variable->value = value;
        variable->value.SetVarAttrib(flags);
        return 0;
    }
    // Names that were not added through m_variables are left to the base class.
    return Cy_ClassObjectBase::SetVariable(name, value);
}

int32_t Cy_ClassObject::AddVariable(const Cy_XString& name, const Cy_Variant& value, int flags)
{
    const int index = m_variables.Add(name.GetString(), value);
    if (index < 0)
        return -1;
    // The flags are cut to their low 8 bits: 0x101 is stored as 0x01.
    m_variables.GetAt(index)->value.SetVarAttrib(static_cast<uint8_t>(flags));
    return 0;
}

// Returns the class already registered under the name, or else registers a new creator for it.
// Null means there is no manager, no name, or the registration was refused.
Cy_ClassObjectBase* Cy_ClassObject::CreateUserClassObject(const char* name)
{
    if (!m_manager || !name)
        return nullptr;
    if (Cy_ClassObjectBase* known = m_manager->Find(name))
        return known;
    Cy_ObjectPtrT<Cy_UserClassCreator> creator(new Cy_UserClassCreator(name));
    creator->SetOwningManager(m_manager);
    if (!m_manager->AddClassObject(creator->GetClassName(), creator.Get()))
        return nullptr;
    // The local pointer lets go on return, so the caller's raw pointer relies on the manager's
    // entry to stay alive.
    return creator.Get();
}

// The caller takes over the new object; the callers here put it into a Cy_ObjectPtrT at once. What
// the clone shares with this object is decided by FromObject.
Cy_ClassObjectBase* Cy_ClassObject::GetCloneObj()
{
    Cy_ClassObject* clone = new Cy_ClassObject;
    if (clone)
        clone->FromObject(this);
    return clone;
}

void Cy_ClassObject::ClearData()
{
    // The node pointers lead into this document's tree, so they are dropped together with it.
    // Manager, component type, URL and version are not touched here.
    m_definitionDocument.Release();
    m_definitionNode = nullptr;
    m_memberClasses.clear();
    m_scriptNode = nullptr;
    m_externNode = nullptr;
    m_variables.Release();
    Cy_ClassObjectBase::ClearData();
}

// Nothing is stored: GetPlatformGlobal takes the global from the manager's owner.
void Cy_ClassObject::SetPlatformObject(const Cy_Object*) {}

Cy_Object* Cy_ClassObject::CreateInstanceObject() const
{
    // A class without a module agent gives null without a report. Further down, a component type
    // that is neither composite nor user form gives null with one.
    if (!m_moduleAgent)
        return nullptr;
    Cy_UserInstanceCreator* instance = nullptr;
    if (m_componentType == CY_COMPTYPE_COMPOSITE)
        instance = new Cy_CompositeInstanceCreator;
    else if (m_componentType == CY_COMPTYPE_USERFORM)
        instance = new Cy_UserFormInstanceCreator;
    if (instance) {
        // The instance is given its class here, and the caller owns the returned object.
        instance->SetClassObjectBase(this);
        return instance;
    }
    Report(CY_ERR_CLASS_INSTANCE, 1665, GetClassName());
    return nullptr;
}

// The form an instance stands on, built from the base class:
//   - a composite component wraps a form built from its definition (the
//     base class read it): the form stands where the instance stands, keeps
//     the rectangle it was built at and takes its layouts from the
//     instance's size;
//   - a form whose definition inherits a user form (its "inheritanceid")
//     stands on a form built from that user form's definition, whose class
//     object becomes the user form's: what that form holds is the base
//     form's, which the designer keeps from edits.
void Cy_ClassObject::BuildSuperForm(Cy_ClassObject& base, Cy_Object* instance, Cy_Object* parent)
{
    const bool composite = m_componentType == CY_COMPTYPE_COMPOSITE;
    Cy_ClassObject* maker = composite ? &base : nullptr;
    // A user form's definition sits one level further down: Build makes a clone of the Form class
    // that carries the definition the base of the user form's class. The maker is therefore the
    // base of the base.
    if (!composite && base.GetComponentType() == CY_COMPTYPE_USERFORM)
        maker = AsPlatformClass(base.GetBaseClassObject());
    if (!maker)
        return;
    // The form is made without parent or frame and gets its parent only after loading. If it
    // fails, CreateFormInstance has sent its report, and the instance goes on without a super
    // object.
    Cy_ObjectPtrT<Cy_FormBase> form = maker->CreateFormInstance(nullptr, GetPlatformGlobal(), nullptr);
    if (!form)
        return;
    form->SetParentObject(parent);
    if (composite) {
        const Cy_Position* position = form->GetPositionValue();
        // Reads the rectangle before anything else can move the form; without a position an empty
        // rectangle is used.
        form->SetCompositeInstance(position ? position->GetRect() : Cy_Rect());
        form->SetLayoutStyleLinked(3);
    } else {
        form->SetClassObjectBase(&base);
    }
    instance->SetSuperObject(form.Get());
    instance->SetParentObject(parent);
}

// Fills an instance in a fixed order: class, super form, attributes from the definition, members
// by recursion, then the layouts of a form. The last argument is handed down unchanged and becomes
// the base object of each member class. The result is -1 for a null instance, a form past the cap
// or a stopped build.
int32_t Cy_ClassObject::CreateComponentInstance(Cy_Object* instance, Cy_Object* parent, Cy_Object*, Cy_Object* fourth)
{
    if (!instance)
        return -1;
    // A form one level past the cap is not made: its element (and all it
    // holds) is lost, and the application is told so.
    const bool isForm = instance->IsInstanceOf("FormBase");
    const bool counts = isForm && FormNesting::Counts(instance);
    // The count holds the forms already open: the 256th form comes in at 255 and is made, the
    // 257th finds 256 and is refused.
    if (counts && t_formNesting >= kCyMaxFormNesting) {
        if (Cy_ErrorReporter* errors = Cy_ErrorReporterOf(GetPlatformGlobal())) {
            const char* element = m_definitionNode && m_definitionNode->type == XML_ELEMENT_NODE
                                      ? reinterpret_cast<const char*>(m_definitionNode->name)
                                      : "Form";
            const Cy_FmtArg args[] = {element, kTooDeep};
            errors->OnSystemError(1, int32_t(CY_ERR_TAG_NOT_LOADED), parent, kUnit, __LINE__, args);
        }
        return -1;
    }
    // Lives until the function returns, so the super form and the members built below count as
    // nested in this form.
    const FormNesting nesting(counts ? instance : nullptr);
    instance->SetClassObjectBase(this);
    // An instance that is made again keeps the super form it already has.
    if (!instance->GetSuperObject())
        if (Cy_ClassObject* base = AsPlatformClass(GetBaseClassObject()))
            BuildSuperForm(*base, instance, parent);
    if (m_definitionNode) {
        Cy_XmlNode node(m_definitionNode);
        if (instance->IsInstanceOf("Component")) {
            const char* text = node.GetAttrStr("text");
            const char* className = GetClassName();
            const char* element = m_definitionNode->type == XML_ELEMENT_NODE
                                      ? reinterpret_cast<const char*>(m_definitionNode->name)
                                      : nullptr;
            // Only an existing text attribute is converted. The result goes back into the node
            // before RunOnCreate, because that call is given the same node.
            if (text) {
                if (TextByVersionFn convert = FindTextByVersion(element, className)) {
                    Cy_XString value(text);
                    Cy_XString version;
                    // The version comes from the class of the parent form; under another kind of
                    // parent it stays empty.
                    if (parent && parent->IsInstanceOf("FormBase"))
                        if (const Cy_ClassObject* form = AsPlatformClass(
                                const_cast<Cy_ClassObjectBase*>(parent->GetClassObjectBase())))
                            version = form->GetVersion();
                    const Cy_XString converted = convert(value, version);
                    (void)node.SetAttrStr("text", converted.GetString() ? converted.GetString() : "");
                }
            }
            (void)instance->RunOnCreate(parent, &node, nullptr, 0);
            // A component whose contents came from a URL gets no members from this definition,
            // unless it is the very object passed as the last argument.
            if (instance->IsUrlLoaded() && instance != fourth)
                return 0;
        } else {
            (void)instance->LoadObject(parent, node);
        }
    }
    for (const Cy_ObjectPtrT<Cy_ClassObject>& member : m_memberClasses) {
        // Set on the member class before its instance is made, and again on each build, since the
        // member classes outlast a single instance.
        member->SetBaseObject(fourth);
        Cy_ObjectPtr child(member->CreateInstanceObject());
        if (!child)
            continue;
        // A failed member is dropped and its siblings are still built. The stop flag tells this
        // case from a stopped build, which has to end at each level with -1.
        if (member->CreateComponentInstance(child.Get(), instance, child.Get(), fourth) < 0) {
            if (t_buildStopped)
                return -1;
            continue;
        }
        // The child is attached only after its own members exist. Under an instance that is not a
        // form, the child just gets that instance as its parent.
        if (isForm)
            (void)instance->AddChild(child->GetName(), child.Get());
        if (!NoteComponentBuilt())
            return -1;
    }
    // A form reads the layouts of its definition once its components exist.
    if (isForm && m_definitionNode) {
        // The definition node may be the FDL root, with the Form one level below, or the element
        // itself. An FDL root without a Form leaves a null node and no layouts are read.
        Cy_XmlNode formElement(NameIs(m_definitionNode, "FDL") ? FirstChildNamed(m_definitionNode, "Form")
                                                               : m_definitionNode);
        if (!formElement.IsNull())
            return static_cast<Cy_FormBase*>(instance)->ParseDefinitionLayouts(formElement);
    }
    return 0;
}

void Cy_ClassObject::SetVersionedTextClass(const VersionedTextClass* versioned)
{
    g_versionedText.store(versioned);
}

Cy_ClassObject::TextByVersionFn Cy_ClassObject::FindTextByVersion(const char* elementName, const char* className)
{
    // Loaded once, so the checks and the returned function belong to the same record even if
    // another one is installed meanwhile.
    const VersionedTextClass* versioned = g_versionedText.load();
    if (!versioned || !versioned->className || !versioned->convert)
        return nullptr;
    // The element name is compared without regard to case, the class name exactly.
    const bool named = (elementName && strcasecmp(elementName, versioned->className) == 0) ||
                       (className && std::strcmp(className, versioned->className) == 0);
    return named ? versioned->convert : nullptr;
}

// Gives null for an index out of range. The pointer is borrowed and ends with the member list.
Cy_ClassObject* Cy_ClassObject::GetMemberClass(int index) const
{
    return index >= 0 && index < int(m_memberClasses.size()) ? m_memberClasses[size_t(index)].Get() : nullptr;
}

namespace {

// One clone per element of a layout, in order; an element whose own
// children hold a Layout gets the members of that layout in turn.
void BuildMemberClasses(std::vector<Cy_ObjectPtrT<Cy_ClassObject>>& members, xmlNode* first,
                        Cy_PlatformGlobal* global, int depth)
{
    // Definitions come from servers: a nesting this deep is no layout. The
    // cap guards the stack; the components beyond it are lost, and the
    // application is told so (the Form element could not be loaded).
    if (depth > kCyMaxFormNesting) {
        // Depth 0 is the outermost layout, so depth 256 is still built and 257 is refused. The
        // report is sent only when there is an element to lose; an empty layout at that depth
        // passes silently.
        if (Cy_ErrorReporter* errors = NextElement(first) ? Cy_ErrorReporterOf(global) : nullptr) {
            const Cy_FmtArg args[] = {"Form", kTooDeep};
            errors->OnSystemError(1, int32_t(CY_ERR_TAG_NOT_LOADED), nullptr, kUnit, __LINE__, args);
        }
        return;
    }
    for (xmlNode* element = NextElement(first); element; element = NextElement(element->next)) {
        const char* name = element->name ? reinterpret_cast<const char*>(element->name) : "";
        if (!*name)
            continue;
        // An element whose class is not found is skipped with all it contains, and the ones after
        // it are still read.
        Cy_ClassObjectBase* found = LookUpClass(global, name);
        if (!found)
            continue;
        // Each element gets a clone, because its definition node is stored in the class object and
        // must not change the registered class.
        Cy_ObjectPtrT<Cy_ClassObjectBase> clone(found->GetCloneObj());
        Cy_ClassObject* member = AsPlatformClass(clone.Get());
        if (!member)
            continue;
        // Only the node is handed over here, not the document, so whoever reads the layout has to
        // keep the document alive as long as the members.
        member->SetDefinitionNode(element);
        members.emplace_back(member);
        if (xmlNode* layout = Cy_ClassObject::FindBuildLayout(element))
            if (xmlNode* inner = FirstChildElement(layout)) {
                // Collected apart and then moved in, which replaces members copied from the
                // registered class. A member without a filled layout keeps those.
                std::vector<Cy_ObjectPtrT<Cy_ClassObject>> nested;
                BuildMemberClasses(nested, inner, global, depth + 1);
                member->SetMemberClasses(std::move(nested));
            }
    }
}

}  // namespace

// Direct children are searched before those inside a Layouts element, so a default layout written
// directly under the element wins.
xmlNode* Cy_ClassObject::FindDefaultLayout(xmlNode* element)
{
    FormSections sections;
    ScanSections(element, sections, true);
    if (!sections.layout)
        ScanSections(FirstChildNamed(element, "Layouts"), sections, true);
    return sections.layout;
}

xmlNode* Cy_ClassObject::FindBuildLayout(xmlNode* element)
{
    // A container with named layouts only is built from the first of them,
    // as it always has been, wherever its layouts sit.
    xmlNode* layout = FindDefaultLayout(element);
    // With layouts named "wide" and "default" the second is taken, wherever it stands; with "wide"
    // and "tall" the first is.
    if (!layout)
        layout = FirstChildNamed(element, "Layout");
    if (!layout)
        layout = FirstChildNamed(FirstChildNamed(element, "Layouts"), "Layout");
    return layout;
}

void Cy_ClassObject::SetMemberClasses(std::vector<Cy_ObjectPtrT<Cy_ClassObject>> members)
{
    m_memberClasses = std::move(members);
}

// The depth is where this layout already stands in an outer nesting, so that the cap counts from
// the outermost one.
void Cy_ClassObject::ReadMemberClasses(_xmlNode* layout, Cy_PlatformGlobal* global, int depth)
{
    // Cleared before the check, so a null layout leaves an empty list rather than the old members.
    m_memberClasses.clear();
    if (layout)
        BuildMemberClasses(m_memberClasses, FirstChildElement(layout), global, depth);
}

// Loads the form definition behind a URL into a clone of the Form class and makes that clone the
// base class of this object. CreateComponentInstance later reaches the definition through this
// base.
int32_t Cy_ClassObject::Build(const Cy_XString& url, Cy_FormBase* form, const Cy_Service* service,
                              Cy_PlatformGlobal* global)
{
    Cy_ClassLookup* lookup = Cy_ClassLookupOf(global);
    Cy_ErrorReporter* errors = Cy_ErrorReporterOf(global);
    if (!lookup || !errors || !Cy_UrlHlp::IsFullUrl(url))
        return -1;
    // Keeps the parsed tree alive until LoadFormClassObject has stored it in the clone.
    Cy_XmlDocPtr document;
    if (Cy_ContextObject::GetXmlDocFromUrl(url, global, service, document, form) < 0)
        return -1;
    const Cy_FmtArg urlArg[] = {url};
    xmlNode* root = document ? document->GetRootNode() : nullptr;
    if (!root) {
        errors->OnSystemError(0, int32_t(0x80010010u), form, kUnit, 1731, urlArg);
        return -1;
    }
    Cy_ClassObjectManager& classes = lookup->GetClassObjectManager();
    Cy_ClassObjectBase* formClass = classes.Find("Form");
    if (!formClass)
        formClass = classes.Request("Form", "", 0);
    if (!formClass || !formClass->IsInstanceOf(Cy_ClassObject::_TypeCode())) {
        const Cy_FmtArg args[] = {"Form"};
        errors->OnSystemError(0, int32_t(CY_ERR_CLASS_NOT_FOUND), form, kUnit, 1741, args);
        return -1;
    }
    // The definition goes into a clone, so the Form class shared by other forms stays as it is.
    Cy_ObjectPtrT<Cy_ClassObjectBase> clone(formClass->GetCloneObj());
    auto* base = clone && clone->IsInstanceOf(Cy_ClassObject::_TypeCode()) ? static_cast<Cy_ClassObject*>(clone.Get())
                                                                              : nullptr;
    if (!base)
        return -1;
    // Set here because LoadFormClassObject leaves the node alone when the clone already carries a
    // document.
    base->SetDefinitionNode(root);
    (void)base->LoadFormClassObject(document.Get(), url, m_componentType, global);
    // The result of the load is not looked at: 0 means that the document was read and a base was
    // set, not that the base has members.
    SetBaseClassObject(base);
    return 0;
}

// Takes version, URL, inherited class, script, extern and members from a parsed definition.
// Nothing is changed when it is refused for a missing document, state or lookup, or because the
// application is closing.
int32_t Cy_ClassObject::LoadFormClassObject(Cy_XmlDoc* document, Cy_XString url, int componentType,
                                            Cy_PlatformGlobal* global)
{
    const Cy_AppState* state = Cy_AppStateOf(global);
    Cy_ClassLookup* lookup = Cy_ClassLookupOf(global);
    if (!document || !state || !lookup || state->IsClosing())
        return -1;
    // A document that is already held is kept, and with it the node that points into its tree.
    if (!GetDefinitionDocument()) {
        SetDefinitionDocument(document);
        m_definitionNode = document->GetRootNode();
    }
    xmlNode* root = document->GetRootNode();
    const char* version = root ? Cy_XmlNode(root).GetAttrStr("version") : nullptr;
    m_version = version ? version : "";
    m_url = url;
    // A definition without a Form still succeeds: version and URL are set, while sections and
    // members stay as they were.
    xmlNode* form = FirstChildNamed(root, "Form");
    if (!form)
        return 0;

    // Trimmed first, so an attribute of blanks counts as no inheritance. If the named class cannot
    // be resolved, the earlier base class stays.
    const Cy_XString inheritance = Trimmed(Cy_XmlNode(form).GetAttrStr("inheritanceid"));
    if (!inheritance.IsEmpty())
        if (Cy_ClassObjectBase* base = lookup->GetClassObjectManager().Request(inheritance.GetString(), "", 0))
            SetBaseClassObject(base);

    FormSections sections;
    ScanSections(form, sections, false);
    // Only a default layout counts here; there is no fallback to the first named one as in
    // FindBuildLayout, so without a default layout the member list ends up empty.
    if (!sections.layout)
        ScanSections(FirstChildNamed(form, "Layouts"), sections, true);
    m_externNode = sections.externNode;
    // Design-mode globals run no form scripts, except those of composites.
    m_scriptNode = sections.script && (!state->IsDesignMode() || componentType == CY_COMPTYPE_COMPOSITE)
                       ? sections.script
                       : nullptr;
    m_memberClasses.clear();
    if (sections.layout)
        BuildMemberClasses(m_memberClasses, FirstChildElement(sections.layout), global, 0);
    return 0;
}

// Null until the class object has a manager, so reports that go through here need one.
Cy_PlatformGlobal* Cy_ClassObject::GetPlatformGlobal() const
{
    return m_manager ? m_manager->GetOwner() : nullptr;
}

Cy_XmlDoc* Cy_ClassObject::GetDefinitionDocument() const
{
    return static_cast<Cy_XmlDoc*>(m_definitionDocument.Get());
}

void Cy_ClassObject::SetDefinitionDocument(Cy_XmlDoc* document)
{
    m_definitionDocument = document;
}

void Cy_ClassObject::Report(uint32_t code, int line, const char* argument) const
{
    Cy_ErrorReporter* errors = Cy_ErrorReporterOf(GetPlatformGlobal());
    if (!errors)
        return;
    const Cy_FmtArg args[] = {argument};
    errors->OnSystemError(0, int32_t(code), this, kUnit, line, args);
}

Cy_ObjectPtrT<Cy_FormBase> Cy_ClassObject::CreateFormInstance(Cy_Object* parent, Cy_PlatformGlobal* global,
                                                             Cy_FrameBase* frame)
{
    // Reports go to the global and parent the caller passed, whereas Report uses the global of
    // this object's own manager.
    const auto report = [&](uint32_t code, int line, const char* argument) {
        Cy_ErrorReporter* errors = Cy_ErrorReporterOf(global);
        if (!errors)
            return;
        if (argument) {
            const Cy_FmtArg args[] = {argument};
            errors->OnSystemError(0, int32_t(code), parent, kUnit, line, args);
        } else {
            errors->OnSystemError(0, int32_t(code), parent, kUnit, line, {});
        }
    };
    Cy_ObjectPtr instance(CreateInstanceObject());
    if (!instance) {
        // CreateInstanceObject may already have reported an unsupported component type through its
        // own global; this report comes in addition.
        report(CY_ERR_CLASS_INSTANCE, 2110, GetClassName() ? GetClassName() : "");
        return {};
    }
    if (!instance->IsInstanceOf(Cy_FormBase::_TypeCode())) {
        report(CY_ERR_CLASS_BAD_CAST, 2118, nullptr);
        return {};
    }
    // A second pointer to the same object, which keeps the form alive after instance goes out of
    // scope.
    Cy_ObjectPtrT<Cy_FormBase> form(static_cast<Cy_FormBase*>(instance.Get()));
    // Set before loading, so the owner frame is already known while the definition is read.
    if (frame)
        form->SetOwnerFrame(frame);
    // A form that could not be loaded is released here, and the caller gets an empty pointer.
    if (LoadFormInstance(form.Get(), parent, global) < 0) {
        report(CY_ERR_CLASS_FORM_FAILED, 2134, m_url.GetString() ? m_url.GetString() : "");
        return {};
    }
    return form;
}

int32_t Cy_ClassObject::LoadFormInstance(Cy_FormBase* form, Cy_Object* parent, Cy_PlatformGlobal* global)
{
    Cy_ErrorReporter* errors = Cy_ErrorReporterOf(global);
    if (!errors || !form)
        return 0;
    // Both are needed: the node is a raw pointer into the tree that the document owns.
    if (!m_definitionNode || !GetDefinitionDocument()) {
        errors->OnSystemError(0, int32_t(CY_ERR_CLASS_NO_NODE), form, kUnit, 2149, {});
        return -1;
    }
    return form->LoadFromClassObject(this, parent, global);
}

// Installs an observer for this thread and returns the previous one, so a caller can put it back
// afterwards. Each call, that one included, starts the count at 0 and clears the stop flag. The
// observer is not owned.
Cy_BuildObserver* CySetBuildObserver(Cy_BuildObserver* observer)
{
    t_componentsBuilt = 0;
    t_buildStopped = false;
    return std::exchange(t_buildObserver, observer);
}

// Tells a stopped build from a failed one, as both give -1. It has to be read before the next
// CySetBuildObserver, which clears the answer.
bool CyBuildStopped()
{
    return t_buildStopped;
}

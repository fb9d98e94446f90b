// The platform library's class object: the class object that component
// libraries derive theirs from and that the registry clones when it takes a
// class in, with the fields every such class object carries beside those of
// the base (component type, the module agent that made it, the registry that
// holds it, the definition it was built from).
//
// Component libraries link against the virtual order below: first those of
// Cy_Object (with the overrides listed here), then CanAccess, GetCloneObj,
// ClearData, SetBaseObject, SetPlatformObject, CreateInstanceObject,
// CreateComponentInstance, GetInstanceObjPropertyMap,
// GetInstanceObjMethodMap and GetStyleTypeName, as Cy_ClassObjectBase
// declares them.
//
// Field map onto the base: access word = status word, style name = class
// text. A clone shares the name pointer, base class object, variables and
// definition document of the class object it was made from.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_VariantArray.h"

#include <cstdint>
#include <vector>

class Cy_ClassObjectManager;
class Cy_FormBase;
class Cy_FrameBase;
class Cy_Service;
class Cy_ModuleAgent;
class Cy_PlatformGlobal;
class Cy_XmlDoc;
struct _xmlNode;

// Engine errors of class objects.
enum : uint32_t {
    CY_ERR_CLASS_INSTANCE = 0x8001001Eu,
    CY_ERR_CLASS_BAD_CAST = 0x80010009u,
    CY_ERR_CLASS_FORM_FAILED = 0x8001001Fu,
    CY_ERR_CLASS_NO_NODE = 0x80010011u,
};

// How deep forms may nest in one another (a Div in a Div, a form loaded
// into a Div, the member classes of a layout's elements): a build deeper
// than this is refused and reported (the Form element could not be
// loaded), and walks up the chain of forms stop here. The build, layout,
// paint and teardown recurse once per level, each level taking about
// 2 KB of the UI thread's stack in the sanitizer build (less optimised):
// 256 levels stay well inside the 8 MB of a main thread. The build also
// stops early on a thread whose stack runs short (Cy_FormBase::LoadDirect).
inline constexpr int kCyMaxFormNesting = 256;

// A host's look into a long build on its own thread (the designer opening
// a large form): told after every kCyBuildProgressStep components made. An
// answer of false stops the build: no further component is made and the
// build fails, its form half-made, for the caller to throw away. The
// observer runs inside the build: it must not touch the objects being
// built, nor start another build, nor destroy what owns this one.
class Cy_BuildObserver {
public:
    virtual bool ComponentsBuilt(int count) = 0;

protected:
    ~Cy_BuildObserver() = default;
};
inline constexpr int kCyBuildProgressStep = 500;
// Sets the observer of this thread's builds (null: none) and starts its
// count afresh; the one it replaces is returned. A build it stopped leaves
// the answer in CyBuildStopped until the next observer is set.
Cy_BuildObserver* CySetBuildObserver(Cy_BuildObserver* observer);
bool CyBuildStopped();

class Cy_ClassObject : public Cy_ClassObjectBase {
    CY_DECLARE_TYPE()
public:
    Cy_ClassObject();
    ~Cy_ClassObject() override;

    const char* GetTypeName() const override;
    // Copies the base's data and, from another class object, the owning
    // manager, component type, module agent, definition node and document.
    void FromObject(const Cy_Object* other) override;
    // A class object stored in a variable is also registered in the owning
    // manager under the variable's name. 0, or the root's answer for a name
    // the class has no variable of.
    int32_t SetVariable(const Cy_XString& name, const Cy_Variant& value) override;
    using Cy_Object::AddVariable;
    // Adds a class variable with its flag byte; 0, or -1 when the name is
    // present or memory runs out.
    int32_t AddVariable(const Cy_XString& name, const Cy_Variant& value, int flags) override;
    // The class registered under name in the owning manager, else a new
    // user-class creator registered there under the name; null without an
    // owning manager.
    Cy_ClassObjectBase* CreateUserClassObject(const char* name) override;

    // A new plain class object (count 0) that copied this one.
    Cy_ClassObjectBase* GetCloneObj() override;
    // Releases the definition document, then the base's data.
    void ClearData() override;
    void SetPlatformObject(const Cy_Object* platform) override;
    // Null without a module agent. Composite and user-form classes make a
    // wrapper of their kind (count 0) belonging to this class; any other
    // type is reported (0x8001001E) and makes none.
    Cy_Object* CreateInstanceObject() const override;
    // Makes the instance belong to this class and builds it from the
    // definition node: a component through OnCreate (the text of a class
    // with versioned text first converted for the parent form's version,
    // see SetVersionedTextClass), anything else through
    // LoadObject; then one instance per member class, completed in turn
    // (fourth is the base form they are built for) and, when the instance
    // is a form, filed under its name. An instance without a super object
    // first gets the form its base class builds: a composite's own form, or
    // the base form of a form that inherits a user form. 0, or -1 without
    // an instance.
    [[nodiscard]] int32_t CreateComponentInstance(Cy_Object* instance, Cy_Object* parent, Cy_Object* third,
                                                  Cy_Object* fourth) override;

    void Clear() { ClearData(); }

    // Loads the form definition at a full URL (relative to nothing: -1)
    // as this class's base: a clone of the "Form" class that has read it.
    // 0, or -1 when the URL is not full, there is no global, the load is
    // refused (0x80010008), the document has no root (0x80010010) or no
    // "Form" class object exists (0x80010013).
    [[nodiscard]] int32_t Build(const Cy_XString& url, Cy_FormBase* form, const Cy_Service* service,
                                Cy_PlatformGlobal* global);
    // Reads a form definition into this class object: the document (when
    // it has none yet), the root's "version", the URL, the Form's
    // "inheritanceid" as base class, and the member classes of its default
    // layout. 0, or -1 without a document or global or once the global is
    // closing. A definition without a Form element is read as empty (0).
    [[nodiscard]] int32_t LoadFormClassObject(Cy_XmlDoc* document, Cy_XString url, int componentType,
                                              Cy_PlatformGlobal* global);
    // A new form of this class, loaded from its definition; frame (may be
    // null) becomes its owner frame. Null when no instance could be made
    // (0x8001001E), it is no form (0x80010009) or it did not load
    // (0x8001001F), each reported through global when one is given.
    Cy_ObjectPtrT<Cy_FormBase> CreateFormInstance(Cy_Object* parent, Cy_PlatformGlobal* global, Cy_FrameBase* frame);
    // Builds a created form from this class's definition: its scripts,
    // sections, components, layouts and binds. The form's load result; 0
    // without a platform global; -1 without a definition (0x80010011).
    [[nodiscard]] int32_t LoadFormInstance(Cy_FormBase* form, Cy_Object* parent, Cy_PlatformGlobal* global);
    // The classes of the elements of the default layout, in document
    // order: each a clone whose definition node is its element.
    int GetMemberClassCount() const { return int(m_memberClasses.size()); }
    Cy_ClassObject* GetMemberClass(int index) const;
    void SetMemberClasses(std::vector<Cy_ObjectPtrT<Cy_ClassObject>> members);
    // The member classes read from the elements of a "Layout" element, as
    // a form definition's default layout is read; depth is the layout's
    // nesting below the form that is being built (its own layout: 0).
    void ReadMemberClasses(_xmlNode* layout, Cy_PlatformGlobal* global, int depth = 0);
    // The default layout of a form's or a container's element: the first
    // "Layout" without a name, with an empty one or named "default" among
    // the element's children or, when none of them is one, among those of
    // its first "Layouts" child (where definitions of format 1.4 and later
    // keep them). Null when there is none.
    static _xmlNode* FindDefaultLayout(_xmlNode* element);
    // The layout a container written as element is built from: its default
    // layout or, with named layouts only, the first of them, wherever its
    // layouts sit. Null when it has none.
    static _xmlNode* FindBuildLayout(_xmlNode* element);
    // The Script and Extern elements the Form element named last (null
    // when none), for the form that compiles its scripts.
    _xmlNode* GetScriptNode() const { return m_scriptNode; }
    _xmlNode* GetExternNode() const { return m_externNode; }

    // A component class whose "text" attribute is written for the version
    // of the form that holds it: the layer that owns the conversion names
    // the class (an element of that name, in any case, or a class object of
    // that exact name) and the conversion. Without one, or for any other
    // element, the text stays as written.
    using TextByVersionFn = Cy_XString (*)(Cy_XString& text, const Cy_XString& version);
    struct VersionedTextClass {
        const char* className;
        TextByVersionFn convert;
    };
    static void SetVersionedTextClass(const VersionedTextClass* versioned);
    // The conversion for an element of the given name built by a class of
    // the given name, or null.
    static TextByVersionFn FindTextByVersion(const char* elementName, const char* className);

    // --- fields -----------------------------------------------------------
    int GetComponentType() const { return m_componentType; }
    void SetComponentType(int type) { m_componentType = type; }
    // Not owned.
    Cy_ModuleAgent* GetModuleAgent() const { return m_moduleAgent; }
    void SetModuleAgent(Cy_ModuleAgent* agent) { m_moduleAgent = agent; }
    // Not owned; its owner is the platform global errors go to.
    Cy_ClassObjectManager* GetOwningManager() const { return m_manager; }
    void SetOwningManager(Cy_ClassObjectManager* manager) { m_manager = manager; }
    Cy_PlatformGlobal* GetPlatformGlobal() const;
    // The instance kind or access word (0 or 1 as the maker sets it;
    // registration may add bits).
    uint32_t GetAccessWord() const { return GetStatus(); }
    void SetAccessWord(uint32_t word) { SetStatus(word); }
    const Cy_XString& GetStyleName() const { return GetClassText(); }
    void SetStyleName(const Cy_XString& name) { SetClassText(name); }
    _xmlNode* GetDefinitionNode() const { return m_definitionNode; }
    void SetDefinitionNode(_xmlNode* node) { m_definitionNode = node; }
    Cy_XmlDoc* GetDefinitionDocument() const;
    void SetDefinitionDocument(Cy_XmlDoc* document);
    const Cy_XString& GetUrl() const { return m_url; }
    const Cy_XString& GetVersion() const { return m_version; }
    const Cy_VariableArray& GetVariables() const { return m_variables; }

protected:
    // Reports a catalogue error through the owning manager's platform
    // global, when there is one.
    void Report(uint32_t code, int line, const char* argument) const;

private:
    void BuildSuperForm(Cy_ClassObject& base, Cy_Object* instance, Cy_Object* parent);

    int m_componentType = 0;
    Cy_ModuleAgent* m_moduleAgent = nullptr;
    Cy_ClassObjectManager* m_manager = nullptr;
    _xmlNode* m_definitionNode = nullptr;  // inside the definition document
    Cy_ObjectPtr m_definitionDocument;
    Cy_VariableArray m_variables;
    Cy_XString m_url;
    Cy_XString m_version;
    std::vector<Cy_ObjectPtrT<Cy_ClassObject>> m_memberClasses;
    _xmlNode* m_scriptNode = nullptr;  // inside the definition document
    _xmlNode* m_externNode = nullptr;
};

using Cy_ClassObjectPtr = Cy_ObjectPtrT<Cy_ClassObject>;

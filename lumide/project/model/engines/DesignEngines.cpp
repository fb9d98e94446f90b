// The design-time engines of an open project. Each engine is a design-mode
// platform global whose class registry holds the component modules'
// classes; its system errors are kept for the IDE's output as well as
// taking the engine's own road. Item objects are made as the project
// tree asks for them: plain value objects for variables and images,
// instances of the class an element names for global objects, the
// engine's classes for datasets, frames, widgets and trays, and the
// existing entry of a tray's items for a tray popup item.
#include "lumide/project/model/engines/DesignEngines.h"

#include "lumide/project/model/lookup/ProjectXml.h"

#include "lumbase/text/Cy_CompareStr.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/Animation/Cy_Animation.h"
#include "lumcore/PlatformLib/App/Cy_PlatformApp.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Registry/Cy_GlobalVariableContext.h"
#include "lumdata/Cy_Dataset.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumcore/PlatformLib/Form/Cy_VariantObject.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumcore/PlatformLib/Style/Cy_Image.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <memory>

namespace lumide::project {

namespace {

// Keeps a list of running engines keyed by screen name and starts them on demand through
// GetPlatformGlobal. The engine with the empty name has a special part: it loads the application
// and is the one CreateItemObject works with. SetupForApplication reads the screen names, lets
// Setup replace the list and then loads the application. Replaced engines are set aside, not
// destroyed, until Release tears down old and current ones together. Changes to global variables
// go to the listed engines and not to those set aside. Modules are loaded before the engines that
// register their classes and are freed after them.
constexpr int32_t kClassNotFound = static_cast<int32_t>(0x80010013);
constexpr int32_t kInstanceNotMade = static_cast<int32_t>(0x8001000d);
constexpr const char* kErrorSource = "BarProject";

// A design-mode engine whose system errors its owner hears of too.
class RecordingGlobal : public Cy_PlatformGlobal {
public:
    explicit RecordingGlobal(DesignEngines& owner) : m_owner(owner) {}
    void OnSystemError(int fire, int32_t code, const Cy_Object* source, const char* unit, int line,
                       std::span<const Cy_FmtArg> args) override
    {
        DesignEngines::SystemError error{code, unit ? unit : "", line, {}};
        // Arguments are joined by single blanks: "Foo" and 12 give "Foo 12". No blank is added
        // while the text is still empty.
        for (const Cy_FmtArg& arg : args) {
            if (!error.text.empty())
                error.text += ' ';
            error.text += arg.kind == Cy_FmtArg::Str ? arg.s : std::to_string(arg.i);
        }
        // Recorded before the base class handles the error, so the entry exists whatever that
        // handling leads to.
        m_owner.RecordSystemError(std::move(error));
        Cy_PlatformGlobal::OnSystemError(fire, code, source, unit, line, args);
    }

private:
    // Not owned, and must outlive this engine. The DesignEngines destructor tears its engines down
    // first, so errors raised during teardown still find the list they are added to.
    DesignEngines& m_owner;
};

// The engine class of the item types whose objects are plain instances.
const char* EngineClassOf(int type)
{
    // Null does not always mean an unsupported type: CreateItemObject deals with 16, 18, 20 and 37
    // without this table.
    switch (type) {
    case 13: return "Dataset";
    case 22: return "MainFrame";
    case 23: return "FrameSet";
    case 24: return "VFrameSet";
    case 25: return "HFrameSet";
    case 26: return "TileFrameSet";
    case 27: return "ChildFrame";
    case 28: return "TabFrame";
    case 29: return "TabFramePage";
    case 30: return "ApplicationMenu";
    case 32: return "Widget";
    case 36: return "Tray";
    default: return nullptr;
    }
}

// The entry of a tray's "items" collection named id exactly, or null.
Cy_Object* FindTrayItem(Cy_Object* tray, const char* id)
{
    if (!tray || !id || !*id || !tray->IsDerivedFrom("Tray"))
        return nullptr;
    Cy_Variant items;
    if (tray->GetProperty(Cy_XString("items"), items) < 0)
        return nullptr;
    Cy_Object* collection = items.ToObject();
    if (!collection)
        return nullptr;
    // The id is compared with case, and the first match decides. The result is the tray's own
    // entry and not a new instance.
    for (int i = 0; i < collection->GetChildCount(); ++i) {
        if (CompareStr(collection->GetChildObjectID(i), id) == 0)
            return collection->GetChildObject(id);
    }
    return nullptr;
}

} // namespace

DesignEngines::DesignEngines(std::vector<std::string> modules) : m_moduleNames(std::move(modules))
{
    // Design mode is on before a module is loaded or an engine made, and the destructor clears it
    // after both are gone.
    Cy_PlatformApp::SetDesignMode(1);
    for (const std::string& name : m_moduleNames) {
        // A module that cannot be loaded is left out, and construction goes on with the others.
        if (plat::ModuleHandle module = plat::LoadModule(name.c_str()))
            m_modules.push_back(module);
    }
}

DesignEngines::~DesignEngines()
{
    // Engines hold classes that live in the modules, so they must be gone before the modules are
    // freed; the other order would leave them calling unloaded code.
    Release();
    for (plat::ModuleHandle module : m_modules)
        plat::FreeModule(module);
    Cy_PlatformApp::ClearDesignMode();
}

// Returns an engine holding one reference for the caller, which TearDown later gives back, or
// null.
Cy_PlatformGlobal* DesignEngines::Start()
{
    auto* global = new RecordingGlobal(*this);
    global->AddRef();
    // The registry must exist before modules can add classes to it. After the first failure the &&
    // skips the remaining modules, so an engine comes up with the classes of all loaded modules or
    // not at all.
    bool started = global->InitClassRegistry() == 0;
    for (plat::ModuleHandle module : m_modules)
        started = started && global->RegisterModuleClasses(module) == 0;
    if (!started) {
        global->Close();
        global->Release();
        return nullptr;
    }
    return global;
}

// A null screen means the empty name, and names are compared with case. The pointer returned is
// borrowed: the list keeps the reference, so callers must not release it.
Cy_PlatformGlobal* DesignEngines::GetPlatformGlobal(const char* screen, bool create)
{
    const Cy_XString name(screen ? screen : "");
    for (const Engine& engine : m_engines) {
        if (CompareStr(engine.screen, name) == 0)
            return engine.global;
    }
    if (!create)
        return nullptr;
    Cy_PlatformGlobal* global = Start();
    // The setup callback runs before the engine enters the list. It has to work with the global it
    // is handed, since a lookup by name would not find it yet. When it fails, the list stays
    // unchanged and a later call starts afresh.
    if (global && name.IsEmpty() && m_screenlessSetup && !m_screenlessSetup(global)) {
        TearDown(global);
        return nullptr;
    }
    if (global)
        m_engines.push_back({name, global});
    return global;
}

void DesignEngines::Setup(const std::vector<Cy_XString>& screens)
{
    // The old engines keep their reference in the retired list, so pointers to them stay usable
    // until Release.
    for (const Engine& engine : m_engines)
        m_retired.push_back(engine.global);
    m_engines.clear();
    for (const Cy_XString& screen : screens) {
        // An empty name is skipped, because the screenless engine is started when first asked for.
        // {"Desktop", "", "Phone"} yields two engines; a repeated name finds the one already
        // there.
        if (!screen.IsEmpty())
            GetPlatformGlobal(screen.GetString(), true);
    }
}

// The screenless engine is started even when the path turns out to be null or empty and -1 is
// returned. Any nonzero load result also becomes -1.
int DesignEngines::LoadApplication(const char* adlPath)
{
    Cy_PlatformGlobal* global = GetPlatformGlobal(nullptr, true);
    if (!global || !adlPath || !*adlPath)
        return -1;
    return global->LoadADL(Cy_XString("file://") + adlPath) == 0 ? 0 : -1;
}

void DesignEngines::Release()
{
    // Torn down as the engine's owners do: OnDestroy gives back the share
    // of the type definition the application's load took, which Close
    // alone keeps, so the next project's engines would share it forever.
    for (const Engine& engine : m_engines)
        m_retired.push_back(engine.global);
    // Emptied before the teardown, so a lookup made while engines are closing cannot return one
    // that is half gone.
    m_engines.clear();
    for (Cy_PlatformGlobal* global : m_retired)
        TearDown(global);
    m_retired.clear();
    // What the engines reported goes with them: a long session opening
    // project after project keeps only the open one's.
    m_errors.clear();
}

void DesignEngines::TearDown(Cy_PlatformGlobal* global)
{
    // Torn down as a design-time engine: the main frame of the application
    // it loaded would otherwise end the IDE's message loop as a stand-alone
    // application's does (closing a project, or opening another, ended the
    // IDE).
    global->SetDesignMode(1);
    global->OnDestroy();
    global->SetParentObject(nullptr);
    // Gives back the reference taken in Start; the pointer must not be used afterwards.
    global->Release();
}

// Lists the engines in the order they were started, with an empty name for the screenless one once
// it exists.
std::vector<Cy_XString> DesignEngines::GetScreens() const
{
    std::vector<Cy_XString> screens;
    for (const Engine& engine : m_engines)
        screens.push_back(engine.screen);
    return screens;
}

void DesignEngines::AddGlobalItem(_xmlNode* element, const char* elementName, const char* itemName)
{
    if (!element || !elementName)
        return;
    (void)itemName; // the element carries the name
    const Cy_XmlNode node(element);
    // An engine without a variable context is passed over, and a build result is ignored, so one
    // engine's failure does not keep the item from the next. Element names other than the three
    // tested are built as objects.
    for (Engine& engine : m_engines) {
        Cy_GlobalVariableContext* context = engine.global->GetGlobalVariableContext();
        if (!context)
            continue;
        if (CompareStrNoCase(elementName, "Dataset") == 0)
            (void)context->BuildDataset(node, engine.global);
        else if (CompareStrNoCase(elementName, "Variable") == 0)
            (void)context->BuildVariable(node);
        else if (CompareStrNoCase(elementName, "Image") == 0)
            (void)context->BuildImage(node, engine.global);
        else
            (void)context->BuildObject(node);
    }
}

void DesignEngines::DeleteGlobalItem(const char* elementName, const char* itemName)
{
    if (!elementName || !itemName)
        return;
    const Cy_XString name(itemName);
    for (Engine& engine : m_engines) {
        Cy_GlobalVariableContext* context = engine.global->GetGlobalVariableContext();
        if (!context)
            continue;
        // Datasets have a removal call of their own; variables, images and objects share the other
        // one.
        if (CompareStrNoCase(elementName, "Dataset") == 0)
            (void)context->DeleteNormalDatasetObject(name);
        else
            (void)context->DeleteVariable(name);
    }
}

void DesignEngines::UpdateGlobalItem(_xmlNode* element, const char* elementName, const char* oldName,
                                     const char* newName)
{
    // The old entry goes first, under its old name. The new one is built from the element, which
    // must therefore carry the new id already: for "ds1" renamed to "ds2", "ds1" is deleted and
    // "ds2" comes from the XML.
    DeleteGlobalItem(elementName, oldName);
    AddGlobalItem(element, elementName, newName);
}

void DesignEngines::ClearDatasetFilter(const char* id)
{
    if (!id || !*id)
        return;
    const Cy_XString name(id);
    for (Engine& engine : m_engines) {
        Cy_GlobalVariableContext* context = engine.global->GetGlobalVariableContext();
        Cy_Dataset* dataset = context ? context->FindDatasetObject(name) : nullptr;
        if (!dataset)
            continue;
        // Both filter strings are emptied before filtering again, so that the new pass has no
        // condition left to apply.
        dataset->SetCurrentFilterStr(Cy_XString());
        dataset->SetDefaultFilterStr(Cy_XString());
        (void)dataset->ReFilter(0);
    }
}

bool DesignEngines::LoadComponentModule(const char* name)
{
    if (!name || !*name)
        return false;
    // A name already in the list, in any letter case, counts as loaded, so the module is neither
    // loaded nor registered twice.
    for (const std::string& loaded : m_moduleNames)
        if (CompareStrNoCase(loaded.c_str(), name) == 0)
            return true;
    plat::ModuleHandle module = plat::LoadModule(name);
    if (!module)
        return false;
    m_moduleNames.emplace_back(name);
    // Engines started later pick the module up from this list in Start; those already running get
    // its classes in the loop below.
    m_modules.push_back(module);
    for (const Engine& engine : m_engines)
        (void)engine.global->RegisterModuleClasses(module);
    return true;
}

int DesignEngines::AddComponent(_xmlNode* component)
{
    Cy_PlatformGlobal* global = GetPlatformGlobal(nullptr, true);
    Cy_TypeDefinitionContext* context =
        global ? global->GetTypeDefinitionContext(Cy_XString(global->GetName())) : nullptr;
    return component && context ? 0 : -1;
}

void DesignEngines::ReportError(Cy_PlatformGlobal* global, int32_t code, int line, const char* name)
{
    // Goes through the engine's error handler, so a RecordingGlobal also records it: a missing
    // class "Foo" is kept with the text "Foo" and the unit "BarProject".
    const Cy_FmtArg args[] = {Cy_FmtArg(name)};
    global->OnSystemError(0, code, nullptr, kErrorSource, line, args);
}

// The element's tag is the class name, and it must not be null. A missing class or instance is
// reported, while a failing create step just yields an empty pointer.
Cy_ObjectPtr DesignEngines::CreateGlobalObject(Cy_PlatformGlobal* global, _xmlNode* element)
{
    const char* className = reinterpret_cast<const char*>(element->name);
    Cy_ClassObjectBase* classObject = global->GetClassObjectManager().Find(className);
    if (!classObject) {
        ReportError(global, kClassNotFound, 454, className);
        return Cy_ObjectPtr();
    }
    Cy_ObjectPtr object(classObject->CreateInstanceObject());
    if (!object) {
        ReportError(global, kInstanceNotMade, 462, className);
        return Cy_ObjectPtr();
    }
    Cy_XmlNode node(element);
    // A negative result discards the object here, unlike in CreateItemObject, which keeps it.
    if (object->RunOnCreate(nullptr, &node, nullptr, 0) < 0)
        return Cy_ObjectPtr();
    return object;
}

Cy_ObjectPtr DesignEngines::CreateItemObject(int type, _xmlNode* element, Cy_Object* parent)
{
    if (!element)
        return Cy_ObjectPtr();
    // These three need no engine and are answered before one could be started. A tray popup item
    // needs its tray as parent; with another parent, or an id not found there, the result is
    // empty.
    switch (type) {
    case 16: return Cy_ObjectPtr(new Cy_VariantObject);
    case 18: return Cy_ObjectPtr(new Cy_Image);
    case 37: return Cy_ObjectPtr(FindTrayItem(parent, AttributeOf(element, "id").c_str()));
    default: break;
    }
    const char* className = EngineClassOf(type);
    // Unknown types leave here, before the lookup below would start an engine for nothing.
    if (type != 20 && !className)
        return Cy_ObjectPtr();
    Cy_PlatformGlobal* global = GetPlatformGlobal(nullptr, true);
    if (!global)
        return Cy_ObjectPtr();
    if (type == 20)
        return CreateGlobalObject(global, element);
    Cy_ObjectPtr object(global->CreateClassInstance(className));
    if (!object)
        return Cy_ObjectPtr();
    auto* frame = dynamic_cast<Cy_FrameBase*>(object.Get());
    // A frame must know its engine before its create step runs.
    if (frame)
        frame->SetPlatformGlobal(global);
    Cy_XmlNode node(element);
    // Type 28 is also given the engine as a create argument. A dataset without a parent takes the
    // engine in its place; the other types get the parent as passed, which may be null.
    if (type == 28) {
        Cy_Variant engine;
        engine.SetObject(global, 0);
        (void)object->RunOnCreate(parent, &node, &engine, 1);
    } else {
        (void)object->RunOnCreate(type == 13 && !parent ? global : parent, &node, nullptr, 0);
    }
    // The second create step is for frames, datasets and animations; the remaining types are
    // finished after the first.
    if (frame || type == 13 || dynamic_cast<Cy_Animation*>(object.Get()))
        (void)object->RunOnCreated();
    if (frame) {
        (void)frame->ApplyCSSObject(nullptr);
        (void)frame->ApplyPseudoClass(1);
    }
    return object;
}

void DesignEngines::SetupForApplication(const char* adlPath)
{
    std::vector<Cy_XString> screens;
    // Network access and parser messages are switched off. A missing or broken file gives a null
    // document, hence no screens, and Setup still retires the previous engines.
    xmlDoc* document = adlPath ? xmlReadFile(adlPath, nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING)
                               : nullptr;
    _xmlNode* root = document ? xmlDocGetRootElement(document) : nullptr;
    _xmlNode* application = root ? FirstChildNamed(root, "Application") : nullptr;
    _xmlNode* info = application ? FirstChildNamed(application, "ScreenInfo") : nullptr;
    for (_xmlNode* screen = info ? info->children : nullptr; screen; screen = screen->next) {
        // Text between the elements, such as line breaks and indentation, is also a child node and
        // must not become a screen.
        if (screen->type == XML_ELEMENT_NODE)
            screens.emplace_back(AttributeOf(screen, "name").c_str());
    }
    // The nodes belong to the document, so they must not be touched after this point.
    if (document)
        xmlFreeDoc(document);
    // Must come before the load: Setup retires every listed engine, including the screenless one
    // that would just have loaded the application.
    Setup(screens);
    (void)LoadApplication(adlPath);
}

} // namespace lumide::project

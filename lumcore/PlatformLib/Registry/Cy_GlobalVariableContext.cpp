// Reading the global-variables document and keeping the application's
// global values: variables and cookie variables, datasets, invisible
// objects and images, their "all" entries and the cookie exchange.
#include "lumcore/PlatformLib/Registry/Cy_GlobalVariableContext.h"

#include "lumbase/core/Cy_CString.h"
#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppObjects.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppSettings.h"
#include "lumcore/PlatformLib/AppServices/Cy_ClassLookup.h"
#include "lumcore/PlatformLib/AppServices/Cy_ErrorReporter.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumcore/PlatformLib/Form/Cy_VariantObject.h"
#include "lumdata/Cy_Dataset.h"

#include <utility>

CY_IMPLEMENT_TYPE(Cy_GlobalVariableContext, Cy_ContextObject, "GlobalVariableContext")

namespace {

constexpr const char* kUnit = "..\\PlatformLib\\Cy_GlobalVariableContext";

// The creation hooks of objects this context builds and owns; they are
// protected on Cy_Object.
struct ObjectHooks : Cy_Object {
    static int32_t Create(Cy_Object* object, Cy_Object* parent, Cy_XmlNode* node)
    {
        return (object->*&ObjectHooks::OnCreate)(parent, node, nullptr, 0);
    }
    static int32_t Created(Cy_Object* object) { return (object->*&ObjectHooks::OnCreated)(); }
};

bool IsElement(const Cy_XmlNode& node, const char* name)
{
    return cy_stricmp(node.GetName(), name) == 0;
}

// Tears down and lets go of every object of a named list.
template <class List>
void DestroyAll(List& list)
{
    if (!list.Get())
        return;
    for (int i = 0; i < list->GetCount(); ++i)
        if (Cy_Object* object = list->GetObjectAt(i)) {
            object->Destroy();
            object->SetParentObject(nullptr);
        }
    list.Release();
}

}  // namespace

Cy_GlobalVariableContext::Cy_GlobalVariableContext()
{
    (void)m_cookies.Create();
}

Cy_GlobalVariableContext::~Cy_GlobalVariableContext() = default;

const char* Cy_GlobalVariableContext::GetTypeName() const
{
    return _TypeName();
}

void Cy_GlobalVariableContext::Report(uint32_t code, int line, const char* argument) const
{
    Cy_ErrorReporter* errors = Cy_ErrorReporterOf(m_global);
    if (!errors)
        return;
    const Cy_FmtArg args[] = {argument ? argument : ""};
    errors->OnSystemError(0, int32_t(code), this, kUnit, line, args);
}

// --- loading -------------------------------------------------------------------------

int32_t Cy_GlobalVariableContext::LoadContextUrl(const Cy_XString& url, Cy_PlatformGlobal* global,
                                                 Cy_Service* service)
{
    const NamesChange change(m_namesVersion);
    m_global = global;
    SetName(url.GetString());
    Cy_XmlDocPtr document;
    if (GetXmlDocFromUrl(url, global, service, document) < 0 || !document)
        return -1;
    Cy_XmlNode root(document->GetRootNode());
    if (root.IsNull() || !IsElement(root, "GlobalVariables"))
        return -1;

    bool failed = false;
    if (Cy_XmlNode first(root.GetFirstChild()); !first.IsNull()) {
        // The lock is held only to take the lists out and to put the
        // earlier values back: the walk creates objects, whose creation
        // may run script or wait for a transfer, and a transfer thread
        // waits for this lock.
        Cy_VariableArray earlier;
        Cy_VariableArray earlierCookies;
        {
            plat::CriticalSectionLock lock(m_lock);
            earlier = std::move(m_variables);
            earlierCookies = std::move(m_cookies);
        }
        failed = LoadContextNode(first, global) < 0;
        plat::CriticalSectionLock lock(m_lock);
        for (int i = 0; earlier.Get() && i < earlier->GetCount(); ++i)
            if (const Cy_Variable* variable = earlier.GetAt(i))
                (void)AddAndUpdateVariable(variable->name, variable->value.ToString(), 0, 1);
        for (int i = 0; earlierCookies.Get() && i < earlierCookies->GetCount(); ++i)
            if (const Cy_Variable* variable = earlierCookies.GetAt(i))
                (void)AddAndUpdateVariable(variable->name, variable->value.ToString(), 1, 1);
    }
    if (Cy_AppObjects* objects = Cy_AppObjectsOf(global); !failed && objects)
        objects->FireLoadingGlobalVariables(url);
    OnCreated();
    return failed ? -1 : 0;
}

// Each variable is published under the lock as it is built; datasets and
// objects are made with no lock held.
int32_t Cy_GlobalVariableContext::LoadContextNode(const Cy_XmlNode& first, Cy_PlatformGlobal* global)
{
    for (Cy_XmlNode child(first.GetNode()); !child.IsNull(); child.SetNode(child.GetNext())) {
        int32_t result;
        if (IsElement(child, "Variable"))
            result = BuildVariable(child);
        else if (IsElement(child, "Dataset"))
            result = BuildDataset(child, global);
        else if (IsElement(child, "Images"))
            result = BuildImage(child, global);
        else
            result = BuildObject(child);
        if (result < 0)
            return -1;
    }
    return 0;
}

int32_t Cy_GlobalVariableContext::BuildVariable(const Cy_XmlNode& node)
{
    const int count = node.GetAttrCount();
    if (count <= 0)
        return 0;
    Cy_XString id;
    Cy_XString value;
    int cookie = 0;
    for (int i = 0; i < count; ++i) {
        const char* name = node.GetAttrID(i);
        const char* text = node.GetAttrStr(i);
        if (cy_stricmp(name, "id") == 0)
            id = text;
        else if (cy_stricmp(name, "initval") == 0)
            value = text;
        else if (cy_stricmp(name, "usecookie") == 0)
            cookie = Cy_XString(text).ToBoolean();
    }
    // A variable without a name could never be asked for.
    if (id.IsEmpty())
        return 0;
    return AddVariable(id, value, cookie);
}

int32_t Cy_GlobalVariableContext::BuildDataset(const Cy_XmlNode& node, Cy_PlatformGlobal* global)
{
    const NamesChange change(m_namesVersion);
    Cy_AppObjects* objects = Cy_AppObjectsOf(global);
    Cy_AppSettings* settings = Cy_AppSettingsOf(global);
    if (!objects || !settings || node.IsNull())
        return 0;
    Cy_ObjectPtr instance(objects->CreateClassInstance("Dataset"));
    if (!instance || !instance->IsInstanceOf(Cy_NormalDataset::_TypeCode()))
        return 0;
    auto* dataset = static_cast<Cy_NormalDataset*>(instance.Get());
    // The element's attributes reach the dataset's properties through its
    // creation; its ColumnInfo and Rows are the dataset XML in DOM form.
    // The application's Dataset class reads them when it is created: read
    // again, every row would stand twice. A class that does not is given
    // them here.
    Cy_XmlNode element(node.GetNode());
    if (ObjectHooks::Create(dataset, settings->GetApplicationObject(), &element) < 0)
        return 0;
    if (dataset->GetRawColCount() == 0 && dataset->GetRawCount() == 0)
        (void)dataset->LoadDOM(&element, 0);
    const char* name = dataset->GetName();
    if (m_datasets.Add(name, dataset) >= 0)
        (void)objects->AddAllList(name, dataset);
    return 0;
}

int32_t Cy_GlobalVariableContext::BuildObject(const Cy_XmlNode& node)
{
    const NamesChange change(m_namesVersion);
    Cy_ClassLookup* classes = Cy_ClassLookupOf(m_global);
    Cy_AppObjects* named = Cy_AppObjectsOf(m_global);
    Cy_AppSettings* settings = Cy_AppSettingsOf(m_global);
    if (node.IsNull() || !classes || !named || !settings)
        return 0;
    const char* className = node.GetName();
    Cy_ClassObjectBase* classObject = classes->GetClassObjectManager().Request(
        className, classes->GetTypeDefinitionName().GetString(), 0);
    if (!classObject) {
        Report(CY_ERR_CLASS_NOT_FOUND, 926, className);
        return -1;
    }
    Cy_ObjectPtr instance(classObject->CreateInstanceObject());
    if (!instance) {
        Report(CY_ERR_OBJECT_CREATE_FAILED, 933, className);
        return -1;
    }
    Cy_XmlNode element(node.GetNode());
    const int32_t result = ObjectHooks::Create(instance.Get(), settings->GetApplicationObject(), &element);
    const Cy_XString id(node.GetAttrStr("id"));
    if (result >= 0 && !id.IsEmpty()) {
        Cy_ObjectHashArrayObject* objects = m_objects.Create();
        if (objects && objects->Add(id.GetString(), instance.Get()) >= 0)
            (void)named->AddAllList(id.GetString(), instance.Get());
    }
    return result;
}

int32_t Cy_GlobalVariableContext::BuildImage(const Cy_XmlNode& node, Cy_PlatformGlobal*)
{
    const NamesChange change(m_namesVersion);
    return m_images.LoadImageUrl(node);
}

// --- look-ups --------------------------------------------------------------------------

Cy_Variable* Cy_GlobalVariableContext::FindVariableLocked(const char* name) const
{
    if (Cy_Variable* variable = m_variables.Lookup(name))
        return variable;
    return m_cookies.Lookup(name);
}

Cy_Variable* Cy_GlobalVariableContext::FindVariable(const Cy_XString& name)
{
    plat::CriticalSectionLock lock(m_lock);
    return FindVariableLocked(name.GetString());
}

int32_t Cy_GlobalVariableContext::CopyVariableValue(const Cy_XString& name, Cy_Variant& out) const
{
    plat::CriticalSectionLock lock(m_lock);
    const Cy_Variable* variable = FindVariableLocked(name.GetString());
    if (!variable)
        return CY_NO_MEMBER;
    out = variable->value;
    return CY_OK;
}

bool Cy_GlobalVariableContext::IsCookieVariable(const Cy_XString& name) const
{
    if (!m_cookiesMayExist.load(std::memory_order_acquire))
        return false;
    plat::CriticalSectionLock lock(m_lock);
    return m_cookies.Lookup(name.GetString()) != nullptr;
}

bool Cy_GlobalVariableContext::HoldsName(const Cy_XString& name) const
{
    // GetObjectByName's steps, in its order, with nothing handed over.
    const char* text = name.GetString();
    {
        plat::CriticalSectionLock lock(m_lock);
        if (m_variables.Lookup(text) || m_cookies.Lookup(text))
            return true;
    }
    return m_datasets.FindDataset(text) || GetImageUrlItem(name) || FindInvisibleObject(name);
}

Cy_Dataset* Cy_GlobalVariableContext::FindDatasetObject(const Cy_XString& name) const
{
    if (Cy_Dataset* dataset = m_datasets.FindDataset(name.GetString()))
        return dataset;
    return dynamic_cast<Cy_Dataset*>(m_objects.Lookup(name.GetString()));
}

Cy_Object* Cy_GlobalVariableContext::FindInvisibleObject(const Cy_XString& name) const
{
    return m_objects.Lookup(name.GetString());
}

Cy_Image* Cy_GlobalVariableContext::GetImageUrlItem(const Cy_XString& name) const
{
    return m_images.Find(name.GetString());
}

// --- the object interface ----------------------------------------------------------------

int Cy_GlobalVariableContext::GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                                              CY_OBJECT_RELATION) const
{
    info.any = nullptr;
    if (!holder)
        return CY_NOT_FOUND;
    {
        plat::CriticalSectionLock lock(m_lock);
        if (Cy_Variable* variable = m_variables.Lookup(name.GetString())) {
            holder->SetReference(&variable->value);
            return 1;
        }
        // A transfer thread refreshes cookie variables at any time, so no
        // reference to one leaves the lock: the script reads and writes it
        // by name, through GetVariable and SetVariable.
        if (m_cookies.Lookup(name.GetString())) {
            *holder = Cy_Variant(name);
            return 257;
        }
    }
    Cy_Object* object = m_datasets.FindDataset(name.GetString());
    if (!object)
        object = GetImageUrlItem(name);
    if (!object)
        object = FindInvisibleObject(name);
    if (!object)
        return CY_NOT_FOUND;
    holder->SetObjectValue(object, 0);
    return 3;
}

int32_t Cy_GlobalVariableContext::GetVariable(const Cy_XString& name, Cy_Variant& out, int byReference) const
{
    {
        plat::CriticalSectionLock lock(m_lock);
        if (Cy_Variable* variable = FindVariableLocked(name.GetString())) {
            // A cookie variable is always copied (see GetObjectByName).
            if (byReference && variable != m_cookies.Lookup(name.GetString()))
                out.SetReference(&variable->value);
            else
                out = variable->value;
            return CY_OK;
        }
    }
    if (Cy_Dataset* dataset = m_datasets.FindDataset(name.GetString())) {
        out.SetObjectValue(dataset, 0);
        return CY_OK;
    }
    if (Cy_Image* image = GetImageUrlItem(name)) {
        out.SetObjectValue(image, 0);
        return 3;
    }
    if (Cy_Object* object = FindInvisibleObject(name)) {
        out.SetObjectValue(object, 0);
        return CY_OK;
    }
    return CY_NO_MEMBER;
}

int32_t Cy_GlobalVariableContext::SetVariable(const Cy_XString& name, const Cy_Variant& value)
{
    plat::CriticalSectionLock lock(m_lock);
    Cy_Variable* variable = FindVariableLocked(name.GetString());
    if (!variable)
        return CY_NO_MEMBER;
    // A reference would outlive what it points at: the value is stored.
    variable->value = value.Deref();
    return CY_OK;
}

int32_t Cy_GlobalVariableContext::AddVariable(const Cy_XString& name, const Cy_Variant& value, int)
{
    const NamesChange change(m_namesVersion);
    const Cy_Variant& stored = value.Deref();
    Cy_Object* object = stored.GetTag() == CY_VT_OBJECT ? stored.GetObjectRaw() : nullptr;
    if (object) {
        if (auto* dataset = dynamic_cast<Cy_Dataset*>(object))
            (void)m_datasets.Add(name.GetString(), dataset);
        else if (object->IsInstanceOf(Cy_Image::_TypeCode()))
            (void)m_images.Add(name.GetString(), static_cast<Cy_Image*>(object));
        else if (Cy_ObjectHashArrayObject* objects = m_objects.Create())
            (void)objects->Add(name.GetString(), object);
        if (Cy_AppObjects* named = Cy_AppObjectsOf(m_global))
            (void)named->AddAllList(name.GetString(), object);
        return CY_OK;
    }
    plat::CriticalSectionLock lock(m_lock);
    if (m_variables.Set(name.GetString(), stored) >= 0)
        OfferWrapper(name, 0);
    return CY_OK;
}

int32_t Cy_GlobalVariableContext::DelVariable(const Cy_XString& name)
{
    // The order of the look-ups; a dataset kept among the invisible objects
    // is removed from there.
    if (DeleteNormalDatasetObject(name) || DeleteInvisibleObject(name) || DeleteImageUrl(name))
        return 1;
    return DeleteVariable(name);
}

int32_t Cy_GlobalVariableContext::OnCreate(Cy_Object*, Cy_XmlNode*, const Cy_Variant*, int)
{
    return 0;
}

int32_t Cy_GlobalVariableContext::OnCreated()
{
    for (int i = 0; m_datasets.Get() && i < m_datasets->GetCount(); ++i)
        if (Cy_Object* dataset = m_datasets->GetObjectAt(i))
            (void)ObjectHooks::Created(dataset);
    for (int i = 0; m_objects.Get() && i < m_objects->GetCount(); ++i)
        if (Cy_Object* object = m_objects->GetObjectAt(i))
            (void)ObjectHooks::Created(object);
    return 0;
}

void Cy_GlobalVariableContext::OnDestroy()
{
    const NamesChange change(m_namesVersion);
    DestroyAll(m_objects);
    DestroyAll(m_datasets);
    plat::CriticalSectionLock lock(m_lock);
    m_variables.Release();
    m_cookies.Release();
}

// --- variables -------------------------------------------------------------------------

bool Cy_GlobalVariableContext::IsOwnWrapper(const Cy_XString& name) const
{
    const Cy_AppObjects* named = Cy_AppObjectsOf(m_global);
    Cy_Object* entry = named ? named->FindAllList(name.GetString()) : nullptr;
    return entry && entry->IsInstanceOf(Cy_VariantObject::_TypeCode()) &&
           static_cast<Cy_VariantObject*>(entry)->GetHolder() == this;
}

void Cy_GlobalVariableContext::OfferWrapper(const Cy_XString& name, int shared)
{
    Cy_AppObjects* named = Cy_AppObjectsOf(m_global);
    if (!named || name.IsEmpty())
        return;
    // A wrapper this context made before follows the variable into its new
    // list; any other entry of the name stays as it is.
    if (Cy_Object* present = named->FindAllList(name.GetString())) {
        if (IsOwnWrapper(name))
            static_cast<Cy_VariantObject*>(present)->SetShared(shared);
        return;
    }
    Cy_ObjectPtrT<Cy_VariantObject> wrapper = new Cy_VariantObject(name, this, shared);
    if (wrapper)
        (void)named->AddAllList(name.GetString(), wrapper.Get());
}

int32_t Cy_GlobalVariableContext::AddVariable(const Cy_XString& name, const Cy_XString& text, int cookie)
{
    const NamesChange change(m_namesVersion);
    plat::CriticalSectionLock lock(m_lock);
    // Whichever list holds the name gives it up, and so does the "all"
    // collection, where the entry is this context's wrapper (a dataset or
    // object of the same name keeps its entry): the new variable gets a
    // wrapper of its own.
    const int removed = m_variables.Delete(name.GetString()) + m_cookies.Delete(name.GetString());
    if (removed && IsOwnWrapper(name))
        (void)Cy_AppObjectsOf(m_global)->RemoveAllList(name.GetString());
    OfferWrapper(name, cookie ? 1 : 0);
    (void)ListOf(cookie).Set(name.GetString(), Cy_Variant(text));
    return CY_OK;
}

int32_t Cy_GlobalVariableContext::AddAndUpdateVariable(const Cy_XString& name, const Cy_XString& text, int cookie,
                                                       int update)
{
    const NamesChange change(m_namesVersion);
    if (name.IsEmpty())
        return -1;
    plat::CriticalSectionLock lock(m_lock);
    const char* key = name.GetString();
    int inCookies = -1;
    if (Cy_Variable* variable = m_variables.Lookup(key)) {
        if (cookie && !update)
            (void)m_variables.Delete(key);
        else {
            variable->value = Cy_Variant(text);
            inCookies = 0;
        }
    } else if (Cy_Variable* cookieVariable = m_cookies.Lookup(key)) {
        if (!cookie && !update)
            (void)m_cookies.Delete(key);
        else {
            cookieVariable->value = Cy_Variant(text);
            inCookies = 1;
        }
    }
    if (inCookies < 0) {
        if (ListOf(cookie).Set(key, Cy_Variant(text)) < 0)
            return CY_OK;
        inCookies = cookie ? 1 : 0;
    }
    OfferWrapper(name, inCookies);
    return CY_OK;
}

int32_t Cy_GlobalVariableContext::AddAndNoUpdateVariable(const Cy_XString& name, const Cy_Variant& value, int cookie)
{
    const NamesChange change(m_namesVersion);
    plat::CriticalSectionLock lock(m_lock);
    if (FindVariableLocked(name.GetString()))
        return -1;
    if (ListOf(cookie).Add(name.GetString(), value.Deref()) < 0)
        return 0;
    OfferWrapper(name, cookie ? 1 : 0);
    return 1;
}

int32_t Cy_GlobalVariableContext::SetVariable(const Cy_XString& name, const Cy_XString& text, int shared)
{
    return SetVariableShared(name, Cy_Variant(text), shared);
}

int32_t Cy_GlobalVariableContext::SetVariable(const Cy_XString& name, const Cy_Variant& value, int shared)
{
    return SetVariableShared(name, value.Deref(), shared);
}

int32_t Cy_GlobalVariableContext::SetVariableShared(const Cy_XString& name, const Cy_Variant& value, int shared)
{
    const NamesChange change(m_namesVersion);
    plat::CriticalSectionLock lock(m_lock);
    const char* key = name.GetString();
    if (Cy_Variable* variable = m_variables.Lookup(key)) {
        if (!shared) {
            variable->value = value;
            return -1;
        }
        (void)m_variables.Delete(key);
    } else if (Cy_Variable* cookieVariable = m_cookies.Lookup(key)) {
        if (shared) {
            cookieVariable->value = value;
            return -1;
        }
        (void)m_cookies.Delete(key);
    }
    if (ListOf(shared).Set(key, value) < 0)
        return 0;
    OfferWrapper(name, shared ? 1 : 0);
    return 1;
}

int32_t Cy_GlobalVariableContext::DeleteVariable(const Cy_XString& name)
{
    const NamesChange change(m_namesVersion);
    plat::CriticalSectionLock lock(m_lock);
    if (m_variables.Delete(name.GetString()))
        return 1;
    return m_cookies.Delete(name.GetString()) ? 1 : 0;
}

int32_t Cy_GlobalVariableContext::DeleteNormalDatasetObject(const Cy_XString& name)
{
    const NamesChange change(m_namesVersion);
    return m_datasets.Get() && m_datasets->Remove(name.GetString()) ? 1 : 0;
}

int32_t Cy_GlobalVariableContext::DeleteInvisibleObject(const Cy_XString& name)
{
    const NamesChange change(m_namesVersion);
    return m_objects.Remove(name.GetString()) ? 1 : 0;
}

int32_t Cy_GlobalVariableContext::DeleteImageUrl(const Cy_XString& name)
{
    const NamesChange change(m_namesVersion);
    return m_images.Remove(name.GetString()) ? 1 : 0;
}

// --- the cookie exchange -----------------------------------------------------------------

int32_t Cy_GlobalVariableContext::CopyFromSharedVariableList(Cy_VariableArray& list)
{
    plat::CriticalSectionLock lock(m_lock);
    for (int i = 0; m_cookies.Get() && i < m_cookies->GetCount(); ++i) {
        const Cy_Variable* variable = m_cookies.GetAt(i);
        if (variable && !variable->name.IsEmpty())
            (void)list.Set(variable->name.GetString(), variable->value);
    }
    return list.Get() ? list->GetCount() : 0;
}

int32_t Cy_GlobalVariableContext::CopyToSharedVariableList(const Cy_VariableArray& list, int onlyExisting)
{
    const NamesChange change(m_namesVersion);
    if (!onlyExisting)
        NoteCookies();
    plat::CriticalSectionLock lock(m_lock);
    for (int i = 0; list.Get() && i < list->GetCount(); ++i) {
        const Cy_Variable* received = list.GetAt(i);
        if (!received || received->name.IsEmpty())
            continue;
        const char* key = received->name.GetString();
        if (!onlyExisting)
            (void)m_cookies.Set(key, received->value.Deref());
        else if (Cy_Variable* variable = m_cookies.Lookup(key))
            variable->value = received->value.Deref();
    }
    return m_cookies.Get() ? m_cookies->GetCount() : 0;
}

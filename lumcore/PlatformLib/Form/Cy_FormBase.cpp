// The form object: construction and teardown of its fields, creation from a
// definition element, the window of a form shown by itself, the class
// lookup a form makes for its children, and the inert answers of the
// operations that derived forms and frames give behaviour to.
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/AppServices/Cy_ClassLookup.h"
#include "lumcore/PlatformLib/AppServices/Cy_DesignMode.h"
#include "lumcore/PlatformLib/App/Cy_PlatformEventHandler.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumcore/PlatformLib/Form/Layout/Cy_LayoutManager.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumcore/PlatformLib/Style/Cy_CSSObject.h"
#include "lumcore/PlatformLib/Style/Cy_CSSObjectList.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"

CY_IMPLEMENT_TYPE(Cy_FormBase, Cy_Component, "FormBase")

namespace {

// The component layer's walks compare this code rather than the name.
[[maybe_unused]] const bool g_formTypeCodeNoted = (Cy_Component::NoteFormTypeCode(Cy_FormBase::_TypeCode()), true);

}  // namespace

const Cy_StyleEnumInfo g_Enum_ScrollType{
    {"none", 0, 0},      {"autovert", 1, 0},  {"autohorz", 2, 0},   {"autoboth", 3, 0},   {"fixedvert", 4, 0},
    {"fixedhorz", 8, 0}, {"fixedboth", 12, 0}, {"alwaysvert", 6, 0}, {"alwayshorz", 9, 0},
};

const Cy_StyleEnumInfo g_Enum_LayoutAutoFitType{
    {"none", 0, 0},
    {"width", 1, 0},
    {"default", 2, 0},
};

namespace {

// The class code of a form whose class the registry cannot give.
constexpr int kUnknownClassType = 3;
// A class object marked with this status bit makes no component.
constexpr uint32_t kClassStatusNoComponent = 0x10;

Cy_Enum* NewKeywordValue(Cy_VisualObject* owner, const Cy_StyleEnumInfo& table, const char* keyword)
{
    Cy_Enum* value = new Cy_Enum(owner, &table);
    if (value)
        value->SetEnum(Cy_XString(keyword));
    return value;
}

}  // namespace

// --- construction and teardown ---------------------------------------------------------

Cy_FormBase::Cy_FormBase()
{
    m_scrollbars = NewKeywordValue(this, g_Enum_ScrollType, "autoboth");
    m_layoutautofittype = NewKeywordValue(this, g_Enum_LayoutAutoFitType, "none");
    m_formCssObject = std::make_unique<Cy_CSSObject>();
    m_formCssObject->SetParentObject(this);
    m_childList.Create();
    m_componentList.Create();
    m_bindList.Create();
    m_objectList.Create();
    if (Cy_DesignMode::IsOn()) {
        m_layoutData.currentLayoutName = "default";
        m_layoutData.previousLayoutName = "default";
    }
    m_extension.ownsTypeDefinition = std::make_unique<int32_t>(0);
    m_extension.changingPropId = std::make_unique<Cy_XString>();
}

// The child lists go first: a form let go without OnDestroy still holds
// created children, which look for their form's bind items as they go, and
// must find every other member of the form still standing. The rest go in
// reverse order of declaration; the extension's string block before its int
// block.
Cy_FormBase::~Cy_FormBase()
{
    // The tracking component must not keep naming a form that is gone.
    if (m_trackingComponent && m_trackingComponent->IsInstanceOf(Cy_Component::_TypeCode()))
        ForgetTrackingComp(static_cast<Cy_Component*>(m_trackingComponent));
    // Frames keep the form that opened them uncounted.
    Cy_FrameBase::ForgetOpener(this);
    m_bindList.Release();
    m_objectList.Release();
    m_componentList.Release();
    m_childList.Release();
}

void Cy_FormBase::SetPlatformGlobal(Cy_PlatformGlobal* global)
{
    m_platformGlobal = global;
}

// --- creation ------------------------------------------------------------------------------

int32_t Cy_FormBase::OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc)
{
    if (m_validBase != 1)
        CyNoteBaseFormLinkChange(this);
    m_validBase = 1;

    // A nested form works in the application of the form that holds it.
    if (!m_platformGlobal && parent) {
        Cy_FormBase* parentForm = CyObjectAs<Cy_FormBase>(parent);
        if (!parentForm && parent->IsDerivedFrom("FormBase"))
            parentForm = CyObjectAs<Cy_FormBase>(parent->GetRootObject());
        if (parentForm && parentForm != this)
            SetPlatformGlobal(parentForm->GetPlatformGlobal());
    }

    if (const Cy_ClassObjectBase* classObject = GetClassObjectBase()) {
        m_cssTypeName = Cy_ClassObjectBase::NameOf(classObject, GetTypeName());
        if (const Cy_Object* super = GetSuperObject()) {
            SetStyleLinkType(3);
            const char* superClass = Cy_ClassObjectBase::NameOf(super->GetClassObjectBase(), super->GetTypeName());
            if (!IsInstanceOf(superClass))
                m_cssTypeName = superClass;
        }
    } else {
        m_cssTypeName = GetTypeName();
    }

    Cy_Component::OnCreate(parent, node, args, argc);
    return 0;
}

void Cy_FormBase::Initialize(Cy_VariantArray*) {}

Cy_Window* Cy_FormBase::CreateFormWindow(uint32_t style, int x, int y, int cx, int cy, Cy_Window* parent)
{
    Cy_ObjectPtrT<Cy_Window> window(new Cy_Window());
    if (!window)
        return nullptr;
    m_formWindow = window;
    // A modal window runs its loop inside Create: its canvas has to be in
    // place before, or the loop would show and dispatch to nothing.
    const bool modal = (style & CY_WNDFLAG_MODAL) != 0;
    Cy_Canvas* canvas = GetComponentCanvas();
    if (modal && canvas)
        (void)window->AttachCanvas(canvas, 1);
    if (window->Create(style, x, y, cx, cy, parent ? parent->GetWindowHandle() : nullptr) != 1) {
        // A window that was never made is no form window.
        if (modal && canvas)
            window->DetachCanvas();
        m_formWindow.Release();
        return nullptr;
    }
    if (canvas && !modal)
        window->AttachCanvas(canvas, 1);
    return window.Get();
}

Cy_Window* Cy_FormBase::CreateFormWindow(uint32_t style, Cy_Rect rect, Cy_Window* parent)
{
    return CreateFormWindow(style, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, parent);
}

void Cy_FormBase::SetFormWindow(Cy_Window* window)
{
    m_formWindow = window;
}

// --- the object tree -------------------------------------------------------------------

int32_t Cy_FormBase::LoadChildItem(const char*, Cy_XmlNode&)
{
    return 0;
}

Cy_Object* Cy_FormBase::GetParentObject() const
{
    if (m_ownerFrame)
        return m_ownerFrame;
    return Cy_Component::GetParentObject();
}

Cy_Object* Cy_FormBase::GetChildObject(const char* id) const
{
    return id ? m_childList.Lookup(id) : nullptr;
}

const char* Cy_FormBase::GetChildObjectID(int index) const
{
    if (!m_childList.Get() || index < 0 || index >= m_childList.GetCount())
        return nullptr;
    return m_childList->GetAt(index).name.GetString();
}

Cy_Object* Cy_FormBase::GetChild(int index) const
{
    if (index < 0 || index >= m_childList.GetCount())
        return nullptr;
    return m_childList.GetAt(index);
}

int Cy_FormBase::GetChildPos(const Cy_Object* child) const
{
    return m_childList.IndexOfObject(child);
}

int Cy_FormBase::GetChildCount() const
{
    return m_childList.GetCount();
}

Cy_Object* Cy_FormBase::GetGlobalObject() const
{
    return Cy_PlatformGlobalCast::AsObject(m_platformGlobal.Get());
}

Cy_PlatformGlobal* Cy_FormBase::GetSafePlatformGlobal()
{
    return m_platformGlobal.Get();
}

void Cy_FormBase::HlpCopyMembers(const Cy_FormBase* from, Cy_FormBase* to)
{
    if (!from || !to || from == to)
        return;
    to->m_typeDefinitionName = from->m_typeDefinitionName;
    to->m_globalVariableContextName = from->m_globalVariableContextName;
    to->m_contextObject = from->m_contextObject;
}

Cy_FrameBase* Cy_FormBase::GetOwnerFrame(int searchUp)
{
    if (m_ownerFrame)
        return m_ownerFrame;
    if (!searchUp)
        return nullptr;
    if (Cy_Object* parent = Cy_Component::GetParentObject()) {
        Cy_FormBase* form = CyObjectAs<Cy_FormBase>(parent);
        if (!form)
            return nullptr;
        if (form == this)
            return IsInstanceOf("FrameBase") ? static_cast<Cy_FrameBase*>(this) : nullptr;
        return form->GetOwnerFrame(1);
    }
    Cy_FormBase* derived = CyObjectAs<Cy_FormBase>(GetDerivedObject());
    return derived && derived != this ? derived->GetOwnerFrame(1) : nullptr;
}

int Cy_FormBase::FindClassTypeCode(const Cy_XString& className)
{
    Cy_ClassLookup* classes = Cy_ClassLookupOf(m_platformGlobal.Get());
    if (!classes || className.IsEmpty())
        return kUnknownClassType;
    Cy_ClassObjectBase* classObject =
        classes->GetClassObjectManager().Request(className.GetString(), m_typeDefinitionName.GetString(), 0);
    if (!classObject || (classObject->GetStatus() & kClassStatusNoComponent) ||
        !classObject->IsInstanceOf(Cy_ClassObject::_TypeCode()))
        return kUnknownClassType;
    return static_cast<Cy_ClassObject*>(classObject)->GetComponentType();
}

// --- serialising -----------------------------------------------------------------------

int32_t Cy_FormBase::SerializeXML_Contents(Cy_XmlNode* node)
{
    if (!node)
        return -1;
    if (m_urlLoaded)
        return 0;
    Cy_XmlNode layout(node->AppendChild("Layout"));
    if (layout.IsNull())
        return -1;
    for (int k = 0; k < m_componentList.GetCount(); ++k)
        SerializeXML_ChildObject(&layout, Cy_XString(), m_componentList.GetAt(k), 0);
    return 0;
}

// --- style ---------------------------------------------------------------------------------

void Cy_FormBase::SetCSSObjTypeName(const char* name)
{
    m_cssTypeName = name ? name : "";
}

Cy_CSSObject* Cy_FormBase::GetCSSObject()
{
    if (m_formCssObject && m_formCssObject->IsParsed())
        return m_formCssObject.get();
    if (Cy_FormBase* super = CyObjectAs<Cy_FormBase>(GetSuperObject()); super && super != this)
        return super->GetCSSObject();
    return m_formCssObject.get();
}

// --- hooks that derived forms and frames fill ------------------------------------------

int32_t Cy_FormBase::LoadFormByUrl(int)
{
    return 0;
}

int32_t Cy_FormBase::ApplyChangeURL()
{
    return 0;
}

void Cy_FormBase::ShowTitleBar(int, uint32_t, int) {}
void Cy_FormBase::ShowStatusBar(int) {}
void Cy_FormBase::ShowScrollBar(int) {}
void Cy_FormBase::ModifyStyle(uint32_t, uint32_t, unsigned int) {}

Cy_Object* Cy_FormBase::HlpWidgetForm_GetWidget()
{
    return nullptr;
}

void Cy_FormBase::ApplyTitleText() {}
void Cy_FormBase::ApplyStatusText() {}

void Cy_FormBase::GetTitleText(Cy_XString& out)
{
    out = m_titletext;
}

void Cy_FormBase::GetStatusText(Cy_XString& out)
{
    out = m_statustext;
}

void Cy_FormBase::AutoScrollByZoom(int, int, int, int) {}

int32_t Cy_FormBase::OnRecalcAx()
{
    return 0;
}

void Cy_FormBase::OnLoadingXmlDomResourceError(int) {}

void Cy_FormBase::OnSizeFormBaseComponent(Cy_Object*) {}
void Cy_FormBase::OnLayoutChangedFormBaseComponent(Cy_Object*) {}

// --- what the platform window asks -------------------------------------------------------

void Cy_FormBase::LoadCompleted(const Cy_XString& url)
{
    if (m_platformEventHandler)
        m_platformEventHandler->LoadCompleted(url);
}

// --- reserved requests -----------------------------------------------------------------

int32_t Cy_FormBase::ReservedMethod(int code, void* data, int size, void* out)
{
    (void)size, (void)out;
    if (code != 0 || !data)
        return 0;
    // data is a value holding the form whose layout texts are refreshed.
    if (Cy_FormBase* form = CyObjectAs<Cy_FormBase>(static_cast<const Cy_Variant*>(data)->Deref().ToObject()))
        form->StoreLayoutTexts(0);
    return 0;
}

void Cy_FormBase::StoreLayoutTexts(int depth)
{
    // Forms nest as deep as a definition does; a cycle of links does not
    // run away.
    if (depth > kMaxDefinitionDepth)
        return;
    const Cy_ClassObjectBase* classObject = GetClassObjectBase();
    if (classObject && classObject->IsInstanceOf(Cy_ClassObject::_TypeCode())) {
        // The layout its components were built from, wherever it sits.
        _xmlNode* root = static_cast<const Cy_ClassObject*>(classObject)->GetDefinitionNode();
        Cy_XmlNode layout(root ? Cy_ClassObject::FindBuildLayout(root) : nullptr);
        Cy_XString text;
        if (!layout.IsNull() && layout.SaveXML_NODECL(text, 0))
            m_layout = text;
    }
    for (int k = 0; k < m_componentList.GetCount(); ++k)
        if (Cy_FormBase* inner = CyObjectAs<Cy_FormBase>(m_componentList.GetAt(k)); inner && inner != this)
            inner->StoreLayoutTexts(depth + 1);
}

// A form's style sheets: the sheets the definition's "Style" elements and
// the script method loadStyle give the form, how the objects in the form
// find them, the name under which rules select the form, the restyling of
// the form and everything in it (while it is created, and once it lives),
// and the list of ActiveX controls refused while the form is created.
//
// Which sheets style an object (CyStyleSheetsOf, the one place that
// decides):
//   1. inside a form: the form's own sheet, or the inherited form's when
//      the own one holds nothing, then the form's list of further sheets
//      (the application's, for a form loaded from a URL);
//   2. outside any form: the application object's list.
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppSettings.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppUrls.h"
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumcore/PlatformLib/Registry/Cy_UserInstanceCreator.h"
#include "lumcore/PlatformLib/Style/Cy_CSSObject.h"
#include "lumcore/PlatformLib/Style/Cy_CSSObjectList.h"

#include <vector>

namespace {

constexpr int32_t kStyleUntrusted = int32_t(0x80010009u);
// Object trees are built by forms; the bounds keep a corrupt tree or a
// loop of inheritance links from recursing without end.
constexpr int kMaxStyleDepth = 256;
thread_local int t_inheritedStyleDepth = 0;

void StyleContents(Cy_Object* obj, Cy_XString* changed, int depth);

// A form still being created styles its own contents inside its
// ApplyCSSObject (after its own style and its canvas's, as the walk below
// would): walking them again from here would restyle each nested form's
// contents twice per level, doubling the work with every level of nesting.
bool StylesOwnContents(Cy_Component* component)
{
    return CyObjectAs<Cy_FormBase>(component) && component->IsInit();
}

// The three steps every styled child takes.
void StyleChild(Cy_Object* child, Cy_XString* changed, int depth)
{
    if (Cy_Component* component = CyObjectAs<Cy_Component>(child)) {
        (void)component->ApplyCSSObject(changed);
        (void)component->ApplyCanvasStyleAll();
        if (!StylesOwnContents(component))
            StyleContents(component, changed, depth + 1);
    } else if (Cy_UserInstanceCreator* composite = CyObjectAs<Cy_UserInstanceCreator>(child)) {
        (void)composite->ApplyCSSObject(changed);
        (void)composite->ApplyCanvasStyleAll();
        StyleContents(composite, changed, depth + 1);
    }
}

void StyleContents(Cy_Object* obj, Cy_XString* changed, int depth)
{
    if (!obj || depth > kMaxStyleDepth)
        return;
    Cy_Component* component = CyObjectAs<Cy_Component>(obj);
    Cy_UserInstanceCreator* composite = component ? nullptr : CyObjectAs<Cy_UserInstanceCreator>(obj);
    if (!component && !composite)
        return;
    // A child may change the lists while it restyles itself: walk copies.
    std::vector<Cy_ObjectPtr> children;
    for (int i = 0; i < obj->GetChildCount(); ++i)
        if (Cy_Object* child = obj->GetChild(i))
            children.emplace_back(child);
    std::vector<Cy_ObjectPtr> controls;
    const int controlCount = component ? component->GetControlCount() : composite->GetControlCount();
    for (int i = 0; i < controlCount; ++i)
        if (Cy_Object* control = component ? component->GetControl(i) : composite->GetControl(i))
            if (CyObjectAs<Cy_Component>(control))
                controls.emplace_back(control);
    for (const Cy_ObjectPtr& child : children)
        StyleChild(child.Get(), changed, depth);
    for (const Cy_ObjectPtr& control : controls)
        StyleChild(control.Get(), changed, depth);
}

// What a live form's ApplyCSSObject leaves out: its canvas styles and its
// contents, and for a frame the contents of its bars, main form and child
// frames (their own rules came with the frame's ApplyCSSObject). A part
// that is also one of the frame's children was walked with the frame's
// contents, as a form still being created walks its own: only its own
// parts are left.
void StyleLiveContents(Cy_FormBase* form, bool contentsStyled, int depth)
{
    if (!form || depth > kMaxStyleDepth)
        return;
    const Cy_ObjectPtr keep(form);
    if (!form->IsInit() && !contentsStyled) {
        (void)form->ApplyCanvasStyleAll();
        StyleContents(form, nullptr, 0);
    }
    Cy_FrameBase* frame = CyObjectAs<Cy_FrameBase>(form);
    if (!frame)
        return;
    std::vector<Cy_ObjectPtr> parts;
    for (Cy_FormBase* part : {frame->GetTitlebar(), frame->GetStatusbar(), frame->GetMainForm()})
        if (part && part != form)
            parts.emplace_back(part);
    for (int i = 0; i < frame->GetFrameAllCount(); ++i)
        if (Cy_FrameBase* child = frame->GetFrame(i); child && child != form)
            parts.emplace_back(child);
    for (const Cy_ObjectPtr& part : parts)
        StyleLiveContents(static_cast<Cy_FormBase*>(part.Get()), frame->GetChildPos(part.Get()) >= 0, depth + 1);
}

// A sheet named by script comes from where every definition may: its own
// servers, a host beyond them only with the application's leave and the
// user's trust or consent, or a local file in the application's folder or
// a folder the user trusted.
bool IsTrustedStyleUrl(Cy_AppUrls& urls, const Cy_XString& fullUrl)
{
    return urls.CanFetchDefinition(fullUrl) == 1;
}

}  // namespace

Cy_StyleSheetSet CyStyleSheetsOf(Cy_Object* base)
{
    Cy_StyleSheetSet sheets;
    if (Cy_FormBase* form = CyObjectAs<Cy_FormBase>(base)) {
        sheets.sheet = form->GetCSSObject();
        sheets.list = form->GetCSSObjectList();
    } else if (base && base->IsInstanceOf(Cy_ApplicationObject::_TypeCode())) {
        sheets.list = static_cast<Cy_ApplicationObject*>(base)->GetStyleSheetList();
    }
    return sheets;
}

// --- the form's name for selectors ----------------------------------------------------------

Cy_XString Cy_FormBase::GetCSSObjTypeName() const
{
    const Cy_XString name = m_cssTypeName.IsEmpty() ? Cy_XString(GetTypeName()) : m_cssTypeName;
    if (IsInstanceOf(Cy_FrameBase::_TypeCode()))
        return name;
    switch (GetStyleUseType()) {
    case 1:
        return name;
    case 2:
        return Cy_XString((std::string(name.GetString() ? name.GetString() : "") + "Control").c_str());
    default:
        return Cy_XString();
    }
}

// --- restyling ---------------------------------------------------------------------------------

int32_t Cy_FormBase::ApplyCSSObject(Cy_XString* changed)
{
    Cy_FormBase* super = CyObjectAs<Cy_FormBase>(GetSuperObject());
    if (super && super != this && super->IsInit() && t_inheritedStyleDepth < kMaxStyleDepth) {
        ++t_inheritedStyleDepth;
        (void)super->ApplyCSSObject(changed);
        --t_inheritedStyleDepth;
    }
    const int32_t result = Cy_Component::ApplyCSSObject(changed);
    if (IsInit()) {
        (void)ApplyCanvasStyleAll();
        (void)ApplyCSSObject_Helper(this, changed);
    }
    return result;
}

int32_t Cy_FormBase::ApplyCSSObject_Helper(Cy_Object* obj, Cy_XString* changed)
{
    StyleContents(obj, changed, 0);
    return 0;
}

int32_t Cy_FormBase::ApplyCSSObjectAll()
{
    const Cy_ObjectPtr keep(this);
    // The form this one inherits stands on this form's canvas: its
    // components take the sheets with this form's own.
    Cy_FormBase* super = CyObjectAs<Cy_FormBase>(GetSuperObject());
    if (super && super != this && !super->IsInit() && t_inheritedStyleDepth < kMaxStyleDepth) {
        ++t_inheritedStyleDepth;
        (void)super->ApplyCSSObjectAll();
        --t_inheritedStyleDepth;
    }
    const int32_t result = ApplyCSSObject(nullptr);
    StyleLiveContents(this, false, 0);
    return result;
}

void Cy_FormBase::SetCSSObjectList(Cy_CSSObjectList* list)
{
    m_cssObjectList = list;
}

void Cy_FormBase::TakeApplicationStyleSheets(Cy_PlatformGlobal* global)
{
    Cy_AppSettings* settings = Cy_AppSettingsOf(global);
    Cy_Object* application = settings ? settings->GetApplicationObject() : nullptr;
    if (application && application->IsInstanceOf(Cy_ApplicationObject::_TypeCode()))
        SetCSSObjectList(static_cast<Cy_ApplicationObject*>(application)->GetStyleSheetList());
}

int32_t Cy_FormBase::AddFormStyleSheet(const Cy_XString& fullUrl, Cy_Service* service)
{
    Cy_AppSettings* settings = Cy_AppSettingsOf(m_platformGlobal.Get());
    if (!settings || fullUrl.IsEmpty())
        return -1;
    if (m_styleUrls.Add(fullUrl) < 0)
        return -1;
    if (!m_formCssObject) {
        m_formCssObject = std::make_unique<Cy_CSSObject>();
        m_formCssObject->SetParentObject(this);
    }
    Cy_Object* application = settings->GetApplicationObject();
    if (!application || !application->IsInstanceOf(Cy_ApplicationObject::_TypeCode()))
        return -1;
    return static_cast<Cy_ApplicationObject*>(application)
        ->BuildStyle(fullUrl, this, service, m_formCssObject.get(), 0);
}

int32_t Cy_FormBase::method_loadStyle(const Cy_Variant* args, int argc, Cy_Variant&)
{
    if (argc < 1 || argc > 2 || !args)
        return CY_COMPONENT_E_ARGCOUNT;
    const Cy_ObjectPtrT<Cy_FormBase> keep(this);
    Cy_AppUrls* urls = Cy_AppUrlsOf(m_platformGlobal.Get());
    const Cy_XString url = args[0].Deref().ToString();
    if (urls && !url.IsEmpty()) {
        if (argc == 1 || args[1].Deref().ToBoolean()) {
            if (m_formCssObject)
                m_formCssObject->ClearStyleSheet();
            m_styleUrls.RemoveAll();
        }
        Cy_FormBase* base = CyObjectAs<Cy_FormBase>(GetBaseForm());
        const Cy_XString& baseUrl = base ? base->m_url : m_url;
        Cy_XString full;
        Cy_Service* service = nullptr;
        if (urls->TransUrlIntoFullUrl(baseUrl, url, full, service) > 0) {
            if (IsTrustedStyleUrl(*urls, full))
                (void)AddFormStyleSheet(full, service);
            else
                ReportChildError(kStyleUntrusted, 7188, full);
        }
    }
    (void)ApplyCSSObject(nullptr);
    (void)ApplyCSSObject_Helper(this, nullptr);
    if (canvas) {
        canvas->InvalidateAll(0);
        (void)canvas->RedrawCanvas(1);
    }
    return 0;
}

// --- the denied-ActiveX list ---------------------------------------------------------------

void Cy_FormBase::AddDeniedAX(const Cy_XString& name, const Cy_XString& id)
{
    // The lists grow together, so entry i of one belongs to entry i of the
    // other: a pair is added whole or not at all.
    if (m_deniedAxNames.Add(name) < 0)
        return;
    if (m_deniedAxIds.Add(id) < 0)
        (void)m_deniedAxNames.RemoveAt(m_deniedAxNames.GetCount() - 1);
}

int Cy_FormBase::IsDeniedAX(const Cy_XString& name, const Cy_XString& id)
{
    for (int i = 0; i < m_deniedAxNames.GetCount(); ++i)
        if (m_deniedAxNames.GetAt(i) == name)
            return i < m_deniedAxIds.GetCount() && m_deniedAxIds.GetAt(i) == id ? 1 : 0;
    return 0;
}

void Cy_FormBase::ClearDeniedAX()
{
    m_deniedAxNames.RemoveAll();
    m_deniedAxIds.RemoveAll();
}

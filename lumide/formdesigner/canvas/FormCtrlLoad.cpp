// CQDFormCtrl (CQDFormCtrl.h): loading a form onto the canvas, the theme
// and style sheets, the widget background, reloading from the document
// and the document's snapshot.
//
// LoadForm brings the surface into the state the designer's edits expect,
// in this order: undo lists, version check, document and snapshot, engine
// global, form object, surface, definition, styles and options, undo
// limit, widget background, composite component, scroll ranges, focus and
// selection, guide lines, theme, default layout, frame title, layout sizes,
// position units.
#include "lumide/formdesigner/canvas/CQDFormCtrl.h"

#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Style/Cy_CSSObjectList.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/undo/CTiUndoItemList.h"
#include "lumdesignmodel/util/TiFdlXml.h"
#include "lumide/formdesigner/designform/CQDPIDFormBase.h"
#include "lumide/formdesigner/edits/FormUndo.h"
#include "lumide/options/ConfigFile.h"
#include "lumide/project/CQDOptionsFileItem.h"

#include <libxml/tree.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <strings.h>

namespace FormCtrlLoadDetail {

// Attributes one element of a form definition may carry.
constexpr int kMaxFdlAttributes = 4096;

bool Named(const _xmlNode* node, const char* name)
{
    return node && node->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char*>(node->name), name) == 0;
}

Cy_XString Attribute(_xmlNode* node, const char* name)
{
    xmlChar* value = node ? xmlGetProp(node, reinterpret_cast<const xmlChar*>(name)) : nullptr;
    Cy_XString text(value ? reinterpret_cast<const char*>(value) : "");
    xmlFree(value);
    return text;
}

bool HasAttribute(_xmlNode* node, const char* name)
{
    return node && xmlHasProp(node, reinterpret_cast<const xmlChar*>(name));
}

const char* Text(const Cy_XString& text) { return text.GetString() ? text.GetString() : ""; }

// The reason a definition is refused before the surface makes objects of
// it, or null: nesting past kMaxFdlDepth, or an element with more than
// kMaxFdlAttributes attributes. Walked without recursion.
const char* LimitBroken(_xmlNode* root)
{
    _xmlNode* node = root;
    int depth = 0;
    while (node) {
        if (node->type == XML_ELEMENT_NODE) {
            int count = 0;
            for (xmlAttr* a = node->properties; a; a = a->next)
                if (++count > kMaxFdlAttributes)
                    return "an element has too many attributes";
        }
        if (node->children && node->type == XML_ELEMENT_NODE) {
            if (++depth > kMaxFdlDepth)
                return "the elements are nested too deeply";
            node = node->children;
            continue;
        }
        while (node && node != root && !node->next) {
            node = node->parent;
            --depth;
        }
        if (!node || node == root)
            break;
        node = node->next;
    }
    return nullptr;
}

// The form file's path as the engine's URL of the form: absolute.
Cy_XString FormUrl(const Cy_XString& path)
{
    const char* text = Text(path);
    std::error_code failed;
    const std::filesystem::path absolute = std::filesystem::absolute(text, failed);
    if (!*text || failed)
        return path;
    return Cy_XString(absolute.lexically_normal().string().c_str());
}

// The default answer of the version check: a Form element under FDL.
int HasFormUnderFdl(CTiFDLItem* item)
{
    _xmlNode* node = item ? item->GetNode() : nullptr;
    return Named(node, "Form") && Named(node->parent, "FDL") ? 1 : 0;
}

// The IDE while the engine builds a large form in one call: every so many
// components it paints what waits to be painted, except the form being
// built (painted once it is whole), and an Escape pressed stops the build.
// Nothing else is taken from the queue: a click or a command waits for the
// open to end, so nothing runs that could close, reopen or edit what is
// being built. The engine asks it nothing from inside its own answer.
class ResponsiveBuild : public Cy_BuildObserver {
public:
    explicit ResponsiveBuild(HWND building) : m_building(building), m_previous(CySetBuildObserver(this)) {}
    ~ResponsiveBuild() { (void)CySetBuildObserver(m_previous); }
    ResponsiveBuild(const ResponsiveBuild&) = delete;
    ResponsiveBuild& operator=(const ResponsiveBuild&) = delete;
    bool ComponentsBuilt(int) override
    {
        MSG message{};
        if (::PeekMessageW(&message, nullptr, WM_KEYDOWN, WM_KEYDOWN, PM_NOREMOVE) && message.wParam == VK_ESCAPE) {
            (void)::PeekMessageW(&message, message.hwnd, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE);
            m_stopped = true;
            return false;
        }
        // Bounded: a window that stays invalid is not painted forever.
        for (int i = 0; i < 256 && ::PeekMessageW(&message, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE); ++i) {
            if (message.hwnd == m_building || ::IsChild(m_building, message.hwnd))
                (void)::ValidateRect(message.hwnd, nullptr);
            else
                (void)::DispatchMessageW(&message);
        }
        return true;
    }
    bool Stopped() const { return m_stopped; }

private:
    HWND m_building;
    Cy_BuildObserver* m_previous;
    bool m_stopped = false;
};

}  // namespace FormCtrlLoadDetail

int CQDFormCtrl::LoadForm(CTiFDLItem* item, CTiObject* application)
{
    using namespace FormCtrlLoadDetail;
    m_pFDLItem = item;
    m_pADLItem = application;
    if (!m_pView || !m_pView->IsFormDesignView() || !item)
        return 0;

    CTiUndoItemList& itemUndo = item->GetUndoList();
    if (itemUndo.Count() > 0 || itemUndo.GetSavePoint() == -2) {
        if (CTiUndoItemList* design = m_pView->GetDesignUndoList(); design && item->IsModified())
            (void)design->SetSavePointLost();
        itemUndo.Clear();
        (void)itemUndo.SetSavePoint();
    }

    const int upgraded = m_sites.engine.ConfirmUpgrade(item).value_or(HasFormUnderFdl(item));
    if (!upgraded) {
        // A refused conversion told the user already; a form the project
        // could not load has its reason in the lines the loader wrote.
        if (!HasFormUnderFdl(item))
            m_sites.shell.AddMessage(Cy_XString((std::string("The form cannot be opened: \"") +
                                                 Text(item->get_filepath()) +
                                                 "\" did not load into the project; the lines above say why.")
                                                    .c_str()));
        return 0;
    }
    if (const char* reason = LimitBroken(item->GetNode())) {
        m_sites.shell.AddMessage(Cy_XString((std::string("The form cannot be opened: ") + reason + ".").c_str()));
        return 0;
    }
    if (Cy_XmlDoc* document = item->GetDocument()) {
        m_pFormDoc = document;
        (void)TakeSnapshot();
    }

    Cy_PlatformGlobal* global = PlatformGlobal(Cy_XString(""));
    if (!global)
        return 0;
    if (!m_pDesignForm)
        m_pDesignForm = new CQDPIDFormBase();
    CQDPIDFormBase* form = m_pDesignForm.Get();
    form->AttachPlatformGlobal(global);
    form->SetPlatformEventHandler(m_sites.engine.EventHandler());
    // The engine takes a form's definition only from a full URL: a path
    // the item holds relative to the working folder is made absolute.
    form->SetUrl(FormUrl(item->get_filepath()));
    form->SetName("QdForm");
    form->SetFDLItem(item);
    form->SetADLItem(application);

    CRect client;
    GetClientRect(&client);
    if (!form->GetWindowHandle() &&
        form->Init(m_hWnd, _CYPIDLAYOUTKIND(2), 0, 0, client.Width(), client.Height(), 30, 30, 340, 260) != 1)
        return 0;
    // The surface is made over the whole host; its window belongs beside
    // the docked pane.
    FitFormWindow();
    (void)form->OnChangeCursor(_CYPIDCURSORTYPE(0));
    form->SetFormDoc(m_pFormDoc.Get());
    // A form opened again replaces what the surface shows.
    if (form->GetComponentObjectCount() > 0 || form->GetInvisibleObjectCount() > 0)
        (void)form->ClearFDL();
    bool stopped = false;
    int built = 0;
    {
        ResponsiveBuild responsive(form->GetWindowHandle());
        built = form->LoadFDL(m_pFormDoc.Get());
        stopped = responsive.Stopped();
    }
    if (stopped) {
        // Stopped by the user: the half-made form goes, and the line says so.
        (void)form->ClearFDL();
        m_sites.shell.AddMessage(Cy_XString(
            (std::string("The open of the form was stopped (Escape) : \"") + Text(item->get_filepath()) + "\"")
                .c_str()));
        return 0;
    }
    if (built != 1) {
        // What the engine did not build is no form: the user reads why.
        if (!form->GetLoadError().IsEmpty())
            m_sites.shell.AddMessage(
                Cy_XString((std::string("The form cannot be opened: ") + Text(form->GetLoadError()) + ".").c_str()));
        return 0;
    }
    // The definition names the form instance; the design form keeps its own.
    form->SetName("QdForm");
    m_sites.engine.LoadStageDone();

    (void)ApplyStyles(0);
    m_sites.engine.LoadStageDone();
    ApplyDesignOptions();
    if (CTiUndoItemList* design = m_pView->GetDesignUndoList()) {
        design->SetMaxUndo(lumide::formundo::DesignUndoLimit());
    }

    Cy_XString background;
    CTiFileItem* applicationFile = dynamic_cast<CTiFileItem*>(application);
    if (applicationFile &&
        GetWidgetBackground(applicationFile->get_filepath(), item->get_filepath(), background) && *Text(background)) {
        Cy_XString text((std::string("URL('") + Text(background) + "')").c_str());
        (void)form->SetWidgetBackground(text);
    }
    Cy_XString composite = m_pView->GetCompositeCompId(form);
    if (*Text(composite))
        form->SetCompositeCompForm(1, composite);

    SetScrollRanges(kDesignAreaSize, kDesignAreaSize);
    form->SetFocusFormLayout();
    (void)form->OnUpdateSelection();

    if (CQDOptionsFileItem* options = CQDOptionsFileItem::GetInstance()) {
        const Cy_XString service = m_pView->GetServiceId();
        Cy_XString line;
        if (options->GetGuideline(service, item->get_filepath(), true, &line))
            (void)form->SetGuideLine(line, 1);
        line = Cy_XString();
        if (options->GetGuideline(service, item->get_filepath(), false, &line))
            (void)form->SetGuideLine(line, 0);
    }
    (void)ApplyTheme(Cy_XString(""), 0);
    LoadDefaultLayout();
    m_sites.shell.RefreshFrameTitle();
    // The layouts' sizes from the positions: a form without layouts of
    // its own keeps them as they are.
    ReadPositionUnits();
    return 1;
}

void CQDFormCtrl::LoadDefaultLayout()
{
    using namespace FormCtrlLoadDetail;
    _xmlNode* node = m_pFDLItem ? m_pFDLItem->GetNode() : nullptr;
    // The form's layouts sit directly below it, or from format 1.4 on in
    // its "Layouts" element.
    for (_xmlNode* child = GetChildLayoutNode(node, 0); child; child = child->next) {
        if (!Named(child, "Layout") || *Text(Attribute(child, "name")))
            continue;
        const int steps = std::atoi(Text(Attribute(child, "stepcount")));
        m_pDesignForm->ResetTracker();
        m_pDesignForm->SetLayoutSize(0, 0, steps, 1);
        return;
    }
}

void CQDFormCtrl::ReadPositionUnits()
{
    CQDOptionsFileItem* options = CQDOptionsFileItem::GetInstance();
    if (!options || !m_pFDLItem)
        return;
    _ST_POSITIONUNIT units{};
    options->GetFormPositionUnits(&units, m_pView ? m_pView->GetServiceId() : Cy_XString(), m_pFDLItem->get_filepath());
    m_positionUnits = {units.left, units.top, units.width, units.height, units.right, units.bottom};
}

int CQDFormCtrl::GetWidgetBackground(const Cy_XString& applicationPath, const Cy_XString& formPath, Cy_XString& out)
{
    using namespace FormCtrlLoadDetail;
    _xmlNode* root = m_pADLItem ? m_pADLItem->GetNode() : nullptr;
    if (!root || root->type != XML_ELEMENT_NODE || strcasecmp(reinterpret_cast<const char*>(root->name), "Application"))
        return 0;
    _xmlNode* layout = root->children;
    while (layout && !Named(layout, "Layout"))
        layout = layout->next;
    for (_xmlNode* widget = layout ? layout->children : nullptr; widget; widget = widget->next) {
        if (!Named(widget, "Widget"))
            continue;
        const Cy_XString url = Attribute(widget, "formurl");
        const Cy_XString path = m_sites.engine.ResolveServiceUrl(url);
        if (strcasecmp(Text(path), Text(formPath)) != 0)
            continue;
        out = Attribute(widget, "backgroundimage");
        if (!std::strstr(Text(out), "::")) {
            Cy_XString absolute = out;
            CTiFile::GetAbsolutePath(absolute, applicationPath);
            Cy_XString relative;
            if (CTiFile::GetRelativePath(formPath, absolute, relative, 0) != -2)
                out = relative;
            else
                out = absolute;
        }
        return 1;
    }
    return 0;
}

void CQDFormCtrl::BuildFormStyles(bool withForm, int last)
{
    using namespace FormCtrlLoadDetail;
    CQDPIDFormBase* form = m_pDesignForm.Get();
    if (Cy_CSSObject* sheet = form->GetCSSObject())
        sheet->ClearStyleSheet();
    _xmlNode* node = m_pFDLItem ? m_pFDLItem->GetNode() : nullptr;
    for (_xmlNode* child = node ? node->children : nullptr; child; child = child->next) {
        Cy_PlatformGlobal* global = form->GetPlatformGlobal();
        if (!global)
            break;
        const Cy_XString url = Attribute(child, "url");
        if (!Named(child, "Style") || !*Text(url))
            continue;
        Cy_XString full;
        Cy_Service* service = nullptr;
        if (global->TransUrlIntoFullUrl(form->GetUrl(), url, full, service) != 1)
            continue;  // an unresolvable sheet is left out; the form loads
        // A sheet from where the form may not load one is refused as the
        // running form refuses it, and the form loads without it.
        if (!global->AdmitDefinition(full, form, __LINE__))
            continue;
        auto* application = dynamic_cast<Cy_ApplicationObject*>(global->GetApplicationObject());
        if (application && form->GetCSSObject())
            (void)application->BuildStyle(full, withForm ? form : nullptr, service, form->GetCSSObject(), last);
    }
}

void CQDFormCtrl::RefreshFormStyles(int redraw)
{
    CQDPIDFormBase* form = m_pDesignForm.Get();
    // The design form was created before its sheets were built: it and
    // its components take them as a live form whose sheets changed does.
    (void)form->ApplyCSSObjectAll();
    if (Cy_Object* instance = form->GetFormInstance())
        Cy_ApplicationObject::RefreshThemeStyle(instance);
    if (redraw) {
        (void)form->RecalcLayout(4);
        (void)form->RecalcMargin();
        form->InvalidateForm();
    }
}

int CQDFormCtrl::ApplyTheme(const Cy_XString& screenName, int redraw)
{
    if (!m_pDesignForm)
        return 1;
    Cy_PlatformGlobal* global = PlatformGlobal(screenName);
    if (global) {
        // The run time builds the theme sheet once the definition is read,
        // whatever the application names: the engine's default sheet, then
        // the named package or, when there is none or it cannot be read, the
        // default package. A design-time engine reads no definition, so one
        // whose sheet was never built builds it here; without it a project
        // that names no theme would draw its components as nothing at all.
        if (!global->GetStyleSheets().IsParsed())
            (void)global->BuildThemeStyle();
        m_pDesignForm->TakeApplicationStyleSheets(global);
        if (Cy_CSSObjectList* themes = m_pDesignForm->GetCSSObjectList()) {
            themes->ClearTheme();
            (void)themes->AddTheme("theme", &global->GetStyleSheets());
        }
    }
    BuildFormStyles(true, 0);
    RefreshFormStyles(redraw);
    return 1;
}

int CQDFormCtrl::ApplyStyles(int redraw)
{
    if (!m_pDesignForm)
        return 1;
    if (auto* application = dynamic_cast<Cy_ApplicationObject*>(m_pADLItem ? m_pADLItem->GetObject() : nullptr))
        m_pDesignForm->SetCSSObjectList(application->GetStyleSheetList());
    BuildFormStyles(false, 1);
    RefreshFormStyles(redraw);
    return 1;
}

int CQDFormCtrl::SetApplication(CTiObject* application)
{
    m_pADLItem = application ? application : m_sites.project.CurrentApplication();
    if (m_pDesignForm)
        m_pDesignForm->SetADLItem(m_pADLItem);
    return ApplyStyles(1);
}

int CQDFormCtrl::ClearForm()
{
    if (!m_pDesignForm)
        return 0;
    ForgetFormClass(m_pDesignForm->GetPlatformGlobal());
    if (m_pDesignForm->ClearFDL() < 0 || m_pDesignForm->ReloadFDL2(m_pFormDoc.Get()) < 0)
        return 0;
    (void)ApplyStyles(0);
    return 1;
}

int CQDFormCtrl::TakeSnapshot()
{
    Cy_XString text;
    if (!m_pFormDoc || !SaveDOM(m_pFormDoc.Get(), text))
        return 0;
    return TakeSnapshot(text);
}

int CQDFormCtrl::TakeSnapshot(const Cy_XString& documentText)
{
    if (!m_pFormDoc || documentText.IsEmpty())
        return 0;
    m_snapshotText = documentText;
    return 1;
}

int CQDFormCtrl::RestoreSnapshot()
{
    if (m_snapshotText.IsEmpty() || !m_pFormDoc)
        return 1;
    (void)m_pFormDoc->LoadXML(m_snapshotText.GetString(), m_snapshotText.GetLength());
    m_sites.project.RebuildFormItem(m_pFDLItem);
    return 1;
}

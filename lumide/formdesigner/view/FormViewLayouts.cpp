// CFormDesignView (CFormDesignView.h): the layout display of the design
// page. A form with one layout shows the canvas host alone; a form with
// several shows the layout bar, one tab a layout, with the canvas host
// under its tabs:
//
//   canvas alone (mode 0)  --second layout-->  layout bar (mode 1)
//   layout bar (mode 1)    --one layout left-> canvas alone: the default
//                                              layout applied again
//
// Also here: the design page's status after it was entered, the bar's
// news of another layout shown, and a container's own layout applied to
// it by the layout commands (34887 the default, 34888 + k the k-th named).
#include "lumide/formdesigner/view/CFormDesignView.h"
#include "lumide/formdesigner/view/FormViewLayouts.h"

#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Form/Layout/Cy_LayoutManager.h"
#include "lumdesignkit/designsurface/Cy_PIDTypes.h"
#include "lumdesignkit/designsurface/overlays/Cy_SubEditLayout.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "lumide/formdesigner/canvas/CQDFormCtrl.h"
#include "lumide/formdesigner/designform/CQDPIDFormBase.h"
#include "lumide/formdesigner/edits/FormUndo.h"
#include "lumide/formdesigner/view/FormViewCommands.h"
#include "lumdesignkit/controls/tree/CTiTreeCtrl.h"
#include "lumide/wizards/ui/layout/DlgNewLayoutPopup.h"
#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "lummfc/controls/CMenu.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinUser.h"
#include "platform/window/MessageBox.h"

#include <libxml/tree.h>

#include <cstdlib>
#include <string>

using namespace lumide::formview;

namespace lumide::formview {

namespace {

bool IsElement(const xmlNode* node, const char* name)
{
    // Child lists also hold text and comment nodes, so the type is tested before the name. A null
    // node is simply no match.
    return node && node->type == XML_ELEMENT_NODE && xmlStrEqual(node->name, reinterpret_cast<const xmlChar*>(name));
}

std::string Attribute(_xmlNode* node, const char* name)
{
    // xmlGetProp returns a copy the caller owns, so it is freed once the text is in the string. A
    // null node, a missing attribute and an empty one all give "", which the tests for the default
    // layout rely on.
    xmlChar* value = node ? xmlGetProp(node, reinterpret_cast<const xmlChar*>(name)) : nullptr;
    std::string text = value ? reinterpret_cast<const char*>(value) : "";
    xmlFree(value);
    return text;
}

}  // namespace

CString LayoutCaption(_xmlNode* layout, int style)
{
    if (!layout)
        return CString();
    const std::string name = Attribute(layout, "name");
    // A layout without a name is the default one and gets this caption in every style.
    if (name.empty())
        return CString(u"Default");
    const std::string screen = Attribute(layout, "screenid");
    const std::string size = Attribute(layout, "width") + "x" + Attribute(layout, "height");
    std::string caption;
    // For name "Phone", screenid "S1", width 360 and height 640: style 0 gives "S1 [360x640]", 2
    // gives "S1.Phone", 3 gives "360x640", 4 gives "Phone", and any other style "Phone [360x640]".
    switch (style) {
    case 0:
        caption = screen + " [" + size + "]";
        break;
    case 2:
        caption = screen + "." + name;
        break;
    case 3:
        caption = size;
        break;
    case 4:
        caption = name;
        break;
    default:
        caption = name + " [" + size + "]";
        break;
    }
    return CString(Cy_XString(caption.c_str()).GetString());
}

std::vector<_xmlNode*> LayoutsOf(_xmlNode* element)
{
    std::vector<_xmlNode*> layouts;
    // Layouts are taken in document order, both directly under the element and inside a Layouts
    // child. The pointers belong to the document and hold only as long as their nodes stay in it.
    for (xmlNode* child = element ? element->children : nullptr; child; child = child->next) {
        if (IsElement(child, "Layout"))
            layouts.push_back(child);
        else if (IsElement(child, "Layouts"))
            for (xmlNode* layout = child->children; layout; layout = layout->next)
                if (IsElement(layout, "Layout"))
                    layouts.push_back(layout);
    }
    return layouts;
}

_xmlNode* DefaultLayoutOf(_xmlNode* element)
{
    for (_xmlNode* layout : LayoutsOf(element))
        if (Attribute(layout, "name").empty())
            return layout;
    return nullptr;
}

_xmlNode* NamedLayoutOf(_xmlNode* element, int k)
{
    // Only named layouts count, because the && keeps k from dropping on the default one. With
    // default, A and B in the list and k = 1, A lowers k to 0 and B is returned; a k past the last
    // gives null.
    for (_xmlNode* layout : LayoutsOf(element))
        if (!Attribute(layout, "name").empty() && k-- == 0)
            return layout;
    return nullptr;
}

int LayoutNumber(_xmlNode* layout, const char* attribute)
{
    // A null layout and a missing or non-numeric attribute all read as 0, so callers may pass a
    // layout that does not exist.
    return std::atoi(Attribute(layout, attribute).c_str());
}

}  // namespace lumide::formview

namespace {

Cy_LayoutManager* DefaultLayoutManager(lumide::DesignEngineSite& engine)
{
    // Null when the engine gives no global; callers then leave the layout as it is.
    Cy_PlatformGlobal* global = engine.PlatformGlobal(Cy_XString());
    return global ? global->GetLayoutManager() : nullptr;
}

_xmlNode* InitValueOf(_xmlNode* element)
{
    return element ? Cy_XmlNode(element).GetChild("InitValue", 0) : nullptr;
}

// The first element below node, depth first, whose id is id.
_xmlNode* FindById(_xmlNode* node, const char* id)
{
    for (xmlNode* child = node ? node->children : nullptr; child; child = child->next) {
        if (child->type != XML_ELEMENT_NODE)
            continue;
        xmlChar* value = xmlGetProp(child, reinterpret_cast<const xmlChar*>("id"));
        const bool match = value && xmlStrEqual(value, reinterpret_cast<const xmlChar*>(id));
        // Freed before either way out, since the comparison is already done.
        xmlFree(value);
        if (match)
            return child;
        // A child's own id is tested before its descendants, so an outer match wins over a nested
        // one.
        if (_xmlNode* found = FindById(child, id))
            return found;
    }
    return nullptr;
}

// The element of a component: its project item's, else found by the ids
// of its containers from the form down.
_xmlNode* ElementOf(CTiFDLItem& item, _xmlNode* formNode, Cy_Object* form, Cy_Object* object)
{
    // An item without a node is no use here and falls through to the search by ids.
    if (CTiObject* known = item.FindObjectItem(object); known && known->GetNode())
        return known->GetNode();
    std::vector<Cy_Object*> chain;
    // Collects the object and its containers up to, but without, the form. The cap ends the climb
    // even if the parent chain never reaches the form.
    for (Cy_Object* at = object; at && at != form && chain.size() < 256; at = at->GetParentObject())
        chain.push_back(at);
    _xmlNode* node = formNode;
    // Goes from the outermost container inwards and searches each id only below the one found
    // before, so equal ids in different containers stay apart. A component without a name, or an
    // id not found, ends with null; the form itself has an empty chain and gives formNode.
    for (auto it = chain.rbegin(); it != chain.rend() && node; ++it)
        node = (*it)->GetName() ? FindById(node, (*it)->GetName()) : nullptr;
    return node;
}

}  // namespace

void CFormDesignView::LayoutCaption(CString& out, _xmlNode* layout) const
{
    // The member hides the free function of the same name, so the call has to be qualified.
    out = lumide::formview::LayoutCaption(layout, m_nLayoutCaptionStyle);
}

std::vector<_xmlNode*> CFormDesignView::FormLayouts() const
{
    return LayoutsOf(m_pCanvas ? FormElementOf(m_pCanvas->GetFormDoc()) : nullptr);
}

void CFormDesignView::SetDesignSize(int width, int height, int steps, int addTracker)
{
    // The request is kept as it was asked for, with -1 unresolved, and even while there is no form
    // to take it.
    m_designSize = DesignSize{width, height, steps};
    CQDPIDFormBase* form = GetDesignForm();
    if (!form)
        return;
    // -1, -1 asks for the form's own size, the one its element gives (a
    // named layout shown before left its own on the form); the design
    // form would write -1 into the form otherwise.
    if (width < 0 || height < 0) {
        _xmlNode* formNode = m_pCanvas ? FormElementOf(m_pCanvas->GetFormDoc()) : nullptr;
        width = LayoutNumber(formNode, "width");
        height = LayoutNumber(formNode, "height");
        // A size with one side missing is dropped whole: width 800 without a height becomes 0, 0.
        if (width <= 0 || height <= 0)
            width = height = 0;
    }
    form->SetLayoutSize(width, height, steps, addTracker);
}

void CFormDesignView::ApplyLayoutScreen(_xmlNode* layout)
{
    // While the bar is up the strip makes the switch; otherwise the screen name goes straight to
    // the site. The flag therefore has to be right before this is called.
    if (m_bLayoutBarShown && m_wndLayout.GetSafeHwnd()) {
        m_wndLayout.SwitchScreen(layout);
        return;
    }
    xmlChar* screen = layout ? xmlGetProp(layout, reinterpret_cast<const xmlChar*>("screenid")) : nullptr;
    // The name is copied before the attribute text is freed. A null layout gives an empty name.
    const Cy_XString name(screen ? reinterpret_cast<const char*>(screen) : "");
    xmlFree(screen);
    if (Site().applyLayoutScreen)
        Site().applyLayoutScreen(name);
}

void CFormDesignView::PutDesignPageWindow(CWnd* window)
{
    // A window that already is the design page stays put, so repeated calls do not rebuild the
    // tab.
    if (!m_wndTabs.GetSafeHwnd() || !window || m_wndTabs.GetView(kDesignPage) == window)
        return;
    // Read before the page is taken out, so that the same tab can be made active again after the
    // swap. If none was active, the design page is.
    const int shown = m_wndTabs.GetCurSel();
    (void)m_wndTabs.DeleteView(kDesignPage, FALSE);
    (void)m_wndTabs.AddControl(u"Design", window, kDesignPage);
    (void)m_wndTabs.SetActiveView(shown < 0 ? kDesignPage : shown);
}

void CFormDesignView::ArrangeDesignPage()
{
    _xmlNode* formNode = m_pCanvas ? FormElementOf(m_pCanvas->GetFormDoc()) : nullptr;
    if (!GetFDLItem() || !formNode)
        return;
    const std::vector<_xmlNode*> layouts = LayoutsOf(formNode);
    // The bar needs at least two layouts; a single one, default or not, is shown on the canvas
    // alone.
    if (layouts.size() > 1) {
        // 1. Several layouts: one tab each, the strip over the canvas.
        m_wndLayout.SetOwner(&m_layoutStripOwner);
        (void)m_wndLayout.RebuildTabs(formNode, 0);
        // Only the change from canvas to bar runs this block. With the bar already up, the rebuilt
        // tabs above are all that is needed.
        if (!m_bLayoutBarShown && m_wndLayout.GetSafeHwnd()) {
            // Set first, because ApplyLayoutScreen below chooses its path by this flag and
            // CanActivateLayouts answers from it.
            m_bLayoutBarShown = 1;
            PutDesignPageWindow(&m_wndLayout);
            m_wndLayout.SetPage(m_pCanvas.get());
            if (GetCurrentPage() == kDesignPage)
                (void)m_wndTabs.SetActiveView(kDesignPage);
            (void)m_wndLayout.SendMessage(lumide::wizards::kMsgFitLayoutStrip, 0, 0);
            // The strip opens on its first tab: the default layout shown, as
            // the engine may have placed the form in another one.
            ShowDefaultLayout(m_wndLayout.GetDefaultLayout());
            ApplyLayoutScreen(m_wndLayout.GetDefaultLayout());
            if (GetCurrentPage() == kDesignPage)
                m_wndLayout.ShowWindow(SW_SHOW);
        }
    } else {
        // 2. One layout or none: the canvas alone.
        _xmlNode* first = layouts.empty() ? nullptr : layouts.front();
        // The site is told first which layout is current; null means the form has none.
        if (Site().setLayoutRecord)
            Site().setLayoutRecord(first, true);
        // Leaving the bar clears the flag, so the ApplyLayoutScreen after it goes to the site and
        // not to the hidden strip.
        if (m_bLayoutBarShown)
            LeaveLayoutBarMode(first);
        ApplyLayoutScreen(first);
    }
    // 3.
    if (m_wndTabs.GetSafeHwnd())
        m_wndTabs.ShowWindow(SW_SHOW);
}

void CFormDesignView::LeaveLayoutBarMode(_xmlNode* first)
{
    // The steps undo what ArrangeDesignPage set up: the selection goes first, then the form
    // returns to the default layout, and last the windows are swapped.
    m_wndLayout.ResetSelection();
    CQDPIDFormBase* form = GetDesignForm();
    ShowDefaultLayout(first);
    (void)m_pCanvas->ApplyTheme(Cy_XString(""), 1);
    if (form) {
        form->SetStepEditLock(0);
        // This replaces the size request that ShowDefaultLayout has just stored with 0, 0. Without
        // a first layout the step count reads as 0.
        SetDesignSize(0, 0, LayoutNumber(first, "stepcount"), 0);
        form->ResetTracker();
    }
    m_bLayoutBarShown = 0;
    m_bNamedLayoutMode = 0;
    m_wndLayout.ForgetLayouts();
    m_wndLayout.ShowWindow(SW_HIDE);
    // The strip gives up the canvas before the canvas becomes the tab's own page; one window
    // cannot serve as the page of both.
    m_wndLayout.SetPage(nullptr);
    PutDesignPageWindow(m_pCanvas.get());
    if (GetCurrentPage() == kDesignPage)
        (void)m_wndTabs.SetActiveView(kDesignPage);
    EnableInvisibleList(true);
}

bool CFormDesignView::ChangeFormLayout(_xmlNode* defaultLayout, _xmlNode* named)
{
    CQDPIDFormBase* form = GetDesignForm();
    Cy_LayoutManager* manager = DefaultLayoutManager(m_canvasSites.engine);
    // All three are needed even for a named layout, as the default one is handed over along with
    // it. False means nothing was changed.
    if (!form || !manager || !defaultLayout)
        return false;
    Cy_XmlNode initValue(InitValueOf(FormElementOf(m_pCanvas->GetFormDoc())));
    Cy_XmlNode defaults(defaultLayout);
    // A null named layout makes an empty target, which is how ShowDefaultLayout asks for the
    // default alone.
    Cy_XmlNode target(named);
    manager->ChangeLayout(form, initValue, defaults, target);
    return true;
}

void CFormDesignView::ShowDefaultLayout(_xmlNode* layout)
{
    // Success also proves that the design form exists, so the unchecked GetDesignForm below relies
    // on this return.
    if (!ChangeFormLayout(layout, nullptr))
        return;
    // -1, -1 makes SetDesignSize read the size from the form's element instead of keeping the one
    // a named layout left.
    SetDesignSize(-1, -1, LayoutNumber(layout, "stepcount"), 0);
    GetDesignForm()->ResetTracker();
}

void CFormDesignView::RefreshDesignStatus()
{
    CQDPIDFormBase* form = GetDesignForm();
    if (!form)
        return;
    // 1. The object shown: the invisible area's, the form area's, or the
    // form itself.
    Cy_Object* shown = nullptr;
    CTiObjectList& invisible = form->GetSelectedInvItems();
    // The focus alone is not enough: with nothing selected in the invisible area, the later
    // branches decide. The tracker is cleared because the object shown is not in the form area.
    if (form->IsFocusInvLayout() && invisible.GetCount() > 0) {
        (void)form->ClearTracker(nullptr);
        if (auto* item = static_cast<CTiObject*>(invisible.GetAt(0)))
            shown = item->GetObject();
    } else if (form->IsFocusFormLayout() && form->GetSelectedCompCount() > 0) {
        shown = form->GetSelectedComp(0);
    } else {
        // With no usable selection the form itself is selected, so the status has something to
        // show.
        form->SelectForm();
        shown = form->GetMainSelectedComp();
    }
    // Covers an invisible item without an object as well as a form that reports no main selection.
    if (!shown)
        shown = form;
    // 2. and 3.
    if (Site().showTreeObject)
        Site().showTreeObject(this, shown);
    // Position and size are written for components only; for the form this step leaves both fields
    // alone.
    if (shown != form && CQDPIDFormBase::IsPIDFormBase(shown) == 0) {
        const Cy_Rect rect = Cy_PIDFormBase::GetRect(shown);
        CString text;
        // A rectangle from 10,20 to 110,50 shows as "10,20" in field 3 and "100x30" in field 4.
        text.Format(u"%d,%d", int(rect.left), int(rect.top));
        SetStatusText(3, text);
        text.Format(u"%dx%d", int(rect.right - rect.left), int(rect.bottom - rect.top));
        SetStatusText(4, text);
    }
    // 4. The default layout's steps.
    _xmlNode* defaults = m_bLayoutBarShown ? m_wndLayout.GetDefaultLayout() : nullptr;
    // Without the bar, the form's only layout takes the place of the strip's default one.
    if (!m_bLayoutBarShown) {
        const std::vector<_xmlNode*> layouts = FormLayouts();
        defaults = layouts.empty() ? nullptr : layouts.front();
    }
    const bool isForm = shown == form || shown->IsInstanceOf("QdForm");
    // The last argument is 1 only when the object shown is the form.
    SetDesignSize(0, 0, LayoutNumber(defaults, "stepcount"), isForm ? 1 : 0);
}

void CFormDesignView::OnLayoutShown()
{
    CQDPIDFormBase* form = GetDesignForm();
    if (!form || !m_pCanvas)
        return;
    // 1. and 2.
    (void)m_pCanvas->UpdateTrackers();
    Cy_Object* first = form->GetSelectedComp(0);
    // The selection survives a change of layout only if its first component is visible in the one
    // now shown; otherwise the form is selected.
    if (!(form->IsFocusFormLayout() && first && Cy_PIDFormBase::IsVisibleObject(first)))
        form->SelectForm();
    // 3.
    _xmlNode* shown = m_wndLayout.GetShownLayout();
    // The default layout takes its size from the form's element through -1, -1; a named one brings
    // its own width, height and step count.
    if (!m_wndLayout.IsOffDefault() || !shown)
        SetDesignSize(-1, -1, 0, 0);
    else
        SetDesignSize(LayoutNumber(shown, "width"), LayoutNumber(shown, "height"), LayoutNumber(shown, "stepcount"),
                      0);
    // Comes after the new size, so that the tracker is reset against the form as it now stands.
    form->ResetTracker();
    if (m_wndLayout.IsOffDefault())
        m_wndLayout.UpdatePropertyPane(0);
}

void CFormDesignView::OnApplyContainerLayout(UINT id)
{
    CQDPIDFormBase* form = GetDesignForm();
    CTiFDLItem* item = GetFDLItem();
    Cy_LayoutManager* manager = DefaultLayoutManager(m_canvasSites.engine);
    Cy_Object* container = form ? form->GetSelectedComp(0) : nullptr;
    // The lower bound on id matters because UINT has no negative values: a smaller id would wrap
    // in the subtraction that finds the named layout.
    if (!container || !item || !manager || id < kCmdContainerLayoutFirst)
        return;
    // 1. A tab page changes its Tab.
    const bool page = form->IsTabPage(container) && container->GetParentObject();
    // For a page, the Tab around it is resized, while the layouts still come from the page's own
    // element.
    Cy_Object* changed = page ? container->GetParentObject() : container;
    _xmlNode* formNode = FormElementOf(m_pCanvas->GetFormDoc());
    _xmlNode* element = ElementOf(*item, formNode, form, container);
    _xmlNode* changedNode = page ? ElementOf(*item, formNode, form, changed) : element;
    // The layout manager works on the form inside the container; a component without one has
    // nothing to apply a layout to.
    Cy_FormBase* inner = Cy_SubEditLayout::InnerFormOf(container);
    if (!element || !changedNode || !inner)
        return;
    // 3. The layouts of the container's own element.
    _xmlNode* defaults = DefaultLayoutOf(element);
    // With the default at 34887, id 34890 gives k = 2, the third named layout.
    _xmlNode* named = id == kCmdContainerLayoutFirst ? nullptr
                                                     : NamedLayoutOf(element, int(id - kCmdContainerLayoutFirst - 1));
    // The default layout is required even when a named one was asked for, since both go to
    // ChangeLayout.
    if (!defaults || (id != kCmdContainerLayoutFirst && !named))
        return;
    // 2. The step stays what it was.
    Cy_Variant step;
    (void)changed->GetProperty(Cy_XString("positionstep"), step);
    // The InitValue is the container's own here, not the form's as in ChangeFormLayout.
    Cy_XmlNode initValue(InitValueOf(element));
    Cy_XmlNode defaultNode(defaults);
    Cy_XmlNode namedNode(named);
    manager->ChangeLayout(inner, initValue, defaultNode, namedNode);
    _xmlNode* applied = named ? named : defaults;
    const int width = LayoutNumber(applied, "width");
    const int height = LayoutNumber(applied, "height");
    // 4.
    (void)changed->SetProperty(Cy_XString("positionstep"), step);
    // 5. The new rectangle.
    Cy_Rect rect = Cy_PIDFormBase::GetRect(changed);
    // The Tab grows by as much as its page has to, so the room around the page is kept. With a Tab
    // of 300x200, a page of 290x170 and a layout of 400x300, the Tab gains 110 and 130 and becomes
    // 410x330.
    if (page) {
        const Cy_Rect client = Cy_PIDFormBase::GetRect(container);
        rect.right += width - (client.right - client.left);
        rect.bottom += height - (client.bottom - client.top);
    } else {
        // The top left corner stays in place; only the right and bottom edges move.
        rect.right = rect.left + width;
        rect.bottom = rect.top + height;
    }
    // 6. and 7. Written in the units the component has, recorded as the
    // attributes its element keeps.
    const Cy_Rect before = Cy_PIDFormBase::GetRect(changed);
    // The old rectangle had to be read before this move, as the undo records need the size from
    // before it.
    Cy_PIDFormBase::MovePosition(changed, rect);
    CTiUndoItem* undo = m_pCanvas->GetPendingUndo();
    // Left and top are missing from the table because neither branch above moves them.
    const struct {
        const char* name;
        int before;
        int after;
    } edges[] = {{"width", int(before.right - before.left), int(rect.right - rect.left)},
                 {"height", int(before.bottom - before.top), int(rect.bottom - rect.top)}};
    for (const auto& edge : edges) {
        // An edge that kept its length gets no attribute and no undo record.
        if (edge.before == edge.after)
            continue;
        const std::string oldText = std::to_string(edge.before);
        const std::string newText = std::to_string(edge.after);
        xmlSetProp(changedNode, reinterpret_cast<const xmlChar*>(edge.name),
                   reinterpret_cast<const xmlChar*>(newText.c_str()));
        // Without a pending group the element is still updated, only no record is made.
        if (undo)
            (void)undo->Add(1, __qd_action_design(3), changed, Cy_XString(edge.name), Cy_XString(oldText.c_str()),
                            Cy_XString(newText.c_str()), Cy_XString(""));
    }
    // 8.
    m_pCanvas->Invalidate();
    (void)m_pCanvas->SendMessage(QDFORM_MSG_UNDOPOINT, 0, 0);
}

// ---- the layout tab strip's owner ---------------------------------------------------------

namespace {

// The `Screen` names under the active application's `ScreenInfo`.
std::vector<CString> ScreenNamesOf(_xmlNode* screenInfo)
{
    std::vector<CString> names;
    for (_xmlNode* screen = screenInfo ? screenInfo->children : nullptr; screen; screen = screen->next)
        if (IsElement(screen, "Screen"))
            if (const char* name = Cy_XmlNode(screen).GetAttrStr("name"))
                names.push_back(CString::FromUtf8(name));
    return names;
}

_xmlNode* ScreenInfoOfApplication(lumide::ProjectItemSite& project)
{
    CTiObject* application = project.CurrentApplication();
    for (_xmlNode* child = application && application->GetNode() ? application->GetNode()->children : nullptr; child;
         child = child->next)
        if (IsElement(child, "ScreenInfo"))
            return child;
    return nullptr;
}

}  // namespace

bool CFormDesignView::LayoutStripAnswers::CanActivateLayouts()
{
    // The strip may switch layouts only while it is on the page and there is a form to switch.
    return m_view.m_bLayoutBarShown != 0 && m_view.GetDesignForm() != nullptr;
}

CString CFormDesignView::LayoutStripAnswers::CaptionOf(_xmlNode* layout)
{
    CString caption;
    m_view.LayoutCaption(caption, layout);
    return caption;
}

bool CFormDesignView::LayoutStripAnswers::EndSpecialEdit()
{
    return m_view.m_pCanvas && m_view.m_pCanvas->EndPendingEdits(0) != 0;
}

void CFormDesignView::LayoutStripAnswers::ResetClickMode()
{
    if (CQDPIDFormBase* form = m_view.GetDesignForm())
        form->ResetInputState();
}

void CFormDesignView::LayoutStripAnswers::EnableToolboxPane(int value)
{
    // A handler set on the view takes the place of the strip site's own.
    if (m_view.m_enableToolboxPane)
        m_view.m_enableToolboxPane(value);
    else
        m_view.m_stripSite.EnableToolboxPane(value);
}

void CFormDesignView::LayoutStripAnswers::SetCurrentLayout(_xmlNode* layout, bool isDefault)
{
    if (Site().setLayoutRecord)
        Site().setLayoutRecord(layout, isDefault);
}

void CFormDesignView::LayoutStripAnswers::MoveToScreen(const Cy_XString& screenId)
{
    CQDPIDFormBase* form = m_view.GetDesignForm();
    if (!form || !m_view.m_pCanvas)
        return;
    // The view's own key sources come before the strip site's; with neither, the key stays empty.
    lumide::wizards::ScreenKeySources* sources = m_view.m_pScreenKeys ? m_view.m_pScreenKeys : m_view.m_stripSite.ScreenKeys();
    const Cy_XString key = sources ? lumide::wizards::GetThemeKeyOfScreen(*sources, screenId) : Cy_XString();
    Cy_PlatformGlobal* global = m_view.m_canvasSites.engine.PlatformGlobal(key);
    // The form is attached only to a global that exists and differs from its present one, and
    // before the theme is applied.
    if (global && global != form->GetPlatformGlobal())
        form->AttachPlatformGlobal(global);
    (void)m_view.m_pCanvas->ApplyTheme(key, 1);
    if (Site().applyLayoutScreen)
        Site().applyLayoutScreen(screenId);
}

void CFormDesignView::LayoutStripAnswers::ApplyLayout(_xmlNode* defaultLayout, _xmlNode* named)
{
    if (m_view.GetFDLItem())
        (void)m_view.ChangeFormLayout(defaultLayout, named);
}

void CFormDesignView::LayoutStripAnswers::OnLayoutShown(bool) { m_view.OnLayoutShown(); }

void CFormDesignView::LayoutStripAnswers::RecalcDesignLayout(int how)
{
    if (CQDPIDFormBase* form = m_view.GetDesignForm())
        (void)form->RecalcLayout(how);
}

void CFormDesignView::LayoutStripAnswers::ShowObjectProperties(int)
{
    if (Site().showFormProperties)
        Site().showFormProperties(&m_view);
}

int CFormDesignView::LayoutStripAnswers::RunAddLayoutPopup(_xmlNode* layout)
{
    CTiFDLItem* item = m_view.GetFDLItem();
    // A dialog function set on the view replaces the popup. Its result is compared with IDOK, so
    // it must answer in the same terms.
    if (m_view.m_addLayoutDialog)
        return m_view.m_addLayoutDialog(item, layout);
    CDlgNewLayoutPopup popup(&m_view);
    popup.SetOwner(item);
    popup.SetNewLayout(layout);
    lumide::wizards::ScreenKeySources* sources = m_view.m_pScreenKeys ? m_view.m_pScreenKeys : m_view.m_stripSite.ScreenKeys();
    popup.SetScreenNames(ScreenNamesOf(sources ? sources->ScreenInfo() : ScreenInfoOfApplication(m_view.m_canvasSites.project)));
    return int(popup.DoModal());
}

void CFormDesignView::LayoutStripAnswers::RecordLayoutChange(_xmlNode* before, _xmlNode* after)
{
    CQDFormCtrl* canvas = m_view.m_pCanvas.get();
    CTiUndoItem* undo = canvas ? canvas->GetPendingUndo() : nullptr;
    CQDPIDFormBase* form = m_view.GetDesignForm();
    if (!undo || !form || !m_view.GetFDLItem())
        return;
    // When a layout is removed, the record just added, at Count() - 1, also notes where it stood.
    // That needs the node still in its place when this is called.
    if (undo->Add(1, __qd_action_design(13), form, 0, before, after) == 1 && before && !after)
        lumide::formundo::NoteElementPlace(*undo, undo->Count() - 1, before);
    (void)canvas->SendMessage(QDFORM_MSG_UNDOPOINT, 0, 0);
}

void CFormDesignView::LayoutStripAnswers::DeleteLayoutTreeItems() { m_view.DeleteNamedLayoutItems(nullptr); }

void CFormDesignView::LayoutStripAnswers::AddLayoutTreeItem(_xmlNode* layout)
{
    CTiFDLItem* item = m_view.GetFDLItem();
    const char* name = layout ? Cy_XmlNode(layout).GetAttrStr("name") : nullptr;
    // The default layout has no name and so gets no tree item.
    if (!item || !item->GetTreeItem() || !name)
        return;
    (void)m_view.m_canvasSites.project.AddProjectItem(name, layout, lumide::wizards::kLayoutTreeItemType,
                                                      item->GetTreeItem());
}

void CFormDesignView::LayoutStripAnswers::DeleteLayoutTreeItem(_xmlNode* layout)
{
    // The null test is essential: DeleteNamedLayoutItems takes null to mean every layout item.
    if (layout)
        m_view.DeleteNamedLayoutItems(layout);
}

void CFormDesignView::DeleteNamedLayoutItems(_xmlNode* layout)
{
    CTiFDLItem* item = GetFDLItem();
    CTiTreeCtrl* tree = item ? item->GetTreeCtrl() : nullptr;
    if (!tree || !item->GetTreeItem())
        return;
    std::vector<HTREEITEM> found;
    // The items are gathered first and deleted afterwards, because the walk asks each item for its
    // next sibling and a deleted one could not answer.
    for (HTREEITEM child = tree->GetChildItem(item->GetTreeItem()); child; child = tree->GetNextSiblingItem(child)) {
        CTiObject* data = tree->GetItemData(child);
        // A layout is matched by its node, not by its name; other kinds of item under the form are
        // left alone.
        if (tree->GetItemType(child) == lumide::wizards::kLayoutTreeItemType &&
            (!layout || (data && data->GetNode() == layout)))
            found.push_back(child);
    }
    for (HTREEITEM child : found) {
        // An item the project does not delete is taken out of the tree directly.
        if (!m_canvasSites.project.DeleteProjectItem(child))
            (void)tree->DeleteItem(child);
    }
}

UINT CFormDesignView::LayoutStripAnswers::TrackContextMenu(POINT screen, bool copyAndDeleteEnabled)
{
    if (m_view.m_chooseLayoutMenu)
        return m_view.m_chooseLayoutMenu(copyAndDeleteEnabled);
    CMenu menu;
    if (!menu.CreatePopupMenu())
        return 0;
    // Copying and deleting are greyed out together, while adding and the layout list stay
    // available.
    const UINT named = copyAndDeleteEnabled ? MF_STRING : MF_STRING | MF_GRAYED;
    (void)menu.AppendMenu(MF_STRING, lumide::wizards::kCmdAddLayout, u"Add Layout");
    (void)menu.AppendMenu(named, lumide::wizards::kCmdCopyAddLayout, u"Copy && Add Layout");
    (void)menu.AppendMenu(named, lumide::wizards::kCmdDeleteLayout, u"Delete Layout");
    (void)menu.AppendMenu(MF_SEPARATOR, 0, nullptr);
    (void)menu.AppendMenu(MF_STRING, lumide::wizards::kCmdLayoutListOfStrip, u"Layout List");
    // TPM_RETURNCMD makes the menu return the chosen id instead of sending it; 0 means nothing was
    // chosen.
    const UINT chosen = CXTPCommandBars::TrackPopupMenu(&menu, TPM_RETURNCMD, screen.x, screen.y, &m_view.m_wndLayout);
    menu.DestroyMenu();
    // The layout list is opened by the view's own command, so it is sent on here; the other
    // choices are only returned to the caller.
    if (chosen == lumide::wizards::kCmdLayoutListOfStrip)
        (void)m_view.SendMessage(WM_COMMAND, chosen, 0);
    return chosen;
}

void CFormDesignView::OnAddFormLayout()
{
    // With the bar up, the strip adds the layout itself; the rest serves a form still shown on the
    // canvas alone.
    if (m_bLayoutBarShown && m_wndLayout.GetSafeHwnd()) {
        m_wndLayout.OnAddLayout();
        return;
    }
    _xmlNode* formNode = m_pCanvas ? FormElementOf(m_pCanvas->GetFormDoc()) : nullptr;
    _xmlNode* list = lumide::wizards::LayoutStripModel::LayoutListOf(formNode);
    if (!list || CQDView::IsReadOnly() || !GetFDLItem())
        return;
    _xmlNode* layout = Cy_XmlNode(list).AppendChild("Layout");
    // The element is already in the list when the popup gets it. Any answer but IDOK returns
    // before the undo record and the new tabs.
    if (!layout || m_layoutStripOwner.RunAddLayoutPopup(layout) != IDOK)
        return;
    // A null before marks the layout as added.
    m_layoutStripOwner.RecordLayoutChange(nullptr, layout);
    // The strip comes with the second layout and shows the new one.
    ArrangeDesignPage();
    if (m_bLayoutBarShown) {
        const char* name = Cy_XmlNode(layout).GetAttrStr("name");
        // ArrangeDesignPage opens the strip on the default layout, so the new one has to be
        // selected after it.
        m_wndLayout.SelectLayoutByName(Cy_XString(name ? name : ""));
    }
}

void CFormDesignView::OnFormLayoutsChanged()
{
    _xmlNode* formNode = m_pCanvas ? FormElementOf(m_pCanvas->GetFormDoc()) : nullptr;
    if (!formNode)
        return;
    // The element the strip showed may be gone: Rebuild keeps the tab of
    // an element still there, else goes back to Default.
    const bool several = LayoutsOf(formNode).size() > 1;
    // A bar that stays up only needs new tabs, and the 1 asks to keep the one shown.
    // ArrangeDesignPage takes the other cases: the bar coming, the bar going, and the canvas
    // staying alone.
    if (several && m_bLayoutBarShown) {
        (void)m_wndLayout.RebuildTabs(formNode, 1);
        return;
    }
    ArrangeDesignPage();
}

// The form view's sub layout commands over the canvas's sub layout tabs,
// and the "Layout Resize" commands over the form's shown named layout:
// Initialize and Select Initialize take the layout's own positions away,
// Auto Resize scales the default positions by the layout's size over the
// form's, Custom Resize by the factors of the scale dialog. Their undo
// records go into the canvas host's pending group, committed as one group
// when the command changed something.
#include "lumide/formdesigner/view/CDlgGetResizeScale.h"
#include "lumide/formdesigner/view/CFormDesignView.h"
#include "lumide/formdesigner/view/FormViewCommands.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "lumdesignmodel/util/CTiPositionUtil.h"
#include "lumdesignmodel/util/TiFdlXml.h"
#include "lumide/formdesigner/canvas/CQDFormCtrl.h"
#include "lumide/formdesigner/designform/CQDPIDFormBase.h"
#include "lumide/formdesigner/recorder/FormEditRecorder.h"
#include "lumide/formdesigner/layouts/FormLayouts.h"
#include "lumide/formdesigner/layouts/LayoutEntries.h"
#include "lumide/formdesigner/layouts/LayoutPositions.h"
#include "lumide/formdesigner/canvas/SubLayoutTabs.h"
#include "lumide/wizards/ui/layout/DlgNewLayoutPopup.h"
#include "platform/window/MessageBox.h"

#include <libxml/tree.h>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

using namespace lumide::formview;

namespace {

using lumide::formedits::FormEditRecorder;

// The document edits' records put into the canvas host's pending group.
class PendingUndoRecorder : public FormEditRecorder {
public:
    // A null canvas leaves m_pUndo null, and each Record method then does nothing, so the edits
    // themselves still run without undo records. The recorder only points at the canvas's pending
    // group. Several recorders made during one command therefore add to the same group, and none
    // of them commits it.
    explicit PendingUndoRecorder(CQDFormCtrl* canvas) : m_pUndo(canvas ? canvas->GetPendingUndo() : nullptr) {}
    void RecordValue(int action, Cy_Object* object, const Cy_XString& name, const Cy_XString& before,
                     const Cy_XString& after) override
    {
        if (m_pUndo)
            (void)m_pUndo->Add(1, __qd_action_design(action), object, name, before, after, Cy_XString());
    }
    void RecordElement(int action, Cy_Object* owner, _xmlNode* before, _xmlNode* after) override
    {
        if (m_pUndo)
            (void)m_pUndo->Add(1, __qd_action_design(action), owner, 0, before, after);
    }
    void RecordNamedElement(int action, Cy_Object* object, const Cy_XString& name, _xmlNode* before,
                            _xmlNode* after) override
    {
        if (m_pUndo)
            (void)m_pUndo->Add(1, __qd_action_design(action), object, name, before, after);
    }
    void RecordBindValue(int action, const Cy_XString& id, const Cy_XString& name, const Cy_XString& before,
                         const Cy_XString& after) override
    {
        if (m_pUndo)
            (void)m_pUndo->Add(1, __qd_action_design(action), id, name, before, after);
    }

private:
    CTiUndoItem* m_pUndo;
};

// Scale works at depths 0 to 64 and returns 0 beyond that, which bounds the recursion through
// nested containers.
constexpr int kMaxScaleDepth = 64;

const char* AttrOf(_xmlNode* node, const char* name) { return node ? Cy_XmlNode(node).GetAttrStr(name) : nullptr; }

// Reads the leading decimal digits of an attribute: "120" gives 120. A missing, empty or
// non-numeric attribute returns false. In the non-numeric case value has already been overwritten
// with 0, so callers must go by the return value.
bool NumberOf(_xmlNode* node, const char* name, long& value)
{
    const char* text = AttrOf(node, name);
    if (!text || !*text)
        return false;
    char* end = nullptr;
    value = std::strtol(text, &end, 10);
    return end != text;
}

// A component's edges as its plain position attributes give them: left
// and top, and width or right, height or bottom.
struct Edges {
    long left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const Edges&) const = default;
};

// The edges a position text gives in pixels: "absolute L T R B" (the first
// model), or the second model's labelled parts ("absolute l:10 w:100 t:20
// h:30"; a part in percent gives nothing).
bool EdgesOfPositionText(_xmlNode* node, Edges& edges)
{
    // The first model counts only when all four numbers are read. A shorter match may leave some
    // edges filled in, but the second model then sets all four or the function returns false.
    const char* first = AttrOf(node, "position");
    if (first && std::sscanf(first, "absolute %ld %ld %ld %ld", &edges.left, &edges.top, &edges.right,
                             &edges.bottom) == 4)
        return true;
    const char* second = AttrOf(node, "position2");
    if (!second)
        return false;
    std::map<char, long> parts;
    // Steps from colon to colon, taking the character before each as the label and the number
    // after it as the value. The at > second test keeps at[-1] inside the string when the text
    // begins with a colon. A label given twice keeps its last value.
    for (const char* at = std::strchr(second, ':'); at && at > second; at = std::strchr(at + 1, ':')) {
        char* end = nullptr;
        const long value = std::strtol(at + 1, &end, 10);
        if (end == at + 1 || *end == '%')
            return false;
        parts[at[-1]] = value;
    }
    // "r" and "b" count from the parent's far edges: only a place given
    // from the near ones, with its size, is read here.
    for (char part : {'l', 't', 'w', 'h'})
        if (!parts.count(part))
            return false;
    // With "absolute l:10 w:100 t:20 h:30" the edges become left 10, top 20, right 110 and bottom
    // 50, the same form as the first model gives.
    edges.left = parts['l'];
    edges.top = parts['t'];
    edges.right = edges.left + parts['w'];
    edges.bottom = edges.top + parts['h'];
    return true;
}

// The position texts are tried only when neither left nor top exists; having just one of the two
// gives no edges. A readable width wins over right, and height over bottom: left 10 with width 100
// gives right 110 whatever right says. On false the edges may be half filled and must not be used.
bool EdgesOf(_xmlNode* node, Edges& edges)
{
    long width = 0, height = 0;
    if (!AttrOf(node, "left") && !AttrOf(node, "top"))
        return EdgesOfPositionText(node, edges);
    if (!NumberOf(node, "left", edges.left) || !NumberOf(node, "top", edges.top))
        return false;
    if (NumberOf(node, "width", width))
        edges.right = edges.left + width;
    else if (!NumberOf(node, "right", edges.right))
        return false;
    if (NumberOf(node, "height", height))
        edges.bottom = edges.top + height;
    else if (!NumberOf(node, "bottom", edges.bottom))
        return false;
    return true;
}

void SetNumber(_xmlNode* node, const char* name, long value)
{
    (void)XmlNode_SetAttrStr(node, name, std::to_string(value).c_str());
}

// A copy of an element in a document of its own, which holder keeps.
_xmlNode* CopyOf(_xmlNode* element, Cy_ObjectPtrT<Cy_XmlDoc>& holder)
{
    // The returned node lives in holder's document, so holder has to stay in scope for as long as
    // the copy is used. Callers declare it next to the pointer and take the copy before they
    // change the element, which makes it the "before" side of the undo record.
    holder = new Cy_XmlDoc();
    if (!element || !holder->CreateLibXml2())
        return nullptr;
    Cy_XmlNode root(holder->GetRootNode());
    return Cy_XmlNode(element).CopyAllTo(&root) ? root.GetNode() : nullptr;
}

bool NamedElement(_xmlNode* node, const char* name)
{
    return node && node->name && std::strcmp(reinterpret_cast<const char*>(node->name), name) == 0;
}

// One run of Auto or Custom Resize over the components it visits: the
// question asked at most once, the factors and the mode.
struct ScaleRun {
    // Runs are built with a brace list in member order, so adding or moving a member means
    // changing ResizeAllInLayout and ResizeSelectedInLayout too. The view and the recorder are
    // held by reference and must outlive the run.
    CFormDesignView& view;
    CTiFDLItem* form;
    // -1 means not asked yet, 1 means Yes and 0 means any other answer. The value is kept for the
    // whole run, nested containers included, so one answer covers each component that already has
    // a position in the layout.
    int question = -1;
    double x = 1;
    double y = 1;
    bool custom = false;
    FormEditRecorder& recorder;

    // Lists the project items of the direct children. An object that is not a Cy_FormBase gives an
    // empty list, and children without a project item are left out. Excluding the form itself
    // keeps the recursion from starting over at the top.
    std::vector<CTiObject*> Children(CTiObject* container)
    {
        std::vector<CTiObject*> children;
        auto* holder = dynamic_cast<Cy_FormBase*>(container ? container->GetObject() : nullptr);
        for (int i = 0, count = holder ? holder->GetComponentObjectCount() : 0; i < count; ++i)
            if (CTiObject* item = form->FindObjectItem(holder->GetComponentObject(i)); item && item != form)
                children.push_back(item);
        return children;
    }

    // Writes one component's scaled position into its entry in layout and returns 1 if it changed,
    // else 0. Auto Resize measures from the component's default position. Custom Resize measures
    // from the layout entry when that gives edges, so repeated custom runs build on each other,
    // and otherwise falls back to the default position.
    int Scale(CTiObject* component, _xmlNode* layout, bool recursive, int depth)
    {
        if (!component || !layout || !component->GetObject() || depth > kMaxScaleDepth)
            return 0;
        // Only looks the entry up; it is created further down, once the component is known to have
        // a readable position.
        _xmlNode* entry = lumide::layouts::FindComponentEntry(component, layout, false);
        const bool placed = entry && CTiPositionUtil::HasPositionProperty(entry);
        if (placed && question == -1) {
            FormMessage message;
            message.text = CString(u"The component position has been changed. Do you want to resize?");
            message.caption = u"Confirm";
            message.style = MB_YESNO | MB_ICONQUESTION;
            question = view.Ask(message) == IDYES ? 1 : 0;
        }
        // After No, components already placed in this layout keep their position and their
        // contents are not visited, while components without a position here are still scaled.
        if (placed && question != 1)
            return 0;
        Edges base;
        if (!(custom && EdgesOf(entry, base)) && !EdgesOf(component->GetNode(), base))
            return 0;
        // Remembered so that an entry added by this call can be taken out again if scaling changes
        // nothing.
        const bool made = !entry;
        if (made)
            entry = lumide::layouts::FindComponentEntry(component, layout, true);
        if (!entry)
            return 0;
        // The size before scaling. It serves fixed-size components below and is also the size
        // ScaleInside gives the sub layouts.
        const long width = base.right - base.left;
        const long height = base.bottom - base.top;
        Edges scaled;
        // The casts cut off toward zero. With a factor of 1.5, left 5 becomes 7 and right 15
        // becomes 22, so the width goes from 10 to 15.
        scaled.left = static_cast<long>(base.left * x);
        scaled.top = static_cast<long>(base.top * y);
        // A fixed-size component only moves: left 10 and right 110 at factor 1.5 become 15 and
        // 115, keeping the width of 100.
        if (component->GetFixedResize()) {
            scaled.right = scaled.left + width;
            scaled.bottom = scaled.top + height;
        } else {
            // The far edges are scaled rather than the width and height, so neighbours that
            // touched still touch: a right edge of 15 and the next component's left edge of 15
            // both become 22.
            scaled.right = static_cast<long>(base.right * x);
            scaled.bottom = static_cast<long>(base.bottom * y);
        }
        if (scaled == base) {
            // An entry made only to be scaled goes again unchanged.
            if (made) {
                // libxml2 needs the node unlinked before it is freed, otherwise the layout would
                // keep a pointer to freed memory.
                xmlUnlinkNode(entry);
                xmlFreeNode(entry);
            }
            return 0;
        }
        // The result is stored as left, top, width and height, whichever form the position was
        // read from.
        SetNumber(entry, "left", scaled.left);
        SetNumber(entry, "top", scaled.top);
        SetNumber(entry, "width", scaled.right - scaled.left);
        SetNumber(entry, "height", scaled.bottom - scaled.top);
        // Resizing the whole layout goes down into containers; resizing a selection passes false
        // and leaves the contents of the selected components alone.
        if (recursive)
            ScaleInside(component, layout, width, height, depth);
        return 1;
    }

    // A Div's (or PopupDiv's) sub layout named as layout, or each page's of
    // a Tab, sized as the container was and its children scaled in it.
    void ScaleInside(CTiObject* component, _xmlNode* layout, long width, long height, int depth)
    {
        _xmlNode* node = component->GetNode();
        std::vector<CTiObject*> containers;
        // The element name decides whose sub layouts are scaled: a Div or PopupDiv stands for
        // itself, a Tab for each of its pages. For other elements the list stays empty and nothing
        // happens.
        if (NamedElement(node, "Div") || NamedElement(node, "PopupDiv"))
            containers.push_back(component);
        else if (NamedElement(node, "Tab"))
            containers = Children(component);
        // Sub layouts are matched to the outer layout by name, so without a name there is nothing
        // to look for or to give a new one.
        const char* name = AttrOf(layout, "name");
        if (!name || !*name)
            return;
        for (CTiObject* container : containers) {
            _xmlNode* sub = lumide::layouts::FindLayoutByName(container->GetNode(), name);
            Cy_ObjectPtrT<Cy_XmlDoc> holder;
            // Copied before the size and the children are written. It stays null when the sub
            // layout has to be created, so the record then has no earlier element.
            _xmlNode* before = sub ? CopyOf(sub, holder) : nullptr;
            if (!sub) {
                sub = sublayouts::AppendLayout(container->GetNode());
                if (!sub)
                    continue;
                (void)XmlNode_SetAttrStr(sub, "name", name);
            }
            SetNumber(sub, "width", width);
            SetNumber(sub, "height", height);
            int changed = 0;
            // The |= calls Scale for each child even after one has changed; a short-circuiting ||
            // would skip the rest. Each child may go down another level through ScaleInside.
            for (CTiObject* child : Children(container))
                changed |= Scale(child, sub, true, depth + 1);
            // Each container gets its own record, added before the form layout's record, because
            // ResizeAllInLayout adds that one only after its components are done.
            if (changed)
                recorder.RecordElement(lumide::formedits::kActionOwnerLayout, container->GetObject(), before, sub);
        }
    }
};

}  // namespace

// The tabs' needs answered by the view: its dialogs, the property pane and
// the frame's layout record; the undo group is left pending.
class CFormDesignView::SubLayoutViewPort : public SubLayoutTabsPort {
public:
    explicit SubLayoutViewPort(CFormDesignView& view) : m_view(view) {}
    bool RunAddDialog(CTiObject* container, _xmlNode* layout, const Cy_XString& proposed, int width,
                      int height) override
    {
        // A dialog set through SetSubLayoutDialogs replaces the popup entirely and works on the
        // real layout element.
        if (m_view.m_addSubLayoutDialog)
            return m_view.m_addSubLayoutDialog(container, layout, proposed, width, height);
        // The popup fills a stand-in element: its Cancel frees the element
        // it was given, while the tabs take the new one out themselves.
        _xmlNode* holder = xmlNewNode(nullptr, reinterpret_cast<const xmlChar*>("Layouts"));
        _xmlNode* filled = holder ? xmlNewChild(holder, nullptr, reinterpret_cast<const xmlChar*>("Layout"), nullptr)
                                  : nullptr;
        bool accepted = false;
        if (filled) {
            CDlgNewSubLayoutPopup popup(&m_view);
            popup.SetOwner(container);
            popup.SetNewLayout(filled);
            // The start size is raised to at least 1 by 1, so a zero or negative size does not
            // reach the popup.
            popup.SetStartSize(std::max(width, 1), std::max(height, 1));
            accepted = popup.DoModal() == IDOK;
            // The element is read only after OK and only while it is still the holder's first
            // child. Attributes the popup did not set leave the layout's own values as they are.
            if (accepted && holder->children == filled)
                for (const char* name : {"name", "width", "height"})
                    if (const char* value = Cy_XmlNode(filled).GetAttrStr(name))
                        (void)XmlNode_SetAttrStr(layout, name, value);
        }
        // Frees the holder along with whatever is still linked in it, the filled element included.
        // xmlFreeNode accepts null, which covers a failed allocation.
        xmlFreeNode(holder);
        return accepted;
    }
    bool RunTemplateDialog(CTiObject* container) override
    {
        // Without a template dialog this answers false, as a refused dialog would.
        return m_view.m_subLayoutTemplateDialog && m_view.m_subLayoutTemplateDialog(container);
    }
    void ClearProperties() override { ShowProperties(nullptr); }
    void ShowProperties(Cy_Object* component) override
    {
        m_view.m_panesSite.ShowTreeObject(&m_view, component);
    }
    void SetCurrentLayout(_xmlNode* layout, bool isDefault) override
    {
        m_view.m_frameSite.SetLayoutRecord(layout, isDefault);
        // The view follows the sub layout shown, for the commands that a
        // layout other than the default one disables.
        if (m_view.m_subLayout.component)
            m_view.m_subLayout.layoutName = isDefault ? Cy_XString("default") : sublayouts::DisplayName(layout);
    }
    void CommitUndoGroup() override
    {
        if (CQDFormCtrl* canvas = m_view.GetCanvasHost())
            (void)canvas->CommitUndoGroup();
    }
    void ReduceSelectionTo(Cy_Object* container) override
    {
        CQDFormCtrl* canvas = m_view.GetCanvasHost();
        CTiFDLItem* form = m_view.GetFDLItem();
        if (canvas && form && container)
            canvas->LiftSelectionToChildren(form->FindObjectItem(container));
    }

private:
    CFormDesignView& m_view;
};

// Creates the tabs on first use and returns the same object afterwards; without a canvas the
// result is null. The port is made first because the tabs are given a raw pointer to it.
SubLayoutTabs* CFormDesignView::GetSubLayoutTabs()
{
    if (!m_pCanvas)
        return nullptr;
    if (!m_pSubLayoutTabs) {
        m_pSubLayoutPort = std::make_unique<SubLayoutViewPort>(*this);
        m_pSubLayoutTabs = std::make_unique<SubLayoutTabs>(*m_pCanvas, m_pSubLayoutPort.get());
    }
    return m_pSubLayoutTabs.get();
}

// An empty add function brings the built-in popup back; an empty template function makes
// RunTemplateDialog return false.
void CFormDesignView::SetSubLayoutDialogs(AddSubLayoutDialog add, std::function<bool(CTiObject*)> layoutTemplate)
{
    m_addSubLayoutDialog = std::move(add);
    m_subLayoutTemplateDialog = std::move(layoutTemplate);
}

// Starts editing the sub layouts of the first selected component; the rest of the selection is not
// looked at.
void CFormDesignView::OnSubLayoutEdit()
{
    CQDPIDFormBase* form = GetDesignForm();
    Cy_Object* first = form && form->GetSelectedCompCount() > 0 ? form->GetSelectedComp(0) : nullptr;
    SubLayoutTabs* tabs = first ? GetSubLayoutTabs() : nullptr;
    if (!tabs || !tabs->StartSubLayoutEdit(first, 1))
        return;
    // The container is read back from the canvas after the edit has started, because that is the
    // item the canvas is actually editing.
    CTiObject* container = m_pCanvas->GetSubEditItem();
    Cy_Object* target = container ? container->GetObject() : nullptr;
    if (!target || !container->GetNode())
        return;
    const bool onForm = dynamic_cast<Cy_FormBase*>(target->GetParentObject()) != nullptr;
    BeginSubLayoutEdit(container->GetNode(), onForm, tabs->GetCurrentSubLayoutName());
}

void CFormDesignView::OnSubLayoutCommand(UINT id)
{
    // Asking for the tabs creates them if needed, so these commands do not depend on an earlier
    // OnSubLayoutEdit call. Without a design form or a canvas they do nothing.
    SubLayoutTabs* tabs = GetDesignForm() ? GetSubLayoutTabs() : nullptr;
    if (!tabs)
        return;
    switch (id) {
    case kCmdSubLayoutAdd:
        (void)tabs->OnAddSubLayout();
        break;
    case kCmdSubLayoutCopy:
        tabs->OnCopySubLayout();
        break;
    case kCmdSubLayoutDelete:
        tabs->OnDeleteSubLayout();
        break;
    case kCmdSubLayoutList:
        tabs->OnSubLayoutList();
        break;
    case kCmdSubLayoutFit:
        tabs->OnFitSubLayoutToComponent();
        break;
    default:
        break;
    }
}

CFormDesignView::ListDialogs& CFormDesignView::GetListDialogs()
{
    // One set of dialogs is shared by all form views. It is returned by reference, so a function
    // assigned to it takes effect for each view; a command whose function is empty does nothing.
    static ListDialogs dialogs;
    return dialogs;
}

void CFormDesignView::OnLayoutList()
{
    CTiFDLItem* item = GetFDLItem();
    // A stale button of a read-only form opens nothing.
    if (item && IsWritable() && GetListDialogs().layoutList)
        (void)GetListDialogs().layoutList(item);
}

void CFormDesignView::OnHotKeyList()
{
    CTiFDLItem* item = GetFDLItem();
    // Unlike the layout list, this one does not ask for a writable form, but it does need the view
    // set up and on the design page.
    if (item && IsSetUp() && OnDesignPage() && GetListDialogs().hotKeyList)
        (void)GetListDialogs().hotKeyList(item);
}

// ---- layout resize ---------------------------------------------------------------------

_xmlNode* CFormDesignView::ShownNamedLayout() const
{
    // Returns null for the default layout and for a layout without a name. The resize commands
    // rely on this: they change only named layouts, and the name is what finds the matching sub
    // layouts in containers.
    if (!IsNonDefaultLayoutShown())
        return nullptr;
    _xmlNode* shown = m_wndLayout.GetShownLayout();
    const char* name = AttrOf(shown, "name");
    return name && *name ? shown : nullptr;
}

// Each case reports whether it changed anything. Only then is the pending undo group committed and
// the layout shown again, so a command without effect adds no undo step.
void CFormDesignView::OnLayoutResize(UINT id)
{
    CTiFDLItem* form = m_pCanvas ? m_pCanvas->GetFDLItem() : nullptr;
    _xmlNode* layout = ShownNamedLayout();
    if (!form || !layout)
        return;
    // Used by the two Initialize cases. The resize functions make their own recorders, which write
    // to the same pending group, so the single commit below covers them all.
    PendingUndoRecorder recorder(m_pCanvas.get());
    int changed = 0;
    double x = 1, y = 1;
    switch (id) {
    case kCmdLayoutInitialize:
        changed = lumide::layouts::InitializeLayout(form, layout, &recorder);
        break;
    case kCmdSelectInitialize: {
        std::vector<CTiObject*> selection;
        CQDPIDFormBase* design = GetDesignForm();
        // Selected objects without a project item are left out of the list.
        for (int i = 0, count = design ? design->GetSelectedCompCount() : 0; i < count; ++i)
            if (CTiObject* item = form->FindObjectItem(design->GetSelectedComp(i)))
                selection.push_back(item);
        changed = lumide::layouts::InitializeSelectedInLayout(form, selection, layout, &recorder);
        break;
    }
    case kCmdLayoutAutoResize:
        changed = AutoResizeInLayout(false);
        break;
    case kCmdSelectAutoResize:
        changed = AutoResizeInLayout(true);
        break;
    case kCmdLayoutCustomResize:
        // x and y are filled by AskResizeScale before ResizeAllInLayout receives them; when it
        // returns false nothing is resized.
        changed = AskResizeScale(x, y) ? ResizeAllInLayout(x, y, true) : 0;
        break;
    case kCmdSelectCustomResize:
        changed = AskResizeScale(x, y) ? ResizeSelectedInLayout(x, y, true) : 0;
        break;
    default:
        break;
    }
    if (changed) {
        if (CQDFormCtrl* canvas = GetCanvasHost())
            (void)canvas->CommitUndoGroup();
        // Comes after the commit and selects the current tab again, so the canvas shows the
        // positions just written.
        ShowLayoutAgain();
    }
}

bool CFormDesignView::AskResizeScale(double& x, double& y)
{
    CDlgGetResizeScale dialog;
    (void)dialog.DoModal();
    // The dialog's return value is not used; the factors alone decide. When both are 1 the command
    // ends here, since scaling would change nothing.
    x = dialog.GetScaleX();
    y = dialog.GetScaleY();
    return x != 1 || y != 1;
}

int CFormDesignView::AutoResizeInLayout(bool selectedOnly)
{
    _xmlNode* layout = ShownNamedLayout();
    CTiFDLItem* form = m_pCanvas ? m_pCanvas->GetFDLItem() : nullptr;
    long layoutWidth = 0, layoutHeight = 0, formWidth = 0, formHeight = 0;
    if (!layout || !form || !NumberOf(layout, "width", layoutWidth) || !NumberOf(layout, "height", layoutHeight) ||
        !NumberOf(form->GetNode(), "width", formWidth) || !NumberOf(form->GetNode(), "height", formHeight))
        return 0;
    // A zero form size would divide by zero below, and a zero layout size would scale every edge
    // to 0.
    if (!layoutWidth || !layoutHeight || !formWidth || !formHeight)
        return 0;
    // The conversion to double keeps the fraction: a layout 480 wide over a form 640 wide gives
    // 0.75, where integer division would give 0.
    const double x = double(layoutWidth) / double(formWidth);
    const double y = double(layoutHeight) / double(formHeight);
    return selectedOnly ? ResizeSelectedInLayout(x, y, false) : ResizeAllInLayout(x, y, false);
}

int CFormDesignView::ResizeAllInLayout(double x, double y, bool custom)
{
    _xmlNode* layout = ShownNamedLayout();
    CTiFDLItem* form = m_pCanvas ? m_pCanvas->GetFDLItem() : nullptr;
    if (!layout || !form)
        return 0;
    PendingUndoRecorder recorder(m_pCanvas.get());
    ScaleRun run{*this, form, -1, x, y, custom, recorder};
    Cy_ObjectPtrT<Cy_XmlDoc> holder;
    // Copied before the first component is scaled, because Scale writes straight into the layout.
    _xmlNode* before = CopyOf(layout, holder);
    int changed = 0;
    // Starts from the form's direct children at depth 0; anything nested is reached through
    // ScaleInside.
    for (CTiObject* component : run.Children(form))
        changed |= run.Scale(component, layout, true, 0);
    // One record holds the form layout before and after, however many entries changed in it.
    if (changed)
        recorder.RecordElement(lumide::formedits::kActionFormLayout, form->GetObject(), before, layout);
    return changed;
}

// Scales the selected components without going into them. One ScaleRun serves the whole loop, so
// the question about existing positions comes at most once for the selection.
int CFormDesignView::ResizeSelectedInLayout(double x, double y, bool custom)
{
    _xmlNode* formLayout = ShownNamedLayout();
    CTiFDLItem* form = m_pCanvas ? m_pCanvas->GetFDLItem() : nullptr;
    CQDPIDFormBase* design = GetDesignForm();
    if (!formLayout || !form || !design)
        return 0;
    const char* name = AttrOf(formLayout, "name");
    PendingUndoRecorder recorder(m_pCanvas.get());
    ScaleRun run{*this, form, -1, x, y, custom, recorder};
    int changed = 0;
    for (int i = 0, count = design->GetSelectedCompCount(); i < count; ++i) {
        Cy_Object* object = design->GetSelectedComp(i);
        CTiObject* component = object ? form->FindObjectItem(object) : nullptr;
        if (!component || component == form || !component->GetObject())
            continue;
        CTiObject* parent = form->FindParentItem(object);
        if (!parent)
            continue;
        // Auto Resize scales only what lies directly on the form.
        if (!custom && parent != form)
            continue;
        // A component inside a container has its position in that container's sub layout of the
        // same name, not in the form's layout.
        _xmlNode* layout = parent == form ? formLayout : lumide::layouts::FindLayoutByName(parent->GetNode(), name);
        Cy_ObjectPtrT<Cy_XmlDoc> holder;
        // A fresh copy is taken for each component. With two selected siblings, the second
        // record's "before" already holds the first one's new position, so the records follow on
        // from each other.
        _xmlNode* before = layout ? CopyOf(layout, holder) : nullptr;
        if (!layout) {
            layout = sublayouts::AppendLayout(parent->GetNode());
            if (!layout)
                continue;
            (void)XmlNode_SetAttrStr(layout, "name", name);
        }
        if (run.Scale(component, layout, false, 0)) {
            // The record belongs to the parent, the owner of the layout that was changed; for a
            // top-level component that is the form.
            recorder.RecordElement(lumide::formedits::kActionOwnerLayout, parent->GetObject(), before, layout);
            changed = 1;
        }
    }
    return changed;
}

void CFormDesignView::ShowLayoutAgain()
{
    // A negative index means no tab is selected, and then nothing is shown again.
    const int index = m_wndLayout.GetSelectedIndex();
    if (index >= 0)
        (void)SelectLayoutTab(index);
}

// ---- the layout the canvas's edits go to ---------------------------------------------

bool CFormDesignView::ShowsNonDefaultLayout()
{
    // While a container's sub layouts are edited, its selected tab decides.
    if (m_pCanvas && m_pCanvas->GetSubEditItem() && m_pSubLayoutTabs)
        return GetSubLayoutTabName().CompareNoCase("default") != 0;
    // Outside sub layout editing, the form's layout bar decides.
    return GetShownFormLayout() != nullptr;
}

_xmlNode* CFormDesignView::GetShownFormLayout()
{
    // Gives null unless the layout bar is shown, its window exists and it is off the default
    // layout. The name check below then drops layouts without a name.
    if (!m_bLayoutBarShown || !m_wndLayout.GetSafeHwnd() || !m_wndLayout.IsOffDefault())
        return nullptr;
    _xmlNode* shown = m_wndLayout.GetShownLayout();
    const char* name = AttrOf(shown, "name");
    return name && *name ? shown : nullptr;
}

Cy_XString CFormDesignView::GetSubLayoutTabName()
{
    // When no container is being edited the tabs are not asked for, so none are created just to
    // answer this.
    SubLayoutTabs* tabs = m_pCanvas && m_pCanvas->GetSubEditItem() ? GetSubLayoutTabs() : nullptr;
    const Cy_XString name = tabs ? tabs->GetCurrentSubLayoutName() : Cy_XString();
    // No tabs and an empty name both count as "default", which is the name ShowsNonDefaultLayout
    // compares with, ignoring case.
    return name.IsEmpty() ? Cy_XString("default") : name;
}

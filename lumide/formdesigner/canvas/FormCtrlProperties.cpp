// The property pane's edit on the design canvas (message 3024): the row's
// value goes to every selected item, first offered to the layout-aware
// road (a named layout's entry, a sub-edited container's sub layout, the
// form's layout attributes), else set on the engine object and written
// into the item's element with its undo record; then the follow-ups the
// property needs. All records of one message go into one group, closed at
// the end, so one Undo takes the edit back on every item.
#include "lumide/formdesigner/canvas/FormCtrlEdits.h"

#include "lumide/formdesigner/edits/EditHelpers_p.h"
#include "lumide/formdesigner/canvas/FormNodes_p.h"

#include "lumide/base/IdeState.h"
#include "lumide/formdesigner/bindings/DatasetBinding.h"
#include "lumide/formdesigner/bindings/BindItems.h"
#include "lumide/formdesigner/bindings/BindItemsList.h"
#include "lumide/formdesigner/edits/FormCollections.h"
#include "lumide/formdesigner/canvas/CQDFormCtrl.h"
#include "lumide/formdesigner/designform/CQDPIDFormBase.h"
#include "lumide/formdesigner/edits/FormInitValues.h"
#include "lumide/formdesigner/edits/FormLayoutEdits.h"
#include "lumide/formdesigner/edits/FormTabOrder.h"
#include "lumide/formdesigner/edits/FormUndo.h"
#include "lumide/formdesigner/invisible/InvisibleObjectRules.h"
#include "lumide/formdesigner/layouts/FormLayouts.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/Component/Cy_VisualObject.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Form/Layout/Cy_LayoutManager.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Style/Cy_CSSObject.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumdesignkit/designsurface/Cy_PIDFormBase.h"
#include "lumdesignkit/propgrid/TiModelRow.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignkit/controls/tree/CTiTreeCtrl.h"
#include "lumdesignkit/propgrid/CTiPropGridItem.h"
#include "lumdesignmodel/propgrid/CyEditType.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "lumdesignmodel/util/CTiPositionUtil.h"
#include "lumdesignmodel/util/TiFdlXml.h"
#include "lumdesignmodel/util/TiMessages.h"
#include "lumdesignmodel/util/TiObjectMaps.h"
#include "platform/window/MessageBox.h"

#include <libxml/tree.h>
#include <libxml/valid.h>

#include <string>
#include <vector>

namespace lumide::formedits {

namespace {

// The area given with the undo records of this file, both those of PendingUndoRecorder and those
// SetEditedValue copies over.
constexpr int kDesignArea = 1;

__qd_act_area Area() { return static_cast<__qd_act_area>(kDesignArea); }
__qd_action_design Action(int action) { return static_cast<__qd_action_design>(action); }

}  // namespace

// The canvas is asked for its pending group at each record and the pointer is not kept, because a
// group can be committed or replaced between two records. With no group open nothing is recorded,
// yet the edit itself goes on.
void PendingUndoRecorder::RecordValue(int action, Cy_Object* object, const Cy_XString& name,
                                      const Cy_XString& before, const Cy_XString& after)
{
    if (CTiUndoItem* group = m_canvas.GetPendingUndo())
        (void)group->Add(Area(), Action(action), object, name, before, after, Cy_XString());
}

void PendingUndoRecorder::RecordElement(int action, Cy_Object* owner, _xmlNode* before, _xmlNode* after)
{
    if (CTiUndoItem* group = m_canvas.GetPendingUndo())
        (void)group->Add(Area(), Action(action), owner, 0, before, after);
}

void PendingUndoRecorder::RecordNamedElement(int action, Cy_Object* object, const Cy_XString& name,
                                             _xmlNode* before, _xmlNode* after)
{
    if (CTiUndoItem* group = m_canvas.GetPendingUndo())
        (void)group->Add(Area(), Action(action), object, name, before, after);
}

// Unlike the other records this one is keyed by an id text, since a bind item has no engine object
// to name it by.
void PendingUndoRecorder::RecordBindValue(int action, const Cy_XString& id, const Cy_XString& name,
                                          const Cy_XString& before, const Cy_XString& after)
{
    if (CTiUndoItem* group = m_canvas.GetPendingUndo())
        (void)group->Add(Area(), Action(action), id, name, before, after);
}

// Hands the canvas's pending group over as one undo step. With no view or no design undo list the
// answer is -1 and the group stays where it is, even if a sub-edit list exists.
int CloseEditGroup(CQDFormCtrl& canvas)
{
    FormCtrlView* view = canvas.GetView();
    CTiUndoItemList* main = view ? view->GetDesignUndoList() : nullptr;
    if (!main)
        return -1;
    CTiUndoItemList* subEdit = view->GetSubEditUndoList();
    // Both conditions are needed: the view may have a sub-edit list while no sub-edit is running,
    // and the group then belongs to the design list.
    const bool inSubEdit = subEdit && formundo::IsSubEditActive(canvas.GetDesignForm());
    return formundo::CommitGroup(canvas.PendingUndoSlot(), inSubEdit ? *subEdit : *main);
}

namespace {

// The pane's pseudo state as the style writers count it (1 the normal one).
int PseudoCodeOf(const Cy_XString& text)
{
    if (text.IsEmpty())
        return 1;
    // A state the engine does not know, with a code of 0 or below, is treated like the normal
    // state.
    const int code = Cy_CSSObject::GetPseudoCode(text.GetString());
    return code > 0 ? code : 1;
}

// The design-time engine's layout manager told merged values; empty
// without one.
layouts::MergeProperty EngineMerge(const CQDFormCtrl& canvas)
{
    // The result may be an empty function, so each Merge method in this file tests it before the
    // call. Layout edits then still run, but no merged value is told to the engine.
    Cy_PlatformGlobal* global = canvas.GetCanvasSites().engine.PlatformGlobal(Cy_XString());
    Cy_LayoutManager* manager = global ? global->GetLayoutManager() : nullptr;
    return manager ? layouts::MergeThrough(manager) : layouts::MergeProperty();
}

bool PaneHasRow(CQDFormCtrl& canvas, const char* row)
{
    return canvas.GetCanvasSites().pane.HasRow(row);
}

void PaneMarkRow(CQDFormCtrl& canvas, const char* row, int set)
{
    canvas.GetCanvasSites().pane.MarkRow(row, set);
}

}  // namespace

PaneRows::PaneRows(CQDFormCtrl& canvas, const layouts::MergeProperty& merge) : m_canvas(canvas), m_merge(merge) {}

void PaneRows::Merge(Cy_Object* component, const Cy_XString& name, const Cy_XString* initial,
                     const Cy_XString* element, const Cy_XString* layout)
{
    if (m_merge)
        m_merge(component, name, initial, element, layout);
}

bool PaneRows::HasRow(const char* row) { return PaneHasRow(m_canvas, row); }

void PaneRows::MarkRow(const char* row, int set) { PaneMarkRow(m_canvas, row, set); }

void PaneRows::ColorRow(const char* row, int layoutValue)
{
    m_canvas.GetCanvasSites().pane.ColorRow(row, layoutValue);
}

void PaneRows::ShowRowValue(const char* row, const Cy_XString& value)
{
    m_canvas.GetCanvasSites().pane.ShowRowValue(row, value);
}

void PaneRows::PositionRowsFromEntry(CTiObject*, _xmlNode* entry)
{
    // Each row gets 1 when the layout's entry carries that attribute and 0 when it does not. An
    // entry with only left and width marks those two rows; a null entry gives 0 for all six.
    for (const char* row : {"left", "top", "width", "height", "right", "bottom"})
        ColorRow(row, entry && Cy_XmlNode(entry).GetAttrStr(row) ? 1 : 0);
}

PaneStyles::PaneStyles(CQDFormCtrl& canvas, FormEditRecorder& recorder, const layouts::MergeProperty& merge)
    : m_canvas(canvas), m_recorder(recorder), m_merge(merge)
{
    // Taken once, when the object is made: a pseudo state chosen in the pane later does not reach
    // style writes already under way.
    m_pseudo = PseudoCodeOf(canvas.GetCanvasSites().pane.PseudoState());
}

bool PaneStyles::HasRow(const char* row) { return PaneHasRow(m_canvas, row); }

void PaneStyles::MarkRow(const char* row, int set) { PaneMarkRow(m_canvas, row, set); }

void PaneStyles::Merge(Cy_Object* component, const Cy_XString& name, const Cy_XString* initial,
                       const Cy_XString* element, const Cy_XString* layout)
{
    if (m_merge)
        m_merge(component, name, initial, element, layout);
}

// rows and styles are handed merge and recorder, so these two must be built before them. C++
// builds members in the order the class declares them, not in the order of this list; keep that in
// mind when reordering the class.
CanvasEditSites::CanvasEditSites(CQDFormCtrl& canvas)
    : recorder(canvas), merge(EngineMerge(canvas)), rows(canvas, merge), styles(canvas, recorder, merge),
      m_canvas(canvas), m_view(canvas.GetView())
{
}

void CanvasEditSites::Merge(Cy_Object* component, const Cy_XString& name, const Cy_XString* initial,
                            const Cy_XString* element, const Cy_XString* layout)
{
    if (merge)
        merge(component, name, initial, element, layout);
}

// A canvas without a view counts as showing the default layout, which fits the null of
// CurrentNamedLayout and the "default" of SubLayoutName.
bool CanvasEditSites::DefaultLayoutShown() { return !m_view || !m_view->ShowsNonDefaultLayout(); }

_xmlNode* CanvasEditSites::CurrentNamedLayout() { return m_view ? m_view->GetShownFormLayout() : nullptr; }

Cy_XString CanvasEditSites::SubLayoutName()
{
    return m_view ? m_view->GetSubLayoutTabName() : Cy_XString("default");
}

Cy_XString CanvasEditSites::RowDefault(const char* row)
{
    return m_canvas.GetCanvasSites().pane.RowDefault(row);
}

// True only while a named form layout is shown; GetShownFormLayout is null for the default one.
bool CanvasEditSites::LayoutBarShown() { return m_view && m_view->GetShownFormLayout(); }

void CanvasEditSites::RecalcLayout()
{
    if (CQDPIDFormBase* form = m_canvas.GetDesignForm())
        (void)form->RecalcLayout(4);
}

int CanvasEditSites::OfferLayoutWrite(CTiObject* item, const Cy_XString& name, const Cy_XString& value)
{
    // Passes this same object on as the sites, so a follow-up write lands in the same undo group
    // and uses the same merge function as the edit that caused it.
    return ApplyLayoutPropertyEdit(item, name, value, *this);
}

void CanvasEditSites::SetLayoutSize(int width, int height, int stepCount, int addTracker)
{
    if (CQDPIDFormBase* form = m_canvas.GetDesignForm())
        form->SetLayoutSize(width, height, stepCount, addTracker);
}

bool CanvasEditSites::HasRow(const char* row) { return PaneHasRow(m_canvas, row); }

}  // namespace lumide::formedits

using namespace lumide;
using namespace lumide::formedits;

namespace property_edit_detail {

constexpr uint32_t kInvalidValueId = 16611;
// AddInvalidValueLine fills the three places in this order: property id, dotted id of the item,
// value. A change of the wording has to keep all three and their order.
constexpr char kInvalidValueText[] = "Fail to set property '%s' of '%s'. Invalid value '%s'.";
constexpr char kInnerDatasetText[] = "Cannot use the ID. The ID(of Dataset) 'innerdataset' is a invalid identifier.";
constexpr char kHasContentsText[] = "Component already has contents. Do you want to delete?";

std::string Utf8(const CString& text) { return text.ToUtf8(); }

bool IsVisualObject(Cy_Object* object)
{
    return object && dynamic_cast<Cy_VisualObject*>(object) != nullptr;
}

bool IsDataset(Cy_Object* object)
{
    return object && Cy_XString(object->GetTypeName()).CompareNoCase("Dataset") == 0;
}

// FollowPropertyEdit uses this to decide whether a changed "query" has to reach the query pane.
bool IsStatement(Cy_Object* object)
{
    if (!object)
        return false;
    const Cy_XString type(object->GetTypeName());
    return type.CompareNoCase("SQLStatement") == 0 || type.CompareNoCase("LiteDBStatement") == 0;
}

// Edit types of rows the designer treats apart.
constexpr int kEditName = CY_VTID;
constexpr int kEditDataset = CY_VTDATASET;
constexpr int kEditInnerDataset = CY_VTINNERDATASET;
constexpr int kEditItems = CY_VTCOLLECTION;
constexpr int kEditEffectTrigger = CY_VTEFFECTTRIGGER;
constexpr int kEditSqlConnection = CY_VTSQLCONNECTION;
constexpr int kEditLiteDbConnection = CY_VTLDBCONNECTION;
constexpr int kEditGestureSet = CY_VTGESTURESET;
// Rows of this type, of kEditObjectArray and of kEditItems hold objects and not text;
// ApplyPropertyEdit sends them to WriteObjectValuedEdit.
constexpr int kEditSubObject = CY_VTSUBOBJECT;
constexpr int kEditObjectArray = CY_VTOBJECTSET;

// The object the row's choice of that text carries; null when none does.
Cy_Object* ChosenObject(CTiPropGridItem* row, const std::string& value)
{
    // The list's choice keeps the object's address in its data field. A row without choices, an
    // unlisted text or a choice without data gives null, and ChooseNewValue then keeps the plain
    // text as the value.
    CXTPPropertyGridItemConstraints* choices = row->GetConstraints();
    const int at = choices ? choices->FindConstraint(CString(value.c_str()).GetString(), TRUE) : -1;
    CXTPPropertyGridItemConstraint* choice = at >= 0 ? choices->GetConstraintAt(at) : nullptr;
    return choice ? reinterpret_cast<Cy_Object*>(choice->m_dwData) : nullptr;
}

// The object writers' records in the pending group (action 6).
class ContentsRecorder : public lumide::formcollections::CollectionsRecorder {
public:
    // Only a reference is kept, so the recorder passed in must outlive this adapter.
    explicit ContentsRecorder(FormEditRecorder& recorder) : m_recorder(recorder) {}
    void RecordContents(Cy_Object* object, _xmlNode* before, _xmlNode* after) override
    {
        m_recorder.RecordElement(lumide::formcollections::kActionContents, object, before, after);
    }

private:
    FormEditRecorder& m_recorder;
};

bool IsCalendar(Cy_Object* object)
{
    return object && Cy_XString(object->GetTypeName()).CompareNoCase("Calendar") == 0;
}

// The parts of a dotted property id; "\." is a dot inside a part.
std::vector<std::string> PartsOf(const std::string& id)
{
    // The list starts with one empty part, so it is never empty and callers may read the first
    // part unchecked. "a.b" gives "a" and "b", "a\.b.c" gives "a.b" and "c", and "a." gives "a"
    // and an empty part. A backslash before anything but a dot stays in the text.
    std::vector<std::string> parts(1);
    for (size_t at = 0; at < id.size(); ++at) {
        if (id[at] == '\\' && at + 1 < id.size() && id[at + 1] == '.') {
            parts.back() += '.';
            ++at;
        } else if (id[at] == '.') {
            parts.emplace_back();
        } else {
            parts.back() += id[at];
        }
    }
    return parts;
}

// Every part of the id names an attribute or a property: a part that is
// no XML name would make the saved form unreadable.
bool IsAttributePath(const std::string& id)
{
    // "a..b" splits into "a", an empty part and "b" and is refused; so is a part like "1st",
    // because an XML name cannot begin with a digit.
    for (const std::string& part : PartsOf(id))
        if (part.empty() || !xmlValidateNameValue(reinterpret_cast<const xmlChar*>(part.c_str())))
            return false;
    return true;
}

// Every row from the edited one up to its top has a caption, and none ends
// in a backslash: the id joins the captions with dots, and such a caption
// would escape the joining dot, hiding the empty or further part after it.
bool IsWholeRowPath(const CTiPropGridItem* row)
{
    // The walk goes upward and ends at the category, whose caption is not part of the id. Example:
    // a row `b` under a row `a\` would have the id `a\.b`, which PartsOf reads as the single part
    // `a.b`.
    for (const CXTPPropertyGridItem* at = row; at && !at->IsCategory(); at = at->GetParentItem()) {
        const std::string caption = Utf8(at->GetCaption());
        if (caption.empty() || caption.back() == '\\')
            return false;
    }
    return true;
}

bool NoCaseEqual(const std::string& a, const char* b) { return Cy_XString(a.c_str()).CompareNoCase(b) == 0; }

// Whether another object of the item's container bears the id.
bool IdTakenBySibling(CTiObject* item, const std::string& id)
{
    Cy_Object* object = item->GetObject();
    Cy_Object* owner = object ? object->GetParentObject() : nullptr;
    Cy_Object* found = owner ? owner->GetChildObject(id.c_str()) : nullptr;
    // Finding the object itself is no clash, so entering the id it already has is accepted. An
    // object without a parent has no siblings and is free to take the id.
    return found && found != object;
}

using lumide::formnodes::ElementAttr;

bool IsElement(_xmlNode* node, const char* name)
{
    // The name must match in letter case too. A null node is simply no match, and so are text and
    // comment nodes between the elements.
    return node && node->type == XML_ELEMENT_NODE && xmlStrcmp(node->name, reinterpret_cast<const xmlChar*>(name)) == 0;
}

// The Layout elements of a container, directly or under Layouts, in order.
std::vector<_xmlNode*> LayoutsOf(_xmlNode* element)
{
    // Only these two depths are searched, so layouts of containers nested deeper are not counted
    // as this one's. The pointers refer into the live tree and are not owned by the list.
    std::vector<_xmlNode*> found;
    for (_xmlNode* child = element ? element->children : nullptr; child; child = child->next) {
        if (IsElement(child, "Layout"))
            found.push_back(child);
        else if (IsElement(child, "Layouts"))
            for (_xmlNode* inner = child->children; inner; inner = inner->next)
                if (IsElement(inner, "Layout"))
                    found.push_back(inner);
    }
    return found;
}

bool HasElementChild(_xmlNode* node)
{
    for (_xmlNode* child = node ? node->children : nullptr; child; child = child->next)
        if (child->type == XML_ELEMENT_NODE)
            return true;
    return false;
}

bool HasContents(_xmlNode* element)
{
    // A lone Layout without child elements is an empty container: <Layouts><Layout/></Layouts> has
    // no contents. Two or more layouts count as contents even when all of them are empty.
    const std::vector<_xmlNode*> layouts = LayoutsOf(element);
    return layouts.size() > 1 || (!layouts.empty() && HasElementChild(layouts[0]));
}

// A copy of the element in a scratch document of its own, kept by scratch.
_xmlNode* CopyInto(_xmlNode* node, std::vector<Cy_ObjectPtrT<Cy_XmlDoc>>& scratch)
{
    // The copy belongs to the document added here, so scratch has to live until the recorder has
    // been given the copy.
    scratch.emplace_back();
    return lumide::formedits::CopyOf(node, scratch.back());
}

void AddInvalidValueLine(lumide::FrameShellSite& shell, const std::string& id, const std::string& dotted,
                         const std::string& value)
{
    // For id "width", item "form.Button00" and value "abc" the line reads: Fail to set property
    // 'width' of 'form.Button00'. Invalid value 'abc'.
    std::string text = kInvalidValueText;
    for (const std::string* part : {&id, &dotted, &value}) {
        const size_t at = text.find("%s");
        text.replace(at, 2, *part);
    }
    // The message number goes along only when the IDE has its output lines; the frame's own
    // message line takes just the text.
    if (IdeOutputLines* output = IdeState::Get().output)
        output->AddMessage(0, kInvalidValueId, Cy_XString(text.c_str()));
    else
        shell.AddMessage(Cy_XString(text.c_str()));
}

}  // namespace property_edit_detail

namespace property_edit_detail {

int Ask(CQDFormCtrl& canvas, const char* text, const char* caption, UINT type)
{
    // The pane site may answer in place of a message box. What counts is whether an answer is
    // present, so an answer of 0 is used as well.
    if (const std::optional<int> answer =
            canvas.GetCanvasSites().pane.Ask(Cy_XString(text), Cy_XString(caption), type))
        return *answer;
    return MsgBox(CString(text), CString(caption).GetString(), type);
}

}  // namespace property_edit_detail

using namespace property_edit_detail;

// Applies the row's text to the selected items one after another. An item that refuses the value
// is reported and counted and the loop goes on; only a declined question or the reserved dataset
// id ends it early.
LRESULT CQDFormCtrl::OnPropertyValueChanged(WPARAM wParam, LPARAM lParam)
{
    auto* object = reinterpret_cast<Cy_Object*>(wParam);
    auto* row = reinterpret_cast<CTiPropGridItem*>(lParam);
    CQDPIDFormBase* form = m_pDesignForm.Get();
    if (!row || !form)
        return -1;
    const bool visual = IsVisualObject(object);
    // The edited object only tells which selection is meant, the visual components or the
    // invisible objects. A null object counts as not visual and so leads to the invisible ones.
    const CTiObjectList& list = visual ? form->GetSelectedItems() : form->GetSelectedInvItems();
    const int count = list.Get() ? list.Get()->GetCount() : 0;
    if (count == 0)
        return -1;
    CanvasEditSites sites(*this);
    // Read once, so the whole selection is treated in the same mode even if an edit makes the pane
    // change.
    const bool initValues = m_sites.pane.InitValueMode();
    int failed = 0;
    LRESULT result = 0;
    for (int index = 0; index < count; ++index) {
        auto* item = static_cast<CTiObject*>(list.GetAt(index));
        if (!item)
            continue;
        const std::string name = Utf8(row->GetPropID(1));
        // Read again for each item, because a step below may rewrite the row's text, as it does
        // when an emptied part becomes "0".
        std::string value = Utf8(row->GetValue());
        // Refused before anything is touched, so a bad name leaves neither an attribute nor an
        // undo record behind.
        if (!IsWholeRowPath(row) || !IsAttributePath(name)) {
            AddInvalidValueLine(m_sites.shell, name, item->GetDottedID().GetString(), value);
            ++failed;
            continue;
        }
        // An object is known by its id, and a component by the dotted path
        // of ids down to it: an emptied id is no reset to the class's
        // default, which would leave the object nameless, an id holds no
        // dot, and no two objects of a container share one (the pane asks
        // for the first selected item only).
        if (NoCaseEqual(name, "id") &&
            (value.empty() || value.find('.') != std::string::npos || IdTakenBySibling(item, value))) {
            AddInvalidValueLine(m_sites.shell, name, item->GetDottedID().GetString(), value);
            ++failed;
            continue;
        }
        // Only one position model can be edited at a time: "position2" locks the position1 and
        // anchor rows and opens the position2 row, and any other value does the reverse.
        if (visual && name == "positiontype") {
            const bool second = value == "position2";
            m_sites.pane.SetRowReadOnly("position1", second ? 1 : 0);
            m_sites.pane.SetRowReadOnly("anchor", second ? 1 : 0);
            m_sites.pane.SetRowReadOnly("position2", second ? 0 : 1);
        }
        // An emptied part of a dotted property becomes "0", while an emptied style part stays
        // empty. The row is changed along with the local text because ApplyPropertyEdit takes its
        // value from the row.
        if (value.empty()) {
            const std::vector<std::string> parts = PartsOf(name);
            if (parts.size() > 1 && !NoCaseEqual(parts[0], "style")) {
                value = "0";
                row->SetValue(CString(u"0"));
            }
        }
        // The question comes before any write, since ClearContainerForUrl later removes the
        // contents. Declining empties the row and ends the loop with -1; items edited earlier keep
        // their new value, and their records are still closed into one group.
        if (name == "url" && HasContents(item->GetNode()) &&
            Ask(*this, kHasContentsText, "Confirm", MB_OKCANCEL | MB_ICONQUESTION) != IDOK) {
            row->SetValue(CString());
            result = -1;
            break;
        }
        // In this mode the edit goes to the initial values alone, so the steps for layouts,
        // elements and tab orders are skipped.
        if (initValues) {
            (void)ApplyInitValueEdit(item, Cy_XString(name.c_str()), Cy_XString(value.c_str()), sites);
            continue;
        }
        // 0 means that the layout road did not take the edit, and only then is the component
        // itself written. Any other answer skips this block but still reaches the tab order step
        // below.
        if (ApplyLayoutPropertyEdit(item, Cy_XString(name.c_str()), Cy_XString(value.c_str()), sites) == 0) {
            // "innerdataset" is the word with which a component refers to its own dataset, so no
            // dataset may have it as its id. The row gets the current id back, and the items still
            // to come are not visited.
            if (IsDataset(item->GetObject()) && NoCaseEqual(name, "id") && NoCaseEqual(value, "innerdataset")) {
                (void)Ask(*this, kInnerDatasetText, "Error", MB_OK | MB_ICONSTOP);
                Cy_Variant current;
                (void)item->GetProperty("id", current, "");
                row->SetValue(CString(current.ToString().GetString()));
                (void)CloseEditGroup(*this);
                return 0;
            }
            CTiUndoItem* pending = GetPendingUndo();
            // The record count marks where this item's records begin in the group, and the
            // attribute names are those before the edit. NoteAttributePlaces needs both to see
            // which records and attributes the edit brought.
            const int recordsBefore = pending ? pending->Count() : 0;
            const std::vector<std::string> attributesBefore = formundo::AttributeNames(item->GetNode());
            // The group is compared again after this call because the edit may have closed or
            // replaced it. The earlier record count would then belong to another group, and the
            // old pointer must not be used.
            const int applied = ApplyPropertyEdit(item, row);
            if (pending && pending == GetPendingUndo())
                formundo::NoteAttributePlaces(*pending, recordsBefore, attributesBefore, item->GetNode());
            if (applied != 1) {
                AddInvalidValueLine(m_sites.shell, name, item->GetDottedID().GetString(), value);
                ++failed;
                // No renumbering around a value the item never took.
                continue;
            }
        }
        // Runs whether the layout road or the element took the value. An emptied tab order is put
        // to "0" and moves nobody else; otherwise the other components are shifted and renumbered
        // around the new one, provided the object has the property.
        if (Utf8(row->GetPropID(0)) == "taborder") {
            if (value.empty()) {
                row->SetValue(CString(u"0"));
                (void)item->SetProperty("taborder", Cy_Variant(Cy_XString("0")), m_pUndoItem, 1, "", nullptr);
            } else if (item->GetObject() && CTiObject::FindPropInfo(item->GetObject(), "taborder")) {
                (void)ShiftTabOrders(item, sites);
                (void)RenumberTabOrders(item, sites);
            }
        }
    }
    (void)CloseEditGroup(*this);
    if (visual)
        (void)UpdateTrackers();
    // -1 if even one item failed, although the others were changed and can be undone together.
    return result != 0 || failed ? -1 : 0;
}

// One item's edit as ApplyPropertyEdit's roads share it: the row's texts,
// the value to set and, noted before the set, what the follow-ups compare
// with.
struct CQDFormCtrl::PropertyEdit {
    // The item must not be null, as its object is read here; ApplyPropertyEdit checks that before
    // it makes one.
    PropertyEdit(CTiObject* editedItem, CTiPropGridItem* editedRow, CQDFormCtrl& canvas)
        : item(editedItem), object(editedItem->GetObject()), row(editedRow), recorder(canvas)
    {
    }

    CTiObject* item;
    Cy_Object* object;
    CTiPropGridItem* row;
    PendingUndoRecorder recorder;
    // caption is the row's own name, id the dotted path the value is set by, and plainId the row's
    // other id form, which CopyToCurrentStyle takes. NoteBeforeEdit may replace id, while caption
    // and value keep the row's text.
    std::string caption;
    std::string id;
    std::string plainId;
    std::string value;
    Cy_XString pseudo;
    int editType = 0;
    // Starts as the row's text. ChooseNewValue may put an object in its place and NoteBeforeEdit
    // the value of a swapped coordinate, so this and not value is what gets set.
    Cy_Variant newValue;

    // Noted before the set.
    Cy_XString oldDotted;
    // Filled only for an edit of the id; the follow-ups of a rename test it for being empty.
    Cy_XString oldId;
    Cy_XString oldName;
    bool calendarType = false;
    Cy_XString calendarPosition;
    bool styleEdit = false;
    std::string styleBefore;
    CTiFDLItem* formItem = nullptr;
    // Pointers into the form's document, gathered before the set and used after it. They are not
    // owned, so no step in between may free these bind items.
    std::vector<_xmlNode*> boundItems;
    std::vector<_xmlNode*> datasetBinds;
};

// Runs one item's edit in fixed stages: pick the value, make room for it, note the old state, set,
// follow up. 1 means the item has the value. On a failed set the follow-ups do not run, but pairs
// and style copies made by NoteBeforeEdit remain.
int CQDFormCtrl::ApplyPropertyEdit(CTiObject* item, CTiPropGridItem* row)
{
    if (!m_pFormDoc || !item || !item->GetObject() || !row)
        return 0;
    PropertyEdit edit(item, row, *this);
    edit.caption = Utf8(row->GetName());
    edit.id = Utf8(row->GetPropID(1));
    // The id row in any case is the id: the element's attribute is "id".
    if (NoCaseEqual(edit.id, "id"))
        edit.id = "id";
    edit.plainId = Utf8(row->GetPropID(0));
    edit.value = Utf8(row->GetValue());
    // Tested here as well as by the message handler, so that no caller can have an attribute
    // written under a broken name.
    if (!IsWholeRowPath(row) || !IsAttributePath(edit.id))
        return 0;
    edit.pseudo = m_sites.pane.PseudoState();
    edit.editType = row->GetEditType();

    // These rows have no text to set on the engine, so none of the later stages applies to them.
    if (edit.editType == kEditSubObject || edit.editType == kEditObjectArray || edit.editType == kEditItems)
        return WriteObjectValuedEdit(edit);
    // -1 means that this is no reset and the normal set goes on; 0 or above is the final answer.
    if (const int reset = ResetEmptiedValue(edit); reset >= 0)
        return reset;
    // The order is needed: ChooseNewValue notes the old dotted id, which NoteBeforeEdit uses to
    // find the bind items, and NoteBeforeEdit may in turn replace the id and value chosen here.
    // Both must be finished before SetEditedValue.
    ChooseNewValue(edit);
    ClearContainerForUrl(edit);
    NoteBeforeEdit(edit);
    if (!SetEditedValue(edit))
        return 0;
    FollowPropertyEdit(edit);
    return 1;
}

int CQDFormCtrl::WriteObjectValuedEdit(PropertyEdit& edit)
{
    // The adapter leads these writers' records into the edit's own pending group. Their answer is
    // passed on as it is, and the message handler takes only 1 for success.
    ContentsRecorder contents(edit.recorder);
    Cy_PlatformGlobal* global = PlatformGlobal(Cy_XString());
    if (edit.editType == kEditSubObject)
        return formcollections::WriteSubObjectElement(edit.item, edit.caption.c_str(), contents);
    if (edit.editType == kEditObjectArray)
        return formcollections::WriteObjectArrayElement(edit.item, edit.caption.c_str(), global, contents);
    return formcollections::WriteItemsElement(edit.item, edit.caption.c_str(), global, contents);
}

int CQDFormCtrl::ResetEmptiedValue(PropertyEdit& edit)
{
    // An emptied position or innerdataset is not a reset; both go through the normal set, where
    // SetEditedValue has a case of its own for the emptied inner dataset.
    if (!edit.value.empty() || CTiPositionUtil::IsPositionID_V13(edit.caption.c_str()) ||
        edit.caption == "innerdataset")
        return -1;
    // Only a plain property can be reset here. A dotted one, such as a style part, goes on to the
    // normal set.
    const std::vector<std::string> parts = PartsOf(edit.id);
    if (parts.size() != 1)
        return -1;
    CTiObject* item = edit.item;
    Cy_Object* object = edit.object;
    const std::string& p = parts[0];
    const std::string old = ElementAttr(item->GetNode(), p.c_str());
    // A name the class does not know has no default to return to, so only the attribute is
    // emptied. The record takes the text read above, before the change.
    if (!CTiObject::FindPropInfo(object, p.c_str())) {
        (void)item->SetAttrStr(p.c_str(), "");
        edit.recorder.RecordValue(kActionProperty, object, Cy_XString(p.c_str()), Cy_XString(old.c_str()),
                                  Cy_XString());
        return 1;
    }
    // The engine decides what the default is, so the value is read back after the reset and
    // recorded as the new one. For enable="false" the record goes from "false" to whatever the
    // engine then reports.
    CanvasEditSites sites(*this);
    (void)ResetPropertyValue(item, Cy_XString(edit.caption.c_str()), nullptr, nullptr, sites.rows);
    Cy_Variant now;
    (void)object->GetProperty(p.c_str(), now);
    // If the element had no text for the property, its definition had nothing to lose and no
    // record is made.
    if (!old.empty())
        edit.recorder.RecordValue(kActionProperty, object, Cy_XString(p.c_str()), Cy_XString(old.c_str()),
                                  now.ToString());
    return 1;
}

void CQDFormCtrl::ChooseNewValue(PropertyEdit& edit)
{
    CTiObject* item = edit.item;
    Cy_Object* object = edit.object;
    const std::string& value = edit.value;
    // Two edit types show datasets, but only a property that IsDatasetReference confirms gets an
    // object for its value; the others keep the text.
    const bool datasetRow = edit.editType == kEditDataset || edit.editType == kEditInnerDataset;
    // Has to be taken before the set, since a changed id changes the dotted path as well.
    edit.oldDotted = item->GetDottedID();
    edit.newValue = Cy_Variant{Cy_XString(value.c_str())};

    // A reference chosen from the row's list: the object the choice carries.
    const bool datasetReference = datasetRow && IsDatasetReference(object, edit.caption.c_str());
    // For these rows the engine is given the chosen object and not its name. If the text is empty
    // or no choice carries an object, the text set above remains the value.
    const bool objectReference = edit.editType == kEditSqlConnection || edit.editType == kEditLiteDbConnection ||
                                 edit.editType == kEditGestureSet;
    if ((datasetReference || objectReference) && !value.empty())
        if (Cy_Object* chosen = ChosenObject(edit.row, value))
            edit.newValue = formbindings::ObjectValue(chosen);

    // The component's own inner dataset.
    if (datasetRow && value == "innerdataset") {
        _xmlNode* datasetElement = nullptr;
        // The first Dataset child is taken as the component's own. Without one, the word
        // "innerdataset" itself stays the value.
        for (_xmlNode* child = item->GetNode() ? item->GetNode()->children : nullptr; child; child = child->next)
            if (IsElement(child, "Dataset")) {
                datasetElement = child;
                break;
            }
        if (datasetElement) {
            Cy_XmlNode element(datasetElement);
            if (Cy_Object* inner = CreateInnerDataset(object, &element, edit.caption.c_str()))
                edit.newValue = formbindings::ObjectValue(inner);
        }
    }
}

void CQDFormCtrl::ClearContainerForUrl(PropertyEdit& edit)
{
    // Only a url that is being filled clears the container; emptying the url leaves the contents
    // alone. An object that is no Cy_FormBase has no contents of this kind.
    if (edit.caption != "url" || edit.value.empty())
        return;
    Cy_Object* object = edit.object;
    auto* container = dynamic_cast<Cy_FormBase*>(object);
    if (!container)
        return;
    _xmlNode* element = edit.item->GetNode();
    std::vector<Cy_ObjectPtrT<Cy_XmlDoc>> scratch;
    // The whole element is copied while it is still complete; after the removals below there would
    // be nothing left to bring back on Undo.
    edit.recorder.RecordElement(kActionContentsDeleted, object, CopyInto(element, scratch), nullptr);
    // Gathered into a list before anything is removed, because freeing a layout while walking its
    // siblings would lose the way to the next one.
    std::vector<_xmlNode*> layouts = LayoutsOf(element);
    _xmlNode* defaultLayout = nullptr;
    for (_xmlNode* layout : layouts) {
        // Named layouts go at once. The first unnamed one is held back until the component tree is
        // empty, since the children's project items still refer to elements inside it.
        if (!ElementAttr(layout, "name").empty()) {
            edit.recorder.RecordElement(kActionLayoutRemoved, object, CopyInto(layout, scratch), nullptr);
            // xmlFreeNode does not take a node out of its tree, so it must be unlinked first or
            // its parent and siblings would keep pointers to freed memory.
            xmlUnlinkNode(layout);
            xmlFreeNode(layout);
        } else if (!defaultLayout) {
            defaultLayout = layout;
        }
    }
    // Each child leaves the component tree before its element goes, so no
    // project item keeps the freed element.
    for (int children = container->GetChildCount(); children > 0; --children) {
        // Child 0 is taken each time because the rest move up after a deletion. The project item
        // goes before the component, as it is found through the component. A failing deletion ends
        // the loop, which would otherwise meet the same child again.
        Cy_Object* child = container->GetChild(0);
        if (CTiObject* childItem = child && m_pFDLItem ? m_pFDLItem->FindObjectItem(child) : nullptr)
            if (CTiTreeCtrl* tree = childItem->GetTreeCtrl())
                DeleteProjectItem(tree, childItem->GetTreeItem());
        if (container->DeleteChild(0) != 0)
            break;
    }
    if (defaultLayout) {
        edit.recorder.RecordElement(kActionLayoutRemoved, object, CopyInto(defaultLayout, scratch), nullptr);
        xmlUnlinkNode(defaultLayout);
        xmlFreeNode(defaultLayout);
    }
}

void CQDFormCtrl::NoteBeforeEdit(PropertyEdit& edit)
{
    CTiObject* item = edit.item;
    Cy_Object* object = edit.object;
    // A calendar's size follows its type.
    edit.calendarType = IsCalendar(object) && edit.id == "type";
    // Kept as text, so that FollowCalendarType can tell by a plain comparison whether the new type
    // changed the size.
    if (edit.calendarType) {
        Cy_Variant position;
        (void)item->GetProperty("position1", position, "");
        edit.calendarPosition = position.ToString();
    }
    if (NoCaseEqual(edit.caption, "id")) {
        Cy_Variant current;
        (void)item->GetProperty(edit.id.c_str(), current, "");
        edit.oldId = current.ToString();
    }

    // The style value in effect becomes the component's own before one of
    // its parts changes. The copy is no edit of the user's: the record of
    // the style keeps the element's text from before it.
    const std::vector<std::string> idParts = PartsOf(edit.id);
    // "style.color" splits into two parts and counts as a style edit; "style" alone does not,
    // being set as a whole. The element's text is noted on the next line, before the copy changes
    // it.
    edit.styleEdit = idParts.size() > 1 && NoCaseEqual(idParts[0], "style");
    edit.styleBefore = ElementAttr(item->GetNode(), "style");
    (void)CopyToCurrentStyle(item, edit.plainId.c_str(), PseudoCodeOf(edit.pseudo));

    // A coordinate of one model that the other stands for: the pairs it
    // makes, the first one set last as the edit itself.
    const std::string first = idParts[0];
    // Only the first part of the id is tested, so a dotted id below a position name is covered
    // too.
    if (CTiPositionUtil::IsPositionID(first.c_str(), 0, 1)) {
        Cy_XStrArray names;
        Cy_XStrArray values;
        if (CTiPositionUtil::GetSwapPositionValue(object, edit.id.c_str(), edit.value.c_str(), names, values,
                                                  nullptr) == 1) {
            const int pairs = names.Get() ? names.Get()->GetCount() : 0;
            // Set from the last pair down to the second. With three pairs, numbers 2 and 1 are set
            // here and number 0 becomes the edit, which SetEditedValue sets at the end.
            for (int at = pairs - 1; at >= 1; --at)
                (void)item->SetProperty(names.GetAt(at).GetString(), Cy_Variant(values.GetAt(at)), m_pUndoItem, 1,
                                        edit.pseudo.GetString(), nullptr);
            if (pairs > 0) {
                // From here on id names the swapped coordinate, so later code that compares id no
                // longer sees the row's own. With no pairs the edit stays as it was.
                edit.id = names.GetAt(0).GetString();
                edit.newValue = Cy_Variant(values.GetAt(0));
            }
        }
    }

    // The bind items of a renamed component: the project object renames
    // them as it takes the id, unrecorded; each is recorded after the set
    // instead.
    edit.formItem = dynamic_cast<CTiFDLItem*>(item->GetFDLItem());
    // Found by the old dotted id now, because after the set they may already carry the new one and
    // the search would miss them.
    if (NoCaseEqual(edit.caption, "id") && edit.formItem)
        edit.boundItems = formbindings::BindItemsNaming(edit.formItem, "compid", edit.oldDotted.GetString());

    // A renamed dataset: the bind items naming it follow, each recorded.
    edit.oldName = object->GetName();
    // Likewise gathered under the old name, which the set is about to replace.
    if (edit.editType == kEditName && IsDataset(object) && edit.formItem)
        edit.datasetBinds = formbindings::BindItemsNaming(edit.formItem, "datasetid", edit.oldName.GetString());
}

bool CQDFormCtrl::SetEditedValue(PropertyEdit& edit)
{
    // The row is handed along only for an emptied inner dataset; other edits pass none.
    CTiPropGridItem* passRow = edit.caption == "innerdataset" && edit.value.empty() ? edit.row : nullptr;
    CTiUndoItem styleRecords;
    // A style edit first records into a group of its own, so that the old text can be corrected
    // before the records join the pending group. That needs an open, unlocked group; otherwise the
    // records go the direct way. If the set fails, the separate records are dropped with the local
    // group.
    CTiUndoItem* records =
        edit.styleEdit && m_pUndoItem && !m_pUndoItem->IsLocked() ? &styleRecords : m_pUndoItem;
    if (edit.item->SetProperty(edit.id.c_str(), edit.newValue, records, 1, edit.pseudo.GetString(),
                               TiModelRow(passRow)) != 0)
        return false;
    // Index 1 is the value before and index 0 the value after. If the element had no style and the
    // copy gave it one, the record would start from that copied text; styleBefore makes it start
    // from none, so Undo brings back the element as it was. Records under other names are taken
    // over unchanged.
    for (int at = 0; records == &styleRecords && at < styleRecords.Count(); ++at) {
        const Cy_XString name = styleRecords.GetXmlAttrID(at, 1);
        const Cy_XString before = name.CompareNoCase("style") == 0 ? Cy_XString(edit.styleBefore.c_str())
                                                                  : styleRecords.GetXmlAttrVal(at, 1);
        (void)m_pUndoItem->Add(Area(), Action(styleRecords.GetAction(at)), edit.object, name, before,
                               styleRecords.GetXmlAttrVal(at, 0), styleRecords.GetXmlPseudoStr(at));
    }
    return true;
}

// Runs only after a successful set, so the object and its project item already have the new value;
// what is needed of the old state comes from the notes in edit.
void CQDFormCtrl::FollowPropertyEdit(PropertyEdit& edit)
{
    CTiObject* item = edit.item;
    Cy_Object* object = edit.object;
    const std::string& caption = edit.caption;
    const std::string& value = edit.value;
    CTiFDLItem* formItem = edit.formItem;

    // The own inner dataset's columns name the combo's code and data.
    if (edit.id == "innerdataset" && value == "innerdataset")
        for (_xmlNode* child = item->GetNode() ? item->GetNode()->children : nullptr; child; child = child->next) {
            if (!IsElement(child, "Dataset"))
                continue;
            for (_xmlNode* info = child->children; info; info = info->next) {
                if (!IsElement(info, "ColumnInfo"))
                    continue;
                for (_xmlNode* column = info->children; column; column = column->next) {
                    // Each column id is used both as property name and as value: a column
                    // "codecolumn" sets the property codecolumn to "codecolumn". Columns without
                    // an id are skipped.
                    const std::string columnId = ElementAttr(column, "id");
                    if (!IsElement(column, "Column") || columnId.empty())
                        continue;
                    (void)item->SetProperty(columnId.c_str(), Cy_Variant(Cy_XString(columnId.c_str())), m_pUndoItem,
                                            1, "", nullptr);
                    m_sites.pane.RefreshRow(columnId.c_str());
                }
            }
            // Only the first Dataset child counts, the same one ChooseNewValue takes.
            break;
        }

    if (!edit.datasetBinds.empty()) {
        const Cy_XString newName = object->GetName();
        // The set may already have changed these attributes without a record. The old name is put
        // back first, so that SetBindItemAttribute sees a real change and records it from old to
        // new.
        for (_xmlNode* bound : edit.datasetBinds) {
            (void)xmlSetProp(bound, BAD_CAST "datasetid", BAD_CAST edit.oldName.GetString());
            (void)formbindings::SetBindItemAttribute(formItem, bound, "datasetid", newName.GetString(),
                                                     &edit.recorder);
        }
    }

    // A database statement's connection or query: the query pane reloads it.
    const bool connection = edit.editType == kEditSqlConnection || edit.editType == kEditLiteDbConnection;
    if ((connection || (IsStatement(object) && NoCaseEqual(caption, "query"))))
        m_sites.pane.AttachQuery(item);

    if (NoCaseEqual(caption, "id"))
        FollowRename(edit);
    else if (edit.calendarType)
        FollowCalendarType(edit);
    // Showing or hiding a component can move its neighbours, so the nearest enclosing container is
    // laid out again and the walk stops there.
    if (caption == "visible")
        for (Cy_Object* up = object->GetParentObject(); up; up = up->GetParentObject())
            if (auto* enclosing = dynamic_cast<Cy_FormBase*>(up)) {
                (void)enclosing->RecalcLayout(4);
                break;
            }
    // Dataset and effect references mark the component's tree item.
    if (formItem && (edit.editType == kEditDataset || edit.editType == kEditInnerDataset ||
                     edit.editType == kEditEffectTrigger)) {
        formbindings::BindItemsPort port;
        formbindings::UpdateBindMarksForProperty(formItem, item, caption.c_str(), port);
    }
}

// Brings everything that knows the object by its id in line with the new one: the parent's child
// table or the form's table of invisible objects, dataset references, the pane and the bind items.
void CQDFormCtrl::FollowRename(PropertyEdit& edit)
{
    CTiObject* item = edit.item;
    Cy_Object* object = edit.object;
    const Cy_XString& oldId = edit.oldId;
    if (IsVisualObject(object)) {
        if (m_pDesignForm)
            m_pDesignForm->InvalidateForm();
        // The parent is given both ids, because its table still holds the child under the old one.
        if (auto* parent = dynamic_cast<Cy_FormBase*>(object->GetParentObject()))
            (void)parent->ChangeChildID(oldId, Cy_XString(edit.value.c_str()), object);
    } else if (m_pDesignForm && !oldId.IsEmpty()) {
        // The form's table of invisible objects finds it under its new id
        // (as Undo looks for it), and the invisible-object pane shows that
        // id.
        (void)lumide::invisible::RekeyInvisibleObject(m_pDesignForm.Get(), object, oldId.GetString());
        (void)OnInvObjectIdChanged(reinterpret_cast<WPARAM>(object), 0);
    }
    // A renamed dataset: the layouts' "@old" references follow it.
    if (IsDataset(object) && m_pDesignForm && !oldId.IsEmpty())
        (void)RewriteDatasetReferences(0, m_pDesignForm.Get(), oldId, Cy_XString(object->GetName()));
    // Shown again, since the pane still displays the item as it was before the rename.
    m_sites.pane.ShowItem(m_pView, item);
    // Read after the set, so it holds the new id in its full path. The bind items' old path is
    // restored before each recorded change, for the same reason as with renamed datasets.
    const Cy_XString newDotted = item->GetDottedID();
    for (_xmlNode* bound : edit.boundItems) {
        (void)xmlSetProp(bound, BAD_CAST "compid", BAD_CAST edit.oldDotted.GetString());
        (void)formbindings::SetBindItemAttribute(edit.formItem, bound, "compid", newDotted.GetString(),
                                                 &edit.recorder);
    }
    // Comes after the loop, which has already moved the bind items gathered before the set; this
    // call gets the old and the new path for whatever else is bound to the component.
    if (edit.formItem)
        (void)formbindings::RenameBoundComponent(edit.formItem, edit.oldDotted.GetString(), newDotted.GetString(),
                                                 &edit.recorder);
}

void CQDFormCtrl::FollowCalendarType(PropertyEdit& edit)
{
    Cy_Variant position;
    (void)edit.item->GetProperty("position1", position, "");
    // The position is compared with the one noted before the set. If the new type left the size
    // alone there is nothing to write, and an edit of the type adds no position records.
    if (position.ToString().Compare(edit.calendarPosition) == 0 || !m_pDesignForm)
        return;
    // The calendar sized itself by its rectangle only; its edges (left, top,
    // width, height), which the definition takes, are brought to that
    // rectangle as a move on the canvas does.
    if (auto* rect = dynamic_cast<Cy_Position*>(position.GetObjectRaw()))
        Cy_PIDFormBase::MovePosition(edit.object, rect->GetRect());
    (void)m_pDesignForm->OnUpdateProperty(Cy_XString("position1"), Cy_XString());
}

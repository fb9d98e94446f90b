// What the property pane shows: the view it is linked to (a form design
// view's selected object, a document view's listed objects, a text view's
// tree item), a project tree object, and the object list above the grid,
// in which a form is listed with its contents under dotted names. Picking
// an entry selects its object in the view; a view that refuses it keeps
// the entry selected before.
#include "lumide/project/pane/CBarProperty.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumdesignkit/designsurface/Cy_PIDFormBase.h"
#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumide/project/model/tree/ItemTypes.h"
#include "lumdesignmodel/util/TiObjectMaps.h"
#include "platform/window/WinControls.h"


using namespace lumide::project;

// Fills the property pane from whichever view is linked to it and passes picks in the object list
// back to that view. SetView reacts to a change of view and branches on its kind; ShowTreeObject
// does the full job for one object: list, mode, layout, pseudo list, read-only state, grid and
// style pane. ShowObject looks after the list only, through the recursive AddObject. List entries
// carry plain object pointers, which is how an entry is traced back to its object. The methods
// that switch views call ClearProperties first and set m_pLinkedView after it.
std::string PropertyPaneHost::GetObjectTagName(Cy_Object* object)
{
    const char* type = object ? object->GetTypeName() : nullptr;
    return type ? type : "";
}

namespace property_show {

bool IsForm(Cy_Object* object)
{
    // The static casts to Cy_FormBase in this file rely on this test, which is also false for
    // null.
    return object && object->IsInstanceOf(Cy_FormBase::_TypeCode());
}

// The design form is listed by its "id".
std::string DesignFormId(Cy_Object* object)
{
    // A failed read gives a negative result; then, or when the id is empty, the object's name
    // serves, and an empty text if it has none.
    Cy_Variant id;
    if (object->GetProperty(Cy_XString("id"), id) >= 0 && !id.ToString().IsEmpty())
        return id.ToString().GetString();
    return object->GetName() ? object->GetName() : "";
}

// The object's dotted path below the design form: its ancestors' names.
// A form object without a parent stands for the design form itself.
std::string PathBelow(Cy_Object* object, Cy_Object* designForm)
{
    std::string path;
    // Starts at the parent, so the object's own name is left out; AddObject appends it. For
    // Button0 inside Div0 inside Tab0 the path grows from "Div0" to "Tab0.Div0". If designForm is
    // not among the ancestors, the walk goes on to the topmost one.
    for (Cy_Object* parent = object ? object->GetParentObject() : nullptr; parent && parent != designForm;
         parent = parent->GetParentObject()) {
        const char* name = parent->GetName();
        path = path.empty() ? std::string(name ? name : "") : std::string(name ? name : "") + "." + path;
    }
    return path;
}

}  // namespace property_show

// Adds the object and, for a form or a container of one, everything inside it. Returns the
// object's final position in the list, or -1 for null.
int CBarProperty::AddObject(const std::string& path, Cy_Object* object)
{
    using namespace property_show;
    if (!object)
        return -1;
    // The design form: the designer's own, or a form that nothing holds.
    const bool designForm =
        dynamic_cast<Cy_PIDFormBase*>(object) != nullptr || (IsForm(object) && !object->GetParentObject());
    std::string dotted;
    if (designForm) {
        // The path passed in is ignored here, since the design form is the root of the dotted
        // names.
        dotted = DesignFormId(object);
    } else {
        dotted = path;
        if (!dotted.empty())
            dotted += '.';
        dotted += object->GetName() ? object->GetName() : "";
    }
    int index = AddObjectEntry(dotted, Host().GetObjectTagName(object), object);
    // For a container this reaches the form it holds, so the contents appear under the container's
    // name: "Div0" is followed by entries such as "Div0.Button0".
    Cy_Object* expand = IsForm(object) ? object : GetSuperObject(object);
    // A container's form loaded from a URL is not the designer's to list.
    if (!IsForm(expand) || (!designForm && expand->IsUrlLoaded()))
        return index;
    // The design form's own children stand without a prefix.
    const std::string inner = designForm ? std::string() : dotted;
    // The test above has already turned away null and anything that is not a form.
    auto* form = static_cast<Cy_FormBase*>(expand);
    // Each call may expand a further container, so nesting of any depth is listed.
    for (int i = 0; i < form->GetComponentObjectCount(); ++i)
        AddObject(inner, form->GetComponentObject(i));
    // Invisible objects are kept apart from the components in the form and need a pass of their
    // own.
    for (int i = 0; i < form->GetInvisibleObjectCount(); ++i)
        AddObject(inner, form->GetInvisibleObject(i));
    // The entries added after it moved it in the sorted list.
    for (int i = 0; i < m_objectList.GetCount(); ++i)
        if (reinterpret_cast<Cy_Object*>(m_objectList.GetItemDataPtr(i)) == object)
            index = i;
    return index;
}

// A form's contents are removed before the form itself. The results for the contents are dropped;
// the caller gets only the one for the object's own entry.
int CBarProperty::RemoveObject(Cy_Object* object)
{
    if (property_show::IsForm(object)) {
        auto* form = static_cast<Cy_FormBase*>(object);
        for (int i = 0; i < form->GetComponentObjectCount(); ++i)
            RemoveObject(form->GetComponentObject(i));
        for (int i = 0; i < form->GetInvisibleObjectCount(); ++i)
            RemoveObject(form->GetInvisibleObject(i));
    }
    return RemoveObjectEntry(object);
}

// Returns 0 when the view is already linked and nothing is done, otherwise 1. A null view just
// leaves the pane empty and unlinked.
int CBarProperty::SetView(CWnd* view)
{
    if (view == m_pLinkedView)
        return 0;
    ClearProperties();
    m_pLinkedView = view;
    if (!view)
        return 1;
    switch (Host().GetViewKind(view)) {
    case PropertyViewKind::kCss:
        ShowObject(view, nullptr);
        break;
    case PropertyViewKind::kText:
        if (CTiObject* item = Host().GetViewTreeItem(view)) {
            const int type = item->GetItemType();
            // Items of these two types are not passed on to the project pane.
            if (type != kItemForm && type != kItemApplication)
                Host().ShowTreeItemInProjectPane(item);
        }
        break;
    case PropertyViewKind::kTheme:
        ClearProperties();
        m_pLinkedView = view;
        break;
    case PropertyViewKind::kDocument:
        ShowTreeObject(view, Host().GetCurrentProjectObject(view));
        break;
    case PropertyViewKind::kFormDesign:
        // On this tab the pane stays empty but linked, so the same view coming again is not taken
        // for a new one.
        if (Host().GetViewTab(view) == 1) {
            ClearProperties();
            m_pLinkedView = view;
        } else if (CTiObject* current = Host().GetCurrentProjectObject(view)) {
            // The grid gets its script before ShowTreeObject fills it.
            Host().SetScriptFromView(view, m_grid);
            // A current project object takes precedence; the form itself is shown only when there
            // is none.
            ShowTreeObject(view, current);
        } else if (Cy_FormBase* form = Host().GetDesignForm(view)) {
            ShowObject(view, form);
            Host().FocusDesignForm(view);
        }
        break;
    case PropertyViewKind::kScript:
    case PropertyViewKind::kOther:
        break;
    }
    return 1;
}

// Brings the object list in line with the view and selects the object in it. Filling the grid with
// the object's properties is left to the caller; here the grid is at most emptied.
int CBarProperty::ShowObject(CWnd* view, Cy_Object* object)
{
    if (view != m_pLinkedView) {
        ClearProperties();
        m_pLinkedView = view;
    }
    switch (Host().GetViewKind(view)) {
    case PropertyViewKind::kFormDesign: {
        // Nothing selected in the designer: the list keeps its entries, but none is chosen and the
        // grid is emptied.
        if (!object) {
            m_objectList.SetCurSel(-1);
            m_grid.ResetContent(true, false);
            return 0;
        }
        Cy_FormBase* form = Host().GetDesignForm(view);
        if (!form) {
            // Unlinking makes the next call for this view count as a change, so the pane is set up
            // afresh once there is a form.
            m_pLinkedView = nullptr;
            return 0;
        }
        // The grid gets the address of the form's own list, not a copy, so the pointer is good
        // only as long as the form is.
        m_grid.m_pFormObjects = &form->GetObjectList();
        // PathBelow supplies the names above the object and AddObject adds its own; the index that
        // comes back already allows for the sorting.
        const int index = AddObject(property_show::PathBelow(object, form), object);
        m_objectList.SetCurSel(index);
        break;
    }
    case PropertyViewKind::kDocument: {
        // The list is rebuilt on every call, from those of the view's objects that have an engine
        // object.
        m_objectList.ResetContent();
        for (CTiObject* listed : Host().GetViewObjects(view))
            if (listed && listed->GetObject())
                AddObject(std::string(), listed->GetObject());
        if (object) {
            // Looked up after all entries are in, because each insertion into the sorted list can
            // shift the earlier ones.
            int found = -1;
            for (int i = 0; i < m_objectList.GetCount(); ++i)
                if (reinterpret_cast<Cy_Object*>(m_objectList.GetItemDataPtr(i)) == object)
                    found = i;
            m_objectList.SetCurSel(found);
            // An object the view does not list leaves no selection, and the grid must not go on
            // showing the previous one.
            if (found < 0)
                m_grid.ResetContent(true, false);
        }
        break;
    }
    default:
        break;
    }
    return 1;
}

// The result is 1 except for a multiple selection, where it tells whether the host could show the
// common properties.
int CBarProperty::ShowTreeObject(CWnd* view, CTiObject* object)
{
    Cy_Object* engine = object ? object->GetObject() : nullptr;
    // A null view also comes through here: the pane is cleared and unlinked, and the method then
    // returns.
    if (!view || view != m_pLinkedView) {
        ClearProperties();
        m_pLinkedView = view;
    }
    if (!view)
        return 1;
    // ShowProjectObject is called with add false, so it also forgets the project object remembered
    // before.
    if (m_nMode == kModeEvents && m_grid.m_pObject != engine) {
        ShowProjectObject(object, true, false);
    } else if (m_nMode == kModeBinds &&
               (!m_grid.m_pObject || !Ti_object_safe_cast(m_grid.m_pObject) || view != m_pLinkedView)) {
        // The binds mode needs a component in the grid; without one the pane goes back to the
        // properties.
        SetMode(kModeProperties);
    }
    const PropertyViewKind kind = Host().GetViewKind(view);
    if (kind == PropertyViewKind::kFormDesign || kind == PropertyViewKind::kDocument)
        ShowObject(view, engine);
    // Several objects have no single entry, so the selection is taken off and the host fills the
    // grid. This returns early: layout, pseudo list and style pane keep what they had.
    if (kind == PropertyViewKind::kFormDesign && Host().IsMultipleSelection()) {
        m_objectList.SetCurSel(-1);
        const int shown = Host().ShowSelectionProperties(m_grid) ? 1 : 0;
        m_grid.SetReadOnly((GetStatus() & kStatusReadOnly) ? 1 : 0);
        return shown;
    }
    if (kind == PropertyViewKind::kFormDesign) {
        // Starts from the pane's present layout; SetLayout runs only if the host reports one in
        // use.
        int defaultLayout = m_bDefaultLayout;
        _xmlNode* layout = m_pLayoutNode;
        if (Host().GetLayoutInUse(view, defaultLayout, layout))
            SetLayout(defaultLayout, layout);
    }
    // With a null engine the pseudo list is emptied, even though IsPseudoUsable then answers for
    // the grid's object.
    SetPseudoTarget(engine, IsPseudoUsable(engine));
    m_grid.SetReadOnly((GetStatus() & kStatusReadOnly) ? 1 : 0);
    // No object still counts as shown: the grid and the style pane are both emptied.
    if (!object) {
        m_grid.ResetContent(true, false);
        Host().ShowInStylePane(nullptr);
        return 1;
    }
    m_grid.ShowTiObjectProperties(object, true);
    Host().ShowInStylePane(engine);
    return 1;
}

// The flag show decides whether the grid is filled, and add whether the object is remembered.
// Returns 0 for a null object or when the grid fails to show it, 1 otherwise.
int CBarProperty::ShowProjectObject(CTiObject* object, bool show, bool add)
{
    m_pShownProjectObject = add ? object : nullptr;
    // Only an empty list gets this single entry; one already filled from a view is left alone. An
    // object Main of type Form reads "Main (Form)", and one without a type "Main ( )".
    if (m_objectList.GetSafeHwnd() && m_objectList.GetCount() == 0) {
        std::string text;
        if (object) {
            const char* type = object->GetObject() ? object->GetObject()->GetTypeName() : nullptr;
            text = std::string(object->GetName() ? object->GetName() : "") + " (" + (type ? type : " ") + ")";
        }
        const int index = m_objectList.AddString(CString(text.c_str()));
        if (index >= 0) {
            m_objectList.SetItemDataPtr(index, object ? object->GetObject() : nullptr);
            m_objectList.SetCurSel(index);
        }
    }
    // Binds are kept only for a component in a form design view.
    if (m_nMode == kModeBinds &&
        !(Ti_object_safe_cast(m_grid.m_pObject) && Host().GetViewKind(m_pLinkedView) == PropertyViewKind::kFormDesign))
        SetMode(kModeProperties);
    if (!object)
        return 0;
    // The grid is called only when show is set; a negative result means it could not show the
    // object.
    if (show && m_grid.ShowTiObjectProperties(object, true) < 0)
        return 0;
    // A read-only pane still lets a style sheet and a component group be
    // edited, and whatever its neighbours say is theirs to edit.
    const bool editable = object->GetItemType() == kItemStyleSheet || dynamic_cast<CTiCompGroupItem*>(object) ||
                          Host().IsProjectObjectEditable(object);
    // This only ever turns read-only on. For an editable object the grid keeps the state it had.
    if ((GetStatus() & kStatusReadOnly) && !editable)
        m_grid.SetReadOnly(1);
    return 1;
}

// Returns 1 if the view took the object and 0 if it refused; OnObjectListSelChange relies on that
// to undo a pick. A view of kind kOther is not asked and counts as having agreed.
int CBarProperty::SelectObjectInView(CWnd* view, Cy_Object* object)
{
    const PropertyViewKind kind = Host().GetViewKind(view);
    if (kind == PropertyViewKind::kFormDesign)
        m_pLinkedView = view;
    if (kind == PropertyViewKind::kOther)
        return 1;
    return Host().SelectObjectInView(view, object) ? 1 : 0;
}

void CBarProperty::OnObjectListSelChange()
{
    const int index = m_objectList.GetCurSel();
    if (index < 0) {
        m_grid.ResetContent(true, false);
        return;
    }
    auto* object = reinterpret_cast<Cy_Object*>(m_objectList.GetItemDataPtr(index));
    // The remembered index moves on only when the view agrees, so it always names the entry to
    // return to.
    if (SelectObjectInView(m_pLinkedView, object))
        m_nRememberedSelection = index;
    else
        m_objectList.SetCurSel(m_nRememberedSelection);
}

void CBarProperty::OnObjectListSetFocus()
{
    // Noted before the user can pick, so that a refused first pick has an entry to go back to.
    m_nRememberedSelection = m_objectList.GetCurSel();
}

// Lists the parts of the view's selectors and selects the one belonging to cssObject. Returns 0 if
// cssObject is given but none of the parts belongs to it; the entries added so far stay in the
// list.
int CBarProperty::FillCssObjectList(CWnd* view, Cy_Object* cssObject)
{
    if (view != m_pLinkedView) {
        ClearProperties();
        m_pLinkedView = view;
    }
    m_pShownCssObject = cssObject;
    m_grid.SetStyleFlag(true);
    // The list sorts its entries, so a later entry moves the ones after
    // it: the shown rule's entry is found by its text once all are in.
    CString remembered;
    bool found = false;
    for (const CssSelectorPart& part : Host().GetCssSelectorParts(view)) {
        // Any other kind is shown as an element, so a part "Button" becomes "Button  (element)".
        const char* kind = part.kind == 4354 ? "child" : part.kind == 4356 ? "adjacent" : "element";
        const CString text((part.text + "  (" + kind + ")").c_str());
        // A text that is already listed is not added again; its entry keeps the rule it was first
        // given.
        int index = m_objectList.FindString(-1, text);
        if (index < 0) {
            index = m_objectList.AddString(text);
            if (index >= 0)
                m_objectList.SetItemDataPtr(index, part.rule);
        }
        // The text is noted even when the entry came from an earlier part, so a rule that shares
        // its text with another is still found.
        if (part.rule == cssObject && index >= 0) {
            found = true;
            remembered = text;
        }
    }
    if (cssObject && !found)
        return 0;
    m_objectList.SetCurSel(found ? m_objectList.FindStringExact(-1, remembered.GetString()) : -1);
    // A rule is not a component, so the pseudo list is emptied and switched off.
    SetPseudoTarget(nullptr, false);
    return 1;
}

int CBarProperty::ShowCSSObject(CWnd* view, Cy_Object* cssObject)
{
    if (!FillCssObjectList(view, cssObject))
        return 0;
    // Emptied before the style is asked for, so a view without a current style shows an empty
    // grid; that still counts as success.
    m_grid.ResetContent(true, false);
    Cy_Object* style = Host().GetCurrentCssStyle(view);
    if (!style)
        return 1;
    m_grid.ShowObjectProperties(style, true, true, true);
    m_grid.AutoFitColumnSize();
    Host().ShowInStylePane(style);
    return 1;
}

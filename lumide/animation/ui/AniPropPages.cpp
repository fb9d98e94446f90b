// The animation pane's property pages (AniPropPages.h).
#include "lumide/animation/ui/AniPropPages.h"

#include "lumide/animation/core/AnimationHost.h"
#include "lumide/animation/core/AnimationTypeInfo.h"
#include "lumide/animation/core/AnimationUtil.h"
#include "lumide/animation/ui/AnimationUiResources.h"
#include "lumide/animation/ui/BarAnimation.h"
#include "lumide/animation/ui/UiText.h"

#include "lumbase/ScriptLib/Cy_JFunctionObject.h"
#include "lumbase/object/Cy_FunctionObject.h"
#include "lumbase/value/Cy_ArrayObject.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Animation/Cy_Animation.h"
#include "lumcore/PlatformLib/Animation/Cy_TransitionAnimation.h"
#include "lumdesignkit/controls/report/CTiReportControl.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumuikit/KitMessages.h"
#include "lumuikit/report/CXTPReportColumn.h"
#include "lumuikit/report/CXTPReportRecord.h"
#include "lumuikit/report/CXTPReportRecordItem.h"
#include "lumuikit/report/CXTPReportRow.h"
#include "lumuikit/report/XTPReportDefines.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinMessages.h"

#include <string>

namespace lumide::animation {

namespace {

// Project tree item kinds the target list walks.
constexpr int kItemComponentList = 39;
constexpr int kItemComponent = 40;
constexpr int kItemGlobalObjects = 22;

// Follows a reference to the value it stands for first. Empty and null both give an empty string,
// so callers can show the result without a test of their own.
Cy_XString ValueText(const Cy_Variant& value)
{
    const Cy_Variant& held = value.Deref();
    return held.IsEmptyOrNull() ? Cy_XString() : held.ToString();
}

// A negative result from GetProperty means the read failed and gives an empty string, the same as
// a property that is empty. The pages therefore show a blank field in both cases.
Cy_XString PropertyText(Cy_Object* object, const char* name)
{
    Cy_Variant value;
    if (object->GetProperty(Cy_XString(name), value) < 0)
        return Cy_XString();
    return ValueText(value);
}

// A built-in easing shows under its script path, a script function by its
// name, a text as it is; "undefined" is no easing at all.
Cy_XString InterpolationText(Cy_Object* animation)
{
    Cy_Variant value;
    if (animation->GetProperty(Cy_XString("interpolation"), value) < 0)
        return Cy_XString();
    const Cy_Variant& held = value.Deref();
    // An object that is neither kind of function leaves the text empty, so the field goes blank
    // instead of showing a text that could not be written back as an easing.
    if (held.GetTag() == CY_VT_OBJECT) {
        Cy_Object* function = held.ToObject();
        Cy_XString text;
        if (function && function->IsInstanceOf(Cy_JFunctionObject::_TypeCode()))
            text = static_cast<Cy_JFunctionObject*>(function)->GetFunctionName();
        else if (function && function->IsInstanceOf(Cy_FunctionObject::_TypeCode()))
            text.Format("Interpolation.%s", function->GetName());
        return text;
    }
    Cy_XString text = ValueText(held);
    return text == "undefined" ? Cy_XString() : text;
}

// Depth first, a parent before its children. The descent goes on below items that fail the test
// too, so a component nested under some other kind of item is still found. The list is added to,
// not cleared.
void AddComponents(TiObjectTree* tree, TiTreeItem parent, std::vector<Cy_XString>& list)
{
    for (TiTreeItem child = tree->TreeFirstChild(parent); child; child = tree->TreeNextSibling(child)) {
        CTiObject* item = tree->TreeItemObject(child);
        if (item && tree->TreeItemType(child) == kItemComponent && item->GetObject() &&
            item->GetObject()->IsInstanceOf(Cy_Component::_TypeCode()))
            list.push_back(item->GetDottedID());
        AddComponents(tree, child, list);
    }
}

// The same walk without the test on kind or class: each item with a project object is listed,
// whatever it is.
void AddEverything(TiObjectTree* tree, TiTreeItem parent, std::vector<Cy_XString>& list)
{
    for (TiTreeItem child = tree->TreeFirstChild(parent); child; child = tree->TreeNextSibling(child)) {
        if (CTiObject* item = tree->TreeItemObject(child))
            list.push_back(item->GetDottedID());
        AddEverything(tree, child, list);
    }
}

constexpr char kUserObjectNoAnimation[] = "The User-Object does not support Animation. : [%s]";

}  // namespace

// ---- every page ----

LUM_IMPLEMENT_DYNAMIC(CDlgAniPropPage, CQDResizeDialog)

CDlgAniPropPage::CDlgAniPropPage(UINT templateId, CBarAnimation* pane)
    : CQDResizeDialog(templateId, pane, 0)
    , m_pane(pane)
{
    RegisterAnimationUiResources();
}

BOOL CDlgAniPropPage::PreTranslateMessage(MSG* pMsg)
{
    // The pane sees a message before the dialog does, and TRUE ends its handling here. What the
    // pane lets through takes the normal dialog route, where the empty OnOK and OnCancel keep
    // Enter and Escape from closing the page.
    if (m_pane && m_pane->FilterKey(this, pMsg))
        return TRUE;
    return CQDResizeDialog::PreTranslateMessage(pMsg);
}

void CDlgAniPropPage::EnableControls(BOOL enable)
{
    // GW_CHILD gives the first direct child and GW_HWNDNEXT its siblings, so windows nested inside
    // a control are not visited themselves.
    for (CWnd* child = GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT))
        child->EnableWindow(enable);
}

// Unwraps a project item to its engine object, then checks the class. Null, an item without an
// object and an object of another class all come back as null, which the Load methods take as the
// sign to leave the page as it is.
Cy_Object* CDlgAniPropPage::AnimationOf(Cy_Object* object)
{
    if (object && object->IsInstanceOf(CTiObject::_TypeCode()))
        object = static_cast<CTiObject*>(object)->GetObject();
    return object && object->IsInstanceOf(Cy_Animation::_TypeCode()) ? object : nullptr;
}

CString CDlgAniPropPage::FieldText(int id) const
{
    CString text;
    if (CWnd* field = GetDlgItem(id))
        field->GetWindowText(text);
    return text;
}

void CDlgAniPropPage::ShowField(int id, const Cy_XString& text)
{
    const CString wide = Wide(text);
    // Remembered before the control is looked up or changed, so a loaded text never counts as
    // typed. With "300" loaded, leaving the field compares "300" with "300" in CommitText and
    // writes nothing.
    m_committed[id] = wide;
    CWnd* field = GetDlgItem(id);
    if (!field)
        return;
    char16_t className[16] = {};
    ::GetClassNameW(field->GetSafeHwnd(), reinterpret_cast<LPWSTR>(className), 16);
    // The low two bits of a combo box's style hold its kind: 1 simple, 2 drop-down with an edit
    // part, 3 drop-down list. Only 3 takes this branch, since such a box has no edit part to set a
    // text in. The class is tested first because the same bits mean other things in other
    // controls, such as the alignment in an edit.
    if (std::u16string_view(className) == u"ComboBox" && (field->GetStyle() & 0x3) == CBS_DROPDOWNLIST) {
        // Searching from -1 covers the whole list and ignores case. No match gives -1, and so does
        // an empty text without a search; CB_SETCURSEL with -1 then clears the choice, so the
        // entry of the animation shown before does not stay behind.
        const LRESULT found = text.IsEmpty() ? -1
                                             : field->SendMessage(CB_FINDSTRINGEXACT, WPARAM(-1),
                                                                  LPARAM(wide.GetString()));
        field->SendMessage(CB_SETCURSEL, WPARAM(found));
        return;
    }
    field->SetWindowText(wide.GetString());
}

void CDlgAniPropPage::FillList(int id, const std::vector<Cy_XString>& entries)
{
    // Resetting also clears the edit part of a combo box that has one, so a caller that wants to
    // keep the typed text must read it beforehand and put it back.
    SendDlgItemMessage(id, CB_RESETCONTENT);
    for (const Cy_XString& entry : entries)
        SendDlgItemMessage(id, CB_ADDSTRING, 0, LPARAM(Wide(entry).GetString()));
}

// Reads the chosen entry from the list and not from the window text, because a combo box sends
// CBN_SELCHANGE before its edit part shows the new choice. No choice and an empty entry both give
// an empty string.
CString CDlgAniPropPage::ListChoice(int id) const
{
    CWnd* combo = GetDlgItem(id);
    const LRESULT chosen = combo ? combo->SendMessage(CB_GETCURSEL) : -1;
    if (chosen < 0)
        return CString();
    const LRESULT length = combo->SendMessage(CB_GETLBTEXTLEN, WPARAM(chosen));
    if (length <= 0)
        return CString();
    // CB_GETLBTEXTLEN leaves out the closing null but CB_GETLBTEXT writes it. An entry of 4
    // characters needs a buffer of 5, which is cut back to 4 afterwards.
    std::u16string text(size_t(length) + 1, u'\0');
    combo->SendMessage(CB_GETLBTEXT, WPARAM(chosen), LPARAM(text.data()));
    text.resize(size_t(length));
    return CString(text.c_str());
}

// Uses the pane without a test, so it may be called only after the check for a pane, an item and
// an animation that CommitText and CommitChoice both make. The undo point comes last, when the new
// value is already in place.
void CDlgAniPropPage::Write(const char* property, const Cy_XString& value)
{
    if (std::string_view(property) == "id")
        m_pane->RenameAnimation(Cy_XString(property), value, this);
    m_pane->SetAnimationProperty(Cy_XString(property), value, this);
    m_pane->MarkUndoPoint();
}

// An id that was never loaded compares as an empty text, because the map makes an empty entry for
// it. True says that the value was handed to the pane.
bool CDlgAniPropPage::CommitText(int id, const char* property)
{
    const CString before = m_committed[id];
    const CString now = FieldText(id);
    if (!m_pane || !m_pane->GetCurrentItem() || !m_pane->GetCurrentAnimation() || now == before)
        return false;
    // Stored before the write, so a second loss of focus, even one set off by the write itself,
    // finds nothing changed. Typing "500" over "300" writes "500" once; the next call compares
    // "500" with "500" and returns false.
    m_committed[id] = now;
    Write(property, Narrow(now));
    return true;
}

bool CDlgAniPropPage::CommitChoice(int id, const char* property)
{
    if (!m_pane || !m_pane->GetCurrentItem() || !m_pane->GetCurrentAnimation())
        return false;
    const CString chosen = ListChoice(id);
    // Remembering the choice keeps the loss of focus that follows from writing it again: by then
    // the box shows the chosen text, and CommitText finds it equal.
    m_committed[id] = chosen;
    Write(property, Narrow(chosen));
    return true;
}

// ---- common ----

LUM_IMPLEMENT_DYNAMIC(CDlgAniPropCommon, CDlgAniPropPage)

CDlgAniPropCommon::CDlgAniPropCommon(CBarAnimation* pane)
    : CDlgAniPropPage(IDD, pane)
{
}

BOOL CDlgAniPropCommon::OnInitDialog()
{
    CDlgAniPropPage::OnInitDialog();
    // The left edge stays where it is and the right edge follows the width of the page, so the
    // fields grow with the pane.
    for (int id : {kIdId, kIdDuration, kIdStartTime, kIdTarget, kIdInterpolation})
        SetResize(id, CXTPResizePoint(0, 0), CXTPResizePoint(1, 0));
    std::vector<Cy_XString> names;
    CQdAnimationUtil::FillInterpolationCombo(&names);
    // The prefix makes the entries read as InterpolationText shows a built-in easing, so a loaded
    // value and a chosen one have the same form. The text is built in a second string because the
    // format argument points into the name being replaced.
    for (Cy_XString& name : names) {
        Cy_XString full;
        full.Format("Interpolation.%s", name.GetString());
        name = full;
    }
    FillList(kIdInterpolation, names);
    return TRUE;
}

void CDlgAniPropCommon::Load(Cy_Object* object)
{
    Cy_Object* animation = AnimationOf(object);
    if (!animation || !m_hWnd)
        return;
    // Comes before the fields are shown: it puts back the text it finds in the target box, which
    // at this point still belongs to the animation shown before, and ShowField replaces that text
    // further down.
    RefreshTargetList();
    ShowField(kIdId, Cy_XString(animation->GetName()));
    ShowField(kIdDuration, PropertyText(animation, "duration"));
    ShowField(kIdStartTime, PropertyText(animation, "starttime"));
    // A component shows as its place in the form; a name as the item's
    // attribute, which a member of a composite (no item of its own) lacks.
    Cy_XString target;
    if (Cy_Object* component = CQdAnimationUtil::GetTargetObject(animation)) {
        CTiObject* item = m_pane ? m_pane->GetCurrentItem() : nullptr;
        auto* form = item ? static_cast<CTiFDLItem*>(item->GetFDLItem()) : nullptr;
        if (CTiObject* componentItem = form ? form->FindObjectItem(component) : nullptr)
            target = componentItem->GetDottedID();
    } else if (m_pane && m_pane->GetCurrentItem() && m_pane->GetCurrentItem()->GetObject() == animation) {
        target = m_pane->GetCurrentItem()->GetAttrStr("targetcomp");
    }
    ShowField(kIdTarget, target);
    ShowField(kIdInterpolation, InterpolationText(animation));
    // Puts the caret at the start with nothing selected, so a long name shows from its beginning.
    for (int id : {kIdInterpolation, kIdTarget})
        SendDlgItemMessage(id, CB_SETEDITSEL, 0, 0);
}

// Offers what the animation's owner can reach. For a form these are the components below its
// component lists; for the global objects it is the name of the globals object and then everything
// under it. It runs on load and each time the list drops down, so items added to the project in
// between turn up. Without a pane or an item the list ends up empty.
void CDlgAniPropCommon::RefreshTargetList()
{
    std::vector<Cy_XString> targets;
    CTiObject* item = m_pane ? m_pane->GetCurrentItem() : nullptr;
    const int owner = m_pane ? m_pane->GetOwnerKind() : kOwnerNone;
    if (item && owner != kOwnerGlobals) {
        CTiObject* form = item->GetFDLItem();
        if (TiObjectTree* tree = form ? form->GetTree() : nullptr)
            for (TiTreeItem child = tree->TreeFirstChild(form->GetTreeItem()); child;
                 child = tree->TreeNextSibling(child))
                if (tree->TreeItemType(child) == kItemComponentList)
                    AddComponents(tree, child, targets);
    } else if (item && m_pane) {
        CTiObject* application = m_pane->Host().ActiveApplicationItem();
        if (TiObjectTree* tree = application ? application->GetTree() : nullptr)
            for (TiTreeItem child = tree->TreeFirstChild(application->GetTreeItem()); child;
                 child = tree->TreeNextSibling(child))
                if (tree->TreeItemType(child) == kItemGlobalObjects) {
                    if (CTiObject* globals = tree->TreeItemObject(child); globals && globals->GetObject())
                        targets.push_back(Cy_XString(globals->GetObject()->GetName()));
                    AddEverything(tree, child, targets);
                }
    }
    // The box keeps what was typed into it.
    const CString typed = FieldText(kIdTarget);
    FillList(kIdTarget, targets);
    if (CWnd* field = GetDlgItem(kIdTarget))
        field->SetWindowText(typed.GetString());
}

void CDlgAniPropCommon::WarnOfUserObjectTarget()
{
    // The text typed is judged: a user object of the form cannot be
    // animated, which the output pane says; the value is written all the
    // same, as the author typed it.
    CTiObject* item = m_pane ? m_pane->GetCurrentItem() : nullptr;
    // A current item implies a pane, as it was read through it, so the pane needs no test of its
    // own here.
    auto* form = item && m_pane->GetOwnerKind() == kOwnerForm ? static_cast<CTiFDLItem*>(item->GetFDLItem()) : nullptr;
    const Cy_XString typed = Narrow(FieldText(kIdTarget));
    // An unchanged text was judged when it was entered, so merely passing through the field does
    // not repeat the warning.
    if (!form || typed.IsEmpty() || FieldText(kIdTarget) == m_committed[kIdTarget])
        return;
    CTiObject* target = form->FindObjectItem(typed.GetString());
    Cy_Object* object = target ? target->GetObject() : nullptr;
    if (!object || !object->IsInstanceOf("UserInstanceCreator"))
        return;
    Cy_XString line;
    line.Format(kUserObjectNoAnimation, typed.GetString());
    m_pane->Host().AddOutputLine(1, line);
}

void CDlgAniPropCommon::CommitId()
{
    // After Enter has committed the ID, the loss of focus finds the text unchanged and stops here,
    // so one edit gives one rename.
    if (!CommitText(kIdId, "id") || !m_pane)
        return;
    // A member renamed from the pane's own page shows its new name in the
    // composite's list.
    if (!m_bComposite && m_pane->IsEditingSubItem())
        m_pane->CompositeItemsPage().SetRowText(m_pane->GetCurrentSubItem(), FieldText(kIdId));
}

// Called after the easing has been written, so the curve page takes the animation with its new
// value and plays that. The composite page has a curve page of its own; the other instance shows
// the edited member if there is one, else the current animation.
void CDlgAniPropCommon::AfterInterpolationChoice()
{
    if (!m_pane)
        return;
    if (m_bComposite) {
        m_pane->CompositeInterpolationPage().SetAnimation(m_pane->GetCurrentAnimation());
        m_pane->CompositeInterpolationPage().PlayCurve();
    } else {
        Cy_Object* shown = m_pane->GetCurrentSubItem() ? m_pane->GetCurrentSubItem() : m_pane->GetCurrentAnimation();
        m_pane->InterpolationPage().SetAnimation(shown);
        m_pane->InterpolationPage().PlayCurve();
    }
}

BOOL CDlgAniPropCommon::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The low word holds the control's id and the high word the notification code. Edits and combo
    // boxes report the loss of focus with different codes, which is why the ID field is tested
    // apart from the four combo boxes.
    const int id = LOWORD(wParam);
    const WORD code = HIWORD(wParam);
    if (id == kIdId && code == EN_KILLFOCUS) {
        CommitId();
        return TRUE;
    }
    if (code == CBN_KILLFOCUS) {
        switch (id) {
        case kIdDuration: CommitText(id, "duration"); return TRUE;
        case kIdStartTime: CommitText(id, "starttime"); return TRUE;
        case kIdTarget:
            // Must come before CommitText, which records the typed text as committed. In the other
            // order the warning would find the text unchanged and never be given.
            WarnOfUserObjectTarget();
            CommitText(id, "targetcomp");
            return TRUE;
        case kIdInterpolation:
            // The curve is played only if something was written; leaving the box untouched plays
            // nothing.
            if (CommitText(id, "interpolation"))
                AfterInterpolationChoice();
            return TRUE;
        default: break;
        }
    }
    if (code == CBN_SELCHANGE && (id == kIdTarget || id == kIdInterpolation)) {
        if (CommitChoice(id, id == kIdTarget ? "targetcomp" : "interpolation") && id == kIdInterpolation)
            AfterInterpolationChoice();
        return TRUE;
    }
    if (code == CBN_DROPDOWN && id == kIdTarget) {
        RefreshTargetList();
        return TRUE;
    }
    return CDlgAniPropPage::OnCommand(wParam, lParam);
}

// ---- property ----

LUM_IMPLEMENT_DYNAMIC(CDlgAniPropProperty, CDlgAniPropPage)

CDlgAniPropProperty::CDlgAniPropProperty(CBarAnimation* pane)
    : CDlgAniPropPage(IDD, pane)
{
}

BOOL CDlgAniPropProperty::OnInitDialog()
{
    CDlgAniPropPage::OnInitDialog();
    for (int id : {kIdTargetProp, kIdFromValue, kIdToValue, kIdByValue, kIdEndingMode})
        SetResize(id, CXTPResizePoint(0, 0), CXTPResizePoint(1, 0));
    std::vector<Cy_XString> modes;
    CQdAnimationUtil::FillPropertyKeywordCombo(kKindProperty, Cy_XString("endingmode"), &modes);
    // Filled before any Load, because ShowField can select in a drop-down list only an entry that
    // is already there.
    FillList(kIdEndingMode, modes);
    return TRUE;
}

// Reads each value as text, and a property that is missing or empty blanks its field, so nothing
// of the animation shown before is left on the page.
void CDlgAniPropProperty::Load(Cy_Object* object)
{
    Cy_Object* animation = AnimationOf(object);
    if (!animation || !m_hWnd)
        return;
    ShowField(kIdTargetProp, PropertyText(animation, "targetprop"));
    ShowField(kIdFromValue, PropertyText(animation, "fromvalue"));
    ShowField(kIdToValue, PropertyText(animation, "tovalue"));
    ShowField(kIdByValue, PropertyText(animation, "byvalue"));
    ShowField(kIdEndingMode, PropertyText(animation, "endingmode"));
}

BOOL CDlgAniPropProperty::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const WORD code = HIWORD(wParam);
    // Both codes are accepted, so the three value fields commit whether they are edits or combo
    // boxes. The target property commits only on the combo box code, though the edit code is also
    // taken as handled. The ending mode has no case here: it is written when an entry is chosen.
    if (code == EN_KILLFOCUS || code == CBN_KILLFOCUS) {
        switch (id) {
        case kIdTargetProp:
            if (code == CBN_KILLFOCUS)
                CommitText(id, "targetprop");
            return TRUE;
        case kIdFromValue: CommitText(id, "fromvalue"); return TRUE;
        case kIdToValue: CommitText(id, "tovalue"); return TRUE;
        case kIdByValue: CommitText(id, "byvalue"); return TRUE;
        default: break;
        }
    }
    if (code == CBN_SELCHANGE && id == kIdTargetProp) {
        CommitChoice(id, "targetprop");
        return TRUE;
    }
    if (code == CBN_SELCHANGE && id == kIdEndingMode) {
        CommitChoice(id, "endingmode");
        return TRUE;
    }
    return CDlgAniPropPage::OnCommand(wParam, lParam);
}

// ---- transition ----

LUM_IMPLEMENT_DYNAMIC(CDlgAniPropTransition, CDlgAniPropPage)

CDlgAniPropTransition::CDlgAniPropTransition(CBarAnimation* pane)
    : CDlgAniPropPage(IDD, pane)
    , m_changes(std::make_unique<CTiReportControl>())
{
}

// Members are destroyed before the base class, so the report's window is taken down here while the
// control object behind it still exists.
CDlgAniPropTransition::~CDlgAniPropTransition()
{
    if (m_changes->GetSafeHwnd())
        m_changes->DestroyWindow();
}

BOOL CDlgAniPropTransition::OnInitDialog()
{
    CDlgAniPropPage::OnInitDialog();
    std::vector<Cy_XString> words;
    CQdAnimationUtil::FillPropertyKeywordCombo(kKindTransition, Cy_XString("type"), &words);
    FillList(kIdType, words);
    // The same vector serves both lists, so it is emptied to keep the type words out of the
    // direction list.
    words.clear();
    CQdAnimationUtil::FillPropertyKeywordCombo(kKindTransition, Cy_XString("direction"), &words);
    FillList(kIdDirection, words);
    // The report takes the place (and the id) of the hidden "Grid" static.
    if (CWnd* place = GetDlgItem(kIdChanges)) {
        CRect rect;
        // The rectangle has to be read before the placeholder is destroyed. It comes in screen
        // coordinates, while a child window is placed in those of its parent, hence the
        // conversion.
        place->GetWindowRect(&rect);
        ScreenToClient(&rect);
        place->DestroyWindow();
        // If this fails, the control object exists without a window. That is why the other methods
        // ask for the report's handle before they use it.
        if (m_changes->Create(rect, this, kIdChanges, WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER,
                              TIR_CONTROL_EDITLIST)) {
            // The captions are more than headings: OnNotify passes the caption of the edited
            // column to SetProperty as the property name. Changing a caption changes what an edit
            // writes, and the column order must match the cells that Load fills.
            m_changes->AddColumn(u"propid", 100, TIG_CELL_TEXT, 0);
            m_changes->AddColumn(u"propval", 100, TIG_CELL_TEXT, 0);
        }
    }
    for (int id : {kIdType, kIdDirection, kIdChanges})
        SetResize(id, CXTPResizePoint(0, 0), CXTPResizePoint(1, 0));
    // Both edges follow the right side. When the page gets 50 pixels wider, the report grows by 50
    // and these two buttons move 50 to the right at their own width.
    for (int id : {kIdAdd, kIdRemove})
        SetResize(id, CXTPResizePoint(1, 0), CXTPResizePoint(1, 0));
    return TRUE;
}

void CDlgAniPropTransition::EnableControls(BOOL enable)
{
    CDlgAniPropPage::EnableControls(enable);
    if (m_changes->GetSafeHwnd())
        m_changes->EnableWindow(enable);
}

void CDlgAniPropTransition::Load(Cy_Object* object)
{
    Cy_Object* animation = AnimationOf(object);
    if (!animation || !m_hWnd)
        return;
    ShowField(kIdType, PropertyText(animation, "type"));
    ShowField(kIdDirection, PropertyText(animation, "direction"));
    if (!m_changes->GetSafeHwnd())
        return;
    // Rows of the animation shown before go first, from the end, so each deletion leaves the other
    // row numbers as they were.
    while (m_changes->GetRowCount() > 0)
        m_changes->DeleteRow(m_changes->GetRowCount() - 1);
    Cy_Variant holder;
    Cy_ObjectArrayObject* items = CQdAnimationUtil::GetItems(animation, holder);
    if (items && items->IsInstanceOf(Cy_TransitionPropItems::_TypeCode()))
        for (int i = 0; i < items->GetCount(); ++i) {
            Cy_Object* entry = items->GetAt(i).Get();
            // The row is added even for a null entry, because a row's number serves as the index
            // into "items" when a change is edited or deleted. With a null in the middle of three
            // entries, row 2 still stands for entry 2; skipping the null would shift it to row 1.
            const int row = m_changes->AddRow();
            if (!entry)
                continue;
            m_changes->SetCellData(row, 0, Wide(PropertyText(entry, "propid")).GetString());
            m_changes->SetCellData(row, 1, Wide(PropertyText(entry, "propval")).GetString());
        }
    // The report shows added rows only once it has been populated, so this follows the loop.
    m_changes->Populate();
    m_changes->RedrawWindow();
}

Cy_Object* CDlgAniPropTransition::Edited() const
{
    if (!m_pane || !m_pane->GetCurrentItem())
        return nullptr;
    Cy_Object* edited = m_pane->IsEditingSubItem() ? m_pane->GetCurrentSubItem() : m_pane->GetCurrentAnimation();
    // AnimationOf also accepts null, so a missing member gives null here and does not fall back to
    // the shown animation. Callers test the result, and a result that is not null also proves that
    // there is a pane.
    return AnimationOf(edited);
}

void CDlgAniPropTransition::WriteChanges(Cy_Object* edited)
{
    // Set again, so the animation takes the list as changed.
    Cy_Variant holder;
    // Without a list there is nothing to set again, but the pane still writes the items and marks
    // the undo point. Callers pass what Edited returned, having checked it for null.
    if (Cy_ObjectArrayObject* items = CQdAnimationUtil::GetItems(edited, holder))
        edited->SetProperty(Cy_XString("items"), Cy_Variant(static_cast<Cy_Object*>(items)));
    m_pane->WriteItems(this);
    m_pane->MarkUndoPoint();
}

void CDlgAniPropTransition::AddChange()
{
    Cy_Object* edited = Edited();
    if (!edited)
        return;
    // The preview is stopped before the list is touched, so it does not play on over a list that
    // is being changed.
    m_pane->StopPreview(1);
    Cy_Variant holder;
    Cy_ObjectArrayObject* items = CQdAnimationUtil::GetItems(edited, holder);
    if (!items) {
        Cy_ObjectPtrT<Cy_TransitionPropItems> made(new Cy_TransitionPropItems);
        edited->SetProperty(Cy_XString("items"), Cy_Variant(static_cast<Cy_Object*>(made.Get())));
        // Read back from the animation and not taken from the new object, so the entry below goes
        // into the list the animation actually gives out.
        items = CQdAnimationUtil::GetItems(edited, holder);
    }
    if (items && items->IsInstanceOf(Cy_TransitionPropItems::_TypeCode())) {
        Cy_ObjectPtrT<Cy_TransitionPropItem> entry(new Cy_TransitionPropItem);
        // A negative result means the entry was not taken. The row is added only on success, which
        // keeps rows and entries in step.
        if (items->Add(Cy_ObjectPtr(entry.Get())) >= 0 && m_changes->GetSafeHwnd()) {
            const int row = m_changes->AddRow();
            m_changes->Populate();
            // The first cell of the new row is selected and scrolled into view, ready for the
            // property's name to be entered.
            if (CXTPReportRecordItem* cell = m_changes->GetCellItem(row, 0))
                m_changes->SetSelectItem(cell);
            m_changes->EnsureVisible(row, 0);
            m_changes->SetFocus();
        }
    }
    WriteChanges(edited);
}

void CDlgAniPropTransition::DeleteChanges()
{
    Cy_Object* edited = Edited();
    Cy_Variant holder;
    Cy_ObjectArrayObject* items = edited ? CQdAnimationUtil::GetItems(edited, holder) : nullptr;
    if (!items || !m_changes->GetSafeHwnd())
        return;
    m_pane->StopPreview(1);
    // From the last row up, so the indices of the rows still to go hold.
    for (int row = m_changes->GetRowCount() - 1; row >= 0; --row) {
        if (!IsChangeSelected(row))
            continue;
        // A row beyond the end of the list has no entry to remove and only leaves the report.
        if (row < items->GetCount())
            items->RemoveAt(row);
        m_changes->DeleteRow(row);
    }
    m_changes->RefreshRowNumber(0);
    m_changes->Populate();
    WriteChanges(edited);
}

// Selecting one cell is enough to count the whole row. The 2 is the number of columns that
// OnInitDialog adds.
bool CDlgAniPropTransition::IsChangeSelected(int row)
{
    if (m_changes->IsRowSelected(row))
        return true;
    for (int column = 0; column < 2; ++column)
        if (m_changes->IsCellSelected(row, column))
            return true;
    return false;
}

// Lets a caller ask before deleting. Without a report window the loop does not start and the
// answer is false.
bool CDlgAniPropTransition::HasSelectedChanges()
{
    for (int row = 0; m_changes->GetSafeHwnd() && row < m_changes->GetRowCount(); ++row)
        if (IsChangeSelected(row))
            return true;
    return false;
}

// Type and direction are written when an entry is chosen, so no loss of focus is handled here.
// Edits in the report arrive through OnNotify.
BOOL CDlgAniPropTransition::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const WORD code = HIWORD(wParam);
    if (code == BN_CLICKED && id == kIdAdd) {
        AddChange();
        return TRUE;
    }
    if (code == BN_CLICKED && id == kIdRemove) {
        DeleteChanges();
        return TRUE;
    }
    if (code == CBN_SELCHANGE && id == kIdType) {
        CommitChoice(id, "type");
        return TRUE;
    }
    if (code == CBN_SELCHANGE && id == kIdDirection) {
        CommitChoice(id, "direction");
        return TRUE;
    }
    return CDlgAniPropPage::OnCommand(wParam, lParam);
}

BOOL CDlgAniPropTransition::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (!header || header->idFrom != UINT_PTR(kIdChanges) || header->code != XTP_NM_REPORT_VALUECHANGED)
        return CDlgAniPropPage::OnNotify(wParam, lParam, pResult);
    // This cast holds only after the test of the code above: the notification header is the first
    // part of the larger structure, and other notifications carry other data.
    auto* change = reinterpret_cast<XTP_NM_REPORTRECORDITEM*>(lParam);
    Cy_Object* edited = Edited();
    Cy_Variant holder;
    Cy_ObjectArrayObject* items = edited ? CQdAnimationUtil::GetItems(edited, holder) : nullptr;
    CXTPReportRecord* record = change->pRow ? change->pRow->GetRecord() : nullptr;
    // No row or no record gives -1, which the range test on the next line turns into a null entry.
    const int index = record ? record->GetIndex() : -1;
    Cy_Object* entry = items && index >= 0 && index < items->GetCount() ? items->GetAt(index).Get() : nullptr;
    // An edit that cannot be traced to an entry and a column is reported as handled with result 1,
    // and nothing is written.
    if (!entry || !change->pColumn || !change->pItem) {
        if (pResult)
            *pResult = 1;
        return TRUE;
    }
    m_pane->StopPreview(1);
    const CString column = change->pColumn->GetCaption();
    // Entering "width" in the first column sets "propid" of that entry to "width"; in the second
    // column it would set "propval". The entry is changed in place, so unlike in WriteChanges the
    // list is not set on the animation again before the pane writes it.
    entry->SetProperty(Narrow(column), Cy_Variant(Narrow(change->pItem->GetCaption(change->pColumn))));
    m_pane->WriteItems(this);
    m_pane->MarkUndoPoint();
    return TRUE;
}

}  // namespace lumide::animation

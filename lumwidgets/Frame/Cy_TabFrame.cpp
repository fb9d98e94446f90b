// Cy_TabFrame: the class object, the script tables, creation of the strip
// and of the definition's pages, the page list (adding, deleting,
// removing, moving), the strip's events fired as the frame's, names and
// layout, and destruction.
#include "lumwidgets/Frame/Cy_TabFrame.h"

#include "lumwidgets/Form/Cy_CoverForm.h"

#include "lumwidgets/Common/Cy_WidgetEvents.h"
#include "lumwidgets/Frame/Cy_TabBase.h"
#include "lumwidgets/Frame/Cy_TabFramePage.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"
#include "lumwidgets/Tab/Cy_TabComponent.h"

#include "lumbase/error/Cy_ErrorAgent.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/AppServices/Cy_PlatformGlobalRef.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "lumcore/PlatformLib/Component/Cy_StateRows.h"

#include <strings.h>

#include <algorithm>
#include <string>
#include <vector>

CY_IMPLEMENT_WIDGET_CLASS(Cy_TabFrame, Cy_FrameBase, 1, 1)

namespace {

// The catalogue's "argument is inaccurate" error.
constexpr int32_t kErrArgument = static_cast<int32_t>(0x81000006);

Cy_FrameBase* AsFrame(Cy_Object* object)
{
    return CyObjectAs<Cy_FrameBase>(object);
}

// The value is dereferenced before its tag is read, so a reference to a string counts as text too.
// Numbers and objects do not, even where they could be converted.
bool IsText(const Cy_Variant& value)
{
    return value.Deref().GetTag() == CY_VT_STRING;
}

// A page taken out of the list keeps the current index on a page: past
// the end it moves to the new last one.
// The list files pages by name: a page the definition leaves unnamed is
// filed as the first free "tabframepage<n>", n from the count + 1.
Cy_XString FreePageName(Cy_TabBase& tab)
{
    // With two pages the first name tried is "tabframepage3"; if a page already has it,
    // "tabframepage4" is next. The loop ends because the list holds finitely many names, and
    // without a list the first name is taken at once.
    Cy_ObjectHashArrayObject* pages = tab.Pages();
    for (int n = tab.GetTabPageCount() + 1;; ++n) {
        const Cy_XString name(("tabframepage" + std::to_string(n)).c_str());
        if (!pages || pages->IndexOf(name.GetString()) < 0)
            return name;
    }
}

// Files object under name at index of the list; false when it could not.
bool FileAt(Cy_ObjectHashArrayObject& list, int index, const Cy_XString& name, Cy_Object* object)
{
    // The key is inserted first to open the place, then the object is set at that same place. The
    // second step is skipped when the first one fails.
    return list.InsertKey(index, name.GetString()) >= 0 && list.SetAt(index, name.GetString(), object) == 1;
}

// To be called after the removal, since it compares the current index with the new page count.
void KeepCurrentOnAPage(Cy_TabBase& tab)
{
    // With three pages and index 2 current, a removal leaves a count of 2, so the index becomes 1.
    // An empty list gives -1, for which GetMainForm finds no page.
    const int count = tab.GetTabPageCount();
    if (count == 0)
        (void)tab.SetTabIndexValue(-1);
    else if (tab.GetTabIndex() > count - 1)
        (void)tab.SetTabIndexValue(count - 1);
}

}  // namespace

// The four script tables of the class. The bounds must match the rows defined below: a table with
// too few rows still compiles and ends in value-initialised ones.
template <>
struct Cy_ScriptTable<Cy_TabFrame> {
    static const _MAP_OBJPROP_INFO properties[30];
    static const _MAP_OBJMETHOD_INFO methods[6];
    // This table and the next are not const, unlike the two above, because they are sorted in
    // place.
    static _MAP_OBJSTATUS_INFO status[2];
    static _MAP_OBJPSEUDO_INFO pseudo[3];
};

// The names "all" and "tabframepages" share one getter and give the same page list. Rows with a
// getter alone, such as the buttons and the three events, cannot be assigned through this table.
constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_TabFrame>::properties[30] = {
    CY_ACCESSOR_ROW(CyFramePropRow, Cy_TabFrame, font),
    CY_ACCESSOR_ROW(CyFramePropRow, Cy_TabFrame, color),
    CyFramePropRow<&Cy_TabFrame::get_tabposition, &Cy_TabFrame::set_tabposition>("tabposition",
                                                                                    &g_Enum_TabPosition),
    CY_ACCESSOR_ROW(CyFramePropRow, Cy_TabFrame, tabindex),
    CY_ACCESSOR_ROW(CyFramePropRow, Cy_TabFrame, tabjustify),
    CY_ACCESSOR_ROW(CyFramePropRow, Cy_TabFrame, showextrabutton),
    CY_ACCESSOR_ROW(CyFramePropRow, Cy_TabFrame, multiline),
    CyFramePropRow<&Cy_Component::get_zorder, &Cy_Component::set_zorder>("zorder"),
    CyFramePropRow<&Cy_FrameBase::get_openstatus, &Cy_FrameBase::set_openstatus>("openstatus", &g_Enum_OpenStatus),
    CY_ACCESSOR_ROW(CyFramePropRow, Cy_TabFrame, buttonbackground),
    CY_ACCESSOR_ROW(CyFramePropRow, Cy_TabFrame, buttongradation),
    CY_ACCESSOR_ROW(CyFramePropRow, Cy_TabFrame, buttonborder),
    CY_ACCESSOR_ROW(CyFramePropRow, Cy_TabFrame, buttonbordertype),
    CY_ACCESSOR_ROW(CyFramePropRow, Cy_TabFrame, buttonpadding),
    CyFramePropRow<&Cy_TabFrame::get_buttonbackgroundimagemode, &Cy_TabFrame::set_buttonbackgroundimagemode>(
        "buttonbackgroundimagemode", &g_Enum_ButtonBackgroundImageMode),
    CY_ACCESSOR_ROW(CyFramePropRow, Cy_TabFrame, buttonmargin),
    CY_ACCESSOR_ROW(CyFramePropRow, Cy_TabFrame, tabindexchangeeffect),
    CY_ACCESSOR_ROW(CyFramePropRow, Cy_TabFrame, tabborder),
    CY_ACCESSOR_ROW(CyFramePropRow, Cy_TabFrame, tabbordertype),
    CY_ACCESSOR_ROW(CyFramePropRow, Cy_TabFrame, usecontrolkey),
    CyFramePropRow<&Cy_FrameBase::get_minimizewidth, &Cy_FrameBase::set_minimizewidth>("minimizewidth",
                                                                                          &g_Unit_Size),
    CyFramePropRow<&Cy_FrameBase::get_minimizeheight, &Cy_FrameBase::set_minimizeheight>("minimizeheight",
                                                                                            &g_Unit_Size),
    CyFramePropRow<&Cy_TabFrame::get_all>("all"),
    CyFramePropRow<&Cy_TabFrame::get_all>("tabframepages"),
    CyFramePropRow<&Cy_TabFrame::get_maxbutton>("maxbutton"),
    CyFramePropRow<&Cy_TabFrame::get_minbutton>("minbutton"),
    CyFramePropRow<&Cy_FrameBase::get_frames>("frames"),
    CyFramePropRow<&Cy_TabFrame::get_canchange>("canchange"),
    CyFramePropRow<&Cy_TabFrame::get_onchanged>("onchanged"),
    CyFramePropRow<&Cy_TabFrame::get_onextrabuttonclick>("onextrabuttonclick"),
};

// removeChild, getIndex and moveChild are the tab frame's own, since they work on the strip's page
// list. The other three are bound to Cy_FrameBase.
constexpr _MAP_OBJMETHOD_INFO Cy_ScriptTable<Cy_TabFrame>::methods[6] = {
    CyMethodRow<&Cy_FrameBase::method_addChild>("addChild", "addChild(strChildID,objFrame)", 0, 0, 0, 0x0),
    CyMethodRow<&Cy_FrameBase::method_insertChild>("insertChild", "insertChild(nIdx, strChildID, objFrame)", 0, 0, 0,
                                                   0x0),
    CyMethodRow<&Cy_TabFrame::method_removeChild>("removeChild", "removeChild(strChildID)", 0, 0, 0, 0x0),
    CyMethodRow<&Cy_TabFrame::method_getIndex>("getIndex", "getIndex(nXPos,nYPos)", 0, 1, 0, 0x0),
    CyMethodRow<&Cy_TabFrame::method_moveChild>("moveChild", "moveChild(nFromIndex,nToIndex)", 0, 1, 0, 0x0),
    CyMethodRow<&Cy_FrameBase::method_getHandle>("getHandle", "getHandle()", 0, 0, 0, 0x0),
};

// Sorted by name in place on first use; the empty row ends each table.
_MAP_OBJSTATUS_INFO Cy_ScriptTable<Cy_TabFrame>::status[2] = {
    cy_status_rows::kMouseOver,
    cy_status_rows::kEnd,
};

_MAP_OBJPSEUDO_INFO Cy_ScriptTable<Cy_TabFrame>::pseudo[3] = {CY_PSEUDO_ROWS_DISABLE_DEACTIVATE};

CY_IMPLEMENT_MEMBER_MAPS(Cy_TabFrame, Cy_FrameBase, Cy_ScriptTable<Cy_TabFrame>::properties,
                         Cy_ScriptTable<Cy_TabFrame>::methods)
CY_IMPLEMENT_STATUS_MAP(Cy_TabFrame, Cy_ScriptTable<Cy_TabFrame>::status)
CY_IMPLEMENT_PSEUDO_MAP(Cy_TabFrame, Cy_ScriptTable<Cy_TabFrame>::pseudo)

// --- construction and creation -------------------------------------------------------------

Cy_TabFrame::Cy_TabFrame()
{
    // Both bars are switched off at construction, before any creation step runs.
    SetShowTitleBarFlag(0);
    SetShowStatusBarFlag(0);
}

Cy_TabFrame::~Cy_TabFrame() = default;

// The owner's size moved to the origin, for placing something that fills the owner.
Cy_Rect Cy_TabFrame::OwnerArea() const
{
    const Cy_FrameBase* owner = GetOwnerFrameField();
    // An owner at (10, 20, 410, 320) gives (0, 0, 400, 300). Without an owner, or with an owner
    // that has no position object, the area comes from a default rectangle.
    const Cy_Rect rect = owner && owner->GetPositionValue() ? owner->GetPositionValue()->GetRect() : Cy_Rect();
    return Cy_Rect(0, 0, rect.right - rect.left, rect.bottom - rect.top);
}

// Copies one of the frame's style values to a property of the strip, as text.
void Cy_TabFrame::PassStyleText(Cy_StyleProperty& holder, const char* name, const char* tabProperty)
{
    Cy_Variant value;
    (void)GetStyleValue(holder, Cy_XString(name), value, nullptr);
    // The style value arrives as an object and has to be turned into text before the strip can
    // take it.
    Cy_Object* object = value.Deref().ToObject();
    Cy_XString text;
    // When there is no value, no strip or no text form, the strip's property is left as it was and
    // is not cleared.
    if (!object || !m_tab || object->ConvToString(text) != 1)
        return;
    (void)m_tab->SetProperty(Cy_XString(tabProperty), Cy_Variant(text));
}

// Runs for a frame described by an element and for one made by script with numbers. The order
// matters: the base class, the frame's own position, the strip, and then the pages, which need the
// strip.
int32_t Cy_TabFrame::OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc)
{
    // Stops before a strip exists, so a frame that failed here has no pages and m_tab stays null.
    if (Cy_FrameBase::OnCreate(parent, node, args, argc) != 0)
        return -1;
    Cy_FrameBase* owner = GetOwnerFrameField();
    // A node object that wraps nothing counts as no element, and the frame is then treated as made
    // by script.
    const bool element = node && !node->IsNull();
    if (element) {
        // Inside an owner that is not a frame set the frame fills the owner's area. Under a frame
        // set its position is left alone here.
        if (owner && !owner->IsFrameSet() && position)
            position->SetValueRect(OwnerArea());
        (void)Cy_FormBase::OnCreate(parent, node, args, argc);
    } else {
        // The arguments after the first are left, top, width and height, while the position wants
        // edges: 10, 20, 300, 200 becomes (10, 20, 310, 220). With fewer than five arguments the
        // position is not touched.
        if (argc >= 5 && position) {
            const int left = args[1].Deref().ToInt32();
            const int top = args[2].Deref().ToInt32();
            position->SetValueRect(
                Cy_Rect(left, top, left + args[3].Deref().ToInt32(), top + args[4].Deref().ToInt32()));
        }
        (void)Cy_FormBase::OnCreate(parent, nullptr, args, argc);
    }
    // An existing strip is kept, so a second pass does not replace it and lose its pages.
    if (!m_tab) {
        m_tab = new Cy_TabBase();
        if (m_tab) {
            Cy_Variant global[1];
            // Cy_TabBase::OnCreate takes the platform global from the first argument and loads the
            // application's style sheets from it. The frame itself goes along as the parent and so
            // becomes the strip's ownerFrame.
            global[0].SetObject(Cy_PlatformGlobalCast::AsObject(GetPlatformGlobal()), 0);
            (void)m_tab->RunOnCreate(this, element ? node : nullptr, global, 1);
            // The strip has just read these from the frame's own element;
            // they are the frame's, not the strip's.
            m_tab->border.Destroy();
            m_tab->bordertype.Destroy();
            m_tab->margin.Destroy();
            // A frame without an owner skips this. Its tab position is then set in OnCreated, and
            // its border texts are passed on in OnCreateSubCanvas.
            if (owner) {
                m_tab->GetPositionValue()->SetValueRect(OwnerArea());
                (void)m_tab->set_tabposition(Cy_Variant(g_Enum_TabPosition.ConvToName(m_tabposition)));
                PassStyleText(m_tabborder, "tabborder", "border");
                PassStyleText(m_tabbordertype, "tabbordertype", "bordertype");
            }
        }
    }
    // Has to come after the strip is made, because the pages are filed in the strip's list.
    if (element && node->GetChildCount() > 0)
        CreatePages(*node);
    (void)SetArgumentList();
    return 0;
}

// The pages are the "TabFramePage" elements (any letter case) of the frame
// list, the definition's first child; a page element anywhere else makes
// nothing. A page whose creation fails is still filed.
void Cy_TabFrame::CreatePages(Cy_XmlNode& frameElement)
{
    // Without a strip there is no list to file pages in, and the definition's pages are not made.
    if (!m_tab)
        return;
    Cy_XmlNode list(frameElement.GetChild(0));
    if (list.IsNull())
        return;
    // The pages' creation arguments: the platform global first, then the strip.
    Cy_Variant args[2];
    args[0].SetObject(Cy_PlatformGlobalCast::AsObject(GetPlatformGlobal()), 0);
    args[1].SetObject(m_tab.Get(), 0);
    const int count = list.GetChildCount();
    for (int i = 0; i < count; ++i) {
        Cy_XmlNode element(list.GetChild(i));
        const char* name = element.IsNull() ? nullptr : element.GetName();
        if (!name || strcasecmp(name, "TabFramePage") != 0)
            continue;
        const Cy_ObjectPtrT<Cy_TabFramePage> page(new Cy_TabFramePage());
        // Running out of memory ends the loop; the pages filed so far stay.
        if (!page)
            return;
        (void)page->RunOnCreate(this, &element, args, 2);
        // Tested after RunOnCreate, so that a name taken from the element during creation is kept.
        if (!page->GetName() || !*page->GetName())
            page->SetName(FreePageName(*m_tab).GetString());
        // The index -1 files the page at the end, which keeps the definition's order. A page that
        // could not be filed is destroyed and cut from its parent here, since the local pointer is
        // about to let go of it.
        if (AddFrame(page->GetName(), page.Get(), -1) < 0) {
            page->Destroy();
            page->SetParentObject(nullptr);
        }
    }
}

int32_t Cy_TabFrame::OnCreated()
{
    // Without a platform global neither the strip nor the pages get their created step, and the
    // result is still 0.
    if (!GetPlatformGlobal())
        return 0;
    // Holds the frame while the pages and the strip run their created steps.
    const Cy_ObjectPtrT<Cy_TabFrame> keep(this);
    // The strip gets its place, tab position and styles first, then the pages run their created
    // step, and the strip runs its own last, when its pages are ready.
    if (m_tab) {
        if (GetOwnerFrameField())
            m_tab->GetPositionValue()->SetValueRect(OwnerArea());
        (void)m_tab->set_tabposition(Cy_Variant(g_Enum_TabPosition.ConvToName(m_tabposition)));
        // OnCreateSubCanvas makes the same call with the two flags the other way round, and
        // OnDestroy passes null with both set.
        ReferStripStyles(this, false, true);
        // The count is read again on each pass and GetPage gives null for a bad index, so the loop
        // bears a page list that changes while a page runs its step.
        for (int i = 0; i < GetPageCount(); ++i)
            if (Cy_FrameBase* page = GetPage(i))
                (void)page->RunOnCreated();
        (void)m_tab->RunOnCreated();
    }
    (void)Cy_FrameBase::OnCreated();
    Cy_FrameBase* owner = GetOwnerFrameField();
    // Applies to a nested frame with a title bar whose owner is not a frame set. Such a frame
    // fills its owner, as OnCreate placed it, and is therefore marked maximised.
    if (Cy_FormBase* title = GetTitlebar(); title && IsNestedFrame() && owner && !owner->IsFrameSet()) {
        const Cy_Variant style[1] = {Cy_Variant(int32_t(544))};
        Cy_Variant result;
        (void)title->CallMethod(Cy_XString("setAbsoluteStyle"), style, 1, result);
        SetCurOpenStatus(CY_OPENSTATUS_MAXIMIZE);
    }
    return 0;
}

// --- canvases ---------------------------------------------------------------------------------

int32_t Cy_TabFrame::OnCreateCanvas(Cy_Object* created, Cy_Object* creator)
{
    (void)Cy_Component::OnCreateCanvas(created, creator);
    // The step above names Cy_Component directly and so bypasses any version in the classes
    // between. Its result is dropped and creation goes on.
    return 0;
}

// The pages' canvases are made inside the strip's canvas, so nothing can be done until the strip
// has one.
void Cy_TabFrame::CreatePageCanvases()
{
    Cy_Canvas* tabCanvas = m_tab ? m_tab->GetComponentCanvas() : nullptr;
    if (!tabCanvas)
        return;
    // Pages that already have a canvas are passed over, so a repeated call adds nothing to them.
    // Pages filed later get theirs in AddFrame.
    for (int i = 0; i < GetPageCount(); ++i)
        if (Cy_FrameBase* page = GetPage(i); page && !page->GetComponentCanvas())
            (void)page->CreateComponentCanvas(page, tabCanvas, this);
}

// Makes the frame the listener of the strip's three events. It uses m_tab without a test; the
// caller has to make sure there is a strip.
void Cy_TabFrame::HookTabEvents()
{
    const std::pair<Cy_ObjectPtrT<Cy_EventObject>*, std::pair<const char*, CY_EVENT_HANDLER>> hooks[] = {
        {&m_tab->changeCheckEvent, {"canchange", CyEventHandler(&Cy_TabFrame::canchange)}},
        {&m_tab->changedEvent, {"onchanged", CyEventHandler(&Cy_TabFrame::onchanged)}},
        {&m_tab->extraClickEvent, {"onextrabuttonclick", CyEventHandler(&Cy_TabFrame::onextrabuttonclick)}},
    };
    // Each slot gets a fresh event object, replacing the ones Cy_TabBase::OnCreate made for the
    // two change events. A second call therefore does not pile up handlers, but a handler put on
    // an old object is lost.
    for (const auto& [slot, hook] : hooks) {
        *slot = new Cy_EventObject();
        // A slot left empty for lack of memory just means the strip does not report that event.
        if (!*slot)
            continue;
        (*slot)->SetName(hook.first);
        (void)(*slot)->SetHandler(this, hook.second);
    }
}

// Removes the frame's handlers and leaves the event objects in their slots. Both
// OnDestroySubCanvas and OnDestroy call it, so it has to bear being run twice and finding no
// strip.
void Cy_TabFrame::UnhookTabEvents()
{
    if (!m_tab)
        return;
    for (Cy_ObjectPtrT<Cy_EventObject>* slot : {&m_tab->changeCheckEvent, &m_tab->changedEvent, &m_tab->extraClickEvent})
        if (*slot)
            (*slot)->RemoveHandler(this);
}

int32_t Cy_TabFrame::OnCreateSubCanvas(Cy_Object* created, Cy_Object* creator)
{
    // The strip's canvas is created inside the frame's, so both must exist. If either is missing,
    // the base class still runs its step.
    if (m_tab && canvas) {
        (void)m_tab->CreateComponentCanvas(m_tab.Get(), canvas.Get(), m_tab.Get());
        // Hooked before the pages get their canvases, so the frame is already listening when the
        // pages appear.
        HookTabEvents();
        ReferStripStyles(this, true, false);
        CreatePageCanvases();
        // Passed on again although OnCreate may have done so: a strip made without an owner has
        // not received these texts yet.
        PassStyleText(m_tabborder, "tabborder", "border");
        PassStyleText(m_tabbordertype, "tabbordertype", "bordertype");
    }
    return Cy_FrameBase::OnCreateSubCanvas(created, creator);
}

int32_t Cy_TabFrame::OnDestroySubCanvas(Cy_Object* destroyed)
{
    // The base class tears down first and the strip's events are let go afterwards; the answer is
    // the base's.
    const int32_t result = Cy_FrameBase::OnDestroySubCanvas(destroyed);
    UnhookTabEvents();
    return result;
}

// Takes down, in this order, the event hooks, the styles, the pages, the strip, the script events
// and the base class.
void Cy_TabFrame::OnDestroy()
{
    const Cy_ObjectPtrT<Cy_TabFrame> keep(this);
    // Comes first, so that nothing the strip reports during its own teardown reaches the script
    // through this frame.
    UnhookTabEvents();
// Expands to one Destroy for each name in the shared property list, so a style added to that list
// is covered here without a change.
#define CY_DESTROY_TABFRAME_STYLE(name) m_##name.Destroy();
    CY_TABFRAME_STYLE_PROPERTIES(CY_DESTROY_TABFRAME_STYLE)
#undef CY_DESTROY_TABFRAME_STYLE
    ReferStripStyles(nullptr, true, true);
    // A second pointer keeps the strip alive after the member is cleared below.
    if (const Cy_ObjectPtrT<Cy_TabBase> tab = m_tab) {
        // The pages go first: they live in the strip's list and canvas.
        std::vector<Cy_ObjectPtrT<Cy_FrameBase>> pages;
        // The pages are collected under held pointers before the list is emptied; GetPage reads
        // that list, and the list may hold the last reference to a page.
        for (int i = 0; i < GetPageCount(); ++i)
            if (Cy_FrameBase* page = GetPage(i))
                pages.emplace_back(page);
        // Emptied before any page is destroyed, so a page going down is no longer found through
        // the strip.
        if (Cy_ObjectHashArrayObject* list = tab->Pages())
            (void)list->RemoveAt(0, list->GetCount());
        for (const auto& page : pages) {
            page->Destroy();
            page->SetParentObject(nullptr);
        }
        // Cleared before the strip is destroyed: whatever calls back into the frame from there
        // finds no strip and a page count of 0.
        m_tab = nullptr;
        tab->Destroy();
        tab->SetParentObject(nullptr);
    }
    for (Cy_ObjectPtrT<Cy_EventObject>* event : {&m_canchange, &m_onchanged, &m_onextrabuttonclick})
        if (*event) {
            // Takes the first handler off until there is none left, so no listener stays tied to
            // an event object that script may still hold.
            while ((*event)->RemoveHandlerByIndex(0)) {
            }
            event->Release();
        }
    Cy_FrameBase::OnDestroy();
}

// --- layout and styles --------------------------------------------------------------------

int32_t Cy_TabFrame::OnRecalcLayout()
{
    // Before the canvas exists there is no client area to lay the strip over.
    if (!canvas)
        return -1;
    (void)Cy_FrameBase::OnRecalcLayout();
    // Follows the base's layout, which comes first so that the client area read here is the
    // up-to-date one. The strip is then moved over all of it and lays out its own buttons.
    if (m_tab) {
        Cy_Rect client;
        (void)GetClientRect(client, static_cast<_CYCANVASCOORDINATE>(0));
        (void)m_tab->MovePosition(client);
        (void)m_tab->RecalcLayout(4);
    }
    return 0;
}

int32_t Cy_TabFrame::ApplyCSSObject(Cy_XString* classFilter)
{
    // Style sheets reach the strip through the frame, but the answer is the frame's alone.
    const int32_t result = Cy_FrameBase::ApplyCSSObject(classFilter);
    if (m_tab)
        (void)m_tab->ApplyCSSObject(classFilter);
    return result;
}

int32_t Cy_TabFrame::SetMainForm(Cy_FormBase*)
{
    (void)RecalcLayout(4);
    // The form handed in is not used: GetMainForm takes the main form from the current page, so
    // the call just lays the frame out again.
    return 0;
}

// --- names -----------------------------------------------------------------------------------

int Cy_TabFrame::GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                                 CY_OBJECT_RELATION relation) const
{
    // The ordinary lookup goes first; the frame's own name is tried when that finds nothing.
    const int found = Cy_VisualObject::GetObjectByName(name, holder, info, relation);
    const char* own = GetName();
    // The frame's name stands for the strip, which holds the pages. On a frame called "main",
    // looking up "main" gives the strip; the comparison minds letter case.
    if (found == -1 && m_tab && own && name.GetString() && strcmp(own, name.GetString()) == 0) {
        // The holder may be null when the caller wants just the relation code.
        if (holder)
            holder->SetObject(m_tab.Get(), 0);
        return 3;
    }
    return found;
}

int32_t Cy_TabFrame::GetVariable(const Cy_XString& name, Cy_Variant& out, int byReference) const
{
    // Without a strip the frame answers from its own variables.
    if (!m_tab)
        return Cy_Object::GetVariable(name, out, byReference);
    const char* own = GetName();
    // Same rule as in GetObjectByName: the frame's own name reads as the strip.
    if (own && name.GetString() && strcmp(own, name.GetString()) == 0) {
        out.SetObject(m_tab.Get(), 0);
        return 0;
    }
    // Any other name is left to the strip to answer.
    return m_tab->GetVariable(name, out, byReference);
}

int32_t Cy_TabFrame::SetVariable(const Cy_XString& name, const Cy_Variant& value)
{
    // Writing goes to Cy_Object by name and is not passed on to the strip.
    return Cy_Object::SetVariable(name, value);
}

// --- the page list -----------------------------------------------------------------------

int Cy_TabFrame::GetPageCount() const
{
    // The 0 without a strip lets the loops over the pages run without a test of their own.
    return m_tab ? m_tab->GetTabPageCount() : 0;
}

Cy_FrameBase* Cy_TabFrame::GetPage(int index) const
{
    // Gives null for an index out of range, for a missing strip and for a child that is not a
    // frame, so callers test the pointer and not the index.
    return m_tab && index >= 0 && index < GetPageCount() ? AsFrame(m_tab->GetChild(index)) : nullptr;
}

Cy_FormBase* Cy_TabFrame::GetMainForm()
{
    // The main form is the current page. With an empty list the index is -1 and the answer is
    // null.
    return m_tab ? GetPage(m_tab->GetTabIndex()) : nullptr;
}

int Cy_TabFrame::IsAddableChild(const Cy_Object* object)
{
    // A tab frame, or a type derived from it, cannot be a page of another tab frame. A null object
    // is left to the base class to judge.
    if (object && object->IsInstanceOf(Cy_TabFrame::_TypeCode()))
        return 0;
    return Cy_FrameBase::IsAddableChild(object);
}

// Files a page in the strip's list, ties it to this frame and the strip's canvas, and makes it the
// current one. Below 0 means it was not filed.
int Cy_TabFrame::AddFrame(const char* name, const Cy_FrameBase* frame, int index)
{
    Cy_ObjectHashArrayObject* pages = m_tab ? m_tab->Pages() : nullptr;
    if (!pages || !name)
        return -1;
    // The parameter is const by the inherited signature, yet filing a page changes it: it gains a
    // handler and perhaps a canvas.
    auto* page = const_cast<Cy_FrameBase*>(frame);
    const Cy_ObjectPtrT<Cy_FrameBase> keep(page);
    int filed = -1;
    int at = -1;
    // The index -1 appends, and the new place is then read from the count. Any other index
    // inserts.
    if (index == -1) {
        filed = pages->SetAt(name, page);
        at = pages->GetCount() - 1;
    } else {
        // Out-of-range places are pulled in: with three pages, 7 becomes 3, which is the end, and
        // -5 becomes 0.
        at = std::clamp(index, 0, pages->GetCount());
        filed = FileAt(*pages, at, Cy_XString(name), page) ? at : -1;
    }
    // Leaves before the page, its canvas or the current index has been touched.
    if (filed < 0)
        return filed;
    // The list can also take a null page under a name; there is then nothing to tie.
    if (page) {
        page->AddHandlerAxOnMove(this);
        // A page handed over by script brings its own canvas; it moves into
        // the strip's.
        Cy_Canvas* tabCanvas = m_tab->GetComponentCanvas();
        // A canvas standing elsewhere is moved and a missing one is made. While the strip has no
        // canvas itself neither happens, and CreatePageCanvases makes the missing ones later.
        if (Cy_Canvas* pageCanvas = page->GetComponentCanvas(); pageCanvas && tabCanvas &&
                                                                 pageCanvas->GetParent() != tabCanvas)
            (void)pageCanvas->AttachCanvas(tabCanvas, 0);
        else if (!pageCanvas && tabCanvas)
            (void)page->CreateComponentCanvas(page, tabCanvas, this);
    }
    (void)m_tab->SetTabIndexValue(at);
    (void)m_tab->RearrangeButton(1);
    // The buttons have been rearranged for the new page by now, so the redraw shows it.
    m_tab->Redraw(4);
    RedrawTitlebar(1);
    RedrawStatusbar(1);
    return filed;
}

// Looks for the frame among the child frames, then among the pages. A null frame gives -1; every
// other path ends in 0.
int32_t Cy_TabFrame::DeleteFrame(const Cy_FrameBase* frame)
{
    if (!frame)
        return -1;
    const Cy_ObjectPtrT<Cy_TabFrame> keep(this);
    // Held because taking the frame out of a list may drop the last reference, while the pointer
    // is still used afterwards.
    const Cy_ObjectPtrT<Cy_FrameBase> child(const_cast<Cy_FrameBase*>(frame));
    // Searched by identity and not by name, from the end.
    if (Cy_FrameBaseArrayObject* frames = GetFrames())
        for (int i = frames->GetCount() - 1; i >= 0; --i)
            if (frames->GetObjectAt(i) == child.Get()) {
                child->Destroy();
                child->SetParentObject(nullptr);
                (void)frames->RemoveAt(i);
                child->RemoveHandlerAxOnMove(this);
                (void)RecalcLayout(4);
                return 0;
            }
    // The same search over the strip's pages.
    if (Cy_ObjectHashArrayObject* pages = m_tab ? m_tab->Pages() : nullptr)
        for (int i = pages->GetCount() - 1; i >= 0; --i)
            if (pages->GetObjectAt(i) == child.Get()) {
                (void)pages->RemoveAt(i);
                // Needs the list already shortened: it compares the index with the new count.
                KeepCurrentOnAPage(*m_tab);
                (void)m_tab->RearrangeButton(1);
                (void)RecalcLayout(4);
                Redraw(4);
                return 0;
            }
    // Reached when the frame is in neither list; it is destroyed all the same.
    child->Destroy();
    child->SetParentObject(nullptr);
    return 0;
}

// Cuts a frame's ties to this one without destroying it, because removeChild hands it back to
// script. The caller holds it and takes it out of its list.
void Cy_TabFrame::DetachFrame(Cy_FrameBase* frame)
{
    frame->RemoveHandlerAxOnMove(this);
    (void)frame->SetVisible(0);
    frame->SetOwnerFrame(nullptr);
    // Calls the component's version by name, bypassing any override in the classes between.
    frame->Cy_Component::SetParentObject(nullptr);
    // Pages alone have their base form cleared; for another child frame it stays.
    if (frame->IsInstanceOf(Cy_TabFramePage::_TypeCode()))
        frame->SetBaseFormObject(nullptr);
    // The canvas is detached and not destroyed, so the frame can be added again: AddFrame attaches
    // an existing canvas to the strip's.
    if (Cy_Canvas* frameCanvas = frame->GetComponentCanvas())
        (void)frameCanvas->DetachCanvas();
}

int32_t Cy_TabFrame::method_removeChild(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1 || !args)
        return CY_COMPONENT_E_ARGCOUNT;
    // An argument that is not text becomes an empty name, which ends in the argument error below.
    // A number is not converted to a name.
    const Cy_XString name = IsText(args[0]) ? args[0].Deref().ToString() : Cy_XString();
    if (name.IsEmpty()) {
        result.SetObject(nullptr, 0);
        return CyReturnErrorInfo(result, kErrArgument, GetName() ? GetName() : "", "removeChild");
    }
    const Cy_ObjectPtrT<Cy_TabFrame> keep(this);
    // Child frames are searched before pages, so a name found in both takes out the child frame.
    if (Cy_FrameBaseArrayObject* frames = GetFrames()) {
        const int at = frames->IndexOf(name.GetString());
        if (Cy_FrameBase* frame = at >= 0 ? AsFrame(frames->GetObjectAt(at)) : nullptr) {
            // Keeps the frame alive between its removal from the list and the return to script.
            const Cy_ObjectPtrT<Cy_FrameBase> held(frame);
            DetachFrame(frame);
            (void)frames->RemoveAt(at);
            result.SetObject(frame, 0);
            return 0;
        }
    }
    Cy_ObjectHashArrayObject* pages = m_tab ? m_tab->Pages() : nullptr;
    const int at = pages ? pages->IndexOf(name.GetString()) : -1;
    auto* page = at >= 0 ? CyObjectAs<Cy_FormBase>(pages->GetObjectAt(at)) : nullptr;
    Cy_FrameBase* frame = AsFrame(page);
    // An unknown name is no error: script gets null and the call succeeds.
    if (!frame) {
        result.SetObject(nullptr, 0);
        return 0;
    }
    const Cy_ObjectPtrT<Cy_FrameBase> held(frame);
    DetachFrame(frame);
    // Set before the page leaves the list, so the result already refers to it.
    result.SetObject(frame, 0);
    (void)pages->RemoveAt(at);
    KeepCurrentOnAPage(*m_tab);
    (void)m_tab->RearrangeButton(1);
    // A focus inside the page goes back to the frame.
    if (Cy_Component* focused = GetFocusComponent()) {
        Cy_Object* base = focused->GetBaseForm();
        auto* form = CyObjectAs<Cy_FormBase>(base);
        // The focused component belongs to the page when the owner frame of its base form is the
        // page just removed.
        if (form && form->GetOwnerFrame(1) == frame)
            (void)SetFocus();
    }
    (void)RecalcLayout(4);
    return 0;
}

int32_t Cy_TabFrame::method_getIndex(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // Both coordinates are required, whatever the row in the method table allows.
    if (argc < 2 || !args)
        return CY_COMPONENT_E_ARGCOUNT;
    // The result is left as the caller passed it in.
    if (!m_tab)
        return 0;
    const Cy_Point point(args[0].Deref().ToInt32(), args[1].Deref().ToInt32());
    // This overload looks up the tab at a point, unlike the one without arguments, which gives the
    // current index.
    result.Set(int32_t(m_tab->GetTabIndex(point, 1)));
    return 0;
}

// The current page keeps being current across a move: it follows its own
// page, and the pages between the two places shift by one.
int32_t Cy_TabFrame::method_moveChild(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 2 || !args)
        return CY_COMPONENT_E_ARGCOUNT;
    Cy_ObjectHashArrayObject* pages = m_tab ? m_tab->Pages() : nullptr;
    if (!pages)
        return 0;
    // Both places are read before anything moves, and both must name an existing page; the place
    // just past the end is refused.
    const int from = args[0].Deref().ToInt32();
    const int to = args[1].Deref().ToInt32();
    const int count = pages->GetCount();
    if (from < 0 || from >= count || to < 0 || to >= count) {
        // Script gets -1 along with the range warning, and the list is unchanged.
        result.Set(int32_t(-1));
        return CY_COMPONENT_W_RANGE;
    }
    result.Set(int32_t(0));
    // Moving a page to its own place succeeds without a redraw.
    if (from == to)
        return 0;
    // The page is held and its name copied before the removal, because the list may drop both.
    const Cy_ObjectPtr page(pages->GetObjectAt(from));
    const Cy_XString name(pages->GetKeyAt(from));
    (void)pages->RemoveAt(from);
    // The target is a place in the shortened list. Moving 0 to 2 in A, B, C, D leaves B, C, D and
    // then gives B, C, A, D. Since the target is below the old count, it is at most the end of the
    // shortened list.
    if (!FileAt(*pages, to, name, page.Get())) {
        // Out of memory: the page goes back where it was rather than out
        // of the list.
        (void)FileAt(*pages, from, name, page.Get());
        result.Set(int32_t(-1));
        return 0;
    }
    // Moving 0 to 2 with page 1 current gives 0, because that page slid down. Moving 3 to 1 with
    // page 2 current gives 3, because it slid up. A current page outside the two places keeps its
    // index.
    const int cur = m_tab->GetTabIndex();
    int next = cur;
    if (from == cur)
        next = to;
    else if (from < cur && cur <= to)
        next = cur - 1;
    else if (to <= cur && cur < from)
        next = cur + 1;
    (void)m_tab->SetTabIndexValue(next);
    (void)m_tab->RearrangeButton(1);
    m_tab->Redraw(4);
    return 0;
}

// --- the strip's events --------------------------------------------------------------------

Cy_EventObject* Cy_TabFrame::FrameEvent(Cy_ObjectPtrT<Cy_EventObject>& slot, const char* name)
{
    // The event object is made when script first asks for it. Until then the slot is empty and
    // FireFrameEvent has nothing to fire.
    if (!slot) {
        slot = new Cy_EventObject();
        if (slot)
            slot->SetName(name);
    }
    // Null when the object could not be made.
    return slot.Get();
}

int32_t Cy_TabFrame::get_canchange(Cy_Variant& out)
{
    out.SetObject(FrameEvent(m_canchange, "canchange"), 0);
    return 0;
}

int32_t Cy_TabFrame::get_onchanged(Cy_Variant& out)
{
    out.SetObject(FrameEvent(m_onchanged, "onchanged"), 0);
    return 0;
}

int32_t Cy_TabFrame::get_onextrabuttonclick(Cy_Variant& out)
{
    out.SetObject(FrameEvent(m_onextrabuttonclick, "onextrabuttonclick"), 0);
    return 0;
}

// Passes one of the strip's events on to the script handlers, with the frame as the sender.
int32_t Cy_TabFrame::FireFrameEvent(const Cy_ObjectPtrT<Cy_EventObject>& event, Cy_Object* info, int cancel)
{
    // Without a listener, or while the frame is still being set up, the answer is 1. For canchange
    // that lets the change go on, since Cy_TabBase::ChangeTabIndex stops at 0.
    if (IsInit() || !event || event->GetHandlerCount() == 0 || !info)
        return 1;
    // A handler may close the frame or drop the event, so both are held until the call is over.
    const Cy_ObjectPtrT<Cy_TabFrame> keep(this);
    const Cy_ObjectPtrT<Cy_EventObject> hold(event);
    return hold->FireEvent(this, info, cancel);
}

// Called by the strip before it switches pages; an answer of 0 keeps the old page.
int32_t Cy_TabFrame::canchange(const Cy_Object*, Cy_Object* info)
{
    return FireFrameEvent(m_canchange, info, 1);
}

int32_t Cy_TabFrame::onchanged(const Cy_Object*, Cy_Object* info)
{
    // The strip has already switched when this runs, and it ignores the answer.
    return FireFrameEvent(m_onchanged, info, 1);
}

int32_t Cy_TabFrame::onextrabuttonclick(const Cy_Object*, Cy_Object* info)
{
    return FireFrameEvent(m_onextrabuttonclick, info, 0);
}

// --- the strip's members read through the frame -------------------------------------------

int32_t Cy_TabFrame::get_all(Cy_Variant& out)
{
    // Without a strip the output is left untouched, unlike the two button getters below, which
    // then store null.
    if (m_tab)
        out.SetObject(m_tab->Pages(), 0);
    return 0;
}

int32_t Cy_TabFrame::get_maxbutton(Cy_Variant& out)
{
    // Also null until the strip has made its buttons, which happens with its sub-canvases.
    out.SetObject(m_tab ? m_tab->maxButton.Get() : nullptr, 0);
    return 0;
}

int32_t Cy_TabFrame::get_minbutton(Cy_Variant& out)
{
    out.SetObject(m_tab ? m_tab->minButton.Get() : nullptr, 0);
    return 0;
}

// --- the current page's hooks --------------------------------------------------------------

void Cy_TabFrame::BeginAxBitmapDrawing()
{
    // Goes to the current page alone; with no page it does nothing.
    if (Cy_FormBase* page = GetMainForm())
        page->BeginAxBitmapDrawing();
}

void Cy_TabFrame::EndAxBitmapDrawing()
{
    if (Cy_FormBase* page = GetMainForm())
        page->EndAxBitmapDrawing();
}

void Cy_TabFrame::RecalcWindowedAx()
{
    if (Cy_FormBase* page = GetMainForm())
        page->RecalcWindowedAx();
}

void Cy_TabFrame::AddHandlerAxOnMove(Cy_Object* target)
{
    // Reaches every page and not just the current one, because hidden pages can hold windowed
    // controls too.
    for (int i = 0; i < GetPageCount(); ++i)
        if (Cy_FrameBase* page = GetPage(i))
            page->AddHandlerAxOnMove(target);
}

void Cy_TabFrame::RemoveHandlerAxOnMove(Cy_Object* target)
{
    for (int i = 0; i < GetPageCount(); ++i)
        if (Cy_FrameBase* page = GetPage(i))
            page->RemoveHandlerAxOnMove(target);
}

int32_t Cy_TabFrame::OnLayoutSelectTypeChanged()
{
    // Child frames and pages are kept in two separate lists, so both have to be walked for the
    // change to reach them all.
    if (Cy_FrameBaseArrayObject* frames = GetFrames())
        for (int i = 0; i < frames->GetCount(); ++i)
            if (Cy_FrameBase* frame = AsFrame(frames->GetObjectAt(i)))
                (void)frame->OnLayoutSelectTypeChanged();
    for (int i = 0; i < GetPageCount(); ++i)
        if (Cy_FrameBase* page = GetPage(i))
            (void)page->OnLayoutSelectTypeChanged();
    return 0;
}

Cy_Object* Cy_TabFrame::CreateCoverForm()
{
    return Cy_CoverForm::CreateFor(*this);
}

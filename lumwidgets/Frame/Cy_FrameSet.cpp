// Cy_FrameSet's class object, its tables and properties, its creation from
// the definition with its children, the canvas and own window, removing a
// child, closing, titles and what it forwards to every child.
#include "lumwidgets/Frame/Cy_FrameSet.h"

#include "lumwidgets/Form/Cy_CoverForm.h"

#include "lumbase/object/Cy_EnumTables.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppState.h"
#include "lumcore/PlatformLib/AppServices/Cy_FrameState.h"
#include "lumcore/PlatformLib/AppServices/Cy_PlatformGlobalRef.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumcore/PlatformLib/Style/Cy_EffectTrigger.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumcore/PlatformLib/Component/Cy_StateRows.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"

#include <strings.h>

#include <algorithm>

// Builds a container of frames from a definition element and keeps its record of the active child,
// the maximised child, laid-out rectangles and children still without a place in step as frames
// come and go. Creation has two stages: OnCreate makes the children and adds them to the frame
// list, then OnCreated places those without a position, runs their created step and finishes the
// set itself. A set with its own window gets its canvas first, then the window, and runs OnCreated
// last. Removal goes through ForgetChild before a child is destroyed, so that the set's own fields
// do not keep pointing at it.
CY_IMPLEMENT_WIDGET_CLASS(Cy_FrameSet, Cy_FrameBase, 1, 1)

namespace {

// The keywords of "ctrltaborder".
Cy_EnumInfo g_frameSetCtrlTabOrder(2, "active", 0, 0, "index", 1, 0);
// The keywords of "ctrltabtype".
Cy_EnumInfo g_frameSetCtrlTabType(2, "order", 0, 0, "swap", 1, 0);
// The keywords of "minimizedchildposition".
Cy_EnumInfo g_frameSetMinimizedChildPosition(4, "left", 0, 0, "top", 1, 0, "right", 2, 0, "bottom", 3, 0);

// The child-frame style word a set gives the children it makes: title bar
// and title icon on, no status bar, nested.
constexpr int32_t kChildFrameStyle = 0x1100;
// The catalogue's "cannot be added" code, for an element nested too deep.
constexpr int32_t kErrNotAddable = int32_t(0x80010028u);
constexpr int kPseudoDeactivate = 19;

// The class a child element makes, by its tag in any letter case; null
// for a tag that makes none.
const char* ChildClassOf(const char* tag)
{
    // The table entry is returned, not the tag, so callers get one fixed spelling they can compare
    // with strcmp: the tag "childframe" gives "ChildFrame". The strings are static, so the pointer
    // stays valid.
    static constexpr const char* kClasses[] = {"ChildFrame", "FrameSet", "TileFrameSet",
                                               "HFrameSet",  "VFrameSet", "TabFrame"};
    for (const char* name : kClasses)
        if (tag && strcasecmp(tag, name) == 0)
            return name;
    return nullptr;
}

// The setters built on this return 0 whatever the text was; a text the table does not know is
// meant to end as the fallback and not as an error.
int KeywordOf(const Cy_EnumInfo& table, const Cy_Variant& value, int fallback)
{
    const Cy_XString text = value.ToString();
    return table.ConvToValue(text.GetString(), fallback);
}

// The reverse of KeywordOf; a property has to use the same table in both directions for its text
// to survive a set and a get.
void SetKeyword(const Cy_EnumInfo& table, int value, Cy_Variant& out)
{
    out.Set(table.ConvToName(value));
}

}  // namespace

// The array bounds are repeated in the definitions below, so a new row means raising the count in
// both places.
template <>
struct Cy_ScriptTable<Cy_FrameSet> {
    static const _MAP_OBJPROP_INFO properties[11];
    static const _MAP_OBJMETHOD_INFO methods[3];
    static _MAP_OBJSTATUS_INFO status[2];
    static _MAP_OBJPSEUDO_INFO pseudo[3];
};

// A row that names a keyword table has to name the one its getter and setter convert with, as the
// three g_frameSet tables do here.
constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_FrameSet>::properties[11] = {
    CyFramePropRow<&Cy_Component::get_zorder, &Cy_Component::set_zorder>("zorder"),
    CyFramePropRow<&Cy_FrameBase::get_openstatus, &Cy_FrameBase::set_openstatus>("openstatus", &g_Enum_OpenStatus),
    CyFramePropRow<&Cy_FrameBase::get_minimizewidth, &Cy_FrameBase::set_minimizewidth>("minimizewidth",
                                                                                          &g_Unit_Size),
    CyFramePropRow<&Cy_FrameBase::get_minimizeheight, &Cy_FrameBase::set_minimizeheight>("minimizeheight",
                                                                                            &g_Unit_Size),
    CyFramePropRow<&Cy_FrameSet::get_ctrltaborder, &Cy_FrameSet::set_ctrltaborder>("ctrltaborder",
                                                                                      &g_frameSetCtrlTabOrder),
    CyFramePropRow<&Cy_FrameSet::get_ctrltabtype, &Cy_FrameSet::set_ctrltabtype>("ctrltabtype",
                                                                                    &g_frameSetCtrlTabType),
    CyFramePropRow<&Cy_FrameSet::get_minimizedchildposition, &Cy_FrameSet::set_minimizedchildposition>(
        "minimizedchildposition", &g_frameSetMinimizedChildPosition),
    CyFramePropRow<&Cy_FrameSet::get_separatesize, &Cy_FrameSet::set_separatesize>("separatesize", nullptr,
                                                                                      CyDesignedLook),
    CyFramePropRow<&Cy_FrameSet::get_keepseparatesizewhenswap, &Cy_FrameSet::set_keepseparatesizewhenswap>(
        "keepseparatesizewhenswap"),
    CyFramePropRow<&Cy_FrameSet::get_childmoveeffect, &Cy_FrameSet::set_childmoveeffect>(
        "childmoveeffect", nullptr, CyStyleLook({.editor = "EffectTrigger"})),
    CyFramePropRow<&Cy_FrameSet::get_childopenstatuseffect, &Cy_FrameSet::set_childopenstatuseffect>(
        "childopenstatuseffect", nullptr, CyStyleLook({.editor = "EffectTrigger"})),
};

constexpr _MAP_OBJMETHOD_INFO Cy_ScriptTable<Cy_FrameSet>::methods[3] = {
    CyMethodRow<&Cy_FrameSet::method_getActiveFrame>("getActiveFrame", "getActivateFrame()", 0, 0, 1, 0x0),
    CyMethodRow<&Cy_FrameSet::method_arrange>("arrange", "arrange(strArrangeType)", 0, 0, 1, 0x0),
    CyMethodRow<&Cy_FrameBase::method_getHandle>("getHandle", "getHandle()", 0, 0, 0, 0x0),
};

// Sorted by name in place on first use; the empty row ends each table.
_MAP_OBJSTATUS_INFO Cy_ScriptTable<Cy_FrameSet>::status[2] = {
    cy_status_rows::kMouseOver,
    cy_status_rows::kEnd,
};

_MAP_OBJPSEUDO_INFO Cy_ScriptTable<Cy_FrameSet>::pseudo[3] = {CY_PSEUDO_ROWS_DISABLE_DEACTIVATE};

CY_IMPLEMENT_MEMBER_MAPS(Cy_FrameSet, Cy_FrameBase, Cy_ScriptTable<Cy_FrameSet>::properties,
                         Cy_ScriptTable<Cy_FrameSet>::methods)
CY_IMPLEMENT_STATUS_MAP(Cy_FrameSet, Cy_ScriptTable<Cy_FrameSet>::status)
CY_IMPLEMENT_PSEUDO_MAP(Cy_FrameSet, Cy_ScriptTable<Cy_FrameSet>::pseudo)

// --- construction ------------------------------------------------------------------------

Cy_FrameSet::Cy_FrameSet()
{
    SetShowTitleBarFlag(0);
    SetShowStatusBarFlag(0);
}

Cy_FrameSet::~Cy_FrameSet() = default;

// Without a frame state the answer is 0, so callers need no null check of their own.
int Cy_FrameSet::IsApplicationExiting()
{
    const Cy_FrameState* state = Cy_FrameStateOf(GetPlatformGlobal());
    return state && state->IsApplicationExiting() ? 1 : 0;
}

// A non-zero answer keeps set_minimizedchildposition and MarkMovedAndRelayout from laying out
// again; with no application state the set counts as running.
int Cy_FrameSet::IsDesignMode()
{
    const Cy_AppState* state = Cy_AppStateOf(GetPlatformGlobal());
    return state && state->IsDesignMode() ? 1 : 0;
}

// --- the child list ----------------------------------------------------------------------

std::vector<Cy_FrameBase*> Cy_FrameSet::Children()
{
    // The result is a snapshot in list order, so a change to the frame list does not disturb a
    // loop over it. Its pointers hold no reference, though: a loop whose calls may destroy
    // children copies them into counted pointers first, as Close and CreateChildrenDone do.
    // Entries that are no frames are left out.
    std::vector<Cy_FrameBase*> children;
    Cy_FrameBaseArrayObject* frames = GetFrames();
    for (int i = 0; i < frames->GetCount(); ++i)
        if (Cy_Object* child = frames->GetObjectAt(i); child && child->IsInstanceOf(Cy_FrameBase::_TypeCode()))
            children.push_back(static_cast<Cy_FrameBase*>(child));
    return children;
}

std::vector<Cy_FrameBase*> Cy_FrameSet::VisibleChildren()
{
    std::vector<Cy_FrameBase*> visible;
    for (Cy_FrameBase* child : Children())
        if (child->IsVisible())
            visible.push_back(child);
    return visible;
}

// Null gives -1 like a frame that is not in the list, so a test for ">= 0" checks both at once.
int Cy_FrameSet::IndexOf(const Cy_FrameBase* frame)
{
    return frame ? GetFrames()->IndexOfObject(frame) : -1;
}

// Four times -1 marks a frame with no recorded rectangle; callers have to test for it before they
// use the result as geometry.
Cy_Rect Cy_FrameSet::GetLaidOutRect(const Cy_FrameBase* frame) const
{
    const auto found = m_laidOut.find(frame);
    return found == m_laidOut.end() ? Cy_Rect(-1, -1, -1, -1) : found->second;
}

// Overwrites an earlier entry. The key is the bare address, so the entry has to go when the frame
// does (ForgetChild), or a later frame at the same address would inherit the old rectangle.
void Cy_FrameSet::SetLaidOutRect(const Cy_FrameBase* frame, const Cy_Rect& rect)
{
    m_laidOut[frame] = rect;
}

// Clears the set's own references only: the frame list and the maximised child are left to the
// caller. The caller must hold a reference of its own, because the order list holds counted
// pointers and erasing one may release the last.
void Cy_FrameSet::ForgetChild(const Cy_FrameBase* frame)
{
    if (m_activeChild == frame)
        m_activeChild = nullptr;
    m_laidOut.erase(frame);
    std::erase(m_unplaced, frame);
    std::erase_if(m_orderList, [frame](const Cy_ObjectPtrT<Cy_FrameBase>& held) { return held.Get() == frame; });
}

// Only sets the flags; the caller has to start the layout afterwards, as
// set_minimizedchildposition does.
void Cy_FrameSet::SetAllChildMoved()
{
    for (Cy_FrameBase* child : Children())
        child->SetMoved(1);
}

// --- creation ----------------------------------------------------------------------------

int Cy_FrameSet::NestingDepth()
{
    // Counts the owners above this set: 0 without an owner, 1 when the owner has none itself. The
    // walk stops at kMaxNesting + 1, so even a circular owner chain comes to an end.
    int depth = 0;
    for (Cy_FrameBase* up = GetOwnerFrameField(); up && depth <= kMaxNesting; up = up->GetOwnerFrameField())
        ++depth;
    return depth;
}

int32_t Cy_FrameSet::OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc)
{
    // A refusal by the frame base is the one case that returns -1; a child that cannot be made
    // does not fail the set.
    if (Cy_FrameBase::OnCreate(parent, node, args, argc) != 0)
        return -1;
    // With no definition there are no children to make, but the form part and the argument list
    // are still set up, so an empty set is usable.
    if (!node || node->IsNull()) {
        (void)Cy_FormBase::OnCreate(parent, nullptr, args, argc);
        (void)SetArgumentList();
        return 0;
    }
    // The content of a main frame or a child frame fills its owner.
    Cy_FrameBase* owner = GetOwnerFrameField();
    // A set inside another set is left out, since there the outer set decides the place. The
    // rectangle is moved to the origin: an owner at (100, 50, 900, 650) gives (0, 0, 800, 600).
    if (owner && !owner->IsFrameSet() && owner->GetPositionValue() && position) {
        const Cy_Rect around = owner->GetPositionValue()->GetRect();
        (void)position->SetValueRect(Cy_Rect(0, 0, around.right - around.left, around.bottom - around.top));
    }
    (void)Cy_FormBase::OnCreate(parent, node, args, argc);
    // Has to be known before CreateChildren, which tests it against kMaxNesting.
    m_depth = NestingDepth();
    CreateChildren(*node);
    // When no child became active while they were made, the maximised one is taken, else the last
    // one added; an empty set keeps null.
    if (!m_activeChild) {
        std::vector<Cy_FrameBase*> children = Children();
        m_activeChild = GetMaximizedChild() ? GetMaximizedChild() : (children.empty() ? nullptr : children.back());
    }
    (void)SetArgumentList();
    return 0;
}

void Cy_FrameSet::CreateChildren(Cy_XmlNode& node)
{
    const int count = node.GetChildCount();
    for (int i = 0; i < count; ++i) {
        Cy_XmlNode element(node.GetChild(i));
        // The design tools keep a set's frames in a "Frames" holder: its
        // frames are the set's own, in its place.
        if (element.GetName() && strcasecmp(element.GetName(), "Frames") == 0) {
            // The recursion stays in this set, so m_depth does not grow and a holder costs no
            // nesting level.
            CreateChildren(element);
            continue;
        }
        // Other tags are passed over without an error, so the definition may hold elements that
        // are no frames.
        const char* className = ChildClassOf(element.GetName());
        if (!className)
            continue;
        // A child frame holds a form, not frames: only containers nest.
        if (m_depth + 1 >= kMaxNesting && strcmp(className, "ChildFrame") != 0) {
            // The child would sit at m_depth + 1, which is why that sum is tested. Only this
            // element is given up, and its siblings are still made; a missing id is reported as an
            // empty text.
            OnSystemError(0, kErrNotAddable, kOwnSourceFile, __LINE__,
                          {Cy_FmtArg(GetName()), Cy_FmtArg("OnCreate"), Cy_FmtArg(className),
                           Cy_FmtArg(element.GetAttrStr("id") ? element.GetAttrStr("id") : "")});
            continue;
        }
        // The counted pointer keeps the child alive until AddFrame has it. Null means that its
        // creation failed, and CreateChild has then already destroyed it.
        const Cy_ObjectPtrT<Cy_FrameBase> child = CreateChild(element, className);
        if (!child)
            continue;
        const char* name = child->GetName() ? child->GetName() : "";
        // A second child of one name takes the first one's place.
        Cy_FrameBaseArrayObject* frames = GetFrames();
        if (Cy_Object* former = frames->LookupObject(name); former && former != child) {
            // This reference keeps the former child alive through Destroy, so that its parent can
            // still be cut afterwards. The active and maximised links go first, so that nothing
            // run by the destruction finds the child through them.
            const Cy_ObjectPtr held(former);
            ForgetChild(static_cast<Cy_FrameBase*>(former));
            if (GetMaximizedChild() == former)
                SetMaximizedChild(nullptr);
            former->Destroy();
            former->SetParentObject(nullptr);
        }
        (void)AddFrame(name, child.Get(), -1);
    }
}

Cy_ObjectPtrT<Cy_FrameBase> Cy_FrameSet::CreateChild(Cy_XmlNode& element, const char* className)
{
    // An object that is no frame is refused here, which is what makes the cast below valid.
    Cy_ObjectPtr made(CreateComponentObject(Cy_XString(className)));
    if (!made || !made->IsInstanceOf(Cy_FrameBase::_TypeCode()))
        return {};
    Cy_ObjectPtrT<Cy_FrameBase> child(static_cast<Cy_FrameBase*>(made.Get()));
    // Every child gets the platform global as its first argument. Only a child frame also gets the
    // style word and the zero; for containers argc stays 1 and the other two slots are not passed.
    Cy_Variant args[3];
    args[0].SetObject(Cy_PlatformGlobalCast::AsObject(GetPlatformGlobal()), 0);
    int argc = 1;
    if (strcmp(className, "ChildFrame") == 0) {
        args[1].Set(kChildFrameStyle);
        // The child keeps its own position instead of filling the set.
        args[2].Set(int32_t(0));
        argc = 3;
    }
    // Only a negative result is a failure. The child was given this set as its parent, so it is
    // destroyed and then cut loose before the last reference goes.
    if (child->RunOnCreate(this, &element, args, argc) < 0) {
        child->Destroy();
        child->SetParentObject(nullptr);
        return {};
    }
    return child;
}

int Cy_FrameSet::CascadeStep()
{
    // The set's own "titlebarheight" style value, whether or not it shows a
    // title bar itself.
    Cy_StyleProperty& property = TitleBarHeightProperty();
    // The property's own object counts only if it is a scalar that was really set; one still at
    // its default sends the search on to the style lookup.
    const auto* scalar = dynamic_cast<const Cy_Scalar*>(property.GetObject());
    // Declared outside the branch because scalar may point at the object this value carries, and
    // is read until the return.
    Cy_Variant value;
    if (!scalar || scalar->ChkDefault()) {
        (void)GetStyleValue(property, Cy_XString("titlebarheight"), value, nullptr);
        scalar = dynamic_cast<const Cy_Scalar*>(value.ToObject());
    }
    // 20 is the step when neither source gives a usable height. A height of 0 that was really set
    // is passed on, and the children then lie exactly on top of each other.
    if (!scalar || scalar->ChkDefault() || scalar->GetValue().IsEmptyOrNull())
        return 20;
    return scalar->GetValue().ToInt32();
}

// Gives each child in m_unplaced three fifths of the set's size and shifts it from the one before
// by the cascade step.
void Cy_FrameSet::PlaceDefaultChildren()
{
    const Cy_Rect own = position ? position->GetRect() : Cy_Rect();
    // Worked out once and kept for later calls: a set 600 high gives 600 / 5 * 3 = 360. Without a
    // height it stays 0, so a later call can still work it out.
    if (m_defaultChildHeight == 0)
        m_defaultChildHeight = own.Height() > 0 ? int32_t(own.Height() / 5 * 3) : 0;
    if (m_defaultChildWidth == 0)
        m_defaultChildWidth = own.Width() > 0 ? int32_t(own.Width() / 5 * 3) : 0;
    const int step = CascadeStep();
    // The loop below runs code of the children, so each is held by reference until it ends.
    std::vector<Cy_ObjectPtrT<Cy_FrameBase>> held;
    for (Cy_FrameBase* frame : Children())
        held.emplace_back(frame);
    for (const Cy_ObjectPtrT<Cy_FrameBase>& child : held) {
        // The frame list gives the order of the cascade, m_unplaced only who takes part. A child
        // dropped during the loop was taken out of m_unplaced by ForgetChild and is skipped.
        if (!std::count(m_unplaced.begin(), m_unplaced.end(), child.Get()))
            continue;
        // With the next corner at (40, 40), a step of 20 and a child size of 480 by 360, this
        // child gets (40, 40, 520, 400) and the next one starts at (60, 60).
        const Cy_Rect rect(m_nextDefaultRect.left, m_nextDefaultRect.top,
                           m_nextDefaultRect.left + m_defaultChildWidth, m_nextDefaultRect.top + m_defaultChildHeight);
        (void)child->GetPositionValue()->SetValueRect(rect);
        (void)child->ResetPosition2ByPosition();
        if (!child->IsInit())
            (void)child->MovePosition(rect);
        // The corner is a member, so children placed by a later call go on where this cascade
        // ended.
        m_nextDefaultRect.left += step;
        m_nextDefaultRect.top += step;
    }
    // Each child gets its default place once; a second call finds nothing to do and cannot move a
    // child the user has placed since.
    m_unplaced.clear();
}

void Cy_FrameSet::CreateChildrenDone()
{
    // All children are sorted into placed and unplaced before the first RunOnCreated, which may
    // run code that changes the frame list; the references keep them valid until the end.
    std::vector<Cy_ObjectPtrT<Cy_FrameBase>> held;
    for (Cy_FrameBase* frame : Children())
        held.emplace_back(frame);
    for (const Cy_ObjectPtrT<Cy_FrameBase>& child : held) {
        // The definition may place a child by either of its two positions.
        Cy_Position* place = child->GetPositionValue();
        // Both positions have to be at their default, and a missing position2 counts as such. A
        // child placed by either one keeps its place.
        if (place && place->ChkDefault() && (!child->position2 || child->position2->ChkDefault()))
            m_unplaced.push_back(child.Get());
    }
    // A set made before its owner has a size (the content of a main frame
    // that is sized with its window) places these children when it first
    // has one; a child of no size could not be seen or reached.
    const Cy_Rect own = position ? position->GetRect() : Cy_Rect();
    if (own.Width() > 0 && own.Height() > 0)
        PlaceDefaultChildren();
    for (const Cy_ObjectPtrT<Cy_FrameBase>& child : held) {
        (void)child->RunOnCreated();
        // Comes after the child's created step, so that each child leaves this loop inactive in
        // both status and look.
        child->SetActivateStatus(CY_ACTIVATE_INACTIVE);
        (void)child->ApplyPseudoClass(kPseudoDeactivate);
    }
}

int32_t Cy_FrameSet::OnCreated()
{
    // The created steps of the children may release the last outside reference to this set; this
    // one keeps it valid to the end.
    const Cy_ObjectPtrT<Cy_FrameSet> keep(this);
    CreateChildrenDone();
    for (Cy_StyleProperty* effect : {&m_childmoveeffect, &m_childopenstatuseffect})
        if (auto* trigger = dynamic_cast<Cy_EffectTrigger*>(effect->GetObject())) {
            // Each effect is written out as text and initialised again from it, now that the
            // children are created. A trigger that gives no text is left as it is.
            Cy_XString text;
            (void)trigger->Save(text);
            if (!text.IsEmpty())
                trigger->Init(text);
        }
    (void)ResetAbsoluteStyle();
    const int32_t result = Cy_FrameBase::OnCreated();
    Cy_FrameBase* owner = GetOwnerFrameField();
    // Only a set that is the content of a frame that is no set starts out maximised; one inside
    // another set keeps its open status. The status is written directly, without a call to
    // onmaximize from here.
    if (GetTitlebar() && IsNestedFrame() && owner && !owner->IsFrameSet()) {
        const Cy_Variant style(int32_t(544));
        Cy_Variant ignored;
        (void)GetTitlebar()->CallMethod(Cy_XString("setAbsoluteStyle"), &style, 1, ignored);
        SetCurOpenStatus(CY_OPENSTATUS_MAXIMIZE);
    }
    return result;
}

Cy_Canvas* Cy_FrameSet::CreateComponentCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* third)
{
    // The set's own canvas has to exist first, because the children's canvases are made with it as
    // their parent.
    if (!Cy_FrameBase::CreateComponentCanvas(owner, parentCanvas, third))
        return nullptr;
    for (Cy_FrameBase* child : Children())
        (void)child->CreateComponentCanvas(child, canvas.Get(), this);
    // Has to follow the loop above, which makes the active child's canvas; if that failed, no
    // focused child is set.
    if (m_activeChild && m_activeChild->GetComponentCanvas())
        canvas->SetLastFocusedChild(m_activeChild->GetComponentCanvas());
    return canvas.Get();
}

Cy_Window* Cy_FrameSet::CreateFormWindow(uint32_t style, int x, int y, int width, int height, Cy_Window* parent)
{
    // The canvas may exist already; it is made here only on demand, since the window below has to
    // have one to attach.
    if (!canvas && !CreateComponentCanvas(this, nullptr, nullptr))
        return nullptr;
    Cy_ObjectPtrT<Cy_Window> window(new Cy_Window());
    if (!window)
        return nullptr;
    // The frame knows the window before it is created, so code that runs during the creation can
    // already find it; a failure takes the link back.
    SetFormWindow(window.Get());
    if (window->Create(style, x, y, width, height, parent ? parent->GetWindowHandle() : nullptr) != 1) {
        SetFormWindow(nullptr);
        window->Destroy();
        return nullptr;
    }
    (void)window->AttachCanvas(canvas.Get(), 0);
    // From here on the set owns the window: OnDestroy destroys what this member holds. It also
    // keeps the returned bare pointer valid after the local reference has gone.
    m_ownWindow = window;
    (void)OnCreated();
    // OnCreated has run by now with canvas and window in place, so a caller must not run it a
    // second time.
    return window.Get();
}

void Cy_FrameSet::OnDestroy()
{
    // Keeps the set alive while the window and the frame base are taken down.
    const Cy_ObjectPtrT<Cy_FrameSet> keep(this);
    m_cachedRects.clear();
    m_hasCachedRects = false;
    DropOrderList();
    // The fields that name children are emptied before the frame base is destroyed, so that code
    // run from there does not find a dead child through them.
    m_activeChild = nullptr;
    m_laidOut.clear();
    m_unplaced.clear();
    m_childmoveeffect.Destroy();
    m_childopenstatuseffect.Destroy();
    // The member is cleared before anything is destroyed, so a nested call finds no window and
    // does not destroy it twice. The canvas is detached first, and a set that made no window
    // leaves the form window alone.
    if (const Cy_ObjectPtrT<Cy_Window> window = m_ownWindow) {
        m_ownWindow = nullptr;
        (void)window->DetachCanvas();
        window->Destroy();
        SetFormWindow(nullptr);
    }
    Cy_FrameBase::OnDestroy();
}

// --- properties --------------------------------------------------------------------------

int32_t Cy_FrameSet::get_separatesize(Cy_Variant& out) const
{
    out.Set(m_separateSize.GetText());
    return 0;
}

int32_t Cy_FrameSet::set_separatesize(const Cy_Variant& value)
{
    m_separateSize.SetText(value.ToString());
    // The new text is already stored, so the 1 is no loss of the value: it only tells that no
    // layout was started.
    if (IsInit())
        return 1;
    (void)RecalcLayout(4);
    return 0;
}

int32_t Cy_FrameSet::get_keepseparatesizewhenswap(Cy_Variant& out) const
{
    out.SetBoolean(m_keepseparatesizewhenswap);
    return 0;
}

// Only stored, without a new layout; a value that reads as true is kept as 1.
int32_t Cy_FrameSet::set_keepseparatesizewhenswap(const Cy_Variant& value)
{
    m_keepseparatesizewhenswap = value.ToBoolean() ? 1 : 0;
    return 0;
}

int32_t Cy_FrameSet::get_ctrltaborder(Cy_Variant& out) const
{
    SetKeyword(g_frameSetCtrlTabOrder, m_ctrltaborder, out);
    return 0;
}

int32_t Cy_FrameSet::set_ctrltaborder(const Cy_Variant& value)
{
    // The fallback 0 is "active" in the table.
    m_ctrltaborder = KeywordOf(g_frameSetCtrlTabOrder, value, 0);
    return 0;
}

int32_t Cy_FrameSet::get_ctrltabtype(Cy_Variant& out) const
{
    SetKeyword(g_frameSetCtrlTabType, m_ctrltabtype, out);
    return 0;
}

int32_t Cy_FrameSet::set_ctrltabtype(const Cy_Variant& value)
{
    // The fallback 0 is "order" in the table.
    m_ctrltabtype = KeywordOf(g_frameSetCtrlTabType, value, 0);
    return 0;
}

int32_t Cy_FrameSet::get_minimizedchildposition(Cy_Variant& out) const
{
    SetKeyword(g_frameSetMinimizedChildPosition, m_minimizedchildposition, out);
    return 0;
}

int32_t Cy_FrameSet::set_minimizedchildposition(const Cy_Variant& value)
{
    // The fallback is kBottom and not 0, which would be "left". kTop and kBottom have to agree
    // with the numbers in the keyword table, since MarkMovedAndRelayout compares this field with
    // them.
    m_minimizedchildposition = KeywordOf(g_frameSetMinimizedChildPosition, value, kBottom);
    // The value is kept in any case; a layout is started only if a minimised child exists, as no
    // other child depends on this property directly.
    if (IsInit() || IsDesignMode() || GetMinimizeFrameCount() == 0)
        return 0;
    // A bar that changes sides changes the room left for the others too, so every child is marked
    // and not just the minimised ones.
    SetAllChildMoved();
    (void)RecalcFrameLayout(4);
    return 0;
}

// horizontalBar tells which kind of bar gets thicker or thinner by the change: true for a height,
// false for a width.
void Cy_FrameSet::MarkMovedAndRelayout(bool horizontalBar)
{
    if (IsInit() || IsDesignMode() || GetMinimizeFrameCount() == 0)
        return;
    // A change across the bar moves every child; one along it only the
    // minimised ones.
    const bool barIsRow = m_minimizedchildposition == kTop || m_minimizedchildposition == kBottom;
    // With the bar at the bottom barIsRow is true: a new height (true) marks all children, a new
    // width (false) only the visible minimised ones. With the bar at the left it is the other way
    // round.
    for (Cy_FrameBase* child : Children()) {
        if (barIsRow == horizontalBar)
            child->SetMoved(1);
        else if (child->IsVisible() && child->GetCurOpenStatus() == CY_OPENSTATUS_MINIMIZE)
            child->SetMoved(1);
    }
    (void)RecalcFrameLayout(4);
}

int32_t Cy_FrameSet::set_minimizewidth(const Cy_Variant& value)
{
    // The base stores the value first, as the layout has to work with the new one. Its result is
    // handed back, but does not decide whether the layout runs.
    const int32_t result = Cy_FrameBase::set_minimizewidth(value);
    MarkMovedAndRelayout(false);
    return result;
}

int32_t Cy_FrameSet::set_minimizeheight(const Cy_Variant& value)
{
    const int32_t result = Cy_FrameBase::set_minimizeheight(value);
    // The height is the thickness of a bar that runs along the top or bottom, hence true; the
    // width setter passes false for a bar at a side.
    MarkMovedAndRelayout(true);
    return result;
}

// --- the children's effects --------------------------------------------------------------

int32_t Cy_FrameSet::GetEffect(Cy_StyleProperty& property, Cy_Variant& out)
{
    // Reading makes the trigger if there is none, so a script can set up the returned object
    // directly. After a read the property is therefore no longer null.
    if (property.IsNull())
        (void)property.InitNewObject(this, new Cy_EffectTrigger(this));
    out.SetObject(property.GetObject(), 0);
    return 0;
}

int32_t Cy_FrameSet::SetEffect(Cy_StyleProperty& property, const Cy_Variant& value)
{
    // Null removes the trigger altogether; the next read through GetEffect makes a new one.
    if (value.IsNull()) {
        property.Destroy();
        return 0;
    }
    if (property.IsNull())
        (void)property.InitNewObject(this, new Cy_EffectTrigger(this));
    // An object initialises the existing trigger and does not replace it, so a trigger handed out
    // earlier stays the one in use. Other values, such as text, go through SetValue.
    if (Cy_Object* object = value.Deref().ToObject()) {
        if (auto* trigger = dynamic_cast<Cy_EffectTrigger*>(property.GetObject()))
            trigger->Init(Cy_ObjectPtr(object));
        return 0;
    }
    return property.SetValue(value);
}

// Gives the effect that the style lookup finds, where the script getters give the property's own
// object. The result is a counted pointer because the local value that carried the object ends
// with the call; it is null if the value is no effect trigger, and none is made here.
Cy_EffectTriggerPtr Cy_FrameSet::StyleEffect(Cy_StyleProperty& property, const char* name)
{
    Cy_Variant value;
    (void)GetStyleValue(property, Cy_XString(name), value, nullptr);
    return Cy_EffectTriggerPtr(dynamic_cast<Cy_EffectTrigger*>(value.ToObject()));
}

int32_t Cy_FrameSet::get_childmoveeffect(Cy_Variant& out)
{
    return GetEffect(m_childmoveeffect, out);
}

int32_t Cy_FrameSet::set_childmoveeffect(const Cy_Variant& value)
{
    return SetEffect(m_childmoveeffect, value);
}

int32_t Cy_FrameSet::get_childopenstatuseffect(Cy_Variant& out)
{
    return GetEffect(m_childopenstatuseffect, out);
}

int32_t Cy_FrameSet::set_childopenstatuseffect(const Cy_Variant& value)
{
    return SetEffect(m_childopenstatuseffect, value);
}

Cy_EffectTriggerPtr Cy_FrameSet::GetChildMoveEffect()
{
    return StyleEffect(m_childmoveeffect, "childmoveeffect");
}

Cy_EffectTriggerPtr Cy_FrameSet::GetChildOpenStatusEffect()
{
    return StyleEffect(m_childopenstatuseffect, "childopenstatuseffect");
}

// --- script methods ----------------------------------------------------------------------

int32_t Cy_FrameSet::method_getActiveFrame(const Cy_Variant*, int, Cy_Variant& result)
{
    // No active frame gives null as the result, not an error.
    if (Cy_FrameBase* active = GetActiveFrame())
        result.SetObject(active, 0);
    else
        result.SetNULL();
    return 0;
}

// --- open status of the set itself -------------------------------------------------------

int32_t Cy_FrameSet::onminimize(const Cy_Object* object, Cy_EventInfo* info)
{
    // A 1 from the base stops the change: the status stays as it was and no change is announced.
    if (Cy_FrameBase::onminimize(object, info) == 1)
        return 0;
    // Written before the announcement, so that whoever handles it already reads the new status.
    SetCurOpenStatus(CY_OPENSTATUS_MINIMIZE);
    (void)onchange_openstatus(info);
    return 0;
}

int32_t Cy_FrameSet::onmaximize(const Cy_Object* object, Cy_EventInfo* info)
{
    if (Cy_FrameBase::onmaximize(object, info) == 1)
        return 0;
    // The announcement below carries no event info, unlike the ones for minimising and restoring;
    // OnChildOpenStatusChanged covers a child that maximises in this way.
    SetCurOpenStatus(CY_OPENSTATUS_MAXIMIZE);
    (void)onchange_openstatus(nullptr);
    return 0;
}

int32_t Cy_FrameSet::onrestore(const Cy_Object* object, Cy_EventInfo* info)
{
    if (Cy_FrameBase::onrestore(object, info) == 1)
        return 0;
    SetCurOpenStatus(CY_OPENSTATUS_RESTORED);
    (void)onchange_openstatus(info);
    return 0;
}

int32_t Cy_FrameSet::onclose(const Cy_Object*, Cy_EventInfo*)
{
    // All frames inside are asked before the first one is closed, so a refusal leaves the whole
    // set open.
    if (!CanClose(this))
        return 0;
    (void)Close(this);
    // Has to stay the last step: an owning set destroys the frame in its DeleteFrame, so nothing
    // of this object may be used afterwards.
    return Cy_FrameBase::CallDeleteFrame(GetOwnerFrameField(), this);
}

void Cy_FrameSet::OnChildOpenStatusChanged(Cy_FrameBase* child)
{
    if (!child)
        return;
    // The open-status change of the frame base names the maximised child
    // only through an event info that carries it; a child that maximises
    // without one is taken as the set's maximised child here, and the one
    // it replaces comes back.
    if (child->GetCurOpenStatus() == CY_OPENSTATUS_MAXIMIZE && IndexOf(child) >= 0) {
        // At most one child stays maximised: if A is maximised and B follows, A goes back to
        // restored and B is recorded. A closed former child is left closed, since restoring it
        // would open it again.
        Cy_FrameBase* former = GetMaximizedChild();
        if (former && former != child && former->GetCurOpenStatus() != CY_OPENSTATUS_CLOSED) {
            former->SetOpenStatusChanged(1);
            former->SetCurOpenStatus(CY_OPENSTATUS_RESTORED);
        }
        SetMaximizedChild(child);
    }
    // The flag is set for every status, not only for a maximised child.
    child->SetOpenStatusChanged(1);
}

// --- removing and closing ----------------------------------------------------------------

int32_t Cy_FrameSet::DeleteFrame(const Cy_FrameBase* target)
{
    // Returns 0 in every case, also when there was nothing to remove. The successor is chosen
    // while the frame is still in the lists; activating it and the new layout wait until the frame
    // is gone.
    std::vector<Cy_FrameBase*> children = Children();
    if (!target || children.empty())
        return 0;
    // The destruction below may release both the set and the frame, and both are still used after
    // it.
    const Cy_ObjectPtrT<Cy_FrameSet> keep(this);
    const Cy_ObjectPtrT<Cy_FrameBase> frame(const_cast<Cy_FrameBase*>(target));
    frame->RemoveHandlerAxOnMove(this);
    if (IndexOf(frame.Get()) < 0)
        return 0;
    // The frame to activate afterwards: the next one down when the frame is
    // on top, else the top-most one.
    Cy_FrameBase* next = GetTopOrderFrame(1);
    if (next == frame.Get())
        next = GetNextOrderFrame(frame.Get(), 1);
    // Remembered here because the link is cleared before the frame is destroyed, while the state
    // passes on to the successor only at the end.
    const bool wasMaximized = GetMaximizedChild() == frame.Get();
    ForgetChild(frame.Get());
    if (wasMaximized)
        SetMaximizedChild(nullptr);
    // The frame is still in the frame list while it is destroyed; the local reference keeps its
    // pointer valid for the removal that follows.
    frame->Destroy();
    frame->SetParentObject(nullptr);
    (void)RemoveFrameFromList(frame.Get());
    // The destruction may have taken the successor out of the set as well; it is then dropped and
    // no frame is activated.
    if (next && IndexOf(next) < 0)
        next = nullptr;
    // If the removed frame was maximised, the successor becomes so in its place, before it is
    // activated and before the layout.
    if (wasMaximized && next)
        (void)next->onmaximize(next, nullptr);
    if (next)
        (void)SetActivate(next);
    (void)RecalcLayout(4);
    Redraw(4);
    return 0;
}

int Cy_FrameSet::CanClose(Cy_Object* object)
{
    // Stops at the first child that refuses; the children after it and the set itself are then not
    // asked.
    for (Cy_FrameBase* child : Children())
        if (child->CanClose(object) == 0)
            return 0;
    return Cy_FrameBase::CanClose(object) ? 1 : 0;
}

int32_t Cy_FrameSet::Close(Cy_Object* object)
{
    // All children are held before the first one closes, because closing one may remove others
    // from the list. The children close before the set, and only the set's own result is returned.
    std::vector<Cy_ObjectPtrT<Cy_FrameBase>> held;
    for (Cy_FrameBase* child : Children())
        held.emplace_back(child);
    for (const auto& child : held)
        (void)child->Close(object);
    return Cy_FrameBase::Close(object);
}

void Cy_FrameSet::FireCloseEvent2()
{
    // The same order as in Close: the children's events come first, the set's own last.
    std::vector<Cy_ObjectPtrT<Cy_FrameBase>> held;
    for (Cy_FrameBase* child : Children())
        held.emplace_back(child);
    for (const auto& child : held)
        child->FireCloseEvent2();
    Cy_FrameBase::FireCloseEvent2();
}

// --- titles, main form and bars ----------------------------------------------------------

namespace {

// "own - child", either alone when the other is empty.
void JoinTitle(Cy_XString& out, const Cy_XString& own, Cy_FrameBase* active, int withActive, bool status)
{
    // The child is asked with its own active part (the 1), so nested sets form a chain: "Main"
    // around "Orders" around "Edit" gives "Main - Orders - Edit". With withActive 0 only the set's
    // own text is given.
    out = own;
    if (!withActive || !active)
        return;
    Cy_XString child;
    if (status)
        (void)active->GetStatusText(child, 1);
    else
        (void)active->GetTitleText(child, 1);
    if (child.IsEmpty())
        return;
    if (!out.IsEmpty())
        out += " - ";
    out += child;
}

}  // namespace

int32_t Cy_FrameSet::GetTitleText(Cy_XString& out, int withActive)
{
    Cy_Variant own;
    (void)get_titletext(own);
    JoinTitle(out, own.ToString(), GetActiveFrame(), withActive, false);
    return 0;
}

int32_t Cy_FrameSet::GetStatusText(Cy_XString& out, int withActive)
{
    Cy_Variant own;
    (void)get_statustext(own);
    JoinTitle(out, own.ToString(), GetActiveFrame(), withActive, true);
    return 0;
}

void Cy_FrameSet::ApplyTitleText()
{
    // The owner's title may contain this set's, so a change has to climb to the outermost frame.
    // The test against this keeps a set that is its own owner from calling itself without end.
    if (Cy_FrameBase* owner = GetOwnerFrameField(); owner && owner != this)
        owner->ApplyTitleText();
    Cy_FrameBase::ApplyTitleText();
}

void Cy_FrameSet::ApplyStatusText()
{
    // Climbs the owners as ApplyTitleText does, since an owner's status text may contain this one.
    if (Cy_FrameBase* owner = GetOwnerFrameField(); owner && owner != this)
        owner->ApplyStatusText();
    Cy_FrameBase::ApplyStatusText();
}

// The form is not kept; the call only makes the set lay out its children again.
int32_t Cy_FrameSet::SetMainForm(Cy_FormBase*)
{
    (void)RecalcLayout(4);
    return 0;
}

int32_t Cy_FrameSet::SetVisibleSubForm(int show)
{
    if (Cy_FormBase* bar = GetTitlebar()) {
        Cy_Variant visible;
        visible.SetBoolean(show != 1 || GetShowTitleBar() ? 1 : 0);
        (void)bar->set_visible(visible);
    }
    return 0;
}

// --- forwarded to every child ------------------------------------------------------------

void Cy_FrameSet::BeginAxBitmapDrawing()
{
    // A nested set passes the call on in turn, so it reaches the frames at every level.
    for (Cy_FrameBase* child : Children())
        child->BeginAxBitmapDrawing();
}

void Cy_FrameSet::EndAxBitmapDrawing()
{
    // The list is read afresh, so a child added since BeginAxBitmapDrawing gets this call without
    // the one before it.
    for (Cy_FrameBase* child : Children())
        child->EndAxBitmapDrawing();
}

void Cy_FrameSet::RecalcWindowedAx()
{
    for (Cy_FrameBase* child : Children())
        child->RecalcWindowedAx();
}

void Cy_FrameSet::AddHandlerAxOnMove(Cy_Object* target)
{
    // Reaches only the children present now; one added later has to be given the handler
    // separately.
    for (Cy_FrameBase* child : Children())
        child->AddHandlerAxOnMove(target);
}

void Cy_FrameSet::RemoveHandlerAxOnMove(Cy_Object* target)
{
    // Covers the current children only, which is why DeleteFrame takes the set's handler off a
    // frame before that frame leaves.
    for (Cy_FrameBase* child : Children())
        child->RemoveHandlerAxOnMove(target);
}

Cy_Object* Cy_FrameSet::CreateCoverForm()
{
    return Cy_CoverForm::CreateFor(*this);
}

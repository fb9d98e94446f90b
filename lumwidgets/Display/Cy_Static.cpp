// The label's class, its script surface as rows, the lifecycle that makes
// and binds its text context, the text, decoration, word-wrap and
// line-spacing accessors, and the occasions on which the text is laid out
// again. Input and the state machines are in Cy_StaticInput.cpp, painting
// in Cy_StaticPaint.cpp.
//
// The text is laid out again (never while the label is being created):
//   1. when "wordwrap" takes another mode;
//   2. when the font changes ("font" through AmbientPropertyChange, from
//      set_font or from a parent whose inherited font changed);
//   3. when a move gives the label another width than its canvas has;
//   4. when a paint finds the text rectangle of another width than the one
//      the lines were laid out in (a padding changed, or the canvas came
//      after the binding).
#include "lumwidgets/Display/Cy_Static.h"

#include "lumwidgets/Common/Cy_WidgetStyleRows.h"
#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Style/Cy_ComponentKeywords.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"
#include "lumcore/PlatformLib/Component/Cy_StateRows.h"
#include "lumcore/PlatformLib/Accessibility/Cy_AccessibleRole.h"

#include <cstring>
#include <type_traits>

CY_IMPLEMENT_WIDGET_CLASS(Cy_Static, Cy_Component, 0, 1)

namespace {

using cy_widget_style_rows::EventRow;

enum : int32_t {
    kCategoryState = 1,
    kCategoryText = 2,
    kCategoryStyle = 5,
    kCategoryBehaviour = 8,
};
constexpr uint32_t kStyleRow = 0x8;
constexpr uint32_t kHiddenRow = 0x80;

// The label's rows read its native getters through its ScriptGet.
using Rows = cy_widget_style_rows::OwnerRows<Cy_Static>;

}  // namespace

template <>
struct Cy_ScriptTable<Cy_Static> {
    static const _MAP_OBJPROP_INFO properties[16];
    static _MAP_OBJSTATUS_INFO status[3];
    static _MAP_OBJPSEUDO_INFO pseudo[3];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_Static>::properties[16] = {
    Rows::Row<&Cy_Component::get_dropformat, &Cy_Component::set_dropformat>(
        "dropformat", kHiddenRow, 21, "Enum", "", kCategoryState, "DropFormat Property", 0, &g_Enum_DropFormatType),
    Rows::Row<&Cy_Component::get_taborder, &Cy_Component::set_taborder>("taborder", 0, 0, "", "-9999", kCategoryState,
                                                                        "Tab Order Property", 0),
    Rows::Row<&Cy_Component::get_expr, &Cy_Component::set_expr>("expr", 0, 1, "Expr", "", kCategoryText,
                                                                "Expr Property", 1),
    Rows::Row<&Cy_Static::get_text, &Cy_Static::set_text>("text", 0, 28, "", "", kCategoryText, "Text Property", 1),
    Rows::Row<&Cy_Component::get_displaytext>("displaytext", 0x60, 28, "", "", kCategoryText, "DisplayText Property",
                                              1),
    Rows::Row<&Cy_Static::get_usedecorate, &Cy_Static::set_usedecorate>("usedecorate", 0, 2, "", "false",
                                                                        kCategoryBehaviour, "Decorate Property", 1),
    Rows::Row<&Cy_Static::get_wordwrap, &Cy_Static::set_wordwrap>(
        "wordwrap", 0x2000, 21, "Enum", "none", kCategoryText, "WordWrap Property", 1, &g_Enum_WordWrapType),
    Rows::Row<&Cy_Static::get_linespace, &Cy_Static::set_linespace>("linespace", kStyleRow, 0, "Scalar", "0",
                                                                    kCategoryStyle, "LineSpace Property", 1),
    Rows::Row<&Cy_Component::get_focusborder, &Cy_Component::set_focusborder>(
        "focusborder", kStyleRow | kHiddenRow, 100, "LineType", "", kCategoryStyle, "FocusBorder Property", 0),
    Rows::Row<&Cy_Component::get_bindgestureset, &Cy_Component::set_bindgestureset>(
        "bindgestureset", kStyleRow | kHiddenRow, 116, "", "", kCategoryBehaviour, "bindgestureset Property", 0),
    EventRow<&Cy_Component::onclick, "onclick">("onclick( obj:Object, e:lumetra.ClickEventInfo )"),
    // The drag rows keep the event flag beside their own: without it a
    // script could not attach a handler to them by name.
    EventRow<&Cy_Component::ondrag, "ondrag">("ondrag( obj:Object, e:lumetra.DragEventInfo )", 1, kHiddenRow),
    EventRow<&Cy_Component::ondragenter, "ondragenter">("ondragenter( obj:Object, e:lumetra.DragEventInfo )", 1,
                                                        kHiddenRow),
    EventRow<&Cy_Component::ondragmove, "ondragmove">("ondragmove( obj:Object, e:lumetra.DragEventInfo )", 1,
                                                      kHiddenRow),
    EventRow<&Cy_Component::ondragleave, "ondragleave">("ondragleave( obj:Object, e:lumetra.DragEventInfo )", 1,
                                                        kHiddenRow),
    EventRow<&Cy_Component::ondrop, "ondrop">("ondrop( obj:Object, e:lumetra.DragEventInfo )", 0, kHiddenRow),
};

// Sorted by name in place on first use; the empty row is the normal state.
_MAP_OBJSTATUS_INFO Cy_ScriptTable<Cy_Static>::status[3] = {CY_STATUS_ROWS_MOUSE_DISABLE};

_MAP_OBJPSEUDO_INFO Cy_ScriptTable<Cy_Static>::pseudo[3] = {CY_PSEUDO_ROWS_MOUSE_DISABLE};

CY_IMPLEMENT_MEMBER_MAPS(Cy_Static, Cy_Component, Cy_ScriptTable<Cy_Static>::properties, {})
CY_IMPLEMENT_STATUS_MAP(Cy_Static, Cy_ScriptTable<Cy_Static>::status)
CY_IMPLEMENT_PSEUDO_MAP(Cy_Static, Cy_ScriptTable<Cy_Static>::pseudo)

// --- construction and lifecycle ------------------------------------------------------------

Cy_Static::Cy_Static() = default;

Cy_Static::~Cy_Static()
{
    DestroyComponentCanvas(this);
    OnDestroy();
    SetParentObject(nullptr);
    m_lineSpace.Destroy();
    pushStatus = previousPushStatus = 0;
    hoverStatus = previousHoverStatus = 0;
    auxStatus = previousAuxStatus = 0;
}

int32_t Cy_Static::OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc)
{
    if (!m_textContext)
        m_textContext = new Cy_TextCompCtx;
    return Cy_Component::OnCreate(parent, node, args, argc);
}

int32_t Cy_Static::OnCreated()
{
    const int32_t result = Cy_Component::OnCreated();
    if (m_textContext)
        (void)m_textContext->SetCompProp(this, 1);
    return result;
}

void Cy_Static::OnDestroy()
{
    // The context reads the label while it lives: it goes first.
    if (m_textContext) {
        (void)m_textContext->SetCompProp(nullptr, 0);
        m_textContext.Release();
    }
    m_lineSpace.Destroy();
    Cy_Component::OnDestroy();
}

int32_t Cy_Static::OnCreateCanvas(Cy_Object* canvas, Cy_Object* parent)
{
    (void)Cy_Component::OnCreateCanvas(canvas, parent);
    return 0;
}

int32_t Cy_Static::OnDestroyCanvas(Cy_Object* canvas)
{
    (void)Cy_Component::OnDestroyCanvas(canvas);
    return 0;
}

Cy_Canvas* Cy_Static::CreateComponentCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* form)
{
    SetBaseFormObject(form);
    Cy_Canvas* container = parentCanvas ? parentCanvas->ContainerCanvas() : nullptr;
    // The component's flags less the tab stop: Tab never stops on a label.
    const int flags = GetCanvasCreateFlag() & ~CY_CANVASFLAG_TABSTOP;
    Cy_Object* madeFor = owner == this ? nullptr : owner;
    if (CreateCanvas(owner, container, madeFor, GetRect(), 0, flags) != 0)
        return nullptr;
    return canvas.Get();
}

// --- the text context ---------------------------------------------------------------------------

Cy_StyleProperty* Cy_Static::GetTextStyleHolder(const char* name)
{
    return name && std::strcmp(name, "linespace") == 0 && m_lineSpace.IsNotNull() ? &m_lineSpace : nullptr;
}

void Cy_Static::RebuildText()
{
    if (!IsInit() && m_textContext)
        m_textContext->RebuildLineInfo();
}

int32_t Cy_Static::AmbientPropertyChange(const Cy_XString& name, const Cy_Variant&)
{
    if (name == "font")
        RebuildText();
    return 0;
}

int32_t Cy_Static::OnMovePosition(const Cy_Rect& rect)
{
    // The canvas's width before and after: a margin keeps the canvas
    // narrower than the rectangle, so the rectangle itself tells nothing.
    const int64_t before = canvas ? GetCanvasRect().Width() : 0;
    const int32_t result = Cy_Component::OnMovePosition(rect);
    if (canvas && GetCanvasRect().Width() != before)
        RebuildText();
    return result;
}

// --- text, decoration and word wrap ---------------------------------------------------------------

int32_t Cy_Static::get_text(Cy_Variant& out)
{
    out.Set(text);
    return 0;
}

int32_t Cy_Static::set_text(const Cy_Variant& value)
{
    text = value.Deref().ToString();
    if (!IsInit() && m_textContext)
        m_textContext->SetString(text, IsUseDecorate());
    Redraw(4);
    return 0;
}

int32_t Cy_Static::get_usedecorate(Cy_Variant& out)
{
    out.SetBoolean(m_useDecorate);
    return 0;
}

int32_t Cy_Static::set_usedecorate(const Cy_Variant& value)
{
    m_useDecorate = value.Deref().ToBoolean() == 1 ? 1 : 0;
    if (!IsInit()) {
        if (m_textContext)
            (void)m_textContext->ChangeUseDecorate();
        Redraw(4);
    }
    return 0;
}

int32_t Cy_Static::get_wordwrap(Cy_Variant& out)
{
    out.Set(Cy_XString(g_Enum_WordWrapType.ConvToName(m_wordWrap)));
    return 0;
}

int32_t Cy_Static::set_wordwrap(const Cy_Variant& value)
{
    const int32_t previous = m_wordWrap;
    m_wordWrap = g_Enum_WordWrapType.ConvToValue(value.Deref().ToString().GetString(), 16);
    if (!IsInit() && m_wordWrap != previous) {
        RebuildText();
        Redraw(4);
    }
    return 0;
}

// --- style accessors -----------------------------------------------------------------------------

int32_t Cy_Static::get_linespace(Cy_Variant& out)
{
    if (m_lineSpace.IsNull())
        (void)m_lineSpace.InitNewObject(this, new Cy_Scalar(this));
    out.SetObject(m_lineSpace.GetObject(), 0);
    return 0;
}

int32_t Cy_Static::set_linespace(const Cy_Variant& value)
{
    if (value.IsNull()) {
        m_lineSpace.Destroy();
    } else {
        if (m_lineSpace.IsNull())
            (void)m_lineSpace.InitNewObject(this, new Cy_Scalar(this));
        (void)m_lineSpace.SetValue(value);
    }
    if (!IsInit())
        Redraw(1);
    return 0;
}

int32_t Cy_Static::get_font(Cy_Variant& out)
{
    return Cy_Component::get_font(out);
}

int32_t Cy_Static::set_font(const Cy_Variant& value)
{
    // The component's setter tells this label's AmbientPropertyChange of
    // the new font, which lays the text out again.
    (void)Cy_Component::set_font(value);
    if (statusFlags & CY_COMPONENT_CREATED)
        (void)RecalcLayout(4);
    return 0;
}

// --- accessibility and helpers ------------------------------------------------------------------

int Cy_Static::GetAccessibleRole(int)
{
    return kRoleStaticText;
}

int32_t Cy_Static::OnAuxStateChange(void*)
{
    return 0;
}

void Cy_Static::Change(int16_t& current, int16_t& previous, int value)
{
    previous = current;
    current = static_cast<int16_t>(value);
}

int Cy_Static::IsDisabled() const
{
    return canvas ? !IsEnabled() : enable == 0;
}

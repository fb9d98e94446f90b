// The natives behind a frame's script properties: the bars and their
// heights, the texts, the frame's own style values (icon, background,
// effects, zoom combo, minimised size), the keyword values and the
// position setters that an arranging owner frame overrules.
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"

#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_Boolean.h"
#include "lumcore/PlatformLib/Style/Cy_EffectTrigger.h"
#include "lumcore/PlatformLib/Style/Cy_Picture.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/value/Cy_Variant.h"

#include <string>

const Cy_StyleEnumInfo g_Enum_OpenStatus{{"normal", 90, 0}, {"minimize", 91, 0}, {"maximize", 92, 0}};
const Cy_StyleEnumInfo g_Enum_DragMoveType{{"all", 0, 0}, {"normal", 1, 0}, {"none", 2, 0}};

// --- style values -----------------------------------------------------------------------

namespace {

// A new value of a frame style property, owned by the frame.
Cy_PropertyValue_Interface* MakeFrameStyleValue(Cy_VisualObject* owner, const char* kind)
{
    const std::string name(kind);
    if (name == "Scalar")
        return new Cy_Scalar(owner);
    if (name == "Boolean")
        return new Cy_Boolean(owner);
    if (name == "Picture")
        return new Cy_Picture(owner);
    if (name == "BackGround")
        return new Cy_BackGround(owner);
    return new Cy_EffectTrigger(owner);
}

}  // namespace

int32_t Cy_FrameBase::SetStyleValueObject(Cy_StyleProperty& property, const Cy_Variant& value, const char* className)
{
    if (value.IsNull()) {
        property.Destroy();
        return 0;
    }
    if (property.IsNull())
        (void)property.InitNewObject(this, MakeFrameStyleValue(this, className));
    (void)property.SetValue(value);
    return 0;
}

int32_t Cy_FrameBase::GetStyleValueObject(Cy_StyleProperty& property, const char*, const char* className,
                                          Cy_Variant& out)
{
    if (property.IsNull())
        (void)property.InitNewObject(this, MakeFrameStyleValue(this, className));
    out.SetObject(property.GetObject(), 0);
    return 0;
}

int32_t Cy_FrameBase::SetEffectValue(Cy_StyleProperty& property, const Cy_Variant& value)
{
    if (Cy_Object* object = value.Deref().ToObject()) {
        if (property.IsNull())
            (void)property.InitNewObject(this, MakeFrameStyleValue(this, "EffectTrigger"));
        if (auto* trigger = dynamic_cast<Cy_EffectTrigger*>(property.GetObject()))
            trigger->Init(Cy_ObjectPtr(object));
        return 0;
    }
    return SetStyleValueObject(property, value, "EffectTrigger");
}

int32_t Cy_FrameBase::get_titlebarheight(Cy_Variant& out)
{
    return GetStyleValueObject(m_titlebarheight, "titlebarheight", "Scalar", out);
}

int32_t Cy_FrameBase::get_statusbarheight(Cy_Variant& out)
{
    return GetStyleValueObject(m_statusbarheight, "statusbarheight", "Scalar", out);
}

int32_t Cy_FrameBase::set_titlebarheight(const Cy_Variant& value)
{
    if (value.IsEmpty())
        m_titlebarheight.Destroy();
    else
        (void)SetStyleValueObject(m_titlebarheight, value, "Scalar");
    if (IsInit() || m_showtitlebar != 1)
        return 0;
    if (m_titlebar && m_titlebar->GetPositionValue()) {
        Cy_Rect rect = m_titlebar->GetPositionValue()->GetRect();
        rect.bottom = rect.top + GetTitleBarHeight();
        MoveBar(m_titlebar.Get(), rect);
    }
    (void)RecalcLayout(4);
    return 0;
}

int32_t Cy_FrameBase::set_statusbarheight(const Cy_Variant& value)
{
    if (value.IsEmpty())
        m_statusbarheight.Destroy();
    else
        (void)SetStyleValueObject(m_statusbarheight, value, "Scalar");
    if (IsInit() || m_showstatusbar != 1)
        return 0;
    if (m_statusbar && m_statusbar->GetPositionValue()) {
        Cy_Rect rect = m_statusbar->GetPositionValue()->GetRect();
        rect.bottom = rect.top + GetStatusBarHeight();
        MoveBar(m_statusbar.Get(), rect);
    }
    (void)RecalcLayout(4);
    return 0;
}

int32_t Cy_FrameBase::get_openstatuseffect(Cy_Variant& out)
{
    return GetStyleValueObject(m_openstatuseffect, "openstatuseffect", "EffectTrigger", out);
}

int32_t Cy_FrameBase::set_openstatuseffect(const Cy_Variant& value)
{
    return SetEffectValue(m_openstatuseffect, value);
}

int32_t Cy_FrameBase::get_moveeffect(Cy_Variant& out)
{
    return GetStyleValueObject(m_moveeffect, "moveeffect", "EffectTrigger", out);
}

int32_t Cy_FrameBase::set_moveeffect(const Cy_Variant& value)
{
    return SetEffectValue(m_moveeffect, value);
}

int32_t Cy_FrameBase::get_icon(Cy_Variant& out)
{
    return GetStyleValueObject(m_icon, "icon", "Picture", out);
}

int32_t Cy_FrameBase::set_icon(const Cy_Variant& value)
{
    if (IsInit()) {
        m_pendingIcon = std::make_unique<Cy_XString>(value.ToString());
        return 0;
    }
    (void)SetStyleValueObject(m_icon, value, "Picture");
    if (m_titlebar)
        m_titlebar->Redraw(4);
    return 0;
}

int32_t Cy_FrameBase::get_background(Cy_Variant& out)
{
    return GetStyleValueObject(m_background, "background", "BackGround", out);
}

int32_t Cy_FrameBase::set_background(const Cy_Variant& value)
{
    if (IsInit()) {
        m_pendingBackground = std::make_unique<Cy_XString>(value.ToString());
        return 0;
    }
    (void)SetStyleValueObject(m_background, value, "BackGround");
    (void)AmbientPropertyChange(Cy_XString("background"), value);
    Redraw(4);
    return 0;
}

int32_t Cy_FrameBase::get_showzoomcombo(Cy_Variant& out)
{
    return GetStyleValueObject(m_showzoomcombo, "showzoomcombo", "Boolean", out);
}

int32_t Cy_FrameBase::set_showzoomcombo(const Cy_Variant& value)
{
    (void)SetStyleValueObject(m_showzoomcombo, value, "Boolean");
    if (!IsInit() && m_statusbar) {
        Cy_Variant result;
        (void)m_statusbar->CallMethod(Cy_XString("refreshZoomCombo"), nullptr, 0, result);
        (void)m_statusbar->RecalcLayout(4);
    }
    return 0;
}

int32_t Cy_FrameBase::get_minimizewidth(Cy_Variant& out)
{
    return GetStyleValueObject(m_minimizewidth, "minimizewidth", "Scalar", out);
}

int32_t Cy_FrameBase::set_minimizewidth(const Cy_Variant& value)
{
    return SetStyleValueObject(m_minimizewidth, value, "Scalar");
}

int32_t Cy_FrameBase::get_minimizeheight(Cy_Variant& out)
{
    return GetStyleValueObject(m_minimizeheight, "minimizeheight", "Scalar", out);
}

int32_t Cy_FrameBase::set_minimizeheight(const Cy_Variant& value)
{
    return SetStyleValueObject(m_minimizeheight, value, "Scalar");
}

// --- the bars and their switches --------------------------------------------------------

int32_t Cy_FrameBase::get_frames(Cy_Variant& out)
{
    out.SetObject(GetFrames(), 0);
    return 0;
}

int32_t Cy_FrameBase::get_parent(Cy_Variant& out)
{
    if (Cy_Object* parent = GetParentObject())
        out.SetObject(parent, 0);
    else
        out.SetNULL();
    return 0;
}

int32_t Cy_FrameBase::get_titlebar(Cy_Variant& out)
{
    if (!m_titlebar && statusFlags != 0)
        CreateTitlebar();
    if (m_titlebar)
        out.SetObject(m_titlebar.Get(), 0);
    else
        out.SetNULL();
    return 0;
}

int32_t Cy_FrameBase::get_statusbar(Cy_Variant& out)
{
    if (!m_statusbar && statusFlags != 0)
        CreateStatusbar();
    if (m_statusbar)
        out.SetObject(m_statusbar.Get(), 0);
    else
        out.SetNULL();
    return 0;
}

int32_t Cy_FrameBase::set_visible(const Cy_Variant& value)
{
    const int32_t result = Cy_Component::set_visible(value);
    if (IsInit())
        return 0;
    if (Cy_FrameBase* owner = GetOwnerFrameField(); owner && owner != this)
        (void)owner->OnRecalcLayout();
    return result;
}

int32_t Cy_FrameBase::get_showtitlebar(Cy_Variant& out)
{
    out.SetBoolean(m_showtitlebar);
    return 0;
}

int32_t Cy_FrameBase::set_showtitlebar(const Cy_Variant& value)
{
    m_showtitlebar = value.ToBoolean() ? 1 : 0;
    (void)ChangeShowTitleBar(m_showtitlebar);
    if (!m_titlebar && !IsInit() && m_showtitlebar == 1)
        CreateTitlebar();
    (void)RecalcLayout(4);
    return 0;
}

int32_t Cy_FrameBase::get_showtitleicon(Cy_Variant& out)
{
    out.SetBoolean(m_showtitleicon);
    return 0;
}

int32_t Cy_FrameBase::set_showtitleicon(const Cy_Variant& value)
{
    m_showtitleicon = value.ToBoolean() ? 1 : 0;
    return 0;
}

int32_t Cy_FrameBase::get_showstatusbar(Cy_Variant& out)
{
    out.SetBoolean(m_showstatusbar);
    return 0;
}

int32_t Cy_FrameBase::set_showstatusbar(const Cy_Variant& value)
{
    if (!GetPlatformGlobal())
        return 0;
    m_showstatusbar = value.ToBoolean() ? 1 : 0;
    if (!m_statusbar && !IsInit() && m_showstatusbar == 1)
        CreateStatusbar();
    (void)RecalcLayout(4);
    return 0;
}

// --- texts ------------------------------------------------------------------------------

int32_t Cy_FrameBase::get_titletext(Cy_Variant& out)
{
    Cy_XString text;
    Cy_FormBase::GetTitleText(text);
    out.Set(text);
    return 0;
}

int32_t Cy_FrameBase::set_titletext(const Cy_Variant& value)
{
    SetTitleTextValue(value.ToString());
    Cy_FrameBase* owner = GetOwnerFrameField();
    (owner ? owner : this)->ApplyTitleText();
    return 0;
}

int32_t Cy_FrameBase::get_statustext(Cy_Variant& out)
{
    Cy_XString text;
    Cy_FormBase::GetStatusText(text);
    out.Set(text);
    return 0;
}

int32_t Cy_FrameBase::set_statustext(const Cy_Variant& value)
{
    SetStatusTextValue(value.ToString());
    Cy_FrameBase* owner = GetOwnerFrameField();
    (owner ? owner : this)->ApplyStatusText();
    return 0;
}

int32_t Cy_FrameBase::get_showcascadetitletext(Cy_Variant& out)
{
    out.SetBoolean(m_showcascadetitletext);
    return 0;
}

int32_t Cy_FrameBase::set_showcascadetitletext(const Cy_Variant& value)
{
    m_showcascadetitletext = value.ToBoolean() ? 1 : 0;
    if (!IsInit() && m_titlebar)
        m_titlebar->Redraw(4);
    return 0;
}

int32_t Cy_FrameBase::get_showcascadestatustext(Cy_Variant& out)
{
    out.SetBoolean(m_showcascadestatustext);
    return 0;
}

int32_t Cy_FrameBase::set_showcascadestatustext(const Cy_Variant& value)
{
    m_showcascadestatustext = value.ToBoolean() ? 1 : 0;
    if (!IsInit() && m_statusbar)
        m_statusbar->Redraw(1);
    return 0;
}

// --- keyword values and events ----------------------------------------------------------

int32_t Cy_FrameBase::get_dragmovetype(Cy_Variant& out)
{
    const char* name = m_dragmovetype == 0 ? "all" : m_dragmovetype == 2 ? "none" : "normal";
    out.Set(Cy_XString(name));
    return 0;
}

int32_t Cy_FrameBase::set_dragmovetype(const Cy_Variant& value)
{
    const Cy_XString text = value.ToString();
    m_dragmovetype = text == Cy_XString("all") ? 0 : text == Cy_XString("none") ? 2 : 1;
    return 0;
}

int32_t Cy_FrameBase::get_onorientationchange(Cy_Variant& out)
{
    if (!m_onorientationchange) {
        m_onorientationchange = new Cy_EventObject();
        m_onorientationchange->SetName("onorientationchange");
    }
    out.SetObject(m_onorientationchange.Get(), 0);
    return 0;
}

int32_t Cy_FrameBase::get_ondevicebuttondown(Cy_Variant& out)
{
    out.SetObject(GetFormEvent("ondevicebuttondown", 1), 0);
    return 0;
}

// --- position setters -------------------------------------------------------------------

int32_t Cy_FrameBase::SetPositionIfFree(int32_t (Cy_Component::*)(const Cy_Variant&), const Cy_Variant&)
{
    Cy_FrameBase* owner = GetOwnerFrameField();
    return !IsInit() && owner && owner->IsAutoRecalcFrame() != 0 ? 0 : 1;
}

#define CY_FRAME_POSITION_SETTER(name)                                   \
    int32_t Cy_FrameBase::set_##name(const Cy_Variant& value)            \
    {                                                                    \
        if (SetPositionIfFree(nullptr, value) == 0)                      \
            return 0;                                                    \
        return Cy_Component::set_##name(value);                          \
    }
CY_FRAME_POSITION_SETTER(position)
CY_FRAME_POSITION_SETTER(left)
CY_FRAME_POSITION_SETTER(top)
CY_FRAME_POSITION_SETTER(right)
CY_FRAME_POSITION_SETTER(bottom)
CY_FRAME_POSITION_SETTER(width)
CY_FRAME_POSITION_SETTER(height)
#undef CY_FRAME_POSITION_SETTER

// Cy_TabFrame's tab properties and style values. Each tab property keeps a
// stored value that serves while there is no strip; once the strip exists
// its own accessor answers. The ten style values are the frame's own
// inline values: reads hand out the value object (made on first read),
// writes store into it and pass the same value on to the strip.
#include "lumwidgets/Frame/Cy_TabFrame.h"
#include "Tab/Cy_TabComponentStyle_p.h"

#include "lumwidgets/Common/Cy_WidgetStyleSlots.h"
#include "lumwidgets/Frame/Cy_TabBase.h"
#include "lumwidgets/Tab/Cy_TabComponent.h"

#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_Border.h"
#include "lumcore/PlatformLib/Style/Cy_BorderType.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_EffectTrigger.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_ComponentKeywords.h"
#include "lumcore/PlatformLib/Style/Cy_Gradations.h"

namespace {

// A variant carrying this tag asks a style getter for what is held without
// making a value.
constexpr uint8_t kPeekTag = 66;

// The slot number picks the class HeldStyleValue creates for a holder. The two border slots share
// one class, as do the two border type slots, yet each has its own number because each has its own
// holder.
enum StyleSlot : int {
    ButtonBorder, ButtonBorderType, ButtonBackground, ButtonGradation, ButtonPadding, ButtonMargin,
    ButtonBackgroundImageMode, TabIndexChangeEffect, TabBorder, TabBorderType
};

// Dereferences first, so a variant that refers to another is judged by the value it refers to, and
// gives exactly 0 or 1 for the integer flag fields.
int ReadBool(const Cy_Variant& value)
{
    return value.Deref().ToBoolean() ? 1 : 0;
}

}  // namespace

// --- the tab properties --------------------------------------------------------------------

int32_t Cy_TabFrame::get_tabposition(Cy_Variant& out)
{
    // Once the strip exists its answer wins, even over a different value in m_tabposition.
    if (m_tab)
        return m_tab->get_tabposition(out);
    out = Cy_Variant(g_Enum_TabPosition.ConvToName(m_tabposition));
    return 0;
}

int32_t Cy_TabFrame::set_tabposition(const Cy_Variant& value)
{
    // The strip gets the keyword converted back from the stored number rather than the caller's
    // own text, so both sides hold the same enum value. kTop is passed as the fallback for text
    // the table does not know.
    m_tabposition = g_Enum_TabPosition.ConvToValue(value.Deref().ToString().GetString(), Cy_TabComponent::kTop);
    return m_tab ? m_tab->set_tabposition(Cy_Variant(g_Enum_TabPosition.ConvToName(m_tabposition))) : 0;
}

int32_t Cy_TabFrame::get_tabindex(Cy_Variant& out)
{
    if (m_tab)
        return m_tab->get_tabindex(out);
    out.Set(int32_t(m_tabindex));
    return 0;
}

int32_t Cy_TabFrame::set_tabindex(const Cy_Variant& value)
{
    // During init the index is just noted in the field, even if a strip is already there.
    // Afterwards the strip alone takes it and the field keeps its old value; without a strip the
    // answer is -1, where the other tab setters answer 0.
    if (IsInit()) {
        m_tabindex = value.Deref().ToInt32();
        return 0;
    }
    return m_tab ? m_tab->set_tabindex(value) : -1;
}

// Read before the strip exists, "tabjustify" answers an integer while the
// other flags answer booleans; scripts written against either keep working.
int32_t Cy_TabFrame::get_tabjustify(Cy_Variant& out)
{
    if (m_tab)
        return m_tab->get_tabjustify(out);
    out.Set(int32_t(m_tabjustify));
    return 0;
}

int32_t Cy_TabFrame::set_tabjustify(const Cy_Variant& value)
{
    // The field takes the value reduced to 0 or 1, while the strip receives the caller's variant
    // unchanged and does its own conversion.
    m_tabjustify = ReadBool(value);
    return m_tab ? m_tab->set_tabjustify(value) : 0;
}

int32_t Cy_TabFrame::get_showextrabutton(Cy_Variant& out)
{
    if (m_tab)
        return m_tab->get_showextrabutton(out);
    out.SetBoolean(m_showextrabutton);
    return 0;
}

int32_t Cy_TabFrame::set_showextrabutton(const Cy_Variant& value)
{
    m_showextrabutton = ReadBool(value);
    return m_tab ? m_tab->set_showextrabutton(value) : 0;
}

int32_t Cy_TabFrame::get_multiline(Cy_Variant& out)
{
    if (m_tab)
        return m_tab->get_multiline(out);
    out.SetBoolean(m_multiline);
    return 0;
}

int32_t Cy_TabFrame::set_multiline(const Cy_Variant& value)
{
    m_multiline = ReadBool(value);
    return m_tab ? m_tab->set_multiline(value) : 0;
}

int32_t Cy_TabFrame::get_usecontrolkey(Cy_Variant& out)
{
    if (m_tab)
        return m_tab->get_usecontrolkey(out);
    out.SetBoolean(m_usecontrolkey);
    return 0;
}

int32_t Cy_TabFrame::set_usecontrolkey(const Cy_Variant& value)
{
    // Unlike the flags above, the value goes to one place: the strip if there is one, otherwise
    // the field. m_usecontrolkey therefore stays at what was written before the strip existed.
    if (m_tab)
        return m_tab->set_usecontrolkey(value);
    m_usecontrolkey = ReadBool(value);
    return 0;
}

int32_t Cy_TabFrame::get_color(Cy_Variant& out)
{
    // Colour and font have no stored tab value in these accessors. Without a strip, both reads and
    // writes fall back to the base frame's property.
    return m_tab ? m_tab->get_color(out) : Cy_FrameBase::get_color(out);
}

int32_t Cy_TabFrame::set_color(const Cy_Variant& value)
{
    return m_tab ? m_tab->set_color(value) : Cy_FrameBase::set_color(value);
}

int32_t Cy_TabFrame::get_font(Cy_Variant& out)
{
    return m_tab ? m_tab->get_font(out) : Cy_FrameBase::get_font(out);
}

int32_t Cy_TabFrame::set_font(const Cy_Variant& value)
{
    return m_tab ? m_tab->set_font(value) : Cy_FrameBase::set_font(value);
}

// --- the style values -----------------------------------------------------------------------

Cy_Object* Cy_TabFrame::HeldStyleValue(Cy_StyleProperty& holder, int slot)
{
    // A held object is returned as it is, so repeated reads give the same object and changes made
    // through it are kept.
    if (holder.IsNotNull())
        return holder.GetObject();
    Cy_PropertyValue_Interface* value = nullptr;
    // Each of the ten slots has a case. A slot added to the enum needs one too, or value is still
    // null when it reaches InitNewObject.
    switch (slot) {
    case ButtonBorder:
    case TabBorder: value = new Cy_Border(this); break;
    case ButtonBorderType:
    case TabBorderType: value = new Cy_BorderType(this); break;
    case ButtonBackground: value = new Cy_BackGround(this); break;
    case ButtonGradation: value = new Cy_Gradations(this); break;
    case ButtonPadding: value = new Cy_Padding(this); break;
    case ButtonMargin: value = new Cy_Margin(this); break;
    case ButtonBackgroundImageMode: value = new Cy_Enum(this, &g_Enum_BackgroundImageMode); break;
    case TabIndexChangeEffect: value = new Cy_EffectTrigger(this); break;
    }
    return holder.InitNewObject(this, value);
}

int32_t Cy_TabFrame::GetStyleSlot(Cy_StyleProperty& holder, int slot, Cy_Variant& out)
{
    // out is an input here as well: its tag has to be read before SetObject overwrites it. For a
    // peek, an empty holder answers a null object and stays empty, so looking does not create a
    // value.
    if (out.GetTag() == kPeekTag) {
        out.SetObject(holder.IsNotNull() ? holder.GetObject() : nullptr, 0);
        return 0;
    }
    out.SetObject(HeldStyleValue(holder, slot), 0);
    return 0;
}

void Cy_TabFrame::WriteStyleSlot(Cy_StyleProperty& holder, int slot, const Cy_Variant& value)
{
    // Creation is passed as a callable, so a value object is made when the helper asks for one and
    // not before each write.
    CyWriteStyleValue(holder, value, [&] { return HeldStyleValue(holder, slot); });
}

Cy_Border* Cy_TabFrame::TabBorderFor(int pseudo)
{
    return cy_tab_style::StyleAt<Cy_Border>(*this, m_tabborder, "tabborder", pseudo);
}

Cy_BorderType* Cy_TabFrame::TabBorderTypeFor(int pseudo)
{
    return cy_tab_style::StyleAt<Cy_BorderType>(*this, m_tabbordertype, "tabbordertype", pseudo);
}

// The seven button styles: stored, then the same value (NULL too) goes to
// the strip; margin and image mode change the buttons' sizes.
#define CY_TABFRAME_BUTTON_STYLE(name, slot, relayout)                                  \
    int32_t Cy_TabFrame::get_##name(Cy_Variant& out) { return GetStyleSlot(m_##name, slot, out); } \
    int32_t Cy_TabFrame::set_##name(const Cy_Variant& value)                            \
    {                                                                                   \
        WriteStyleSlot(m_##name, slot, value);                                          \
        if (m_tab)                                                                      \
            (void)m_tab->set_##name(value);                                             \
        if (relayout)                                                                   \
            (void)RecalcLayout(4);                                                      \
        return 0;                                                                       \
    }
// Each line yields a getter and a setter. For buttonmargin the setter stores into m_buttonmargin,
// calls the strip's set_buttonmargin, then runs RecalcLayout(4). The name is pasted into all of
// these, so it must exist in that form on both classes. Results from the strip and the layout are
// dropped; the setter returns 0.
CY_TABFRAME_BUTTON_STYLE(buttonborder, ButtonBorder, false)
CY_TABFRAME_BUTTON_STYLE(buttonbordertype, ButtonBorderType, false)
CY_TABFRAME_BUTTON_STYLE(buttonbackground, ButtonBackground, false)
CY_TABFRAME_BUTTON_STYLE(buttongradation, ButtonGradation, false)
CY_TABFRAME_BUTTON_STYLE(buttonpadding, ButtonPadding, false)
CY_TABFRAME_BUTTON_STYLE(buttonmargin, ButtonMargin, true)
CY_TABFRAME_BUTTON_STYLE(buttonbackgroundimagemode, ButtonBackgroundImageMode, true)
#undef CY_TABFRAME_BUTTON_STYLE

int32_t Cy_TabFrame::get_tabindexchangeeffect(Cy_Variant& out)
{
    return GetStyleSlot(m_tabindexchangeeffect, TabIndexChangeEffect, out);
}

// An object value initialises the trigger from that object; anything else
// is stored as text. The frame keeps the effect to itself.
int32_t Cy_TabFrame::set_tabindexchangeeffect(const Cy_Variant& value)
{
    // An object variant holding a null pointer ends up on the same path as text, because the test
    // below looks at the pointer and not at the tag.
    Cy_Object* object = value.Deref().GetTag() == CY_VT_OBJECT ? value.Deref().ToObject() : nullptr;
    if (!object) {
        WriteStyleSlot(m_tabindexchangeeffect, TabIndexChangeEffect, value);
        return 0;
    }
    // The trigger is made if the holder is empty, then initialised in place, so the holder keeps
    // the same object from one write to the next.
    if (auto* trigger = CyObjectAs<Cy_EffectTrigger>(HeldStyleValue(m_tabindexchangeeffect, TabIndexChangeEffect)))
        trigger->Init(Cy_ObjectPtr(object));
    return 0;
}

int32_t Cy_TabFrame::get_tabborder(Cy_Variant& out)
{
    // During init the frame answers from its own holder even if the strip exists. Afterwards the
    // strip answers, under its plain name "border", since the tab border is the strip's own
    // border.
    if (!IsInit() && m_tab)
        return m_tab->get_border(out);
    return GetStyleSlot(m_tabborder, TabBorder, out);
}

int32_t Cy_TabFrame::set_tabborder(const Cy_Variant& value)
{
    // The frame's copy is written first and whether or not there is a strip, so a value set early
    // is still held here. With a strip, its result becomes the setter's result.
    WriteStyleSlot(m_tabborder, TabBorder, value);
    return m_tab ? m_tab->set_border(value) : 0;
}

int32_t Cy_TabFrame::get_tabbordertype(Cy_Variant& out)
{
    if (!IsInit() && m_tab)
        return m_tab->get_bordertype(out);
    return GetStyleSlot(m_tabbordertype, TabBorderType, out);
}

int32_t Cy_TabFrame::set_tabbordertype(const Cy_Variant& value)
{
    WriteStyleSlot(m_tabbordertype, TabBorderType, value);
    return m_tab ? m_tab->set_bordertype(value) : 0;
}

// --- what the strip reads from the frame ------------------------------------------------------

void Cy_TabFrame::ReferStripStyles(Cy_VisualObject* to, bool buttons, bool page)
{
    // The holders being linked belong to the strip, so without one there is nothing to do.
    if (!m_tab)
        return;
    // These eight names are the ones in the table of OnRequestRefStyleValue, and the page pair
    // below is answered there too. A style added here needs an answer there as well.
    if (buttons) {
        for (Cy_StyleProperty* holder :
             {&m_tab->buttonborder, &m_tab->buttonbordertype, &m_tab->buttonbackground, &m_tab->buttongradation,
              &m_tab->buttonpadding, &m_tab->buttonmargin, &m_tab->buttonbackgroundimagemode,
              &m_tab->tabindexchangeeffect})
            (void)holder->InitRefComponent(to);
    }
    if (page) {
        (void)m_tab->background.InitRefComponent(to);
        (void)m_tab->gradation.InitRefComponent(to);
    }
}

// The short form passes -1 and 0 for the two extra arguments, which the long form ignores, so both
// give the same answer.
int32_t Cy_TabFrame::OnRequestRefStyleValue(const Cy_Object* requester, unsigned& cache, const Cy_XString& name,
                                            Cy_Variant& out, int pseudo)
{
    return OnRequestRefStyleValue(requester, cache, name, out, pseudo, -1, 0);
}

int32_t Cy_TabFrame::OnRequestRefStyleValue(const Cy_Object* requester, unsigned&, const Cy_XString& name,
                                            Cy_Variant& out, int pseudo, int, int)
{
    // Styles are lent to the strip alone. Any other requester gets 0 with out untouched, which is
    // also what an unknown name gets. The cast makes both sides Cy_Object pointers before they are
    // compared.
    if (!m_tab || requester != static_cast<const Cy_Object*>(m_tab.Get()))
        return 0;
    // These two come from the frame's general holders, not its button styles, and match the page
    // group in ReferStripStyles.
    if (name == "background")
        return GetStyleValue(BackgroundProperty(), name, out, pseudo, nullptr);
    if (name == "gradation")
        return GetStyleValue(gradation, name, out, pseudo, nullptr);
    struct Lent {
        const char* name;
        Cy_StyleProperty Cy_TabFrame::*holder;
    };
    // The table pairs names with member pointers, not with holders, so one static copy serves
    // every tab frame; this->* picks the holder of the frame being asked.
    static const Lent buttons[] = {
        {"buttonborder", &Cy_TabFrame::m_buttonborder},
        {"buttonbordertype", &Cy_TabFrame::m_buttonbordertype},
        {"buttonbackground", &Cy_TabFrame::m_buttonbackground},
        {"buttongradation", &Cy_TabFrame::m_buttongradation},
        {"buttonpadding", &Cy_TabFrame::m_buttonpadding},
        {"buttonmargin", &Cy_TabFrame::m_buttonmargin},
        {"buttonbackgroundimagemode", &Cy_TabFrame::m_buttonbackgroundimagemode},
        {"tabindexchangeeffect", &Cy_TabFrame::m_tabindexchangeeffect},
    };
    for (const Lent& entry : buttons)
        if (name == entry.name)
            return GetStyleValue(this->*entry.holder, name, out, pseudo, nullptr);
    return 0;
}

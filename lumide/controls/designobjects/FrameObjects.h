// CQdMainFrameObject and CQdChildFrameObject: the stand-ins of a MainFrame
// and a ChildFrame in the live preview of the style-sheet view. The preview
// form is built from a template form definition; where the template has a
// frame, the view makes one of these instead, so that the rules of the sheet
// being edited apply to it and the property pane can show its style values.
// They carry no frame behaviour: a name and the style values of their kind
// of frame, each made on first read (FrameStyleSlots.h).
#pragma once

#include "lumide/controls/designobjects/FrameStyleSlots.h"

#include "lumcore/PlatformLib/Component/Cy_VisualObject.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"

// The accessors of one held style value, over the shared slot functions.
#define QD_FRAME_STYLE_ACCESSORS(name, kind)                                                             \
    int32_t get_##name(Cy_Variant& out) override                                                        \
    {                                                                                                   \
        return lumide::designobjects::GetFrameStyle(*this, m_##name, lumide::designobjects::FrameStyle::kind, out); \
    }                                                                                                   \
    int32_t set_##name(const Cy_Variant& value) override                                                \
    {                                                                                                   \
        return lumide::designobjects::SetFrameStyle(*this, m_##name, lumide::designobjects::FrameStyle::kind, value); \
    }

// The same for a value the visual object has no accessors of: the frame
// class adds them.
#define QD_FRAME_ADDED_ACCESSORS(name, kind)                                                             \
    virtual int32_t get_##name(Cy_Variant& out)                                                         \
    {                                                                                                   \
        return lumide::designobjects::GetFrameStyle(*this, m_##name, lumide::designobjects::FrameStyle::kind, out); \
    }                                                                                                   \
    virtual int32_t set_##name(const Cy_Variant& value)                                                 \
    {                                                                                                   \
        return lumide::designobjects::SetFrameStyle(*this, m_##name, lumide::designobjects::FrameStyle::kind, value); \
    }

// What both frame objects hold: the name, which the "name" row reads, and
// the style values both kinds of frame have.
class CQdFrameObjectBase : public Cy_VisualObject {
public:
    const char* GetName() const override { return m_frameName.GetString() ? m_frameName.GetString() : ""; }
    void SetName(const char* name) override { m_frameName = name ? name : ""; }
    int32_t GetNameProperty(Cy_Variant& out)
    {
        out = m_frameName;
        return 0;
    }
    int32_t SetNameProperty(const Cy_Variant& value)
    {
        value.ToString(m_frameName);
        return 0;
    }

    QD_FRAME_STYLE_ACCESSORS(background, Background)
    QD_FRAME_STYLE_ACCESSORS(bordertype, BorderType)
    QD_FRAME_STYLE_ACCESSORS(border, Border)
    QD_FRAME_STYLE_ACCESSORS(padding, Padding)
    QD_FRAME_STYLE_ACCESSORS(color, Color)
    QD_FRAME_STYLE_ACCESSORS(font, Font)
    QD_FRAME_STYLE_ACCESSORS(opacity, Scalar)
    QD_FRAME_STYLE_ACCESSORS(gradation, Gradation)
    QD_FRAME_ADDED_ACCESSORS(openstatuseffect, OpenStatusEffect)
    QD_FRAME_ADDED_ACCESSORS(statusbarheight, Scalar)
    QD_FRAME_ADDED_ACCESSORS(titlebarheight, Scalar)

protected:
    CQdFrameObjectBase() = default;

private:
    Cy_XString m_frameName;
    Cy_StyleProperty m_background;
    Cy_StyleProperty m_border;
    Cy_StyleProperty m_bordertype;
    Cy_StyleProperty m_color;
    Cy_StyleProperty m_font;
    Cy_StyleProperty m_gradation;
    Cy_StyleProperty m_opacity;
    Cy_StyleProperty m_openstatuseffect;
    Cy_StyleProperty m_padding;
    Cy_StyleProperty m_statusbarheight;
    Cy_StyleProperty m_titlebarheight;
};

// The main frame adds the height of its menu bar.
class CQdMainFrameObject : public CQdFrameObjectBase {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    CQdMainFrameObject() = default;
    ~CQdMainFrameObject() override = default;

    const char* GetTypeName() const override;
    QD_FRAME_ADDED_ACCESSORS(menubarheight, Scalar)

private:
    Cy_StyleProperty m_menubarheight;
};

// The child frame adds its alignment and margin.
class CQdChildFrameObject : public CQdFrameObjectBase {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    CQdChildFrameObject() = default;
    ~CQdChildFrameObject() override = default;

    const char* GetTypeName() const override;
    QD_FRAME_STYLE_ACCESSORS(margin, Margin)
    QD_FRAME_STYLE_ACCESSORS(align, Align)

private:
    Cy_StyleProperty m_align;
    Cy_StyleProperty m_margin;
};

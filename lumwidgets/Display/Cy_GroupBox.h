// Cy_GroupBox: the titled frame of forms. A border drawn around the
// component's rectangle with the title (the text, a title image, or both)
// set into one of its four lines, where the line is interrupted. The
// title has its own background, gradation and padding; it stands at the
// start, the centre or the end of a side, and on the left and right sides
// it is written horizontally, rotated, or one character per line. The
// frame only paints: components placed over it are its siblings, it takes
// no focus by tabbing and has no methods of its own.
//
// Title alignment codes: the low four bits name the side (0 top, 1 bottom,
// 2 left, 4 right), the next four the place along it (0x00 start, 0x10
// centre, 0x20 end).
//
//        ┌─ 10 px ─┐
//        ┌─────────  Title  ───────────────┐   the line runs through the
//        │          (gap)                  │   middle of the title; the
//        │                                 │   background fills only the
//        └─────────────────────────────────┘   inside of the border
#pragma once

#include "lumbase/object/Cy_EnumTables.h"
#include "lumcore/PlatformLib/Style/Cy_StyledEnumInfo.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Colorref.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>

class Cy_Align;
class Cy_Border;
class Cy_BorderType;
class Cy_Canvas;
class Cy_Enum;
class Cy_Font;
class Cy_ImageTextAlign;
class Cy_Padding;
class Cy_Painter;
class Cy_Picture;
class Cy_Scalar;
class Cy_Variant;
class Cy_WinMsgEventInfo;

// How the title is written on the left and right sides: "horizontal",
// "vertical" (rotated) or "line" (one character per line).
extern Cy_StyledEnumInfo g_Enum_TitleView;
// Where the title sits: a side code (0 top, 1 bottom, 2 left, 4 right) plus
// a place along that side (0 start, 16 centre, 32 end).
extern Cy_StyledEnumInfo g_Enum_TitleAlign;

class Cy_GroupBox : public Cy_Component {
    CY_DECLARE_WIDGET_CLASS(Cy_GroupBox, Cy_ClassObject)
    CY_DECLARE_MEMBER_MAPS()
public:
    enum : int16_t {
        kReleased = 70,
        kPressed = 71,
        kPressedOutside = 72,
        kHoverInside = 80,
        kHoverOutside = 81,
        kAuxInitial = 90,
    };
    enum TitleView : int { kViewHorizontal = 0, kViewVertical = 1, kViewLine = 2 };
    enum TitleSide : int { kSideTop = 0, kSideBottom = 1, kSideLeft = 2, kSideRight = 4 };
    // What set_titlealign answers for a keyword the alignment refuses.
    static constexpr int32_t kBadTitleAlign = 0x5000003;

    Cy_GroupBox();
    ~Cy_GroupBox() override;

    int GetObjStatusMapCount() const override;
    _MAP_OBJSTATUS_INFO* GetObjStatusMap() const override;
    _MAP_OBJSTATUS_INFO* FindObjStatusInfo(const char* name) const override;
    int GetObjPseudoMapCount() const override;
    _MAP_OBJPSEUDO_INFO* GetObjPseudoMap() const override;
    _MAP_OBJPSEUDO_INFO* FindObjPseudoInfo(const char* name) const override;

    // --- lifecycle -------------------------------------------------------------------
    void OnDestroy() override;
    int32_t OnCreateCanvas(Cy_Object* canvas, Cy_Object* parent) override;
    int32_t OnDestroyCanvas(Cy_Object* canvas) override;
    // A container canvas in the parent's container at the frame's
    // rectangle, never a tab stop; null when none could be made.
    Cy_Canvas* CreateComponentCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* form) override;
    int GetAccessibleRole(int child) override;
    // No non-client area: 0 on all four sides.
    int GetNCSize(int& left, int& top, int& right, int& bottom) const override;
    int GetSkipRegion(Cy_Rect& rect) override;

    // --- input (Cy_GroupBox.cpp) -----------------------------------------------------------
    int OnMouseEnter(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnMouseLeave(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    // onclick at (-1, -1); 1 with an info, else 0.
    int OnHotKeyDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;

    // --- painting (Cy_GroupBoxPaint.cpp) ----------------------------------------------------
    int32_t OnDrawNC(Cy_Object* painter) override;
    int32_t OnSetRegion(Cy_Object* painter) override;
    // 0 when it painted; -1 before creation, without a painter or with an
    // empty client area.
    int32_t OnDrawClient(Cy_Object* painter) override;

    // The title's text extent: {-1, -1, width + 1, height + 1}, or empty
    // for an empty text; no font measures nothing (size 0).
    Cy_Rect GetTextRect(Cy_Painter& painter, const Cy_XString& title, int alignment, int view, Cy_Font* font);
    // The title size S within the client rectangle.
    Cy_Rect GetTitleRect(Cy_Painter& painter, const Cy_Rect& client, Cy_ImageTextAlign* imageAlign,
                         Cy_Padding* imagePadding, int alignment, int view, Cy_Picture* image, Cy_Font* font);
    // Places the frame F (starting as the client rectangle) and the title
    // T so that the border line on the title's side runs through the
    // title's middle. 0.
    static int32_t GetClientTitleRect(const Cy_Rect& size, Cy_Rect& frame, Cy_Rect& title, int alignment,
                                      const Cy_Border* border);

    // --- the operations this class adds, in their fixed order ---------------------------
    virtual int32_t OnPushStateChange(void* info);
    virtual int32_t OnMouseOverStateChange(void* info);
    virtual int32_t OnAuxStateChange(void* info);
#define CY_GROUPBOX_STYLE_PROPERTIES(X) \
    X(titleview) X(titleimage) X(titleimagealign) X(titleimagepadding) X(titlebackground) X(titlegradation) X(titlepadding)
#define CY_DECLARE_GROUPBOX_STYLE_ACCESSORS(name) \
    virtual int32_t get_##name(Cy_Variant& out);  \
    virtual int32_t set_##name(const Cy_Variant& value);
    CY_GROUPBOX_STYLE_PROPERTIES(CY_DECLARE_GROUPBOX_STYLE_ACCESSORS)
#undef CY_DECLARE_GROUPBOX_STYLE_ACCESSORS

    // --- the values ---------------------------------------------------------------------
    int32_t get_titlealign(Cy_Variant& out);
    // 0, or kBadTitleAlign with the alignment kept.
    int32_t set_titlealign(const Cy_Variant& value);
    int32_t get_titleimgoutsize(Cy_Variant& out);
    int32_t set_titleimgoutsize(const Cy_Variant& value);
    // The title alignment code (0 when unset).
    int GetTitleAlign() const;

    int IsDisabled() const;
    int IsFocused() const { return focusStatus == CY_STATUS_FOCUSED ? 1 : 0; }

    int16_t pushStatus = kReleased, previousPushStatus = kReleased;
    int16_t hoverStatus = kHoverOutside, previousHoverStatus = kHoverOutside;
    int16_t auxStatus = kAuxInitial, previousAuxStatus = kAuxInitial;

    Cy_StyleProperty titleview;
    Cy_StyleProperty titleimage;
    Cy_StyleProperty titleimagealign;
    Cy_StyleProperty titleimagepadding;
    Cy_StyleProperty titlebackground;
    Cy_StyleProperty titlegradation;
    Cy_StyleProperty titlepadding;

private:
    static void Change(int16_t& current, int16_t& previous, int value);
    int PointInside(const CY_WINDOW_MESSAGE_ARGUMENT* record);
    Cy_Object* HeldStyleValue(Cy_StyleProperty& holder, int slot);
    int32_t GetStyleSlot(Cy_StyleProperty& holder, int slot, Cy_Variant& out);
    int32_t SetStyleSlot(Cy_StyleProperty& holder, int slot, const Cy_Variant& value);
    void DrawClippingBorder(Cy_Painter& painter, const Cy_Rect& frame, const Cy_Rect& title, Cy_Border* border,
                            Cy_BorderType* borderType, int alignment);
    void DrawTitle(Cy_Painter& painter, Cy_Rect title, Cy_Picture* image, Cy_ImageTextAlign* imageAlign,
                   Cy_Padding* imagePadding, int alignment, int view, Cy_Align* textAlign, Cy_Font* font);
    void DrawTitleText(Cy_Painter& painter, const Cy_Rect& title, int alignment, int view, unsigned textFlags,
                       Cy_Font& font, const Cy_Colorref& colour);

    Cy_ObjectPtrT<Cy_Enum> m_titleAlign;
    Cy_ObjectPtrT<Cy_Scalar> m_titleImageOutSize;
};

// Cy_Sign: the script class "Sign", a signature pad. The user draws
// strokes with the mouse, a pen or a finger; each stroke is kept as a
// painter path and drawn with the pad's stroke style on a drawing canvas
// inside the pad's own. A commit (saveSign, or losing the focus in
// "afterkillfocus" mode) captures that canvas as the pad's value image,
// which goes to the bound column and can be saved to a file.
//
// The pad's states:
//
//   empty ──press──▶ drawing ──commit──▶ holding a value (signed)
//     ▲                 │                      │
//     └─ clear(true) ───┴──── clear(true) ─────┘
//
// clear() without a true argument drops the strokes only; a pad that holds
// a value takes no new strokes either way. The signed flag alone decides
// whether a further commit may happen and whether touch scrolling is
// taken from the page.
#pragma once

#include "lumbase/object/Cy_EnumTables.h"
#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_ArrayObject.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>

class Cy_Canvas;
class Cy_ImageObject;
class Cy_Painter;
class Cy_PainterPath;
class Cy_Pen;
class Cy_Variant;
class Cy_WinMsgEventInfo;

// The formats a signature is saved in; "BMP,Mono" is one keyword.
extern Cy_EnumInfo g_Enum_ImageFormat;
// What the component shows of its signed value: the image or the text.
extern Cy_EnumInfo g_Enum_DisplaySignedType;
// When the signature reaches its binding: on every change or after the
// focus leaves.
extern Cy_EnumInfo g_Enum_BindUpdateType;

class Cy_Sign : public Cy_Component {
    CY_DECLARE_WIDGET_CLASS(Cy_Sign, Cy_ClassObject)
    CY_DECLARE_MEMBER_MAPS()
public:
    enum : int32_t { kShowImage = 0, kShowText = 1 };
    enum : int32_t { kFormatMonoBmp = 5 };
    enum : int32_t { kOnValueChange = 0, kAfterKillFocus = 1 };
    // A point closer than this to the stroke's last one (in both
    // directions) is dropped.
    static constexpr int kThinning = 5;

    Cy_Sign();
    ~Cy_Sign() override;

    int GetObjStatusMapCount() const override;
    _MAP_OBJSTATUS_INFO* GetObjStatusMap() const override;
    _MAP_OBJSTATUS_INFO* FindObjStatusInfo(const char* name) const override;
    int GetObjPseudoMapCount() const override;
    _MAP_OBJPSEUDO_INFO* GetObjPseudoMap() const override;
    _MAP_OBJPSEUDO_INFO* FindObjPseudoInfo(const char* name) const override;

    // --- lifecycle and canvases ---------------------------------------------------------
    void OnDestroy() override;
    // The pad's container canvas takes the focus.
    Cy_Canvas* CreateComponentCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* form) override;
    // The drawing canvas: a plain disabled canvas over the client area, so
    // that all input reaches the pad's own canvas.
    int32_t OnCreateSubCanvas(Cy_Object* canvas, Cy_Object* parent) override;
    int32_t OnDestroySubCanvas(Cy_Object* canvas) override;
    int32_t OnRecalcClient() override;
    int32_t _OnDraw(Cy_Canvas* canvas, Cy_Painter* painter) override;
    // All painting happens on the drawing canvas.
    int32_t OnDrawClient(Cy_Object* painter) override;

    // --- binding -------------------------------------------------------------------------
    Cy_Variant GetBindableProperties() override;
    int NotifyBindColumn(Cy_XString propertyName, Cy_Object* dataset, int row, int column, int) override;

    // --- input (Cy_SignInput.cpp) ---------------------------------------------------------
    void OnKillFocus(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnLButtonDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnMouseMove(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnHTouchScroll(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnVTouchScroll(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnKineticScroll(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnHotKeyDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;

    // --- the operations this class adds, in their fixed order ---------------------------
    // Paints the signature surface: -1 unless created, with a painter and a
    // client area.
    virtual int32_t DrawSign(Cy_Painter* painter);
#define CY_SIGN_STYLE_PROPERTIES(X) X(strokepen) X(strokejoin) X(strokecap) X(miterjoinlimit)
#define CY_DECLARE_SIGN_STYLE_ACCESSORS(name)    \
    virtual int32_t get_##name(Cy_Variant& out); \
    virtual int32_t set_##name(const Cy_Variant& value);
    CY_SIGN_STYLE_PROPERTIES(CY_DECLARE_SIGN_STYLE_ACCESSORS)
#undef CY_DECLARE_SIGN_STYLE_ACCESSORS

    // --- values and methods -----------------------------------------------------------------
    int32_t get_value(Cy_Variant& out);
    int32_t set_value(const Cy_Variant& value);
    int32_t get_displaynulltext(Cy_Variant& out);
    int32_t set_displaynulltext(const Cy_Variant& value);
    int32_t get_displaysignedtext(Cy_Variant& out);
    int32_t set_displaysignedtext(const Cy_Variant& value);
    int32_t get_displaysigneddata(Cy_Variant& out);
    int32_t set_displaysigneddata(const Cy_Variant& value);
    int32_t get_imageformat(Cy_Variant& out);
    int32_t set_imageformat(const Cy_Variant& value);
    int32_t get_jpegquality(Cy_Variant& out);
    int32_t set_jpegquality(const Cy_Variant& value);
    int32_t get_updatebindingvalue(Cy_Variant& out);
    int32_t set_updatebindingvalue(const Cy_Variant& value);
    int32_t get_onsigned(Cy_Variant& out);

    int32_t method_clear(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_saveSign(const Cy_Variant* args, int argc, Cy_Variant& result);
    // 0x8500012b without a path; otherwise 0, the result telling whether
    // the file was written.
    int32_t method_saveSignToFile(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_updateToDataset(const Cy_Variant* args, int argc, Cy_Variant& result);

    // Appends a stroke, making the list on first use. 0.
    int32_t AddPathDataList(Cy_PainterPath* path);
    void ClearPathList();
    // Captures the drawing as the value and, in "valuechange" mode, pushes
    // it; once per signing.
    void Commit();
    // Writes the value (BMP bytes, or null) to the binding: true when
    // that succeeded or nothing is bound.
    bool PushValue();
    void FireSigned();

    Cy_Canvas* GetDrawingCanvas() const { return m_drawing.Get(); }
    Cy_ImageObject* GetValueImage() const { return m_value.Get(); }
    const Cy_ObjectArray& GetStrokes() const { return m_strokes; }
    int IsSigned() const { return m_signed; }

    Cy_StyleProperty strokepen;
    Cy_StyleProperty strokejoin;
    Cy_StyleProperty strokecap;
    Cy_StyleProperty miterjoinlimit;

private:
    void MakePen(Cy_Pen& pen);
    void DrawCaption(Cy_Painter& painter, const Cy_Rect& client, const Cy_XString& caption);
    int32_t SetMode(int32_t& field, const Cy_EnumInfo& table, int fallback, const Cy_Variant& value, bool redraw);

    Cy_ObjectPtrT<Cy_Canvas> m_drawing;
    Cy_ObjectPtrT<Cy_ImageObject> m_value;
    Cy_XString m_nullText;
    Cy_XString m_signedText;
    int32_t m_signedData = kShowImage;
    int32_t m_imageFormat = kFormatMonoBmp;
    int32_t m_jpegQuality = 100;
    int32_t m_bindUpdate = kOnValueChange;
    Cy_ObjectPtrT<Cy_EventObject> m_onsigned;
    Cy_ObjectArray m_strokes;
    Cy_PainterPath* m_current = nullptr;
    int32_t m_signed = 0;
};

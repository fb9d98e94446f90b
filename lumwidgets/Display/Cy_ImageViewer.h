// Cy_ImageViewer: the image component of forms. It shows one image (from a
// URL or image reference, a picture or image object, a byte block, or a
// local file) inside its padded client area: unscaled and aligned
// ("none"), stretched to the area ("fit"), or scaled with its aspect ratio
// kept ("fixaspectratio"). It can keep a copy resampled to the drawn size,
// plays animated images frame by frame, and draws its text (or its
// expression's value) over the image.
//
// Animation: the embedded player belongs to the process's animation
// thread, which advances the frame index and asks the component to
// repaint; the component reads the index only while painting, on its own
// thread. The player is prepared by the first paint of a multi-frame image
// (only while the application lets animations play) and is stopped by
// every new image.
//
// Push state: 70 released ──press──▶ 71 ──pointer found outside──▶ 72,
// back to 71 when it returns, 70 on release (onclick when the release lands
// over the viewer). Hover: 81 outside, 80 inside.
#pragma once

#include "lumbase/object/Cy_EnumTables.h"
#include "lumcore/PlatformLib/Style/Cy_StyledEnumInfo.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumcore/PlatformLib/Animation/Cy_AnimationGIF.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"
#include "lumwidgets/Display/Cy_PushHoverStates.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>

class Cy_Align;
class Cy_Canvas;
class Cy_Painter;
class Cy_Picture;
class Cy_Variant;
class Cy_WinMsgEventInfo;

// How the image meets the area: "none" 0, "fit" 1, "fixaspectratio" 2.
extern Cy_StyledEnumInfo g_Enum_ImageStretch;

class Cy_ImageViewer : public Cy_Component, public Cy_PushHoverStates {
    CY_DECLARE_WIDGET_CLASS(Cy_ImageViewer, Cy_ClassObject)
    CY_DECLARE_MEMBER_MAPS()
public:
    // The press and hover states are the display components' own
    // (Cy_PushHoverStates); the third pair is the viewer's.
    enum : int16_t {
        kAuxInitial = 90,
    };
    enum Stretch : int32_t { kStretchNone = 0, kStretchFit = 1, kStretchAspect = 2 };
    static constexpr int32_t kWordWrapNone = 16;

    Cy_ImageViewer();
    ~Cy_ImageViewer() override;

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
    // A container canvas in the parent's container at the viewer's
    // rectangle, taking the focus; null when none could be made.
    Cy_Canvas* CreateComponentCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* form) override;
    int GetAccessibleRole(int child) override;

    // --- input and change hooks (Cy_ImageViewerInput.cpp) -------------------------------
    int32_t onchange_focus(void* info) override;
    int OnLButtonDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnLButtonUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnRButtonDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnRButtonUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnMouseEnter(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnMouseLeave(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnMouseMove(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnKeyDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnKeyUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnHotKeyDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;

    // --- painting (Cy_ImageViewerPaint.cpp) ----------------------------------------------
    int32_t OnDrawNC(Cy_Object* painter) override;
    // 0 when it painted; -1 before creation, without a painter or with an
    // empty client area.
    int32_t OnDrawClient(Cy_Object* painter) override;
    // Draws frame of the picture's image into area by the stretch mode and
    // alignment; -1, drawing nothing, without an image.
    int32_t DrawImageFormat(Cy_Painter& painter, const Cy_Rect& area, Cy_Picture* picture, int stretch,
                            Cy_Align* imageAlign, unsigned frame);
    // Where "fixaspectratio" draws an image of width × height in area by
    // the horizontal (4 centre, 8 right) and vertical (1 middle, 2 bottom)
    // codes: each edge computed in double precision and truncated.
    static Cy_Rect AspectTarget(const Cy_Rect& area, int width, int height, int hAlign, int vAlign);
    // The copy resampled to target's size, made unless there is one of that
    // size for the image in use; released instead while resampling is off,
    // the image plays or came from a file.
    void PrepareResampledImage(const Cy_Rect& target);
    void UnloadResampledImage();
    // The resampled copy when resampling is on and there is one, else the
    // picture's image.
    void* GetDrawImage();

    // --- the operations this class adds, in their fixed order ---------------------------
    virtual int32_t OnPushStateChange(void* info);
    virtual int32_t OnMouseOverStateChange(void* info);
    virtual int32_t OnAuxStateChange(void* info);

    // --- the values and methods -----------------------------------------------------------
    int32_t get_imagewidth(Cy_Variant& out);
    int32_t get_imageheight(Cy_Variant& out);
    int32_t get_repeatcount(Cy_Variant& out);
    int32_t set_repeatcount(const Cy_Variant& value);
    int32_t get_image(Cy_Variant& out);
    int32_t set_image(const Cy_Variant& value);
    int32_t get_imagealign(Cy_Variant& out);
    int32_t set_imagealign(const Cy_Variant& value);
    int32_t get_stretch(Cy_Variant& out);
    int32_t set_stretch(const Cy_Variant& value);
    int32_t get_wordwrap(Cy_Variant& out);
    int32_t set_wordwrap(const Cy_Variant& value);
    int32_t get_resampling(Cy_Variant& out);
    int32_t set_resampling(const Cy_Variant& value);
    // (nCount): the count; (a, b, ...): -1; none: 0x8500012b. Starts the
    // player; its answer.
    int32_t method_repeatStart(const Cy_Variant* args, int argc, Cy_Variant& result);
    // 1 when the player was running, else 0.
    int32_t method_repeatStop(const Cy_Variant* args, int argc, Cy_Variant& result);
    // (strUrl[, bResize]): true when the file's image is shown; -1, storing
    // nothing, when the location is refused.
    int32_t method_loadFromFile(const Cy_Variant* args, int argc, Cy_Variant& result);

    Cy_Picture* GetPicture() const { return m_picture.Get(); }
    const Cy_AnimationGIF& GetAnimation() const { return m_animation; }
    int IsAnimationPrepared() const { return m_animationPrepared; }
    int32_t GetRepeatCount() const { return m_repeatCount; }
    void* GetResampledImage() const { return m_resampled; }

    int IsDisabled() const;
    int IsFocused() const { return focusStatus == CY_STATUS_FOCUSED ? 1 : 0; }

    int16_t auxStatus = kAuxInitial, previousAuxStatus = kAuxInitial;

private:
    static void Change(int16_t& current, int16_t& previous, int value);
    int PointInside(const CY_WINDOW_MESSAGE_ARGUMENT* record);
    int IsOwnCanvas(const Cy_Canvas* target) const;
    // Redraw(4) once the component is no longer initialising.
    void RedrawIfCreated();
    // The local file a script's location names, checked against the
    // application's rules; empty when it is refused.
    Cy_XString PermittedFile(const Cy_XString& location);
    // The image shrunk into the client area when it is larger; the image
    // itself when no smaller copy could be made.
    void* FitToClient(void* image);

    int32_t m_repeatCount = -1;
    Cy_ObjectPtrT<Cy_Picture> m_picture;
    Cy_ObjectPtrT<Cy_Align> m_imageAlign;
    int32_t m_stretch = kStretchNone;
    int32_t m_wordWrap = kWordWrapNone;
    int32_t m_resampling = 0;
    Cy_AnimationGIF m_animation;
    int m_animationPrepared = 0;
    int m_loadedFromFile = 0;
    int m_imageChanged = 0;
    void* m_resampled = nullptr;
};

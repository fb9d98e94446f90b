// The leaf nodes that draw something of their own: text (font, colour,
// text and its padding) and image (stretch flag, alignment, frame). Their
// drawing comes with node painting; here they hold their state and answer
// the geometry of their padded client rectangle.
#pragma once

#include "lumengine/graphics/font/Cy_VGFontInfo.h"
#include "lumengine/graphics/span/Cy_Colorref.h"
#include "lumengine/platform/Cy_ImageObject.h"
#include "lumengine/scenegraph/Cy_SGNode.h"

namespace lumrt {

class Cy_ImageAnimator;
class Cy_TextContext;
struct Cy_SGImageAnimation;

class LUMRT_API Cy_SGTextNode : public Cy_SGNode {
public:
    explicit Cy_SGTextNode(_enumNodeType kind = NODE_TEXT) : Cy_SGNode(kind) {}
    ~Cy_SGTextNode() override;

    void GetClientRect(Cy_Rect& rect) override;
    void GetClientOffset(Cy_Point& point) override;
    void GetClientRectForParent(Cy_Rect& rect) override;

    // Left, top, right, bottom; 0 when unchanged, else 1.
    int SetPadding(const int32_t (&padding)[4]);
    int SetText(const Cy_XString& text);
    // The text with its decorated flag: 0 when the text shares the stored
    // block and the flag is equal.
    int SetText(const Cy_XString& text, int32_t decorated);
    // The field setters of the commands: 0 when the value is there already.
    int SetFont(const Cy_VGFontInfo& font);
    int SetColour(Cy_Colorref colour);
    int SetAlign(int32_t align);
    int SetWordWrap(int32_t wrap);
    int SetLineSpacing(int32_t spacing);
    const Cy_XString& GetText() const { return m_text; }
    const Cy_VGFontInfo& GetFont() const { return m_font; }
    int32_t GetAlign() const { return m_align; }
    const int32_t (&GetPadding() const)[4] { return m_padding; }
    int MakeRenderRequest(Cy_Painter* painter) override;
    Cy_TextContext* GetTextContext() const { return m_textContext; }

protected:
    void PaintDecorated(Cy_Painter* painter, const Cy_Rect& rect);

    Cy_VGFontInfo m_font;
    Cy_Colorref m_colour;
    Cy_XString m_text;
    int32_t m_align = 0;
    int32_t m_wordWrap = 0;
    int32_t m_lineSpacing = 0;
    int32_t m_padding[4] = {0, 0, 0, 0};
    int32_t m_decorated = 0;
    Cy_TextContext* m_textContext = nullptr;
    // What the context's layout was last built for.
    Cy_VGFontInfo m_laidFont;
    Cy_XString m_laidText;
    int32_t m_laidWrap = -1;
    int32_t m_laidWidth = -1;
    int32_t m_laidHeight = -1;
};

class LUMRT_API Cy_SGImageNode : public Cy_SGNode {
public:
    explicit Cy_SGImageNode(_enumNodeType kind = NODE_IMAGE, bool stretch = false)
        : Cy_SGNode(kind), m_stretch(stretch)
    {
    }
    // Stops the animation first: the frame thread forgets the node before
    // it is freed.
    ~Cy_SGImageNode() override;
    // Paints the current frame; the first paint of a picture of more than
    // one frame starts its animation on the frame thread.
    int MakeRenderRequest(Cy_Painter* painter) override;

    // 0 for the same picture; otherwise the animation stops and goes, the
    // new picture is held (counted) from frame 0, and 1.
    int SetImage(Cy_ImageObject* image);
    Cy_ImageObject* GetImage() const { return m_image.Get(); }
    // The running animation's animator, null before the first paint of an
    // animated picture.
    const Cy_ImageAnimator* GetAnimator() const;

    // The frame shown; set by the frame command on the pre-render thread.
    int32_t GetFrameIndex() const { return m_frame; }
    void SetFrameIndex(int32_t frame) { m_frame = frame; }
    void SetStretch(bool stretch) { m_stretch = stretch; }
    bool GetStretch() const { return m_stretch; }
    // 0 when the alignment is there already.
    int SetAlign(int32_t align);
    int32_t GetAlign() const { return m_align; }

protected:
    void StopAnimation();

    bool m_stretch;
    Cy_ObjectPtrT<Cy_ImageObject> m_image;
    int32_t m_align = 0;
    Cy_SGImageAnimation* m_animation = nullptr;
    int32_t m_frame = 0;
};

// Text's padded rectangles: shared with the input node.
LUMRT_API Cy_Rect CySGPaddedClientRect(const Cy_Rect& bound, const int32_t (&padding)[4]);
LUMRT_API Cy_Rect CySGPaddedParentRect(const Cy_Rect& bound, const int32_t (&padding)[4]);

}  // namespace lumrt

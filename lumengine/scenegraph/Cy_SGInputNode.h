// The input node: the runtime's edit control in the scene. It embeds the
// edit model, keeps the model's last drawing record, and paints the text,
// the selection (or the composition) and the caret that record describes.
#pragma once

#include "lumengine/graphics/font/Cy_VGFontInfo.h"
#include "lumengine/graphics/span/Cy_Colorref.h"
#include "lumengine/scenegraph/Cy_SGNode.h"
#include "lumengine/text/Cy_InputContext.h"
#include "lumengine/text/Cy_InputDrawInfo.h"

namespace lumrt {

// What the input commands store on the node; painting reads the draw info
// instead.
struct Cy_SGInputAttributes {
    Cy_Colorref selectionColour {0, 0, 0, 255};
    Cy_Rect selectionRect;
    Cy_VGFontInfo font;
    Cy_XString text;
    Cy_Colorref textColour {0, 0, 0, 255};
    int32_t alignment = 0;
    int32_t lineSpacing = -1;
    Cy_Rect caretRect;
    Cy_Colorref caretColour {0, 0, 0, 255};
};

// The length of line i of the record that is drawn: its offsets' span, in
// multi-line mode less a trailing line feed, carriage return, or both.
LUMRT_API int32_t CySGInputDrawnLength(const Cy_InputDrawInfo& info, int32_t line);

class LUMRT_API Cy_SGInputNode : public Cy_SGNode, public Cy_InputDrawInfoReceiver {
public:
    Cy_SGInputNode();
    ~Cy_SGInputNode() override;

    void GetClientRect(Cy_Rect& rect) override;
    void GetClientOffset(Cy_Point& point) override;
    void GetClientRectForParent(Cy_Rect& rect) override;
    int PreTranslateMessage(void* message) override;
    int MakeRenderRequest(Cy_Painter* painter) override;

    void SetInputDrawInfo(const Cy_InputDrawInfo& info) override { m_drawInfo = info; }
    void SetInputCaretVisible(int32_t visible) override { m_drawInfo.caretVisible = visible; }

    Cy_InputContext& Context() { return m_context; }
    const Cy_InputDrawInfo& DrawInfo() const { return m_drawInfo; }
    Cy_SGInputAttributes& Attributes() { return m_attributes; }
    int32_t caretVisible = 0;
    int32_t readOnly = 0;

private:
    void DrawLine(Cy_Painter* painter, int32_t line);

    Cy_InputContext m_context;
    Cy_InputDrawInfo m_drawInfo;
    Cy_SGInputAttributes m_attributes;
};

}  // namespace lumrt

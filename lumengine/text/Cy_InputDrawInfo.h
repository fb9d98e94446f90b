// What an edit model hands its input node to draw: the display text with
// its lines, the selection, the caret and the composition, as one record
// copied by value (its lists deep-copied), and the command that carries a
// copy to the pre-render thread, where the node takes it.
//
// The edit model never draws; it fills its own record after each change
// and queues a copy, so the node paints from a record no other thread
// writes. The update flags name the groups of fields a change refreshes.
#pragma once

#include "lumengine/LumEngineExport.h"
#include "lumengine/graphics/font/Cy_VGFontInfo.h"
#include "lumengine/graphics/geometry/Cy_VGGeometryTypes.h"
#include "lumengine/graphics/painter/Cy_Brush.h"
#include "lumengine/graphics/span/Cy_Colorref.h"
#include "lumengine/scenegraph/Cy_SGCommand.h"
#include "lumv8base/core/Cy_ArrayT.h"
#include "lumv8base/text/Cy_XString.h"

#include <cstdint>

namespace lumrt {

// The update flags of the draw-info record.
enum : uint32_t {
    kInputDrawText = 0x1,
    kInputDrawTextColour = 0x2,
    kInputDrawFont = 0x4,
    kInputDrawAlign = 0x8,
    kInputDrawSelectionBrush = 0x10,
    kInputDrawSelection = 0x20,
    kInputDrawCaretRect = 0x40,
    kInputDrawCaretBrush = 0x80,
    kInputDrawCaretVisible = 0x100,
    kInputDrawMultiline = 0x400,
    kInputDrawView = 0x800,
    kInputDrawSelectedText = 0x1000,
    kInputDrawComposition = 0x2000,
    kInputDrawAll = 0xFFFF,
};

struct LUMRT_API Cy_InputDrawInfo {
    Cy_InputDrawInfo();
    Cy_InputDrawInfo(const Cy_InputDrawInfo& other) { CopyFrom(other); }
    Cy_InputDrawInfo& operator=(const Cy_InputDrawInfo& other)
    {
        if (this != &other)
            CopyFrom(other);
        return *this;
    }
    // Copies every field and both lists; false (the lists then partly
    // copied) when memory ran out.
    bool CopyFrom(const Cy_InputDrawInfo& other);

    Cy_XString text;
    Cy_Colorref textColour;
    Cy_VGFontInfo font;
    int32_t alignment = 0;
    int32_t textFlags = 0x1000;
    Cy_Rect textExtent;
    Cy_Rect clientRect;
    int32_t firstVisibleLine = 0;
    int32_t lastVisibleLine = 0;
    Cy_ArrayT<int32_t> lineStarts;
    Cy_ArrayT<Cy_Rect> lineRects;
    Cy_Rect selectionBlock;
    Cy_Brush selectionBrush;
    Cy_Rect caretRect;
    Cy_Brush caretBrush;
    int32_t caretVisible = 0;
    int32_t selectionStart = 0;
    int32_t selectionEnd = 0;
    Cy_Colorref selectedTextColour;
    int32_t multiline = 0;
    int32_t composing = 0;
    int32_t compositionStart = -1;
    int32_t compositionEnd = -1;
    Cy_Colorref compositeTextColour;
};

// Implemented by the node an edit model draws into.
class LUMRT_API Cy_InputDrawInfoReceiver {
public:
    virtual ~Cy_InputDrawInfoReceiver();
    // The whole record, on the pre-render thread.
    virtual void SetInputDrawInfo(const Cy_InputDrawInfo& info) = 0;
    // Only the caret's visibility (the blink thread's toggle).
    virtual void SetInputCaretVisible(int32_t visible) = 0;
};

// Gives the node its copy of the record and marks the node dirty. With
// caretOnly the command carries only the caret's visibility: the blink
// thread sends that, reading nothing else of the edit model.
class LUMRT_API Cy_SGCMD_SetInputDrawInfo : public Cy_SGCommand {
public:
    Cy_SGCMD_SetInputDrawInfo(Cy_Window* window, Cy_SGNode* node, const Cy_InputDrawInfo& info);
    Cy_SGCMD_SetInputDrawInfo(Cy_Window* window, Cy_SGNode* node, int32_t caretVisible);
    ~Cy_SGCMD_SetInputDrawInfo() override;
    int Execute() override;
    // 1 when the node took it, -1 for a node that takes no draw info.
    static int ExecuteCommand(Cy_SGNode* node, const Cy_InputDrawInfo* info, int32_t caretVisible);

private:
    Cy_InputDrawInfo m_info;
    int32_t m_caretOnly = 0;
};

}  // namespace lumrt

// The node commands by family beyond tree, z order and geometry: node
// state and scrolling, control decorations, text fields, image alignment,
// table rows, columns and cells, canvas updates and the dot matrix. The
// layouts here are shared with the script module that builds the commands:
// receiver, node, then the arguments of ExecuteCommand in order, and the
// constructors stay inline so that module compiles them with the virtual
// tables. Each Execute runs its class's ExecuteCommand on its fields and
// destroys the command; the operations are in Cy_SGCommands<Family>.cpp.
//
// Every operation answers -1 for a null node or a node its family does
// not accept, else 0, and grows the dirty rectangle only on a change.
#pragma once

#include "lumengine/graphics/font/Cy_VGFontInfo.h"
#include "lumengine/graphics/span/Cy_Colorref.h"
#include "lumengine/platform/Cy_ImageLoader.h"
#include "lumengine/platform/Cy_ImageObject.h"
#include "lumengine/scenegraph/Cy_SGNodeCommands.h"
#include "lumengine/text/Cy_InputDrawInfo.h"
#include "lumv8base/text/Cy_XString.h"

#include <cstdint>
#include <type_traits>

namespace lumrt {

class Cy_Gradient;
struct Cy_HatchPattern;
class Cy_SGTableCellNode;
struct tagCY_SG_BORDER_EACHSIDE_INFO;
struct tagCY_SG_EFFECT_SHADOW_INFO;

// One command class of n arguments; S is how the field is stored, P how
// ExecuteCommand takes it. The classes of one or two arguments can Renew
// their values while still their poster's (see Cy_SGNodeCommands.h).
#define LUM_SG_COMMAND_1(Name, S1, P1, a1)                                                                 \
    class LUMRT_API Cy_SGCMD_##Name : public Cy_SGNodeCommand {                                           \
    public:                                                                                                \
        Cy_SGCMD_##Name(Cy_SceneGraph* graph, Cy_SGNode* node, P1 a1) : Cy_SGNodeCommand(graph, node), m_##a1(a1) \
        {                                                                                                  \
        }                                                                                                  \
        ~Cy_SGCMD_##Name() override;                                                                       \
        int Execute() override;                                                                            \
        static int ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* node, P1 a1);                           \
        /* An owned record would be lost: those classes are not renewed. */                               \
        template <class V = P1>                                                                            \
        void Renew(V a1)                                                                                   \
        {                                                                                                  \
            static_assert(!std::is_pointer_v<S1> && sizeof(V) > 0, "owned records are not renewed");       \
            m_##a1 = a1;                                                                                   \
        }                                                                                                  \
                                                                                                           \
    private:                                                                                               \
        S1 m_##a1;                                                                                         \
    };
#define LUM_SG_COMMAND_2(Name, S1, P1, a1, S2, P2, a2)                                                     \
    class LUMRT_API Cy_SGCMD_##Name : public Cy_SGNodeCommand {                                           \
    public:                                                                                                \
        Cy_SGCMD_##Name(Cy_SceneGraph* graph, Cy_SGNode* node, P1 a1, P2 a2)                               \
            : Cy_SGNodeCommand(graph, node), m_##a1(a1), m_##a2(a2)                                        \
        {                                                                                                  \
        }                                                                                                  \
        ~Cy_SGCMD_##Name() override;                                                                       \
        int Execute() override;                                                                            \
        static int ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* node, P1 a1, P2 a2);                    \
        void Renew(P1 a1, P2 a2)                                                                           \
        {                                                                                                  \
            m_##a1 = a1;                                                                                   \
            m_##a2 = a2;                                                                                   \
        }                                                                                                  \
                                                                                                           \
    private:                                                                                               \
        S1 m_##a1;                                                                                         \
        S2 m_##a2;                                                                                         \
    };
#define LUM_SG_COMMAND_3I(Name, a1, a2, a3)                                                                \
    class LUMRT_API Cy_SGCMD_##Name : public Cy_SGNodeCommand {                                           \
    public:                                                                                                \
        Cy_SGCMD_##Name(Cy_SceneGraph* graph, Cy_SGNode* node, int32_t a1, int32_t a2, int32_t a3)         \
            : Cy_SGNodeCommand(graph, node), m_##a1(a1), m_##a2(a2), m_##a3(a3)                            \
        {                                                                                                  \
        }                                                                                                  \
        ~Cy_SGCMD_##Name() override;                                                                       \
        int Execute() override;                                                                            \
        static int ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* node, int32_t a1, int32_t a2, int32_t a3); \
                                                                                                           \
    private:                                                                                               \
        int32_t m_##a1;                                                                                    \
        int32_t m_##a2;                                                                                    \
        int32_t m_##a3;                                                                                    \
    };
#define LUM_SG_COMMAND_4I(Name, T, a1, a2, a3, a4)                                                         \
    class LUMRT_API Cy_SGCMD_##Name : public Cy_SGNodeCommand {                                           \
    public:                                                                                                \
        Cy_SGCMD_##Name(Cy_SceneGraph* graph, Cy_SGNode* node, T a1, T a2, T a3, T a4)                     \
            : Cy_SGNodeCommand(graph, node), m_##a1(a1), m_##a2(a2), m_##a3(a3), m_##a4(a4)                \
        {                                                                                                  \
        }                                                                                                  \
        ~Cy_SGCMD_##Name() override;                                                                       \
        int Execute() override;                                                                            \
        static int ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* node, T a1, T a2, T a3, T a4);          \
                                                                                                           \
    private:                                                                                               \
        T m_##a1;                                                                                          \
        T m_##a2;                                                                                          \
        T m_##a3;                                                                                          \
        T m_##a4;                                                                                          \
    };
#define LUM_SG_COMMAND_INT(Name, a1) LUM_SG_COMMAND_1(Name, int32_t, int32_t, a1)
#define LUM_SG_COMMAND_RECT(Name) LUM_SG_COMMAND_1(Name, Cy_Rect, const Cy_Rect&, rect)
#define LUM_SG_COMMAND_OWNED(Name, T) LUM_SG_COMMAND_1(Name, T*, T*, record)

// Node state and scrolling (Cy_SGCommandsNode.cpp).
LUM_SG_COMMAND_INT(SetVisible, flag)
LUM_SG_COMMAND_INT(SetEnable, flag)
LUM_SG_COMMAND_INT(SetFocus, flag)
LUM_SG_COMMAND_INT(SetScale, percent)
LUM_SG_COMMAND_INT(SetOverflowClip, flag)
LUM_SG_COMMAND_2(SetScrollableMaxSize, int32_t, int32_t, width, int32_t, int32_t, height)
LUM_SG_COMMAND_2(SetScrollableOffset, int32_t, int32_t, x, int32_t, int32_t, y)
LUM_SG_COMMAND_INT(SetHScrollPos, x)
LUM_SG_COMMAND_INT(SetVScrollPos, y)

// Control decorations, cursor, tooltip, dot matrix (Cy_SGCommandsControl.cpp).
// The record pointers pass with the command to the control's setter, which
// keeps or frees them; a command destroyed unexecuted frees them itself.
LUM_SG_COMMAND_INT(SetOpacity, percent)
LUM_SG_COMMAND_INT(SetCursorType, cursor)
LUM_SG_COMMAND_2(SetToolTip, Cy_XString, const Cy_XString&, text, int32_t, int32_t, type)
LUM_SG_COMMAND_1(SetBackGroundColor, Cy_Colorref, const Cy_Colorref&, colour)
LUM_SG_COMMAND_OWNED(SetBackGroundGradation, Cy_Gradient)
LUM_SG_COMMAND_OWNED(SetBackGroundHatchPattern, Cy_HatchPattern)
// The command counts the picture until it ran; the control then does.
class LUMRT_API Cy_SGCMD_SetBackGroundImage : public Cy_SGNodeCommand {
public:
    Cy_SGCMD_SetBackGroundImage(Cy_SceneGraph* graph, Cy_SGNode* node, Cy_ImageObject* image, uint32_t mode,
                                int32_t x, int32_t y, int32_t splitX, int32_t splitY)
        : Cy_SGNodeCommand(graph, node), m_image(image), m_mode(mode), m_x(x), m_y(y), m_splitX(splitX),
          m_splitY(splitY)
    {
    }
    ~Cy_SGCMD_SetBackGroundImage() override;
    int Execute() override;
    static int ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* node, Cy_ImageObject* image, uint32_t mode,
                              int32_t x, int32_t y, int32_t splitX, int32_t splitY);

private:
    Cy_ObjectPtrT<Cy_ImageObject> m_image;
    uint32_t m_mode;
    int32_t m_x;
    int32_t m_y;
    int32_t m_splitX;
    int32_t m_splitY;
};
LUM_SG_COMMAND_4I(SetBorderType, uint32_t, type, corners, radiusX, radiusY)
LUM_SG_COMMAND_OWNED(SetBorder, tagCY_SG_BORDER_EACHSIDE_INFO)
LUM_SG_COMMAND_OWNED(SetLeftBorder, tagCY_SG_BORDER_EACHSIDE_INFO)
LUM_SG_COMMAND_OWNED(SetTopBorder, tagCY_SG_BORDER_EACHSIDE_INFO)
LUM_SG_COMMAND_OWNED(SetRightBorder, tagCY_SG_BORDER_EACHSIDE_INFO)
LUM_SG_COMMAND_OWNED(SetBottomBorder, tagCY_SG_BORDER_EACHSIDE_INFO)
LUM_SG_COMMAND_OWNED(SetFocusBorder, tagCY_SG_BORDER_EACHSIDE_INFO)
// A control's padding, or a text node's text padding.
LUM_SG_COMMAND_4I(SetPadding, int32_t, left, top, right, bottom)
LUM_SG_COMMAND_OWNED(SetShadowEffect, tagCY_SG_EFFECT_SHADOW_INFO)
LUM_SG_COMMAND_RECT(SetDotMatrixPosition)
LUM_SG_COMMAND_INT(SetDotVisible, flag)
LUM_SG_COMMAND_INT(SetDotSize, size)
LUM_SG_COMMAND_INT(SetDotStyle, style)

// Text fields (Cy_SGCommandsText.cpp). SetAlign also serves image nodes.
LUM_SG_COMMAND_1(SetFont, Cy_VGFontInfo, const Cy_VGFontInfo&, font)
LUM_SG_COMMAND_1(SetColor, Cy_Colorref, const Cy_Colorref&, colour)
LUM_SG_COMMAND_1(SetAlign, uint32_t, uint32_t, flags)
LUM_SG_COMMAND_2(SetText, Cy_XString, const Cy_XString&, text, int32_t, int32_t, decorated)
LUM_SG_COMMAND_1(SetWordWrap, uint32_t, uint32_t, flag)
LUM_SG_COMMAND_INT(SetLineSpacing, spacing)

// Table rows, columns and cells of a table control (Cy_SGCommandsTable.cpp).
LUM_SG_COMMAND_2(InsertRow, int32_t, int32_t, index, int32_t, int32_t, height)
LUM_SG_COMMAND_2(InsertCol, int32_t, int32_t, index, int32_t, int32_t, width)
LUM_SG_COMMAND_INT(DeleteRow, index)
LUM_SG_COMMAND_INT(DeleteCol, index)
LUM_SG_COMMAND_2(DeleteCell, int32_t, int32_t, row, int32_t, int32_t, column)
LUM_SG_COMMAND_2(SetRowSize, int32_t, int32_t, index, int32_t, int32_t, height)
LUM_SG_COMMAND_2(SetColSize, int32_t, int32_t, index, int32_t, int32_t, width)
LUM_SG_COMMAND_4I(SetCellSpan, int32_t, row, column, rowSpan, columnSpan)
LUM_SG_COMMAND_3I(SetCellRowSpan, row, column, span)
LUM_SG_COMMAND_3I(SetCellColSpan, row, column, span)
LUM_SG_COMMAND_4I(SetCellSize, int32_t, row, column, width, height)
LUM_SG_COMMAND_3I(SetCellRowSize, row, column, size)
LUM_SG_COMMAND_3I(SetCellColSize, row, column, size)

// The offered cell is adopted only when it goes in; a refused one stays
// the caller's.
class LUMRT_API Cy_SGCMD_InsertCell : public Cy_SGNodeCommand {
public:
    Cy_SGCMD_InsertCell(Cy_SceneGraph* graph, Cy_SGNode* node, Cy_SGTableCellNode* cell, int32_t row,
                        int32_t column, int32_t rowSpan, int32_t columnSpan, int32_t height, int32_t width)
        : Cy_SGNodeCommand(graph, node), m_cell(cell), m_row(row), m_column(column), m_rowSpan(rowSpan),
          m_columnSpan(columnSpan), m_height(height), m_width(width)
    {
    }
    ~Cy_SGCMD_InsertCell() override;
    int Execute() override;
    static int ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* node, Cy_SGTableCellNode* cell, int32_t row,
                              int32_t column, int32_t rowSpan, int32_t columnSpan, int32_t height, int32_t width);

private:
    Cy_SGTableCellNode* m_cell;
    int32_t m_row;
    int32_t m_column;
    int32_t m_rowSpan;
    int32_t m_columnSpan;
    int32_t m_height;
    int32_t m_width;
};

// The picture of an image node (Cy_SGCommandsImage.cpp); the command
// counts the object until it ran.
LUM_SG_COMMAND_1(SetImage, Cy_ObjectPtrT<Cy_ImageObject>, Cy_ImageObject*, image)

// Canvas updates (Cy_SGCommandsCanvas.cpp): the canvas has drawn into its
// own buffer; only the rectangle to paint again travels.
LUM_SG_COMMAND_RECT(UpdateCanvas)

// Input node fields (Cy_SGCommandsInput.cpp), exactly an input node. What
// these store is kept on the node; painting reads the edit model's draw
// record, which travels with Cy_SGCMD_SetInputDrawInfo (included above).
// Only the read-only flag is set under the scene's lock.
LUM_SG_COMMAND_INT(SetReadOnly, flag)
LUM_SG_COMMAND_1(SetInputSelectionColor, Cy_Colorref, const Cy_Colorref&, colour)
LUM_SG_COMMAND_RECT(SetInputSelectionRect)
LUM_SG_COMMAND_1(SetInputFontInfo, Cy_VGFontInfo, const Cy_VGFontInfo&, font)
LUM_SG_COMMAND_1(SetInputText, Cy_XString, const Cy_XString&, text)
LUM_SG_COMMAND_1(SetInputTextColor, Cy_Colorref, const Cy_Colorref&, colour)
LUM_SG_COMMAND_1(SetInputAlign, uint32_t, uint32_t, flags)
LUM_SG_COMMAND_INT(SetInputLineSpacing, spacing)
LUM_SG_COMMAND_1(SetInputCaretColor, Cy_Colorref, const Cy_Colorref&, colour)
LUM_SG_COMMAND_RECT(SetInputCaretRect)
LUM_SG_COMMAND_INT(SetInputCaretVisible, flag)

// Wrapper nodes (Cy_SGCommandsWrapper.cpp), none under the scene's lock.
// The update repaints as the canvas update does, for any wrapper kind; the
// other three take exactly a wrapper node and hand the hosted object its
// move, its visibility or its snapshot picture. The window's paint queues
// the update and the snapshot; run from the queue they do nothing once the
// node has left its window's wrapper list.
#define LUM_SG_WRAPPER_COMMAND(Name)                                                                       \
    class LUMRT_API Cy_SGCMD_##Name : public Cy_SGNodeCommand {                                           \
    public:                                                                                                \
        Cy_SGCMD_##Name(Cy_SceneGraph* graph, Cy_SGNode* node) : Cy_SGNodeCommand(graph, node) {}         \
        ~Cy_SGCMD_##Name() override;                                                                       \
        int Execute() override;                                                                            \
        static int ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* node);                                  \
    };
LUM_SG_COMMAND_RECT(UpdateWrapper)
LUM_SG_WRAPPER_COMMAND(UpdateWrapperPosition)
LUM_SG_WRAPPER_COMMAND(UpdateWrapperVisible)
LUM_SG_WRAPPER_COMMAND(CreateWrapperDeactivateBitmap)
#undef LUM_SG_WRAPPER_COMMAND

// Rendering a control into an image (Cy_SGCommandsCapture.cpp). Only the
// script module's direct calls reach them; a null node gives 0, any node
// but a control -1.
class Cy_PlatformGlobal;
class Cy_SGImageNode;

// Encodes the control's picture as type says (the four integers go to the
// encoder unchanged) and writes it to path, aliases resolved. Outside the
// documents folder the file trust rule of the window's application holds:
// refused (-1, nothing written) unless the folder is permitted or the user
// allows it. The name is folded first (".", "..", repeated "/"), so the
// folder asked about is the one written into; the file is written whole
// through a new file renamed over it, or not at all.
class LUMRT_API Cy_SGCMD_SaveToImageFile : public Cy_SGNodeCommand {
public:
    Cy_SGCMD_SaveToImageFile(Cy_SceneGraph* graph, Cy_SGNode* node, const Cy_XString& path, _CY_IMAGETYPE type,
                             int32_t kind, int32_t xdpi, int32_t ydpi, int32_t quality)
        : Cy_SGNodeCommand(graph, node), m_path(path), m_type(type), m_kind(kind), m_xdpi(xdpi), m_ydpi(ydpi),
          m_quality(quality)
    {
    }
    ~Cy_SGCMD_SaveToImageFile() override;
    int Execute() override;
    // The trust rule is the current script context's application's.
    static int ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* node, const Cy_XString& path, _CY_IMAGETYPE type,
                              int32_t kind, int32_t xdpi, int32_t ydpi, int32_t quality);
    // The same under a given application (null: no trust rule applies).
    static int SaveFor(Cy_PlatformGlobal* application, Cy_SGNode* node, const Cy_XString& path,
                       _CY_IMAGETYPE type, int32_t kind, int32_t xdpi, int32_t ydpi, int32_t quality);
    // The most bytes an encoded picture may take.
    static constexpr int32_t kMaxEncodedBytes = 512 << 20;

private:
    Cy_XString m_path;
    _CY_IMAGETYPE m_type;
    int32_t m_kind;
    int32_t m_xdpi;
    int32_t m_ydpi;
    int32_t m_quality;
};

// Renders the control into a new picture shown by target, stretched over
// (0, 0, width, height), and parks target in the unlinked pool of the
// graph's window, for the script to link where it wants.
class LUMRT_API Cy_SGCMD_SaveToImageObject : public Cy_SGNodeCommand {
public:
    Cy_SGCMD_SaveToImageObject(Cy_SceneGraph* graph, Cy_SGNode* node, Cy_SGImageNode* target)
        : Cy_SGNodeCommand(graph, node), m_target(target)
    {
    }
    ~Cy_SGCMD_SaveToImageObject() override;
    int Execute() override;
    static int ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* node, Cy_SGImageNode* target);

private:
    Cy_SGImageNode* m_target;
};

#undef LUM_SG_COMMAND_1
#undef LUM_SG_COMMAND_2
#undef LUM_SG_COMMAND_3I
#undef LUM_SG_COMMAND_4I
#undef LUM_SG_COMMAND_INT
#undef LUM_SG_COMMAND_RECT
#undef LUM_SG_COMMAND_OWNED

}  // namespace lumrt

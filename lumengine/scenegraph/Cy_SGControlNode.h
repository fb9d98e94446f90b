// The control node (a container drawn with background, border, shadow and
// focus border, inside which its children sit at the client origin) and
// the table built on it: the table control with its row heights and column
// widths, and the cells it lays out.
#pragma once

#include "lumengine/graphics/painter/Cy_Brush.h"
#include "lumengine/graphics/painter/Cy_Pen.h"
#include "lumengine/graphics/span/Cy_Colorref.h"
#include "lumengine/platform/Cy_ImageObject.h"
#include "lumengine/scenegraph/Cy_SGContainerNode.h"

namespace lumrt {

// One side of a border.
struct tagCY_SG_BORDER_EACHSIDE_INFO
{
    Cy_Pen outerPen;
    Cy_Pen innerPen;
    int32_t width = 0;
    int32_t innerWidth = 0;
    int32_t style = 1;  // 1 single, 2 double
};

// The border record: shape and the sides (each owned, null when absent).
struct tagCY_SG_BORDER_INFO
{
    int32_t radiusX = 0;
    int32_t radiusY = 0;
    int32_t corners = 0;
    int32_t sides = 0;
    int32_t type = 0;  // 1 rounded
    int32_t uniform = 0;
    tagCY_SG_BORDER_EACHSIDE_INFO* uniformSide = nullptr;
    tagCY_SG_BORDER_EACHSIDE_INFO* left = nullptr;
    tagCY_SG_BORDER_EACHSIDE_INFO* top = nullptr;
    tagCY_SG_BORDER_EACHSIDE_INFO* right = nullptr;
    tagCY_SG_BORDER_EACHSIDE_INFO* bottom = nullptr;
};

// The background: the brush (its style is the fill type: 0 none, 1 colour,
// 2 gradation, 3 hatch pattern) with the owned gradient and pattern, and
// an image placed by mode and position.
struct tagCY_SG_BACKGROUND_INFO
{
    Cy_Brush brush;
    Cy_HatchPattern* hatch = nullptr;
    Cy_Gradient* gradient = nullptr;
    Cy_ObjectPtrT<Cy_ImageObject> image;  // one reference held
    int32_t imageX = 0;
    int32_t imageY = 0;
    int32_t splitX = 0;
    int32_t splitY = 0;
    int32_t imageMode = 0;
};

class Cy_RawImage;

// The shadow record; the 8-bit mask is made when the control is painted
// and shared through the shadow-mask cache.
struct tagCY_SG_EFFECT_SHADOW_INFO
{
    Cy_RawImage* mask = nullptr;
    int32_t blur = 0;
    int32_t offsetX = 0;
    int32_t offsetY = 0;
    int32_t type = 0;
    Cy_Colorref colour;
    Cy_XString cacheKey;
};

// The border widths (left, top, right, bottom) a control's geometry uses.
struct Cy_SGBorderWidths
{
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};

class LUMRT_API Cy_SGControlNode : public Cy_SGContainerBaseNode {
public:
    explicit Cy_SGControlNode(_enumNodeType kind = NODE_CONTROL);
    ~Cy_SGControlNode() override;

    void Destroy() override;
    const Cy_XString& GetElementId() override { return m_elementId; }
    int SetElementId(const Cy_XString& id) override;
    void GetClientRect(Cy_Rect& rect) override;
    void GetClientOffset(Cy_Point& point) override;
    void GetClientRectForParent(Cy_Rect& rect) override;
    void GetRealBoundRect(Cy_Rect& rect, int update) override;
    void GetUpdateBoundRect(Cy_Rect& rect, int update) override;
    int ConvFromChildBoundRect(Cy_Rect& rect) override;
    const Cy_XString& GetTooltipText() override { return m_tooltip; }
    int32_t GetTooltipType() override { return m_tooltipType; }
    int SetTooltip(const Cy_XString& text, int32_t type) override;
    // The cursor id the window shows over the control.
    int32_t GetCursorType() const { return m_cursor; }

    // Decoration setters of the commands (Cy_SGControlDecor.cpp): 1 when
    // something changed, else 0. Sides, gradients, patterns and shadow
    // records are taken over (freed when refused).
    int SetBorderType(int32_t type, int32_t corners, int32_t radiusX, int32_t radiusY);
    int SetBorder(tagCY_SG_BORDER_EACHSIDE_INFO* side);
    int SetLeftBorder(tagCY_SG_BORDER_EACHSIDE_INFO* side);
    int SetTopBorder(tagCY_SG_BORDER_EACHSIDE_INFO* side);
    int SetRightBorder(tagCY_SG_BORDER_EACHSIDE_INFO* side);
    int SetBottomBorder(tagCY_SG_BORDER_EACHSIDE_INFO* side);
    int SetFocusBorder(tagCY_SG_BORDER_EACHSIDE_INFO* side);
    int SetBackGroundColor(Cy_Colorref colour);
    int SetBackGroundGradation(Cy_Gradient* gradient);
    int SetBackGroundHatchPattern(Cy_HatchPattern* pattern);
    int SetBackGroundImage(Cy_ImageObject* image, int32_t mode, int32_t x, int32_t y, int32_t splitX, int32_t splitY);
    // The background picture, counted by the background record; null
    // without one.
    Cy_ImageObject* GetBackGroundPicture() const { return m_background ? m_background->image.Get() : nullptr; }
    int SetShadowEffect(tagCY_SG_EFFECT_SHADOW_INFO* shadow, int rebuild);
    int SetDotMatrixPosition(const Cy_Rect& rect);
    void SetDotMatrix(int32_t visible, int32_t size, int32_t style)
    {
        m_dotVisible = visible, m_dotSize = size, m_dotStyle = style;
    }
    void SetOpacity(int32_t percent) { m_opacity = percent; }
    int32_t GetOpacity() const { return m_opacity; }
    int32_t GetDotVisible() const { return m_dotVisible; }
    int32_t GetDotSize() const { return m_dotSize; }
    int32_t GetDotStyle() const { return m_dotStyle; }
    // Stored without comparing: the window sets its cursor again anyway.
    void SetCursorType(int32_t cursor) { m_cursor = cursor; }
    // Left, top, right, bottom; 0 when unchanged, else 1.
    int SetPadding(const int32_t (&padding)[4]);
    const int32_t (&GetPadding() const)[4] { return m_padding; }
    const tagCY_SG_BACKGROUND_INFO* GetBackgroundRecord() const { return m_background; }
    tagCY_SG_BORDER_EACHSIDE_INFO* GetFocusBorderRecord() const { return m_focusBorder; }
    // Normalises a side as it is set: double sides below width 2 become
    // single, pens take the widths and styles the side asks for.
    static void NormalizeSide(tagCY_SG_BORDER_EACHSIDE_INFO& side);
    // The cache entries holding a mask under key (0 when none).
    static int32_t ShadowCacheUses(const Cy_XString& key);

    // Painting (Cy_SGNodePaint.cpp, Cy_SGControlDecor.cpp, Cy_SGMakeImage.cpp).
    int MakeRenderRequest(Cy_Painter* painter) override;
    // Paints the control and its subtree into a new 32-bit image; 1.
    int MakeImage(Cy_RawImage& image);

    // Takes the record over (the old one is freed); null removes it.
    void SetBorderRecord(tagCY_SG_BORDER_INFO* border);
    tagCY_SG_BORDER_INFO* GetBorderRecord() const { return m_border; }
    void SetShadowRecord(tagCY_SG_EFFECT_SHADOW_INFO* shadow);
    tagCY_SG_EFFECT_SHADOW_INFO* GetShadowRecord() const { return m_shadow; }
    // Rebuilds the shadow mask after a change of size or shape; the mask
    // itself is made when the control is painted, so here it only goes.
    void RebuildShadow();

    // Widths for the client rectangle and offset (rounded: one side for
    // all), and for the parent-space rectangle (each side its own).
    Cy_SGBorderWidths ClientBorderWidths() const;
    Cy_SGBorderWidths OwnBorderWidths() const;

protected:
    void FreeRecords();
    void PaintShadow(Cy_Painter* painter);
    void PaintFocusBorder(Cy_Painter* painter, const Cy_Rect& client);
    void PaintBorder(Cy_Painter* painter);
    // clipped: the painter's clip already is the client shape, which the
    // background then takes as it is rather than making it again.
    void PaintBackground(Cy_Painter* painter, const Cy_Rect& client, bool clipped);
    void PaintDotMatrix(Cy_Painter* painter, const Cy_Rect& client);
    // Clips to the client rectangle, rounded like the border; false when
    // the clip stays a plain rectangle.
    void ClipToClientShape(Cy_Painter* painter, const Cy_Rect& client);
    bool IsRounded() const;
    Cy_XString ShadowKey(const tagCY_SG_EFFECT_SHADOW_INFO& shadow) const;
    void BuildShadowMask(tagCY_SG_EFFECT_SHADOW_INFO& shadow);
    void ReleaseShadowMask(tagCY_SG_EFFECT_SHADOW_INFO& shadow);
    void ShadowRadii(int32_t& rx, int32_t& ry) const;

    Cy_XString m_elementId;
    tagCY_SG_BACKGROUND_INFO* m_background = nullptr;
    tagCY_SG_BORDER_INFO* m_border = nullptr;
    tagCY_SG_BORDER_EACHSIDE_INFO* m_focusBorder = nullptr;
    int32_t m_padding[4] = {0, 0, 0, 0};
    int32_t m_cursor = 0x7F00;
    int32_t m_opacity = 100;
    tagCY_SG_EFFECT_SHADOW_INFO* m_shadow = nullptr;
    Cy_XString m_tooltip;
    int32_t m_tooltipType = 0;
    Cy_Rect m_dotMatrix;
    int32_t m_dotVisible = 0;
    int32_t m_dotSize = 0;
    int32_t m_dotStyle = 0;
};

class LUMRT_API Cy_SGTableCellNode : public Cy_SGControlNode {
public:
    explicit Cy_SGTableCellNode(_enumNodeType kind = NODE_TABLE_CELL) : Cy_SGControlNode(kind) {}
    ~Cy_SGTableCellNode() override;

    bool Covers(int32_t row, int32_t column) const
    {
        return m_row <= row && row <= m_row + m_rowSpan && m_column <= column && column <= m_column + m_columnSpan;
    }

    int32_t m_row = -1;
    int32_t m_column = -1;
    int32_t m_rowSpan = 0;
    int32_t m_columnSpan = 0;
};

// A growable int32 array of the shared heap.
struct Cy_SGIntArray
{
    int32_t capacity = 0;
    int32_t count = 0;
    int32_t* items = nullptr;

    bool Append(int32_t value);
    // Before index; an index at or past the count appends. False when no
    // memory is left (nothing changes then).
    bool Insert(int32_t index, int32_t value);
    void RemoveAt(int32_t index);
    void Free();
    // The sum of items [from, to); out-of-range items count 0.
    int64_t Sum(int32_t from, int32_t to) const;
};

class LUMRT_API Cy_SGTableControlNode : public Cy_SGControlNode {
public:
    explicit Cy_SGTableControlNode(_enumNodeType kind = NODE_TABLE_CONTROL) : Cy_SGControlNode(kind) {}
    ~Cy_SGTableControlNode() override;
    void Destroy() override;

    // The rectangle of the cells from (row, column) over the spans.
    Cy_Rect CellRect(int32_t row, int32_t column, int32_t rowSpan, int32_t columnSpan) const;
    Cy_SGTableCellNode* FindCell(int32_t row, int32_t column);
    // 0 refused (covered, out of range, null cell), else the span result.
    int InsertCell(Cy_SGTableCellNode* cell, int32_t row, int32_t column, int32_t height, int32_t width,
                   int32_t rowSpan, int32_t columnSpan);
    int SetCellSpan(Cy_SGTableCellNode* cell, int32_t rowSpan, int32_t columnSpan);
    int SetRowSpanAt(int32_t row, int32_t column, int32_t rowSpan);
    int SetColumnSpanAt(int32_t row, int32_t column, int32_t columnSpan);
    int DeleteCell(int32_t row, int32_t column);
    int DeleteRowSize(int32_t index) { return DeleteSize(m_rowHeights, index); }
    int DeleteColumnSize(int32_t index) { return DeleteSize(m_columnWidths, index); }
    int SetRowHeight(int32_t index, int32_t height) { return SetSize(m_rowHeights, index, height); }
    int SetColumnWidth(int32_t index, int32_t width) { return SetSize(m_columnWidths, index, width); }
    int AddRow(int32_t height) { return m_rowHeights.Append(height) ? 1 : 0; }
    // Before index (at or past the count, and -1, append); an index below
    // -1 changes nothing. 1 when inserted.
    int InsertRowSize(int32_t index, int32_t height) { return InsertSize(m_rowHeights, index, height); }
    int InsertColumnSize(int32_t index, int32_t width) { return InsertSize(m_columnWidths, index, width); }
    int AddColumn(int32_t width) { return m_columnWidths.Append(width) ? 1 : 0; }
    const Cy_SGIntArray& RowHeights() const { return m_rowHeights; }
    const Cy_SGIntArray& ColumnWidths() const { return m_columnWidths; }

private:
    static int DeleteSize(Cy_SGIntArray& sizes, int32_t index);
    static int SetSize(Cy_SGIntArray& sizes, int32_t index, int32_t value);
    static int InsertSize(Cy_SGIntArray& sizes, int32_t index, int32_t value);

    Cy_SGIntArray m_rowHeights;
    Cy_SGIntArray m_columnWidths;
};

}  // namespace lumrt

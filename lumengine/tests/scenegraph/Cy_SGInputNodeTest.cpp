// The input node: the drawn length of each line of the edit model's
// record, painting text with its selection and caret, and what a
// zero-width node or a selection before a line leaves unpainted. The
// scenes are written as PNG files into the test's working folder.
#include "lumengine/scenegraph/Cy_SGInputNode.h"

#include "lumengine/graphics/painter/Cy_Painter.h"
#include "lumengine/scenegraph/Cy_SGContainerNode.h"

#include "tests/graphics/font/FontFixture.h"
#include "tests/graphics/painter/PainterCanvas.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace lumrt {
namespace {

constexpr Cy_Colorref kRed {0, 0, 255, 255};
constexpr Cy_Colorref kBlue {255, 0, 0, 255};
constexpr Cy_Colorref kBlack {0, 0, 0, 255};

Cy_InputDrawInfo Record(const char16_t* text, std::initializer_list<int32_t> starts, int multiline)
{
    Cy_InputDrawInfo info;
    info.text = Cy_XString(text);
    info.multiline = multiline;
    int32_t top = 0;
    for (int32_t s : starts) {
        info.lineStarts.Add(s);
        info.lineRects.Add(Cy_Rect {0, top, 200, top + 20});
        top += 20;
    }
    info.firstVisibleLine = 0;
    info.lastVisibleLine = int32_t(starts.size()) - 2;
    info.textColour = kBlack;
    info.font.face = Cy_XString(u"DejaVu Sans");
    info.font.height = -14;
    info.selectionBrush = Cy_Brush(kRed);
    info.selectedTextColour = Cy_Colorref {255, 255, 255, 255};
    info.caretBrush = Cy_Brush(kBlue);
    return info;
}

struct InputScene {
    InputScene()
    {
        lumrt_test::UseTestFonts();
        root = new Cy_SGContainerNode;
        root->SetBoundRect({0, 0, 220, 80});
        node = new Cy_SGInputNode;
        root->AddChildNode(node);
    }
    ~InputScene() { root->Destroy(); }
    Cy_SGContainerNode* root;
    Cy_SGInputNode* node;
    test::PainterCanvas canvas {220, 80};

    // Pixels of colour inside r.
    int Count(const Cy_Rect& r, uint32_t rgb) const
    {
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                n += (canvas.Pixel(x, y) & 0xFFFFFFu) == rgb;
        return n;
    }
};

TEST(Cy_SGInputNode, LineBreaksAtALineEndAreNotDrawnInMultiLineMode)
{
    // "ab" CR LF, "cd" CR, "ef" LF, "gh": offsets 0, 4, 7, 10, 12.
    const char16_t* text = u"ab\r\ncd\ref\ngh";
    struct Row { int multiline; int32_t line; int32_t want; } rows[] = {
        {1, 0, 2}, {1, 1, 2}, {1, 2, 2}, {1, 3, 2},
        {0, 0, 4}, {0, 1, 3}, {0, 2, 3}, {0, 3, 2},
        {1, 4, 0},  // no start for the line after it
    };
    for (const Row& row : rows) {
        const Cy_InputDrawInfo info = Record(text, {0, 4, 7, 10, 12}, row.multiline);
        EXPECT_EQ(CySGInputDrawnLength(info, row.line), row.want) << row.multiline << " line " << row.line;
    }
}

TEST(Cy_SGInputNode, PaintsTheSelectionOnlyWhereItFallsAndTheCaret)
{
    InputScene s;
    s.node->SetBoundRect({10, 10, 210, 70});
    // The selection "b" ends on the first line: the second line, which
    // starts after it, gets no highlight.
    Cy_InputDrawInfo info = Record(u"abc\r\ndef", {0, 5, 8}, 1);
    info.selectionStart = 1;
    info.selectionEnd = 2;
    info.caretVisible = 1;
    info.caretRect = Cy_Rect {150, 2, 152, 18};
    s.node->SetInputDrawInfo(info);
    EXPECT_EQ(s.node->MakeRenderRequest(&s.canvas.painter), 0);
    s.canvas.Save("input_selection.png");
    EXPECT_GT(s.Count({10, 10, 210, 30}, 0xFF0000u), 20);  // the highlight on line 1
    EXPECT_EQ(s.Count({10, 30, 210, 50}, 0xFF0000u), 0);
    EXPECT_GT(s.Count({10, 30, 210, 50}, 0x000000u), 0);   // line 2's text
    EXPECT_EQ(s.Count({160, 12, 162, 28}, 0x0000FFu), 32);  // the caret, moved by the bound
}

TEST(Cy_SGInputNode, ZeroWidthPaintsNothingNotEvenTheCaret)
{
    InputScene s;
    s.node->SetBoundRect({10, 10, 10, 70});
    Cy_InputDrawInfo info = Record(u"abc", {0, 3}, 0);
    info.caretVisible = 1;
    info.caretRect = Cy_Rect {0, 0, 4, 16};
    s.node->SetInputDrawInfo(info);
    const std::vector<uint32_t> before = s.canvas.Pixels();
    s.node->MakeRenderRequest(&s.canvas.painter);
    EXPECT_EQ(s.canvas.Pixels(), before);
}

}  // namespace
}  // namespace lumrt

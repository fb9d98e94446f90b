// BoardStyleSet: the style values one drawing pass of the board works
// with, each the board's own or what the style sheets give, and only when
// of the expected class; colour and font fall back to the chart's. Filled
// afresh for every pass and released at its end.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumcore/PlatformLib/Style/Cy_Align.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_Border.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"
#include "lumcore/PlatformLib/Style/Cy_Gradations.h"

class Cy_ChartBoard;

struct BoardStyleSet {
    Cy_ObjectPtrT<Cy_Align> align;
    Cy_ObjectPtrT<Cy_BackGround> background;
    Cy_ObjectPtrT<Cy_Border> border;
    Cy_ObjectPtrT<Cy_Color> color;
    Cy_ObjectPtrT<Cy_Font> font;
    Cy_ObjectPtrT<Cy_Gradations> gradation;
    Cy_ObjectPtrT<Cy_Margin> margin;
    Cy_ObjectPtrT<Cy_LineType> markliney, markliney2, originliney, originliney2, xaxismajorline, yaxismajorline,
        yaxisminorline;
    Cy_ObjectPtrT<Cy_Padding> padding;
};

// 1, or 0 without a set.
int ResolveBoardStyles(Cy_ChartBoard& board, BoardStyleSet* set);
void ReleaseBoardStyles(BoardStyleSet& set);

// AxisStyleSet: the style values one measuring or drawing pass of an axis
// works with, each the axis's own or what the style sheets give, and only
// when of the expected class. Colours and fonts fall back along their
// chain (a mark label's colour: markcolor, labelcolor, color, then the
// chart's color); the rest have none. Filled afresh for every pass and
// released at its end: nothing resolved is kept between passes.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumcore/PlatformLib/Style/Cy_Align.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_Border.h"
#include "lumcore/PlatformLib/Style/Cy_BorderType.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"
#include "lumcore/PlatformLib/Style/Cy_Gradations.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"

class Cy_ChartAxis;

struct AxisStyleSet {
    Cy_ObjectPtrT<Cy_Align> align, labelalign, ruleralign, titlealign;
    Cy_ObjectPtrT<Cy_Scalar> axissize, labelrotate, marksize, originsize, rulermajorsize, rulerminorsize,
        scrollbarsize, titlerotate;
    Cy_ObjectPtrT<Cy_BackGround> background;
    Cy_ObjectPtrT<Cy_Border> border;
    Cy_ObjectPtrT<Cy_BorderType> bordertype;
    Cy_ObjectPtrT<Cy_Color> color, labelcolor, markcolor, origincolor, titlecolor;
    Cy_ObjectPtrT<Cy_Font> font, labelfont, markfont, originfont, titlefont;
    Cy_ObjectPtrT<Cy_Gradations> gradation;
    Cy_ObjectPtrT<Cy_Padding> labelpadding, markpadding, originpadding, padding, titlepadding;
    Cy_ObjectPtrT<Cy_Margin> margin;
    Cy_ObjectPtrT<Cy_LineType> markline, originline, rulermajorline, rulerminorline;
};

// 1, or 0 without a set.
int ResolveAxisStyles(Cy_ChartAxis& axis, AxisStyleSet* set);
void ReleaseAxisStyles(AxisStyleSet& set);

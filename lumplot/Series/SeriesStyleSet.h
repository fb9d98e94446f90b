// SeriesStyleSet: the style values one drawing pass of a series works
// with, each the series' own or what the style sheets give, and only when
// of the expected class. Text colours and fonts fall back to the series'
// color and font, then to the chart's; the select border, gradation and
// guide line to their plain ones. Resolved once a pass and released at
// its end. The values that vary by row (fills, point shape, select
// indent) are not here: they come with each item's paint set.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumcore/PlatformLib/Style/Cy_Align.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_Border.h"
#include "lumcore/PlatformLib/Style/Cy_BorderType.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_Effect.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"
#include "lumcore/PlatformLib/Style/Cy_Gradations.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"

struct SeriesStyleSet {
    Cy_ObjectPtrT<Cy_Align> align, datatextalign;
    Cy_ObjectPtrT<Cy_BackGround> background, datatextbackground, selectdatatextbackground;
    Cy_ObjectPtrT<Cy_Border> border, datatextborder, datatextguideline, selectdatatextborder,
        selectdatatextguideline;
    Cy_ObjectPtrT<Cy_BorderType> bordertype, datatextbordertype;
    Cy_ObjectPtrT<Cy_Color> color, datatextcolor, selectcolor, selectdatatextcolor;
    Cy_ObjectPtrT<Cy_Font> datatextfont, font, selectdatatextfont, selectfont;
    Cy_ObjectPtrT<Cy_Gradations> datatextgradation, gradation, selectdatatextgradation;
    Cy_ObjectPtrT<Cy_Scalar> datatextguidesize, miterjoinlimit, pointmiterjoinlimit, pointsize, selectpointsize,
        startangle;
    Cy_ObjectPtrT<Cy_Enum> datatextguidetype, datatextlocation, pointstrokecap, pointstrokejoin, strokecap,
        strokejoin;
    Cy_ObjectPtrT<Cy_Margin> datatextmargin, margin;
    Cy_ObjectPtrT<Cy_Padding> datatextpadding, padding;
    Cy_ObjectPtrT<Cy_LineType> extendoriginline;
    Cy_ObjectPtrT<Cy_Stroke> pointstrokepen, selectpointstrokepen, selectstrokepen, strokepen;
};

// A keyword value's number; def without one.
inline int32_t SeriesEnumValue(const Cy_Enum* value, int32_t def)
{
    return value ? value->GetCurValue() : def;
}

// The keyword constants, set by set in the order they are tried. A keyword
// that belongs to two sets is a constant of each.
#include "lumscriptapi/Keywords/Cy_Keywords.h"

#include "lumscriptapi/Conventions/Cy_NativeArgs.h"

namespace lumrt {

namespace {

template <int32_t N>
constexpr int32_t Count(const Cy_KeywordRow (&)[N])
{
    return N;
}

const Cy_KeywordRow kBorderStyle[] = {{Cy_XString(u"none"), 0},    {Cy_XString(u"double"), 2},
                                      {Cy_XString(u"dotted"), 4},  {Cy_XString(u"dashed"), 8},
                                      {Cy_XString(u"dashdot"), 16}, {Cy_XString(u"dashdotdot"), 32}};
const Cy_KeywordRow kVerticalAlign[] = {{Cy_XString(u"top"), 0}, {Cy_XString(u"middle"), 1},
                                        {Cy_XString(u"bottom"), 2}};
const Cy_KeywordRow kHorizontalAlign[] = {{Cy_XString(u"left"), 0}, {Cy_XString(u"center"), 4},
                                          {Cy_XString(u"right"), 8}};
const Cy_KeywordRow kTextBaseline[] = {{Cy_XString(u"top"), 0},
                                       {Cy_XString(u"middle"), 16},
                                       {Cy_XString(u"bottom"), 32},
                                       {Cy_XString(u"hanging"), 64},
                                       {Cy_XString(u"alphabetic"), 128}};
const Cy_KeywordRow kTextAlign[] = {{Cy_XString(u"left"), 0},  {Cy_XString(u"center"), 1}, {Cy_XString(u"right"), 2},
                                    {Cy_XString(u"start"), 4}, {Cy_XString(u"end"), 8}};
const Cy_KeywordRow kImageRepeat[] = {{Cy_XString(u"repeat-x"), 1}, {Cy_XString(u"repeat-y"), 2},
                                      {Cy_XString(u"repeat"), 4},   {Cy_XString(u"stretch"), 8},
                                      {Cy_XString(u"quad"), 16}};
const Cy_KeywordRow kGradationKind[] = {{Cy_XString(u"linear"), 1}, {Cy_XString(u"radial"), 2}};
const Cy_KeywordRow kBorderCorner[] = {{Cy_XString(u"normal"), 0}};
const Cy_KeywordRow kTooltipKind[] = {{Cy_XString(u"inplace"), 1}, {Cy_XString(u"hover"), 2}};
const Cy_KeywordRow kFramePart[] = {{Cy_XString(u"caption"), 2},
                                    {Cy_XString(u"fixedborder"), 4},
                                    {Cy_XString(u"resizingborder_left"), 8},
                                    {Cy_XString(u"resizingborder_right"), 16},
                                    {Cy_XString(u"resizingborder_top"), 32},
                                    {Cy_XString(u"resizingborder_topleft"), 40},
                                    {Cy_XString(u"resizingborder_topright"), 48},
                                    {Cy_XString(u"resizingborder_bottom"), 64},
                                    {Cy_XString(u"resizingborder_bottomleft"), 72},
                                    {Cy_XString(u"resizingborder_bottomright"), 80}};
const Cy_KeywordRow kLineCap[] = {{Cy_XString(u"butt"), 0}, {Cy_XString(u"round"), 2}, {Cy_XString(u"square"), 1}};
const Cy_KeywordRow kLineJoin[] = {{Cy_XString(u"round"), 1}, {Cy_XString(u"bevel"), 2}, {Cy_XString(u"miter"), 3}};
const Cy_KeywordRow kComposite[] = {{Cy_XString(u"source-in"), 1},        {Cy_XString(u"source-out"), 2},
                                    {Cy_XString(u"source-atop"), 3},      {Cy_XString(u"destination-over"), 4},
                                    {Cy_XString(u"destination-in"), 5},   {Cy_XString(u"destination-out"), 6},
                                    {Cy_XString(u"destination-atop"), 7}, {Cy_XString(u"lighter"), 8},
                                    {Cy_XString(u"darker"), 9},           {Cy_XString(u"copy"), 10},
                                    {Cy_XString(u"xor"), 11}};

}  // namespace

const Cy_KeywordSet g_BorderStyleKeywords{kBorderStyle, Count(kBorderStyle), 1};
const Cy_KeywordSet g_VerticalAlignKeywords{kVerticalAlign, Count(kVerticalAlign), 0};
const Cy_KeywordSet g_HorizontalAlignKeywords{kHorizontalAlign, Count(kHorizontalAlign), 0};
const Cy_KeywordSet g_TextBaselineKeywords{kTextBaseline, Count(kTextBaseline), 0};
const Cy_KeywordSet g_TextAlignKeywords{kTextAlign, Count(kTextAlign), 0};
const Cy_KeywordSet g_ImageRepeatKeywords{kImageRepeat, Count(kImageRepeat), 0};
const Cy_KeywordSet g_GradationKindKeywords{kGradationKind, Count(kGradationKind), 0};
const Cy_KeywordSet g_BorderCornerKeywords{kBorderCorner, Count(kBorderCorner), 1};
const Cy_KeywordSet g_TooltipKindKeywords{kTooltipKind, Count(kTooltipKind), 0};
const Cy_KeywordSet g_FramePartKeywords{kFramePart, Count(kFramePart), 1};
const Cy_KeywordSet g_LineCapKeywords{kLineCap, Count(kLineCap), 0};
const Cy_KeywordSet g_LineJoinKeywords{kLineJoin, Count(kLineJoin), 2};
const Cy_KeywordSet g_CompositeOperationKeywords{kComposite, Count(kComposite), 0};

int32_t CyKeywordCode(const Cy_KeywordSet& set, const Cy_XString& text)
{
    for (int32_t i = 0; i < set.count; ++i)
        if (CyWcsICmp(text.GetString(), set.rows[i].keyword.GetString()) == 0)
            return set.rows[i].code;
    return set.fallback;
}

int32_t CyImageRepeatCode(const Cy_XString& text, uint32_t sixth, uint32_t seventh)
{
    for (int32_t i = 0; i < g_ImageRepeatKeywords.count; ++i)
        if (CyWcsICmp(text.GetString(), g_ImageRepeatKeywords.rows[i].keyword.GetString()) == 0)
            return g_ImageRepeatKeywords.rows[i].code;
    return sixth || seventh ? 32 : 0;
}

}  // namespace lumrt

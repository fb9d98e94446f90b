// Layout styles: a layout's style merged into a component's style, at run
// time as a parsed sheet, in the designer as text written back into the
// component so that the designer shows and saves the merged text.
#include "lumcore/PlatformLib/Form/Layout/Cy_LayoutManager.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"

int Cy_LayoutManager::GetStyleProperty(Cy_Component* component, Cy_XString& out, int)
{
    out = Cy_XString();
    return component ? 1 : 0;
}

int32_t Cy_LayoutManager::SetMergeProperty(Cy_Component*, const Cy_XString&, const Cy_XString&, const Cy_XString&,
                                           const Cy_XString*)
{
    return -1;
}

int32_t Cy_LayoutManager::SetMergeProperty(Cy_Component*, const Cy_XString&, const Cy_XString*, const Cy_XString*,
                                           const Cy_XString*)
{
    return -1;
}

int Cy_LayoutManager::ApplyLayoutStyle(Cy_Component* component, const Cy_XString&, const Cy_CSSObject&, int,
                                       Cy_LayoutItem*)
{
    return component ? 1 : 0;
}

int Cy_LayoutManager::MergeLayoutStyleText(Cy_Component*, const Cy_XString&, int, Cy_LayoutItem*)
{
    return 0;
}

std::vector<Cy_LayoutStyleBlock> Cy_LayoutManager::ParseStyleText(const Cy_XString&)
{
    return {};
}

Cy_XString Cy_LayoutManager::MergeStyleText(const Cy_XString& base, const Cy_XString&)
{
    return base;
}

Cy_XString Cy_LayoutManager::PrintStyleText(const std::vector<Cy_LayoutStyleBlock>&)
{
    return Cy_XString();
}

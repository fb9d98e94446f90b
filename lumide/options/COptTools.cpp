// The tool and top-level option items (COptTools.h).
#include "lumide/options/COptTools.h"

#include "lumdesignmodel/util/TiMessages.h"
#include "lumide/options/ConfigXml.h"
#include "lumide/base/IdeState.h"

#include <strings.h>

using lumide::AddAttr;
using lumide::IntAttr;
using lumide::TextAttr;

void COptSCM::Load()
{
    SET_CONFIG_ITEM_STR(node, "type", type, nullptr);
    options.clear();
    for (_xmlNode* child = node.GetFirstChild(); child; child = Cy_XmlNode(child).GetNext()) {
        if (type.IsEmpty() || !lumide::NameIsNoCase(child, type))
            continue;
        Cy_XString name(lumide::AttrText(child, "optname"));
        if (!FindOption(name))
            options.emplace_back(name, Cy_XString(lumide::AttrText(child, "optvalue")));
    }
    inUse = type.IsEmpty() ? 0 : 1;
}

const Cy_XString* COptSCM::FindOption(const char* name) const
{
    for (const auto& option : options)
        if (option.first == name)
            return &option.second;
    return nullptr;
}

void COptSCM::Save()
{
    if (node.IsNull())
        return;
    lumide::ClearAttributes(node.GetNode());
    AddAttr(node.GetNode(), "type", type);
    node.RemoveAllChild(node.GetNode());
    if (type.IsEmpty())
        return;
    for (const auto& option : options) {
        if (option.first.IsEmpty() || option.second.IsEmpty())
            continue;
        _xmlNode* child = node.AppendChild(type);
        AddAttr(child, "optname", option.first);
        AddAttr(child, "optvalue", option.second);
    }
}

void COptHTML5::Load()
{
    baseurls.clear();
    for (_xmlNode* child = node.GetFirstChild(); child; child = Cy_XmlNode(child).GetNext())
        if (lumide::NameIsNoCase(child, "Ajax") && *lumide::AttrText(child, "baseurl"))
            baseurls.emplace_back(lumide::AttrText(child, "baseurl"));
    // The default URL counts only beside a list of base URLs.
    defaulturl = Cy_XString();
    if (node.GetFirstChild())
        SET_CONFIG_ITEM_STR(node, "defaulturl", defaulturl, nullptr);
    if (defaulturl.IsEmpty() && !baseurls.empty())
        defaulturl = baseurls.front();
    SET_CONFIG_ITEM_STR(node, "defaultbrowser", defaultbrowser, u"Internet Explorer");
    SET_CONFIG_ITEM_INT(node, "timeout", timeout, 30);
    SET_CONFIG_ITEM_STR(node, "outputpath", outputpath, nullptr);
    if (outputpath.IsEmpty())
        outputpath = lumide::IdeState::Get().defaultOutputFolder;
}

void COptHTML5::Save()
{
    if (node.IsNull())
        return;
    lumide::SaveAttrs(node, {TextAttr("defaulturl", defaulturl), TextAttr("defaultbrowser", defaultbrowser),
                             IntAttr("timeout", timeout, 30), TextAttr("outputpath", outputpath)});
    node.RemoveAllChild(node.GetNode());
    for (const Cy_XString& url : baseurls)
        if (!url.IsEmpty())
            AddAttr(node.AppendChild("Ajax"), "baseurl", url);
}

lumide::ConfigAttrs COptUpdate::Attrs()
{
    return {TextAttr("updateurl", updateurl), IntAttr("updatechk", updatechk, 0), IntAttr("updateask", updateask, 0)};
}

void COptToolbar::Load()
{
    // Any stored list other than the fixed one is replaced by it.
    exclude = kFixedExclude;
    excludeList.clear();
    const char* start = kFixedExclude;
    for (const char* at = start;; ++at) {
        if (*at == ',' || !*at) {
            excludeList.emplace_back(Cy_XString(start).Left(static_cast<int>(at - start)));
            if (!*at)
                break;
            start = at + 1;
        }
    }
}

void COptToolbar::Save()
{
    if (node.IsNull())
        return;
    lumide::ClearAttributes(node.GetNode());
    AddAttr(node.GetNode(), "toolbarstatus", Cy_XString("3"));
    AddAttr(node.GetNode(), "exclude", Cy_XString(kFixedExclude));
}

lumide::ConfigAttrs COptLayout::Attrs()
{
    return {TextAttr("invarea_viewstyle", invarea_viewstyle, u"list")};
}

lumide::ConfigAttrs COptPrintInfo::Attrs()
{
    return {IntAttr("lmargin", lmargin, 0), IntAttr("tmargin", tmargin, 0), IntAttr("rmargin", rmargin, 0),
            IntAttr("bmargin", bmargin, 0)};
}

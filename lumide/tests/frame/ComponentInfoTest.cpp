// The component information lookup over the project's group and the
// configuration's: where each search starts, names without case, the
// first match, and the image index an entry gives.
#include "lumide/frame/ComponentInfo.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumide/options/ConfigXml.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace ComponentInfoTest_ns {

_xmlNode* Root(Cy_XmlDoc& doc, const char* text)
{
    EXPECT_TRUE(doc.LoadXML(text, static_cast<int>(std::strlen(text))));
    return doc.GetRootNode();
}

std::string Tooltip(_xmlNode* entry)
{
    return entry ? lumide::AttrText(entry, "tooltip") : "(none)";
}

TEST(ComponentInfoLookup, ProjectFirstThenConfigurationByNameWithoutCase)
{
    Cy_XmlDoc project, configuration;
    // The project's search starts at its first ComponentInfo child, so
    // the leading Other element is not looked at; after it, any element.
    _xmlNode* projectGroup = Root(project, "<ComponentInfoGroup>"
                                           "<Other name=\"Hidden\" tooltip=\"skipped\"/>"
                                           "<ComponentInfo name=\"Button\" image=\"3\" tooltip=\"project button\"/>"
                                           "<Other name=\"Grid\" tooltip=\"project grid\"/>"
                                           "</ComponentInfoGroup>");
    _xmlNode* configGroup = Root(configuration, "<ComponentInfoGroup>"
                                                "<Any name=\"Hidden\" tooltip=\"config hidden\"/>"
                                                "<ComponentInfo name=\"button\" image=\"9\" tooltip=\"config button\"/>"
                                                "<ComponentInfo name=\"Edit\" image=\"\" tooltip=\"config edit\"/>"
                                                "<ComponentInfo tooltip=\"unnamed\"/>"
                                                "</ComponentInfoGroup>");
    const struct {
        const char* name;
        const char* tooltip;
        int image;
    } rows[] = {
        {"BUTTON", "project button", 3},  // the project's wins, case aside
        {"grid", "project grid", -2},     // any element after the first entry
        {"Hidden", "config hidden", -2},  // not before it: the configuration's
        {"Edit", "config edit", 18},      // an empty image
        {"", "unnamed", 18},              // an empty name meets only an empty name
        {"Missing", "(none)", -1},
    };
    for (const auto& row : rows) {
        _xmlNode* entry = lumide::FindComponentInfoIn(projectGroup, configGroup, row.name);
        EXPECT_EQ(row.tooltip, Tooltip(entry)) << row.name;
        if (row.image != -2)
            EXPECT_EQ(row.image, lumide::ComponentImageIndexOf(entry)) << row.name;
    }
    EXPECT_EQ(18, lumide::ComponentImageIndexOf(lumide::FindComponentInfoIn(projectGroup, nullptr, "Grid")))
        << "no image attribute";
    EXPECT_EQ(nullptr, lumide::FindComponentInfoIn(nullptr, nullptr, "Button"));
}

}  // namespace ComponentInfoTest_ns

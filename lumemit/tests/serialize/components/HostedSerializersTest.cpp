// The ActiveX and applet serialisers over their real rows: which children
// hold the parameters, their XML text and its escaping, the line's place
// between the attributes and addChild.
#include "lumemit/serialize/components/HostedSerializers.h"

#include "lumemit/tests/serialize/components/ComponentsTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace HostedSerializersTest {

using namespace lumemit;

class EmitHostedSerializers : public ComponentsTestSupport::ComponentClasses {
protected:
    // The lines after the constructor.
    template <typename Serializer>
    std::string Tail(const std::string& xml)
    {
        const std::string text = Run<Serializer>(xml).main;
        return text.substr(text.find('\n') + 1);
    }
};

}  // namespace HostedSerializersTest

using namespace HostedSerializersTest;

TEST_F(EmitHostedSerializers, ActiveXTakesTheFirstChildsParams)
{
    EXPECT_EQ(Tail<CSerializeActiveX>("<ActiveX id=\"ax\" left=\"1\"><Props><Param name=\"a\" value=\"1&quot;\"/>"
                                      "<PARAM name=\"b\" value=\"2\"/><Other/></Props><More><Param name=\"c\" "
                                      "value=\"3\"/></More></ActiveX>"),
              "obj._setContents(\"<Param name=\\\"a\\\" value=\\\"1&quot;\\\"/><Param name=\\\"b\\\" "
              "value=\\\"2\\\"/>\");\nthis.addChild(obj.name, obj);\n");
    EXPECT_EQ(Tail<CSerializeActiveX>("<ActiveX id=\"ax\"/>"), "obj._setContents(\"\");\nthis.addChild(obj.name, obj);\n");
    // A name is escaped as the value is: a quote or "<" would break the XML.
    EXPECT_EQ(Tail<CSerializeActiveX>("<ActiveX id=\"ax\"><P><Param value=\"v\"/><Param name=\"a&quot;&lt;b\"/></P>"
                                      "</ActiveX>"),
              "obj._setContents(\"<Param name=\\\"\\\" value=\\\"v\\\"/><Param name=\\\"a&quot;&lt;b\\\" "
              "value=\\\"\\\"/>\");\nthis.addChild(obj.name, obj);\n");
}

TEST_F(EmitHostedSerializers, AppletTakesEveryContents)
{
    EXPECT_EQ(Tail<CSerializeApplet>("<AppletComp id=\"ap\"><Contents><Param name=\"x\" value=\"1\"/></Contents>"
                                     "<contents><Param name=\"y\" value=\"2\"/></contents><Contents><Param "
                                     "name=\"z\" value=\"3\"/></Contents></AppletComp>"),
              "obj._setContents(\"<Param name=\\\"x\\\" value=\\\"1\\\"/><Param name=\\\"z\\\" "
              "value=\\\"3\\\"/>\");\nthis.addChild(obj.name, obj);\n");
    EXPECT_EQ(Tail<CSerializeApplet>("<AppletComp id=\"ap\"><Other><Param name=\"x\"/></Other></AppletComp>"),
              "obj._setContents(\"\");\nthis.addChild(obj.name, obj);\n");
}

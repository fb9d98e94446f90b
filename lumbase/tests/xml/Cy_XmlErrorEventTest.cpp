/*
 * Loads malformed XML text and checks that its parse errors reach the event registered under
 * "noname.xml", then that a removed registration gets nothing. The handler writes each info object
 * into seen as "level@line", and the assertions read seen once the load has returned.
 */
#include "lumbase/xml/Cy_XmlErrorEventInfo.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/ScriptLib/Cy_JFunctionObject.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(CyXmlErrorEvent, ParseErrorsFireTheRegisteredEvent)
{
    Cy_ObjectPtr sender(new Cy_Object());
    Cy_ObjectPtrT<Cy_EventObject> event(new Cy_EventObject());
    std::vector<std::string> seen;
    Cy_ObjectPtrT<Cy_JFunctionObject> handler(new Cy_JFunctionObject(
        nullptr, [&](Cy_Object*, Cy_Object*, const Cy_Variant* args, int argc, Cy_Variant&) {
            EXPECT_EQ(argc, 2);
            // EXPECT_EQ does not stop the handler, so argc is tested again before args[1] is read.
            Cy_Object* info = argc > 1 ? args[1].ToObject() : nullptr;
            if (info && info->IsInstanceOf("XmlErrorEventInfo")) {
                Cy_Variant level, line;
                info->GetProperty(Cy_XString("level"), level);
                info->GetProperty(Cy_XString("line"), line);
                seen.push_back(std::string(level.ToString().GetString()) + "@" + line.ToString().GetString());
            }
            return 0;
        }));
    event->AddHandler(sender, handler);
    ASSERT_GE(Cy_XmlErrorContext::AddErrorEvent(Cy_XString("noname.xml"), sender, event), 0);
    Cy_XmlDoc doc;
    EXPECT_EQ(doc.LoadXML("<a>\n<b></a>", -1), 0);
    Cy_XmlErrorContext::RemoveErrorEvent(Cy_XString("noname.xml"));
    ASSERT_FALSE(seen.empty());
    // rfind from position 0 can only match at the start: "fatal@2" gives 0, "error@2" gives npos.
    EXPECT_EQ(seen[0].rfind("fatal@", 0), 0u) << seen[0];

    seen.clear();
    EXPECT_EQ(doc.LoadXML("<a><b></a>", -1), 0);  // no registration: nothing fires
    EXPECT_TRUE(seen.empty());
}

}  // namespace

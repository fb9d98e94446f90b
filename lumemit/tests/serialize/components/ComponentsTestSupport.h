// What the component-kind tests share: an engine global holding the
// standard components and the grid, chart and hosted-component classes,
// and one run of a serialiser over an element text with its two outputs.
#pragma once

#include "lumemit/serialize/base/CSerializeVisibleComponent.h"
#include "lumemit/serialize/sources/ComponentSource.h"

#include "lumemit/tests/serialize/SerializeTestSupport.h"
#include "lumemit/tests/support/EngineClasses.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

namespace ComponentsTestSupport {

struct Texts {
    std::string main, events;
};

// Runs one serialiser of the kind over the element; parent "this" unless
// given, the event output set unless asked otherwise.
template <typename Serializer>
Texts RunSerializer(Cy_PlatformGlobal* global, const std::string& xml, const std::string& parent = "this",
                    bool eventOutput = true, const lumemit::PropertyList* list = nullptr)
{
    lumemit::ComponentSource source;
    EXPECT_TRUE(source.LoadXml(SerializeTestSupport::X(xml))) << xml;
    Cy_XString main, events;
    Serializer serializer(global);
    serializer.SetParentExpr(SerializeTestSupport::X(parent));
    serializer.SetOutput(main);
    if (eventOutput)
        serializer.SetEventOutput(&events);
    if constexpr (std::is_base_of_v<lumemit::CSerializeVisibleComponent, Serializer>)
        serializer.SetPropertyList(list);
    EXPECT_EQ(serializer.Serialize(source.Element()), 1) << xml;
    return {SerializeTestSupport::S(main), SerializeTestSupport::S(events)};
}

// The standard components with the grid, chart, ActiveX and applet
// classes of their own modules.
class ComponentClasses : public EngineClassesSupport::WidgetClasses {
protected:
    void SetUp() override
    {
        WidgetClasses::SetUp();
        // Loaded once for the process and never freed: the class modules
        // keep caches in their globals, which the leak check sees only
        // while the module is loaded.
        static const std::vector<plat::ModuleHandle> modules = [] {
            std::vector<plat::ModuleHandle> loaded;
            for (const char* name : {"lumsheet", "lumplot", "lumolehost", "lumjavahost"})
                loaded.push_back(plat::LoadModule(name));
            return loaded;
        }();
        for (plat::ModuleHandle module : modules) {
            ASSERT_NE(module, nullptr);
            ASSERT_EQ(global->RegisterModuleClasses(module), 0);
        }
    }

    template <typename Serializer>
    Texts Run(const std::string& xml, const std::string& parent = "this", bool eventOutput = true,
              const lumemit::PropertyList* list = nullptr)
    {
        return RunSerializer<Serializer>(global, xml, parent, eventOutput, list);
    }
};

}  // namespace ComponentsTestSupport

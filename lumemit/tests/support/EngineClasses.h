// Test helpers over the engine's classes: property maps made of given rows,
// and a design-mode engine global with the standard components registered
// (the class library loaded from the module folder), torn down in order.
#pragma once

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumcore/PlatformLib/App/Cy_PlatformApp.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "platform/module/Module.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace EngineClassesSupport {

struct RowShape {
    const char* name;
    int32_t designFlag;
    uint32_t flags;
    int32_t typeCode;
    const char* typeName;
    int32_t category;
};

// Rows outlive the map, which points into them.
class RowMap {
public:
    RowMap(std::initializer_list<RowShape> shapes) : m_rows(shapes.size())
    {
        size_t i = 0;
        for (const RowShape& shape : shapes) {
            _MAP_OBJPROP_INFO& row = m_rows[i++];
            row.item = {CY_MAP_PROPERTY, shape.name};
            row.info.designFlag = shape.designFlag;
            row.info.flags = shape.flags;
            row.info.typeCode = shape.typeCode;
            row.info.typeName = shape.typeName;
            row.info.category = shape.category;
        }
        map = Cy_ObjectMapPtr(new Cy_ObjectMapObject());
        for (const _MAP_OBJPROP_INFO& row : m_rows)
            (void)map->AddRow(&row.item);
    }
    Cy_ObjectMapPtr map;

private:
    std::vector<_MAP_OBJPROP_INFO> m_rows;
};

// A design-mode engine global holding the standard components' classes.
class WidgetClasses : public ::testing::Test {
protected:
    void SetUp() override
    {
        Cy_PlatformApp::SetDesignMode(1);
        global = new Cy_PlatformGlobal();
        global->AddRef();
        ASSERT_EQ(global->InitClassRegistry(), 0);
        library = plat::LoadModule("lumwidgets");
        ASSERT_NE(library, nullptr);
        ASSERT_EQ(global->RegisterModuleClasses(library), 0);
    }
    void TearDown() override
    {
        if (global) {
            global->Close();
            global->Release();
        }
        if (library)
            plat::FreeModule(library);
        Cy_PlatformApp::ClearDesignMode();
    }

    Cy_PlatformGlobal* global = nullptr;
    plat::ModuleHandle library = nullptr;
};

}  // namespace EngineClassesSupport

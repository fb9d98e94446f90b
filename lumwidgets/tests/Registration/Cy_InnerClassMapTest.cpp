// The library's class table as the platform library reads it: through the
// exports of the loaded module, then registered into an application's
// registry; and the class objects behind the rows, as the library builds
// them when it loads and empties their slots when it unloads.
#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumcore/PlatformLib/Registry/Cy_InnerClassTable.h"
#include "lumcore/PlatformLib/Registry/Cy_ModuleAgent.h"
#include "lumwidgets/Button/Cy_RadioDragEventInfo.h"
#include "lumwidgets/Dialog/Cy_Alert.h"
#include "lumwidgets/Dialog/Cy_FileDialog.h"
#include "lumwidgets/Display/Cy_SignMouseMoveEventInfo.h"
#include "lumwidgets/Frame/Cy_ChildFrame.h"
#include "lumwidgets/Registration/Cy_LoadTimeInit.h"
#include "lumwidgets/Framework/Cy_ScrollBar.h"
#include "lumwidgets/Menu/Cy_ApplicationMenu.h"
#include "lumwidgets/Net/Cy_UDPClientSocketObject.h"
#include "lumwidgets/Splitter/Cy_Splitter.h"
#include "lumwidgets/Splitter/Cy_SplitterFormatChangedEventInfo.h"
#include "lumwidgets/Tab/Cy_Tabpage.h"
#include "platform/module/Module.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

// The exports of the library as the module agent's loader finds them.
class InnerClassMap : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_module = plat::LoadModule("lumwidgets");
        ASSERT_NE(m_module, nullptr);
        ASSERT_EQ(CyGetInnerClassExports(m_module, exports), 0);
        ASSERT_NE(exports.getStatus, nullptr);
    }
    void TearDown() override
    {
        if (m_module)
            plat::FreeModule(m_module);
    }

    Cy_InnerClassExports exports{};

private:
    plat::ModuleHandle m_module = nullptr;
};

// The 97 script classes; the frames' cover form is none of them.
TEST_F(InnerClassMap, NinetySevenRowsNamedFromConfirmToSelectEventInfo)
{
    EXPECT_EQ(exports.getCount(), 97);
    EXPECT_STREQ(exports.getName(0), "Confirm");
    EXPECT_STREQ(exports.getName(96), "SelectEventInfo");
    EXPECT_EQ(exports.getName(97), nullptr);
    EXPECT_EQ(exports.getName(-1), nullptr);
    EXPECT_EQ(exports.create(97), nullptr);
    EXPECT_EQ(exports.create(-1), nullptr);
}

TEST_F(InnerClassMap, GroupsAndStatusesAreThoseOfTheTable)
{
    std::map<int32_t, int> groups;
    std::map<int32_t, int> statuses;
    std::set<std::string> names;
    for (int32_t i = 0; i < exports.getCount(); ++i) {
        ++groups[exports.getGroup(i)];
        ++statuses[exports.getStatus(i)];
        ASSERT_NE(exports.getName(i), nullptr) << i;
        EXPECT_TRUE(names.insert(exports.getName(i)).second) << exports.getName(i);
        EXPECT_NE(exports.create(i), nullptr) << exports.getName(i);
    }
    const std::map<int32_t, int> expectedGroups = {{0, 3}, {1, 1}, {2, 37}, {3, 2}, {4, 8},
                                                   {5, 1}, {6, 31}, {7, 9}, {8, 4}, {13, 1}};
    EXPECT_EQ(groups, expectedGroups);
    const std::map<int32_t, int> expectedStatuses = {{0x00, 32}, {0x10, 3}, {0x11, 62}};
    EXPECT_EQ(statuses, expectedStatuses);
}

TEST_F(InnerClassMap, TheScrollBarAndSplitterRowsShareOneClassObjectEach)
{
    struct Triple {
        int32_t first;
        const char* names[3];
        int32_t status;
    };
    const Triple triples[] = {{24, {"HScrollBar", "VScrollBar", "ScrollBar"}, 0x11},
                              {28, {"HSplitter", "VSplitter", "Splitter"}, 0x00}};
    for (const Triple& triple : triples) {
        Cy_ClassObjectBase* shared = exports.create(triple.first);
        ASSERT_NE(shared, nullptr);
        const int32_t count = shared->GetRefCount();
        for (int32_t k = 0; k < 3; ++k) {
            const int32_t row = triple.first + k;
            EXPECT_STREQ(exports.getName(row), triple.names[k]);
            EXPECT_EQ(exports.create(row), shared) << row;
            EXPECT_EQ(exports.create(row), shared) << row;
            EXPECT_EQ(exports.getStatus(row), triple.status) << row;
            // The sub-controls first, the component last.
            EXPECT_EQ(exports.getGroup(row), k < 2 ? CY_CLASSGROUP_SUBCONTROL : CY_CLASSGROUP_COMPONENT) << row;
        }
        EXPECT_EQ(shared->GetRefCount(), count);
    }
    EXPECT_NE(exports.create(24), exports.create(28));
    // No other row hands out either shared object.
    for (int32_t i = 0; i < exports.getCount(); ++i)
        if (i < 24 || (i > 26 && i < 28) || i > 30) {
            EXPECT_NE(exports.create(i), exports.create(24)) << i;
            EXPECT_NE(exports.create(i), exports.create(28)) << i;
        }
}

// A fresh class object of each kind starts with the instance class's name
// and its two flag words (registration later changes all three on the
// library's singletons, so fresh ones are asked).
TEST(WidgetClassObject, StartsWithItsClassNameAndItsTwoFlagWords)
{
    struct Case {
        Cy_ObjectPtrT<Cy_ClassObjectBase> made;
        const char* name;
        uint32_t first;
        uint32_t second;
        bool visual;
    };
    const Case cases[] = {
        {new Cy_Alert::Cy_AlertClassObject, "Cy_Alert", 1, 1, true},
        {new Cy_Tabpage::Cy_TabpageClassObject, "Cy_Tabpage", 1, 1, true},
        {new Cy_ApplicationMenu::Cy_ApplicationMenuClassObject, "Cy_ApplicationMenu", 1, 0, false},
        {new Cy_FileDialog::Cy_FileDialogClassObject, "Cy_FileDialog", 0, 0, false},
        {new Cy_ChildFrame::Cy_ChildFrameClassObject, "Cy_ChildFrame", 1, 1, false},
        {new Cy_SplitterFormatChangedEventInfo::Cy_SplitterFormatChangedEventInfoClassObject,
         "Cy_SplitterFormatChangedEventInfo", 0, 0, false},
        {new Cy_RadioDragEventInfo::Cy_RadioDragEventInfoClassObject, "Cy_RadioDragEventInfo", 1, 0, false},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.made) << c.name;
        EXPECT_STREQ(c.made->GetClassName(), c.name);
        EXPECT_EQ(c.made->GetClassFlags(), c.first) << c.name;
        EXPECT_EQ(c.made->GetStatus(), c.second) << c.name;
        EXPECT_EQ(c.made->IsInstanceOf(Cy_ClassObject::_TypeCode()) != 0, c.visual) << c.name;
        EXPECT_EQ(c.made->IsInstanceOf((std::string(c.name) + "ClassObject").c_str()), 1) << c.name;
        // Each makes an instance; a component's belongs to the class
        // object that made it.
        Cy_ObjectPtr instance = c.made->CreateInstanceObject();
        ASSERT_TRUE(instance) << c.name;
        if (c.visual) {
            EXPECT_EQ(instance->GetClassObjectBase(), c.made.Get()) << c.name;
        }
    }
    EXPECT_STREQ(Cy_ChildFrame::Cy_ChildFrameClassObject::_TypeName(), "Cy_ChildFrameClassObject");
}

TEST(WidgetRegistration, TheSharedScrollBarClassObjectTakesTheComponentName)
{
    plat::ModuleHandle module = plat::LoadModule("lumwidgets");
    ASSERT_NE(module, nullptr);
    Cy_ObjectPtrT<Cy_PlatformGlobal> global = new Cy_PlatformGlobal();
    ASSERT_EQ(global->InitClassRegistry(), 0);
    {
        // As the module agent loads a component module: by its name.
        Cy_ObjectPtrT<Cy_ModuleAgent> agent = new Cy_ModuleAgent();
        Cy_ModulePtr loaded = agent->LoadModule("lumwidgets", "", "", global.Get());
        ASSERT_TRUE(loaded);
        ASSERT_EQ(global->RegisterModuleClasses(loaded->GetHandle()), 0);
    }
    // The shared singleton took each row's name in turn and keeps the
    // component's, the last; the registry holds a copy of it under each of
    // the three names, the component's with the component's style.
    Cy_InnerClassExports exports{};
    ASSERT_EQ(CyGetInnerClassExports(module, exports), 0);
    EXPECT_STREQ(exports.create(24)->GetClassName(), "ScrollBar");
    EXPECT_STREQ(exports.create(28)->GetClassName(), "Splitter");
    Cy_ClassObjectManager& registry = global->GetClassObjectManager();
    struct Found {
        const char* name;
        uintptr_t kind;
        const char* style;
    };
    const uintptr_t bar = Cy_ScrollBar::Cy_ScrollBarClassObject::_TypeCode();
    const uintptr_t splitter = Cy_Splitter::Cy_SplitterClassObject::_TypeCode();
    const Found found[] = {
        {"HScrollBar", bar, "HScrollBarControl"}, {"VScrollBar", bar, "VScrollBarControl"},
        {"ScrollBar", bar, "ScrollBarControl"},   {"HSplitter", splitter, "HSplitterControl"},
        {"VSplitter", splitter, "VSplitterControl"}, {"Splitter", splitter, "SplitterControl"},
    };
    for (const Found& f : found) {
        Cy_ClassObjectBase* registered = registry.Find(f.name);
        ASSERT_NE(registered, nullptr) << f.name;
        EXPECT_EQ(registered->IsInstanceOf(f.kind), 1) << f.name;
        EXPECT_STREQ(registered->GetClassName(), f.name);
        EXPECT_STREQ(registered->GetClassText().GetString(), f.style) << f.name;
    }
    // Every row's name finds a class object.
    for (int32_t i = 0; i < exports.getCount(); ++i)
        EXPECT_NE(registry.Find(exports.getName(i)), nullptr) << exports.getName(i);
    global->Close();
    plat::FreeModule(module);
}

// Unloading empties the slots before it lets go of the class objects: the
// table then answers null, never a freed object. Loading again fills them
// with new ones.
TEST(WidgetLoadTime, AfterUnloadTheTableHandsOutNothing)
{
    plat::ModuleHandle module = plat::LoadModule("lumwidgets");
    ASSERT_NE(module, nullptr);
    Cy_InnerClassExports exports{};
    ASSERT_EQ(CyGetInnerClassExports(module, exports), 0);
    ASSERT_TRUE(CyWidgetsLoaded());
    // The classes without a row have their class objects too.
    EXPECT_NE(Cy_RadioDragEventInfo::GetClassObject(), nullptr);
    EXPECT_NE(Cy_SignMouseMoveEventInfo::GetClassObject(), nullptr);
    EXPECT_NE(Cy_UDPClientSocketObject::GetClassObject(), nullptr);
    // A holder beside the slot keeps its class object alive through unload.
    Cy_ObjectPtrT<Cy_ClassObjectBase> kept = exports.create(3);
    ASSERT_TRUE(kept);
    const int32_t heldByOthers = kept->GetRefCount() - 1;

    CyWidgetsUnload();
    EXPECT_FALSE(CyWidgetsLoaded());
    for (int32_t i = 0; i < exports.getCount(); ++i)
        EXPECT_EQ(exports.create(i), nullptr) << i;
    EXPECT_EQ(Cy_Alert::GetClassObject(), nullptr);
    EXPECT_EQ(kept->GetRefCount(), heldByOthers);

    CyWidgetsLoad();
    EXPECT_TRUE(CyWidgetsLoaded());
    ASSERT_NE(exports.create(3), nullptr);
    EXPECT_NE(exports.create(3), kept.Get());
    EXPECT_EQ(exports.create(3)->GetRefCount(), 1);
    EXPECT_EQ(exports.create(24), exports.create(26));
    plat::FreeModule(module);
}

}  // namespace

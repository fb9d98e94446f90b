// The interface contract check (VcsContractCheck.h).
#include "VcsContractCheck.h"

#include "VcsTestLoader.h"

#include "lummfc/resource/ResourceModule.h"

#include <algorithm>
#include <gtest/gtest.h>

void CheckVcsContract(const VcsContractSubject& subject)
{
    auto isAbsent = [&](const char* name) {
        return std::find(subject.absent.begin(), subject.absent.end(), name) != subject.absent.end();
    };
    VcsTestLoader loader;
    ASSERT_TRUE(loader.Load(subject.folder, subject.module)) << subject.folder << " " << subject.module;

    // 1. The family by name; the library's own code stays inside it.
    for (const lumvcs::ExportRow& row : lumvcs::kExports)
        EXPECT_EQ(loader.Find(row.name) != nullptr, !isAbsent(row.name)) << row.name;
    EXPECT_EQ(loader.Find("_ZN6lumvcs13AdaptorModuleEv"), nullptr);
    EXPECT_EQ(loader.Find("_ZN6lumvcs17NoteExportFailureEPKcS1_"), nullptr);

    // 5. Resources while loaded.
    for (const auto& [type, id] : subject.resources)
        EXPECT_NE(lummfc::FindResourceBlockInModules(type, MAKEINTRESOURCEW(id)), nullptr) << id;

    // 2. Discovery's call makes nothing.
    if (loader.IsQdSCMAdaptor) {
        CString name = u"left over";
        EXPECT_EQ(loader.IsQdSCMAdaptor(&name), 1);
        EXPECT_EQ(name, subject.toolName);
        if (subject.createdObjects)
            EXPECT_EQ(subject.createdObjects(), 0);
    }

    // 3. One object, for its own name only.
    ASSERT_NE(loader.CreateAdaptor, nullptr);
    EXPECT_EQ(loader.CreateAdaptor(u"x"), nullptr);
    CString lower = subject.toolName;
    lower.MakeLower();
    void* handle = loader.CreateAdaptor(lower);
    EXPECT_NE(handle, nullptr);
    EXPECT_EQ(loader.CreateAdaptor(subject.toolName), nullptr);

    // 4. Release.
    ASSERT_NE(loader.DeleteAdaptor, nullptr);
    loader.DeleteAdaptor(nullptr);
    if (handle)
        loader.DeleteAdaptor(handle);
    void* again = loader.CreateAdaptor(subject.toolName);
    EXPECT_NE(again, nullptr);
    if (again)
        loader.DeleteAdaptor(again);

    // 5. Gone after the unload.
    loader.UnloadWithoutRelease();
    for (const auto& [type, id] : subject.resources)
        EXPECT_EQ(lummfc::FindResourceBlockInModules(type, MAKEINTRESOURCEW(id)), nullptr) << id;
}

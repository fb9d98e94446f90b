// A documents folder and an outside folder under a fresh temporary root,
// an optional application whose security level, trusted folders and
// user answers a test sets, and short calls of a virtual file's script
// methods, for the virtual file's tests.
#pragma once

#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/AppServices/Cy_PlatformWndHost.h"
#include "lumwidgets/VirtualFile/Cy_VirtualFile.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace cy_file_test {

// The application as the access check asks it.
class AskedApplication : public Cy_PlatformWndHost {
public:
    int HasApplicationObject() override { return 1; }
    int CanAccessNonPrivate(int kind) override { return kind == 0 && !privateOnly; }
    int CallUserConfirm(const Cy_XString& target, int kind) override
    {
        asked.push_back(std::string(target.GetString() ? target.GetString() : "") + "|" + std::to_string(kind));
        return !privateOnly && answer;
    }
    bool privateOnly = false;
    bool answer = false;
    std::vector<std::string> asked;
};

class TrustingGlobal : public Cy_PlatformGlobal {
public:
    std::vector<Cy_XString> GetSBTrustPathList() const override { return trusted; }
    std::vector<Cy_XString> trusted;
};

class VirtualFileFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Gives the files made from now on an application.
    void UseApplication();
    // Ends it again (files made earlier lose it).
    void TearDownApplication();

    // A new virtual file (belonging to the application when there is one)
    // and the class object.
    Cy_ObjectPtrT<Cy_VirtualFile> NewFile();
    Cy_VirtualFile::Cy_VirtualFileClassObject& Class();

    // Runs a script method; the result's value in result.
    int32_t Call(Cy_Object& object, const char* method, std::initializer_list<Cy_Variant> args, Cy_Variant& result);
    // The same, answering the result as text ("true", "false", ...), and
    // expecting result code 0.
    std::string Run(Cy_Object& object, const char* method, std::initializer_list<Cy_Variant> args);

    // Files under the root ("docs/a.txt", "out/x").
    std::string At(const std::string& relative) const { return root + "/" + relative; }
    void WriteBytes(const std::string& relative, const std::string& bytes) const;
    std::string ReadBytes(const std::string& relative) const;
    bool Exists(const std::string& relative) const;

    std::string root;
    Cy_ObjectPtrT<TrustingGlobal> global;
    Cy_ObjectPtrT<Cy_VirtualFile::Cy_VirtualFileClassObject> classCopy;
    AskedApplication application;
};

}  // namespace cy_file_test

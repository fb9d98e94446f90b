// The saved state of a control on a form: the "Contents" element of an
// "ActiveX" component hands its state element, named in any case, to the
// control when the form creates it; a malformed one, or a component that
// does not use persisted state, leaves the control as it starts. Script
// reads and writes the same state through "contents".
#include "tests/Host/PersistControl.h"
#include "tests/Support/OleHostScene.h"

#include <string>

#include <gtest/gtest.h>

namespace {

using persist_test::PersistControl;
using persist_test::PersistSetup;

constexpr CLSID kClass = {0x5E6A10C2, 0x2B3D, 0x4C5E, {0x9F, 0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD}};

// Base64 of the marked zlib block of "settings".
constexpr const char* kSettings = "/614nCtOLSnJzEsvBgAPjgNy";

class PersistForm : public olehost_test::OleHostScene {
protected:
    void SetUp() override
    {
        OleHostScene::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_EQ(PersistControl::Register(kClass), S_OK);
        PersistControl::Next() = PersistSetup();
    }
    void TearDown() override
    {
        OleHostScene::TearDown();
        (void)CoRevokeInprocClass(kClass);
    }

    // A form with one component of the test control, its attributes and
    // children as given.
    void BuildWith(const std::string& attributes, const std::string& children, const std::string& script = "")
    {
        Build(R"(<ActiveX id="ax" left="10" top="10" width="100" height="60" progid="PersistTest.Control" )" +
                  attributes + ">" + children + "</ActiveX>",
              script);
    }
};

TEST_F(PersistForm, StateElementInAnyCaseReachesTheControlAtCreation)
{
    for (const char* name : {"_persistdata", "_PersistData", "_PERSISTDATA"}) {
        SCOPED_TRACE(name);
        BuildWith(R"(usepersistdata="true")", std::string("<Contents><other/><") + name + ">" + kSettings + "</" +
                                                  name + "></Contents>");
        Cy_AxComponent* ax = ActiveX("ax");
        ASSERT_NE(ax, nullptr);
        EXPECT_EQ(ax->m_bCreated, 1);
        PersistControl* control = PersistControl::Last();
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->calls, std::vector<std::string>({"Load(stream)"}));
        EXPECT_EQ(control->loaded, "settings");
        TearDown();
        SetUp();
    }
}

TEST_F(PersistForm, ControlStartsAsItIsWithoutUsableState)
{
    const struct {
        const char* name;
        std::string attributes;
        std::string state;
    } cases[] = {
        {"not used", R"(usepersistdata="false")", kSettings},
        {"bad Base64", R"(usepersistdata="true")", "/614n$CtOLSnJzEsvBgAPjgNy"},
        {"truncated block", R"(usepersistdata="true")", "/614nCtOLSnJzEsv"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string contents = "<Contents><_persistdata>" + c.state + "</_persistdata></Contents>";
        BuildWith(c.attributes, contents);
        PersistControl* control = PersistControl::Last();
        ASSERT_NE(control, nullptr);
        EXPECT_TRUE(control->calls.empty());
        EXPECT_EQ(ActiveX("ax")->m_bufPersistData.GetLength(), 0);
        TearDown();
        SetUp();
    }
}

TEST_F(PersistForm, ScriptReadsAndWritesTheContents)
{
    const std::string script = "function read() { return ax.contents; }\n"
                               "function write(text) { ax.contents = text; return ax.contents; }";
    BuildWith(R"(usepersistdata="true")", "", script);
    EXPECT_EQ(Call("read"), "");
    const std::string written = std::string("<Contents><_persistdata>") + kSettings + "</_persistdata></Contents>";
    EXPECT_EQ(Call("write", {Cy_Variant(Cy_XString(written.c_str()))}), written);
    const Cy_Buffer& held = ActiveX("ax")->m_bufPersistData;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(held.GetData()), size_t(held.GetLength())), "settings");
}

}  // namespace

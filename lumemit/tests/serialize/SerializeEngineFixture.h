// A test fixture with the engine started as the generator starts it
// (design mode, the component modules) over a copy of the fixture project
// in a temporary folder, and the generator's log caught in a file there.
#pragma once

#include "lumemit/engine/EngineStart.h"

#include "lumcore/PlatformLib/App/Cy_PlatformApp.h"
#include "lumemit/tests/serialize/SerializeTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace SerializeTestSupport {

class StartedEngine : public ::testing::Test {
protected:
    void SetUp() override
    {
        EmitTestSupport::ResetGenerator();
        std::filesystem::copy(LUMEMIT_FIXTURES "/project", folder.Path() / "project",
                              std::filesystem::copy_options::recursive);
        ASSERT_EQ(context.application.Load(Cy_XString((folder / "project/app.jadl").c_str())), 1);
        logPath = folder / "run.log";
        lumemit::SetLogTarget(0, Cy_XString(logPath.c_str()));
        ASSERT_EQ(lumemit::StartEngine(context), 1);
    }
    void TearDown() override
    {
        lumemit::StopEngine(context);
        Cy_PlatformApp::ClearDesignMode();
        EmitTestSupport::ResetGenerator();
    }

    std::string Log() const
    {
        return std::filesystem::exists(logPath) ? EmitTestSupport::ReadWholeFile(logPath) : std::string();
    }
    // Compares the text with the committed file under the fixtures' folder,
    // or writes it there when LUMEMIT_REGENERATE is set.
    static void CompareWithFile(const std::string& relativePath, const std::string& text)
    {
        const std::string path = LUMEMIT_FIXTURES "/" + relativePath;
        if (std::getenv("LUMEMIT_REGENERATE")) {
            EmitTestSupport::WriteWholeFile(path, text);
            return;
        }
        EXPECT_EQ(text, EmitTestSupport::ReadWholeFile(path)) << path;
    }

    EmitTestSupport::TempFolder folder;
    lumemit::GenerationContext context;
    std::string logPath;
};

}  // namespace SerializeTestSupport

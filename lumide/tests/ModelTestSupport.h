// The model tests' scene: a fresh data folder of their own for each test
// (the IDE's state pointed at it), a recording output pane, and helpers to
// write, read and compare files byte for byte.
#pragma once

#include "lumide/base/IdeState.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace model_test_support {

struct Line {
    int kind;
    uint32_t id;
    std::string text;
};

class RecordingOutput : public lumide::IdeOutputLines {
public:
    void AddMessage(int kind, uint32_t stringId, const Cy_XString& text) override
    {
        lines.push_back({kind, stringId, text.GetString()});
    }
    std::vector<Line> lines;
};

class ModelTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string Path(const std::string& name) const { return (m_folder / name).string(); }
    std::string Write(const std::string& name, const std::string& bytes) const;
    static std::string Read(const std::string& path);
    static bool Exists(const std::string& path) { return std::filesystem::exists(path); }
    // The text a saved document has: the UTF-8 mark, the declaration, then
    // the element text as libxml2 indents it.
    static std::string Saved(const std::string& body);
    // A fixture file's bytes.
    static std::string Fixture(const std::string& name);

    std::filesystem::path m_folder;  // the data folder
    RecordingOutput m_output;
};

// Points the engine's per-user data folder (XDG_DATA_HOME, where the theme
// and cache folders lie) at a folder for the object's life.
class ScopedDataHome {
public:
    explicit ScopedDataHome(const std::string& folder);
    ~ScopedDataHome();
    ScopedDataHome(const ScopedDataHome&) = delete;
    ScopedDataHome& operator=(const ScopedDataHome&) = delete;

private:
    std::string m_old;
    bool m_had = false;
};

// Runs body with writes capped at `bytes` (the process's file-size limit),
// so a save fails part-way; the cap is lifted afterwards.
void WithWritesCapped(size_t bytes, const std::function<void()>& body);

// Runs body in a child process as a user without privileges over files
// (root reads and writes everything); the child's exit code, or -1.
int RunUnprivileged(const std::function<int()>& body);

} // namespace model_test_support

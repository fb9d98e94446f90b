// The scene of the file transfer components' tests: a form on the headless
// window layer (the button tests' scene), the process's load and
// communication managers, and the serving peer on 127.0.0.1 standing for
// the application's server, whose host is the application's own.
#pragma once

#include "tests/Button/ButtonScene.h"
#include "tests/Cy_TestPeers.h"

#include "lumcore/PlatformLib/App/Cy_PlatformApp.h"
#include "platform/window/Headless.h"
#include "platform/image/PngWrite.h"
#include "platform/window/HeadlessScript.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace lum_transfer_test {

using lumtest::ScriptedHttpPeer;

inline std::string Narrow(const std::u16string& text)
{
    return std::string(text.begin(), text.end());
}

// UTF-8 to UTF-16, for the paths a dialog answers; the tests' texts lie
// in the basic plane.
inline std::u16string Wide(const std::string& text)
{
    std::u16string wide;
    for (size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : 3;
        char16_t unit = length == 1 ? lead : length == 2 ? lead & 0x1F : lead & 0x0F;
        for (int k = 1; k < length && i + k < text.size(); ++k)
            unit = char16_t((unit << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F));
        wide.push_back(unit);
        i += size_t(length);
    }
    return wide;
}

inline std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::string Http(const std::string& status, const std::string& body)
{
    return ScriptedHttpPeer::Answer("HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
                                    "\r\n\r\n" + body);
}

class TransferScene : public lum_button_test::ButtonScene {
protected:
    void SetUp() override
    {
        ButtonScene::SetUp();
        if (IsSkipped())
            return;
        char pattern[] = "/tmp/lum-transfer-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        ASSERT_EQ(CyGetApp()->InitManagers(2, -1, Cy_XString((folder + "/").c_str()), Cy_XString(), 0), 1);
        serving = peer.StartServing(why);
        if (serving)
            m_global->SetADLUrl(Cy_XString(peer.Url("/app/start.jadl").c_str()));
    }

    void TearDown() override
    {
        ButtonScene::TearDown();
        if (folder.empty())
            return;
        CyGetApp()->CloseManagers(-1);
        peer.Stop();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // Runs method on object; the result as text.
    static std::string Call(Cy_Object& object, const char* method, std::vector<Cy_Variant> args = {})
    {
        Cy_Variant result;
        EXPECT_EQ(object.CallMethod(Cy_XString(method), args.data(), int(args.size()), result), 0) << method;
        const Cy_XString text = result.Deref().ToString();
        return text.GetString() ? text.GetString() : "";
    }

    static Cy_EventObject* EventOf(Cy_Object& object, const char* event)
    {
        Cy_Variant value;
        EXPECT_EQ(object.GetProperty(Cy_XString(event), value), 0) << event;
        return dynamic_cast<Cy_EventObject*>(value.Deref().ToObject());
    }

    // What the window shows now, compared with the reference image of the
    // file folder's scenes; a difference writes name-actual.png. A run on
    // the screen keeps its screenshot in LUM_FILE_SCENE_SAVE when given.
    void ExpectScene(const std::string& name)
    {
        const plat::WindowPixels shown = Presented();
        const std::string png = plat::EncodePng(shown.bgra.data(), shown.width, shown.height, shown.width * 4,
                                                plat::PixelOrder::BGRA, true);
        const std::string reference =
            std::string(LUM_ENGINE_SOURCE_DIR) + "lumwidgets/tests/File/scenes/" + name + ".png";
        if (const char* save = std::getenv("LUM_FILE_SCENE_SAVE"))
            std::ofstream(save, std::ios::binary | std::ios::trunc) << png;
        std::ifstream file(reference, std::ios::binary);
        const std::string expected((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        if (png != expected) {
            std::ofstream(name + "-actual.png", std::ios::binary | std::ios::trunc) << png;
            ADD_FAILURE() << "the window differs from " << reference << "; what it showed is in " << name
                          << "-actual.png";
        }
    }

    ScriptedHttpPeer peer;
    bool serving = false;
    std::string why;
    std::string folder;
};

}  // namespace lum_transfer_test

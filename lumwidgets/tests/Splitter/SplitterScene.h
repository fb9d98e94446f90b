// A scene for splitter tests: a form holding a splitter (its attributes
// and formats given) and buttons that its items bind, with drags injected
// through the headless layer, and the texts the formats are written in
// checked by xmllint.
#pragma once

#include "lumwidgets/Splitter/Cy_Splitter.h"
#include "lumwidgets/Splitter/Cy_SplitterItem.h"

#include "tests/Form/FormScene.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace lum_splitter_test {

// One "SplitterItem" element.
inline std::string Item(const std::string& id, const std::string& component, const std::string& bindType,
                        const std::string& position, int offset)
{
    return "<SplitterItem id=\"" + id + "\" componentid=\"" + component + "\" bindtype=\"" + bindType +
           "\" position=\"" + position + "\" offset=\"" + std::to_string(offset) + "\"/>";
}

inline std::string Format(const std::string& id, const std::string& items)
{
    return "<Format id=\"" + id + "\"><SplitterItems id=\"items\">" + items + "</SplitterItems></Format>";
}

// 0 when xmllint finds text well-formed, its exit status otherwise; -1
// when xmllint cannot be run.
inline int XmlLint(const std::string& text)
{
    char path[] = "/tmp/lumsplitterXXXXXX";
    const int file = mkstemp(path);
    if (file < 0)
        return -1;
    const bool written = write(file, text.data(), text.size()) == ssize_t(text.size());
    close(file);
    int status = -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    char program[] = "xmllint", quiet[] = "--noout";
    char* argv[] = {program, quiet, path, nullptr};
    pid_t pid = -1;
    if (written && posix_spawnp(&pid, program, &actions, nullptr, argv, environ) == 0 &&
        waitpid(pid, &status, 0) == pid)
        status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    else
        status = -1;
    posix_spawn_file_actions_destroy(&actions);
    std::remove(path);
    return status;
}

inline bool HaveXmlLint()
{
    return XmlLint("<a/>") == 0;
}

class SplitterScene : public lum_form_test::FormScene {
protected:
    // A 400 × 240 form with the splitter "sp" of the attributes and formats
    // given, after the components of body.
    void BuildSplitter(const std::string& attributes, const std::string& formats, const std::string& body,
                       const std::string& layoutBefore = "")
    {
        Build(400, 240,
              layoutBefore + "<Splitter id=\"sp\" " + attributes + ">" +
                  (formats.empty() ? "" : "<Formats>" + formats + "</Formats>") + "</Splitter>" + body);
        splitter = Get<Cy_Splitter>("sp");
        ASSERT_NE(splitter, nullptr);
    }

    // Presses at (x, y) of the window, moves by each step along the axis
    // and releases where the last step ended.
    void Drag(int x, int y, std::initializer_list<int> steps, bool vertical = false)
    {
        plat::headless::MouseMove(x, y);
        plat::headless::MouseDown(x, y);
        Pump();
        for (int step : steps) {
            (vertical ? y : x) += step;
            plat::headless::MouseMove(x, y);
            Pump();
        }
        plat::headless::MouseUp(x, y);
        Pump();
    }

    Cy_Rect RectOf(const char* id) { return Get<Cy_Component>(id)->GetRect(); }

    int32_t Call(const char* method, std::vector<Cy_Variant> args, Cy_Variant& result)
    {
        return splitter->CallMethod(Cy_XString(method), args.data(), int(args.size()), result);
    }

    Cy_Splitter* splitter = nullptr;
};

}  // namespace lum_splitter_test

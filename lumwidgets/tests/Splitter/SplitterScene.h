// A scene for splitter tests: a form holding a splitter (its attributes
// and formats given) and buttons that its items bind, with drags injected
// through the headless layer, and the texts the formats are written in
// checked by xmllint.
#pragma once

#include "lumwidgets/Splitter/Cy_Splitter.h"
#include "lumwidgets/Splitter/Cy_SplitterItem.h"

#include "tests/Form/FormScene.h"
#include "tests/Framework/XmlLint.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace lum_splitter_test {

using lum_xml_oracle::HaveXmlLint;
using lum_xml_oracle::XmlLint;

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

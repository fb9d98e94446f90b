// The values that cross between the page and an element: what a page
// function receives and returns, what a script call on the element takes
// and gives back, and how each reads in the log. Both browser roads turn
// their own variants into these, so the page and the log know one shape.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lumrt::lumpage {

struct PageValue {
    enum class Kind { Void, Null, Bool, Int, Double, String, Object };
    Kind kind = Kind::Void;
    bool boolValue = false;
    int32_t intValue = 0;
    double doubleValue = 0;
    std::string text;  // UTF-8; for Object the name of the page object

    static PageValue Void() { return {}; }
    static PageValue Null() { return Make(Kind::Null); }
    static PageValue Bool(bool v)
    {
        PageValue p = Make(Kind::Bool);
        p.boolValue = v;
        return p;
    }
    static PageValue Int(int32_t v)
    {
        PageValue p = Make(Kind::Int);
        p.intValue = v;
        return p;
    }
    static PageValue Double(double v)
    {
        PageValue p = Make(Kind::Double);
        p.doubleValue = v;
        return p;
    }
    static PageValue String(std::string v)
    {
        PageValue p = Make(Kind::String);
        p.text = std::move(v);
        return p;
    }
    static PageValue Object(std::string name)
    {
        PageValue p = Make(Kind::Object);
        p.text = std::move(name);
        return p;
    }

    // How the log writes it: void, null, true, 7, int 7 is "7", a double
    // always with its kind ("double 2.5") so that 7 and 7.0 differ, strings
    // quoted with \" \\ \n \r \t escaped, objects as "object NAME".
    std::string LogText() const;

private:
    static PageValue Make(Kind kind)
    {
        PageValue p;
        p.kind = kind;
        return p;
    }
};

// "(a, b, c)" of the values' log texts.
std::string LogArguments(const std::vector<PageValue>& values);

}  // namespace lumrt::lumpage

// How deep one conversion may go into values that hold values (arrays in
// arrays, VARIANTs referring to VARIANTs, script references): a value
// nested deeper converts to nothing, so a value that holds itself ends
// instead of exhausting the stack.
#pragma once

class Cy_AxValueNesting {
public:
    Cy_AxValueNesting() { ++Depth(); }
    ~Cy_AxValueNesting() { --Depth(); }
    Cy_AxValueNesting(const Cy_AxValueNesting&) = delete;
    Cy_AxValueNesting& operator=(const Cy_AxValueNesting&) = delete;

    bool TooDeep() const { return Depth() > kMaxDepth; }

private:
    static constexpr int kMaxDepth = 64;
    static int& Depth()
    {
        static thread_local int depth = 0;
        return depth;
    }
};

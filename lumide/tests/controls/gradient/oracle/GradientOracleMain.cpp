// The gradient model as a filter for its single-precision oracle
// (test_gradient_oracle.py): each input line describes a gradient
//   method bands useBackground background start end count {colour position}
// (colours in decimal, positions as the 8 hex digits of their float bits)
// and each output line gives its 32-entry colour table as COLORREFs, then
// ColourAt at the positions 0, 1/7, ..., 1.
#include "lumide/controls/gradient/CGradient.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>

namespace {

float FromBits(const std::string& hex)
{
    uint32_t bits = static_cast<uint32_t>(std::stoul(hex, nullptr, 16));
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

}  // namespace

int main()
{
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream in(line);
        int method = 0, bands = 0, useBackground = 0, count = 0;
        COLORREF background = 0, start = 0, end = 0;
        in >> method >> bands >> useBackground >> background >> start >> end >> count;
        CGradient gradient;
        gradient.SetInterpolationMethod(method);
        gradient.SetQuantization(bands);
        gradient.SetUseBackground(useBackground);
        gradient.SetBackgroundColour(background);
        gradient.SetStartPegColour(start);
        gradient.SetEndPegColour(end);
        for (int i = 0; i < count; ++i) {
            COLORREF colour = 0;
            std::string position;
            in >> colour >> position;
            gradient.InsertPeg(colour, FromBits(position));
        }
        BYTE table[32 * 3];
        gradient.FillColourTable(table, 32);
        std::string out;
        for (int i = 0; i < 32; ++i) {
            COLORREF c = table[3 * i + 2] | table[3 * i + 1] << 8 | table[3 * i] << 16;
            out += std::to_string(c) + ' ';
        }
        for (int k = 0; k <= 7; ++k)
            out += std::to_string(gradient.ColourAt(static_cast<float>(k) / 7.0f)) + ' ';
        std::cout << out << '\n';
    }
    return 0;
}

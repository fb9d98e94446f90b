// Hunts for crashes, hangs, sanitizer faults and leaks in the canvas node
// under random operation streams as a script could send them: every state
// setter, transform, path, clip, fill, stroke, text, image and composite
// operation with arguments across all of 32 bits, Save and Restore out of
// balance, and resizes to sizes the node must refuse. After every command
// the buffer must still be there with its size, and the clip box inside
// it. Text uses the test fonts through their own fontconfig file.
//
// Input: two header bytes (width and height, 1..128 each), then commands
// of one opcode byte followed by the argument bytes that command reads
// (read past the end as 0).
#include "fuzz/FuzzFonts_p.h"
#include "lumengine/graphics/font/Cy_VGFontInfo.h"
#include "lumengine/scenegraph/Cy_SGCanvasNode.h"
#include "lumv8base/text/Cy_XString.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

using namespace lumrt;

namespace {

constexpr int kMaxCommands = 200;

class Reader {
public:
    Reader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool More() const { return pos_ < size_; }
    uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    // Mostly small values around the canvas, now and then anything at all.
    int32_t Coord()
    {
        const uint8_t kind = Byte();
        if (kind < 200)
            return int32_t(Byte()) - 64;
        int32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v = int32_t(uint32_t(v) << 8 | Byte());
        return v;
    }
    double Real()
    {
        const uint8_t kind = Byte();
        if (kind == 255)
            return NAN;
        if (kind == 254)
            return 1e300;
        return (int32_t(Byte()) - 128) / 16.0;
    }
    Cy_Colorref Colour() { return {Byte(), Byte(), Byte(), Byte()}; }

private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    lumrt::fuzz::UseTestFonts();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Reader in(data, size);
    auto* canvas = new Cy_SGCanvasNode;
    const int32_t width = in.Byte() % 128 + 1;
    const int32_t height = in.Byte() % 128 + 1;
    Check(canvas->Init(width, height) == 0);
    int32_t w = width, h = height;
    Cy_ImageFrameList none{};
    for (int n = 0; n < kMaxCommands && in.More(); ++n) {
        switch (in.Byte() % 34) {
        case 0: canvas->SetStrokeColor(in.Colour()); break;
        case 1: canvas->SetLineWidth(in.Coord()); break;
        case 2: canvas->SetLineCap(in.Byte() % 4); break;
        case 3: canvas->SetLineJoin(in.Byte() % 4); break;
        case 4: canvas->SetFillColor(in.Colour()); break;
        case 5: canvas->SetGlobalAlpha(in.Real()); break;
        case 6: canvas->SetGlobalCompositeOperation(in.Byte() % 14); break;
        case 7: canvas->SetShadowColor(in.Colour()); break;
        case 8: canvas->SetShadowBlur(in.Byte() % 12); break;
        case 9: canvas->SetShadowOffsetX(in.Coord()); break;
        case 10: canvas->SetShadowOffsetY(in.Coord()); break;
        case 11: canvas->Scale(in.Real(), in.Real()); break;
        case 12: canvas->Rotate(in.Real()); break;
        case 13: canvas->Translate(in.Coord(), in.Coord()); break;
        case 14: canvas->Transform(in.Real(), in.Real(), in.Real(), in.Real(), in.Real(), in.Real()); break;
        case 15: canvas->SetTransform(in.Real(), in.Real(), in.Real(), in.Real(), in.Real(), in.Real()); break;
        case 16: canvas->Save(); break;
        case 17: canvas->Restore(); break;
        case 18: canvas->ClearPaths(); break;
        case 19: canvas->MoveTo(in.Coord(), in.Coord()); break;
        case 20: canvas->LineTo(in.Coord(), in.Coord()); break;
        case 21: canvas->Rect(in.Coord(), in.Coord(), in.Coord(), in.Coord()); break;
        case 22: canvas->QuadraticCurveTo(in.Coord(), in.Coord(), in.Coord(), in.Coord()); break;
        case 23:
            canvas->BezierCurveTo(in.Coord(), in.Coord(), in.Coord(), in.Coord(), in.Coord(), in.Coord());
            break;
        case 24: canvas->Arc(in.Coord(), in.Coord(), in.Byte(), in.Coord(), in.Coord(), in.Byte() & 1); break;
        case 25: canvas->ArcTo(in.Coord(), in.Coord(), in.Coord(), in.Coord(), in.Coord()); break;
        case 26: canvas->ClosePath(); break;
        case 27: canvas->Clip(); break;
        case 28: (void)canvas->IsPointInPath(in.Coord(), in.Coord()); break;
        case 29: canvas->FillRect({in.Coord(), in.Coord(), in.Coord(), in.Coord()}); break;
        case 30: canvas->StrokeRect({in.Coord(), in.Coord(), in.Coord(), in.Coord()}); break;
        case 31: canvas->ClearRect({in.Coord(), in.Coord(), in.Coord(), in.Coord()}); break;
        case 32: {
            const uint8_t kind = in.Byte();
            if (kind & 1)
                canvas->FillPath();
            else if (kind & 2)
                canvas->StrokePath();
            else if (kind & 4)
                canvas->DrawImage(&none, in.Coord(), in.Coord(), in.Coord(), in.Coord());
            else {
                Cy_VGFontInfo font;
                font.face = Cy_XString(u"DejaVu Sans");
                font.height = -int32_t(in.Byte() % 40 + 1);
                canvas->SetFont(font);
                canvas->SetTextAlign(in.Byte() & 0x0F);
                canvas->SetTextBaseLine(in.Byte() & 0xF0);
                std::u16string text(in.Byte() % 12, u'W');
                canvas->FillText(Cy_XString(text.c_str(), int32_t(text.size())), in.Coord(), in.Coord());
            }
            break;
        }
        case 33: {
            // Now and then a size the node must refuse.
            const bool huge = in.Byte() > 240;
            const int32_t nw = huge ? 0x7FFFFFFF : in.Byte() % 128 + 1 - (in.Byte() == 0 ? 129 : 0);
            const int32_t nh = huge ? 0x10000 : in.Byte() % 128 + 1;
            if (canvas->Resize(nw, nh) == 0) {
                w = nw;
                h = nh;
            }
            break;
        }
        }
        const Cy_RawImage* buffer = canvas->GetBuffer();
        Check(buffer && buffer->pixels && buffer->width == w && buffer->height == h);
        const Cy_Rect& box = canvas->GetClipBox();
        Check(box.left >= 0 && box.top >= 0 && box.right <= w && box.bottom <= h);
    }
    canvas->Destroy();
    return 0;
}

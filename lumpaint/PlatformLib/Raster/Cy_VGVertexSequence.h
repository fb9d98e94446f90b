// The vertex store of the dasher and the stroker: the vertices of one
// contour, each with its distance to the next. A vertex closer than 1e-14
// to the previous one is dropped as it arrives; a dropped vertex's distance
// reads 1e14, which no dash or limit ever reaches.
#pragma once

#include <cmath>
#include <vector>

struct Cy_VGVertexDist {
    static constexpr double kEpsilon = 1e-14;

    double x = 0;
    double y = 0;
    double dist = 0;

    // Measures the distance to next; false when the two coincide.
    bool Measure(const Cy_VGVertexDist& next)
    {
        // The square root of the squares while they neither overflow nor
        // underflow; hypot, which scales first, costs several times more.
        const double dx = next.x - x, dy = next.y - y;
        const double squares = dx * dx + dy * dy;
        dist = squares > 1e-200 && squares < 1e200 ? std::sqrt(squares) : std::hypot(dx, dy);
        const bool apart = dist > kEpsilon;
        if (!apart)
            dist = 1.0 / kEpsilon;
        return apart;
    }
};

class Cy_VGVertexSequence {
public:
    size_t Size() const { return v_.size(); }
    Cy_VGVertexDist& operator[](size_t i) { return v_[i]; }
    const Cy_VGVertexDist& operator[](size_t i) const { return v_[i]; }
    void Clear() { v_.clear(); }

    // The last vertex is kept only when it lies apart from the one before.
    void Add(double x, double y)
    {
        if (v_.size() > 1 && !v_[v_.size() - 2].Measure(v_.back()))
            v_.pop_back();
        v_.push_back(Cy_VGVertexDist{x, y, 0});
    }
    void ReplaceLast(double x, double y)
    {
        if (!v_.empty())
            v_.pop_back();
        Add(x, y);
    }

    // Measures every vertex against the next, dropping coincident ones; a
    // closed contour also measures its last vertex against the first and
    // drops last vertices equal to it.
    void Close(bool closed)
    {
        while (v_.size() > 1) {
            if (v_[v_.size() - 2].Measure(v_.back()))
                break;
            const Cy_VGVertexDist last = v_.back();
            v_.pop_back();
            ReplaceLast(last.x, last.y);
        }
        if (closed) {
            while (v_.size() > 1) {
                if (v_.back().Measure(v_.front()))
                    break;
                v_.pop_back();
            }
        }
    }

private:
    std::vector<Cy_VGVertexDist> v_;
};

// ImageTarget: what CxImage draws into. The kit decodes and samples
// pixels and leaves the surface to its caller: the caller implements the
// target over its own device context (the image preview's over the window
// framework's), so the kit stands on no window library.
//
// A draw goes like this:
//   1. the image asks the target for a block holding its straight pixels
//      and has the block premultiply them; it keeps the block until its
//      next load, and only for targets of the class that made it;
//   2. the block is blended, stretched from its top left part over the
//      destination (nearest pixel), by its alpha over what the target
//      holds;
//   3. an image with more pixels than a block may hold is drawn in tiles:
//      the image asks for the target's clip box, fills a block of one tile
//      from the source pixels the stretch picks for each, premultiplies it
//      and blends it one to one, tile after tile.
#pragma once

#include "platform/window/WinDef.h"

#include <cstdint>
#include <memory>

class ImageTarget {
public:
    // Pixels the target can blend: B, G, R, A, rows top down, width * 4
    // bytes apart.
    class Block {
    public:
        virtual ~Block() = default;
        virtual uint8_t* Pixels() = 0;
        // Each colour multiplied by its alpha, in place, as Blend takes them.
        virtual void Premultiply() = 0;
    };

    virtual ~ImageTarget() = default;
    // The most pixels a block may hold.
    virtual int64_t MaxBlockPixels() const = 0;
    // A block of width x height holding these straight pixels (null: left
    // unset); null when it cannot be made.
    virtual std::unique_ptr<Block> MakeBlock(int width, int height, const uint8_t* pixels) = 0;
    // The part of the target that shows; false when it cannot tell.
    virtual bool GetClipBox(RECT& clip) = 0;
    // The block's top left width x height stretched over dest and blended
    // (step 2); false when nothing could be drawn. The block was made by a
    // target of this class.
    virtual bool Blend(Block& block, int width, int height, const RECT& dest) = 0;
};

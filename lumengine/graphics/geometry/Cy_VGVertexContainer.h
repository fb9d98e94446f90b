// Both ends of a vertex stream. A source pushes its vertices into a sink,
// one PushVertex call per vertex; a sink that is also a source (the
// stroke, the dasher) stores what it receives and pushes its own output
// onward when Generate is called. Generators push, nothing pulls: a chain
// runs to completion inside one drawing call, and the end of a stream is
// the return from Generate (no stop command is ever sent).
//
// Every vertex carries a command word: the low four bits hold the command,
// the flags are or-ed on top. Generators emit exactly four words: move-to,
// line-to, and end-poly with the close flag and one orientation hint
// (0x5F counter-clockwise, 0x6F clockwise). Values 3..14 are vertex kinds
// no generator emits; every sink takes them as line-to.
#pragma once

#include <cstdint>

namespace lumrt {

inline constexpr uint32_t VGCmdStop = 0;
inline constexpr uint32_t VGCmdMoveTo = 1;
inline constexpr uint32_t VGCmdLineTo = 2;
inline constexpr uint32_t VGCmdEndPoly = 0x0F;
inline constexpr uint32_t VGCmdMask = 0x0F;
inline constexpr uint32_t VGFlagCCW = 0x10;
inline constexpr uint32_t VGFlagCW = 0x20;
inline constexpr uint32_t VGFlagClose = 0x40;
inline constexpr uint32_t VGCmdClosePolyCCW = VGCmdEndPoly | VGFlagClose | VGFlagCCW;  // 0x5F
inline constexpr uint32_t VGCmdClosePolyCW = VGCmdEndPoly | VGFlagClose | VGFlagCW;    // 0x6F

// A word that carries a vertex: move-to, line-to or one of the kinds that
// count as line-to.
inline constexpr bool VGCmdIsVertex(uint32_t cmd)
{
    return cmd >= VGCmdMoveTo && cmd < VGCmdEndPoly;
}

// A word that closes the open contour back to its first vertex: end-poly
// with the close flag, whatever the orientation hint.
inline constexpr bool VGCmdClosesContour(uint32_t cmd)
{
    return (cmd & ~(VGFlagCCW | VGFlagCW)) == (VGCmdEndPoly | VGFlagClose);
}

// The interface of every generator, storing sink and rasteriser. Its
// default bodies do nothing. It is never deleted through a base pointer:
// every generator is a member object of its painter.
class Cy_VGVertexContainer
{
public:
    virtual void PushVertex(double x, double y, uint32_t cmd);
    // Pushes this object's vertices into sink. With moveFirst the first
    // vertex pushed is a move-to; without, output continues the sink's
    // current contour (only arcs make use of that).
    virtual void Generate(Cy_VGVertexContainer& sink, bool moveFirst);

protected:
    Cy_VGVertexContainer() = default;
    Cy_VGVertexContainer(const Cy_VGVertexContainer&) = default;
    Cy_VGVertexContainer& operator=(const Cy_VGVertexContainer&) = default;
    ~Cy_VGVertexContainer() = default;
};

}  // namespace lumrt

#pragma once
// SDL's software renderer maps texture coordinates with 32-bit integers: a textured triangle whose doubled
// area in pixels times its largest texel coordinate nears 2^29 shows the wrong texels or reads past the
// texture and crashes. A wide picture across the screen's edge gets there easily (a 4000 px wide sea over a
// 512 px texture). Such triangles are cut along a pixel grid into pieces well below that, and the pieces
// outside the visible rectangle are left out.

#include "engine/render/RenderTypes.h"

#include <span>
#include <vector>

namespace engine {

// Writes the triangles to draw instead into the outputs: the small ones as they are, the large ones cut.
// False, with the outputs untouched, when no triangle needs cutting (or an index is out of range, which
// the renderer reports itself).
bool CutLargeTexturedTriangles(std::span<const Vertex> vertices, std::span<const int> indices, PixelSize texture,
                               PixelRect visible, std::vector<Vertex>& outVertices, std::vector<int>& outIndices);

}  // namespace engine

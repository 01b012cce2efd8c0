#pragma once

#include "engine/Geometry.h"
#include "platform/Graphics.h"

namespace brimvalo {

// Gathers triangles, given from back to front, into few draw calls: they join an earlier batch of the same page
// whenever nothing drawn since lies in the way.
class Batcher {
public:
    void Clear() { count = 0; }

    // Where to append triangles that stay within `pixels`.
    std::vector<Vertex>& BatchFor(const std::string* page, const PixelRect& clip, const Rect& pixels);

    DrawList Batches() const { return DrawList(batches).first(count); }

private:
    // Those past `count` are kept for their memory.
    std::vector<DrawBatch> batches;
    std::vector<std::vector<Rect>> covered; // By batch.
    std::size_t count = 0;
};

} // namespace brimvalo

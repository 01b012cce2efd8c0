#include "engine/Batcher.h"

namespace brimvalo {

// The returned reference holds only until the next call, which may grow `batches` and move them.
std::vector<Vertex>& Batcher::BatchFor(const std::string* page, const PixelRect& clip, const Rect& pixels) {
    const auto overlaps = [&](const Rect& drawn) { return !drawn.Overlap(pixels).IsEmpty(); };
    for (std::size_t index = count; index-- > 0;) {
        if (batches[index].page == page && batches[index].clip == clip) {
            covered[index].push_back(pixels);
            return batches[index].triangles;
        }
        // Joining a batch older than this one would put the new triangles beneath what it has
        // drawn here.
        if (std::ranges::any_of(covered[index], overlaps)) break;
    }

    if (count == batches.size()) {
        batches.emplace_back();
        covered.emplace_back();
    }
    // A reused slot still holds old rectangles; assign replaces them.
    covered[count].assign(1, pixels);
    DrawBatch& batch = batches[count++];
    batch.page = page;
    batch.clip = clip;
    batch.triangles.clear();
    return batch.triangles;
}

} // namespace brimvalo

/*
 * Turns an object's sprite, text and particles into textured triangles in window pixels. Paint
 * picks the parts that the object has, and Painter works out their shapes in the object's own
 * space. For each piece it asks BatchFor for the vertex list that fits the sheet page and clip,
 * and skips the piece on null. A Brush then carries the transform and colour, and maps points to
 * pixels only as it writes the vertices.
 */
#include "engine/Painter.h"

#include "engine/SceneObject.h"
#include "engine/Sheets.h"

namespace brimvalo {
namespace {

// Where `point` would lie in `to` if `from` were stretched over it.
Vec2 Remap(Vec2 point, const Rect& from, const Rect& to) {
    // `from` needs a width and a height, as both are divisors. Going from 0..10 to 0.5..0.7, the
    // point 5 lands on 0.6.
    const Vec2 offset = point - from.min, size = from.Size();
    return to.min + Vec2{offset.x / size.x, offset.y / size.y} * to.Size();
}

struct Brush {
    std::vector<Vertex>& triangles;
    Transform toPixels;
    Color color;

    Vertex At(Vec2 point, Vec2 uv) const {
        const Vec2 pixel = toPixels(point);
        return {pixel.x, pixel.y, color.r, color.g, color.b, color.a, uv.x, uv.y};
    }

    void Quad(const Rect& rect, const Rect& uv) const {
        const Vertex a = At(rect.min, uv.min), b = At({rect.max.x, rect.min.y}, {uv.max.x, uv.min.y});
        const Vertex c = At(rect.max, uv.max), d = At({rect.min.x, rect.max.y}, {uv.min.x, uv.max.y});
        triangles.insert(triangles.end(), {a, b, c, a, c, d});
    }

    void CroppedQuad(const Rect& rect, const Rect& uv, const Rect& crop) const {
        // The texture is cut in step with the rectangle, so a half-filled bar shows half the
        // picture and not a squeezed whole. An empty rectangle ends here, before Remap could
        // divide by its size.
        const Rect kept = rect.Overlap(crop);
        if (!kept.IsEmpty()) Quad(kept, {Remap(kept.min, rect, uv), Remap(kept.max, rect, uv)});
    }

    // Nine slices, of which the corners keep their size unless the frame is too small for them.
    void Frame(const Sprite& sprite, const Rect& rect, const Rect& crop) const {
        const Vec2 natural{sprite.border, sprite.border}, half = rect.Size() / 2;
        // With a border of 8, a frame 10 wide gets corners of 5 and a middle column of no width,
        // which CroppedQuad drops.
        const Vec2 border{std::min(natural.x, half.x), std::min(natural.y, half.y)};
        const Vec2 at[]{rect.min, rect.min + border, rect.max - border, rect.max};
        // Measured with the natural border, so that a squeezed corner still shows its whole
        // picture.
        Vec2 uv[]{sprite.uv.min, Remap(sprite.bounds.min + natural, sprite.bounds, sprite.uv),
                  Remap(sprite.bounds.max - natural, sprite.bounds, sprite.uv), sprite.uv.max};
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x)
                CroppedQuad({{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}},
                            {{uv[x].x, uv[y].y}, {uv[x + 1].x, uv[y + 1].y}}, crop);
    }

    // A fan from the middle to the rectangle's edge, an eighth of a turn at a time.
    void Sector(const Rect& rect, const Rect& uv, float fill) const {
        const auto edge = [&](float turn) {
            // Turn 0 points straight up, and growing turns go clockwise.
            const Vec2 way = Direction(90 - 360 * turn);
            // Dividing by the longer component pushes the unit vector out to the edge of a square,
            // which the size then stretches to the rectangle. An eighth of a turn thus lands
            // exactly on a corner, so that no triangle cuts one off.
            const Vec2 point = rect.Centre() + way * rect.Size() / (2 * std::max(std::abs(way.x), std::abs(way.y)));
            return At(point, Remap(point, rect, uv));
        };
        // A fill of 0.3 makes three triangles, ending at 0.125, 0.25 and 0.3; a fill of 0 makes
        // none.
        for (int eighth = 0; static_cast<float>(eighth) < 8 * fill; ++eighth) {
            const float from = static_cast<float>(eighth) / 8;
            triangles.insert(triangles.end(),
                             {At(rect.Centre(), uv.Centre()), edge(from), edge(std::min(from + 0.125f, fill))});
        }
    }
};

class Painter {
public:
    Painter(const Appearance& look, Batcher& batcher) : look(look), object(*look.object), batcher(batcher) {}

    void PaintSprite() const {
        const Sprite& sprite = *object.sprite;
        const Rect rect = object.SpriteBounds();
        std::vector<Vertex>* batch = BatchFor(sprite, look.toPixels(rect));
        if (!batch) return;
        const Brush brush{*batch, look.toPixels, object.tint.Faded(look.opacity)};
        const float fill = std::clamp(object.fill, 0.f, 1.f);
        Rect crop = rect;
        if (object.fillKind == Fill::Horizontal) crop.max.x = std::lerp(rect.min.x, rect.max.x, fill);
        if (object.fillKind == Fill::Vertical) crop.max.y = std::lerp(rect.min.y, rect.max.y, fill);

        // The frame is laid out to the filled length but to no less than two borders, then
        // cropped. With a border of 10 on a bar of 100, a fill of 0.5 draws a frame of 50, while
        // 0.1 draws one of 20 and cuts it to 10.
        if (object.fillKind == Fill::Radial)
            brush.Sector(rect, sprite.uv, fill);
        else if (sprite.border > 0 && object.size != Vec2{})
            // A bar keeps its round end for as long as there is room for it.
            brush.Frame(sprite, crop.Union(rect.Overlap({rect.min, rect.min + Vec2{2, 2} * sprite.border})), crop);
        else
            brush.CroppedQuad(rect, sprite.uv, crop);
    }

    // All outlines go first, so that none cuts into the letter before it.
    void PaintText() const {
        const TextStyle& style = object.label->style;
        if (style.outline.a > 0) PaintLetters(&Font::Glyph::outline, style.outline);
        PaintLetters(&Font::Glyph::fill, style.color);
    }

    void PaintParticles() const {
        const ParticleEffect& effect = *object.particles;
        const ParticleStyle& style = effect.style;
        for (const auto& [position, velocity, spin, age] : effect.Particles()) {
            const float t = age / style.life, scale = std::lerp(style.startScale, style.endScale, t);
            // Fades in over the first tenth of the life and out over the last four tenths: `t` at
            // 0.05 and at 0.8 both give half the opacity.
            const float opacity = look.opacity * std::min({1.f, 10 * t, 2.5f * (1 - t)});
            const Transform toPixels = look.toPixels * Transform::Of(position, {scale, scale}, spin * age);
            if (std::vector<Vertex>* batch = BatchFor(*effect.sprite, toPixels(effect.sprite->bounds)))
                Brush{*batch, toPixels, style.tint.Faded(opacity)}.Quad(effect.sprite->bounds, effect.sprite->uv);
        }
    }

private:
    void PaintLetters(const Sprite* Font::Glyph::* part, Color color) const {
        const TextLayout& layout = object.label->layout;
        // The length of the mapped up axis is the pixels per unit, so text in a scaled-up object
        // picks a larger baked size.
        const Font::Glyphs& glyphs = Font::instance->GlyphsFor(layout.size * look.toPixels.up.Length());
        // The last glyph stands for the whole set: null means that there is nothing to draw, and
        // its page serves all letters. The glyphs of one size and part must therefore be complete
        // and share a page.
        const Sprite* any = glyphs[Font::Last].*part;
        // The bounds end about a sixth of an em below the baseline, and descenders and outlines
        // may reach further. Without the margin, text at the clip's edge could vanish while a part
        // of it still shows.
        const Vec2 margin = Vec2{1, 1} * layout.size / 4;
        const Rect reach{layout.bounds.min - margin, layout.bounds.max + margin};
        std::vector<Vertex>* batch = any ? BatchFor(*any, look.toPixels(reach)) : nullptr;
        if (!batch) return;
        const Brush brush{*batch, look.toPixels, color.Faded(look.opacity)};
        for (const auto& [code, at] : layout.letters) {
            const Sprite& glyph = *(glyphs[code].*part);
            brush.Quad({at + glyph.bounds.min * layout.size, at + glyph.bounds.max * layout.size}, glyph.uv);
        }
    }

    // Null if nothing within `pixels` can be seen.
    std::vector<Vertex>* BatchFor(const Sprite& sprite, const Rect& pixels) const {
        const Rect seen = pixels.Overlap(look.clip);
        if (seen.IsEmpty()) return nullptr;
        const auto whole = [](float pixel) { return static_cast<int>(pixel + 0.5f); };
        const auto [min, max] = look.clip;
        // The size comes from the rounded edges, not from a rounded width, so that clips sharing
        // an edge also share it in whole pixels: 10.4 to 20.6 becomes 10 to 21, 11 wide.
        const PixelRect clip{whole(min.x), whole(min.y), whole(max.x) - whole(min.x), whole(max.y) - whole(min.y)};
        return &batcher.BatchFor(sprite.page, clip, seen);
    }

    const Appearance& look;
    const SceneObject& object;
    Batcher& batcher;
};

} // namespace

void Paint(const Appearance& appearance, Batcher& batcher) {
    const SceneObject& object = *appearance.object;
    const Painter painter(appearance, batcher);
    if (object.sprite) painter.PaintSprite();
    if (object.label && !object.label->layout.letters.empty()) painter.PaintText();
    if (object.particles && object.particles->sprite) painter.PaintParticles();
}

} // namespace brimvalo

#pragma once

#include "engine/Animator.h"
#include "engine/Font.h"
#include "engine/Particles.h"
#include "engine/Sequence.h"

#include <fmt/core.h>

#include <optional>

namespace brimvalo {

class Scene;
class Script;

// How `fill` cuts a sprite: from the left, from the bottom, or clockwise from the top about its pivot.
enum class Fill { None, Horizontal, Vertical, Radial };

// A new object, for designated initialisers. The fields mean what they mean on `SceneObject`.
struct ObjectSpec {
    std::string name;
    Vec2 at;
    float scale = 1;
    bool flipped = false; // Left for right.
    float rotation = 0;
    std::string sprite; // "Solid" is a white rectangle, to be sized and tinted.
    Vec2 size;
    float fit = 0;
    Color tint;
    Fill fillKind = Fill::None;
    std::optional<std::string> text;
    TextStyle style;
    Rect tapArea;
    std::optional<int> layer;
    std::optional<Clip> loop; // Becomes the default state, "Idle".
    bool realTime = false;
    bool active = true;
};

// A node of a scene: a place, with whatever is drawn, tapped, animated or run there. Its parent owns it.
class SceneObject {
public:
    SceneObject(Scene& scene, SceneObject* parent);
    SceneObject(const SceneObject&) = delete;
    ~SceneObject();

    Scene& scene;
    SceneObject* const parent;
    std::string name, tag = "Untagged";

    Vec2 position; // In the parent's space.
    Vec2 scale{1, 1};
    float rotation = 0;       // Degrees anticlockwise.
    std::optional<int> layer; // Higher is in front; the parent's if none. Within a layer, later objects are in front.
    bool realTime = false;    // Its clips and particles, and those below it, go on while the game is paused.
    bool ignoresParentClips = false; // It stays in view and on its course while its parent squashes or fades.

    const Sprite* sprite = nullptr;
    Vec2 size;     // If given, the sprite is centred and stretched to it; a frame keeps its border.
    float fit = 0; // If given, the sprite is centred and scaled to fit a square of that side.
    Color tint;
    Fill fillKind = Fill::None;
    float fill = 1; // 0 to 1: the "_Cutoff" of a bar, or a ring's "_Arc2" over 360.

    // In its own space; clips don't move it. On a canvas it keeps taps from all that lies behind.
    Rect tapArea;
    bool cropsChildren = false; // To the tap area.

    SceneObject& Add(const ObjectSpec& spec);
    // Gone for all purposes at once, though references stay good until the frame ends.
    void Remove();
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children; }
    // Follows names split by '/', each the nearest of that name below the last. A miss is a content fault, and gives
    // a stand-in that is never shown.
    SceneObject& Find(std::string_view path);
    std::string Path() const;

    // Switching off ends the sequences here and below, and puts their animators back in their default states.
    void SetActive(bool on);
    bool IsActive() const { return active; }
    // It and all its parents are switched on.
    bool IsShown() const { return active && (!parent || parent->IsShown()); }

    // Into the space of its root, the world or the canvas, without what clips add.
    Transform ToRoot() const;
    Transform ToPixels() const;
    Vec2 WorldPosition() const { return ToRoot().origin; }
    void SetWorldPosition(Vec2 point) { position = parent->ToRoot().Undo(point); }
    // Whether that window pixel lies in its tap area.
    bool Covers(Vec2 pixel) const;

    void SetSprite(std::string_view spriteName);
    // Where its sprite is drawn, in its own space.
    Rect SpriteBounds() const;

    struct Label {
        std::string text;
        TextStyle style;
        TextLayout layout;
    };
    std::unique_ptr<Label> label;
    void SetText(std::string_view text);
    void SetText(int number) { SetText(std::to_string(number)); }
    const std::string& Text() const { return label->text; }

    std::unique_ptr<Animator> animator;
    // Adds to the states that it has.
    SceneObject& Animate(Animation animation);
    // A name that the animator lacks is a content fault.
    void Play(std::string_view state);
    void SetTrigger(std::string_view trigger);
    void SetBool(std::string_view boolean, bool value);
    bool IsInState(std::string_view state) const { return animator && animator->State() == state; }
    // It or what holds it plays an entry state that hasn't ended.
    bool IsComingIn() const;

    std::unique_ptr<ParticleEffect> particles;
    SceneObject& Emit(ParticleStyle style);

    // Runs the sequence up to its first wait. It ends when this object is no longer shown, and never begins if it
    // isn't.
    RunningSequence Start(Sequence sequence) { return Scheduler::instance->Start(*this, std::move(sequence)); }

    // Builds a `T` from this object and `args`.
    template <class T, class... Args>
    T& Attach(Args&&... args) {
        return static_cast<T&>(Adopt(std::make_unique<T>(*this, std::forward<Args>(args)...)));
    }

    // Its script of that class, or null.
    template <class T>
    T* Get() const {
        for (const auto& script : scripts)
            if (T* found = dynamic_cast<T*>(script.get())) return found;
        return nullptr;
    }

private:
    friend class Handle;
    friend class Scene;

    Script& Adopt(std::unique_ptr<Script> script);
    SceneObject* FindNearest(std::string_view wanted) const;
    void ResetAnimation();
    void DropHandles();

    std::shared_ptr<SceneObject*> self; // What handles point to; null inside once removed.
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Script>> scripts;
    bool active = true;
};

// Builds a new object below `parent`: for what is made again and again during play, such as customers and coins.
using ObjectTemplate = std::function<SceneObject&(SceneObject& parent)>;

} // namespace brimvalo

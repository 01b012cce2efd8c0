/*
 * Builds, finds, places and removes the nodes of a scene's tree. A parent owns its children and an
 * object its scripts, while the scene keeps plain pointers to those scripts. The shared `self`
 * tells whether an object still counts: removal empties it for the object and what lies below, and
 * the memory stays until the scene sweeps. Wrong names are reported through `ContentFault`.
 */
#include "engine/SceneObject.h"

#include "engine/Host.h"
#include "engine/Scene.h"
#include "engine/Script.h"
#include "engine/Sheets.h"

namespace brimvalo {

Handle::Handle(SceneObject& object) : target(object.self) {}

SceneObject::SceneObject(Scene& scene, SceneObject* parent)
    : scene(scene), parent(parent), self(std::make_shared<SceneObject*>(this)) {}

SceneObject::~SceneObject() {
    *self = nullptr;
}

SceneObject& SceneObject::Add(const ObjectSpec& spec) {
    SceneObject& child = *children.emplace_back(std::make_unique<SceneObject>(scene, this));
    child.name = spec.name.empty() ? spec.sprite : spec.name;
    child.position = spec.at;
    child.scale = {spec.flipped ? -spec.scale : spec.scale, spec.scale};
    child.rotation = spec.rotation;
    child.size = spec.size;
    child.fit = spec.fit;
    child.tint = spec.tint;
    child.fillKind = spec.fillKind;
    child.tapArea = spec.tapArea;
    child.layer = spec.layer;
    child.realTime = spec.realTime;
    child.active = spec.active;
    if (!spec.sprite.empty()) child.SetSprite(spec.sprite);
    if (spec.text)
        child.label =
            std::make_unique<Label>(Label{*spec.text, spec.style, Font::instance->Lay(*spec.text, spec.style)});
    if (spec.loop) child.Animate({.states = {{"Idle", *spec.loop}}});
    // It goes with its removed parent, so the scene must forget its scripts as well.
    if (!*self) child.DropHandles();
    return child;
}

void SceneObject::Remove() {
    // This must come first: `SetActive` does nothing once `self` is empty, so the other way round
    // the object would stay active and its sequences would not be stopped.
    SetActive(false);
    DropHandles();
    scene.hasRemovals = true;
}

void SceneObject::DropHandles() {
    *self = nullptr;
    for (const auto& child : children)
        child->DropHandles();
}

SceneObject& SceneObject::Find(std::string_view path) {
    const std::size_t slash = path.find('/');
    // "Panel/Title" looks for the nearest Panel, then for the nearest Title below that one;
    // without a slash the whole path is one name.
    if (SceneObject* found = FindNearest(path.substr(0, slash)))
        return slash == path.npos ? *found : found->Find(path.substr(slash + 1));
    ContentFault(fmt::format("no {} below {}", path, Path()));
    return scene.StandIn();
}

SceneObject* SceneObject::FindNearest(std::string_view wanted) const {
    // Breadth first, so a child is found before a grandchild of the same name. Removed objects are
    // passed over.
    std::vector<const SceneObject*> queue{this};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (const auto& child : queue[next]->children) {
            if (child->name == wanted && *child->self) return child.get();
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

std::string SceneObject::Path() const {
    const std::string above = parent ? parent->Path() : scene.name;
    return name.empty() ? above + "/_" : above + "/" + name;
}

void SceneObject::SetActive(bool on) {
    // A removed object can't be switched on again.
    if (active == on || !*self) return;
    active = on;
    if (on) return;
    ResetAnimation();
    Scheduler::instance->StopHidden();
}

void SceneObject::ResetAnimation() {
    if (animator) animator->Reset();
    if (particles) particles->Reset();
    for (const auto& child : children)
        child->ResetAnimation();
}

Transform SceneObject::ToRoot() const {
    const Transform own = Transform::Of(position, scale, rotation);
    return parent ? parent->ToRoot() * own : own;
}

Transform SceneObject::ToPixels() const {
    const SceneObject* root = this;
    while (root->parent)
        root = root->parent;
    // What lies below the world goes through its scene's camera; a canvas skips it.
    return (root == &scene.world ? scene.camera.WorldToPixels() : Screen().CanvasToPixels()) * ToRoot();
}

bool SceneObject::Covers(Vec2 pixel) const {
    if (tapArea.IsEmpty()) return false;
    const Transform toPixels = ToPixels();
    // A scale of zero can't be undone, so such an object covers nothing.
    return toPixels.Determinant() != 0 && tapArea.Contains(toPixels.Undo(pixel));
}

bool SceneObject::IsComingIn() const {
    return (animator && animator->IsEntering()) || (parent && parent->IsComingIn());
}

void SceneObject::SetSprite(std::string_view spriteName) {
    sprite = SheetLibrary::instance->Find(spriteName);
}

Rect SceneObject::SpriteBounds() const {
    if (!sprite) return {};
    const Vec2 natural = sprite->bounds.Size();
    // `fit` wins over `size` and keeps the proportions: 200 by 100 with a fit of 50 is scaled by
    // 0.25 to 50 by 25.
    const Vec2 wanted = fit > 0 ? natural * (fit / std::max(natural.x, natural.y)) : size;
    // With neither given, the sprite keeps its own bounds, which need not be centred.
    return wanted == Vec2{} ? sprite->bounds : Box(wanted.x, wanted.y);
}

void SceneObject::SetText(std::string_view text) {
    if (!label) return ContentFault("no label on " + Path());
    // The same text again skips the new layout.
    if (label->text == text) return;
    label->text = text;
    label->layout = Font::instance->Lay(label->text, label->style);
}

SceneObject& SceneObject::Animate(Animation animation) {
    if (!animator) animator = std::make_unique<Animator>();
    animator->Add(std::move(animation));
    return *this;
}

void SceneObject::Play(std::string_view state) {
    if (!animator || !animator->Play(state)) ContentFault(fmt::format("no state {} on {}", state, Path()));
}

void SceneObject::SetTrigger(std::string_view trigger) {
    if (!animator || !animator->SetTrigger(trigger)) ContentFault(fmt::format("no trigger {} on {}", trigger, Path()));
}

void SceneObject::SetBool(std::string_view boolean, bool value) {
    if (!animator || !animator->SetBool(boolean, value))
        ContentFault(fmt::format("no boolean {} on {}", boolean, Path()));
}

SceneObject& SceneObject::Emit(ParticleStyle style) {
    // An earlier effect is destroyed along with its particles, so pointers to it go bad.
    particles = std::make_unique<ParticleEffect>(std::move(style));
    return *this;
}

Script& SceneObject::Adopt(std::unique_ptr<Script> script) {
    // Lands behind the started scripts, so its `OnStart` comes with the next `StartScripts`, or
    // within the one now running.
    scene.scripts.push_back(script.get());
    return *scripts.emplace_back(std::move(script));
}

} // namespace brimvalo

/*
 * Lays out a seat's order, one to three dishes, and shows patience as the fill and tint of a bar.
 * The state lives in the scene objects themselves: the fill is what Patience reads back, so a
 * change to the bar changes what the customer flow sorts seats and rewards by.
 */
#include "level/OrderBubble.h"

#include "core/GlobalManager.h"
#include "core/Progress.h"

namespace brimvalo {
namespace {

// The height of each slot in the bubble, by the number of dishes.
constexpr float itemPos[SlotCount][SlotCount] = {{0}, {37, -37}, {59, 0, -59}};

Color Mix(Color from, Color to, float t) {
    const auto mix = [t = std::clamp(t, 0.f, 1.f)](float a, float b) {
        return static_cast<std::uint8_t>(std::lerp(a, b, t));
    };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b)};
}

Color PatienceColor(float patience) {
    constexpr Color Red = Rgb(0xff3b55), Yellow = Rgb(0xffd23a), Green = Rgb(0x86e838);
    constexpr float YellowAt = 0.55f, Blend = 0.25f;
    // Yellow sits at 0.55 and the blend ends 0.25 to either side: 0.675 is halfway to green, 0.3
    // and less is red. Beyond that t exceeds 1 and Mix clamps it.
    return Mix(Yellow, patience > YellowAt ? Green : Red, std::abs(patience - YellowAt) / Blend);
}

} // namespace

void OrderBubble::Open(const Dishes& dishes) {
    // Dishes must fill the slots from the front, at least one, since count picks the row of
    // itemPos and the icons to show.
    const auto count = SlotCount - std::ranges::count(dishes, 0);
    const float scale = count == SlotCount ? 0.8f : 1;
    for (int slot = 0; slot < SlotCount; ++slot) {
        SceneObject &icon = Icon(slot), &tick = Tick(slot);
        icon.position = tick.position = {0, itemPos[count - 1][slot]};
        icon.scale = slot < count ? Vec2{scale, scale} : Vec2{};
        icon.SetActive(slot < count);
        tick.SetActive(false);
        if (slot < count) icon.SetSprite(fmt::format("T{}_CustItem{}", GlobalManager::TABLENO, dishes[slot]));
    }
    object.Find("Likes").SetActive(CheckLikes(CurrentJob().type));
    SetPatience(1);
    object.SetActive(true);
    object.Play("PA_CustPopOpen");
}

void OrderBubble::Hide() {
    SetPatience(1);
    object.SetActive(false);
}

void OrderBubble::SetPatience(float patience) {
    bar.fill = patience;
    bar.tint = PatienceColor(patience);
}

void OrderBubble::ShowTick(int slot) {
    Icon(slot).SetActive(false);
    Tick(slot).SetActive(true);
}

} // namespace brimvalo

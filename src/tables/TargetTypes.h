#pragma once

namespace brimvalo {

// What a job asks for. The target value counts dishes or likes where the name says so, and coins otherwise.
// Angry, Garbage and Overcook name what must not happen on the way: a lost customer, food thrown away, food burnt.
enum class TargetTypes {
    None, // No job is chosen.
    Price,
    Serve,
    Angry,
    Garbage,
    Overcook,
    AngryGarbage,
    AngryOvercook,
    GarbageOvercook,
    Likes,
    TimePrice,
    TimeServe,
    TimeAngry,
    TimeGarbage,
    TimeOverCook,
    TimeLikes,
};

// The target counts dishes served.
constexpr bool CheckServe(TargetTypes type) {
    using enum TargetTypes;
    return type == Serve || type == TimeServe;
}

// The target counts likes.
constexpr bool CheckLikes(TargetTypes type) {
    using enum TargetTypes;
    return type == Likes || type == TimeLikes;
}

// No customer may leave unserved.
constexpr bool CheckAngry(TargetTypes type) {
    using enum TargetTypes;
    return type == Angry || type == AngryGarbage || type == AngryOvercook || type == TimeAngry;
}

// No food may be thrown away.
constexpr bool CheckGarbage(TargetTypes type) {
    using enum TargetTypes;
    return type == Garbage || type == AngryGarbage || type == GarbageOvercook || type == TimeGarbage;
}

// No food may burn.
constexpr bool CheckOvercook(TargetTypes type) {
    using enum TargetTypes;
    return type == Overcook || type == AngryOvercook || type == GarbageOvercook || type == TimeOverCook;
}

// The job runs against a time limit.
constexpr bool CheckTime(TargetTypes type) {
    return type >= TargetTypes::TimePrice;
}

} // namespace brimvalo

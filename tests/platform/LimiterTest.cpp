/*
 * Runs one limiter over three sine waves, with peaks of 0.8, 5 and 0.8, and compares the peak that
 * comes out of each.
 */
#include "platform/desktop/Limiter.h"

#include <gtest/gtest.h>

#include <vector>

namespace brimvalo {
namespace {

TEST(Limiter, KeepsALoudMixFromClippingAndThenRecovers) {
    Limiter limiter;
    const auto peakAfter = [&](float loudness) {
        std::vector<float> second(88200);
        for (std::size_t index = 0; index < second.size(); ++index)
            second[index] = loudness * std::sin(static_cast<float>(index) / 20);
        limiter.Apply(second);
        return std::max(std::ranges::max(second), -std::ranges::min(second));
    };
    EXPECT_NEAR(peakAfter(0.8f), 0.8f, 1e-4);
    EXPECT_LT(peakAfter(5), 1);
    // The loud wave may still weigh on this one, hence the wider tolerance.
    EXPECT_NEAR(peakAfter(0.8f), 0.8f, 0.01);
}

} // namespace
} // namespace brimvalo

#include <gtest/gtest.h>

#include <chrono>

#include "runtime/render/FramePacer.h"

namespace {

// Nothing is on screen before the first frame, so there is nothing to pace: it is drawn at once and
// counts as one frame's length at the rate (a sleep would make it longer), or as none without a rate.
TEST(FramePacer, FirstFrameIsNotWaitedForAndLastsOneFrame) {
    using std::chrono::duration;
    for (const int rate : {60, 30}) {
        const float frame =
            duration<float>(std::chrono::duration_cast<std::chrono::steady_clock::duration>(duration<double>(1.0 / rate))).count();
        EXPECT_EQ(rt::FramePacer().wait(rate), frame) << rate;
    }
    EXPECT_EQ(rt::FramePacer().wait(0), 0.0f);
}

}  // namespace

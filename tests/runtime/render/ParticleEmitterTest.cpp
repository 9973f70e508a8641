/*
 * Steps a world at 60 frames a second and counts live particles through steady emission, bursts,
 * Stop and Clear.
 */
#include <gtest/gtest.h>

#include "runtime/core/World.h"
#include "runtime/render/ParticleEmitter.h"

namespace {

TEST(ParticleEmitter, EmitsAtItsRateUpToThePoolAndAgesParticlesOut) {
    rt::World world;
    auto& e = world.create("Sparks");
    auto& p = e.add<rt::ParticleEmitter>();  // defaults: 10 per second, 1 s lives, pool of 100
    for (int i = 0; i < 30; ++i) world.step(1 / 60.0f);
    // 30 steps are half a second: 10 * 0.5 = 5.
    EXPECT_EQ(p.particleCount(), 5);
    p.rate = 0;
    p.Emit(500);
    EXPECT_EQ(p.particleCount(), 100);
    // 61 steps just exceed the 1 s life.
    for (int i = 0; i < 61; ++i) world.step(1 / 60.0f);
    EXPECT_EQ(p.particleCount(), 0);
    p.burst = 7;
    p.Play();
    EXPECT_EQ(p.particleCount(), 7);
    p.Stop();
    p.rate = 100;
    world.step(1 / 60.0f);
    EXPECT_EQ(p.particleCount(), 7);
    p.Clear();
    EXPECT_EQ(p.particleCount(), 0);
}

}  // namespace

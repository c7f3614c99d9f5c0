/*
 * Checks that a system counts as playing while particles live and stops once the last has expired.
 */
#include "platform/particles/ParticleSystem.h"

#include "support/WorldTest.h"

namespace Platform {
namespace {

using ParticleSystemTest = Testing::WorldTest;

TEST_F(ParticleSystemTest, PlaysUntilItsLastParticleIsGone) {
    auto& system = Make(R"({"ParticleSystem": {"playOnEnable": false, "lifetime": 5,
                                               "bursts": [{"count": 1, "interval": 0.1}]}})")
                       .Require<ParticleSystem>();
    // Changed before Play, so the burst emits seven; their lifetime of 5 outlasts the one second
    // run below.
    system.Settings().bursts[0].count = 7;
    system.Play();
    EXPECT_TRUE(system.IsPlaying());
    RunFor(1);
    ASSERT_EQ(system.Particles().size(), 7U);
    for (Particle& particle : system.Particles()) {
        particle.remainingLifetime = 0;
    }
    RunFrames();
    EXPECT_FALSE(system.IsPlaying());
}

} // namespace
} // namespace Platform

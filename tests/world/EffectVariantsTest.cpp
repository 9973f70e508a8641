// The look variants of effects as the shipped templates use them: a key's halo chosen in the map,
// a broken block's dust made by the debris.
#include <gtest/gtest.h>

#include "player/camera/FollowObject.h"
#include "runtime/data/Instantiate.h"
#include "tests/world/PickupScene.h"
#include "world/EffectChoose.h"
#include "world/EffectChooseHelper.h"

namespace {

using EffectVariants = PickupScene;

TEST_F(EffectVariants, AKeyShowsOnlyTheHaloItsMapObjectChose) {
    // The enum value indexes EnumNames, so the placed template carries the variant by name, as
    // text in its JSON.
    for (const auto& [type, shown] : {std::pair{EffectType::Effect1, "Gold Halo"}, std::pair{EffectType::Effect3, "Green Halo"}}) {
        SCOPED_TRACE(shown);
        // As a map object sets it: the shipped template with one field changed.
        const auto placed = rt::Template::fromJson("Key in a map", rt::Json{{"template", "Level/Key"},
            {"set", {{"EffectChoose.effectType", rt::EnumNames<EffectType>::names[static_cast<size_t>(type)]}}}});
        const rt::InstantiateResult key = rt::instantiate(world, *placed, nullptr, rt::Vec3{20, 3, 0});
        ASSERT_TRUE(key) << key.error;
        frames(1);
        // Checks all three halos, including the blue one that neither case chooses, so a second
        // halo left on is noticed.
        for (const char* halo : {"Gold Halo", "Blue Halo", "Green Halo"})
            EXPECT_EQ(key.root->findChild(halo)->activeSelf(), std::string(halo) == shown) << halo;
    }
}

TEST_F(EffectVariants, TheHelperMakesItsChosenEffectAsAChildOrAsAFollower) {
    for (const bool asChild : {true, false}) {
        SCOPED_TRACE(asChild ? "child" : "follower");
        rt::Entity& maker = world.create("Maker");
        maker.setPosition(rt::Vec2{5, 2});
        auto& helper = maker.add<EffectChooseHelper>();
        helper.effectChoose = EffectType::Effect2;
        // The first variant holds a different template, so a HitSpark can only come from the
        // choice of Effect2.
        helper.Effect1 = {rt::Template::find("Player/LandingDust")};
        helper.Effect2 = {rt::Template::find("Weapons/HitSpark")};
        helper.setFxAsChild = asChild;
        helper.autoDestroy = 0.5f;
        // Taken before any frame runs, because the helper destroys its own entity and the
        // reference must be able to tell.
        const rt::EntityRef made = maker.ref();
        frames(1);
        const rt::Entity* spark = nullptr;
        // Searches the whole world by name and place rather than among the maker's children, since
        // a follower is not parented to the maker.
        world.forEachEntity([&](const rt::Entity& e) {
            if (e.name() == "HitSpark" && e.position().xy() == rt::Vec2{5, 2}) spark = &e;
        });
        ASSERT_NE(spark, nullptr) << "the second variant, where the helper stands";
        EXPECT_EQ(spark->parent() == &maker, asChild);
        if (!asChild) {
            const auto* follow = spark->get<FollowObject>();
            ASSERT_NE(follow, nullptr);
            EXPECT_EQ(follow->target.get(), &maker) << "no target set: it follows the helper";
        }
        // With the frame already run, this passes the 0.5 seconds of autoDestroy.
        seconds(0.6f);
        EXPECT_FALSE(made) << "autoDestroy ends the helper";
    }
}

}  // namespace

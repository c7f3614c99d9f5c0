/*
 * Feeds hand-made SDL events to the pump and reads the resulting fingers back from the input. Each
 * fixture opens a window of 1024 by 512, and a test may open another shape. Expected positions are
 * in screen coordinates, whose y runs upwards, and leave out the bars around the screen.
 */
#include "platform/input/InputPump.h"

#include "platform/render/Screen.h"
#include "platform/render/Window.h"

#include <SDL.h>
#include <gmock/gmock.h>

using namespace Platform;

namespace {

class InputPumpTest : public testing::Test {
protected:
    InputPumpTest() { Open(1024, 512); }
    // SDL keeps the modifier state for the whole process, so a Ctrl left pressed would turn clicks
    // in later tests into pinches.
    void TearDown() override { SDL_SetModState(KMOD_NONE); }

    void Open(int width, int height) {
        // Override priority makes this win even over a driver named in the environment, so no
        // display is needed.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        pump.emplace(input, window.emplace(WindowOptions{.width = width, .height = height}));
    }

    void Mouse(Uint32 type, int x, int y) {
        pump->Handle(type == SDL_MOUSEMOTION
                         ? SDL_Event{.motion = {.type = type, .x = x, .y = y}}
                         : SDL_Event{.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y}});
    }

    void Touch(Uint32 type, SDL_FingerID id, float x) {
        pump->Handle({.tfinger = {.type = type, .touchId = 1, .fingerId = id, .x = x, .y = 0.25F}});
    }

    Input input;
    Screen screen;
    std::optional<Window> window;
    // Declared last and so destroyed first, before the window and the input it was built on.
    std::optional<InputPump> pump;
};

TEST_F(InputPumpTest, TheMouseIsFingerZeroAndPinchesWithCtrl) {
    Mouse(SDL_MOUSEBUTTONDOWN, 512, 128);
    // SDL counts y from the top: 512 - 128 = 384.
    EXPECT_EQ(input.Position(0), Vec2(512, 384));
    EXPECT_FALSE(input.IsDown(1));
    Mouse(SDL_MOUSEBUTTONUP, 512, 128);

    SDL_SetModState(KMOD_LCTRL);
    Mouse(SDL_MOUSEBUTTONDOWN, 512, 128);
    const float spread = glm::distance(input.Position(0), input.Position(1));
    Mouse(SDL_MOUSEMOTION, 576, 128);
    // The mouse moves 64 to the right but the distance grows by 128, so the second finger has to
    // move as far the other way.
    EXPECT_EQ(glm::distance(input.Position(0), input.Position(1)), spread + 128);
    Mouse(SDL_MOUSEBUTTONUP, 576, 128);
    EXPECT_FALSE(input.IsDown(0) || input.IsDown(1));
}

TEST_F(InputPumpTest, InAWindowOfAnOddShapeTheScreenLiesBetweenBars) {
    Open(800, 1000);
    Mouse(SDL_MOUSEMOTION, 30, 210);
    EXPECT_EQ(screen.Size(), Vec2(800, 600));
    // The 1000 high window has bars of 200 above and below a screen of 600. Mouse y 210 is 10
    // below the screen's top edge, hence 590.
    EXPECT_EQ(input.Position(0), Vec2(30, 590));

    Open(1200, 400);
    Touch(SDL_FINGERDOWN, 1, 0.25F);
    EXPECT_EQ(screen.Size(), Vec2(1000, 400));
    // The bars are 100 wide on each side: 0.25 * 1200 - 100 = 200, and 400 - 0.25 * 400 = 300.
    EXPECT_EQ(input.Position(0), Vec2(200, 300));
}

TEST_F(InputPumpTest, TouchesKeepTheirSlotsAndAThirdIsIgnored) {
    Touch(SDL_FINGERDOWN, 70, 0.25F);
    Touch(SDL_FINGERDOWN, 71, 0.5F);
    Touch(SDL_FINGERDOWN, 72, 1);
    Touch(SDL_FINGERUP, 70, 0.25F);
    // The third finger never got a slot, so lifting it must not release the second, which stays in
    // slot 1 although slot 0 is free.
    Touch(SDL_FINGERUP, 72, 1);
    Touch(SDL_FINGERMOTION, 71, 0.75F);
    EXPECT_FALSE(input.IsDown(0));
    EXPECT_TRUE(input.IsDown(1));
    EXPECT_EQ(input.Position(1), Vec2(768, 384));
}

} // namespace

#include "level/TablePopupManager.h"
#include "support/GameTest.h"

namespace brimvalo {
namespace {

using LevelCompleteTest = GameTest;

// The confetti runs on past the picture in wider windows, but falls on the picture as thickly in every window.
TEST_F(LevelCompleteTest, AsMuchConfettiFallsOnThePictureInAnyWindow) {
    for (const WindowSize size : {WindowSize{1024, 768}, {1920, 1080}, {2340, 1080}, {2916, 1080}, {1280, 1024}}) {
        options.size = size;
        StartAfresh();
        Open("Table1", 1, 1, 1);
        for (SceneObject* object : AllObjects())
            if (auto* popups = object->Get<TablePopupManager>()) popups->ShowLevelComplete(3, 120);
        Wait(0.1f); // The first burst, before the stream adds to it.

        const float half = Driver().game->display.canvasSize.x / 2;
        int onPicture = 0;
        for (SceneObject* object : AllObjects())
            if (object->name == "Confetti" && object->particles)
                for (const auto& particle : object->particles->Particles())
                    onPicture += std::abs(particle.position.x) <= half ? 1 : 0;
        // Four bursts of 14 across the picture, give or take the throw of the dice.
        EXPECT_GE(onPicture, 44) << size.width << "x" << size.height;
    }
}

} // namespace
} // namespace brimvalo

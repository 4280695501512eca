// The descent profile's picture worked out from the plan.
#include "app/picture/profile_scene.h"

namespace tarnwick {

ProfileScene WorkOutProfileScene(const SceneInputs& inputs, PixelSize size, unsigned dpi,
                                 const SceneFont& font) {
    (void)inputs;
    (void)dpi;
    (void)font;
    ProfileScene scene;
    scene.size = size;
    return scene;
}

} // namespace tarnwick

/*
 * Makes a scene, empty or around one node, which must not have a parent yet.
 */
#include "engine/scene/Scene.h"

namespace lantern {

Ref<Scene> Scene::create()
{
    return make<Scene>();
}

Ref<Scene> Scene::showing(const Ref<Node>& screen)
{
    auto scene = create();
    scene->addChild(screen);
    return scene;
}

} // namespace lantern

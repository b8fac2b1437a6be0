/*
 * Stacks named contents between two optional pictures, by z order alone. Contents are ordinary
 * children found again by name, so one added without a name can be neither replaced nor faded
 * through this class.
 */
#include "food_module/node/FDNodeBowl.h"

#include "engine/action/Actions.h"

namespace lantern {
namespace {

constexpr int backZ = 1;
constexpr int frontZ = 1000;

} // namespace

Ref<FDNodeBowl> FDNodeBowl::create(std::string_view backFile, std::string_view frontFile)
{
    return make<FDNodeBowl>(backFile, frontFile);
}

bool FDNodeBowl::init(std::string_view backFile, std::string_view frontFile)
{
    if (!backFile.empty())
        bowlSprite_ = add(Sprite::create(backFile), backZ);
    if (!frontFile.empty())
        frontSprite_ = add(Sprite::create(frontFile), frontZ);
    // Without a back picture this is null, and the bowl reports a size of zero.
    mainNode = bowlSprite_;
    return true;
}

Sprite* FDNodeBowl::addContent(std::string_view file, std::string_view name, int z, Vec2 position)
{
    const auto content = Sprite::create(file);
    addContent(content, name, z, position);
    return content;
}

void FDNodeBowl::addContent(const Ref<Node>& content, std::string_view name, int z, Vec2 position)
{
    if (!name.empty()) {
        // The earlier content is looked up before the new one takes the name, so the search cannot
        // find the newcomer.
        if (Node* earlier = childNamed(name))
            earlier->removeFromParent();
        content->setName(std::string(name));
    }
    content->setPosition(position);
    addChild(content, z);
}

void FDNodeBowl::setContentVisible(std::string_view name, bool visible, bool animated, const Callback<>& done)
{
    Node* content = childNamed(name);
    if (!content)
        return;
    const int opacity = visible ? 255 : 0;
    if (animated) {
        // Here done runs when the fade ends; without animation it runs before this method returns.
        content->run(sequence(fadeTo(animationDuration_, opacity), call(done)));
    } else {
        content->setOpacity(opacity);
        done();
    }
}

void FDNodeBowl::setBowlVisible(bool visible)
{
    for (Sprite* picture : {bowlSprite_.get(), frontSprite_.get()}) {
        if (picture)
            picture->setVisible(visible);
    }
}

} // namespace lantern

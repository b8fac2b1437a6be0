#include "engine/core/Ref.h"

#include <vector>

namespace lantern {
namespace {

int objectCount = 0;

std::vector<Ref<Object>>& keptObjects()
{
    // Never destroyed: singletons that go at exit may still remove nodes.
    static auto& kept = *new std::vector<Ref<Object>>;
    return kept;
}

} // namespace

Object::Object()
{
    ++objectCount;
}

Object::~Object()
{
    if (alive_)
        *alive_ = false;
    --objectCount;
}

int Object::liveCount()
{
    return objectCount;
}

void Object::release() const
{
    if (--references_ > 0)
        return;
    if (alive_)
        *alive_ = false;
    // A Ref that a destructor takes in passing must not delete the object a second time.
    references_ = 1;
    delete this;
}

std::shared_ptr<const bool> Object::lifeSign() const
{
    if (!alive_)
        alive_ = std::make_shared<bool>(true);
    return alive_;
}

void keepUntilFrameEnd(Ref<Object> object)
{
    keptObjects().push_back(std::move(object));
}

void releaseKeptObjects()
{
    // Destructors may keep further objects.
    while (!keptObjects().empty())
        std::exchange(keptObjects(), {}).clear();
}

} // namespace lantern

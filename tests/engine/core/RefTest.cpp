/*
 * Drives make() through failed allocations and failed inits. Static switches on Scarce are shared
 * by its subclasses, so the test sets them before each group of calls and reads one common count
 * of inits.
 */
#include "engine/core/Ref.h"

#include <gmock/gmock.h>
#include <new>

namespace lantern {
namespace {

// An object whose allocation can be made to fail, the way it fails when memory runs out.
struct Scarce : Object {
    static inline bool outOfMemory = false;
    static inline int initsRun = 0;

    Scarce() = default;
    explicit Scarce(int /*value*/) {}

    // A class-level operator new hides the global forms, so both are given: one fails by throwing,
    // the other by returning null.
    static void* operator new(std::size_t size)
    {
        if (outOfMemory)
            throw std::bad_alloc();
        return ::operator new(size);
    }
    static void* operator new(std::size_t size, const std::nothrow_t& nothrow) noexcept
    {
        return outOfMemory ? nullptr : ::operator new(size, nothrow);
    }
    static void operator delete(void* pointer) noexcept { ::operator delete(pointer); }
};

struct ScarceWithInit : Scarce {
    bool init(bool succeed)
    {
        ++initsRun;
        return succeed;
    }
};

struct ScarceWithPlainInit : Scarce {
    using Scarce::Scarce;
    bool init()
    {
        ++initsRun;
        return true;
    }
};

TEST(MakeTest, AnswersNullWithoutThrowingWhenMemoryRunsOutOrInitFails)
{
    const int liveBefore = Object::liveCount();
    Scarce::initsRun = 0;

    Scarce::outOfMemory = true;
    EXPECT_EQ(make<ScarceWithInit>(true), nullptr);
    EXPECT_EQ(make<ScarceWithPlainInit>(3), nullptr);
    EXPECT_EQ(make<Scarce>(), nullptr);
    EXPECT_EQ(Scarce::initsRun, 0);

    Scarce::outOfMemory = false;
    EXPECT_EQ(make<ScarceWithInit>(false), nullptr);
    EXPECT_NE(make<ScarceWithInit>(true), nullptr);
    EXPECT_NE(make<ScarceWithPlainInit>(3), nullptr);
    EXPECT_NE(make<Scarce>(), nullptr);
    // init(false), init(true) and the plain init() make three; Scarce counts none of its own.
    EXPECT_EQ(Scarce::initsRun, 3);
    // The temporaries are gone by now, and so must be the object whose init failed.
    EXPECT_EQ(Object::liveCount(), liveBefore);
}

} // namespace
} // namespace lantern

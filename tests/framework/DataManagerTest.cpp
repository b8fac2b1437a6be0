/*
 * Checks a store of values looked up by group and key, where an unset key reads as null.
 */
#include "framework/DataManager.h"

#include <gtest/gtest.h>

namespace lantern {
namespace {

TEST(DataManagerTest, ADefaultNeverReplacesAPickAndGroupsStayApart)
{
    DataManager store;
    EXPECT_TRUE(store.getData("rice", "tea").isNull());

    store.insertDataNotOverrideOriginData("rice", "tea", 1);
    // The pick is 0 on purpose: a store that took zero for unset would let the default 2 replace
    // it.
    store.insertDataOverrideOriginData("rice", "tea", 0);
    store.insertDataNotOverrideOriginData("rice", "tea", 2);
    store.insertDataNotOverrideOriginData("noodles", "tea", 3);

    EXPECT_EQ(store.getData("rice", "tea").asInt(), 0);
    EXPECT_EQ(store.getData("noodles", "tea").asInt(), 3);
    EXPECT_TRUE(store.getData("rice", "chopsticks").isNull());
}

} // namespace
} // namespace lantern

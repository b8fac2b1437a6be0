#include "food_module/services/FDTest.h"

#include "engine/render/Label.h"
#include "engine/ui/ListView.h"
#include "support/GameTest.h"

namespace lantern {
namespace {

using FDTestTest = GameTest;

// The fonts are subsets: a label with a character that neither holds would log an error, and fail the test.
TEST_F(FDTestTest, ShowsEachRowsLabelInARowOfItsOwn)
{
    const FDTest* menu = runScreen(FDTest::create());
    const auto& list = dynamic_cast<const ListView&>(*menu->children().front());
    const auto& rows = list.container().children();
    ASSERT_EQ(rows.size(), FDTest::rows().size());
    for (std::size_t row = 0; row < rows.size(); ++row) {
        EXPECT_EQ(rows[row]->contentSize(), Size(640, 80));
        const auto& label = dynamic_cast<const Label&>(*rows[row]->children().front());
        EXPECT_EQ(label.text(), FDTest::rows()[row].label);
        EXPECT_GT(label.contentSize().width, 0);
    }
}

} // namespace
} // namespace lantern

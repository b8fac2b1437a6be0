/*
 * Checks the CSV reader through whole tables, some read from an added file and some built straight
 * from text. Row 0 is the header, so data rows count from 1, and a cell is looked up by row index
 * and column name.
 */
#include "framework/CSVParse.h"

#include "support/EngineTest.h"

namespace lantern {
namespace {

using CSVParseTest = EngineTest;

TEST_F(CSVParseTest, EveryKindOfRowEndGivesTheSameTable)
{
    // Blank rows, a leading line end, a missing last line end and a byte order mark all leave
    // three rows: the header and two of data.
    for (const char* text : {"key,file\rding,bell\r\rbgm,tune\r", "key,file\r\nding,bell\r\n\r\nbgm,tune\r\n",
                             "\nkey,file\nding,bell\nbgm,tune", "\xEF\xBB\xBFkey,file\rding,bell\nbgm,tune\r\n"}) {
        addFile("sound.csv", text);
        const auto table = CSVParse::create("sound.csv");
        EXPECT_EQ(table.getRows(), 3) << text;
        EXPECT_EQ(table.getDatas(1, "key"), "ding") << text;
        EXPECT_EQ(table.getDatas(2, "file"), "tune") << text;
    }
}

TEST_F(CSVParseTest, FieldsAreKeptAsTheyStandInsideTheirQuotes)
{
    // A doubled quote inside quotes stands for one, while a quote in the middle of an unquoted
    // field is plain text.
    const std::pair<std::string, std::string> cases[] = {
        {" Hi 2 ", " Hi 2 "}, {R"("salt, pepper")", "salt, pepper"}, {R"("""hot"" wok")", R"("hot" wok)"},
        {R"("")", ""},        {"\"two\r\nlines\"", "two\r\nlines"},  {R"(12" pan)", R"(12" pan)"}};
    for (const auto& [written, meant] : cases) {
        const CSVParse table("a,\"b\"\r" + written + ",next\r");
        EXPECT_EQ(table.getDatas(1, "a"), meant);
        EXPECT_EQ(table.getDatas(1, "b"), "next") << written;
    }
    EXPECT_EQ(CSVParse("a\r\"never closed").getDatas(1, "a"), "never closed");
}

TEST_F(CSVParseTest, WhatIsNotThereReadsAsEmpty)
{
    const CSVParse table("a,b\rshort\r1,2,3\r");
    EXPECT_EQ(table.getDatas(1, "b"), "");
    EXPECT_EQ(table.getDatas(2, "c"), "");
    EXPECT_EQ(table.getDatas(3, "a"), "");
    EXPECT_EQ(table.getDatas(-1, "a"), "");

    EXPECT_EQ(CSVParse::create("lost.csv").getRows(), 0);
    expectError("lost.csv");
}

} // namespace
} // namespace lantern

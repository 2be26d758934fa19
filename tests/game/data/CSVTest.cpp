/*
 * Checks how table text becomes fields, rows and keyed items, from plain and from scrambled files.
 * parse writes the given bytes to a file and loads it, so the tests go through the same reading as
 * a real table. Row 0 holds the column names, by which CSVItem and getDatas look up the later
 * rows.
 */
#include "Classes/component/helper/SecretUtility.h"
#include "Classes/depends/component/data/CSVParse.h"
#include "Classes/unlock/CSVItem.h"
#include "engine/storage/Settings.h"
#include "tests/support/EngineFixture.h"

namespace {

class CSVTest : public EngineFixture {
protected:
    CSVParse* parse(const std::string& bytes) {
        return CSVParse::create(writeFile("t.csv", bytes));
    }
};

TEST(CSVFieldsTest, FollowTheQuotingRules) {
    // A closing quote takes the next character with it, whatever that is: after "ab" the row
    // "ab"cd,e loses its c and goes on with d, then e. A quote in the middle of a field is kept as
    // text.
    const std::pair<const char*, std::vector<std::string>> rows[] = {
        {"a, b,", {"a", " b", ""}},        {",", {"", ""}},
        {R"("x,y",z)", {"x,y", "z"}},      {R"("",z)", {"", "z"}},
        {R"("ab"cd,e)", {"ab", "d", "e"}}, {R"("a""b")", {"a", "b\""}},
        {R"("ab",)", {"ab", ""}},          {R"(x,"ab,cd)", {"x", "", "ab", "cd"}},
        {R"(a,")", {"a", "", ""}},         {R"(ab"c,d)", {"ab\"c", "d"}},
    };
    for (const auto& [row, expected] : rows) {
        std::vector<std::string> fields;
        CSVParse::split(&fields, row);
        EXPECT_EQ(fields, expected) << row;
    }
}

TEST_F(CSVTest, RowsEndAtACarriageReturn) {
    // A line feed alone ends no row, and an empty line is not counted, but a line of bare commas
    // is: the last case has the rows a and ,, and so gives 2.
    for (const auto& [bytes, rows] :
         {std::pair{"a\r\nb\r\n", 2U}, {"a\rb", 2U}, {"a\nb\n", 1U}, {"a\r\n\r\n,,\r\n", 2U}}) {
        EXPECT_EQ(parse(bytes)->getRows(), rows) << bytes;
    }
    EXPECT_STREQ(parse("a\nb\n")->getData(0, 0), "a\nb");
    EXPECT_EQ(parse(""), nullptr);
    EXPECT_EQ(CSVParse::create("missing.csv"), nullptr);
}

TEST_F(CSVTest, ARowHoldsTheFirstOfEachColumnUpToAnEmptyHeader) {
    CSVParse* table = parse("id,mode,id,,type\r1,2,3,4,5\r6\r");
    // The second id is passed over and the empty header ends the item, so type is left out here
    // although getDatas still finds it. A row that is too short, like the next one, is filled with
    // empty text.
    EXPECT_EQ(CSVItem(table, 1).getCSVRowData(), (CSVData::RowData{{"id", "1"}, {"mode", "2"}}));
    EXPECT_EQ(CSVItem(table, 2).getCSVRowData(), (CSVData::RowData{{"id", "6"}, {"mode", ""}}));
    EXPECT_STREQ(table->getDatas(1, "type"), "5");
    EXPECT_STREQ(table->getDatas(1, "Type"), "");
    EXPECT_STREQ(table->getData(5, 0), "");

    CSVItem item(table, 1);
    item.setID("9");
    EXPECT_EQ(item.getKey(), "9");
}

TEST_F(CSVTest, AScrambledTableIsReadWithTheKeyFromTheSettings) {
    writeFile("plain.csv", "name\rEmma\r");
    engine::settings().setString(SecretUtility::kKeySetting, "12345");
    // The key has to be in the settings before the file is scrambled. Once it is removed the table
    // still loads, but the name column is not found.
    writeFile("secret.csv", SecretUtility::encryptFile("plain.csv"));
    EXPECT_STREQ(CSVParse::create("secret.csv", true)->getDatas(1, "name"), "Emma");
    engine::settings().remove(SecretUtility::kKeySetting);
    EXPECT_STREQ(CSVParse::create("secret.csv", true)->getDatas(1, "name"), "");
}

}  // namespace

/*
 * Checks tables of tab-separated text: reading cells, editing rows and columns, and saving through
 * the editor. Rows and columns count from 1, and the line with the column names is itself a row,
 * so data usually starts at row 2. The text form ends each line with "\\r\\n" and fills missing
 * cells with empty ones.
 */
#include "core/tables/tab_file.h"

#include "core/config/path.h"
#include "core/helper.h"
#include "core/tables/tab_file_editor.h"
#include "engine/base/files.h"
#include "support/model_test.h"

namespace lune {
namespace {

using TabFileTest = ModelTest;

TEST_F(TabFileTest, ReadsCellsByIndexOrTrimmedName) {
    // Starts with a byte order mark, which is dropped, and ends its lines in three different ways,
    // giving four rows. The width is that of the name line, although the last row has a third cell
    // that can be read by index.
    const auto table = QZVTabFile::LoadFromString("\xEF\xBB\xBF Id \tName\r\n1\tapple\r-2\n0.1\tx\textra\n");
    EXPECT_EQ(table.GetHeight(), 4);
    EXPECT_EQ(table.GetWidth(), 2);
    EXPECT_EQ(table.GetString(1, 1), " Id ");
    EXPECT_EQ(table.GetString(2, "Name"), "apple");
    EXPECT_EQ(table.GetString(3, "Name"), "");
    EXPECT_EQ(table.GetString(4, 3), "extra");
    // An unknown column gives an empty text even in a row that does not exist; with a known
    // column, the missing row throws.
    EXPECT_EQ(table.GetString(9, "Unknown"), "");
    EXPECT_THROW(table.GetString(9, "Id"), Error);

    EXPECT_EQ(table.GetInteger(3, "Id"), -2);
    EXPECT_EQ(table.GetUInteger(3, "Id"), 0u);
    EXPECT_EQ(table.GetDouble(4, "Id"), 0.1);
    EXPECT_FALSE(table.GetBool(2, "Name") || table.GetBool(9, 9));
    EXPECT_EQ(QZVTabFile::LoadFromString("").GetHeight(), 0);
}

TEST_F(TabFileTest, EditsCopeWithRemovedRowsAndRepeatedNames) {
    auto table = QZVTabFile::LoadFromString("A\tA\n1\t2\n3\t4");
    table.RemoveRow(1);
    // Rows keep their numbers after a removal, so this removes "1, 2" and leaves "3, 4" as row 3.
    // The names survive the removal of row 1.
    table.RemoveRow(2);
    EXPECT_EQ(table.NewColumn("B"), 3);
    // Repeated names are accepted from a loaded text, but not from NewColumn.
    EXPECT_THROW(table.NewColumn("B"), Error);
    EXPECT_FALSE(table.SetValue(2, "B", 0));
    EXPECT_TRUE(table.SetValue(3, "B", 5));
    EXPECT_TRUE(table.SetValue(table.NewRow(), 1, 0.5));
    // Writing into the name row renames the column, so "B" is no longer found afterwards.
    EXPECT_TRUE(table.SetValue(1, "B", "Title"));

    EXPECT_FALSE(table.HasColumn("B"));
    EXPECT_EQ(table.GetInteger(3, "Title"), 5);
    EXPECT_EQ(table.ToString(), "A\tA\tTitle\r\n3\t4\t5\r\n0.5\t\t\r\n");
}

TEST_F(TabFileTest, TheEditorSavesWhatItCanLoad) {
    const std::string folder = QZVPath::mSettingPath_NoPrefix = QZVHelper::getSavePath();
    // The 2 says that the names stand on the second line. Latin-1 has the é as one byte but no
    // cup, which is saved as a question mark and stays one when read back.
    auto table = QZVTabFileEditor::LoadFromString("note\nId\tName\n1\tcafé ☕", 2);
    ASSERT_TRUE(table.Save("menu.tab", folder, TextEncoding::Latin1));
    EXPECT_EQ(Files::Read(folder + "menu.tab"), "note\r\nId\tName\r\n1\tcaf\xE9 ?\r\n");
    EXPECT_EQ(QZVTabFileEditor("menu.tab", 2, TextEncoding::Latin1).GetString(3, "Name"), "café ?");

    // The key line names the columns; a line above it is a row like any other.
    EXPECT_TRUE(table.SetValue(1, 1, "memo") && table.SetValue(2, 2, "Dish"));
    EXPECT_TRUE(table.HasColumn("Id") && table.HasColumn("Dish") && !table.HasColumn("Name"));
    EXPECT_EQ(table.NewColumn("Price"), 3);
    EXPECT_EQ(table.ToString(), "memo\t\t\r\nId\tDish\tPrice\r\n1\tcafé ☕\t\r\n");

    // A plain file stands where the path needs a folder. Save and Load report that and return
    // false, whereas LoadFromFile throws.
    const ExpectedError failure("menu.tab/inside");
    EXPECT_FALSE(table.Save("menu.tab/inside"));
    EXPECT_FALSE(QZVTabFile().Load("menu.tab/inside"));
    EXPECT_THROW(QZVTabFile::LoadFromFile("absent.tab"), Error);
}

}  // namespace
}  // namespace lune

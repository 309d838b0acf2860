/*
 * Checks the saved key-value data at its several levels: the Store() that callers use, the SQLite
 * database under it, transactions, a mirror database and daily counters. Store() answers from a
 * cache, while Saved() shows what has really been committed, and many tests rely on the two being
 * different. Others damage the file or the table before the first call of Store(), because that is
 * when the data is read.
 */
#include <gmock/gmock.h>

#include <locale>

#include "build_settings.h"
#include "core/storage/daily_counter.h"
#include "core/storage/des.h"
#include "core/storage/sqlite_data.h"
#include "core/storage/transaction.h"
#include "engine/base/files.h"
#include "support/model_test.h"

namespace lune {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class StoreTest : public ModelTest {
protected:
    static QZVSqlite& Database() { return QZVSqliteData::shared().getSqlite(); }
    static std::string SaveFile() { return QZVSqlite::getFilePath(std::string("/") + settings::kDatabase); }
};

TEST_F(StoreTest, SavesEveryTypeAsText) {
    const std::string longText(1000, 'x');
    Store().setIntDataByKey("int", 1);
    Store().setIntDataByKey("int", -999);
    // Keys are case-sensitive, so "Int" must not overwrite "int", whose second write has replaced
    // its first.
    Store().setLongDataByKey("Int", 1LL << 40);
    // Floats are saved with seven significant digits, which turns 12345.678 into 12345.68, and
    // small ones with an exponent.
    Store().setFloatDataByKey("float", 12345.678f);
    Store().setFloatDataByKey("tiny", 0.00001f);
    Store().setBoolDataByKey("bool", true);
    // A quote and a semicolon in a key would break a statement that was pieced together from text.
    Store().setStrDataByKey("it's; empty", "");
    Store().setStrDataByKey(longText, longText);

    const KeyValueMap expected{{"int", "-999"}, {"Int", "1099511627776"}, {"float", "12345.68"}, {"tiny", "1E-05"},
                               {"bool", "1"},   {"it's; empty", ""},      {longText, longText}};
    KeyValueMap saved;
    ASSERT_TRUE(QZVSqliteData::shared().fetchAllKey(saved));
    EXPECT_EQ(saved, expected);
    EXPECT_EQ(Store().getLongDataByKey("Int"), 1LL << 40);
    EXPECT_EQ(Store().getFloatDataByKey("tiny"), 0.00001f);
}

TEST_F(StoreTest, NumbersKeepTheirPointWhateverTheLocale) {
    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    // The locale owns the new facet and deletes it. The global locale is shared by the whole
    // process, so it is put back before the results are compared.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new Comma));
    Store().setFloatDataByKey("float", 2.5f);
    Store().setStrDataByKey("text", "0.25");
    const float read = Store().getFloatDataByKey("text");
    std::locale::global(previous);
    EXPECT_EQ(Saved("float"), "2.5");
    EXPECT_EQ(read, 0.25f);
}

TEST_F(StoreTest, OnlyAnAbsentKeyGivesTheFallback) {
    EXPECT_TRUE(Store().getBoolDataByKey("key", true));
    for (const auto& [number, truth] : {std::pair{2, true}, {0, false}, {-1, false}}) {
        Store().setIntDataByKey("key", number);
        // The fallback is the opposite of the expected answer, so it cannot pass for the stored
        // value. Only numbers above 0 count as true.
        EXPECT_EQ(Store().getBoolDataByKey("key", !truth), truth) << number;
    }
    Store().setStrDataByKey("key", "");
    EXPECT_EQ(Store().getStrDataByKey("key", "fallback"), "");
    // An empty text is a stored value, so it is not replaced by the 7; as it is no number, reading
    // it as one throws.
    EXPECT_THROW(Store().getIntDataByKey("key", 7), Error);
}

TEST_F(StoreTest, OnlyTheOutermostTransactionWrites) {
    // Ends a transaction that may be open already; otherwise `outer` would be nested in it and its
    // end would write nothing.
    Database().commit();
    {
        const Transaction outer;
        {
            const Transaction inner;
            Store().setIntDataByKey("key", 1);
        }
        // The end of `inner` only closes the nesting, so the value is not committed before `outer`
        // ends.
        EXPECT_EQ(Saved("key"), "<absent>");

        const ExpectedError failure("(in transaction)Fail to execute sql");
        // A failed statement is logged and returns false, but does not cancel the transaction: the
        // key is still saved below.
        EXPECT_FALSE(Database().sqlExecute("delete from nowhere"));
    }
    EXPECT_EQ(Saved("key"), "1");
}

TEST_F(StoreTest, AnErrorInsideATransactionLosesNoWrites) {
    const auto failing = [] {
        const Transaction transaction;
        Store().setIntDataByKey("before", 1);
        throw Error("midway");
    };
    EXPECT_THROW(failing(), Error);
    // The transaction ends while the error unwinds the stack, and commits what was written. This
    // later write proves that no nesting level was left open, for it would then never reach the
    // file.
    Store().setIntDataByKey("after", 2);
    EXPECT_EQ(Saved("before"), "1");
    EXPECT_EQ(Saved("after"), "2");
}

TEST_F(StoreTest, AFailedCommitRollsBackAndLetsLaterWritesThrough) {
    Database().sqlExecute("pragma foreign_keys = on");
    // SQLite checks a deferred foreign key only at the commit. The insert below, whose key has no
    // match, therefore succeeds, and it is the commit that fails.
    Database().sqlExecute("create table orphan(key references key_value deferrable initially deferred)");
    {
        // Declared before the transaction so that it is destroyed after it: the error arises when
        // the transaction ends.
        const ExpectedError failure("Sqlite transaction error!");
        const Transaction transaction;
        Store().setIntDataByKey("lost", 1);
        Database().sqlExecute("insert into orphan values('nobody')");
    }
    Store().setIntDataByKey("later", 2);
    // The rollback does not reach the cache, which still gives 1 although the file has no such
    // key.
    EXPECT_EQ(Store().getIntDataByKey("lost"), 1);
    EXPECT_EQ(Saved("lost"), "<absent>");
    EXPECT_EQ(Saved("later"), "2");
}

TEST_F(StoreTest, AfterClosingWritesOnlyReachTheCache) {
    Store().setIntDataByKey("key", 1);
    QZVSqliteData::shared().closeAllDB();
    {
        const Transaction transaction;
        // Writes still report success once the database is closed, so the result does not tell
        // whether the value was saved.
        EXPECT_TRUE(Store().setIntDataByKey("key", 2));
    }
    EXPECT_EQ(Store().getIntDataByKey("key"), 2);
    EXPECT_EQ(Saved("key"), "1");
}

TEST_F(StoreTest, ADamagedRowIsSkippedAndKept) {
    // The first row has an unreadable key; the second has a proper key and an unreadable value.
    // Loading passes over both but leaves them in the table, and the good row is still read.
    Database().sqlExecute("insert into key_value values('junk', 'junk'), (?, 'junk')", {QZVDes::DesEncrypt("half")});
    QZVSqliteData::shared().setValueByKey("PlayerDiamond", "9000");

    EXPECT_EQ(Store().getIntDataByKey("PlayerDiamond"), 9000);
    EXPECT_EQ(Store().Find("half"), nullptr);
    EXPECT_TRUE(QZVSqliteData::shared().isKeyExist("junk"));
}

TEST_F(StoreTest, AFileThatIsNoDatabaseIsNamedAndLeftAlone) {
    const std::string junk(4096, 'j');
    Files::Write(SaveFile(), junk);
    {
        const ExpectedError failure("file is not a database");
        EXPECT_THAT([] { Store(); }, ThrowsMessage<Error>(HasSubstr(SaveFile())));
    }
    EXPECT_EQ(Files::Read(SaveFile()), junk);

    // SQLite takes an empty file for a new database, so this one opens, unlike the 4096 bytes of
    // junk above, which must stay as they were.
    Files::Write(SaveFile(), "");
    EXPECT_NO_THROW(Store());
}

TEST_F(StoreTest, AnUnreadableTableGivesNoStore) {
    Database().sqlExecute("alter table key_value drop column value");
    EXPECT_THAT([] { Store(); }, ThrowsMessage<Error>(HasSubstr(SaveFile())));
    // A second try must fail as well: the failed first one may not leave a half-built store
    // behind.
    EXPECT_THROW(Store(), Error);
}

TEST_F(StoreTest, AMirrorCanRestoreABrokenDatabase) {
    QZVSqlite main, mirror;
    ASSERT_TRUE(main.open("/main.db") && mirror.open("/mirror.db"));
    // From here on, changes to `main` are repeated in `mirror`, the deletion below included, so
    // recovery must not bring "gone" back.
    main.setBackupDB(&mirror);
    main.begin();
    QZVSqliteKeyValue table;
    ASSERT_TRUE(table.initKeyValue(main) && table.setValueByKey("kept", "1") && table.setValueByKey("gone", "2"));
    table.deleteKey("gone");
    main.commit();

    Files::Write(QZVSqlite::getFilePath("/main.db"), std::string(4096, 'j'));
    main.open("/main.db");
    const ExpectedError failure("file is not a database");
    // Recovery replaces the file, after which it has to be opened again. The table object then
    // works on the reopened database without a new initKeyValue.
    ASSERT_TRUE(main.recover(&mirror) && main.open("/main.db"));
    EXPECT_EQ(table.getValueByKey("kept", ""), "1");
    EXPECT_EQ(table.getValueByKey("gone", "none"), "none");
}

TEST_F(StoreTest, ADailyCounterRestartsOnAnyOtherDay) {
    const DailyCounter counter("count", "date");
    // The jumps add up: 1 March, 2 March, then 28 February. Going back also restarts the count,
    // since the saved date is compared for being different, not for being older.
    for (const int jump : {0, kDay, -2 * kDay}) {
        AdvanceClock(jump);
        counter.Increment();
        counter.Increment();
        EXPECT_EQ(counter.Read(), 2);
    }
    EXPECT_EQ(Saved("date"), "20270228");
}

}  // namespace
}  // namespace lune

// Database access over a fresh copy of the delivered databases.
#include "store/Db.h"
#include "support/TestSupport.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <gtest/gtest.h>

using namespace tavro;
using tavro::test::AppFolder;
using tavro::test::exec;
using tavro::test::scalar;

// The name is a whole SQL fragment ending in a second statement; Clear_Table must throw instead of
// running it, and Install keeping its 127 rows shows nothing was dropped.
TEST(ClearTable, RefusesATableTheDatabaseLacks)
{
    AppFolder app;
    Session& s = app.session();
    EXPECT_THROW(Clear_Table(s.paths.working, "RF_Channel_Map; DROP TABLE Install"), SQLite::Exception);
    EXPECT_EQ(scalar(s.paths.working, "SELECT count(*) FROM Install"), 127);
}


TEST(DbText, KeepsNulPaddingOfAStoredLabel)
{
    AppFolder app;
    Session& s = app.session();
    // "News" padded with NUL characters to 17, as the map editor stores labels.
    exec(s.paths.working, "INSERT INTO RF_Channel_Map (Logical, label) VALUES (1, 'News' || char(0,0,0,0,0,0,0,0,0,0,0,0,0))");
    // exec's own connection is already closed, so this read-only connection sees the committed
    // insert.
    SQLite::Database db(s.paths.working.toStdString(), SQLite::OPEN_READONLY);
    SQLite::Statement q(db, "SELECT label FROM RF_Channel_Map");
    ASSERT_TRUE(q.executeStep());
    const QString label = db::text(q.getColumn(0));
    // 'News' plus 13 char(0) makes 17 characters; db::text must keep the trailing NULs instead of
    // ending the string at the first one.
    EXPECT_EQ(label.size(), 17);
    EXPECT_EQ(label, QString("News") + QString(13, QChar(0)));
}

TEST(OpenUntrusted, AFileWithAJournalIsReadAsLastCommittedAndNeverWritten)
{
    tavro::test::AppFolder app;
    const QString file = QDir(app.dir()).filePath(QStringLiteral("user.mdb"));
    ASSERT_TRUE(QFile::copy(app.session().paths.list, file));
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    tavro::test::exec(file, "INSERT INTO Setup_Menu (PacketType, ChassisID, PTCNVRAMver, Zone, DataLength, Data) "
                            "VALUES (8, 94, 1, 2, 4, '7')");
    tavro::test::leaveHotJournal(file, "DELETE FROM Setup_Menu");
    const QByteArray bytes = tavro::test::fileBytes(file);
    const QByteArray journal = tavro::test::fileBytes(db::journalPath(file));

    {
        // openUntrusted must show the last committed state: the '7' row inserted earlier, without
        // the unfinished DELETE or the crash_filler table.
        SQLite::Database db = db::openUntrusted(file);
        SQLite::Statement q(db, "SELECT Data FROM Setup_Menu");
        ASSERT_TRUE(q.executeStep());
        EXPECT_EQ(q.getColumn(0).getString(), "7");
        EXPECT_FALSE(db::findTable(db, QStringLiteral("crash_filler")).has_value());
    }
    // Identical bytes for the database and its journal show that the journal was not rolled back
    // in place.
    EXPECT_EQ(tavro::test::fileBytes(file), bytes);
    EXPECT_EQ(tavro::test::fileBytes(db::journalPath(file)), journal);

    // The private copy is gone with the connection.
    const QDir temp(QDir::tempPath());
    EXPECT_EQ(temp.entryList({QStringLiteral("tavro-recovered-*")}, QDir::Dirs), QStringList());
}

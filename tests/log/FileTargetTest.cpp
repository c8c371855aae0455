/*
 * Logs through LogUtil and FileTarget into a temporary folder, under a clock that the tests set or
 * move by hand. The fixture then reads the whole folder back as a sorted list of paths with
 * contents. Each test compares that entire list, so an unexpected file fails it just as a missing
 * line does.
 */
#include "log/FileTarget.h"

#include "support/Printers.h"
#include "support/TestClock.h"
#include "util/LogUtil.h"

#include <QDirIterator>
#include <QLoggingCategory>
#include <QTemporaryDir>

using testing::ElementsAre;

namespace {

class LogFiles : public testing::Test {
protected:
    /// Each file's path and content.
    QStringList files() const
    {
        QStringList found;
        for (QDirIterator entries(folder.path(), QDir::Files, QDirIterator::Subdirectories);
             entries.hasNext();) {
            QFile file(entries.next());
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            found.append(QDir(folder.path()).relativeFilePath(file.fileName()) + ' ' + file.readAll());
        }
        // The directory iterator promises no order, while ElementsAre compares position by
        // position.
        found.sort();
        return found;
    }

    TestClock clock;
    QTemporaryDir folder;
};

} // namespace

TEST_F(LogFiles, OurCategoriesGoToTheFileOfTheirHour)
{
    const QLoggingCategory ours("com.velmora.Test");
    // This name begins with the same letters as ours but has no dot after them, so a match on the
    // bare letters would let it in.
    const QLoggingCategory foreign("com.velmorax");
    LogUtil::start(folder.path());
    clock.set({QDate(2015, 3, 31), QTime(23, 59, 59)});
    qCDebug(ours) << "查房";
    qCDebug(foreign) << "none of ours";
    qCWarning(ours) << "%1";
    // One second crosses midnight and the end of March, so the month folder, the day folder and
    // the file name must all change.
    clock.advance(1s);
    qCDebug(ours) << "April";

    EXPECT_THAT(
        files(),
        ElementsAre("log/201503/31/2015033123.log 2015-03-31 23:59:59 [DEBUG] com.velmora.Test 查房\n"
                    "2015-03-31 23:59:59 [WARN] com.velmora.Test %1\n",
                    "log/201504/01/2015040100.log 2015-04-01 00:00:00 [DEBUG] com.velmora.Test April\n"));
}

TEST_F(LogFiles, CleanUpDeletesWhatIsThirtyDaysOldAndNothingElse)
{
    LogUtil::start(folder.path());
    LogUtil::clean(); // before there is a folder
    FileTarget(folder.path(), folder.filePath("log/1.txt")).write("");
    FileTarget target(folder.path());
    // Seen from 10 April, 11 March is exactly 30 days back and goes, while 12 March is 29 days
    // back and stays.
    for (const QDate day :
         {QDate(2014, 12, 31), QDate(2015, 3, 11), QDate(2015, 3, 12), QDate(2015, 4, 10)}) {
        clock.set({day, QTime(9, 0)});
        target.internalLog("");
    }
    LogUtil::clean();
    EXPECT_THAT(files(), ElementsAre(Holds("1.txt"), Holds("2015031209.log"), Holds("2015041009.log")));
}

TEST_F(LogFiles, ALineThatCannotBeWrittenIsLostAndTheNextIsNot)
{
    // A plain file named "log" keeps the folder of that name from being made, so the next line has
    // nowhere to go until the file is removed.
    FileTarget(folder.path(), folder.filePath("log")).write("a file where the folder belongs");
    FileTarget target(folder.path());
    target.internalLog("lost");
    ASSERT_TRUE(QFile::remove(folder.filePath("log")));
    target.internalLog("kept");
    EXPECT_THAT(files(), ElementsAre("log/202403/05/2024030512.log kept\n"));
}

/*
 * Checks that a stored value survives damaged files, full disks and kills at awkward moments. The
 * program puts its own fsync and rename before the system's, so a test can look at the folder or
 * die at that very step. Tests that kill run the write in a child process, and the parent then
 * opens the same folder. What reached the file is read through a newly opened store, never through
 * the one that wrote it.
 */
#include "platform/device/LocalStore.h"
#include "support/Printers.h"

#include <QJsonDocument>
#include <QTemporaryDir>

#include <csignal>
#include <dlfcn.h>
#include <sys/resource.h>

namespace {

// Both hooks are empty unless a test sets them, and the calls then go straight to the system.
std::function<void(const QString& path)> onSync;
std::function<void()> onRename;

} // namespace

/// Every fsync of this test program passes here on its way to the system, so that a test can see what reached
/// the disk, and when.
extern "C" int fsync(int descriptor)
{
    // RTLD_NEXT finds the next fsync after this one; calling fsync by name here would call this
    // function again.
    static const auto system = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    // Linux lists each open descriptor as a link under /proc/self/fd, which turns the number into
    // a path. The hook runs before the sync itself.
    if (onSync)
        onSync(QFileInfo("/proc/self/fd/" + QString::number(descriptor)).symLinkTarget());
    return system(descriptor);
}

/// The same for every rename, as the one by which a write's copy takes the file's place. The standard library
/// makes that one, and finds this rename before the system's (see tests/CMakeLists.txt).
extern "C" __attribute__((visibility("default"))) int rename(const char* from, const char* to)
{
    static const auto system =
        reinterpret_cast<int (*)(const char*, const char*)>(dlsym(RTLD_NEXT, "rename"));
    // Runs before the system's rename, so a process killed here leaves the copy under its own name
    // and the old file untouched.
    if (onRename)
        onRename();
    return system(from, to);
}

namespace {

class Store : public testing::Test {
protected:
    // Makes a new store over the same folder each time, like a restart of the program.
    LocalStore open() const { return {folder.path(), "settings"}; }
    QString stored(const QString& key) const { return open().value(key).toString(); }

    /// Lets the disk run full after a few bytes of any file, which stops root too.
    static void limitFiles(rlim_t bytes, void (*whenFull)(int))
    {
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // Lowers only the soft limit. The hard one stays, so that a later call with RLIM_INFINITY
        // can raise the limit again without special rights.
        limit.rlim_cur = std::min(bytes, limit.rlim_max);
        setrlimit(RLIMIT_FSIZE, &limit);
        // A write beyond the limit raises SIGXFSZ. Ignored, it lets the write fail with an error;
        // a handler can end the process at that point instead.
        std::signal(SIGXFSZ, whenFull);
    }

    QTemporaryDir folder;
};

} // namespace

TEST_F(Store, SetsEachDamagedFileAsideAndStartsEmpty)
{
    // JSON that is cut off, an empty file, valid JSON that is no object, and a block of zero
    // bytes.
    const QByteArrayList damaged{R"({"hotel": "H0)", "", "[1]", QByteArray(64, '\0')};
    for (const QByteArray& content : damaged) {
        QFile file(folder.filePath("settings.json"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();

        LocalStore store = open();
        EXPECT_TRUE(store.value("hotel").isUndefined());
        EXPECT_TRUE(store.setValue("hotel", "湖畔"));
        EXPECT_EQ(stored("hotel"), "湖畔");
    }

    QByteArrayList setAside;
    // entryList sorts by name, so the names given to the damaged files must follow the order in
    // which they were set aside. All four must remain: a later one may not replace an earlier one.
    for (const QString& name : QDir(folder.path()).entryList({"*.damaged*"})) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        setAside.append(file.readAll());
    }
    EXPECT_EQ(setAside, damaged);
}

TEST_F(Store, KeepsAValueForTheRunWhenItsFolderCannotBeMade)
{
    ASSERT_TRUE(open().setValue("hotel", "H001"));
    // settings.json is a plain file here, so no folder can be made below it, not even by root.
    LocalStore belowAFile(folder.filePath("settings.json/folder"), "settings");
    EXPECT_FALSE(belowAFile.setValue("hotel", "H002"));
    EXPECT_EQ(belowAFile.value("hotel").toString(), "H002");
}

TEST_F(Store, AFullDiskCostsOnlyTheNewValue)
{
    LocalStore store = open();
    ASSERT_TRUE(store.setValue("hotel", "H001"));
    // Even the shortest form, {"hotel":"H002"}, takes 16 bytes, so ten cannot hold it.
    limitFiles(10, SIG_IGN);
    const bool isWritten = store.setValue("hotel", "H002");
    // Lifted before the checks, so that the limit does not reach other files or later tests.
    limitFiles(RLIM_INFINITY, SIG_DFL);

    EXPECT_FALSE(isWritten);
    EXPECT_EQ(stored("hotel"), "H001");
}

TEST_F(Store, SurvivesAKillInTheMiddleOfAWriteAndRightAfterOne)
{
    // SIGKILL cannot be caught: no destructor runs and no buffer is flushed, so only what was
    // already handed to the system remains.
    const auto die = [](int) { std::raise(SIGKILL); };
    ASSERT_TRUE(open().setValue("hotel", "H001"));
    for (const rlim_t bytes : {0, 1, 10, 20}) {
        // EXPECT_EXIT runs the statement in a child, so the limit and the handler never apply to
        // the parent. The kill comes only if the written file is longer than the limit, also at 20
        // bytes.
        EXPECT_EXIT((limitFiles(bytes, die), open().setValue("hotel", "H002")),
                    testing::KilledBySignal(SIGKILL), "");
        EXPECT_EQ(stored("hotel"), "H001");
    }
    EXPECT_EXIT((open().setValue("hotel", "H003"), die(0)), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(stored("hotel"), "H003");
}

TEST_F(Store, AWriteIsOnTheDiskOnceItReturns)
{
    // The copy's content is synced by the commit; what is left is the folder that names it.
    QStringList folderSyncs;
    // Notes what a new store reads at each sync of the folder. A sync made before the copy took
    // the file's place would note an empty text, not H001. The canonical path is needed because
    // the links under /proc are already resolved.
    onSync = [this, &folderSyncs](const QString& path) {
        if (path == QFileInfo(folder.path()).canonicalFilePath())
            folderSyncs.append(stored("hotel"));
    };
    const bool isWritten = open().setValue("hotel", "H001");
    // The hook refers to a local list and must not outlive this test.
    onSync = {};
    EXPECT_TRUE(isWritten);
    EXPECT_THAT(folderSyncs, testing::Contains("H001"));
}

TEST_F(Store, ClearsTheCopiesThatAKilledWriteLeftBehindAndNothingElse)
{
    const auto write = [this](const QString& name, const QByteArray& content) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    };
    ASSERT_TRUE(open().setValue("hotel", "H001"));
    // Where the system cannot make a nameless copy, or when the write is killed as the copy takes its name.
    write("settings.json.tavlo-unsaved-jblNgp", R"({"hotel": "H002"})");
    write("settings.json.tavlo-unsaved-AbC4Ef", R"({"hot)");
    // What people name their own copies, some of them shaped as this store's copies once were.
    const QStringList others{"settings.json.backup",
                             "settings.json.OldCfg",
                             "settings.json.jblNgp",
                             "settings.json.damaged",
                             "settings.json.damaged2",
                             "other.json.tavlo-unsaved-jblNgp",
                             "settings.json.tavlo-unsaved-jbl-gp",
                             "settings.json.tavlo-unsaved-jblNgpq"};
    for (const QString& name : others)
        write(name, "{}");

    // Opening the store does the clearing. The two copies that go end in six letters or digits;
    // jbl-gp has a dash and jblNgpq a seventh letter, so both stay. The value must come from
    // settings.json, not from the copy holding H002.
    EXPECT_EQ(stored("hotel"), "H001");
    QStringList left = QDir(folder.path()).entryList(QDir::Files);
    EXPECT_THAT(left, testing::UnorderedElementsAreArray(others + QStringList{"settings.json"}));
}

TEST_F(Store, ClearsTheCopyOfAWriteKilledJustBeforeItTookTheFilesPlace)
{
    // Hidden files are included so that no leftover escapes the count.
    const auto files = [this] { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden); };
    ASSERT_TRUE(open().setValue("hotel", "H001"));
    // Runs in the child, so the parent's onRename stays empty.
    const auto killedAsItsCopyIsRenamed = [this] {
        onRename = [] { std::raise(SIGKILL); };
        open().setValue("hotel", "H002");
    };
    EXPECT_EXIT(killedAsItsCopyIsRenamed(), testing::KilledBySignal(SIGKILL), "");
    QStringList copies = files();
    // Finds the copy as whatever is left beside the file, without relying on its name.
    copies.removeOne("settings.json");
    ASSERT_THAT(copies, testing::SizeIs(1)) << "the write leaves its copy beside the file";
    QFile copy(folder.filePath(copies.front()));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    // The copy is complete before the rename: it already holds the new value.
    EXPECT_EQ(QJsonDocument::fromJson(copy.readAll())["hotel"].toString(), "H002");

    // This read opens a store, which removes the copy, so it has to come before the listing below.
    EXPECT_EQ(stored("hotel"), "H001");
    EXPECT_EQ(files(), QStringList{"settings.json"}) << "the store clears what its own write left";
}

TEST_F(Store, AWriteKeepsWhoMayReadTheFile)
{
    ASSERT_TRUE(open().setValue("hotel", "H001"));
    ASSERT_TRUE(QFile::setPermissions(folder.filePath("settings.json"), QFile::ReadOwner | QFile::WriteOwner
                                                                            | QFile::ReadGroup
                                                                            | QFile::ReadOther));
    ASSERT_TRUE(open().setValue("hotel", "H002"));
    // Only the bits for group and others are compared; permissions() also reports bits for the
    // owner and the current user.
    const auto forOthersToo = QFile::ReadGroup | QFile::ReadOther;
    EXPECT_EQ(QFile::permissions(folder.filePath("settings.json")) & forOthersToo, forOthersToo);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"settings.json"});
}

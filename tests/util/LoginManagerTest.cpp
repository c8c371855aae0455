/*
 * Tests how the login line, the settings and the keyring together decide whether a password is
 * kept. The fixture joins the one LoginManager to a fake device and to settings in a temporary
 * folder; a restart opens these settings afresh and loads a new line. Loading and keeping both
 * handle events afterwards, because the fake keyring answers from the event loop.
 */
#include "util/LoginManager.h"

#include "controllers/ShareObjectController.h"
#include "models/TheModel.h"
#include "support/Printers.h"
#include "support/TestDevice.h"
#include "support/Waiting.h"
#include "util/EncodeAndDecode.h"

#include <QTemporaryDir>

namespace {

class LoginLine : public testing::Test {
protected:
    LoginLine() { wire(); }
    // The manager is a singleton that outlives the test, so it must let go of the device and the
    // settings before these members are destroyed.
    ~LoginLine() override { login.setSecretStore(nullptr, nullptr); }

    /// As the start of a run: only what reached the settings and the keyring counts.
    void wire()
    {
        settings.emplace(folder.path(), noHotel);
        login.setSecretStore(&device.secretStore(), &*settings);
    }
    void restart(const QString& line)
    {
        wire();
        load(line);
    }

    void load(const QString& line)
    {
        login.loadInfos(line.split(' '), false);
        handleEvents();
    }

    void keep(int mode, const QString& password)
    {
        // The mode and the password must be set first, since keepPassword takes no arguments and
        // works from the manager's own state.
        login.keepSave = mode;
        login.password = password;
        login.keepPassword();
        handleEvents();
    }

    TestDevice device;
    QTemporaryDir folder;
    const TheModel noHotel;
    std::optional<ShareObjectController> settings;
    LoginManager& login = LoginManager::getInstance();
};

} // namespace

TEST_F(LoginLine, IsReadInAnyOrderAndWrittenInOneWithoutThePassword)
{
    EXPECT_EQ(login.toString(), "-s=0");
    device.secret = "stored";
    // The later -u wins and is put in capitals, the unknown -x is dropped, 2.9 becomes 2 and the
    // address gains its slash. The password is what follows the first "=", so it may hold another
    // one, and it goes before the stored one although -s=2 would bring that.
    load("-s=2.9 -t=y  -u=old -u=hk1 -x=1 -p -p=a=b -c=3 -i=H001\t -h=http://a");
    EXPECT_EQ(login.toString(), "-h=http://a/ -i=H001 -u=HK1 -c=3 -s=2");
    EXPECT_EQ(login.password, "a=b");
    EXPECT_TRUE(login.isTrain && login.isAuto);

    // A number that cannot be read, or is far out of range, becomes 0.
    load("-c=three -s=1e99");
    EXPECT_THAT(login.toString(), Holds("-c=0 -s=0"));
    EXPECT_FALSE(login.isAuto);
}

TEST_F(LoginLine, BringsTheStoredPasswordOnlyWhenItWasToBeKept)
{
    device.secret = "stored";
    load("-i=H001 -s=1");
    EXPECT_EQ(login.storedPassword(), Text());
    load("-i=H001 -s=2");
    EXPECT_EQ(login.storedPassword(), "stored");
    EXPECT_EQ(login.password, "stored");
}

TEST_F(LoginLine, ASlowKeyringCannotBringBackAForgottenPassword)
{
    device.secret = "stored";
    // Called directly, not through load(), so that no events are handled and the answer "stored"
    // is still on its way when the user chooses to keep nothing. It arrives during keep() and must
    // be ignored.
    login.loadInfos(QStringList{"-s=2"}, false);
    keep(LoginManager::KEEP_NOTHING, "typed");
    EXPECT_EQ(login.storedPassword(), Text());
    EXPECT_EQ(device.secret, Text());
}

TEST_F(LoginLine, APasswordThatCannotBeStoredTakesTheEarlierOneWithIt)
{
    keep(LoginManager::KEEP_USER_AND_PWD, "first");
    EXPECT_EQ(device.secret, "first");
    EXPECT_EQ(login.storedPassword(), "first");

    // A failed write leaves "first" in the fake keyring, so its disappearance shows that the
    // manager removed it. Otherwise the next start would offer an outdated password.
    device.hasKeyring = false;
    keep(LoginManager::KEEP_USER_AND_PWD, "second");
    EXPECT_EQ(device.secret, Text());
    EXPECT_EQ(login.storedPassword(), Text());
}

TEST_F(LoginLine, WakesTheKeyringToRemoveAPasswordOnlyWhenOneMayBeKept)
{
    keep(LoginManager::KEEP_USER_AND_PWD, "kept");
    keep(LoginManager::KEEP_NOTHING, "typed");
    ASSERT_EQ(device.secret, Text());
    // Counted after the first real removal, so whatever comes next must leave the number as it is.
    const int removals = device.removals;
    load("-u=hk1 -s=1");
    keep(LoginManager::KEEP_USER_ONLY, "typed");
    keep(LoginManager::KEEP_NOTHING, "typed");
    EXPECT_EQ(device.removals, removals) << "nothing was kept, yet the keyring was asked to remove it";

    keep(LoginManager::KEEP_USER_AND_PWD, "kept");
    // The device refuses this one removal, so "kept" is still there and the next call has to try
    // again.
    device.canRemove = false;
    keep(LoginManager::KEEP_NOTHING, "typed");
    device.canRemove = true;
    ASSERT_EQ(device.secret, "kept");
    keep(LoginManager::KEEP_NOTHING, "typed");
    EXPECT_EQ(device.secret, Text()) << "a removal that failed was not tried again";

    // As a run that starts after one that kept a password.
    device.secret = "from the last run";
    load("-u=hk1 -s=2");
    keep(LoginManager::KEEP_NOTHING, "typed");
    EXPECT_EQ(device.secret, Text());
}

TEST_F(LoginLine, APasswordThatCouldNotBeRemovedIsRemovedAtTheNextStart)
{
    // The two passes differ in how the manager learns of the password: from the line of an earlier
    // run, or by storing it itself.
    for (const bool keptInThisRun : {false, true}) {
        if (keptInThisRun) {
            keep(LoginManager::KEEP_USER_AND_PWD, "kept");
        } else {
            // As settings from before the keyring's state was in them: only the line tells of a kept
            // password.
            device.secret = "kept";
            restart("-u=hk1 -s=2");
        }
        device.canRemove = false;
        keep(LoginManager::KEEP_NOTHING, "typed");
        device.canRemove = true;
        ASSERT_EQ(device.secret, "kept");

        // This line says that nothing is kept, so the open removal can be known only from what the
        // settings held on to.
        restart("-u=hk1 -s=0");
        EXPECT_EQ(device.secret, Text()) << "the run that could not remove it took the task along";
    }
    // The removal has succeeded by now, so a further start must not ask again.
    const int removals = device.removals;
    restart("-u=hk1 -s=0");
    EXPECT_EQ(device.removals, removals) << "a start woke the keyring with nothing to remove";
}

TEST_F(LoginLine, ReadsBackFromItsStoredFormEvenWhenThatIsBrokenIntoLines)
{
    // What already lies on people's devices must stay readable.
    EXPECT_EQ(EncodeAndDecode::decode("PT1kSFl0ZFQzbW5ZNGdMWE05TWc9PWxvZEg="), "-u=李 -s=2");
    // The line break put in after six characters stands for wrapped text. The lines have different
    // lengths, and 𠮷 takes two UTF-16 units.
    for (const QString line : {"", "a", "ab", "-u=李𠮷 -s=2"})
        EXPECT_EQ(EncodeAndDecode::decode(EncodeAndDecode::encode(line).insert(6, "\r\n")), line);
    for (const char* damaged : {"", "=", "YQ==", "损坏"})
        EXPECT_EQ(EncodeAndDecode::decode(damaged), "");
}

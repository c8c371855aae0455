/*
 * Runs the client against a RawServer that speaks TLS, with certificates that openssl makes during
 * the test. The client may talk to a server only if its certificate has been through trusted() and
 * names the address connected to. Otherwise calls end in MessageSend and the server sees no
 * request.
 */
#include "Remoting.h"

#include <QProcess>
#include <QSslKey>
#include <QTemporaryDir>

namespace {

/// Made afresh, so that it never runs out.
QSslConfiguration selfSignedFor(const QString& address)
{
    const QTemporaryDir folder;
    QProcess openssl;
    openssl.setWorkingDirectory(folder.path());
    openssl.startCommand(
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 2 -keyout key "
        "-out certificate -subj /CN=hotel-"
        + address + " -addext subjectAltName=IP:" + address);
    QFile key(folder.filePath("key"));
    // The key is opened last, as the file exists only once openssl has finished.
    if (!openssl.waitForFinished() || openssl.exitCode() != 0 || !key.open(QIODevice::ReadOnly))
        throw std::runtime_error("openssl made no certificate");

    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPrivateKey(QSslKey(&key, QSsl::Ec));
    tls.setLocalCertificateChain(QSslCertificate::fromPath(folder.filePath("certificate")));
    // Concerns what the server asks of its clients, namely no certificate; the client still checks
    // the server's.
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    return tls;
}

// A self-signed certificate is its own authority, so adding it to the authorities is enough. The
// default configuration belongs to the whole process, and connections made from it later accept
// the certificate too.
QSslConfiguration trusted(const QSslConfiguration& tls)
{
    QSslConfiguration device = QSslConfiguration::defaultConfiguration();
    device.addCaCertificate(tls.localCertificate());
    QSslConfiguration::setDefaultConfiguration(device);
    return tls;
}

} // namespace

TEST_F(Remoting, SpeaksHttpsHoweverTheSchemeIsWritten)
{
    RawServer secure(trusted(selfSignedFor("127.0.0.1")));
    for (const char* scheme : {"https", "HTTPS"}) {
        connectTo(secure.url("/", scheme));
        call();
        secure.acceptPing();
        secure.next().acknowledge("secret");
        EXPECT_EQ(outcome(), "secret");
    }

    call();
    secure.next().close();
    EXPECT_EQ(outcome(), Fault::DeliveryInDoubt);
    // Two rounds of a ping and a call, then one call over the channel already open: 2 * 2 + 1.
    EXPECT_EQ(secure.requestCount(), 5);
}

TEST_F(Remoting, SendsNothingToAServerThatCannotProveWhoItIs)
{
    const RawServer untrusted(selfSignedFor("127.0.0.1"));
    // Accepted as an authority but issued for another address, so only the check of the name can
    // refuse it. The server above has the right address and lacks the trust.
    const RawServer ofAnotherName(trusted(selfSignedFor("10.0.0.1")));
    for (const RawServer* impostor : {&untrusted, &ofAnotherName}) {
        for (const char* scheme : {"https", "HTTPS"}) {
            connectTo(impostor->url("/", scheme));
            call();
            EXPECT_EQ(outcome(), Fault::MessageSend);
        }
        EXPECT_EQ(impostor->requestCount(), 0);
    }
}

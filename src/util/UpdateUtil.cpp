/*
 * Compares the version in a web server's descriptor with the running one and fetches the package
 * it names. checkVersion() leads to readDescriptor(), which fills the fields that download()
 * relies on. While a package is on its way m_download points to its call, which keeps a second one
 * from starting, and m_silence aborts a call that goes quiet. Each outcome is dispatched as an
 * event after the fields or the file have been brought up to date.
 */
#include "UpdateUtil.h"

#include "events/UpdateEvent.h"
#include "platform/device/AppDescriptor.h"
#include "platform/device/Device.h"
#include "platform/device/Files.h"

#include <QRegularExpression>
#include <QVersionNumber>
#include <QXmlStreamReader>

namespace {

// Shifting by 20 multiplies by 1048576, so the limits are 1 MiB here and 200 MiB for the package.
constexpr qint64 largestDescriptor = qint64(1) << 20;
constexpr qint64 largestPackage = qint64(200) << 20;
// A package may take long on a corridor's Wi-Fi, but the user cannot work meanwhile and must not be left
// waiting on a dead line.
constexpr auto downloadDeadline = 30min;
// Limits the gap between two reports of progress, not the whole download.
constexpr auto longestSilence = 60s;

bool isWebAddress(const QString& address)
{
    return address.startsWith("http://", Qt::CaseInsensitive)
           || address.startsWith("https://", Qt::CaseInsensitive);
}

/// The texts of the root's children in its own namespace, by name. None unless the whole is well-formed.
std::optional<QHash<QString, QString>> elementsOf(const QByteArray& document)
{
    QXmlStreamReader xml(document);
    xml.readNextStartElement();
    const QString rootNamespace = xml.namespaceUri().toString();

    QHash<QString, QString> elements;
    while (xml.readNextStartElement()) {
        const QString name = xml.name().toString();
        // Reading the text consumes the element with its children, as skipping does, so the loop
        // stays among the root's children. Of two elements with one name the later wins.
        if (xml.namespaceUri() == rootNamespace)
            elements.insert(name, xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed());
        else
            xml.skipCurrentElement();
    }
    // Reads on past the root, so that an error after it is noticed too.
    while (!xml.atEnd())
        xml.readNext();
    return xml.hasError() ? std::nullopt : std::optional(elements);
}

/// The empty text is the version 0.
std::optional<QVersionNumber> versionOf(const QString& text)
{
    // Nine digits at most keep each part within an int.
    static const QRegularExpression dotted(R"(^(\d{1,9}(\.\d{1,9})*)?$)");
    if (!dotted.match(text).hasMatch())
        return std::nullopt;
    // Trailing zeros are dropped, so "1.2.0" equals "1.2" and is not offered as an update.
    return QVersionNumber::fromString(text).normalized();
}

bool isNewer(const QString& latestText, const QString& currentText)
{
    const auto latest = versionOf(latestText);
    const auto current = versionOf(currentText);
    // A text on either side that is no version means that there is nothing newer.
    return latest && current && *latest > *current;
}

} // namespace

UpdateUtil::UpdateUtil(const Device& device, QString url)
    : updateURL(std::move(url))
    , apkFile(device.userFolder() + "/room.apk")
{}

void UpdateUtil::checkVersion()
{
    m_http.send({.url = updateURL, .maxReplySize = largestDescriptor},
                std::bind_front(&UpdateUtil::readDescriptor, this));
}

void UpdateUtil::readDescriptor(const HttpReply& reply)
{
    const auto elements = reply.isOk() ? elementsOf(reply.body) : std::nullopt;
    // Leaves before any field is written, which keeps the result of an earlier check.
    if (!elements)
        return dispatch(UpdateEvent(UpdateEvent::CHECK_FAULT));

    curVersionNumber = AppDescriptor::current().versionNumber;
    curVersionLable = AppDescriptor::current().versionLabel;
    latestVersionNumber = elements->value("versionNumber");
    latestVersionLabel = elements->value("versionLabel");
    description = elements->value("description");
    // Any other kind of address would let the web server dial a number or start another application.
    const QString page = elements->value("navigateurl");
    navigateURL = isWebAddress(page) ? QUrl(page) : QUrl();
    apkURL = packageAddress(elements->value(airRuntimeInstalled ? "url2" : "url"));
    available = isNewer(latestVersionNumber, curVersionNumber);

    UpdateEvent result(UpdateEvent::CHECK_RESULT);
    result.available = available;
    dispatch(result);
}

Text UpdateUtil::packageAddress(const QString& url) const
{
    if (url.isEmpty())
        return {}; // or the listing of the descriptor's folder would be saved as the package
    // With the descriptor at "a/update.xml", the relative "b.apk" becomes "a/b.apk".
    return isWebAddress(url) ? url : updateURL.left(updateURL.lastIndexOf('/') + 1) + url;
}

bool UpdateUtil::download()
{
    if (!available || apkURL.isNone())
        return false;
    // A call during a download joins the one under way and still answers true.
    if (!m_download) {
        m_download =
            m_http.send({.url = apkURL.str(), .deadline = downloadDeadline, .maxReplySize = largestPackage},
                        std::bind_front(&UpdateUtil::finishDownload, this));
        connect(m_download, &HttpCall::progress, this, &UpdateUtil::reportProgress);
        // Starts the silence timer at once, so a server that never sends anything is noticed as
        // well.
        reportProgress(0, -1);
    }
    return true;
}

void UpdateUtil::reportProgress(qint64 received, qint64 total)
{
    m_silence.start(longestSilence, [this] { m_download->abort(); });

    UpdateEvent progress(UpdateEvent::PROGRESS);
    // 50 of 200 bytes give 25. An unknown or zero total gives 0, and the minimum holds the value
    // at 100.
    progress.progressValue = total > 0 ? int(std::min(received, total) * 100 / total) : 0;
    dispatch(progress);
}

void UpdateUtil::finishDownload(const HttpReply& reply)
{
    // Cleared before the event goes out, so that a listener can start another download.
    // Disconnecting keeps late progress from starting the timer again, whose callback needs
    // m_download.
    std::exchange(m_download, nullptr)->disconnect(this);
    m_silence.stop();
    // The order matters: the file is touched only once the reply is known to be good and not
    // empty.
    const bool isSaved = reply.isOk() && !reply.body.isEmpty() && replaceFile(apkFile, reply.body);
    dispatch(UpdateEvent(isSaved ? UpdateEvent::DOWNLOAD_RESULT : UpdateEvent::DOWNLAOD_FAULT));
}

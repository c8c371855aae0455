/*
 * Runs one request and gathers its reply piece by piece up to a size limit. The end of the reply,
 * the deadline, an oversized reply and an abort all meet in finish, where the first to arrive
 * takes the callback and later ones do nothing.
 */
#include "HttpCall.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {

int callsUnderWay = 0;
int callsAbandoned = 0;

} // namespace

/// When a connection closes before the reply, Qt quietly sends a POST again, and a guest would be charged
/// twice. It cannot do so with a body that it may neither buffer nor rewind.
class HttpCall::OneWayBody : public QIODevice {
public:
    explicit OneWayBody(QByteArray bytes)
        : m_bytes(std::move(bytes))
    {
        open(ReadOnly | Unbuffered);
    }

    bool wasRead() const { return m_position > 0; }

    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    bool seek(qint64) override { return false; }
    qint64 bytesAvailable() const override { return m_bytes.size() - m_position; }

private:
    qint64 readData(char* data, qint64 maxSize) override
    {
        // For a sequential device -1 means the end, while 0 would mean that more may come.
        if (bytesAvailable() == 0)
            return -1;
        const qint64 count = std::min(maxSize, bytesAvailable());
        std::copy_n(m_bytes.constData() + m_position, count, data);
        m_position += count;
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

    QByteArray m_bytes;
    qint64 m_position = 0;
};

HttpCall::HttpCall(QNetworkAccessManager& manager, const HttpRequest& request, Callback callback,
                   QObject* parent)
    : QObject(parent)
    , m_callback(std::move(callback))
    , m_maxReplySize(request.maxReplySize)
{
    QNetworkRequest network(request.url);
    for (const auto& [name, value] : request.headers)
        network.setRawHeader(name, value);
    // HTTP/2 has its own ways of sending a request again.
    network.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);

    if (request.body) {
        network.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        network.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        // Qt needs the length stated here: it cannot ask a sequential body for its size, and would
        // otherwise buffer it.
        network.setHeader(QNetworkRequest::ContentLengthHeader, request.body->size());
        m_body = new OneWayBody(*request.body);
        m_reply = manager.post(network, m_body);
        // The network code may read the body as long as the reply lives, so the two are deleted
        // together.
        m_body->setParent(m_reply);
    } else {
        m_reply = manager.get(network);
    }
    m_reply->setParent(this);

    connect(m_reply, &QNetworkReply::readyRead, this, &HttpCall::collect);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &HttpCall::progress);
    connect(m_reply, &QNetworkReply::finished, this, &HttpCall::complete);
    Clock::current().after(request.deadline, this, [this] { finish(HttpReply::Outcome::TimedOut); });
    ++callsUnderWay;
}

HttpCall::~HttpCall()
{
    // A callback still in place means the call never reported, so finish has not counted it off
    // yet.
    if (m_callback)
        --callsUnderWay;
}

int HttpCall::underWay()
{
    return callsUnderWay;
}

int HttpCall::abandoned()
{
    return callsAbandoned;
}

void HttpCall::collect()
{
    // The size is checked before reading: with a limit of 16 MB, 15 received and 2 waiting end the
    // call, while exactly 16 pass.
    if (m_received.size() + m_reply->bytesAvailable() > m_maxReplySize)
        finish(HttpReply::Outcome::Oversized);
    else if (m_reply->isOpen())
        m_received += m_reply->readAll();
}

void HttpCall::complete()
{
    collect();
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Qt reports a 404 as an error, yet the server has answered. A 200 with an error broke off
    // midway, and status 0 means no response came at all.
    const bool answered = status >= 300 || (status > 0 && m_reply->error() == QNetworkReply::NoError);
    finish(answered ? HttpReply::Outcome::Answered : HttpReply::Outcome::Broken);
}

void HttpCall::finish(HttpReply::Outcome outcome)
{
    if (!m_callback)
        return;
    const Callback callback = std::exchange(m_callback, nullptr);
    --callsUnderWay;
    callsAbandoned += !m_reply->isFinished();

    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Aborting emits finished, which would otherwise run complete again.
    m_reply->disconnect(this);
    m_reply->abort();
    // A GET has no body to watch, so it counts as possibly sent.
    const bool mayHaveLeft = !m_body || m_body->wasRead() || status > 0;
    deleteLater();
    callback({outcome, mayHaveLeft, status, std::move(m_received)});
}

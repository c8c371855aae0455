#pragma once

#include "platform/device/Clock.h"

#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

struct HttpRequest {
    /// Calls in one lane share its connections, so whatever may hang unattended goes in the background.
    enum class Lane { Foreground, Background };

    QUrl url;
    QList<std::pair<QByteArray, QByteArray>> headers;
    /// With a body the request is a POST, which leaves the device at most once and follows no redirect.
    std::optional<QByteArray> body;
    /// For the whole call, however steadily the reply drips in.
    Clock::Duration deadline = 30s;
    qint64 maxReplySize = qint64(16) << 20;
    Lane lane = Lane::Foreground;
};

struct HttpReply {
    enum class Outcome { Answered, Broken, TimedOut, Oversized };

    Outcome outcome = Outcome::Broken;
    /// False when it is certain that no server has seen the body of a POST.
    bool mayHaveLeft = true;
    int status = 0;
    QByteArray body;

    bool isOk() const { return outcome == Outcome::Answered && status == 200; }
};

/// One request under way. It reports exactly once, never from within its constructor, and then deletes
/// itself.
class HttpCall : public QObject {
    Q_OBJECT

public:
    using Callback = std::function<void(const HttpReply&)>;

    HttpCall(QNetworkAccessManager& manager, const HttpRequest& request, Callback callback, QObject* parent);
    ~HttpCall() override;

    /// Ends the call at once as broken.
    void abort() { finish(HttpReply::Outcome::Broken); }

    /// How many calls of the whole process have not reported yet.
    static int underWay();
    /// How many it has ended from this side, which their servers notice a moment later.
    static int abandoned();

signals:
    /// The total is -1 while the server has not announced it.
    void progress(qint64 received, qint64 total);

private:
    class OneWayBody;

    void collect();
    void complete();
    void finish(HttpReply::Outcome outcome);

    Callback m_callback;
    qint64 m_maxReplySize;
    OneWayBody* m_body = nullptr;
    QNetworkReply* m_reply = nullptr;
    QByteArray m_received;
};

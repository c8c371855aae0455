#pragma once

#include "platform/amf/Text.h"
#include "platform/remoting/HttpClient.h"

/// Finds the fastest of a hotel's server lines, and knows the web context in which its server runs.
/// A probe ends without a word when its object is destroyed.
class ServerUrlUtil : public QObject {
public:
    static constexpr auto KESP = "kesp";
    static constexpr auto RAZADUVU = "razaduvu";
    static constexpr auto TRAINING = "kesp1";

    /// The context of the hotel in use; never the training one.
    static inline QString kespContext = KESP;

    /// A hotel's comma-separated lines, each with its scheme and a trailing "/", as they are measured.
    static QStringList lines(const QString& urlStr);
    static QString endpoint(const QString& line, const QString& context);
    /// The context in an address that `endpoint` has built.
    static QString contextOf(const QString& endpoint) { return endpoint.section('/', -3, -3); }

    /// The edition without the messages tab, the poll and repair orders.
    static bool isNoMessageEdition(const Text& clientType, const Text& clientVersion);

    /// The speed is in kilobytes per second. When no line answers, the first is chosen with the speed 0.
    using Callback = std::function<void(const QString& url, double speed)>;

    using QObject::QObject;

    /// Measures the comma-separated lines one after another, then calls back and deletes this object.
    void getFastSpeedUrl(const QString& urlStr, Callback callBack = {});

private:
    struct Line {
        QString url;
        double speed = 0;
    };

    void connectUrl2(std::size_t line, std::size_t step);
    void lineDone(std::size_t line);

    HttpClient m_http;
    std::vector<Line> m_lines;
    Callback m_callBack;
};

/*
 * Plain values for one HTTP request and its reply; an untouched reply is an empty 200.
 */
#pragma once

#include <QByteArray>
#include <QUrl>

namespace sim {

struct HttpRequest {
    bool isPost = false;
    QUrl url;
    QByteArray type;
    QByteArray cookies;
    QByteArray body;
};

struct HttpReply {
    int status = 200;
    QByteArray type = "text/plain;charset=UTF-8";
    QByteArray body;
};

} // namespace sim

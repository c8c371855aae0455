/*
 * Holds an endpoint with its request timeout, thirty seconds unless set.
 */
#pragma once

#include <QString>

struct EndpointVO {
    QString endpoint;
    /// In seconds.
    int requestTimeout = 30;
};

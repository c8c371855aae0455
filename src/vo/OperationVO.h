#pragma once

#include <QString>

/// The traffic of one remote operation.
struct OperationVO {
    QString endpoint;
    QString operation;
    QString destination;
    /// Sends plus answers.
    double count = 0;
    double request = 0;
    double response = 0;
    /// The running answer time in milliseconds.
    double average = 0;
};

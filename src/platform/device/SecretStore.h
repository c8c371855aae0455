#pragma once

#include "platform/amf/Text.h"

#include <functional>

/// One secret in the operating system's protected store. Answers come later, in the order of the requests.
class SecretStore {
public:
    virtual ~SecretStore() = default;

    /// Answers none when nothing is stored or the store cannot be read.
    virtual void read(std::function<void(const Text&)> answer) = 0;
    virtual void write(const QString& secret, std::function<void(bool stored)> answer) = 0;
    /// Answers whether nothing is stored any more.
    virtual void remove(std::function<void(bool removed)> answer) = 0;
};

#pragma once

#include "business/delegates/Delegate.h"
#include "support/Waiting.h"

/// What the callbacks of delegates have been told.
struct Outcome {
    QList<amf::Value> results;
    QList<Fault> faults;

    template <typename D>
    D of()
    {
        return D([this](const amf::Value& result) { results.append(result); },
                 [this](const Fault& fault) { faults.append(fault); });
    }

    /// Waits for the one answer, and throws when it is a fault.
    amf::Value result()
    {
        wait();
        if (results.size() != 1 || !faults.isEmpty())
            throw std::runtime_error("no result: " + faults.value(0).faultString.str().toStdString());
        return results.takeFirst();
    }

    /// Waits for the one answer, and throws when it is a result.
    Fault fault()
    {
        wait();
        if (faults.size() != 1 || !results.isEmpty())
            throw std::runtime_error("no fault");
        return faults.takeFirst();
    }

private:
    void wait() const
    {
        waitUntil([this] { return !results.isEmpty() || !faults.isEmpty(); });
    }
};
